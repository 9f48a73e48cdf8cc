#pragma once
// For a game's scene test: once its result has reached the game-over dialog, the dialog shows the
// right board, title, colour and crown.
//   ExpectGameOverDialog(*driver);   // steps 1 s for the crown
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/GameOverDialog.h"
#include "tests/support/Driver.h"

namespace gameovertest {

inline void ExpectGameOverDialog(testsupport::Driver& driver) {
    using namespace MultiplayerGames;
    ASSERT_TRUE(GameManager::lastResult().has_value());
    // a result declared with a delay reaches the dialog that much later
    ASSERT_TRUE(driver.WaitUntil([] { return GameManager::presentedCount() > 0; }, 600)) << "the result never reached the dialog";
    const GameResult r = *GameManager::lastResult();
    driver.Step(2);  // the dialog fills on its next frame
    GameOverDialog* d = GameOverDialog::Instance.get();
    ASSERT_NE(d, nullptr) << "no game-over dialog";
    const bool two = !r.force4Player && r.scores[2] == 0 && r.scores[3] == 0 &&
                     (r.levelMode == LevelMode::VS_COMPUTER || r.levelMode == LevelMode::TWO_PLAYER);
    EXPECT_NE(engine::GameObject::Find(two ? "2pBoard" : "4pBoard"), nullptr);
    EXPECT_EQ(engine::GameObject::Find(two ? "4pBoard" : "2pBoard"), nullptr);
    ASSERT_NE(d->winnerTitle.get(), nullptr);
    struct Row {
        const char* title;
        engine::Color colour;
    };
    const Row rows[] = {{"BLUE WON", {0, 0.44f, 0.93f, 1}},    {"RED WON", {1, 0.22f, 0, 1}},
                        {"YELLOW WON", {0.99f, 0.67f, 0.07f, 1}}, {"GREEN WON", {0.4f, 0.8f, 0.09f, 1}},
                        {"TIE", {0.4f, 0.8f, 0.09f, 1}}};
    const Row row = r.isDraw ? Row{"DRAW!", {1, 0.56f, 0.12f, 1}} : rows[static_cast<int>(r.winner)];
    EXPECT_EQ(d->winnerTitle->text, row.title);
    EXPECT_EQ(d->winnerTitle->color, row.colour);
    engine::GameObject* crowns[] = {d->p1Crown.get(), d->p2Crown.get(), d->p3Crown.get(), d->p4Crown.get()};
    driver.StepSeconds(1);
    for (int i = 0; i < 4; ++i) {
        if (!crowns[i]) continue;
        const bool shown = !r.isDraw && static_cast<int>(r.winner) == i;
        EXPECT_EQ(crowns[i]->activeSelf(), shown) << crowns[i]->name();
    }
}

}  // namespace gameovertest
