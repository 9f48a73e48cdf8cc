/*
 * Builds the duel's scene in code: camera, canvas, sound, maps, hands, score labels and touch
 * halves. BuildHandSlapScene creates the manager early, then fills its fields with what the
 * helpers return. Both sides come from the same helpers, where the Side picks the name, the colour
 * and the sign of the position. The dot sprites have to be stored in the manager before SideLabels
 * runs, because it reads them from there.
 */
#include "games/arcade/hand_slap/scene.h"

#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "games/arcade/hand_slap/HandSlapManager.h"
#include "games/arcade/hand_slap/SceneValues.h"
#include "hub/game/GameManager.h"
#include "hub/theme/Theme.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"

namespace BriskoGames::HandSlap {

namespace {

namespace Kit = MultiplayerGames::SceneKit;
namespace SV = SceneValues;
using engine::Color;
using engine::ShapeKind;
using engine::Vector2;
using engine::Vector3;

// Blue takes the theme colour of player 1 and red that of player 2, so maps, sleeves, scores and
// dots follow the theme together.
Color SideColor(Side s) {
    return MultiplayerGames::Theme::GetColor(s == Side::Blue ? MultiplayerGames::Player::PLAYER_1 : MultiplayerGames::Player::PLAYER_2);
}
const char* SideName(Side s) { return s == Side::Blue ? "Blue" : "Red"; }

// The arena in the side's colour, shown while it attacks.
engine::GameObject* Map(Side s) {
    engine::GameObject* go = engine::GameObject::Create(std::string(SideName(s)) + "Map");
    auto* sr = Kit::AddShape(go, ShapeKind::Rectangle, Color::white(), 1, SV::kMapOrder, "HandSlap/Map");
    // The shape is white, so the renderer's colour is what shows: the scene's background blended
    // towards the side's colour by kMapTint.
    sr->color = Color::Lerp(SV::kBackground, SideColor(s), SV::kMapTint);
    go->transform()->SetLocalScale({SV::kMapSize.x, SV::kMapSize.y, 1});
    return go;
}

// A palm with four fingers pointing across the middle line.
engine::GameObject* HandPicture(const std::string& name, engine::Transform* parent, Color skin, Color cuff) {
    engine::GameObject* hand = engine::GameObject::Create(name, parent);
    Kit::AddSprite(hand, Kit::WorldShape(ShapeKind::RoundedRectangle, skin, SV::kHandHeight * SV::kHandAspect, "HandSlap/" + name,
                                         SV::kSkinEdge, 1),
                   SV::kHandOrder);
    // The fingers are children of the palm and share its skin colour, so switching the palm object
    // on or off takes the whole picture with it.
    for (size_t i = 0; i < SV::kFingerX.size(); ++i) {
        engine::GameObject* finger = engine::GameObject::Create("Finger" + std::to_string(i), hand->transform());
        // Half the palm's height plus half the finger's would put the finger's base exactly on the
        // palm's edge; the 0.2 pulls it inside, and the lower order keeps the overlap behind the
        // palm.
        finger->transform()->SetLocalPosition({SV::kFingerX[i], SV::kHandHeight * SV::kHandAspect / 2 + SV::kFingerHeight / 2 - 0.2f, 0});
        Kit::AddSprite(finger, Kit::WorldShape(ShapeKind::Capsule, skin, SV::kFingerHeight, "HandSlap/" + name + "Finger",
                                               SV::kSkinEdge, SV::kFingerWidth / SV::kFingerHeight),
                       SV::kHandOrder - 1);
    }
    engine::GameObject* sleeve = engine::GameObject::Create("Sleeve", hand->transform());
    // The sleeve is 0.8 high and centred 0.35 below the palm's lower edge, so its top reaches 0.4
    // - 0.35 = 0.05 into the palm and leaves no gap.
    sleeve->transform()->SetLocalPosition({0, -SV::kHandHeight * SV::kHandAspect / 2 - 0.35f, 0});
    Kit::AddSprite(sleeve, Kit::WorldShape(ShapeKind::Rectangle, cuff, 0.8f, "HandSlap/" + name + "Sleeve", Color::clear(), 2.2f),
                   SV::kHandOrder + 1);
    return hand;
}

engine::AnimationClipPtr SlapClip(const std::string& name) {
    auto clip = engine::AnimationClip::Create(name);
    // "Hand" must match the name of the moving child that Hand() creates under the animator. The
    // keys are local to the root, so one positive reach sends blue's hand up and, through the half
    // turn of red's root, red's hand down.
    clip->SetLocalPosition("Hand", {{0, {0, 0, 0}}, {SV::kSlapLands, {0, SV::kSlapReach, 0}}, {SV::kSlapBack, {0, 0, 0}}});
    return clip;
}
engine::AnimationClipPtr AvoidClip(const std::string& name) {
    auto clip = engine::AnimationClip::Create(name);
    // The same offset at kDodgeOut and kDodgeHold keeps the hand still to the side between those
    // two times, before it returns by kDodgeBack.
    clip->SetLocalPosition("Hand", {{0, {0, 0, 0}}, {SV::kDodgeOut, SV::kDodgeAside}, {SV::kDodgeHold, SV::kDodgeAside},
                                    {SV::kDodgeBack, {0, 0, 0}}});
    return clip;
}
engine::AnimationClipPtr HitClip(const std::string& name) {
    auto clip = engine::AnimationClip::Create(name);
    // The position keys hold the hand at its rest place for the whole clip, so a hit shown right
    // after another pose does not keep that pose's offset while the scale squashes it.
    clip->SetLocalPosition("Hand", {{0, {0, 0, 0}}, {SV::kHitBack, {0, 0, 0}}});
    clip->SetLocalScale("Hand", {{0, {1, 1, 1}}, {0.08f, {1.1f, SV::kHitSquash, 1}}, {SV::kHitBack, {1, 1, 1}}});
    return clip;
}

// Carries one side's finished pieces from Hand() to the builder, which copies them into the
// manager's fields.
struct HandParts {
    engine::Animator* animator = nullptr;
    engine::GameObject *normal = nullptr, *hit = nullptr;
    std::vector<engine::Ref<engine::GameObject>> effects;
};

HandParts Hand(Side s) {
    const std::string n = SideName(s);
    engine::GameObject* root = engine::GameObject::Create(n + "Hand");
    // Blue sits below the middle line and red the same distance above it.
    root->transform()->SetPosition({0, (s == Side::Blue ? -1.f : 1.f) * SV::kHandY, 0});
    // red's fingers point down at blue's
    if (s == Side::Red) root->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 180));
    // The clips animate this child and not the root. They write local positions around zero, which
    // on the root would overwrite the side's place on the field.
    engine::GameObject* moving = engine::GameObject::Create("Hand", root->transform());
    HandParts parts;
    const Color cuff = SideColor(s);
    parts.normal = HandPicture(n + "Normal", moving->transform(), SV::kSkin, cuff);
    // The hit picture lies on top of the normal one at the same place and starts hidden. Both hang
    // under the moving child, so they follow the same animation and can be swapped at any moment
    // of it.
    parts.hit = HandPicture(n + "HitHand", moving->transform(), SV::kHitSkin, cuff);
    parts.hit->SetActive(false);
    // kEffectPos sets how many effects there are, so kEffectColors needs at least as many entries.
    for (size_t i = 0; i < SV::kEffectPos.size(); ++i) {
        engine::GameObject* fx = engine::GameObject::Create(n + "HitEffect" + std::to_string(i), moving->transform());
        fx->transform()->SetLocalPosition({SV::kEffectPos[i].x, SV::kEffectPos[i].y, 0});
        Kit::AddSprite(fx, Kit::WorldShape(ShapeKind::Star, SV::kEffectColors[i], SV::kEffectSize, "HandSlap/HitEffect" + std::to_string(i),
                                           Color(0.4f, 0.2f, 0.05f, 1)),
                       SV::kEffectOrder);
        fx->SetActive(false);
        parts.effects.emplace_back(fx);
    }
    auto controller = std::make_shared<engine::AnimatorController>(n + "Hand");
    // Idle has no clip. The other state names carry the side, such as BlueSlap or RedAvoid, and
    // must be spelled that way when played.
    controller->AddState("Idle");
    controller->AddState(n + "Slap", SlapClip(n + "Slap"));
    controller->AddState(n + "Avoid", AvoidClip(n + "Avoid"));
    controller->AddState(n + "Hit", HitClip(n + "Hit"));
    parts.animator = root->AddComponent<engine::Animator>();
    parts.animator->SetController(controller);
    return parts;
}

// A side's score and dodge dots, laid out for blue and turned half round for red's seat.
void SideLabels(HandSlapManager* m, engine::Transform* canvas, Side s) {
    const bool blue = s == Side::Blue;
    const std::string n = SideName(s);
    engine::RectTransform* root = Kit::Rect(n + "Side", canvas, {0, 0}, {0, (blue ? -1.f : 1.f) * SV::kSideY});
    if (!blue) MultiplayerGames::WidgetScene::FaceTopSeat(root);
    engine::RectTransform* score = Kit::Rect(n + "Score", root, SV::kScoreSize, SV::kScorePos);
    (blue ? m->blueScoreText : m->redScoreText) = Kit::AddText(score, "0", SV::kScoreFontSize, SideColor(s));
    auto& row = blue ? m->blueDodgeDot : m->redDodgeDot;
    for (int i = 0; i < kDodges; ++i) {
        // The offsets are -1.5, -0.5, 0.5 and 1.5 spacings, which centres the row on kDotsX. The
        // 1.5 is half of kDodges - 1 and has to change along with kDodges.
        engine::RectTransform* dot = Kit::Rect(n + "Dot" + std::to_string(i), root, {SV::kDotSize, SV::kDotSize},
                                               {SV::kDotsX + (static_cast<float>(i) - 1.5f) * SV::kDotSpacing, 0});
        // Both sides use the blueDot sprite; it is white, so the image colour gives each row its
        // side's colour.
        row.emplace_back(Kit::AddImage(dot, m->blueDot, SideColor(s)));
    }
}

void BuildHandSlapScene(engine::Scene&) {
    Kit::MainCamera2D({.background = SV::kBackground, .orthographicSize = SV::kCameraOrthographicSize});
    engine::GameObject* canvas = Kit::GameCanvas({.pauseY = SV::kPauseY, .nextGameY = SV::kNextGameY});

    auto* sounds = engine::GameObject::Create("SlapAudioManager")->AddComponent<SlapAudioManager>();
    sounds->audioSource = engine::CreateAudioSource("Source", sounds->transform(), SV::kSlapSound);
    sounds->slap = sounds->audioSource->clip();

    auto* m = engine::GameObject::Create("HandSlapManager")->AddComponent<HandSlapManager>();
    m->duel.turnBlue = SV::kTurnBlue;
    m->duel.delayTime = SV::kDelayTime;
    m->blueMap = Map(Side::Blue);
    m->redMap = Map(Side::Red);
    // One map is active at the start, and it must agree with the turnBlue value given to the duel
    // above.
    m->redMap->SetActive(!SV::kTurnBlue);
    m->blueMap->SetActive(SV::kTurnBlue);
    engine::GameObject* line = engine::GameObject::Create("MidLine");
    Kit::AddShape(line, ShapeKind::Rectangle, Color::white(), 1, SV::kMapOrder + 1, "HandSlap/MidLine")->color = Color(1, 1, 1, 0.35f);
    line->transform()->SetLocalScale({SV::kMapSize.x, SV::kMidLineHeight, 1});

    const HandParts blue = Hand(Side::Blue), red = Hand(Side::Red);
    m->blueAnimator = blue.animator;
    m->redAnimator = red.animator;
    m->normalBlueHand = blue.normal;
    m->hitBlueHand = blue.hit;
    m->normalRedHand = red.normal;
    m->hitRedHand = red.hit;
    m->blueHitHandEffect = blue.effects;
    m->redHitHandEffect = red.effects;

    const Vector2 dot{SV::kDotSize, SV::kDotSize};
    // A full dot is a solid disc and a used one a faint ring. Both are made at the dot's own size.
    m->blueDot = Kit::Shape(ShapeKind::Circle, Color::white(), Color(0, 0, 0, 0.5f), dot, "HandSlap/DotLeft");
    m->redDot = Kit::Shape(ShapeKind::Ring, Color(1, 1, 1, 0.45f), Color::clear(), dot, "HandSlap/DotUsed");
    SideLabels(m, canvas->transform(), Side::Blue);
    SideLabels(m, canvas->transform(), Side::Red);
    MultiplayerGames::WidgetScene::AddPlayersTurn(canvas->transform());

    // each person's action key holds a finger on their half of the screen
    engine::RectTransform* blueHalf = Kit::Span("BlueHalf", canvas->transform(), {0, 0}, {1, 0.5f});
    engine::RectTransform* redHalf = Kit::Span("RedHalf", canvas->transform(), {0, 0.5f}, {1, 1});
    Kit::SeatPad* pad = Kit::AddSeatPad(canvas);
    pad->AddButton(0, blueHalf);
    // Outside two-player mode the upper half gets no button, so seat 1 has no key on the pad
    // there.
    if (MultiplayerGames::GameManager::levelMode == MultiplayerGames::LevelMode::TWO_PLAYER) pad->AddButton(1, redHalf);
}

}  // namespace

void RegisterHandSlap() { engine::SceneRegistry::Register(SceneValues::kSceneName, BuildHandSlapScene); }

}  // namespace BriskoGames::HandSlap
