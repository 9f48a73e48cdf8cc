/*
 * Checks that GameServicesStandIn answers its requests through the main thread queue and refuses
 * scores until sign-in is allowed to succeed. One recorder takes all the answers, so their order
 * has to match the order of the calls.
 */
#include <gtest/gtest.h>

#include "engine/core/MainThread.h"
#include "engine/sdk/GameServices.h"

using namespace engine;
using namespace engine::sdk;

TEST(GameServices, ReportsItsSignInStateAndRefusesWhileSignedOut) {
    MainThread::BindToCurrentThread();
    MainThread::Drain();
    GameServicesStandIn services;
    std::vector<bool> answers;
    auto record = [&](bool b) { answers.push_back(b); };
    services.Authenticate(record);
    services.ReportScore(10, "board", record);
    MainThread::Drain();
    EXPECT_FALSE(services.IsAuthenticated());
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));

    services.SetSignInSucceeds(true);
    services.Authenticate(record);
    services.ReportScore(10, "board", record);
    // The lower score is accepted, yet the board keeps its best: 10, then 7, leaves 10.
    services.ReportScore(7, "board", record);
    services.ReportProgress("first_win", 100, record);
    // An empty board name is refused even when signed in, which gives the last false.
    services.ReportScore(1, "", record);
    MainThread::Drain();
    EXPECT_TRUE(services.IsAuthenticated());
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true, true, true, true, false}));
    EXPECT_EQ(services.Scores().at("board"), 10);
    EXPECT_EQ(services.Achievements().at("first_win"), 100.0);
}
