#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"
#include "framework/utils/CommonExtension.h"
#include "framework/utils/FileSupporter.h"
#include "framework/utils/Filterer.h"
#include "framework/utils/GameObjectExtension.h"
#include "framework/utils/TransformUtility.h"
#include "tests/support/Driver.h"

using namespace Orvex;
using engine::GameObject;
using engine::Transform;

namespace {

TEST(CommonExtensionTest, CutOffInclusiveTakesEndsInEitherOrder) {
    struct Case {
        float v, a, b, expected;
    } cases[] = {{5, 10, 0, 5}, {-3, 10, 0, 0}, {12, 0, 10, 10}, {7, 7, 7, 7}, {-1, -5, -2, -2}};
    for (auto c : cases) EXPECT_EQ(CommonExtension::CutOffInclusive(c.v, c.a, c.b), c.expected);
    EXPECT_EQ(CommonExtension::CutOffInclusive(15, 10, 0), 10);
    EXPECT_TRUE(std::isnan(CommonExtension::CutOffInclusive(std::numeric_limits<float>::quiet_NaN(), 0.f, 1.f)));
}

TEST(CommonExtensionTest, IsInSetAndRandomItem) {
    EXPECT_FALSE(CommonExtension::IsInSet(3));
    std::string a = "abc";
    EXPECT_TRUE(CommonExtension::IsInSet(a, std::string("x"), std::string("abc")));
    EXPECT_TRUE(CommonExtension::IsInSet(4, std::vector<int>{1, 4}));
    EXPECT_EQ(CommonExtension::RandomItem(std::vector<int>{}), 0);
    EXPECT_EQ(CommonExtension::RandomItem(std::vector<GameObject*>{}), nullptr);
    EXPECT_EQ(CommonExtension::RandomItem(std::vector<int>{9}), 9);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) seen.insert(CommonExtension::RandomItem(std::vector<int>{1, 2, 3}));
    EXPECT_EQ(seen.size(), 3u);
    int x = CommonExtension::PassTo(5, [](int& v) { v += 1; });
    EXPECT_EQ(x, 6);  // the configured object comes back
}

TEST(FiltererTest, FilterKeepsOrderAndCallsOncePerElement) {
    std::vector<int> v{1, 2, 3, 4, 5, 6};
    int calls = 0;
    auto even = Filterer::Filter(v, [&](int x) { ++calls; return x % 2 == 0; });
    EXPECT_EQ(even, (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(calls, 6);
    EXPECT_EQ(Filterer::Filter(v, &Filterer::IsGreaterThan<int>, 4), (std::vector<int>{5, 6}));
    EXPECT_EQ(Filterer::Filter(v, &Filterer::IsBetweenExclusive<int>, 2, 5), (std::vector<int>{3, 4}));
    EXPECT_EQ(Filterer::Filter(v, &Filterer::IsDivisibleBy, 3), (std::vector<int>{3, 6}));
    EXPECT_EQ(v.size(), 6u);
}

TEST(FiltererTest, PredicateTable) {
    EXPECT_TRUE(Filterer::IsDivisibleBy(0, 0));
    EXPECT_FALSE(Filterer::IsDivisibleBy(5, 0));
    EXPECT_TRUE(Filterer::IsDivisibleBy(6, 3));
    EXPECT_FALSE(Filterer::IsDivisibleBy(-6, 4));
    EXPECT_TRUE(Filterer::IsDivisibleBy(std::numeric_limits<int>::min(), -1));
    EXPECT_TRUE(Filterer::IsNotDivisibleBy(5, 0));
    EXPECT_FALSE(Filterer::IsBetweenExclusive(5, 5, 10));
    EXPECT_TRUE(Filterer::IsBetweenExclusive(5.5, 5.0, 10.0));
    EXPECT_TRUE(Filterer::IsLongerThan("abc", 2));
    EXPECT_FALSE(Filterer::IsShorterThan("abc", 3));
    EXPECT_TRUE(Filterer::IsLessThan(1.0f, 2.0f));
    int* none = nullptr;
    EXPECT_TRUE(Filterer::IsNull(none));
}

TEST(FiltererTest, LengthsCountUtf16Units) {
    struct Case {
        const char* text;
        int units;
    };
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"Vi\xe1\xbb\x87" "t", 4},                 // "Việt": 6 bytes, 4 units
        {"Ng\xc6\xb0\xe1\xbb\x9di ch\xc6\xa1i", 10},  // "Người chơi"
        {"\xf0\x9f\x8e\xb2!", 3},                // a die beyond the basic plane: two units
        {"a\xff" "b", 3},                         // a stray byte counts as its replacement
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_FALSE(Filterer::IsLongerThan(c.text, c.units));
        EXPECT_TRUE(Filterer::IsLongerThan(c.text, c.units - 1));
        EXPECT_FALSE(Filterer::IsShorterThan(c.text, c.units));
        EXPECT_TRUE(Filterer::IsShorterThan(c.text, c.units + 1));
    }
}

enum class Mode : int { None = 0, A = 1, B = 2, C = 4 };

TEST(FlagsHelperTest, OneSharedBitIsEnough) {
    EXPECT_TRUE(FlagsHelper::IsSet(static_cast<Mode>(6), static_cast<Mode>(3)));
    EXPECT_FALSE(FlagsHelper::IsSet(Mode::A, Mode::B));
    Mode m = Mode::None;
    FlagsHelper::Set(m, Mode::C);
    FlagsHelper::Set(m, Mode::A);
    EXPECT_EQ(static_cast<int>(m), 5);
    FlagsHelper::Unset(m, Mode::C);
    EXPECT_EQ(m, Mode::A);
}

TEST(FenwickTreeTest, PrefixSums) {
    FenwickTree t(8);
    t.Update(0, 1);
    t.Update(3, 2);
    t.Update(7, 5);
    struct Case {
        int x, sum;
    } cases[] = {{0, 1}, {2, 1}, {3, 3}, {7, 8}, {-1, 0}, {-50, 0}, {100, 8}};
    for (auto c : cases) EXPECT_EQ(t.Get(c.x), c.sum) << c.x;
    t.Update(8, 100);   // past the end: nothing
    t.Update(-1, 100);  // negative: nothing (and no endless loop)
    EXPECT_EQ(t.Get(7), 8);
    FenwickTree big;
    big.Update(9999, 4);
    EXPECT_EQ(big.Get(9999), 4);
}

class HierarchyTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneRegistry::Register("HierarchyScene", [](engine::Scene&) {});
        ASSERT_TRUE(driver.LoadScene("HierarchyScene"));
    }
    GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
        return GameObject::Create(name, parent ? parent->transform() : nullptr);
    }
    testsupport::Driver driver;
};

TEST_F(HierarchyTest, BreadthFirstFindsTheShallowestMatchAndTheNodeItself) {
    auto* root = Make("root");
    auto* c0 = Make("c0", root);
    Make("c1", root);
    Make("c2", root);
    auto* direct = Make("Score", root);  // child index 3
    auto* deep = Make("Score", c0);      // grandchild under the first child
    EXPECT_EQ(TransformUtility::FindFirstChildWithName(root->transform(), "root"), root->transform());
    EXPECT_EQ(TransformUtility::FindFirstChildWithName(root->transform(), "Score"), direct->transform());
    EXPECT_EQ(TransformUtility::FindChildrenWithName(root->transform(), "Score"),
              (std::vector<Transform*>{direct->transform(), deep->transform()}));
    EXPECT_EQ(TransformUtility::FindFirstChildWithName(root->transform(), "score"), nullptr);
    EXPECT_TRUE(TransformUtility::FindChildrenWithName(root->transform(), "none").empty());
    EXPECT_EQ(TransformUtility::FindFirstChildWithName(nullptr, "x"), nullptr);
}

TEST_F(HierarchyTest, InactiveNodesMatchOnlyWhenAsked) {
    auto* root = Make("root");
    auto* off = Make("Label", root);
    auto* hiddenParent = Make("box", root);
    auto* under = Make("Icon", hiddenParent);
    off->SetActive(false);
    hiddenParent->SetActive(false);
    EXPECT_EQ(TransformUtility::FindFirstChildWithName(root->transform(), "Label"), nullptr);
    EXPECT_EQ(TransformUtility::FindFirstChildWithName(root->transform(), "Label", true), off->transform());
    EXPECT_EQ(TransformUtility::FindFirstChildWithName(root->transform(), "Icon"), nullptr);
    EXPECT_EQ(TransformUtility::FindFirstChildWithName(root->transform(), "Icon", true), under->transform());
    under->SetTag("Player");
    EXPECT_EQ(TransformUtility::FindFirstChildWithTag(root->transform(), "Player"), nullptr);
    EXPECT_EQ(TransformUtility::FindChildrenWithTag(root->transform(), "Player", true).size(), 1u);
}

TEST_F(HierarchyTest, CentreTransformMovesTheParentAndReversesTheChildren) {
    auto* p = Make("p");
    auto* a = Make("a", p);
    auto* b = Make("b", p);
    auto* c = Make("c", p);
    a->transform()->SetPosition({0, 0, 0});
    b->transform()->SetPosition({2, 0, 0});
    c->transform()->SetPosition({4, 0, 0});
    TransformUtility::CentreTransform(p->transform());
    EXPECT_EQ(p->transform()->position(), (engine::Vector3{2, 0, 0}));
    EXPECT_EQ(a->transform()->position(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(c->transform()->position(), (engine::Vector3{4, 0, 0}));
    EXPECT_EQ(p->transform()->children(), (std::vector<Transform*>{c->transform(), b->transform(), a->transform()}));
    auto* leaf = Make("leaf");
    leaf->transform()->SetPosition({1, 1, 1});
    TransformUtility::CentreTransform(leaf->transform());
    EXPECT_EQ(leaf->transform()->position(), (engine::Vector3{1, 1, 1}));
}

TEST_F(HierarchyTest, LowestAncestor) {
    auto* r = Make("r");
    auto* m = Make("m", r);
    auto* l = Make("l", m);
    EXPECT_EQ(TransformUtility::GetLowestAncestor(l->transform()), r->transform());
    EXPECT_EQ(TransformUtility::GetLowestAncestor(r->transform()), r->transform());
    engine::LogCapture cap;
    EXPECT_EQ(TransformUtility::GetLowestAncestor(nullptr), nullptr);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "NullReferenceException in GetLowestAncestor: Transform is null."));
}

TEST_F(HierarchyTest, IfNotNullAndIfNullTreatDestroyedObjectsAsAbsent) {
    engine::Ref<GameObject> g = Make("gone");
    engine::Destroy(g);
    driver.Step(1);
    int ran = 0;
    EXPECT_EQ(CommonExtension::IfNotNull(g, [&](engine::Ref<GameObject>&) { ++ran; }), g);
    EXPECT_EQ(ran, 0);
    CommonExtension::IfNull(g, [&] { ++ran; });
    EXPECT_EQ(ran, 1);
    auto* live = Make("live");
    CommonExtension::IfNotNull(live, [&] { ++ran; });
    CommonExtension::IfNotNull(engine::Ref<GameObject>(live), [&](engine::Ref<GameObject>& r) { ran += r ? 10 : 0; });
    std::function<void(GameObject*)> none;
    CommonExtension::IfNotNull(live, none);
    EXPECT_EQ(ran, 12);
}

TEST_F(HierarchyTest, TryInstantiateCopiesOnlyPresentTemplates) {
    auto* tpl = Make("Mark");
    auto* parent = Make("Board");
    parent->transform()->SetPosition({10, 0, 0});
    tpl->transform()->SetLocalPosition({1, 0, 0});
    GameObject* copy = GameObjectExtension::TryInstantiate(tpl, parent->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_EQ(copy->transform()->localPosition(), (engine::Vector3{1, 0, 0}));
    GameObject* placed = GameObjectExtension::TryInstantiate(tpl, {3, 4, 0}, engine::Quaternion::identity(), parent->transform());
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->transform()->position(), (engine::Vector3{3, 4, 0}));
    GameObject* out = placed;
    EXPECT_TRUE(GameObjectExtension::TryInstantiate(tpl, out));
    EXPECT_NE(out, placed);

    engine::Ref<GameObject> held = tpl;
    engine::Destroy(tpl);
    driver.Step(1);
    EXPECT_EQ(GameObjectExtension::TryInstantiate(held), nullptr);
    out = parent;
    EXPECT_FALSE(GameObjectExtension::TryInstantiate(held, out));
    EXPECT_EQ(out, nullptr);
    engine::Prefab missing;
    EXPECT_EQ(GameObjectExtension::TryInstantiate(missing, parent->transform()), nullptr);
}

// A component template of its own type, carried over to the copies.
struct MarkValue : engine::Component {
    int value = 0;
};

// The component forms: the copy comes back as the template's type, placed as asked.
TEST_F(HierarchyTest, TryInstantiateComponentForms) {
    auto* tpl = Make("Mark");
    tpl->transform()->SetLocalPosition({1, 0, 0});
    auto* mark = tpl->AddComponent<MarkValue>();
    mark->value = 7;
    auto* parent = Make("Board");
    parent->transform()->SetPosition({10, 0, 0});
    const engine::Quaternion turned = engine::Quaternion::Euler(0, 0, 90);
    const MarkValue* source = mark;

    MarkValue* asIs = GameObjectExtension::TryInstantiate(source);
    ASSERT_NE(asIs, nullptr);
    EXPECT_NE(asIs, mark);
    EXPECT_EQ(asIs->value, 7);
    EXPECT_EQ(asIs->transform()->position(), (engine::Vector3{1, 0, 0}));
    MarkValue* placed = GameObjectExtension::TryInstantiate(source, {3, 4, 0}, turned);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->transform()->position(), (engine::Vector3{3, 4, 0}));
    EXPECT_NEAR(placed->transform()->rotation().eulerAngles().z, 90, 1e-3);
    MarkValue* placedUnder = GameObjectExtension::TryInstantiate(source, {3, 4, 0}, turned, parent->transform());
    ASSERT_NE(placedUnder, nullptr);
    EXPECT_EQ(placedUnder->transform()->parent(), parent->transform());
    EXPECT_EQ(placedUnder->transform()->position(), (engine::Vector3{3, 4, 0}));
    MarkValue* under = GameObjectExtension::TryInstantiate(source, parent->transform());
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->transform()->parent(), parent->transform());
    EXPECT_EQ(under->transform()->localPosition(), (engine::Vector3{1, 0, 0}));

    MarkValue* out = nullptr;
    EXPECT_TRUE(GameObjectExtension::TryInstantiate(source, out));
    EXPECT_NE(out, nullptr);
    EXPECT_TRUE(GameObjectExtension::TryInstantiate(source, {5, 0, 0}, turned, out));
    EXPECT_EQ(out->transform()->position(), (engine::Vector3{5, 0, 0}));
    EXPECT_TRUE(GameObjectExtension::TryInstantiate(source, {6, 0, 0}, turned, parent->transform(), out));
    EXPECT_EQ(out->transform()->parent(), parent->transform());
    EXPECT_TRUE(GameObjectExtension::TryInstantiate(source, parent->transform(), out));
    EXPECT_EQ(out->transform()->localPosition(), (engine::Vector3{1, 0, 0}));

    // a destroyed template: absent, and every out form says false and leaves nothing
    engine::Ref<MarkValue> held = mark;
    engine::Destroy(tpl);
    driver.Step(1);
    ASSERT_FALSE(held);
    const MarkValue* gone = held.get();
    EXPECT_EQ(GameObjectExtension::TryInstantiate(gone), nullptr);
    EXPECT_EQ(GameObjectExtension::TryInstantiate(gone, parent->transform()), nullptr);
    out = asIs;
    EXPECT_FALSE(GameObjectExtension::TryInstantiate(gone, out));
    EXPECT_EQ(out, nullptr);
    out = asIs;
    EXPECT_FALSE(GameObjectExtension::TryInstantiate(gone, {1, 1, 0}, turned, parent->transform(), out));
    EXPECT_EQ(out, nullptr);
}

TEST(FileSupporterTest, WriteThatFailsOnlyAtFlushOrCloseIsAFailure) {
    // the device is always full: the open and the buffered write succeed, the flush fails
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    engine::LogCapture log;
    EXPECT_FALSE(FileSupporter::WriteFile("/dev/full", std::string("a short text")));
    EXPECT_FALSE(FileSupporter::WriteFile("/dev/full", std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(log.Count("cannot write /dev/full"), 2u);
}

TEST(FileSupporterTest, WriteCreatesTheFolderAndReplacesContent) {
    auto dir = std::filesystem::temp_directory_path() / ("orvex_files_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::string path = (dir / "a" / "b" / "note.txt").string();
    EXPECT_TRUE(FileSupporter::WriteFile(path, std::string("first text")));
    EXPECT_TRUE(FileIO::WriteFile(path, std::string("xy"), true));
    std::ifstream in(path);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "xy");
    EXPECT_TRUE(FileSupporter::WriteFile(path, std::vector<std::uint8_t>{0xEF, 0x00, 0x41}, false));
    EXPECT_EQ(std::filesystem::file_size(path), 3u);

    std::filesystem::create_directories(dir / "res" / "Cat");
    std::ofstream(dir / "res" / "Cat" / "one.json") << "1";
    std::ofstream(dir / "res" / "Cat" / "two.txt") << "2";
    engine::Resources::SetRoot(dir / "res");
    std::vector<std::string> texts;
    FileSupporter::ReadResourcesText("Cat", [&](const std::string& t) { texts.push_back(t); });
    FileSupporter::ReadResourcesText("Cat", nullptr);
    engine::Resources::SetRoot({});
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"1", "2"}));
    std::filesystem::remove_all(dir);
}

}  // namespace
