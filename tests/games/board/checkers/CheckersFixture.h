/*
 * Boots a fresh headless runtime for each checkers test, loads a board in a chosen mode and drives
 * it as a person would, by pressing tiles. A game may have two boards: the visible one, found
 * through the turn handler, and a shadow board that the computer player searches on. Start has to
 * succeed before the helpers that reach into the board are used, since several dereference its
 * components directly. Arrange replaces the pieces on both boards alike, and Snapshot turns either
 * board into a sorted list, so that the two can be compared.
 */
#pragma once
// Shared set-up of the checkers tests: a headless runtime with the checkers scenes registered,
// helpers to store settings, load a scene in a mode and press tiles on the visible board.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/render/Renderer.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physicsui/PointerRaycasters.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/EventSystem.h"
#include "framework/sceneflow/SceneFlowTemplates.h"
#include "games/board/checkers/BoardVisuals.h"
#include "games/board/checkers/CPUPlayer.h"
#include "games/board/checkers/TurnHandler.h"
#include "games/board/checkers/scene.h"
#include "games/board/checkers/rules/MoveTree.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/WidgetTemplates.h"
#include "tests/support/Driver.h"

namespace checkers_test {

using namespace MultiplayerGames;
using namespace MultiplayerGames::Checkers;

class CheckersTest : public ::testing::Test {
protected:
    void SetUp() override { Boot(1); }

    // A test can call this again with another seed to start over in a new runtime.
    void Boot(unsigned seed) {
        // The old driver is destroyed before the new one is made, and the installs and
        // registrations follow it, so they all act on the new runtime.
        driver.reset();
        driver.emplace(seed);
        engine::tween::Install();
        engine::tween::Reset();
        engine::EventSystem::Install();
        engine::Physics::Install();
        engine::physics::RegisterPointerRaycasters();
        // Tests press world positions, so the driver is given the main camera's projection to find
        // the screen point.
        testsupport::Driver::worldToScreen = engine::Camera::MainWorldToScreen;
        RegisterWidgetTemplates();
        Orvex::RegisterSceneFlowTemplates();
        RegisterCheckers();
        GameManager::Reset();
        driver->SetScreen(540, 960);
    }

    static void Store(const char* key, int value) { engine::Prefs::SetInt(key, value); }

    static engine::GameObject* VisibleRoot() {
        TurnHandler* t = TurnHandler::Instances.get();
        return t ? t->gameObject() : nullptr;
    }
    static engine::GameObject* ShadowRoot() {
        // A scene without a computer player, or one that has no tree builder, yields null here.
        CPUPlayer* cpu = VisibleRoot() ? VisibleRoot()->GetComponent<CPUPlayer>() : nullptr;
        return cpu && cpu->MoveTreeBuilder ? cpu->MoveTreeBuilder->gameObject() : nullptr;
    }
    // This dereferences the instance without a check, so a board must be loaded; VisibleRoot is
    // the one to ask when there may be none.
    static TurnHandler& Turns() { return *TurnHandler::Instances; }
    static PawnMover& Mover() { return *VisibleRoot()->GetComponent<PawnMover>(); }
    static MoveChecker& Checker(engine::GameObject* root) { return *root->GetComponent<MoveChecker>(); }
    static engine::GameObject* Tile(engine::GameObject* root, int c, int r) {
        return root->GetComponent<TileGetter>()->GetTile(c, r);
    }
    static engine::GameObject* PawnAt(engine::GameObject* root, int c, int r) {
        engine::GameObject* t = Tile(root, c, r);
        return t ? t->GetComponent<TileProperties>()->GetPawn() : nullptr;
    }

    // Loads `scene` in `mode` and steps until the count-down has ended.
    void Start(LevelMode mode, const std::string& scene = "Checkers") {
        // The mode is set before the load, so that the scene comes up in it.
        GameManager::ChangeLevelMode(mode);
        ASSERT_TRUE(driver->LoadScene(scene));
        ASSERT_NE(VisibleRoot(), nullptr);
        ASSERT_TRUE(driver->WaitUntil([] { return GameManager::IsPlaying(); }, 400));
    }

    // A press on the tile's screen point, through the pointer and the 3D colliders.
    void Press(int c, int r) {
        engine::GameObject* t = Tile(VisibleRoot(), c, r);
        ASSERT_NE(t, nullptr);
        driver->TapWorld(t->transform()->position());
    }

    // Steps until the board takes presses again (or the game is over).
    bool Settle(int maxFrames = 300) {
        // The end of the game also ends the wait, because the board may then never take presses
        // again and the wait would run to its limit.
        return driver->WaitUntil(
            [] { return !GameManager::IsPlaying() || (Turns().isAllowClick && !Mover().isPawnMoving); }, maxFrames);
    }

    // A person's move: press the pawn, then the target; waits until the board takes presses again.
    void Play(int fc, int fr, int tc, int tr) {
        ASSERT_TRUE(Settle());
        Press(fc, fr);
        // The first press must have selected this very pawn; otherwise the second would fail for a
        // reason that is hard to see.
        ASSERT_EQ(Mover().lastClickedPawn.get(), PawnAt(VisibleRoot(), fc, fr)) << fc << "," << fr;
        Press(tc, tr);
        // Either sign will do: the pawn is on its way, or the board has already stopped taking
        // presses.
        ASSERT_TRUE(Mover().isPawnMoving || !Turns().isAllowClick) << "no move to " << tc << "," << tr;
        ASSERT_TRUE(Settle());
    }

    struct Piece {
        int c, r;
        PawnColor color;
        bool king = false;
    };

    // Only these pieces on both boards, made from the scene's own pawn template; the rules' lists
    // and the counts are gathered again.
    static void Arrange(const std::vector<Piece>& pieces) {
        engine::GameObject* root = VisibleRoot();
        // Inactive pawns are included, and they are destroyed at once, because the gathering
        // further down in this same call must not find them.
        for (IPawnProperties* p : root->GetComponentsInChildren<IPawnProperties>(true)) engine::DestroyImmediate(p->pawnObject());
        auto* generator = root->GetComponent<PawnsGenerator>();
        int white = 0, black = 0;
        for (const Piece& piece : pieces) {
            engine::GameObject* tile = Tile(root, piece.c, piece.r);
            engine::GameObject* go = engine::Instantiate(generator->Pawn, tile->transform());
            // The world position and rotation are set after the pawn is parented, so it lies
            // upright on its tile whatever the parent's own transform.
            go->transform()->SetPosition(tile->transform()->position());
            go->transform()->SetRotation(engine::Quaternion::identity());
            go->GetComponent<engine::SpriteRenderer>()->sprite =
                piece.color == PawnColor::White ? generator->WhiteMaterial : generator->BlackMaterial;
            auto* pawn = go->GetComponent<PawnProperties>();
            pawn->pawnColor = piece.color;
            if (piece.king) pawn->PromoteToKing();
            ++(piece.color == PawnColor::White ? white : black);
        }
        // The lists are gathered only once all pieces stand; until then they still refer to the
        // destroyed pawns.
        Checker(root).GatherPawns();
        // The turn handler keeps its own counts, so they must be set to match: two white pieces
        // and one black give 2 and 1.
        Turns().whitePawnCount = white;
        Turns().blackPawnCount = black;
        engine::GameObject* shadow = ShadowRoot();
        // Without an active shadow board there is nothing more to fill.
        if (!shadow || !shadow->activeInHierarchy()) return;
        for (IPawnProperties* p : shadow->GetComponentsInChildren<IPawnProperties>(true)) engine::DestroyImmediate(p->pawnObject());
        for (const Piece& piece : pieces) {
            // Shadow pawns are bare objects with only the data the search needs, so the king flag
            // is set directly and no sprite is given.
            engine::GameObject* go = engine::GameObject::Create("Pawn", Tile(shadow, piece.c, piece.r)->transform());
            auto* pawn = go->AddComponent<AIPawnProperties>();
            pawn->pawnColor = piece.color;
            pawn->IsKing = piece.king;
        }
        Checker(shadow).GatherPawns();
        // The tree builder keeps a list apart from the move checker's, so both have to be gathered
        // again.
        shadow->GetComponent<MoveTreeBuilder>()->GatherPawns();
    }

    // (column, row, colour, king) of every pawn in play on a board, sorted.
    static std::vector<std::tuple<int, int, int, bool>> Snapshot(engine::GameObject* root) {
        std::vector<std::tuple<int, int, int, bool>> out;
        // Unlike Arrange this leaves out inactive pawns, as only those in play belong in the
        // picture.
        for (IPawnProperties* p : root->GetComponentsInChildren<IPawnProperties>(false)) {
            // A pawn marked for destruction can still be found until it is really removed, and
            // would otherwise be counted as in play.
            if (p->pawnObject()->IsDestroyPending()) continue;
            const TileIndex i = p->GetTileIndex();
            out.emplace_back(i.Column, i.Row, static_cast<int>(p->GetPawnColor()), p->GetIsKing());
        }
        // The order of the children depends on how the pawns moved, so sorting is what makes two
        // snapshots comparable.
        std::sort(out.begin(), out.end());
        return out;
    }

    static bool Selected(int c, int r) {
        engine::GameObject* pawn = PawnAt(VisibleRoot(), c, r);
        // The pawn is tested first, so that an empty tile does not match when nothing is selected.
        return pawn && Mover().lastClickedPawn.get() == pawn;
    }
    static bool Marked(int c, int r) {
        engine::GameObject* pawn = PawnAt(VisibleRoot(), c, r);
        return pawn && static_cast<bool>(pawn->GetComponent<PawnProperties>()->activePawnSelection);
    }
    static bool Result(Player winner, std::array<int, 4> scores, float delay) {
        const auto& r = GameManager::lastResult();
        // The result must exist and not be a draw; the delay is compared exactly, so pass the same
        // constant the game uses.
        return r && !r->isDraw && r->winner == winner && r->scores == scores && r->delay == delay;
    }

    // An optional lets Boot take the runtime down and build another within one test.
    std::optional<testsupport::Driver> driver;
};

}  // namespace checkers_test
