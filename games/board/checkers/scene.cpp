/*
 * Builds the checkers scenes entirely in code and registers them, with the templates they use,
 * under their names. BuildBoard makes what both playing scenes share: camera, scoreboard, the
 * visible board with its rules, and a separate shadow board for the computer's search.
 * BuildCheckersScene adds an options panel to it, BuildMainScene adds audio, clock, turn text and
 * game-over panel, and BuildMenuScene is the title screen. The pieces are tied together by
 * callbacks that outlive the builders, so these capture engine::Ref handles and test them before
 * use. Templates are fetched by name while a scene is built, so RegisterCheckers has to run first.
 */
#include "games/board/checkers/scene.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "framework/scheduling/Commons.h"
#include "framework/sceneflow/SceneManager.h"
#include "games/board/checkers/BoardVisuals.h"
#include "games/board/checkers/CPUPlayer.h"
#include "games/board/checkers/Menus.h"
#include "games/board/checkers/SceneValues.h"
#include "games/board/checkers/TurnHandler.h"
#include "games/board/checkers/rules/CheckersSettings.h"
#include "games/board/checkers/rules/MoveTree.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/UiBuild.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::Checkers {

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// ---- pictures and templates ----

// The picture file of that path when there is one, else the shape.
engine::SpritePtr Picture(const std::string& path, engine::ShapeKind kind, Color color, float units,
                          Color outline = Color(0, 0, 0, 0), int sides = 5) {
    // The shape is always described, since it serves when no picture is found at the path. No
    // caller passes sides, so the crown's star gets the default 5.
    engine::ShapeSpec s = SceneKit::WorldSpec(kind, color, units, outline);
    s.sides = sides;
    return engine::Sprites::Load(path, s);
}

// a hair over one unit, so neighbouring squares meet without a seam
constexpr float kSquareUnits = 1.02f;
// With tiles one unit apart, 1.02 makes two neighbours overlap by 0.02, each reaching 0.01 past
// its own edge.
engine::SpritePtr DarkSquare() {
    return Picture("Checkers/DarkSquare", engine::ShapeKind::Rectangle, SceneValues::kDarkSquareColor, kSquareUnits);
}
engine::SpritePtr LightSquare() {
    return Picture("Checkers/LightSquare", engine::ShapeKind::Rectangle, SceneValues::kLightSquareColor, kSquareUnits);
}
engine::SpritePtr WhitePawn() {
    return Picture("Checkers/WhitePawn", engine::ShapeKind::Circle, SceneValues::kWhitePawnColor, SceneValues::kPawnDiameter,
                 SceneValues::kWhitePawnEdge);
}
engine::SpritePtr BlackPawn() {
    return Picture("Checkers/BlackPawn", engine::ShapeKind::Circle, SceneValues::kBlackPawnColor, SceneValues::kPawnDiameter,
                 SceneValues::kBlackPawnEdge);
}

// The sprite starts without a picture because one template serves both colours; the TilesGenerator
// is handed the dark and the light square in BuildBoard.
engine::GameObject* BuildTile() {
    engine::GameObject* go = engine::GameObject::Create("Tile");
    SceneKit::AddSprite(go, nullptr, SceneValues::kTileOrder);
    go->AddComponent<TileProperties>();
    go->AddComponent<TileClickDetector>();
    // Exactly one unit wide, unlike the slightly larger picture, so the click areas of
    // neighbouring tiles do not overlap.
    go->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 0.05f});
    return go;
}

engine::GameObject* BuildPawn() {
    engine::GameObject* go = engine::GameObject::Create("Pawn");
    SceneKit::AddSprite(go, nullptr, SceneValues::kPawnOrder);
    auto* pawn = go->AddComponent<PawnProperties>();
    // Crown and ring are fetched by name when the pawn template is built, so both names must be
    // registered by then.
    pawn->Crown = engine::Templates::Get(SceneValues::kCrownTemplate);
    pawn->PawnSelection = engine::Templates::Get(SceneValues::kSelectionTemplate);
    // black's picture: its crown is turned to face the top player
    pawn->blue = BlackPawn();
    go->AddComponent<PawnClickDetector>();
    // The click area is a box around the round pawn: its side is the full diameter, so the corners
    // outside the disc take clicks too.
    go->AddComponent<engine::BoxCollider>()->SetSize({SceneValues::kPawnDiameter, SceneValues::kPawnDiameter, 0.05f});
    return go;
}

// Seen from behind the board, world up reads as screen down: the star inside the crown points
// down in the crown's own frame, so an unturned crown stands upright for the bottom player.
engine::GameObject* BuildCrown() {
    engine::GameObject* go = engine::GameObject::Create("Crown");
    engine::GameObject* star = engine::GameObject::Create("Star", go->transform());
    // The half turn is put on the child, which leaves the crown's own rotation at zero. Turning
    // the whole crown for the top player then adds to this turn instead of replacing it.
    star->transform()->SetLocalEulerAngles({0, 0, 180});
    SceneKit::AddSprite(star, Picture("Checkers/Crown", engine::ShapeKind::Star, SceneValues::kCrownColor, SceneValues::kCrownSize,
                                      Color(0.45f, 0.3f, 0, 1)),
                        SceneValues::kCrownOrder);
    return go;
}

engine::GameObject* BuildSelection() {
    engine::GameObject* go = engine::GameObject::Create("PawnSelection");
    SceneKit::AddSprite(go, Picture("Checkers/Selection", engine::ShapeKind::Ring, SceneValues::kSelectionColor,
                                    SceneValues::kSelectionSize),
                        SceneValues::kSelectionOrder);
    return go;
}

// A frame piece lies flat like the tiles in the first layout (its picture turned onto x-z).
engine::GameObject* BuildFramePiece(const std::string& name, Color color) {
    // The quarter turn belongs to the child, so whoever places the piece can set the root's
    // rotation without standing the picture up again. The name is also part of the picture's path:
    // "Border" looks for Checkers/Border.
    engine::GameObject* go = engine::GameObject::Create(name);
    engine::GameObject* face = engine::GameObject::Create("Face", go->transform());
    face->transform()->SetLocalEulerAngles({90, 0, 0});
    SceneKit::AddSprite(face, Picture("Checkers/" + name, engine::ShapeKind::Rectangle, color, kSquareUnits),
                        SceneValues::kTileOrder);
    return go;
}

// Sounds play once by default; only the two music tracks ask for a loop.
engine::AudioSource* Sound(engine::Transform* parent, const std::string& name, const std::string& clip, bool loop = false) {
    engine::AudioSource* source = engine::CreateAudioSource(name, parent, clip);
    source->loop = loop;
    return source;
}

// ---- UI ----

constexpr Color kInk{0.09f, 0.1f, 0.14f, 1};
constexpr Color kPaper{0.97f, 0.95f, 0.9f, 1};
constexpr Color kButtonColor{0.93f, 0.85f, 0.68f, 1};
constexpr Color kPanelColor{0.16f, 0.09f, 0.05f, 1};

// The label's size follows the button's height: 120 gives 50 (50.4 cut down), 110 gives 46. The
// button comes back without a listener, so each caller adds its own.
engine::Button* MakeButton(engine::Transform* parent, const std::string& name, const std::string& text, Vector2 anchor,
                           Vector2 pos, Vector2 size = {640, 120}) {
    engine::RectTransform* rt = SceneKit::Rect(name, parent, size, pos, anchor);
    SceneKit::AddImage(rt, SceneKit::Shape(engine::ShapeKind::RoundedRectangle, kButtonColor, kInk, size, ""), Color::white(),
                       true);
    SceneKit::AddText(SceneKit::Stretch("Text", rt), text, static_cast<int>(size.y * 0.42f), kInk);
    return rt->gameObject()->AddComponent<engine::Button>();
}

// Builds track, fill and handle, then gives the last two to the Slider, which cannot show its
// value without them. The range is set before the caller can add a listener, so setting it up
// makes no slider sound.
engine::Slider* MakeSlider(engine::Transform* parent, const std::string& name, Vector2 pos, float min, float max) {
    engine::RectTransform* s = SceneKit::Rect(name, parent, {560, 50}, pos);
    s->gameObject()->AddComponent<engine::Image>()->color = Color(0.75f, 0.68f, 0.55f, 1);
    engine::RectTransform* fill = SceneKit::Rect("Fill", s, {0, 0}, {}, {0, 0});
    fill->gameObject()->AddComponent<engine::Image>()->color = Color(0.95f, 0.75f, 0.2f, 1);
    engine::RectTransform* area = SceneKit::Stretch("Handle Slide Area", s);
    engine::RectTransform* handle = SceneKit::Rect("Handle", area, {70, 0}, {}, {0, 0});
    handle->gameObject()->AddComponent<engine::Image>()->sprite =
        engine::Sprites::Shape(engine::ShapeKind::Circle, Color(0.98f, 0.96f, 0.9f, 1));
    auto* slider = s->gameObject()->AddComponent<engine::Slider>();
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->SetMinValue(min);
    slider->SetMaxValue(max);
    // every setting is a whole number: the knob snaps to the value it stands for
    slider->SetWholeNumbers(true);
    return slider;
}

// A state with a one-pass clip: the object shrinks away, with `events` at its start and end.
engine::AnimationClipPtr LeaveClip(const std::string& name, std::function<void()> atStart, std::function<void()> atEnd) {
    // The scale ends at 0.01 rather than zero, and z stays 1. The end event sits at the clip's
    // last moment, so a scene change hung on it waits until the shrinking is done.
    auto clip = engine::AnimationClip::Create(name);
    const float t = SceneValues::kLeaveAnimationSeconds;
    clip->SetLocalScale("", {{0, {1, 1, 1}}, {t, {0.01f, 0.01f, 1}}});
    engine::AnimationEvent start;
    start.time = 0;
    start.callback = std::move(atStart);
    clip->AddEvent(start);
    engine::AnimationEvent end;
    end.time = t;
    end.callback = std::move(atEnd);
    clip->AddEvent(end);
    return clip;
}

// "Shown" has no clip, so the object rests at its own size until the trigger is set. There is no
// transition back: once leaving, the object stays shrunk. The trigger has to be named exactly as
// the code that later sets it.
engine::Animator* LeaveAnimator(engine::GameObject* go, const std::string& trigger, engine::AnimationClipPtr clip) {
    auto controller = std::make_shared<engine::AnimatorController>("Leave");
    controller->AddParameter(trigger, engine::AnimatorControllerParameterType::Trigger);
    controller->AddState("Shown");
    controller->AddState("Leaving", std::move(clip));
    controller->AddTransition("Shown", "Leaving").AddCondition(engine::AnimatorConditionMode::If, 0, trigger);
    auto* animator = go->AddComponent<engine::Animator>();
    animator->SetController(controller);
    return animator;
}

// ---- the board ----

struct BoardParts {
    // Plain pointers into the scene being built; the struct owns none of them. They are meant for
    // use while the builder runs, and a callback that needs one later wraps it in a Ref.
    engine::GameObject* root = nullptr;
    TurnHandler* turns = nullptr;
    PawnMover* mover = nullptr;
    engine::Camera* camera = nullptr;
    engine::Transform* canvas = nullptr;
};

// The options panel over everything, closed at first; closing it (BACK) stores the settings.
// With the menu's `audio` it has the volume row and the slider sounds; without, it serves the
// hub's game, whose sound follows the hub's own switches, and says when a new board comes.
engine::GameObject* BuildOptionsPanel(engine::Transform* root, MenuAudio* audio, std::function<void()> onBack) {
    engine::RectTransform* panel = SceneKit::Stretch("OptionsPanel", root);
    panel->gameObject()->AddComponent<engine::Image>()->color = kPanelColor;
    SceneKit::AddText(SceneKit::Rect("OptionsTitle", panel, {800, 140}, {0, 620}), "OPTIONS", 110, kPaper);
    auto* options = panel->gameObject()->AddComponent<Options>();
    // One line of the panel: its label, the range its slider takes from the stored setting, and
    // the field of Options that is to receive the slider.
    struct Row {
        const char* name;
        const char* text;
        StoredSetting setting;
        engine::Ref<engine::Slider>* slot;
    };
    std::vector<Row> rows = {
        {"BoardSize", "BOARD SIZE", CheckersSettings::kBoardSize, &options->BoardSizeSlider},
        {"PawnRows", "PAWN ROWS", CheckersSettings::kPawnRows, &options->PawnRowsSlider},
        {"Difficulty", "DIFFICULTY", CheckersSettings::kDifficulty, &options->DifficultySlider},
    };
    // Put in front, so volume is the top row when it exists. Without audio the row is not made and
    // VolumeSlider stays unset.
    if (audio) rows.insert(rows.begin(), {"Volume", "VOLUME", CheckersSettings::kVolume, &options->VolumeSlider});
    engine::Ref<MenuAudio> audioRef(audio);
    // Rows are 220 apart, going down from 400. Three rows stand at 400, 180 and -40 and leave y at
    // -260, which puts the note below at -300; a fourth row takes -260 instead, its slider at
    // -350, still above BACK at -560.
    float y = 400;
    for (const Row& row : rows) {
        SceneKit::AddText(SceneKit::Rect(std::string(row.name) + "Label", panel, {800, 80}, {0, y}), row.text, 56, kPaper);
        // Moved 60 to the left to make room for the number, whose centre lies 100 beyond the
        // slider's right end.
        engine::Slider* slider = MakeSlider(panel, std::string(row.name) + "Slider", {-60, y - 90},
                                            static_cast<float>(row.setting.min), static_cast<float>(row.setting.max));
        auto* value = slider->gameObject()->AddComponent<SliderValueTextChanger>();
        value->ValueText = SceneKit::AddText(SceneKit::Rect("Value", slider->transform(), {120, 80}, {100, 0}, {1, 0.5f}), "", 56,
                                             kPaper);
        // Added after the slider has its range. The listener holds a Ref, as the panel's callbacks
        // may run when the audio object is already gone.
        if (audio)
            slider->onValueChanged.AddListener([audioRef](float) {
                if (audioRef) audioRef->PlaySliderValueChange();
            });
        *row.slot = slider;
        y -= 220;
    }
    // Has to follow the loop, which is where VolumeSlider gets its value; the same goes for the
    // two sliders joined below.
    if (audio) options->VolumeSlider->gameObject()->AddComponent<VolumeSlider>()->menuAudio = audio;
    else
        SceneKit::AddText(SceneKit::Rect("NextGameNote", panel, {860, 160}, {0, y - 40}),
                          "A NEW BOARD SIZE OR NUMBER OF PAWN ROWS STARTS WITH THE NEXT GAME", 44, kPaper)
            ->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
    // Ties the two settings together, because how many rows of pawns fit depends on the size of
    // the board.
    options->PawnRowsSlider->gameObject()->AddComponent<PawnRowsLimiter>()->BoardSizeSlider = options->BoardSizeSlider;
    engine::Ref<engine::GameObject> panelRef(panel->gameObject());
    MakeButton(panel, "BackButton", "BACK", {0.5f, 0.5f}, {0, -560})->onClick.AddListener([panelRef, onBack] {
        // closing stores the settings, so what comes after reads the new ones
        if (panelRef) panelRef->SetActive(false);
        if (onBack) onBack();
    });
    // Closed only when complete, so the components and listeners are all in place before the first
    // opening.
    panel->gameObject()->SetActive(false);
    return panel->gameObject();
}

// Makes the camera, canvas, visible board and shadow board, and links them. The caller gets the
// parts it has to extend; nothing here depends on which of the two playing scenes is being built.
BoardParts BuildBoard() {
    BoardParts parts;
    // Read once here, which is why a changed board size shows only when a scene is built anew.
    const int n = CheckersSettings::BoardSize();
    // The distance from the first tile's centre to the middle of the board: 3.5 for 8 tiles, 4.5
    // for 10.
    const float half = static_cast<float>(n) * 0.5f - 0.5f;

    // the camera orbits a pivot at the tiles' centre
    engine::GameObject* pivot = engine::GameObject::Create("CameraPivot");
    // The camera is a child of the pivot and starts right on it; the CameraMover added below is
    // given the angles and speeds for moving it from there.
    engine::Camera* cam = SceneKit::MainCamera3D({.background = TurnHandler::kWhiteBackground, .position = {0, 0, 0},
                                                  .fieldOfView = SceneValues::kFieldOfView, .parent = pivot->transform()});
    parts.camera = cam;

    engine::GameObject* canvas = SceneKit::GameCanvas({.nextGameY = -660});
    parts.canvas = canvas->transform();
    UIScoreboard* scoreboard = WidgetScene::AddScoreboard(canvas->transform(), 2);
    // each counter says what it counts: the other side's pawns this side has taken, beside the
    // chip towards the middle of the screen
    for (int seat = 0; seat < 2; ++seat) {
        // The chips are found by name. A missing one gives null, which the cast keeps, and only
        // its caption is left out.
        auto* chip = static_cast<engine::RectTransform*>(
            scoreboard->transform()->Find(seat == 0 ? "player1Score" : "player2Score"));
        if (!chip) continue;
        const float toMiddle = seat == 0 ? 1.f : -1.f;
        const Vector2 size = SceneValues::kCounterCaptionSize;
        // Half of each width plus the gap separates the two centres. A chip 200 wide, a caption
        // 300 wide and a gap of 10 would give 260, to the right for seat 0 and to the left for
        // seat 1. The caption takes the chip's anchor too, so both positions are measured from the
        // same point.
        const Vector2 at = chip->anchoredPosition() +
                           Vector2{toMiddle * (chip->sizeDelta().x + size.x) / 2 + toMiddle * SceneValues::kCounterCaptionGap, 0};
        engine::RectTransform* caption =
            SceneKit::Rect(seat == 0 ? "player1ScoreCaption" : "player2ScoreCaption", scoreboard->transform(), size, at,
                           chip->anchorMin());
        if (seat == 1) WidgetScene::FaceTopSeat(caption);
        engine::Text* text = SceneKit::AddText(caption, seat == 0 ? "BLACK PAWNS\nTAKEN" : "WHITE PAWNS\nTAKEN",
                                               SceneValues::kCounterCaptionFont, kInk);
        text->alignment = seat == 0 ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleRight;
    }

    // Placed so that, once the columns have turned, the tiles' centre is the pivot's point.
    engine::GameObject* boardGo = engine::GameObject::Create("Board");
    boardGo->transform()->SetPosition({0, half, half});
    parts.root = boardGo;
    auto* tiles = boardGo->AddComponent<TilesGenerator>();
    tiles->Tile = engine::Templates::Get(SceneValues::kTileTemplate);
    // The field names do not tell the colours here: RedMaterial holds the dark square and
    // BlueMaterial the light one.
    tiles->RedMaterial = DarkSquare();
    tiles->BlueMaterial = LightSquare();
    auto* pawns = boardGo->AddComponent<PawnsGenerator>();
    pawns->Pawn = engine::Templates::Get(SceneValues::kPawnTemplate);
    pawns->WhiteMaterial = WhitePawn();
    pawns->BlackMaterial = BlackPawn();
    auto* border = boardGo->AddComponent<BorderGenerator>();
    border->Border = engine::Templates::Get(SceneValues::kBorderTemplate);
    border->Corner = engine::Templates::Get(SceneValues::kCornerTemplate);
    // The rule components sit together on the board root because they find one another with
    // GetComponent and gather the pawns from below their own object.
    boardGo->AddComponent<TileGetter>();
    boardGo->AddComponent<PawnMoveValidator>();
    boardGo->AddComponent<MoveChecker>();
    boardGo->AddComponent<PromotionChecker>();
    auto* mover = boardGo->AddComponent<PawnMover>();
    // not under the board root, whose first n children must be the columns
    engine::GameObject* sounds = engine::GameObject::Create("BoardSounds");
    // These serve the hub's game; BuildMainScene later points both fields at its own pawn sound.
    mover->move = Sound(sounds->transform(), "MoveSound", SceneValues::kMoveSound);
    mover->pickupCoin = Sound(sounds->transform(), "CaptureSound", SceneValues::kCaptureSound);
    parts.mover = mover;
    auto* turns = boardGo->AddComponent<TurnHandler>();
    turns->camera = cam;
    // The counters are optional: if the scoreboard has no such text, the field stays unset.
    // bluetxt belongs to the first player's chip, redtxt to the second's.
    if (engine::Transform* blue = scoreboard->transform()->Find("player1Score/Text"))
        turns->bluetxt = blue->gameObject()->GetComponent<engine::Text>();
    if (engine::Transform* red = scoreboard->transform()->Find("player2Score/Text"))
        turns->redtxt = red->gameObject()->GetComponent<engine::Text>();
    parts.turns = turns;
    auto* cpu = boardGo->AddComponent<CPUPlayer>();

    // The setter works on the pivot and the mover on the camera below it; both are given the board
    // root to work from.
    pivot->AddComponent<CameraPivotSetter>()->Board = boardGo;
    auto* camMover = cam->gameObject()->AddComponent<CameraMover>();
    camMover->Board = boardGo;
    camMover->InitialRotation = SceneValues::kInitialRotation;
    camMover->MinViewingAngle = SceneValues::kMinViewingAngle;
    camMover->MaxViewingAngle = SceneValues::kMaxViewingAngle;
    camMover->MouseSensitivity = SceneValues::kMouseSensitivity;
    camMover->ScrollSensitivity = SceneValues::kScrollSensitivity;
    camMover->RotationSmoothing = SceneValues::kRotationSmoothing;
    camMover->ScrollSmoothing = SceneValues::kScrollSmoothing;

    // The shadow board, outside the visible one: the rules gather the pawns of their own subtree.
    engine::GameObject* ai = engine::GameObject::Create("AIManager");
    // Placed where the visible board stands. AIBoard is its child without an offset, so both
    // boards have the same origin in the world.
    ai->transform()->SetPosition(boardGo->transform()->position());
    ai->AddComponent<AIManager>()->cpuPlayer = cpu;
    engine::GameObject* shadow = engine::GameObject::Create("AIBoard", ai->transform());
    // The order matters: AIPawnMover and MoveTreeBuilder look up their neighbours in Awake, so
    // each is added after the components it looks for. A neighbour not found would leave a null
    // pointer, and moves on the shadow board would silently do nothing.
    shadow->AddComponent<AITilesGenerator>();
    shadow->AddComponent<AIPawnsGenerator>();
    shadow->AddComponent<TileGetter>();
    shadow->AddComponent<PawnMoveValidator>();
    shadow->AddComponent<MoveChecker>();
    shadow->AddComponent<PromotionChecker>();
    shadow->AddComponent<AIPawnMover>();
    // Closes the link between the two boards: AIManager knows the CPUPlayer, and the CPUPlayer
    // knows the search it is to ask.
    cpu->MoveTreeBuilder = shadow->AddComponent<MoveTreeBuilder>();
    return parts;
}

void BuildCheckersScene(engine::Scene&) {
    BoardParts parts = BuildBoard();
    // the board's settings are chosen over the game, which stays where it is; the difficulty
    // holds from the computer's next move, a new board from the next game
    engine::Ref<CPUPlayer> cpu(parts.root->GetComponent<CPUPlayer>());
    // No audio is passed, so the panel has no volume row and shows the note about the next game.
    // MoveTreeBuilder reads the difficulty only in Awake, so closing the panel has to hand it the
    // new depth; without this the change would wait for a new scene.
    engine::GameObject* panel = BuildOptionsPanel(parts.canvas, nullptr, [cpu] {
        if (cpu && cpu->MoveTreeBuilder) cpu->MoveTreeBuilder->moveTreeDepth = CheckersSettings::Difficulty();
    });
    engine::Ref<engine::GameObject> panelRef(panel);
    // Anchored to the top left corner: with its centre at 190 and a width of 300, the button
    // begins 40 from the left edge.
    engine::Button* options =
        MakeButton(parts.canvas, "OptionsButton", "OPTIONS", {0, 1}, {190, -120}, {300, 110});
    // like the board, only while the game plays
    options->onClick.AddListener([panelRef] {
        // When the game is not being played a click does nothing, so the panel cannot be opened
        // over a finished game.
        if (panelRef && GameManager::IsPlaying()) panelRef->SetActive(true);
    });
    // The button was added after the panel and would be drawn over it; as last sibling the panel
    // covers everything on the canvas.
    panel->transform()->SetAsLastSibling();
}

void BuildMainScene(engine::Scene&) {
    BoardParts parts = BuildBoard();
    engine::Transform* canvas = parts.canvas;

    engine::GameObject* audioGo = engine::GameObject::Create("GameAudio");
    auto* audio = audioGo->AddComponent<GameAudio>();
    audio->GameMusic = Sound(audioGo->transform(), "GameMusic", SceneValues::kGameMusic, true);
    audio->PawnSound = Sound(audioGo->transform(), "PawnSound", SceneValues::kMoveSound);
    audio->ButtonClick = Sound(audioGo->transform(), "ButtonClick", SceneValues::kButtonSound);
    audio->PromotionSound = Sound(audioGo->transform(), "PromotionSound", SceneValues::kPromotionSound);
    audio->MusicFadeDurationInSeconds = SceneValues::kMusicFadeDurationInSeconds;
    audio->MusicFadeSteps = SceneValues::kMusicFadeSteps;
    // Replaces the sources made in BuildBoard, so from here on a plain move and a capture sound
    // the same. This must come after BuildBoard, which sets both fields.
    parts.mover->move = audio->PawnSound.get();
    parts.mover->pickupCoin = audio->PawnSound.get();
    engine::Ref<GameAudio> audioRef(audio);
    parts.mover->onPromotion.AddListener([audioRef] {
        if (audioRef) audioRef->PlayPromotionSound();
    });

    // the clock above the board, the turn text below it, both clear of the board and the counters
    engine::RectTransform* clockRt = SceneKit::Rect("Timer", canvas, {300, 90}, {0, -330}, {0.5f, 1});
    auto* timer = clockRt->gameObject()->AddComponent<Timer>();
    timer->label = SceneKit::AddText(clockRt, "", 56, kPaper);
    timer->label->supportRichText = true;
    timer->DigitsSpacing = SceneValues::kDigitsSpacing;

    engine::RectTransform* turnRt = SceneKit::Rect("TurnText", canvas, {520, 90}, {0, 330}, {0.5f, 0});
    auto* turnText = turnRt->gameObject()->AddComponent<TurnTextChanger>();
    turnText->label = SceneKit::AddText(turnRt, "WHITE'S TURN", 48, kPaper);
    {
        // The pulse jumps to 1.25 and settles at 1 within 0.3 seconds. Nothing leads back to
        // "Idle", and nothing has to: the clip ends at the normal size. The transition starts from
        // any state, so later turns can trigger it too.
        auto controller = std::make_shared<engine::AnimatorController>("TurnText");
        controller->AddParameter("NextTurn", engine::AnimatorControllerParameterType::Trigger);
        controller->AddState("Idle");
        auto pulse = engine::AnimationClip::Create("Pulse");
        pulse->SetLocalScale("", {{0, {1.25f, 1.25f, 1}}, {0.3f, {1, 1, 1}}});
        controller->AddState("Pulse", pulse);
        controller->AddAnyStateTransition("Pulse").AddCondition(engine::AnimatorConditionMode::If, 0, "NextTurn");
        turnText->animator = turnRt->gameObject()->AddComponent<engine::Animator>();
        turnText->animator->SetController(controller);
    }
    engine::Ref<TurnTextChanger> turnRef(turnText);
    parts.turns->onTurnChanged.AddListener([turnRef](PawnColor side) {
        if (turnRef) turnRef->ChangeTurnText(side);
    });

    // the game-over panel, shown once the result's delay has passed
    engine::RectTransform* panelRt = SceneKit::Rect("GameOverPanel", canvas, {820, 620});
    panelRt->gameObject()->AddComponent<engine::Image>()->color = kPanelColor;
    auto* panel = panelRt->gameObject()->AddComponent<GameOverPanel>();
    panel->WinnerText = SceneKit::AddText(SceneKit::Rect("WinnerText", panelRt, {760, 140}, {0, -130}, {0.5f, 1}), "", 96,
                                          kPaper);
    // The board root is given to the panel because DisableBoard, called when the result is shown,
    // acts on it.
    panel->Board = parts.root;
    panel->gameAudio = audio;
    // Made before the clip, whose two callbacks capture it: the start of the shrinking fades the
    // music, its end loads the menu.
    engine::Ref<GameOverPanel> panelRef(panel);
    panel->animator = LeaveAnimator(
        panelRt->gameObject(), "ReturnToMenu", LeaveClip("GameOverLeave", [panelRef] {
            if (panelRef) panelRef->FadeGameMusic();
        }, [panelRef] {
            if (panelRef) panelRef->LoadMenuScene();
        }));
    // Asks for ReturnToMenu and not for LoadMenuScene, since the scene is to change only at the
    // end of the leaving clip.
    MakeButton(panelRt, "MenuButton", "MENU", {0.5f, 0.5f}, {0, -40}, {520, 120})->onClick.AddListener([panelRef, audioRef] {
        if (audioRef) audioRef->PlayButtonClickSound();
        if (panelRef) panelRef->ReturnToMenu();
    });
    MakeButton(panelRt, "ExitButton", "EXIT", {0.5f, 0.5f}, {0, -200}, {520, 120})->onClick.AddListener([panelRef] {
        if (panelRef) panelRef->ExitGame();
    });
    panelRt->gameObject()->SetActive(false);
    // The delay is tied to the turn handler, as the panel is still inactive while it runs.
    engine::Ref<TurnHandler> turnsRef(parts.turns);
    // the panel comes with the result's delay, its text written by `write`
    auto showPanel = [turnsRef, panelRef](std::function<void(GameOverPanel&)> write) {
        if (!turnsRef) return;
        Orvex::Commons::SetTimeout(
            turnsRef.get(),
            [panelRef, write] {
                // Tested again here, because the panel may have gone during the delay.
                if (!panelRef) return;
                panelRef->gameObject()->SetActive(true);
                write(*panelRef);
                // Comes last: the turn handler that carries this timeout sits on the very board
                // that is being disabled.
                panelRef->DisableBoard();
            },
            TurnHandler::kResultDelay);
    };
    // The winner is copied into the inner function, which runs only after the delay, when this
    // call has long returned.
    parts.turns->onGameWon.AddListener([showPanel](PawnColor winner) {
        showPanel([winner](GameOverPanel& shown) { shown.SetWinnerText(winner); });
    });
    parts.turns->onGameDrawn.AddListener([showPanel] { showPanel([](GameOverPanel& shown) { shown.SetDrawText(); }); });

    // Added last, so it is drawn over the whole canvas, the game-over panel included. It starts
    // fully black to cover the scene from the first frame, and it lets clicks through, so it
    // blocks no button even while fading.
    engine::RectTransform* fadeRt = SceneKit::Stretch("FadingPanel", canvas);
    auto* fadeImage = fadeRt->gameObject()->AddComponent<engine::Image>();
    fadeImage->color = Color(0, 0, 0, 1);
    fadeImage->raycastTarget = false;
    auto* fading = fadeRt->gameObject()->AddComponent<FadingPanel>();
    fading->image = fadeImage;
    fading->fadeSeconds = SceneValues::kFadingPanelSeconds;
}

void BuildMenuScene(engine::Scene&) {
    SceneKit::MainCamera2D({.background = Color(0.24f, 0.13f, 0.07f, 1)});

    engine::GameObject* audioGo = engine::GameObject::Create("MenuAudio");
    // The menu has its own audio object; the volume row and the slider sounds in the options panel
    // depend on it being passed there.
    auto* audio = audioGo->AddComponent<MenuAudio>();
    audio->MenuMusic = Sound(audioGo->transform(), "MenuMusic", SceneValues::kMenuMusic, true);
    audio->ButtonClick = Sound(audioGo->transform(), "ButtonClick", SceneValues::kButtonSound);
    audio->SliderValueChange = Sound(audioGo->transform(), "SliderValueChange", SceneValues::kSliderSound);
    audio->MusicFadeDurationInSeconds = SceneValues::kMusicFadeDurationInSeconds;
    audio->MusicFadeSteps = SceneValues::kMusicFadeSteps;
    engine::Ref<MenuAudio> audioRef(audio);

    // a title screen, not a game: no pause button, nor the next-game panel that slides in
    engine::GameObject* canvas = UiBuild::ScreenCanvas("MenuCanvas")->gameObject();
    WidgetScene::KeepReferenceWidth(canvas);
    engine::Transform* root = canvas->transform();
    // Menu logic and loader sit on the canvas, not on the title, because the title is shrunk away
    // while the loader is still needed.
    auto* menu = canvas->AddComponent<MainMenu>();
    auto* loader = canvas->AddComponent<PlaySceneLoader>();
    loader->menuAudio = audio;
    engine::Ref<MainMenu> menuRef(menu);
    engine::Ref<PlaySceneLoader> loaderRef(loader);

    engine::RectTransform* title = SceneKit::Rect("Title", root, {900, 200}, {0, 560});
    SceneKit::AddText(title, "CHECKERS", 150, kPaper);
    // Starting a game plays this clip first: the music begins to fade with the shrinking, and the
    // play scene loads when it ends.
    menu->TitleScreenAnimator = LeaveAnimator(title->gameObject(), "PlayGame", LeaveClip("TitleLeave", [loaderRef] {
        if (loaderRef) loaderRef->FadeMenuMusic();
    }, [loaderRef] {
        if (loaderRef) loaderRef->LoadPlayScene();
    }));

    // Wraps an action so that the click is heard first, which matters for actions that leave the
    // scene. Both captures are copies, as the listener lives on after this function returns.
    auto click = [audioRef](std::function<void()> then) {
        return [audioRef, then] {
            if (audioRef) audioRef->PlayButtonClickSound();
            then();
        };
    };
    // Play gets 1 for a game against the computer and 0 for two players.
    MakeButton(root, "PlayVsCpuButton", "PLAY VS COMPUTER", {0.5f, 0.5f}, {0, 200})->onClick.AddListener(click([menuRef] {
        if (menuRef) menuRef->Play(1);
    }));
    MakeButton(root, "TwoPlayersButton", "TWO PLAYERS", {0.5f, 0.5f}, {0, 40})->onClick.AddListener(click([menuRef] {
        if (menuRef) menuRef->Play(0);
    }));

    // the options panel, closed at first; closing it stores the four settings
    engine::GameObject* panel = BuildOptionsPanel(root, audio, [audioRef] {
        if (audioRef) audioRef->PlayButtonClickSound();
    });
    engine::Ref<engine::GameObject> panelRef(panel);

    MakeButton(root, "OptionsButton", "OPTIONS", {0.5f, 0.5f}, {0, -120})->onClick.AddListener(click([panelRef] {
        if (panelRef) panelRef->SetActive(true);
    }));
    MakeButton(root, "HomeButton", "HOME", {0.5f, 0.5f}, {0, -280})->onClick.AddListener(click([menuRef] {
        if (menuRef) menuRef->GoHome();
    }));
    MakeButton(root, "ExitButton", "EXIT", {0.5f, 0.5f}, {0, -440})->onClick.AddListener(click([menuRef] {
        if (menuRef) menuRef->ExitGame();
    }));
    // the options panel draws over the title screen's buttons
    panel->transform()->SetAsLastSibling();
}

}  // namespace

// Has to run before any of these scenes is loaded. The crown and the selection ring are registered
// ahead of the pawn, whose builder asks for both. Border and corner share one builder; the small
// lambdas supply its name and colour, since a template's builder takes no arguments.
void RegisterCheckers() {
    engine::Templates::Register(SceneValues::kCrownTemplate, BuildCrown);
    engine::Templates::Register(SceneValues::kSelectionTemplate, BuildSelection);
    engine::Templates::Register(SceneValues::kTileTemplate, BuildTile);
    engine::Templates::Register(SceneValues::kPawnTemplate, BuildPawn);
    engine::Templates::Register(SceneValues::kBorderTemplate,
                                [] { return BuildFramePiece("Border", SceneValues::kBorderColor); });
    engine::Templates::Register(SceneValues::kCornerTemplate,
                                [] { return BuildFramePiece("Corner", SceneValues::kCornerColor); });
    engine::SceneRegistry::Register(SceneValues::kSceneName, BuildCheckersScene);
    engine::SceneRegistry::Register(SceneValues::kMainSceneName, BuildMainScene);
    engine::SceneRegistry::Register(SceneValues::kMenuSceneName, BuildMenuScene);
}

}  // namespace MultiplayerGames::Checkers
