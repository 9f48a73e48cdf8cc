/*
 * Builds the offline and online Ludo scenes in code and registers a builder for each.
 * BuildLudoScene makes the board cells first, then the manager, the dice and the tokens, because
 * each step needs references from the ones before it: tokens walk the cells, dice point at the
 * manager, and tokens are handed to their colour's die. The grid, paths and slots come from the
 * shared Ludo helpers, and World turns their grid points into world positions. Both scenes run the
 * same code until the canvas exists; then the online one hands its manager to BuildOnlineParts.
 */
#include "games/online/ludo/scene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/online/ludo/LudoGameManager.h"
#include "games/online/ludo/LudoGameManagerOnline.h"
#include "games/online/room/GameOverOnline.h"
#include "hub/widgets/UiBuild.h"
#include "services/online/SocketManagerVexa.h"
#include "games/online/ludo/SceneValues.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"

namespace MultiplayerGames::Ludo {

namespace {

namespace SV = SceneValues;
using engine::Color;
using engine::Vector2;
using engine::Vector3;

// None, and any value outside the enum, falls out of the switch to white, so a caller gets a
// usable colour for every input.
Color ColourOf(DiceColor c) {
    switch (c) {
        case DiceColor::Red: return SV::kRed;
        case DiceColor::Green: return SV::kGreen;
        case DiceColor::Blue: return SV::kBlue;
        case DiceColor::Yellow: return SV::kYellow;
        case DiceColor::None: break;
    }
    return Color::white();
}

// Blends towards white: t = 0 gives c back and t = 1 gives pure white. The base slots use 0.45, a
// little under halfway.
Color Lighter(Color c, float t) { return Color::Lerp(c, Color::white(), t); }

// Grid point (7, 7) is the middle of the board and lands exactly on kBoardCentre. One grid step is
// one kCellSize, so (8, 7) lies one cell to the right and (7, 6) one cell below. Fractional points
// are fine, and the home triangles use them.
Vector3 World(GridPoint p, float z = 0) {
    return {SV::kBoardCentre.x + (p.x - 7) * SV::kCellSize, SV::kBoardCentre.y + (p.y - 7) * SV::kCellSize, z};
}

// The position is set in world space after parenting, so callers pass World() results whatever
// parent they give. The object is returned so that a caller can turn it, scale it or add
// components.
engine::GameObject* Piece(const std::string& name, engine::Transform* parent, Vector3 at, engine::SpritePtr sprite,
                          int order) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetPosition(at);
    SceneKit::AddSprite(go, std::move(sprite), order);
    return go;
}

// A die face with its pips, drawn into the face picture.
engine::SpritePtr FaceSprite(int face) {
    // The face index counts from zero, so face 0 has one pip and face 5 has six. It indexes kSpots
    // and kCount without a range check and must stay within 0 to 5.
    engine::ShapeSpec s;
    s.kind = engine::ShapeKind::RoundedRectangle;
    s.color = Color::white();
    s.pixels = 128;
    s.unitsHigh = SV::kDieSize;
    s.outline = SV::kTokenRim;
    engine::TexturePtr tex = engine::Sprites::Rasterize(s);
    // pips on a 3 x 3 grid of spots, numbered row by row from the top left
    static constexpr int kSpots[6][6] = {{4}, {0, 8}, {0, 4, 8}, {0, 2, 6, 8}, {0, 2, 4, 6, 8}, {0, 2, 3, 5, 6, 8}};
    // The short rows of kSpots are padded with zeros, and 0 is also a real spot, the top left one.
    // The loop therefore needs this count to know where a row ends.
    static constexpr int kCount[6] = {1, 2, 3, 4, 5, 6};
    const int size = tex->width();
    // Spacing and radius are fractions of the texture width, so the layout keeps its proportions
    // if the pixel size changes. At 128 pixels the pips sit about 34.6 pixels apart with a radius
    // of about 10.9.
    const float step = static_cast<float>(size) * 0.27f, radius = static_cast<float>(size) * 0.085f;
    for (int k = 0; k < kCount[face]; ++k) {
        const int spot = kSpots[face][k];
        // spot % 3 - 1 gives the column as -1, 0 or 1, and 1 - spot / 3 gives the row with up as
        // positive. Spot 2 becomes (1, 1), the top right, and spot 6 becomes (-1, -1), the bottom
        // left.
        const float cx = static_cast<float>(size) / 2 + static_cast<float>(spot % 3 - 1) * step;
        const float cy = static_cast<float>(size) / 2 + static_cast<float>(1 - spot / 3) * step;
        for (int y = 0; y < size; ++y) {
            const float dy = static_cast<float>(y) + 0.5f - cy;
            if (std::abs(dy) > radius + 1) continue;
            for (int x = 0; x < size; ++x) {
                const float d = std::hypot(static_cast<float>(x) + 0.5f - cx, dy);
                // Coverage is 1 up to half a pixel inside the radius and falls to 0 half a pixel
                // outside it, which smooths the pip's edge. Blending over the pixel already there
                // keeps the face colour under that edge.
                const float cover = std::clamp(radius + 0.5f - d, 0.0f, 1.0f);
                if (cover > 0) tex->SetPixel(x, y, Color::Lerp(tex->GetPixel(x, y), SV::kTokenRim, cover));
            }
        }
    }
    tex->Apply();
    // Pixels per unit is the texture height divided by kDieSize, so the sprite comes out kDieSize
    // units high whatever the texture's resolution.
    auto sprite = engine::Sprite::Create(
        tex, engine::Rect(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())), {0.5f, 0.5f},
        static_cast<float>(tex->height()) / SV::kDieSize);
    sprite->name = "Ludo/Face" + std::to_string(face + 1);
    return sprite;
}

// The faces are drawn pixel by pixel, so they are made on the first call and kept for the life of
// the program. Later dice and later scene loads reuse the same sprites.
const std::vector<engine::SpritePtr>& Faces() {
    static std::vector<engine::SpritePtr> faces;
    if (faces.empty())
        for (int f = 0; f < kFaces; ++f) faces.push_back(FaceSprite(f));
    return faces;
}

// The roll: the face tumbles and turns, then settles upright.
engine::AnimatorControllerPtr RollController(PlayerDice* die) {
    auto clip = engine::AnimationClip::Create(PlayerDice::kRollState);
    clip->wrapMode = engine::WrapMode::Once;
    const float l = SV::kRollLength;
    // The track name must match the "imgDice" child that BuildDie creates. The last key is 720
    // degrees, two whole turns, so the face ends upright; another total that is not a multiple of
    // 360 would leave it tilted.
    clip->SetLocalEulerAngles("imgDice", {{0, {0, 0, 0}}, {l * 0.25f, {0, 0, 200}}, {l * 0.5f, {0, 0, 400}},
                                          {l * 0.8f, {0, 0, 680}}, {l, {0, 0, 720}}});
    clip->SetLocalScale("imgDice", {{0, {1, 1, 1}}, {l * 0.4f, {1.2f, 1.2f, 1}}, {l, {1, 1, 1}}});
    engine::Ref<PlayerDice> ref(die);
    int k = 0;
    // One event per face step, stopping 0.05 before the end so that no tumble face is shown right
    // at the finish. With a length of 1 and a step of 0.2, events would fall at 0.2, 0.4, 0.6 and
    // 0.8 with k from 0 to 3. The step must be above zero or the loop would not end.
    for (float t = SV::kRollFaceStep; t < l - 0.05f; t += SV::kRollFaceStep, ++k) {
        engine::AnimationEvent e;
        e.time = t;
        // The clip may outlive the die, so the callback holds an engine::Ref and tests it before
        // use. k is captured by value, which gives each event its own number.
        e.callback = [ref, k] { if (ref) ref->ShowTumbleFace(k); };
        clip->AddEvent(e);
    }
    clip->SetLength(l);
    auto controller = std::make_shared<engine::AnimatorController>("LudoDie");
    controller->AddState("Idle");
    controller->AddState(PlayerDice::kRollState, clip);
    return controller;
}

void BuildBoardArt(engine::Transform* board) {
    // Side of the whole grid in world units. The frame is 0.12 larger than the cloth on the same
    // centre, which leaves a rim of 0.06 on each side.
    const float n = kGridSize * SV::kCellSize;
    Piece("Frame", board, World({7, 7}), SceneKit::WorldShape(engine::ShapeKind::Rectangle, SV::kLineColor, n + 0.12f,
                                                              "Ludo/Frame"),
          SV::kBoardOrder);
    Piece("Cloth", board, World({7, 7}), SceneKit::WorldShape(engine::ShapeKind::Rectangle, SV::kBoardColor, n, "Ludo/Cloth"),
          SV::kBoardOrder);
    for (DiceColor c : kClockwise) {
        const std::string name = ColorName(c);
        // the base: the colour's corner square with a white yard and four coloured slots
        GridPoint mid{0, 0};
        // Adding a quarter of each of the four slot positions gives their average, so the base and
        // the yard stay centred on the slots if BaseSlot changes.
        for (int s = 0; s < 4; ++s) {
            mid.x += BaseSlot(c, s).x / 4;
            mid.y += BaseSlot(c, s).y / 4;
        }
        Piece(name + "Base", board, World(mid), SceneKit::WorldShape(engine::ShapeKind::Rectangle, ColourOf(c),
                                                                     6 * SV::kCellSize * 0.97f, "Ludo/Base" + name,
                                                                     SV::kLineColor),
              SV::kCellOrder);
        Piece(name + "Yard", board, World(mid), SceneKit::WorldShape(engine::ShapeKind::RoundedRectangle, Color::white(),
                                                                     4 * SV::kCellSize, "Ludo/Yard", SV::kLineColor),
              SV::kMarkOrder);
        for (int s = 0; s < 4; ++s)
            Piece(name + "Slot" + std::to_string(s), board, World(BaseSlot(c, s)),
                  SceneKit::WorldShape(engine::ShapeKind::Circle, Lighter(ColourOf(c), 0.45f), 1.2f * SV::kCellSize,
                                       "Ludo/Slot" + name, SV::kLineColor),
                  SV::kMarkOrder + 1);
        // the centre's triangle that is this colour's home, its point at the centre
        const GridPoint home = CellCentre(HomeCell(c));
        // Reduces the home cell's position to a direction from the centre, with half a cell of
        // tolerance around 7. A home at (6, 7) gives dx = -1 and dy = 0, so the triangle is placed
        // at (6.25, 7). It is 1.5 cells high, so its tip reaches the centre at 7.
        const float dx = home.x > 7.5f ? 1.0f : (home.x < 6.5f ? -1.0f : 0.0f);
        const float dy = home.y > 7.5f ? 1.0f : (home.y < 6.5f ? -1.0f : 0.0f);
        const GridPoint at{7 + dx * 0.75f, 7 + dy * 0.75f};
        engine::GameObject* tri = Piece(name + "HomeArt", board, World(at),
                                        SceneKit::WorldShape(engine::ShapeKind::Triangle, ColourOf(c), 1.5f * SV::kCellSize,
                                                             "Ludo/Home" + name, Color(0, 0, 0, 0), 2),
                                        SV::kCellOrder);
        // the picture points up: turn it to point from the colour's side to the centre
        static constexpr float kTurn[4] = {-90, 180, 90, 0};  // clockwise order
        // Positive angles turn counter-clockwise, so -90 makes the upward triangle point right.
        // The table therefore expects the first clockwise colour's home on the left, then top,
        // right and bottom; changing the order of kClockwise means changing kTurn too.
        tri->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, kTurn[ClockwiseIndex(c)]));
    }
}

Note* BuildCell(engine::Transform* board, int cell) {
    const GridPoint g = CellCentre(cell);
    engine::GameObject* go = engine::GameObject::Create("Note" + std::to_string(cell), board);
    go->transform()->SetPosition(World(g));
    // Home cells get no square of their own, since the triangles from BuildBoardArt already
    // picture them.
    if (!IsHomeCell(cell)) {
        Color fill = SV::kCellColor;
        // A cell takes a colour if it is that colour's start cell or lies on its way home. The
        // search covers the path from index kRingCells - 1 up to, but not including, the last
        // entry, so path.end() - 1 is also the "not found" result. Each path must hold at least
        // kRingCells entries.
        for (DiceColor c : kClockwise) {
            const auto& path = PathOf(c);
            if (cell == StartRingCell(c) ||
                std::find(path.begin() + kRingCells - 1, path.end() - 1, cell) != path.end() - 1)
                fill = ColourOf(c);
        }
        SceneKit::AddSprite(go,
                            SceneKit::WorldShape(engine::ShapeKind::Rectangle, fill, SV::kCellSize * SV::kCellFill, "Ludo/Cell",
                                                 SV::kLineColor),
                            SV::kCellOrder);
    }
    // Eight child positions per cell, with offsets given as fractions of a cell and scaled here.
    for (int s = 0; s < 8; ++s) {
        engine::GameObject* slot = engine::GameObject::Create("Pos" + std::to_string(s), go->transform());
        slot->transform()->SetLocalPosition({SV::kSlots[s].x * SV::kCellSize, SV::kSlots[s].y * SV::kCellSize, 0});
        slot->AddComponent<PosNote>();
    }
    if (IsHomeCell(cell)) go->AddComponent<FinishNote>();
    auto* note = go->AddComponent<Note>();
    note->isNoteEnd = IsHomeCell(cell);
    return note;
}

PlayerDice* BuildDie(engine::Transform* list, DiceColor c, Vector3 at, float handSide, LudoManagerBase* manager) {
    const std::string name = std::string(ColorName(c)) + "Dice";
    engine::GameObject* go = engine::GameObject::Create(name, list);
    go->transform()->SetPosition(at);
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize({SV::kDieSize, SV::kDieSize});
    // the seat's colour behind the die, so each die reads as its colour's
    engine::GameObject* plate = engine::GameObject::Create("Plate", go->transform());
    SceneKit::AddSprite(plate,
                        SceneKit::WorldShape(engine::ShapeKind::RoundedRectangle, ColourOf(c), SV::kDieSize * 1.25f,
                                             "Ludo/DiePlate" + name, SV::kLineColor),
                        SV::kDieOrder - 1);
    engine::GameObject* img = engine::GameObject::Create("imgDice", go->transform());
    // The die starts out showing six pips. Faces() must therefore hold at least six sprites before
    // a die is built.
    auto* face = SceneKit::AddSprite(img, Faces()[5], SV::kDieOrder);
    // The overlay is a child of the face image, so it follows the roll's turning and scaling. At
    // 1.27 die sizes it is just larger than the plate at 1.25 and covers that as well.
    engine::GameObject* overlay = engine::GameObject::Create("Overlay", img->transform());
    SceneKit::AddSprite(overlay,
                        SceneKit::WorldShape(engine::ShapeKind::RoundedRectangle, SV::kOverlay, SV::kDieSize * 1.27f,
                                             "Ludo/DieOverlay"),
                        SV::kOverlayOrder);
    engine::GameObject* hand = engine::GameObject::Create("Hand", go->transform());
    auto* arrow = SceneKit::AddSprite(hand,
                                      SceneKit::WorldShape(engine::ShapeKind::Arrow, Color::white(), SV::kHandSize, "Ludo/Hand",
                                                           SV::kTokenRim),
                                      SV::kHandOrder);
    // handSide is 1 for the dice on the left and -1 for those on the right, which puts the hand on
    // the side facing the board. The arrow picture points right, so it is mirrored when the hand
    // stands to the right of its die.
    arrow->flipX = handSide > 0;  // points back at the die
    hand->SetActive(false);
    auto* die = go->AddComponent<PlayerDice>();
    die->color = c;
    die->imgDice = img;
    die->diceSpr = face;
    die->listDice = Faces();
    die->hand = hand;
    die->posX = handSide * SV::kHandOffset;
    die->clipLength = SV::kRollLength;
    auto* animator = go->AddComponent<engine::Animator>();
    animator->SetController(RollController(die));
    die->animator = animator;
    // every die but Blue's passes its colour's turn by itself after a roll without a move
    if (c != DiceColor::Blue) go->AddComponent<AIManager>()->ludoManager = dynamic_cast<LudoGameManager*>(manager);
    // Blue and Green are the two seats played in an online match, Green being the opponent. With
    // any other manager type the cast gives null and the component is not added.
    if (auto* online = dynamic_cast<LudoGameManagerOnline*>(manager); online && (c == DiceColor::Blue || c == DiceColor::Green))
        go->AddComponent<AIManagerOnlineLudo>()->ludoManager = online;
    return die;
}

// Blue shares the default branch, so None would also end up in Blue's list. SpawnSlots follows the
// same rule, which keeps tokens and slots paired by index.
std::vector<engine::Ref<Dice>>& SpawnTokens(LudoBoard& b, DiceColor c) {
    switch (c) {
        case DiceColor::Red: return b.listDiceRedSpawn;
        case DiceColor::Green: return b.listDiceGreenSpawn;
        case DiceColor::Yellow: return b.listDiceYellowSpawn;
        default: return b.listDiceBlueSpawn;
    }
}

std::vector<Vector3>& SpawnSlots(LudoBoard& b, DiceColor c) {
    switch (c) {
        case DiceColor::Red: return b.listPosSpawnRed;
        case DiceColor::Green: return b.listPosSpawnGreen;
        case DiceColor::Yellow: return b.listPosSpawnYellow;
        default: return b.listPosSpawnBlue;
    }
}

// The online scene's own parts: names and flags, the timer, the banner, the connecting overlay,
// the result panel; the hub's pause dialog and next-game panel do not fit a match.
void BuildOnlineParts(engine::Transform* canvas, LudoGameManagerOnline& m) {
    if (engine::Transform* shell = canvas->Find("ShellLayer")) shell->gameObject()->SetActive(false);
    OnlineWidgets::BuildPlayerOnlineName(canvas);
    engine::RectTransform* chip =
        UiBuild::Child("Countdown", canvas, {0.5f, 0}, SV::kCountdownSize, {0, SV::kCountdownInset});
    UiBuild::AddImage(chip, UiBuild::Plate(SV::kCountdownFill, SV::kCountdownSize, "", Color::clear()));
    m.txtCountdown = UiBuild::AddText(UiBuild::Stretch("Text", chip), "15", SV::kCountdownFont, Color::white());
    engine::RectTransform* banner = UiBuild::Child("YourTurn", canvas, {0.5f, 0.5f}, SV::kYourTurnSize, {0, SV::kYourTurnY});
    m.yourTurn = UiBuild::AddText(banner, "YOUR TURN", SV::kYourTurnFont, Color::white());
    // Creation order is sibling order under the canvas: the pause popup comes first, then the
    // connecting overlay, and the result panel last.
    OnlineWidgets::BuildPauseOnline(canvas);
    m.connectSever = OnlineWidgets::BuildConnectOverlay(canvas);
    m.gameOverOnline = OnlineWidgets::BuildGameOverOnline(canvas);
    // The offline scene returns before this point, so this marker object is created for online
    // matches only.
    engine::GameObject::Create("IsOnlineMode")->AddComponent<IsOnlineMode>()->isOnlineMode = true;
    // Needs the dice and tokens that BuildLudoScene has made by now, so this function has to stay
    // the last step.
    m.opponentDice = m.DieOf(DiceColor::Green);
    m.listOpponentPiece = m.listDiceGreenAi;
}

void BuildLudoScene(bool online) {
    SceneKit::MainCamera2D({.background = SV::kBackground, .orthographicSize = SV::kCameraOrthographicSize});

    engine::GameObject* boardGo = engine::GameObject::Create("LudoBoard");
    BuildBoardArt(boardGo->transform());
    auto* board = boardGo->AddComponent<LudoBoard>();
    std::vector<Note*> cells;
    for (int cell = 0; cell < kCellCount; ++cell) {
        // Cells are added in number order, so the index in cells and in listNote equals the cell
        // number. The token paths below rely on that.
        cells.push_back(BuildCell(boardGo->transform(), cell));
        board->listNote.emplace_back(cells.back());
    }

    engine::GameObject* managerGo = engine::GameObject::Create(online ? "LudoGameManagerOnline" : "LudoGameManager");
    LudoManagerBase* manager = nullptr;
    if (online)
        manager = managerGo->AddComponent<LudoGameManagerOnline>();
    else
        manager = managerGo->AddComponent<LudoGameManager>();
    manager->diceRoll = engine::CreateAudioSource("DiceRoll", managerGo->transform(), SV::kDiceRollSoundPath);
    manager->diceJump = engine::CreateAudioSource("DiceJump", managerGo->transform(), SV::kDiceJumpSoundPath);
    manager->ting = engine::CreateAudioSource("Ting", managerGo->transform(), SV::kTingSoundPath);

    // the dice: Blue first, then Red, Green and Yellow, each beside its base
    engine::GameObject* list = engine::GameObject::Create("ListPlayer");
    manager->listPlayer = list;
    const struct {
        DiceColor c;
        float x, y, hand;
    } seats[] = {{DiceColor::Blue, -SV::kDieX, -SV::kDieY, 1},
                 {DiceColor::Red, -SV::kDieX, SV::kDieY, 1},
                 {DiceColor::Green, SV::kDieX, SV::kDieY, -1},
                 {DiceColor::Yellow, SV::kDieX, -SV::kDieY, -1}};
    // The seats' y values are relative to the board's centre and are shifted here; x is used as it
    // stands. The list order is Blue, Red, Green, Yellow, which differs from the clockwise order
    // used for the tokens.
    for (const auto& s : seats) {
        PlayerDice* die = BuildDie(list->transform(), s.c, {s.x, s.y + SV::kBoardCentre.y, 0}, s.hand, manager);
        manager->listPlayerdice.emplace_back(die);
    }

    engine::GameObject* tokens = engine::GameObject::Create("Tokens");
    for (DiceColor c : kClockwise) {
        const auto& path = PathOf(c);
        for (int i = 0; i < kTokensPerColor; ++i) {
            const std::string name = std::string(ColorName(c)) + "Token" + std::to_string(i);
            engine::GameObject* go = Piece(name, tokens->transform(), World(BaseSlot(c, i), -0.1f),
                                           SceneKit::WorldShape(engine::ShapeKind::Circle, ColourOf(c), SV::kTokenSize,
                                                                "Ludo/Token" + name, SV::kTokenRim),
                                           SV::kTokenOrder);
            go->transform()->SetLocalScale(Vector3::one() * SV::kTokenBaseScale);
            go->AddComponent<engine::CircleCollider2D>()->SetRadius(SV::kTokenRadius);
            auto* token = go->AddComponent<Dice>();
            token->color = c;
            token->jumPower = SV::kJumpPower;
            // Turns the colour's path of cell numbers into the cells themselves, in walking order,
            // so a token's step n is notes[n].
            for (int cell : path) token->notes.emplace_back(cells[static_cast<size_t>(cell)]);
            manager->AllTokens(c).emplace_back(token);
            manager->BaseList(c).emplace_back(token);
            SpawnTokens(*board, c).emplace_back(token);
            // Stores the very point where the token was just created, including the -0.1 depth, at
            // the same index as the token in its spawn list.
            SpawnSlots(*board, c).push_back(World(BaseSlot(c, i), -0.1f));
            // The dice must be registered with the manager before this loop, or DieOf would have
            // nothing to return and listBall would stay empty.
            if (PlayerDice* die = manager->DieOf(c)) die->listBall.emplace_back(token);
        }
    }

    engine::GameObject* canvas = SceneKit::GameCanvas({.nextGameY = 860, .nextGameScale = 0.75f});
    if (!online) {
        auto* scene = managerGo->AddComponent<LudoScene>();
        if (engine::Transform* pause = canvas->transform()->Find("ShellLayer/PauseButton"))
            scene->btnPause = pause->gameObject()->GetComponentInChildren<engine::Button>();
        return;
    }
    // Only the online branch gets here, and there the manager was created as a
    // LudoGameManagerOnline, so the static cast matches the real type.
    BuildOnlineParts(canvas->transform(), *static_cast<LudoGameManagerOnline*>(manager));
}

}  // namespace

// Both builders ignore the scene passed in and differ only in the online flag.
void RegisterLudo() {
    engine::SceneRegistry::Register(SV::kSceneName, [](engine::Scene&) { BuildLudoScene(false); });
    engine::SceneRegistry::Register(SV::kOnlineSceneName, [](engine::Scene&) { BuildLudoScene(true); });
}

}  // namespace MultiplayerGames::Ludo
