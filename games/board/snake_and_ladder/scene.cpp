/*
 * Builds the whole scene in code: the board art, a zone with a die for each colour, the manager,
 * the pointing hand and the turn text. Registration hands over two functions, one that makes the
 * token template and one that fills the scene. The art comes from the same jump table the rules
 * use, and the square centres follow the same zigzag as the manager's positions, so tokens land on
 * what is drawn. The manager finds zones and dice by child index, which makes the order of
 * creation part of the contract.
 */
#include "games/board/snake_and_ladder/scene.h"

#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/TextMesh.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "games/board/snake_and_ladder/Pieces.h"
#include "games/board/snake_and_ladder/SceneValues.h"
#include "games/board/snake_and_ladder/SnakeAndLadderManager.h"
#include "hub/theme/Theme.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/UiBuild.h"
#include "hub/widgets/WidgetTemplates.h"

namespace SnakeAndLadder {

namespace {

namespace SV = SceneValues;
using engine::Color;
using engine::Vector2;
using engine::Vector3;
using MultiplayerGames::Player;
using MultiplayerGames::Theme;
namespace SceneKit = MultiplayerGames::SceneKit;

// Holds a screen-canvas element at a world height of the main camera's view, whatever the screen's shape.
class AtWorldHeight : public engine::Component {
public:
    float worldY = 0;
    void Start() override { Place(); }
    // Repeated late in each frame, so the element follows a camera that moved or a screen that
    // changed shape.
    void LateUpdate() override { Place(); }

private:
    void Place() {
        engine::Camera* cam = engine::Camera::main();
        auto* rt = dynamic_cast<engine::RectTransform*>(transform());
        if (!cam || !rt) return;
        // Viewport y runs from 0 at the bottom to 1 at the top, as anchors do, so it can serve as
        // an anchor directly. Setting both anchors to the same point leaves the element's size
        // independent of the screen's.
        const float y = cam->WorldToViewportPoint({0, worldY, 0}).y;
        // The tolerance skips the write while nothing has moved, so the layout is not disturbed
        // every frame.
        if (std::fabs(rt->anchorMin().y - y) > 1e-5f) rt->SetAnchors({0.5f, y}, {0.5f, y});
    }
};

// Colours in PlayerSnakeAndLadder order, from the seat each colour plays: RED is the top seat,
// BLUE the bottom one, then GREEN (top) and YELLOW (bottom).
Color ColourOf(PlayerSnakeAndLadder c) {
    // The pairing of colour and player must match HandleAddFinisher; otherwise a win would go to a
    // player whose colour is not the one that finished.
    switch (c) {
        case PlayerSnakeAndLadder::RED: return Theme::GetColor(Player::PLAYER_2);
        case PlayerSnakeAndLadder::BLUE: return Theme::GetColor(Player::PLAYER_1);
        case PlayerSnakeAndLadder::GREEN: return Theme::GetColor(Player::PLAYER_4);
        case PlayerSnakeAndLadder::YELLOW: return Theme::GetColor(Player::PLAYER_3);
    }
    return Color::white();
}

// A die face: a rounded square with its number of pips.
engine::SpritePtr DieFace(int face) {
    engine::ShapeSpec s = SceneKit::WorldSpec(engine::ShapeKind::RoundedRectangle, Color::white(), SV::kDieSize, SV::kPieceOutline);
    return SceneKit::DieFace(s, face, SV::kPieceOutline, "SnakeAndLadder/Die" + std::to_string(face));
}

// Built on first use and then shared by all four dice. Entry i shows face i + 1, so a roll of 6 is
// entry 5.
const std::vector<engine::SpritePtr>& DieFaces() {
    static std::vector<engine::SpritePtr> faces;
    if (faces.empty())
        for (int f = 1; f <= 6; ++f) faces.push_back(DieFace(f));
    return faces;
}

engine::GameObject* BuildPiece() {
    engine::GameObject* go = engine::GameObject::Create("Piece");
    SceneKit::AddSprite(go,
                        SceneKit::WorldShape(engine::ShapeKind::Circle, Color::white(), SV::kPieceSize, "SnakeAndLadder/Piece",
                                             SV::kPieceOutline),
                        SV::kPieceOrder);
    auto* piece = go->AddComponent<Piece>();
    // Filled in enum order, so a colour's value is its index in `colors`.
    for (int c = 0; c < kColourCount; ++c) piece->colors.push_back(ColourOf(static_cast<PlayerSnakeAndLadder>(c)));
    return go;
}

// Odd rows run right to left: index 9 has x = 9 in row 0, and index 10 has column 0 in row 1, so x
// = 9 - 0 = 9, right above it. This must agree with SetUpPositions, or tokens would stand beside
// the drawn squares.
Vector3 SquareCentre(int index) {
    const int row = index / 10, column = index % 10;
    const int x = row % 2 == 0 ? column : 9 - column;
    return {SV::kStartPos.x + SnakeAndLadderManager::kSquareSize * static_cast<float>(x),
            SV::kStartPos.y + SnakeAndLadderManager::kSquareSize * static_cast<float>(row), 0};
}

// Both ends get the same width here; the line is returned so that a caller can change it, as
// DrawSnake does for the tail.
engine::LineRenderer* Line(engine::Transform* parent, const std::string& name, const std::vector<Vector3>& points,
                           float width, Color start, Color end) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* line = go->AddComponent<engine::LineRenderer>();
    line->sortingOrder = SV::kJointOrder;
    line->startWidth = line->endWidth = width;
    line->startColor = start;
    line->endColor = end;
    line->SetPositionCount(static_cast<int>(points.size()));
    line->SetPositions(points);
    return line;
}

void DrawLadder(engine::Transform* board, int from, int to) {
    const Vector3 a = SquareCentre(from), b = SquareCentre(to);
    Vector3 along = b - a;
    const float length = along.magnitude();
    // Division by the length needs two different squares, which holds for each entry of
    // DefaultJoints.
    along = along / length;
    // The direction turned by 90 degrees and scaled, so each rail runs kRailGap from the centre
    // line and the two are twice that apart.
    const Vector3 side{-along.y * SV::kRailGap, along.x * SV::kRailGap, 0};
    const std::string name = "Ladder" + std::to_string(from);
    Line(board, name + "L", {a - side, b - side}, SV::kRailWidth, SV::kLadderColor, SV::kLadderColor);
    Line(board, name + "R", {a + side, b + side}, SV::kRailWidth, SV::kLadderColor, SV::kLadderColor);
    // Starting half a step in keeps the first rung off the square's centre; the last one falls
    // short of the top.
    for (float d = SV::kRungStep / 2; d < length; d += SV::kRungStep) {
        const Vector3 at = a + along * d;
        Line(board, name + "Rung", {at - side, at + side}, SV::kRailWidth * 0.8f, SV::kLadderColor, SV::kLadderColor);
    }
}

void DrawSnake(engine::Transform* board, int from, int to) {
    const Vector3 head = SquareCentre(from), tail = SquareCentre(to);
    Vector3 along = tail - head;
    const float length = along.magnitude();
    const Vector3 dir = along / length;
    const Vector3 normal{-dir.y, dir.x, 0};
    std::vector<Vector3> points;
    // About one segment per 0.12 units, but at least 8 so that a short snake still bends. The
    // snake from 75 to 8 is about 3.87 long, which gives 32 segments and 33 points.
    const int n = std::max(8, static_cast<int>(length / 0.12f));
    // Rounded to whole waves, at least one, so the sine is zero at both ends and the body meets
    // both square centres. A length of 3.87 gives round(3.22) = 3 waves.
    const float waves = std::max(1.0f, std::round(length / 1.2f));
    for (int i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        // The swing fades along the body, from full strength at the head to half of it at the
        // tail.
        const float wave = std::sin(t * waves * 2 * 3.14159265f) * SV::kSnakeWave * (1 - 0.5f * t);
        points.push_back(head + along * t + normal * wave);
    }
    const std::string name = "Snake" + std::to_string(from);
    engine::LineRenderer* body = Line(board, name, points, SV::kSnakeWidth, SV::kSnakeColor, SV::kSnakeTail);
    // Line() gave both ends the same width; this narrows the body towards the tail.
    body->endWidth = SV::kSnakeWidth * 0.4f;
    engine::GameObject* h = engine::GameObject::Create(name + "Head", board);
    // The small z step and the higher sorting order put the head over the end of the body.
    h->transform()->SetPosition(head + Vector3{0, 0, -0.01f});
    SceneKit::AddSprite(h,
                        SceneKit::WorldShape(engine::ShapeKind::Circle, SV::kSnakeColor, SV::kSnakeHead,
                                             "SnakeAndLadder/SnakeHead", SV::kPieceOutline),
                        SV::kJointOrder + 1);
}

// The "Roll" clip: a tumble of about a second that shows a random face every step and the rolled
// face at its end.
engine::AnimatorControllerPtr DieController(Die* die) {
    auto clip = engine::AnimationClip::Create("Roll");
    clip->wrapMode = engine::WrapMode::Once;
    // The turn and the scale both come back to their starting values at kRollLength, so the die
    // rests upright at its normal size after a roll.
    clip->SetLocalEulerAngles("", {{0, {0, 0, 0}}, {0.25f, {0, 0, -25}}, {0.5f, {0, 0, 25}}, {0.75f, {0, 0, -15}},
                                   {SV::kRollLength, {0, 0, 0}}});
    clip->SetLocalScale("", {{0, {1, 1, 1}}, {0.5f, {1.15f, 1.15f, 1}}, {SV::kRollLength, {1, 1, 1}}});
    // The callbacks hold this one die, so each die needs its own controller. The handle is tested
    // on each event, in case the die is gone.
    engine::Ref<Die> ref(die);
    // Stops just short of the end, so that no random face falls on the same moment as the final
    // event and hides the rolled one.
    for (float t = SV::kRollFaceStep; t < SV::kRollLength - 0.01f; t += SV::kRollFaceStep) {
        engine::AnimationEvent e;
        e.time = t;
        e.callback = [ref] { if (ref) ref->RandomImage(); };
        clip->AddEvent(e);
    }
    engine::AnimationEvent end;
    end.time = SV::kRollLength;
    end.callback = [ref] { if (ref) ref->SetImage(); };
    clip->AddEvent(end);
    clip->SetLength(SV::kRollLength);
    auto controller = std::make_shared<engine::AnimatorController>("Die");
    controller->AddState("Idle");
    controller->AddState(Die::kRollState, clip);
    return controller;
}

// A colour's zone: [0] its die, [1] its square counter, [2] its turn highlight.
engine::GameObject* BuildZone(engine::Transform* zones, PlayerSnakeAndLadder c, Vector2 at, bool top) {
    const std::string name = std::string(ColourName(c)) + "Zone";
    engine::GameObject* zone = engine::GameObject::Create(name, zones);
    zone->transform()->SetPosition({at.x, at.y, 0});
    // Done on the zone itself, so the die, the counter and later the hand turn with it towards the
    // top seat.
    if (top) SceneKit::FaceTop(zone->transform());
    {
        engine::ShapeSpec s;
        s.kind = engine::ShapeKind::RoundedRectangle;
        s.color = ColourOf(c);
        s.aspect = SV::kZoneSize.x / SV::kZoneSize.y;
        s.unitsHigh = SV::kZoneSize.y;
        s.outline = SV::kPieceOutline;
        SceneKit::AddSprite(zone, engine::Sprites::Shape(s, "SnakeAndLadder/" + name), SV::kZoneOrder);
    }
    // The collider covers the zone and not just the die, which is why TapAt also looks for a Die
    // in the first child of what it hit.
    auto* box = zone->AddComponent<engine::BoxCollider2D>();
    box->SetSize(SV::kZoneSize);

    // Must be the zone's first child: TapAt, PointHand and the turn text's setup all take child 0
    // as the die.
    engine::GameObject* dieGo = engine::GameObject::Create(std::string(ColourName(c)) + "Die", zone->transform());
    dieGo->transform()->SetLocalPosition({SV::kDieX, 0, -0.01f});
    // The die shows a six until its first roll.
    SceneKit::AddSprite(dieGo, DieFaces()[5], SV::kDieOrder);
    auto* die = dieGo->AddComponent<Die>();
    die->die = DieFaces();
    auto* animator = dieGo->AddComponent<engine::Animator>();
    animator->SetController(DieController(die));

    engine::GameObject* counter = engine::GameObject::Create("Counter", zone->transform());
    counter->transform()->SetLocalPosition({SV::kCounterX, 0, -0.01f});
    auto* text = counter->AddComponent<engine::TextMesh>();
    // Square numbers shown to people are the index plus one, so a token on index 0 counts as being
    // on 1.
    text->text = "1";
    text->fontSize = SV::kCounterFont;
    text->characterSize = SV::kCounterCharacterSize;
    text->anchor = engine::TextAnchor::MiddleCenter;
    text->color = SV::kPieceOutline;
    text->sortingOrder = SV::kDieOrder;

    engine::GameObject* highlight = engine::GameObject::Create("Highlight", zone->transform());
    // Lies between the zone and the die in depth, and one sorting order below the die, so the ring
    // frames the die without covering it.
    highlight->transform()->SetLocalPosition({SV::kDieX, 0, -0.005f});
    SceneKit::AddSprite(highlight,
                        SceneKit::WorldShape(engine::ShapeKind::Ring, SV::kHighlightColor, SV::kHighlightSize,
                                             "SnakeAndLadder/Highlight"),
                        SV::kDieOrder - 1);
    highlight->SetActive(false);
    return zone;
}

void BuildSnakeAndLadderScene(engine::Scene&) {
    SceneKit::MainCamera2D({.background = Color(0.2f, 0.45f, 0.35f, 1), .orthographicSize = SV::kCameraOrthographicSize});

    // board art from the square positions and the jump table
    engine::GameObject* board = engine::GameObject::Create("Board");
    SceneKit::AddSprite(board,
                        SceneKit::WorldShape(engine::ShapeKind::Rectangle, SV::kFrameColor, SV::kFrameSize,
                                             "SnakeAndLadder/Frame"),
                        SV::kFrameOrder);
    for (int i = 0; i < kSquares; ++i) {
        engine::GameObject* square = engine::GameObject::Create("Square" + std::to_string(i + 1), board->transform());
        square->transform()->SetPosition(SquareCentre(i));
        const int row = i / 10, column = i % 10;
        const Color fill = (row + column) % 2 == 0 ? SV::kSquareLight : SV::kSquareDark;
        engine::ShapeSpec look = SceneKit::WorldSpec(engine::ShapeKind::Rectangle, fill, SV::kSquareFill);
        // Labels run from 1 to 100, one above the index that the rules and the jump table use.
        look.label = std::to_string(i + 1);
        SceneKit::AddSprite(square, engine::Sprites::Shape(look, "SnakeAndLadder/Square" + look.label), SV::kSquareOrder);
    }
    // The manager gives this same table to the rules, so a jump changed there changes the drawing
    // as well. The direction alone decides the look: 3 to 63 is a ladder, 25 to 4 a snake.
    for (auto [from, to] : DefaultJoints()) {
        if (to > from)
            DrawLadder(board->transform(), from, to);
        else
            DrawSnake(board->transform(), from, to);
    }

    // the manager; its first child holds the zones in colour order
    engine::GameObject* managerGo = engine::GameObject::Create("SnakeAndLadderManager");
    // Created before the sounds and the hand holder, because Zone() takes the manager's first
    // child as the parent of the zones.
    engine::GameObject* zones = engine::GameObject::Create("Zones", managerGo->transform());
    // These four calls keep the enum order, which Zone() relies on. RED and GREEN sit at the top
    // and are turned to face it; BLUE and YELLOW sit at the bottom.
    engine::GameObject* red = BuildZone(zones->transform(), PlayerSnakeAndLadder::RED, {SV::kZoneX, SV::kZoneY}, true);
    engine::GameObject* blue = BuildZone(zones->transform(), PlayerSnakeAndLadder::BLUE, {-SV::kZoneX, -SV::kBottomZoneY}, false);
    engine::GameObject* green = BuildZone(zones->transform(), PlayerSnakeAndLadder::GREEN, {-SV::kZoneX, SV::kZoneY}, true);
    engine::GameObject* yellow =
        BuildZone(zones->transform(), PlayerSnakeAndLadder::YELLOW, {SV::kZoneX, -SV::kBottomZoneY}, false);

    auto* manager = managerGo->AddComponent<SnakeAndLadderManager>();
    manager->gamePiece = engine::Templates::Get(SV::kPieceTemplatePath);
    // Same x and y as SquareCentre(0), with the tokens' own z, which SetUpPositions carries to
    // every square.
    manager->startPos = {SV::kStartPos.x, SV::kStartPos.y, SV::kPieceZ};
    manager->greenZone = green;
    manager->yellowZone = yellow;
    manager->diceMove = engine::CreateAudioSource("MoveSound", managerGo->transform(), SV::kMoveSoundPath);
    manager->ladder = engine::CreateAudioSource("LadderSound", managerGo->transform(), SV::kLadderSoundPath);
    manager->rollDice = engine::CreateAudioSource("RollSound", managerGo->transform(), SV::kRollSoundPath);
    manager->snake = engine::CreateAudioSource("SnakeSound", managerGo->transform(), SV::kSnakeSoundPath);

    // Two objects, so that placing and swinging stay apart: PointHand moves the holder from zone
    // to zone, while the swing component sits on the child.
    engine::GameObject* handHolder = engine::GameObject::Create("HandHolder", managerGo->transform());
    engine::GameObject* hand = engine::GameObject::Create("Hand", handHolder->transform());
    auto* arrow = SceneKit::AddSprite(hand,
                                      SceneKit::WorldShape(engine::ShapeKind::Arrow, Color::white(), 0.35f, "SnakeAndLadder/Hand",
                                                           SV::kPieceOutline),
                                      SV::kHandOrder);
    arrow->flipX = true;  // points back at the die
    auto* swing = hand->AddComponent<MultiplayerGames::HandSnakeAndLadder>();
    swing->startPosX = SV::kHandStartX;
    swing->endPosX = SV::kHandEndX;
    // Stays hidden through the countdown; BeginPlay's call to PointHand shows it at RED's die.
    handHolder->SetActive(false);
    manager->hand = handHolder;

    // the turn text, between the board and the bottom seats
    engine::GameObject* canvas = SceneKit::GameCanvas({.nextGameY = 900, .nextGameScale = 0.45f});
    engine::RectTransform* turnRt =
        MultiplayerGames::UiBuild::Child("Turn", canvas->transform(), {0.5f, 0.5f}, {700, 90});
    // The canvas does not scale with the camera's view, so a fixed anchor could slide over the
    // board or the seats on another screen shape.
    turnRt->gameObject()->AddComponent<AtWorldHeight>()->worldY = SV::kTurnTextWorldY;
    // RED is the first entry of `players`, so this text already fits the opening turn.
    engine::Text* text = MultiplayerGames::UiBuild::AddText(turnRt, "RED'S TURN", SV::kTurnFont, Color::white());
    auto* turn = turnRt->gameObject()->AddComponent<Turn>();
    turn->mytext = text;
    // Each of these fields receives the zone's die object, its child 0, and not the zone or the
    // token.
    turn->redPlayer = red->transform()->GetChild(0)->gameObject();
    turn->bluePlayer = blue->transform()->GetChild(0)->gameObject();
    turn->greenPlayer = green->transform()->GetChild(0)->gameObject();
    turn->yellowPlayer = yellow->transform()->GetChild(0)->gameObject();
}

}  // namespace

void RegisterSnakeAndLadder() {
    // The template must be registered before the scene is built, since the scene's builder fetches
    // it by this path for the manager.
    engine::Templates::Register(SV::kPieceTemplatePath, BuildPiece);
    engine::SceneRegistry::Register(SV::kSceneName, BuildSnakeAndLadderScene);
}

}  // namespace SnakeAndLadder
