/*
 * Exercises the static MessageQueue: channels, subscription, delivery order, and the dropping of
 * receivers that throw or have died. Recorder and ComponentReceiver append each delivery as
 * "id:channel:message" to a shared list, so comparing that list checks who was called, with what
 * and in which order. The queue outlives a single test, so the fixture clears it on both sides.
 * Receivers come in as raw pointers, shared pointers and components, and the last two are tested
 * for expiry.
 */
#include "framework/base/MessageQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"

using Orvex::IMessageReceiver;
using Orvex::MessageQueue;

namespace {

// The call is recorded first, then during runs, then the throw happens. A receiver that throws
// therefore still shows up in the list, and a nested push is listed after the call that caused it.
struct Recorder : IMessageReceiver {
    std::string id;
    // Borrowed from the fixture and never freed here.
    std::vector<std::string>* calls;
    bool throws = false;
    std::function<void()> during;
    Recorder(std::string i, std::vector<std::string>* c) : id(std::move(i)), calls(c) {}
    void MessageArrives(const std::string& channel, const std::string& message) override {
        calls->push_back(id + ":" + channel + ":" + message);
        if (during) during();
        if (throws) throw std::runtime_error("boom " + id);
    }
};

class MessageQueueTest : public ::testing::Test {
protected:
    void SetUp() override { MessageQueue::Clear(); }
    // Subscribed recorders are locals of the test body and already gone at this point, so their
    // raw pointers must not stay in the queue.
    void TearDown() override { MessageQueue::Clear(); }
    std::vector<std::string> calls;
};

TEST_F(MessageQueueTest, PushOnAnUnknownChannelCreatesItAndCallsNobody) {
    engine::LogCapture cap;
    MessageQueue::PushMessage("News", "hello");
    EXPECT_TRUE(MessageQueue::HasChannel("News"));
    auto e = cap.Entries();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].text, "Pushing hello to News. Calling 0 IMessageReceivers");
    EXPECT_EQ(e[0].level, engine::LogLevel::Info);
}

TEST_F(MessageQueueTest, BlankChannelOrMessageIsIgnoredSilently) {
    Recorder a("A", &calls);
    MessageQueue::Subscribe("C", &a);
    // Opened after Subscribe, which logs a line of its own that would spoil the check for silence.
    engine::LogCapture cap;
    for (const char* m : {"", "   ", " \t "}) MessageQueue::PushMessage("C", m);
    MessageQueue::PushMessage("  ", "x");
    MessageQueue::PushMessage("", "x");
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(cap.Entries().empty());
    EXPECT_FALSE(MessageQueue::HasChannel("  "));
}

TEST_F(MessageQueueTest, SubscribeLogsEvenForABlankChannelButSubscribesNothing) {
    Recorder a("A", &calls);
    engine::LogCapture cap;
    MessageQueue::Subscribe(" ", &a);
    ASSERT_EQ(cap.Entries().size(), 1u);
    // rfind with position 0 matches only at the start, so this asks whether the line begins with
    // "Adding ".
    EXPECT_EQ(cap.Entries()[0].text.rfind("Adding ", 0), 0u);
    // Two blanks end the searched text: the separator and the channel name, itself a single blank.
    EXPECT_NE(cap.Entries()[0].text.find(" to the channel  "), std::string::npos);
    EXPECT_FALSE(MessageQueue::HasChannel(" "));
}

// Subscriptions are not merged: the same pointer added twice holds two places and gets the message
// twice.
TEST_F(MessageQueueTest, ReceiverSubscribedTwiceIsCalledTwice) {
    Recorder a("A", &calls);
    MessageQueue::Subscribe("C", &a);
    MessageQueue::Subscribe("C", &a);
    MessageQueue::PushMessage("C", "m");
    EXPECT_EQ(calls, (std::vector<std::string>{"A:C:m", "A:C:m"}));
}

// An exception must not stop the delivery. C still gets the first message, B is removed with a
// warning, and the second message reaches A and C in their old order.
TEST_F(MessageQueueTest, ThrowingReceiverLeavesTheChannelAndOthersKeepTheirOrder) {
    Recorder a("A", &calls), b("B", &calls), c("C", &calls);
    b.throws = true;
    for (auto* r : {&a, &b, &c}) MessageQueue::Subscribe("Ch", r);
    engine::LogCapture cap;
    MessageQueue::PushMessage("Ch", "1");
    EXPECT_EQ(calls, (std::vector<std::string>{"A:Ch:1", "B:Ch:1", "C:Ch:1"}));
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning,
                             "Cannot update some instance of IMessageListener. Removing it from the queue. Error Message: boom B"));
    calls.clear();
    MessageQueue::PushMessage("Ch", "2");
    EXPECT_EQ(calls, (std::vector<std::string>{"A:Ch:2", "C:Ch:2"}));
    EXPECT_EQ(MessageQueue::ReceiverCount("Ch"), 2u);
}

// Late subscribes from inside A's call. The push under way must not reach it, and from the next
// push on it stands ahead of A, giving L, A, B.
TEST_F(MessageQueueTest, ReceiverAddedDuringAPushWaitsForTheNextAndStandsBeforeTheCaller) {
    Recorder a("A", &calls), b("B", &calls), late("L", &calls);
    bool added = false;
    a.during = [&] {
        // The flag keeps the second push from subscribing late once more.
        if (!added) MessageQueue::Subscribe("Ch", &late);
        added = true;
    };
    MessageQueue::Subscribe("Ch", &a);
    MessageQueue::Subscribe("Ch", &b);
    MessageQueue::PushMessage("Ch", "1");
    EXPECT_EQ(calls, (std::vector<std::string>{"A:Ch:1", "B:Ch:1"}));
    calls.clear();
    MessageQueue::PushMessage("Ch", "2");
    EXPECT_EQ(calls, (std::vector<std::string>{"L:Ch:2", "A:Ch:2", "B:Ch:2"}));
}

// Delivery is immediate, not queued: X receives the inner message while A's call is still running,
// and only then does B get the outer one.
TEST_F(MessageQueueTest, NestedPushIsDeliveredBeforeTheOuterGoesOn) {
    Recorder a("A", &calls), b("B", &calls), x("X", &calls);
    a.during = [&] { MessageQueue::PushMessage("Other", "inner"); };
    MessageQueue::Subscribe("Ch", &a);
    MessageQueue::Subscribe("Ch", &b);
    MessageQueue::Subscribe("Other", &x);
    MessageQueue::PushMessage("Ch", "outer");
    EXPECT_EQ(calls, (std::vector<std::string>{"A:Ch:outer", "X:Other:inner", "B:Ch:outer"}));
}

TEST_F(MessageQueueTest, ExpiredSharedReceiverIsDroppedWithoutACall) {
    auto gone = std::make_shared<Recorder>("G", &calls);
    auto kept = std::make_shared<Recorder>("K", &calls);
    MessageQueue::Subscribe("Ch", std::shared_ptr<IMessageReceiver>(gone));
    MessageQueue::Subscribe("Ch", std::shared_ptr<IMessageReceiver>(kept));
    // This was the last owner the test holds, so the queue must not keep the receiver alive: G
    // would otherwise be called. The push that finds it expired also takes it off the channel,
    // leaving a count of 1.
    gone.reset();
    MessageQueue::PushMessage("Ch", "m");
    EXPECT_EQ(calls, (std::vector<std::string>{"K:Ch:m"}));
    EXPECT_EQ(MessageQueue::ReceiverCount("Ch"), 1u);
}

TEST_F(MessageQueueTest, AddChannelIfNotExistsIgnoresBlankNames) {
    MessageQueue::AddChannelIfNotExists("A");
    MessageQueue::AddChannelIfNotExists("");
    EXPECT_TRUE(MessageQueue::HasChannel("A"));
    EXPECT_FALSE(MessageQueue::HasChannel(""));
    EXPECT_EQ(MessageQueue::ReceiverCount("A"), 0u);
}

}  // namespace

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/support/Driver.h"

namespace {

struct ComponentReceiver : engine::Component, IMessageReceiver {
    // Has to be set before a message arrives, as it is used without a null check.
    std::vector<std::string>* calls = nullptr;
    void MessageArrives(const std::string& channel, const std::string& message) override {
        calls->push_back(name() + ":" + channel + ":" + message);
    }
};

// Both receivers are subscribed by raw pointer, so the queue itself has to notice that a component
// is gone before calling it.
TEST_F(MessageQueueTest, DestroyedComponentReceiverIsDroppedNeverCalled) {
    testsupport::Driver driver;
    engine::SceneRegistry::Register("MQScene", [](engine::Scene&) {});
    ASSERT_TRUE(driver.LoadScene("MQScene"));
    auto* a = engine::GameObject::Create("a")->AddComponent<ComponentReceiver>();
    auto* b = engine::GameObject::Create("b")->AddComponent<ComponentReceiver>();
    a->calls = b->calls = &calls;
    MessageQueue::Subscribe("Ch", a);
    MessageQueue::Subscribe("Ch", b);
    engine::Destroy(a->gameObject());
    driver.Step(1);  // destruction takes effect; the memory is gone
    MessageQueue::PushMessage("Ch", "m");
    EXPECT_EQ(calls, (std::vector<std::string>{"b:Ch:m"}));
    EXPECT_EQ(MessageQueue::ReceiverCount("Ch"), 1u);
    engine::Destroy(b->gameObject());
    // The receiver's object is destroyed and its scene replaced in the same step; the next push
    // must find nobody to call and leave the channel empty.
    engine::SceneManager::LoadScene("MQScene");
    driver.Step(1);
    MessageQueue::PushMessage("Ch", "again");
    EXPECT_EQ(MessageQueue::ReceiverCount("Ch"), 0u);
}

}  // namespace
