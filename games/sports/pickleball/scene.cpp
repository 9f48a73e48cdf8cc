/*
 * Builds the whole pickleball scene in code and registers the builder under the scene's name.
 * BuildPickleballScene makes the camera and canvas, then the manager, and fills the manager's
 * fields with what Court, ScoreLabel, Ball and Racket create. The layout is centred on the origin
 * with the net along y = 0, blue on the negative side and red on the positive. Court, ball and
 * rackets hang under the manager's object; labels and seat pad hang under the canvas. Ball fetches
 * the mark template, so that has to be registered before the scene is built.
 */
#include "games/sports/pickleball/scene.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/effects/LineRenderer.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "games/action/common/CameraResolutionCommon.h"
#include "games/sports/common/CourtBall.h"
#include "games/sports/common/SportsScene.h"
#include "games/sports/pickleball/AiPickleball.h"
#include "games/sports/pickleball/BallPickleball.h"
#include "games/sports/pickleball/PickleballManager.h"
#include "games/sports/pickleball/PlayerPickleBall.h"
#include "games/sports/pickleball/SceneValues.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"

namespace MultiplayerGames::Pickleball {

namespace {

namespace SV = SceneValues;

const Sports::Pictures kArt{"Pickleball/"};

// A trigger box over part of the court (no picture): what landings and rackets are judged on.
engine::BoxCollider2D* Area(const std::string& name, engine::Transform* parent, engine::Vector2 center, engine::Vector2 size,
                            const std::string& tag = "") {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetPosition({center.x, center.y, 0});
    // The two court halves carry a tag; the kitchens and the target areas pass none and keep the
    // object's default.
    if (!tag.empty()) go->SetTag(tag);
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    // As a trigger the box reports overlaps but does not stop the ball or a racket.
    box->SetIsTrigger(true);
    return box;
}

// Draws the court from flat blocks, then lays trigger boxes over it. The constants are half
// extents, so full sizes are doubled. Only the four target boxes are handed to the manager through
// lm; the court and kitchen boxes are told apart by tag or name.
void Court(engine::Transform* root, PickleballManager* lm) {
    const float w = SV::kHalfWidth, h = SV::kHalfLength, k = SV::kKitchenDepth, l = SV::kLineWidth, m = SV::kSurroundMargin;
    kArt.Block("Surround", root, {}, {2 * (w + m), 2 * (h + m)}, SV::kSurroundColor, SV::kSurroundOrder);
    kArt.Block("Court", root, {}, {2 * w, 2 * h}, SV::kCourtColor, SV::kCourtOrder);
    // One pass per side, with s as the mirror sign: -1 gives blue's end and +1 red's. The
    // sidelines reuse the same sign for left and right, so the two passes draw both of them.
    for (const float s : {-1.f, 1.f}) {
        const std::string side = s < 0 ? "Blue" : "Red";
        kArt.Block("Kitchen" + side, root, {0, s * k / 2, 0}, {2 * w, k}, SV::kKitchenColor, SV::kKitchenOrder);
        // Pulled in by half a line so the outer edge falls on the court's edge: with h = 10 and l
        // = 0.2 the centre is 9.9 and the line covers 9.8 to 10. The sidelines do the same across
        // the court.
        kArt.Block("Baseline" + side, root, {0, s * (h - l / 2), 0}, {2 * w, l}, SV::kLineColor, SV::kLineOrder);
        kArt.Block("KitchenLine" + side, root, {0, s * k, 0}, {2 * w, l}, SV::kLineColor, SV::kLineOrder);
        // Runs from the kitchen line to the baseline and leaves the kitchen undivided: with h = 10
        // and k = 3 it is 7 long, centred at 6.5.
        kArt.Block("CentreLine" + side, root, {0, s * (h + k) / 2, 0}, {l, h - k}, SV::kLineColor, SV::kLineOrder);
        kArt.Block(s < 0 ? "SidelineLeft" : "SidelineRight", root, {s * (w - l / 2), 0, 0}, {l, 2 * h}, SV::kLineColor,
                   SV::kLineOrder);
    }
    kArt.Block("Net", root, {}, {2 * (w + SV::kNetOverhang), SV::kNetWidth}, SV::kNetColor, SV::kNetOrder);

    // each court to its lines, the kitchens included; the kitchens on their own
    Area("RedCourt", root, {0, h / 2}, {2 * w, h}, kRedCourtTag);
    Area("BlueCourt", root, {0, -h / 2}, {2 * w, h}, kBlueCourtTag);
    // These lie inside the court boxes, so a point in a kitchen is covered by two areas at once.
    Area(kKitchenRed, root, {0, k / 2}, {2 * w, k});
    Area(kKitchenBlue, root, {0, -k / 2}, {2 * w, k});

    // the target areas, a little past the lines and blind to point queries
    const float mg = SV::kTargetMargin;
    // Both lengths end at h + mg, past the baseline; they differ in where they start, at the
    // kitchen line here and just off the net for the next one.
    const float boxLength = h - k + mg;
    const float areaLength = h + mg - SV::kAreaNetGap;
    // Here from is the distance of the box's near edge from the net, and sign picks the side. With
    // from = 3 and length = 8 the box covers y 3 to 11 for red and -11 to -3 for blue.
    auto target = [&](const std::string& name, float sign, float from, float length) {
        engine::BoxCollider2D* box = Area(name, root, {0, sign * (from + length / 2)}, {2 * (w + mg), length});
        box->gameObject()->SetLayer(SV::kAreaLayer);
        return box;
    };
    lm->areaScoreRed = target("AreaScoreRed", 1, k, boxLength);
    lm->areaScoreBlue = target("AreaScoreBlue", -1, k, boxLength);
    lm->areaRed = target("AreaRed", 1, SV::kAreaNetGap, areaLength);
    lm->areaBlue = target("AreaBlue", -1, SV::kAreaNetGap, areaLength);
}

// The root carries the tag, the body and the collider, while Head and Handle are pictures on
// children. The collider has the head's size, so the handle takes no hits.
engine::GameObject* Racket(const std::string& name, engine::Transform* parent, bool red, engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetTag("Player");
    go->transform()->SetPosition(at);
    go->transform()->SetLocalEulerAngles({0, 0, SV::kRacketTurn});
    engine::GameObject* head = engine::GameObject::Create("Head", go->transform());
    SceneKit::AddSprite(head, SceneKit::WorldShape(engine::ShapeKind::RoundedRectangle, red ? SV::kRedColor : SV::kBlueColor,
                                                   SV::kHeadSize.y, "Pickleball/" + name, SV::kOutline,
                                                   SV::kHeadSize.x / SV::kHeadSize.y),
                        SV::kRacketOrder + 1);
    engine::GameObject* handle = kArt.Block("Handle", go->transform(), {}, SV::kHandleSize, SV::kHandleColor, SV::kRacketOrder);
    // Half a head plus half a handle below the root, so the two meet edge to edge: heights 1.2 and
    // 0.6 give -0.9. The offset is local, so it follows the racket's turn.
    handle->transform()->SetLocalPosition({0, -(SV::kHeadSize.y + SV::kHandleSize.y) / 2, 0});
    // moved by its transform: a kinematic body, so the ball meets it
    engine::Physics2D::AddKinematicBody(go);
    go->AddComponent<engine::BoxCollider2D>()->SetSize(SV::kHeadSize);
    return go;
}

engine::GameObject* BuildMark() {
    engine::GameObject* go = engine::GameObject::Create("Collide");
    SceneKit::AddShape(go, engine::ShapeKind::Ring, SV::kMarkColor, SV::kMarkSize, SV::kMarkOrder, "Pickleball/Mark");
    return go;
}

// The picture sits on a child, so the rest scale set on the root applies to it too.
BallPickleball* Ball(engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create("Ball", parent);
    go->SetTag("ball");
    go->transform()->SetLocalScale({SV::kRestScale, SV::kRestScale, SV::kRestScale});
    engine::GameObject* look = engine::GameObject::Create("Look", go->transform());
    SceneKit::AddShape(look, engine::ShapeKind::Circle, SV::kBallColor, SV::kBallDiameter, SV::kBallOrder, "Pickleball/Ball");
    Sports::CourtBallBody(go, SV::kBallDiameter / 2, {SV::kTrailTime, SV::kTrailWidth, SV::kTrailColor, SV::kTrailOrder});
    auto* ball = go->AddComponent<BallPickleball>();
    // Looked up by path, so this must be the same path the template was registered under.
    ball->collide = engine::Templates::Get(SV::kMarkTemplatePath);
    return ball;
}

engine::Text* ScoreLabel(const std::string& name, engine::Transform* canvas, engine::Vector2 at, engine::Color color, bool top) {
    engine::RectTransform* rt = SceneKit::Rect(name, canvas, SV::kLabelSize, at);
    engine::Text* t = SceneKit::AddText(rt, "0", SV::kLabelFont, color);
    // Only red's label is turned, to be read from the top end of the screen.
    if (top) WidgetScene::FaceTopSeat(rt);
    return t;
}

void BuildPickleballScene(engine::Scene&) {
    engine::Camera* cam = SceneKit::MainCamera2D({.background = SV::kBackgroundColor, .position = SV::kCameraPosition,
                                                  .fitReferenceWidth = false});
    auto* sizing = cam->gameObject()->AddComponent<CameraResolutionCommon>();
    sizing->isPickleball = true;
    sizing->ratio = SV::kCameraRatio;
    engine::GameObject* canvas = SceneKit::GameCanvas({.nextGameY = SV::kNextGameY, .nextGameScale = SV::kNextGameScale});

    // the manager first: the ball takes its serve point on creation
    engine::GameObject* root = engine::GameObject::Create("PickleballManager");
    auto* lm = root->AddComponent<PickleballManager>();
    lm->posEvenBlue = SV::kPosEvenBlue;
    lm->posOddBLue = SV::kPosOddBlue;
    lm->posEvenRed = SV::kPosEvenRed;
    lm->posOddRed = SV::kPosOddRed;
    lm->hitBall = engine::CreateAudioSource("HitSound", root->transform(), SV::kHitSoundPath);
    lm->whistle = engine::CreateAudioSource("WhistleSound", root->transform(), SV::kWhistleSoundPath);
    // Needs the manager to exist already, as it writes the four target areas into it.
    Court(root->transform(), lm);
    lm->txtBlueScore = ScoreLabel("TxtBlueScore", canvas->transform(), SV::kBlueLabelPos, SV::kBlueColor, false);
    lm->txtRedScore = ScoreLabel("TxtRedScore", canvas->transform(), SV::kRedLabelPos, SV::kRedColor, true);

    BallPickleball* ball = Ball(root->transform());
    engine::GameObject* blue = Racket("BlueRacket", root->transform(), false, SV::kBlueStart);
    engine::GameObject* red = Racket("RedRacket", root->transform(), true, SV::kRedStart);
    // A second red racket on the same start as the person's. It is built in both modes.
    engine::GameObject* computer = Racket("ComputerRacket", root->transform(), true, SV::kRedStart);
    SceneKit::SeatPad* pad = SceneKit::AddSeatPad(SceneKit::Rect("SeatPad", canvas->transform(), {0, 0})->gameObject());
    // Read once while building, so the mode has to be chosen before the scene loads.
    const bool vsComputer = GameManager::levelMode == LevelMode::VS_COMPUTER;
    int seat = 0;
    for (engine::GameObject* r : {blue, red}) {
        auto* person = r->AddComponent<PlayerPickleBall>();
        person->isBluePlayer = r == blue;
        person->ballPickleball = ball;
        // Against the computer red still gets its player component and the ball, but no grip and
        // no seat zone, which leaves blue on seat 0 as the only keyed seat.
        if (r == red && vsComputer) continue;
        // the seat's action key takes the racket where it stands; its direction keys drag it
        engine::GameObject* grip = engine::GameObject::Create(r->name() + "Grip", root->transform());
        grip->transform()->SetPosition(r->transform()->position());
        person->keyGrip = grip->transform();
        pad->AddZone(seat, grip->transform(), engine::SeatKey::Action, "drag the racket").SetDragSpeed(seat, SV::kKeyDragSpeed);
        ++seat;
    }
    computer->AddComponent<aiPickleball>()->ballPickleball = ball;
    // The order counts for whoever indexes the list: blue is 0, the person's red 1, the computer's
    // 2.
    lm->listPlayerPickleball = {blue, red, computer};
}

}  // namespace

void RegisterPickleball() {
    engine::Templates::Register(SV::kMarkTemplatePath, BuildMark);
    engine::SceneRegistry::Register(SV::kSceneName, BuildPickleballScene);
}

}  // namespace MultiplayerGames::Pickleball
