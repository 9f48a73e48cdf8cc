#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Widgets.h"
#include "tests/engine/ui/UiParts.h"
#include "tests/support/Driver.h"

using namespace engine;

namespace {
RectTransform* Rt(const std::string& name, Transform* parent, Vector2 pos, Vector2 size) {
    GameObject* g = GameObject::CreateWith<RectTransform>(name, parent);
    auto* r = static_cast<RectTransform*>(g->transform());
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(pos);
    return r;
}
RectTransform* Screen1000(testsupport::Driver& d) {
    d.SetScreen(1000, 1000);
    EventSystem::Install();
    return uitest::Canvas0();
}
// A field 400 x 80 in the middle of the screen.
InputField* Field(RectTransform* root) {
    RectTransform* r = Rt("InputField", root, {0, 0}, {400, 80});
    r->gameObject()->AddComponent<Image>();
    RectTransform* t = Rt("Text", r, {0, 0}, {380, 70});
    auto* text = t->gameObject()->AddComponent<Text>();
    text->raycastTarget = false;
    RectTransform* p = Rt("Placeholder", r, {0, 0}, {380, 70});
    auto* ph = p->gameObject()->AddComponent<Text>();
    ph->text = "Enter text...";
    ph->raycastTarget = false;
    auto* f = r->gameObject()->AddComponent<InputField>();
    f->textComponent = text;
    f->placeholder = ph;
    f->caretBlinkRate = 0;  // a steady caret keeps the shown text predictable
    return f;
}
void TypeText(testsupport::Driver& d, const std::string& s) {
    Input::FeedText(s);
    d.Step();
}
}  // namespace

TEST(InputField, CharacterLimitAndContentType) {
    struct Case { const char* name; InputField::ContentType type; int limit; std::string typed; std::string expect; };
    const Case cases[] = {
        {"no limit", InputField::ContentType::Standard, 0, "Hello world", "Hello world"},
        {"limit of five", InputField::ContentType::Standard, 5, "abcdefg", "abcde"},
        {"limit counts characters, not bytes", InputField::ContentType::Standard, 3, "Việt Nam", "Việ"},
        {"integer keeps digits and a leading minus", InputField::ContentType::IntegerNumber, 0, "-12a-3.5", "-1235"},
        {"integer with a limit", InputField::ContentType::IntegerNumber, 3, "98765", "987"},
        {"control characters stay out", InputField::ContentType::Standard, 0, "a\tb", "ab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::Driver d;
        InputField* f = Field(Screen1000(d));
        f->contentType = c.type;
        f->characterLimit = c.limit;
        f->ActivateInputField();
        TypeText(d, c.typed);
        EXPECT_EQ(f->text(), c.expect);
        f->DeactivateInputField();
        f->SetText(c.typed);  // text set from code keeps to the same rules
        EXPECT_EQ(f->text(), c.expect);
    }
}

TEST(InputField, TypingOnlyWhileFocusedWithBackspaceReturnAndEvents) {
    testsupport::Driver d;
    InputField* f = Field(Screen1000(d));
    std::vector<std::string> changed, ended;
    f->onValueChanged.AddListener([&](std::string s) { changed.push_back(s); });
    f->onEndEdit.AddListener([&](std::string s) { ended.push_back(s); });
    TypeText(d, "ignored");
    EXPECT_EQ(f->text(), "");
    d.Click({500, 500});
    EXPECT_TRUE(f->isFocused());
    TypeText(d, "abc");
    EXPECT_EQ(f->text(), "abc");
    EXPECT_EQ(f->textComponent->text, "abc|");
    EXPECT_FALSE(f->placeholder->enabled());
    d.PressKey(KeyCode::Backspace);
    EXPECT_EQ(f->text(), "ab");
    TypeText(d, "\bz");
    EXPECT_EQ(f->text(), "az");
    EXPECT_EQ(changed, (std::vector<std::string>{"abc", "ab", "az"}));  // once a frame
    d.PressKey(KeyCode::Return);
    EXPECT_FALSE(f->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"az"}));
    EXPECT_EQ(f->textComponent->text, "az");
}

TEST(InputField, EscapeRestoresAndAPressElsewhereEndsTheEdit) {
    testsupport::Driver d;
    InputField* f = Field(Screen1000(d));
    f->SetText("start");
    std::vector<std::string> ended;
    f->onEndEdit.AddListener([&](std::string s) { ended.push_back(s); });
    f->ActivateInputField();
    TypeText(d, "ed");
    EXPECT_EQ(f->text(), "started");
    d.PressKey(KeyCode::Escape);
    EXPECT_EQ(f->text(), "start");
    f->ActivateInputField();
    TypeText(d, "!");
    d.Click({100, 100});
    EXPECT_FALSE(f->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"start", "start!"}));
    f->SetText("");
    EXPECT_TRUE(f->placeholder->enabled());
}

TEST(Dropdown, OpensAListAndAClickChooses) {
    testsupport::Driver d;
    RectTransform* root = Screen1000(d);
    RectTransform* r = Rt("Dropdown", root, {0, 200}, {400, 80});
    r->gameObject()->AddComponent<Image>();
    RectTransform* cap = Rt("Label", r, {0, 0}, {380, 70});
    auto* label = cap->gameObject()->AddComponent<Text>();
    label->raycastTarget = false;
    auto* dd = r->gameObject()->AddComponent<Dropdown>();
    dd->captionText = label;
    dd->AddOptions({"Red", "Green", "Blue"});
    std::vector<int> chosen;
    dd->onValueChanged.AddListener([&](int v) { chosen.push_back(v); });
    d.Step();
    EXPECT_EQ(label->text, "Red");
    // the drop-down spans y 660..740; its rows open below it, 80 each
    d.Click({500, 700});
    ASSERT_TRUE(dd->IsExpanded());
    EXPECT_EQ(dd->list()->transform()->childCount(), 3);
    d.Click({500, 660 - 80 * 2 - 40});
    EXPECT_FALSE(dd->IsExpanded());
    EXPECT_EQ(dd->value(), 2);
    EXPECT_EQ(label->text, "Blue");
    EXPECT_EQ(chosen, (std::vector<int>{2}));
    // a click outside the open list closes it and changes nothing
    d.Click({500, 700});
    ASSERT_TRUE(dd->IsExpanded());
    d.Click({50, 50});
    EXPECT_FALSE(dd->IsExpanded());
    EXPECT_EQ(dd->value(), 2);
    dd->SetValue(9);
    EXPECT_EQ(dd->value(), 2);  // held to the options
    dd->SetValueWithoutNotify(0);
    EXPECT_EQ(label->text, "Red");
    EXPECT_EQ(chosen.size(), 1u);
}

// A press acts at the point where it happened: the pointer arriving from elsewhere just before
// it, or moving on just after it within the same frame, does not move the press or its click.
TEST(PointerInput, APressActsWhereItHappened) {
    testsupport::Driver d;
    RectTransform* root = Screen1000(d);
    int left = 0, right = 0;
    auto button = [root](const std::string& name, Vector2 pos, int* clicks) {
        RectTransform* r = Rt(name, root, pos, {200, 200});
        r->gameObject()->AddComponent<Image>()->raycastTarget = true;
        r->gameObject()->AddComponent<Button>()->onClick.AddListener([clicks] { ++*clicks; });
    };
    button("Left", {-300, 0}, &left);
    button("Right", {300, 0}, &right);
    d.Step(1);
    // the pointer last seen over the right button, then a press and release over the left one
    // as a window reports them: each with its own point, moves after it in the same frame
    Input::FeedMouseMove({800, 500});
    d.Step(1);
    Input::FeedMouseButton(0, true, {200, 500});
    Input::FeedMouseMove({820, 510});
    d.Step(1);
    EXPECT_EQ(Input::mousePosition().x, 200);
    Input::FeedMouseButton(0, false, {200, 500});
    Input::FeedMouseMove({830, 520});
    d.Step(1);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 0);
    d.Step(1);
    EXPECT_EQ(Input::mousePosition().x, 830) << "the moves after the release count next frame";
    // a click of one frame, down and up at the same point
    Input::FeedMouseButton(0, true, {800, 500});
    Input::FeedMouseButton(0, false, {800, 500});
    d.Step(2);
    EXPECT_EQ(right, 1);
}

// A tap in the very first frame of a new screen reaches its button (the screen is laid out
// before the pointers are handed out), as does a press and release across that frame.
TEST(PointerInput, ATapInTheFirstFrameOfAScreenIsKept) {
    testsupport::Driver d;
    d.SetScreen(1000, 1000);
    EventSystem::Install();
    static int clicks = 0;
    clicks = 0;
    SceneRegistry::Register("FirstFrameScreen", [](Scene&) {
        RectTransform* root = uitest::Canvas0();
        RectTransform* r = Rt("Play", root, {0, 0}, {300, 300});
        r->gameObject()->AddComponent<Image>()->raycastTarget = true;
        r->gameObject()->AddComponent<Button>()->onClick.AddListener([] { ++clicks; });
    });
    for (bool acrossFrames : {false, true}) {
        SCOPED_TRACE(acrossFrames ? "press before, release in the first frame" : "tap in the first frame");
        clicks = 0;
        SceneManager::LoadScene("FirstFrameScreen");
        if (acrossFrames) Input::FeedMouseButton(0, true, {500, 500});
        d.Step(1);  // the switch happens at the end of this frame
        ASSERT_EQ(SceneManager::GetActiveScene().name(), "FirstFrameScreen");
        if (!acrossFrames) Input::FeedMouseButton(0, true, {500, 500});
        Input::FeedMouseButton(0, false, {500, 500});
        d.Step(2);
        EXPECT_EQ(clicks, acrossFrames ? 0 : 1) << "a press begun on the screen before belongs to it";
    }
}
