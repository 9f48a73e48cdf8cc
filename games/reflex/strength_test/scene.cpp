/*
 * Builds the whole screen in code: the pictures first, then the manager, which gets references to
 * the parts it moves, then the input that calls it. Siblings made later are drawn over earlier
 * ones, so the order of creation also sets the depth. Sizes, places and colours come mostly from
 * SceneValues, and what happens afterwards belongs to CloudStrengTest and StrengTestManager.
 */
#include "games/reflex/strength_test/scene.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/reflex/strength_test/CloudStrengTest.h"
#include "games/reflex/strength_test/SceneValues.h"
#include "games/reflex/strength_test/StrengTestManager.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/UiBuild.h"
#include "hub/widgets/WidgetTemplates.h"

namespace MultiplayerGames::StrengthTest {

namespace {

namespace SV = SceneValues;

// Puts the shape's name under "StrengthTest/" and gives it the common outline unless the caller
// passes another; a clear colour leaves it without a visible edge.
engine::SpritePtr Look(engine::ShapeKind kind, engine::Color fill, engine::Vector2 size, const std::string& name,
                       engine::Color outline = SV::kOutline) {
    return SceneKit::Shape(kind, fill, outline, size, "StrengthTest/" + name);
}

void BuildStrengthTestScene(engine::Scene&) {
    SceneKit::MainCamera2D({.background = SV::kSky});
    engine::GameObject* canvas = SceneKit::GameCanvas({.nextGameY = SV::kNextGameY});
    engine::RectTransform* board = SceneKit::Stretch("Board", canvas->transform());
    // Put before the canvas's other children, so that the widgets lie over the game.
    board->SetAsFirstSibling();

    // the clouds first, so that they pass behind everything
    for (size_t i = 0; i < std::size(SV::kClouds); ++i) {
        const SV::Cloud& c = SV::kClouds[i];
        // The first pass starts part-way over the screen: the second cloud spans 0.1 to 0.32 of
        // the width. Its tween sets off from these anchors, and the spawn anchors come into use
        // when that pass ends.
        engine::RectTransform* rt = SceneKit::Span("Cloud" + std::to_string(i + 1), board, {0.1f * static_cast<float>(i), c.bottom},
                                                   {0.1f * static_cast<float>(i) + c.width, c.top});
        // Shares become reference pixels here: the first cloud is 0.28 x 1080 = 302.4 wide and
        // 0.06 x 1920 = 115.2 high.
        SceneKit::AddImage(rt, Look(engine::ShapeKind::Capsule, SV::kCloudColor, {c.width * 1080, (c.top - c.bottom) * 1920}, "Cloud",
                                    engine::Color::clear()));
        auto* cloud = rt->gameObject()->AddComponent<CloudStrengTest>();
        // At the spawn the cloud's right edge touches the screen's left side; at the target its
        // left edge touches the right side. Both corners travel 1 + width, which keeps the cloud's
        // size constant.
        cloud->posMinSpawn = {-c.width, c.bottom};
        cloud->posMaxSpawn = {0, c.top};
        cloud->posMinTarget = {1, c.bottom};
        cloud->posMaxTarget = {1 + c.width, c.top};
    }

    // the dial and its marks, the needle upright at 0 degrees about its foot
    engine::RectTransform* dial = SceneKit::Rect("Dial", board, {SV::kDialSize, SV::kDialSize}, SV::kDialCentre);
    SceneKit::AddImage(dial, Look(engine::ShapeKind::Circle, SV::kDialColor, {SV::kDialSize, SV::kDialSize}, "Dial"));
    for (int i = 0; i < SV::kMarks; ++i) {
        // Nine marks leave eight gaps: mark 0 is at -90, mark 4 at 0 and mark 8 at +90.
        const float deg = -90 + 180.f * static_cast<float>(i) / static_cast<float>(SV::kMarks - 1);
        const float rad = deg * 3.14159265f / 180;
        // Positive angles turn anticlockwise, hence the minus: at +90 the mark sits at (-300, 0),
        // on the left, where a needle turned by +90 points.
        engine::RectTransform* mark = SceneKit::Rect("Mark" + std::to_string(i), dial, SV::kMarkSize,
                                                     {-std::sin(rad) * SV::kMarkRadius, std::cos(rad) * SV::kMarkRadius});
        mark->SetLocalRotation(engine::Quaternion::Euler(0, 0, deg));
        SceneKit::AddImage(mark, engine::Sprites::White(), SV::kMarkColor);
    }
    engine::RectTransform* needle = SceneKit::Rect("Kim", dial, SV::kNeedleSize);
    // With the pivot at the foot, a rotation swings the needle about the dial's centre, and (0, 0)
    // places that foot rather than the needle's middle.
    needle->SetPivot({0.5f, 0});
    needle->SetAnchoredPosition({0, 0});
    engine::Image* kim = SceneKit::AddImage(needle, Look(engine::ShapeKind::RoundedRectangle, SV::kNeedleColor, SV::kNeedleSize, "Needle",
                                                                 engine::Color::clear()));
    // Made after the needle, so that it covers the needle's foot.
    SceneKit::AddImage(SceneKit::Rect("Hub", dial, {SV::kHubSize, SV::kHubSize}),
                       Look(engine::ShapeKind::Circle, SV::kInk, {SV::kHubSize, SV::kHubSize}, "Hub"));
    // Set below the centre, out of the way of the needle, which sweeps the upper half.
    engine::Text* txtScore = SceneKit::AddText(SceneKit::Rect("TxtScore", dial, SV::kScoreLabelSize, {0, -SV::kScoreLabelY}), "0",
                                               SV::kScoreFont, SV::kInk);

    // the pad, the flash on it and the hammer standing beside it
    engine::RectTransform* pad = SceneKit::Rect("Pad", board, SV::kPadSize, SV::kPadCentre);
    SceneKit::AddImage(pad, Look(engine::ShapeKind::RoundedRectangle, SV::kPadColor, SV::kPadSize, "Pad"));
    // Opaque as built; the manager's Start makes it transparent until a blow lands. Being made
    // before the hammer, it shines behind it.
    engine::Image* flash = SceneKit::AddImage(SceneKit::Rect("Effect", board, {SV::kFlashSize, SV::kFlashSize}, SV::kPadCentre),
                                              Look(engine::ShapeKind::Star, SV::kFlashColor, {SV::kFlashSize, SV::kFlashSize}, "Flash",
                                                   engine::Color::clear()));
    // the hammer is its handle, turning about its foot, with the head on top
    engine::RectTransform* hammerRt = SceneKit::Rect("Hammer", board, SV::kHandleSize);
    hammerRt->SetPivot({0.5f, 0});
    hammerRt->SetAnchoredPosition(SV::kHammerFoot);
    engine::Image* hammer = SceneKit::AddImage(hammerRt, Look(engine::ShapeKind::RoundedRectangle, SV::kHandleColor, SV::kHandleSize, "Handle"));
    // As a child of the handle the head turns with it, and FadeHammer finds it among the children.
    engine::RectTransform* head = SceneKit::Rect("Head", hammerRt, SV::kHeadSize, {0, 0}, {0.5f, 1});
    SceneKit::AddImage(head, Look(engine::ShapeKind::RoundedRectangle, SV::kHeadColor, SV::kHeadSize, "Head"));

    // the strength bar
    engine::RectTransform* barRt = SceneKit::Rect("ScoreBar", board, SV::kBarSize, SV::kBarCentre);
    SceneKit::AddImage(barRt, engine::Sprites::White(), SV::kBarBack);
    engine::Image* bar = SceneKit::AddImage(SceneKit::Stretch("Fill", barRt), engine::Sprites::White(), SV::kBarFill);
    // The manager sets the fill to score / 100, so 75 points fill three quarters of the bar.
    bar->type = engine::ImageType::Filled;
    bar->fillMethod = engine::FillMethod::Vertical;
    bar->fillOrigin = 0;
    bar->SetFillAmount(0);

    // the one strike button
    engine::RectTransform* buttonRt = SceneKit::Rect("BtnDapBua", board, SV::kButtonSize, {0, SV::kButtonY});
    // No handler yet, because the manager it has to call is made further down.
    engine::Button* button = UiBuild::AddButton(buttonRt, nullptr);
    buttonRt->gameObject()->GetComponent<engine::Image>()->sprite = UiBuild::Plate(SV::kButtonColor, SV::kButtonSize, SV::kButtonLabel);

    WidgetScene::AddScoreboard(canvas->transform(), 2);
    WidgetScene::AddPlayersTurn(canvas->transform());
    // the usual places of the turn banners lie under the strike button and over the dial
    for (const auto& [name, y] : {std::pair{"PlayersTurn/player1Turn", SV::kBlueTurnY}, std::pair{"PlayersTurn/player2Turn", SV::kRedTurnY}}) {
        auto* banner = dynamic_cast<engine::RectTransform*>(canvas->transform()->Find(name));
        // A path that finds no rect is skipped, so the scene still builds without that banner.
        if (!banner) continue;
        // Both anchors at the middle make y an offset from the screen's centre.
        banner->SetAnchorMin({0.5f, 0.5f});
        banner->SetAnchorMax({0.5f, 0.5f});
        banner->SetAnchoredPosition({0, y});
        banner->SetLocalScale({SV::kTurnBannerScale, SV::kTurnBannerScale, 1});
    }

    engine::GameObject* go = engine::GameObject::Create("StrengTestManager");
    auto* m = go->AddComponent<StrengTestManager>();
    // The manager tests its picture and label references before use, so a part left out skips its
    // step instead of stopping the turn.
    m->kim = kim;
    m->hammer = hammer;
    m->effect = flash;
    m->scoreBar = bar;
    m->txtScore = txtScore;
    m->btndapBua = button;
    m->hit = engine::CreateAudioSource("Hit", go->transform(), SV::kHitSoundPath);
    m->hitweak = engine::CreateAudioSource("HitWeak", go->transform(), SV::kHitWeakSoundPath);
    m->point = engine::CreateAudioSource("Point", go->transform(), SV::kPointSoundPath);
    engine::Ref<StrengTestManager> ref(m);
    // A press and the computer's timer both go through HandleHammer, so both strikes follow the
    // same chain.
    button->onClick.AddListener([ref] { if (ref) ref->HandleHammer(); });

    // one shared button: the mouse or either seat's action key strikes for whoever's turn it is
    SceneKit::SeatPad* pad2 = SceneKit::AddSeatPad(SceneKit::Rect("SeatPad", canvas->transform(), {0, 0})->gameObject());
    pad2->AddButton(0, buttonRt, engine::SeatKey::Action, "strike");
    // Against the computer red's strikes come from a timer, so the second seat gets no key.
    if (GameManager::levelMode != LevelMode::VS_COMPUTER) pad2->AddButton(1, buttonRt, engine::SeatKey::Action, "strike");
}

}  // namespace

// Hands over the builder function under the catalogue name; nothing is built at this point.
void RegisterStrengthTest() { engine::SceneRegistry::Register(SV::kSceneName, BuildStrengthTestScene); }

}  // namespace MultiplayerGames::StrengthTest
