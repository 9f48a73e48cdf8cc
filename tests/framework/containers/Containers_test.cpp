/*
 * Covers the small containers: a growing ring queue with peeks from both ends, a dictionary with a
 * separate stored form, a tree, a nested list and a list append helper. The tests are independent
 * and share only OldestOnwards, which reads a queue from front to back without removing anything.
 */
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "framework/containers/LinkedListExtensions.h"
#include "framework/containers/NestedList.h"
#include "framework/containers/PeekableQueue.h"
#include "framework/containers/SerializedDictionary.h"
#include "framework/containers/TreeNode.h"

using Orvex::PeekableQueue;

namespace {

template <typename T>
std::vector<T> OldestOnwards(const PeekableQueue<T>& q) {
    std::vector<T> out;
    for (int i = 0; i < q.Count(); ++i) out.push_back(q.PeekOldestOnwardsAt(i));
    return out;
}

// Removing "a" from a ring of four frees the first slot, and "e" wraps round into it. The queue is
// then full, so "f" forces the growth to 8, and a plain copy of the slots would put "e" before
// "b".
TEST(PeekableQueueTest, GrowingAWrappedBufferKeepsTheOrder) {
    PeekableQueue<std::string> q(4);
    for (const char* s : {"a", "b", "c"}) EXPECT_TRUE(q.Enqueue(s));
    EXPECT_TRUE(q.Dequeue());
    EXPECT_TRUE(q.Enqueue("d"));
    EXPECT_TRUE(q.Enqueue("e"));
    EXPECT_EQ(q.capacity(), 4);
    EXPECT_EQ(q.PeekOldestOnwardsAt(0), "b");
    EXPECT_TRUE(q.Enqueue("f"));
    EXPECT_EQ(q.capacity(), 8);
    EXPECT_EQ(OldestOnwards(q), (std::vector<std::string>{"b", "c", "d", "e", "f"}));
    EXPECT_EQ(q.PeekLatestBackwardsAt(0), "f");
}

// Zero and negative capacities both fall back to 1024; filling it exactly must not grow it yet.
TEST(PeekableQueueTest, NonPositiveCapacityMeans1024AndGrowsOnThe1025th) {
    for (int cap : {0, -5}) {
        PeekableQueue<int> q(cap);
        EXPECT_EQ(q.capacity(), 1024);
        for (int i = 0; i < 1024; ++i) q.Enqueue(i);
        EXPECT_EQ(q.capacity(), 1024);
        q.Enqueue(1024);
        EXPECT_EQ(q.capacity(), 2048);
        EXPECT_EQ(q.Count(), 1025);
        EXPECT_EQ(q.PeekOldestOnwardsAt(0), 0);
        EXPECT_EQ(q.PeekLatestBackwardsAt(0), 1024);
    }
}

// An index past the end gives the default value, or with closest the last element in that
// direction: index 5 of three gives 3 from the oldest side and 1 from the latest. A negative index
// gives the default even with closest.
TEST(PeekableQueueTest, PeeksFollowTheBoundRule) {
    PeekableQueue<int> q;
    for (int v : {1, 2, 3}) q.Enqueue(v);
    struct Case {
        bool oldest;
        int index;
        bool closest;
        int expected;
    } cases[] = {
        {true, 0, false, 1}, {true, 2, false, 3}, {true, 5, false, 0},  {true, 5, true, 3},   {true, -1, false, 0},
        {false, 0, false, 3}, {false, 2, false, 1}, {false, 5, false, 0}, {false, 5, true, 1}, {false, -1, true, 0},
    };
    for (auto c : cases) {
        int got = c.oldest ? q.PeekOldestOnwardsAt(c.index, c.closest) : q.PeekLatestBackwardsAt(c.index, c.closest);
        EXPECT_EQ(got, c.expected) << (c.oldest ? "oldest " : "latest ") << c.index << " " << c.closest;
    }
}

// With nothing stored, closest has no element to fall back on, so the default comes back.
TEST(PeekableQueueTest, EmptyQueueRefusesDequeueAndPeeksDefault) {
    PeekableQueue<int> q(2);
    EXPECT_FALSE(q.Dequeue());
    EXPECT_EQ(q.Count(), 0);
    EXPECT_EQ(q.PeekLatestBackwardsAt(0, true), 0);
    EXPECT_EQ(q.PeekOldestOnwardsAt(0, true), 0);
    q.Enqueue(7);
    EXPECT_TRUE(q.Dequeue());
    EXPECT_FALSE(q.Dequeue());
    EXPECT_EQ(q.PeekLatestBackwardsAt(0), 0);
}

// Lookups use a live map built from data by the after-load hook. Setting through the indexer
// changes only that map, so data keeps its three pairs and "new" is lost at the next rebuild.
TEST(SerializedDictionaryTest, LastStoredPairWinsAndIndexerSetsStayOutOfTheStoredForm) {
    SerializedDictionary<std::string, int> d;
    d.data = {{"k", 1}, {"k", 2}, {"j", 5}};
    EXPECT_EQ(d.Count(), 0);  // nothing answers before the after-load hook
    d.OnAfterDeserialize();
    EXPECT_EQ(d["k"], 2);
    EXPECT_EQ(d.Count(), 2);
    d["new"] = 9;
    EXPECT_EQ(d["new"], 9);
    EXPECT_EQ(d.data.size(), 3u);
    d.OnBeforeSerialize();
    d.OnAfterDeserialize();
    EXPECT_FALSE(d.ContainsKey("new"));
    // Through a const reference the indexer cannot insert, so a missing key throws.
    const auto& cd = d;
    EXPECT_THROW(cd["missing"], std::out_of_range);
}

TEST(TreeNodeTest, ChildrenKeepInsertionOrderAndRemovalIsByIdentity) {
    TreeNode<int> root(0);
    auto a = root.AddChild(1);
    auto b = root.AddChild(2);
    auto grand = a->AddChild(11);
    ASSERT_EQ(root.Children().size(), 2u);
    EXPECT_EQ(root.Children().front()->Value(), 1);
    EXPECT_EQ(root.Children().back()->Value(), 2);
    // Carries the same value as the first child, to show that removal compares nodes, not values.
    TreeNode<int> stranger(1);
    EXPECT_FALSE(root.RemoveChild(&stranger));
    EXPECT_TRUE(root.RemoveChild(a));
    EXPECT_FALSE(root.RemoveChild(a));
    EXPECT_EQ(root.Children().size(), 1u);
    EXPECT_EQ(a->Children().front(), grand);  // the removed node keeps its subtree
}

TEST(NestedListTest, IndexesCountsAndEnumeratesInOrder) {
    NestedList<NestedArray<int>> cells;
    cells.List.push_back({{1, 2}});
    cells.List.push_back({{3}});
    EXPECT_EQ(cells.Count(), 2);
    EXPECT_EQ(cells[0][1], 2);
    int sum = 0;
    // Adds up the inner sizes, 2 + 1, so the loop must visit both arrays.
    for (const auto& a : cells) sum += static_cast<int>(a.List.size());
    EXPECT_EQ(sum, 3);
}

TEST(LinkedListExtensionsTest, AppendRangeAppendsInOrder) {
    std::list<int> l{1};
    LinkedListExtensions::AppendRange(l, std::vector<int>{2, 3});
    EXPECT_EQ(l, (std::list<int>{1, 2, 3}));
}

}  // namespace
