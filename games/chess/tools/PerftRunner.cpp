/*
 * Counts the leaves of the move tree to check the move generator against known numbers. Space runs
 * the single test, which loads its position, walks the tree with Search or SearchDivide and, when
 * divided, compares the counts per root move. Suites run as a coroutine that walks each position
 * with SearchTimed. All walks share one board and one generator, so every MakeMove is undone by
 * its UnmakeMove before the next sibling move is tried.
 */
#include "games/chess/tools/PerftRunner.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "games/chess/engine/FenUtility.h"
#include "games/chess/engine/Perft.h"

namespace Chess::Testing {

void Perft::Start() {
    board = Board();
    if (timingStatsToggle) {
        // Shows the field's value on the toggle without firing the listener.
        timingStatsToggle->SetIsOnWithoutNotify(enableTimingStats);
        engine::Ref<Perft> self(this);
        // The toggle may outlive this component, so the listener holds a Ref and tests it before
        // writing.
        timingStatsToggle->onValueChanged.AddListener([self](bool on) {
            if (self) self->enableTimingStats = on;
        });
    }
    ClearLog();
    moveGenerator = MoveGenerator();
}

void Perft::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) RunSingleTest();
}

void Perft::RunSingleTest() {
    moveGenerator = MoveGenerator();
    // On refusal nothing is counted, since the board can't be relied on to hold the test position.
    if (!board.LoadPosition(testFen)) {
        LogMessage("The test position is refused: " + testFen);
        return;
    }
    Stopwatch watch;
    watch.Start();
    long long numNodes = 0;
    if (divide) {
        // Results are keyed by move name, so entries of an earlier position would otherwise remain
        // and be compared.
        perftDivideResults.clear();
        numNodes = SearchDivide(depth, depth);
        CompareResults(testFen);
    } else {
        numNodes = Search(depth);
    }
    watch.Stop();
    LogMessage(engine::fmt::Format("Num nodes: {0} at depth: {1} in {2} ms", numNodes, depth, watch.ElapsedMilliseconds()));
}

long long Perft::Search(int searchDepth) {
    MoveList moves;
    moveGenerator.GenerateMoves(board, moves);
    // At the last ply the number of moves is the number of leaves, so those moves needn't be made.
    // From the start position depth 1 returns 20, and depth 2 adds up 20 replies to each of 20
    // moves, 400.
    if (searchDepth <= 1) return moves.Count();
    long long numLocalNodes = 0;
    for (const Move move : moves) {
        board.MakeMove(move);
        numLocalNodes += Search(searchDepth - 1);
        board.UnmakeMove(move);
    }
    return numLocalNodes;
}

// Counts as Search does, but startDepth travels down unchanged so that a call can tell whether it
// is the root.
long long Perft::SearchDivide(int startDepth, int searchDepth) {
    MoveList moves;
    moveGenerator.GenerateMoves(board, moves);
    if (searchDepth <= 1) return moves.Count();
    long long numLocalNodes = 0;
    for (const Move move : moves) {
        board.MakeMove(move);
        const long long numNodesFromThisPosition = SearchDivide(startDepth, searchDepth - 1);
        numLocalNodes += numNodesFromThisPosition;
        board.UnmakeMove(move);
        // Just the root call meets this condition. Started with (3, 3), its children run with
        // searchDepth 2, so replies deeper in the tree never overwrite a root move's count.
        if (searchDepth == startDepth) perftDivideResults[PerftUtility::MoveName(move)] = numNodesFromThisPosition;
    }
    return numLocalNodes;
}

// With batch on, the last ply is counted from the list, so depth must be at least 1. With batch
// off the walk goes down to depth 0 and counts 1 per leaf, which gives the same total but also
// makes and unmakes the last moves.
long long Perft::SearchTimed(int searchDepth, bool batch) {
    if (searchDepth == 0 && !batch) return 1;
    if (enableTimingStats) moveGenTimer.Start();
    MoveList moves;
    moveGenerator.GenerateMoves(board, moves);
    if (enableTimingStats) moveGenTimer.Stop();
    if (batch && searchDepth == 1) return moves.Count();
    if (moves.Empty()) return 0;
    long long numLocalNodes = 0;
    for (const Move move : moves) {
        if (enableTimingStats) makeMoveTimer.Start();
        board.MakeMove(move);
        // Stopped before the recursion: the deeper calls use the same timer, and a second Start
        // would discard the time since the first.
        if (enableTimingStats) makeMoveTimer.Stop();
        numLocalNodes += SearchTimed(searchDepth - 1, batch);
        if (enableTimingStats) unmakeMoveTimer.Start();
        board.UnmakeMove(move);
        if (enableTimingStats) unmakeMoveTimer.Stop();
    }
    return numLocalNodes;
}

void Perft::CompareResults(const std::string& fen) {
    for (const auto& [name, expected] : PerftUtility::ParseExpectedResults(expectedResults)) {
        const auto found = perftDivideResults.find(name);
        if (found == perftDivideResults.end()) {
            LogMessage("Expected move: " + name + ", but was not found.");
            continue;
        }
        if (found->second == static_cast<long long>(expected)) continue;
        // An earlier mismatch left the board one move further on, so the position is loaded again
        // before this move is looked up.
        board.LoadPosition(fen);
        MoveList moves;
        moveGenerator.GenerateMoves(board, moves);
        for (const Move move : moves) {
            if (PerftUtility::MoveName(move) != name) continue;
            // Played and not undone, so that the FEN printed below is the position where the count
            // went wrong.
            board.MakeMove(move);
            break;
        }
        LogMessage(engine::fmt::Format("{0}: Expected {1} but had {2}", name, static_cast<long long>(expected), found->second));
        LogMessage("Fen after this move: " + FenUtility::CurrentFen(board));
    }
}

void Perft::StartFullSuiteRoutine(int repetitions) {
    StartCoroutine(RunSuite(fullPerftSuite, repetitions));
}

void Perft::StartFastSuiteRoutine(int repetitions) {
    StartCoroutine(RunSuite(fastPerftSuite, repetitions));
}

// The suite text is taken by value because the coroutine outlives the call that starts it; a
// reference could dangle after the first wait.
engine::Routine Perft::RunSuite(std::string suite, int repetitions) {
    suiteRunning_ = true;
    const auto tests = PerftUtility::ParseSuite(suite);
    long long totalTime = 0;
    long long minTime = 2147483647;
    long long maxTime = 0;
    for (int r = 1; r <= repetitions; r++) {
        ClearLog();
        if (repetitions == 1) LogMessage("Running Test Suite...");
        else LogMessage(engine::fmt::Format("Running Test Suite... (repetition {0} of {1})", r, repetitions));
        long long suiteTime = 0;
        bool allPassed = true;
        // Fresh timers for each repetition, so the breakdown belongs to this run alone.
        makeMoveTimer = Stopwatch();
        unmakeMoveTimer = Stopwatch();
        moveGenTimer = Stopwatch();
        for (size_t i = 0; i < tests.size(); i++) {
            // Yields before each test so that frames go on between them; the walk itself blocks
            // the main loop until it ends.
            co_await engine::EndOfFrame{};
            const auto& test = tests[i];
            if (!board.LoadPosition(test.fen)) {
                // A refused position fails the whole suite but doesn't stop it, and adds no time.
                allPassed = false;
                LogMessage("The suite's position is refused: " + test.fen);
                continue;
            }
            Stopwatch watch;
            watch.Start();
            const long long count = SearchTimed(test.depth, true);
            watch.Stop();
            const bool passed = count == static_cast<long long>(test.expectedNodeCount);
            allPassed = allPassed && passed;
            // Each test adds whole milliseconds, cut down: three tests of 0.9 ms add 0.
            suiteTime += watch.ElapsedMilliseconds();
            LogMessage(engine::fmt::Format("Test {0}/{1} {2}. Generated {3} moves in {4} ms.", static_cast<int>(i + 1),
                                           static_cast<int>(tests.size()), passed ? "Passed" : "Failed", count,
                                           watch.ElapsedMilliseconds()));
        }
        LogMessage(engine::fmt::Format("{0}. Total time: {1} ms", allPassed ? "Suite passed" : "Suite failed", suiteTime));
        if (enableTimingStats) {
            LogMessage("Timing breakdown: (note that enabling this adds some overhead)");
            LogMessage(engine::fmt::Format("Make move: {0} ms", makeMoveTimer.ElapsedMilliseconds()));
            LogMessage(engine::fmt::Format("Unmake move: {0} ms", unmakeMoveTimer.ElapsedMilliseconds()));
            LogMessage(engine::fmt::Format("MoveGen: {0} ms", moveGenTimer.ElapsedMilliseconds()));
        }
        totalTime += suiteTime;
        minTime = std::min(minTime, suiteTime);
        maxTime = std::max(maxTime, suiteTime);
        // No pause after the last repetition.
        if (r != repetitions) co_await engine::WaitForSeconds{1};
    }
    // The average is an integer division: 10 ms and 15 ms give 25 / 2 = 12. With no repetitions
    // the loop and this summary are both skipped.
    if (repetitions >= 2)
        LogMessage(engine::fmt::Format("Suite run {0} times. Time (ms): min = {1} max = {2} avg = {3}", repetitions, minTime,
                                       maxTime, totalTime / repetitions));
    suiteRunning_ = false;
}

void Perft::LogMessage(const std::string& text) {
    engine::Log::Info(text);
    // The label is optional and written just while playing; the engine's log gets every message.
    if (engine::Application::isPlaying && logUI) logUI->text += text + "\n";
}

void Perft::ClearLog() {
    if (engine::Application::isPlaying && logUI) logUI->text.clear();
}

}  // namespace Chess::Testing
