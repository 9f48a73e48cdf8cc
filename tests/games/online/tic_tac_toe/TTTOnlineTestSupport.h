#pragma once
// Shared set-up of the online tic-tac-toe tests: the hub's screens, the real online scene, and
// helpers that read its board and result panel.
#include "tests/hub/modescreen/HubScreenTestSupport.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "games/online/room/GameOverOnline.h"
#include "games/online/tic_tac_toe/TTTOnlineManager.h"
#include "games/online/tic_tac_toe/scene.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/WidgetTemplates.h"

namespace tttonline {

using MultiplayerGames::TTTOnlineManager;

class TTTOnlineTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        hubtest::HubTest::SetUp();
        testsupport::Driver::worldToScreen = engine::Camera::MainWorldToScreen;
        engine::Physics2D::Install();
        MultiplayerGames::UICountDown::ResetCache();
        MultiplayerGames::RegisterWidgetTemplates();
        // the real online scene in place of the hub tests' placeholder
        MultiplayerGames::TicTacToe::RegisterTicTacToeOnline();
        engine::Vibration::ResetRecord();
    }

    // Opens the online scene for room `room` as the mode screen would (the own id as it stands).
    void LoadOnline(const std::string& room, bool substitute) {
        auto* client = MultiplayerGames::ApiConnector::Instance();
        client->roomId = room;
        MultiplayerGames::SocketManagerVexa::Instances()->isFakeOnline = substitute;
        MultiplayerGames::GameManager::levelMode = MultiplayerGames::LevelMode::ONLINE_PLAYER;
        MultiplayerGames::GameManager::ChangeLevelName("TicTacToe");
        ASSERT_TRUE(driver.LoadScene("TicTacToeOnline"));
        m = TTTOnlineManager::instance.get();
        ASSERT_NE(m, nullptr);
    }
    bool WaitPlaying() {
        return driver.WaitUntil([] { return MultiplayerGames::GameManager::IsPlaying(); }, 400);
    }

    void TapCell(int k) {
        driver.TapWorld(m->colliders->GetChild(k)->position());
        driver.Step(1);
    }
    int Marks() const { return m->assetContainer->childCount(); }
    std::string Board() const {
        std::string s;
        for (const auto& row : m->boardValues)
            for (auto t : row) s += ".XO"[static_cast<int>(t)];
        return s;
    }
    MultiplayerGames::GameOverOnline* Panel() const { return m->gameOverOnline.get(); }
    bool PanelShown() const { return Panel() && Panel()->gameObject()->activeInHierarchy(); }
    std::string Title() const { return Panel() && Panel()->winnerTitle ? Panel()->winnerTitle->text : ""; }
    std::string Scores() const { return Panel()->blueScore->text + "-" + Panel()->redScore->text; }
    bool CountdownShown() const { return m->countdown && m->countdown->gameObject()->activeInHierarchy(); }
    std::string CountdownText() const { return m->countdown ? m->countdown->text : ""; }

    TTTOnlineManager* m = nullptr;
};

// X's pick: a win, else a block, else the centre, else the first free corner, else any cell.
inline int StrongPick(const std::string& b) {
    static const int lines[8][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};
    for (char who : {'X', 'O'})
        for (const auto& l : lines) {
            int mine = 0, free = -1;
            for (int k : l) {
                if (b[static_cast<size_t>(k)] == who) ++mine;
                if (b[static_cast<size_t>(k)] == '.') free = k;
            }
            if (mine == 2 && free >= 0) return free;
        }
    for (int k : {4, 0, 2, 6, 8, 1, 3, 5, 7})
        if (b[static_cast<size_t>(k)] == '.') return k;
    return -1;
}

namespace detail {
inline bool Line(const std::string& b, char who) {
    static const int lines[8][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};
    for (const auto& l : lines)
        if (b[static_cast<size_t>(l[0])] == who && b[static_cast<size_t>(l[1])] == who && b[static_cast<size_t>(l[2])] == who) return true;
    return false;
}
// Every cell the online bot may answer with: the lowest-scoring ones of its table.
inline std::vector<int> BotAnswers(const std::string& b) {
    MultiplayerGames::OnlineBoardValues v{};
    for (int k = 0; k < 9; ++k)
        v[static_cast<size_t>(k / 3)][static_cast<size_t>(k % 3)] = b[static_cast<size_t>(k)] == 'X'   ? MultiplayerGames::TTTOnlineTrit::X
                                                                    : b[static_cast<size_t>(k)] == 'O' ? MultiplayerGames::TTTOnlineTrit::O
                                                                                                       : MultiplayerGames::TTTOnlineTrit::E;
    const auto& scores = MultiplayerGames::TTTAIPlayer::Table().Scores;
    std::vector<std::pair<int, int>> rated;
    for (int k = 0; k < 9; ++k) {
        if (b[static_cast<size_t>(k)] != '.') continue;
        auto w = v;
        w[static_cast<size_t>(k / 3)][static_cast<size_t>(k % 3)] = MultiplayerGames::TTTOnlineTrit::O;
        rated.push_back({scores[static_cast<size_t>(MultiplayerGames::TicTacToe::Rep::RepresentOnline(w))], k});
    }
    std::vector<int> out;
    int best = 100000000;
    for (auto [s, k] : rated) best = std::min(best, s);
    for (auto [s, k] : rated)
        if (s == best) out.push_back(k);
    return out;
}
// A cell after which X wins whatever the bot answers; -1 when there is none.
inline int SureWin(const std::string& b) {
    for (int k = 0; k < 9; ++k) {
        if (b[static_cast<size_t>(k)] != '.') continue;
        std::string x = b;
        x[static_cast<size_t>(k)] = 'X';
        if (Line(x, 'X')) return k;
        if (x.find('.') == std::string::npos) continue;
        bool all = true;
        for (int c : BotAnswers(x)) {
            std::string o = x;
            o[static_cast<size_t>(c)] = 'O';
            if (Line(o, 'O') || SureWin(o) < 0) {
                all = false;
                break;
            }
        }
        if (all) return k;
    }
    return -1;
}
}  // namespace detail

// X's pick against the online bot: one that wins whatever it answers (this bot can be beaten).
inline int BeatTheBot(const std::string& b) {
    const int k = detail::SureWin(b);
    return k >= 0 ? k : StrongPick(b);
}

// X's careless pick: the edges first, never a win or a block on purpose.
inline int CarelessPick(const std::string& b) {
    for (int k : {1, 3, 5, 7, 0, 2, 6, 8, 4})
        if (b[static_cast<size_t>(k)] == '.') return k;
    return -1;
}

}  // namespace tttonline
