/*
 * Builds four developer scenes in code, one function per scene, each creating its objects and
 * filling their fields from SceneValues or from text resources. RegisterChessTools is the entry
 * point: it hands the builders to the scene registry under their names and builds nothing itself.
 * The components do their work later in their own Start and Update, so a builder's job ends once
 * their fields are set.
 */
#include "games/chess/tools/scene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/chess/screen/BoardUI.h"
#include "games/chess/screen/scene.h"
#include "games/chess/tools/PerftRunner.h"
#include "games/chess/tools/SceneValues.h"
#include "games/chess/tools/Versus.h"
#include "games/chess/tools/Viewers.h"
#include "hub/widgets/UiBuild.h"
#include "hub/widgets/WidgetTemplates.h"

namespace Chess::Tools {
namespace {

namespace V = SceneValues;

// A missing resource is logged but does not stop the build: the caller goes on with an empty
// string.
std::string Resource(const char* name) {
    auto text = engine::Resources::LoadText(name);
    if (!text) engine::Log::Error(std::string("Chess tools: the resource ") + name + " is missing");
    return text.value_or("");
}

engine::Text* AddLog(engine::Transform* canvas) {
    // Half the height plus 40 is the offset that a box placed by its centre needs to leave a gap
    // of 40 units above it: a height of 600 would give -340.
    engine::RectTransform* rt = MultiplayerGames::UiBuild::Child("Log", canvas, {0.5f, 1}, V::kLogSize, {0, -V::kLogSize.y / 2 - 40});
    engine::Text* text = MultiplayerGames::UiBuild::AddText(rt, "", V::kLogFont, V::kLogColour);
    text->alignment = engine::TextAnchor::UpperLeft;
    return text;
}

void BuildBookViewer(engine::Scene&) {
    Game::BuildBoardCamera();
    // BookViewer::Start finds its BoardUI by searching the scene, so the board view has to be part
    // of it.
    Game::BuildBoardView();
    auto* viewer = engine::GameObject::Create("BookViewer")->AddComponent<BookViewer>();
    // Start loads the book from this text, so it must be set before Start runs; the arrow settings
    // are read at each draw.
    viewer->bookFile = Resource(V::kBookResource);
    viewer->arrowWidth = V::kArrowWidth;
    viewer->arrowHeadSize = V::kArrowHeadSize;
    viewer->arrowMaterial = std::make_shared<engine::Material>("Unlit/Color");
    viewer->mostCommonCol = V::kMostCommonCol;
    viewer->rarestCol = V::kRarestCol;
}

void BuildGameViewer(engine::Scene&) {
    Game::BuildBoardCamera();
    Game::BuildBoardView();
    // GameViewer::Start parses pgn once, so changing the field after that has no effect on the
    // moves played.
    engine::GameObject::Create("GameViewer")->AddComponent<GameViewer>()->pgn = V::kViewerPgn;
}

void BuildPerft(engine::Scene&) {
    Game::BuildBoardCamera();
    engine::GameObject* canvas = MultiplayerGames::WidgetScene::CreatePlayingCanvas();
    auto* perft = engine::GameObject::Create("Perft")->AddComponent<Testing::Perft>();
    perft->testFen = V::kPerftFen;
    perft->depth = V::kPerftDepth;
    perft->divide = V::kPerftDivide;
    perft->expectedResults = Resource(V::kExpectedDivideResource);
    perft->fastPerftSuite = Resource(V::kFastSuiteResource);
    perft->fullPerftSuite = Resource(V::kFullSuiteResource);
    perft->logUI = AddLog(canvas->transform());
    engine::RectTransform* toggleRt =
        MultiplayerGames::UiBuild::Child("TimingStats", canvas->transform(), {0.5f, 0}, {360, 90}, {-300, 80});
    MultiplayerGames::UiBuild::AddImage(toggleRt, MultiplayerGames::UiBuild::Plate(engine::Color(0.2f, 0.24f, 0.32f, 1), {360, 90},
                                                                                   "Timing stats"));
    auto* toggle = toggleRt->gameObject()->AddComponent<engine::Toggle>();
    // the lit mark shows the toggle is on
    engine::RectTransform* mark = MultiplayerGames::UiBuild::Child("Mark", toggleRt, {0, 0.5f}, {40, 40}, {36, 0});
    toggle->graphic = MultiplayerGames::UiBuild::AddImage(
        mark, MultiplayerGames::UiBuild::Plate(engine::Color(0.4f, 0.9f, 0.5f, 1), {40, 40}, "", engine::Color::clear()));
    perft->timingStatsToggle = toggle;
    auto* fast = MultiplayerGames::UiBuild::Child("FastSuite", canvas->transform(), {0.5f, 0}, {360, 90}, {100, 80});
    MultiplayerGames::UiBuild::AddImage(fast, MultiplayerGames::UiBuild::Plate(engine::Color(0.2f, 0.4f, 0.3f, 1), {360, 90},
                                                                               "Fast suite"));
    // The handler keeps a Ref and tests it, so a press after the Perft component is gone does
    // nothing instead of using a dead pointer.
    engine::Ref<Testing::Perft> self(perft);
    MultiplayerGames::UiBuild::AddButton(fast, [self] {
        if (self) self->StartFastSuiteRoutine(1);
    });
}

void BuildMatch(engine::Scene&) {
    engine::GameObject* canvas = MultiplayerGames::WidgetScene::CreatePlayingCanvas();
    Game::BuildBoardCamera();
    engine::GameObject* go = engine::GameObject::Create("Match");
    go->AddComponent<Testing::VersusManager>();
    go->AddComponent<Testing::VersusCommunication>();
    auto* player = go->AddComponent<Testing::VersusPlayer>();
    // The fixed depth gives the search an end of its own; VersusPlayer refuses to play with
    // settings that only a time limit would end.
    player->aiSettings.useFixedDepthSearch = true;
    player->aiSettings.depth = V::kMatchDepth;
    player->aiSettings.useBook = false;
    player->logUI = AddLog(canvas->transform());
}

}  // namespace

void RegisterChessTools() {
    const std::pair<const char*, void (*)(engine::Scene&)> scenes[] = {{V::kBookViewerScene, BuildBookViewer},
                                                                       {V::kGameViewerScene, BuildGameViewer},
                                                                       {V::kPerftScene, BuildPerft},
                                                                       {V::kMatchScene, BuildMatch}};
    for (const auto& [name, build] : scenes) {
        // Names already registered are skipped, so calling this again is harmless and a scene
        // registered earlier under the same name stays in place.
        if (!engine::SceneRegistry::Has(name)) engine::SceneRegistry::Register(name, build);
    }
}

}  // namespace Chess::Tools
