/*
 * Builds the piggy fight scene in code and registers it with its templates. RegisterPiggyFight
 * stores builders for the arm and the four coins under their paths, and BuildPiggyFightScene
 * fetches them by the same paths to fill PiggyFightLM and CoinGenerator, so the templates have to
 * be registered before the scene is built. Object names matter too: PiggyFightLM finds Arms,
 * BottomBank, TopBank and UpperLayer by name when it starts. The bank lines and the arm length
 * come from the components' own constants, so the picture follows the rules.
 */
#include "games/reflex/piggy_fight/scene.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "games/reflex/piggy_fight/ArmController.h"
#include "games/reflex/piggy_fight/CoinController.h"
#include "games/reflex/piggy_fight/CoinGenerator.h"
#include "games/reflex/piggy_fight/PiggyFightLM.h"
#include "games/reflex/piggy_fight/SceneValues.h"
#include "hub/effects/Effects.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"

namespace MultiplayerGames::PiggyFight {

namespace {

namespace SV = SceneValues;

// A picture cut from another: `rect` of its pixels, turning about `pivot` (0 to 1 over the cut).
engine::SpritePtr Cut(const engine::SpritePtr& whole, engine::Rect rect, engine::Vector2 pivot, const std::string& name) {
    // The cut shares the whole picture's texture and keeps its pixels per unit, so it is drawn at
    // the same scale. The whole must not be null.
    engine::SpritePtr s = engine::Sprite::Create(whole->texture(), rect, pivot, whole->pixelsPerUnit());
    s->name = name;
    return s;
}

// The arm's sleeve grows from the finger along its up axis: its picture starts at its pivot.
engine::SpritePtr Sleeve(engine::Color color, const std::string& name) {
    // The size is the height, and the last argument is the width as a share of it: 0.32 / 4.5,
    // about 0.07, gives a strip 4.5 long and 0.32 wide.
    engine::SpritePtr whole = SceneKit::WorldShape(engine::ShapeKind::RoundedRectangle, color, ArmController::kArmLength,
                                                   name + "/Whole", SV::kArmOutline, SV::kArmThickness / ArmController::kArmLength);
    // The pivot is the middle of the bottom edge, so stretching the sleeve along its up axis
    // leaves the finger's end in place.
    return Cut(whole, whole->rect(), {0.5f, 0}, name);
}

engine::GameObject* BuildArm() {
    engine::GameObject* go = engine::GameObject::Create("Arm");
    engine::GameObject* sleeve = engine::GameObject::Create("Arm", go->transform());
    // The three parts start without a picture; the blue and red sprites are kept on the
    // ArmController. Hand and finger are drawn above the sleeve.
    SceneKit::AddSprite(sleeve, nullptr, SV::kArmOrder);
    engine::GameObject* hand = engine::GameObject::Create("Hand", go->transform());
    SceneKit::AddSprite(hand, nullptr, SV::kHandOrder);
    engine::GameObject* finger = engine::GameObject::Create("Finger", go->transform());
    SceneKit::AddSprite(finger, nullptr, SV::kHandOrder);
    auto* a = go->AddComponent<ArmController>();
    a->blueArm = Sleeve(SV::kBlueArmColor, "PiggyFight/BlueArm");
    a->redArm = Sleeve(SV::kRedArmColor, "PiggyFight/RedArm");
    a->blueHand = SceneKit::WorldShape(engine::ShapeKind::Circle, SV::kSkinColor, SV::kHandSize, "PiggyFight/BlueHand", SV::kBlueArmColor);
    a->redHand = SceneKit::WorldShape(engine::ShapeKind::Circle, SV::kSkinColor, SV::kHandSize, "PiggyFight/RedHand", SV::kRedArmColor);
    a->blueFinger = SceneKit::WorldShape(engine::ShapeKind::Circle, SV::kBlueArmColor, SV::kFingerSize, "PiggyFight/BlueFinger", SV::kArmOutline);
    a->redFinger = SceneKit::WorldShape(engine::ShapeKind::Circle, SV::kRedArmColor, SV::kFingerSize, "PiggyFight/RedFinger", SV::kArmOutline);
    a->delta = SV::kMachineDelta;  // what a computer arm keeps; a finger's grab sets its own
    return go;
}

// A coin: two halves, each a coin of its own share, held together until the coin tears.
engine::GameObject* BuildCoin(const SV::CoinKind& kind) {
    // The root carries the whole coin's reward and the tear sound but no sprite or collider. What
    // is seen and grabbed are the halves, whose CoinControllers join the root's through AdoptMe.
    engine::GameObject* go = engine::GameObject::Create(kind.name);
    auto* coin = go->AddComponent<CoinController>();
    coin->reward = kind.reward;
    coin->tearSound = engine::CreateAudioSource("TearSound", go->transform(), SV::kTearSoundPath);
    engine::ShapeSpec face = SceneKit::WorldSpec(engine::ShapeKind::Circle, kind.color, SV::kCoinSize, SV::kCoinOutline);
    face.label = std::to_string(kind.reward);
    engine::SpritePtr whole = engine::Sprites::Shape(face, std::string("PiggyFight/") + kind.name);
    const engine::Rect r = whole->rect();
    const float half = SV::kCoinSize / 2;
    for (int side = -1; side <= 1; side += 2) {
        engine::GameObject* part = engine::GameObject::Create(side < 0 ? "LeftHalf" : "RightHalf", go->transform());
        part->SetTag("Coin");
        part->SetLayer(ArmController::kHintLayer);
        // AdoptMe records this place as the half's home, so it has to be set before the fragments
        // register. Each half sits 0.03 outward, which leaves a crack of 0.06 in all.
        part->transform()->SetLocalPosition({side * SV::kHalfGap, 0, 0});
        // The left cut has its pivot on its right edge and the right cut on its left edge, so
        // without the gap the two would join into the full face.
        const engine::Rect cut = side < 0 ? engine::Rect(r.x, r.y, r.width / 2, r.height) : engine::Rect(r.x + r.width / 2, r.y, r.width / 2, r.height);
        SceneKit::AddSprite(part, Cut(whole, cut, {side < 0 ? 1.f : 0.f, 0.5f}, std::string("PiggyFight/") + kind.name + (side < 0 ? "/L" : "/R")),
                            SV::kCoinOrder);
        auto* box = part->AddComponent<engine::BoxCollider2D>();
        // each half's box reaches the coin's middle, so that the crack can be grabbed too
        box->SetSize({half + SV::kHalfGap, SV::kCoinSize});
        // For the right half, width 0.48 and centre 0.21 span -0.03 to 0.45 around the half. With
        // the half at 0.03 that is 0 to 0.48 on the coin, so the two boxes meet at the middle
        // without overlapping.
        box->SetOffset({side * (half - SV::kHalfGap) / 2, 0});
        box->SetIsTrigger(true);
        // A half has no children, so Update can't tear it further. Torn gold pays at most 2 + 2 =
        // 4 instead of 5, and each rusty half costs 1.
        part->AddComponent<CoinController>()->reward = kind.halfReward;
    }
    return go;
}

engine::GameObject* Bank(const char* name, engine::Transform* parent, bool top) {
    engine::GameObject* bank = engine::GameObject::Create(name, parent);
    bank->transform()->SetPosition({0, top ? SV::kBankY : -SV::kBankY, 0});
    // red's bank is turned round: its slot faces the middle, as blue's does
    bank->transform()->SetEulerAngles({0, 0, top ? 180.f : 0.f});
    engine::GameObject* body = engine::GameObject::Create("Body", bank->transform());
    body->transform()->SetLocalPosition({0, -0.25f, 0});
    SceneKit::AddSprite(body,
                        SceneKit::WorldShape(engine::ShapeKind::RoundedRectangle, top ? SV::kRedBankColor : SV::kBlueBankColor,
                                             SV::kBankHeight, std::string("PiggyFight/") + name, SV::kBankOutline, SV::kBankAspect),
                        SV::kBankOrder);
    // ears, a snout and legs make it a piggy
    struct Part {
        const char* name;
        engine::Vector3 at;
        engine::ShapeKind kind;
        float size, aspect;
    } parts[] = {{"LeftEar", {-0.85f, 0.55f, 0}, engine::ShapeKind::Triangle, 0.45f, 1},
                 {"RightEar", {0.85f, 0.55f, 0}, engine::ShapeKind::Triangle, 0.45f, 1},
                 {"Snout", {1.45f, -0.3f, 0}, engine::ShapeKind::Circle, 0.6f, 0.8f},
                 {"FrontLeg", {0.8f, -1.25f, 0}, engine::ShapeKind::RoundedRectangle, 0.35f, 1},
                 {"BackLeg", {-0.8f, -1.25f, 0}, engine::ShapeKind::RoundedRectangle, 0.35f, 1}};
    for (const Part& p : parts) {
        engine::GameObject* g = engine::GameObject::Create(p.name, bank->transform());
        g->transform()->SetLocalPosition(p.at);
        // One order below the body, so that the inner ends are hidden: the body's lower edge is at
        // -0.25 - 0.95 = -1.2, while a leg reaches from about -1.08 to -1.43.
        SceneKit::AddSprite(g, SceneKit::WorldShape(p.kind, top ? SV::kRedBankColor : SV::kBlueBankColor, p.size,
                                                    std::string("PiggyFight/") + name + p.name, SV::kBankOutline, p.aspect),
                            SV::kBankOrder - 1);
    }
    // PiggyFightLM looks for this name inside the bank, and coins fly to this transform along its
    // up and right axes. The offset of 0.55 puts it at y -2.75 for blue and, turned round, at 2.75
    // for red.
    engine::GameObject* slot = engine::GameObject::Create("UpperLayer", bank->transform());
    slot->transform()->SetLocalPosition(SV::kSlotOffset);
    SceneKit::AddSprite(slot, SceneKit::WorldShape(engine::ShapeKind::RoundedRectangle, SV::kSlotColor, SV::kSlotSize.y, "PiggyFight/Slot",
                                                   engine::Color::clear(), SV::kSlotSize.x / SV::kSlotSize.y),
                        SV::kSlotOrder);
    return bank;
}

void Line(const char* name, float y) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition({0, y, 0});
    SceneKit::AddShape(go, engine::ShapeKind::Rectangle, SV::kLineColor, 1, SV::kLineOrder, "PiggyFight/Line");
    // The shape is made one unit in size, so the scale is directly the line's length and
    // thickness.
    go->transform()->SetLocalScale({SV::kLineLength, SV::kLineThickness, 1});
}

void BuildPiggyFightScene(engine::Scene&) {
    SceneKit::MainCamera2D({.background = SV::kTableColor, .orthographicSize = SV::kCameraOrthographicSize});
    engine::GameObject* canvas = SceneKit::GameCanvas({.nextGameY = SV::kNextGameY});
    WidgetScene::AddScoreboard(canvas->transform(), 2);
    engine::LayerMask::SetLayerName(ArmController::kHintLayer, "Hint");
    engine::GameObject::Create("Effects")->AddComponent<CommonEffectRandomizer>();

    Line("TopLine", CoinController::kBankLine);
    Line("BottomLine", -CoinController::kBankLine);

    engine::GameObject* lmGo = engine::GameObject::Create("PiggyFightLM");
    // PiggyFightLM puts its arms under this object; without it they would go directly under the
    // manager.
    engine::GameObject::Create("Arms", lmGo->transform());
    Bank("BottomBank", lmGo->transform(), false);
    Bank("TopBank", lmGo->transform(), true);
    auto* lm = lmGo->AddComponent<PiggyFightLM>();
    lm->arm = engine::Templates::Get(SV::kArmPath);
    lm->rewardAudio = engine::CreateAudioSource("RewardSound", lmGo->transform(), SV::kRewardSoundPath);

    engine::GameObject* genGo = engine::GameObject::Create("CoinGenerator");
    auto* gen = genGo->AddComponent<CoinGenerator>();
    // The order here sets the pool keys, from Coin0 for gold to Coin3 for rusty.
    for (const char* path : {SV::kGoldCoinPath, SV::kSilverCoinPath, SV::kBronzeCoinPath, SV::kRustyCoinPath})
        gen->coinPrefabs.push_back(engine::Templates::Get(path));
    gen->tickSound = engine::CreateAudioSource("TickSound", genGo->transform(), SV::kTickSoundPath);

    // each seat's keys move a marker over its side and the middle and grab and drag from there;
    // against the computer the top is the computer's
    SceneKit::SeatPad* pad = SceneKit::AddSeatPad(SceneKit::Rect("SeatPad", canvas->transform(), {0, 0})->gameObject());
    // In a view 10 units high, blue's limit of 0.8 is y 3 and red's 0.2 is y -3, so both cursors
    // reach the band from -0.5 to 0.5 where coins appear.
    pad->SetCursor(0, SceneKit::Span("BlueCursorArea", canvas->transform(), {0, 0}, {1, SV::kBlueCursorTop}), "grab a coin");
    if (GameManager::levelMode != LevelMode::VS_COMPUTER)
        pad->SetCursor(1, SceneKit::Span("RedCursorArea", canvas->transform(), {0, SV::kRedCursorBottom}, {1, 1}), "grab a coin");
}

}  // namespace

void RegisterPiggyFight() {
    engine::Templates::Register(SV::kArmPath, BuildArm);
    const char* paths[] = {SV::kGoldCoinPath, SV::kSilverCoinPath, SV::kBronzeCoinPath, SV::kRustyCoinPath};
    for (size_t i = 0; i < 4; ++i) {
        // Paths and kCoinKinds are matched by index, so both lists must keep the same order. The
        // kind is copied into the builder because this variable ends with its loop pass.
        const SV::CoinKind kind = SV::kCoinKinds[i];
        engine::Templates::Register(paths[i], [kind] { return BuildCoin(kind); });
    }
    engine::SceneRegistry::Register(SV::kSceneName, BuildPiggyFightScene);
}

}  // namespace MultiplayerGames::PiggyFight
