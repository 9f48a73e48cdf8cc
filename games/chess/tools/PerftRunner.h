#pragma once
// The perft tool (development builds only): counts move-generation leaf nodes for one position
// (plain, or divided by root move and compared with expected counts) or for a whole suite,
// repeated with one-second pauses, with an optional timing breakdown. Results go to the log and
// to the tool's label.
#include <chrono>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Widgets.h"
#include "games/chess/engine/Board.h"
#include "games/chess/engine/MoveGenerator.h"

namespace Chess::Testing {

class Stopwatch {
public:
    void Start() {
        running_ = true;
        started_ = std::chrono::steady_clock::now();
    }
    void Stop() {
        if (running_) elapsed_ += std::chrono::steady_clock::now() - started_;
        running_ = false;
    }
    long long ElapsedMilliseconds() const {
        auto e = elapsed_;
        if (running_) e += std::chrono::steady_clock::now() - started_;
        return std::chrono::duration_cast<std::chrono::milliseconds>(e).count();
    }

private:
    bool running_ = false;
    std::chrono::steady_clock::time_point started_;
    std::chrono::steady_clock::duration elapsed_{};
};

class Perft : public engine::Component {
public:
    struct Test {
        std::string fen;
        int depth = 0;
        long long expectedNodeCount = 0;
    };

    std::string testFen;
    int depth = 1;
    bool divide = false;
    std::string expectedResults;
    std::string fullPerftSuite;
    std::string fastPerftSuite;
    bool enableTimingStats = false;
    engine::Ref<engine::Text> logUI;
    engine::Ref<engine::Toggle> timingStatsToggle;

    std::map<std::string, long long> perftDivideResults;
    MoveGenerator moveGenerator;
    Board board;
    Stopwatch makeMoveTimer, unmakeMoveTimer, moveGenTimer;

    Perft() = default;
    Perft(const Perft&) = delete;
    Perft& operator=(const Perft&) = delete;

    void Start() override;
    void Update() override;

    void RunSingleTest();
    void StartFullSuiteRoutine(int repetitions = 1);
    void StartFastSuiteRoutine(int repetitions = 1);
    void LogMessage(const std::string& text);
    void ClearLog();
    // A suite run is in progress.
    bool SuiteRunning() const { return suiteRunning_; }

private:
    long long Search(int searchDepth);
    long long SearchDivide(int startDepth, int searchDepth);
    long long SearchTimed(int searchDepth, bool batch);
    void CompareResults(const std::string& fen);
    engine::Routine RunSuite(std::string suite, int repetitions);
    bool suiteRunning_ = false;
};

}  // namespace Chess::Testing
