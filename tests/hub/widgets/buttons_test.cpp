// The pause, resume, close and tap buttons and the in-game canvas's click event.
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Widgets.h"
#include "tests/hub/widgets/WidgetTestSupport.h"

using namespace MultiplayerGames;

namespace {

// Drives small UI components through a stepped engine loop and checks what a press changes: the
// game state, the sounds played, the objects left alive and the handlers called. A test builds its
// objects, adds the engine button before the component under test, and steps once so that Start
// can connect the two before pressing. Sounds never reach an audio device, because SetUp swaps the
// play hook for one that appends to a list. The canvas case differs: its event is static, so it is
// raised without any button.
class WidgetButtonsTest : public widgettest::WidgetTest {
protected:
    // The base fixture is set up first and the hook replaced after it, so the recorder is the one
    // in place when the test body runs.
    void SetUp() override {
        WidgetTest::SetUp();
        Orvex::AudioAgent::Ops().play = [this](engine::Component* c) { played.push_back(c); };
    }
    // A profile holder with a tap sound, as the boot scene has.
    engine::Component* AddProfile() {
        // Holder and sound sit on one object, which lets a test get from the returned sound back
        // to the holder with GetComponent.
        auto* go = engine::GameObject::Create("GameHManager");
        auto* holder = go->AddComponent<GameHManager>();
        auto* sound = go->AddComponent<engine::Image>();  // any component stands for the sound source
        holder->tapButtonAudio = sound;
        return sound;
    }
    static engine::Button* ButtonOn(engine::Transform* t) { return t->gameObject()->AddComponent<engine::Button>(); }
    std::vector<engine::Component*> played;
};

TEST_F(WidgetButtonsTest, PauseAndResumeDriveTheGameState) {
    engine::Component* sound = AddProfile();
    auto* pauseRoot = Ui("PauseButton");
    engine::Button* pause = ButtonOn(Ui("Icon", pauseRoot));  // a button under it counts
    pauseRoot->gameObject()->AddComponent<UIPauseButton>();
    auto* resumeRt = Ui("ResumeButton");
    engine::Button* resume = ButtonOn(resumeRt);
    resumeRt->gameObject()->AddComponent<ResumeButton>();
    driver.Step();  // Start
    ASSERT_EQ(GameHManager::Instances.get(), sound->GetComponent<GameHManager>());

    GameManager::ResumeGame();
    struct Case { engine::Button* b; LevelState after; size_t sounds; };
    // The sound counts are running totals, not per press. The fourth press pauses a game that is
    // already paused: the state stays PAUSED, yet the tap still plays and the total goes from 2 to
    // 3.
    const Case cases[] = {{pause, LevelState::PAUSED, 1}, {resume, LevelState::PLAYING, 1}, {pause, LevelState::PAUSED, 2},
                          {pause, LevelState::PAUSED, 3}, {resume, LevelState::PLAYING, 3}};
    for (const auto& c : cases) {
        c.b->Press();
        EXPECT_EQ(GameManager::levelState(), c.after);
        EXPECT_EQ(played.size(), c.sounds);  // only the pause button taps
    }
    for (auto* p : played) EXPECT_EQ(p, sound);
}

TEST_F(WidgetButtonsTest, WithoutAProfileThePauseButtonIsSilent) {
    auto* rt = Ui("PauseButton");
    engine::Button* pause = ButtonOn(rt);
    rt->gameObject()->AddComponent<UIPauseButton>();
    driver.Step();
    GameManager::ResumeGame();
    pause->Press();
    EXPECT_EQ(GameManager::levelState(), LevelState::PAUSED);
    EXPECT_TRUE(played.empty());
}

// Each component is started on an object with no button. Two steps must pass without a crash, and
// the state must still be INITIAL.
TEST_F(WidgetButtonsTest, ButtonlessComponentsDoNothing) {
    Ui("A")->gameObject()->AddComponent<UIPauseButton>();
    Ui("B")->gameObject()->AddComponent<ResumeButton>();
    Ui("C")->gameObject()->AddComponent<CloseButton>();
    Ui("D")->gameObject()->AddComponent<TapButton>();
    driver.Step(2);
    EXPECT_EQ(GameManager::levelState(), LevelState::INITIAL);
}

TEST_F(WidgetButtonsTest, CloseButtonDestroysTheWholeDialog) {
    AddProfile();
    auto* dialog = Ui("Dialog");
    auto* panel = Ui("Panel", dialog);
    // The button sits two levels down, Dialog > Panel > Close, so removing just its parent would
    // leave the dialog alive and fail the test.
    auto* closeRt = Ui("Close", panel);
    engine::Button* close = ButtonOn(closeRt);
    closeRt->gameObject()->AddComponent<CloseButton>();
    auto* other = Ui("Other");
    driver.Step();
    // The reference is taken while the dialog lives. It turns false once the object is destroyed,
    // which a raw pointer could not show.
    engine::Ref<engine::GameObject> dialogRef(dialog->gameObject());
    close->Press();
    EXPECT_EQ(played.size(), 1u);
    driver.Step();
    EXPECT_FALSE(dialogRef);
    EXPECT_TRUE(engine::IsAlive(other->gameObject()));
}

TEST_F(WidgetButtonsTest, TapButtonSpringsItsFirstChildThenCallsEveryHandler) {
    auto* rt = Ui("Tap");
    engine::Button* button = ButtonOn(rt);
    auto* handle = Ui("Handle", rt);
    handle->SetSizeDelta({100, 80});
    Ui("Second", rt)->SetSizeDelta({50, 50});
    auto* tap = rt->gameObject()->AddComponent<TapButton>();
    driver.Step();
    ASSERT_EQ(tap->handle.get(), handle);

    std::vector<int> calls;
    tap->onClick.AddListener([&] { calls.push_back(1); });
    tap->onClick.AddListener([&] { calls.push_back(2); });
    button->Press();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));  // at once, in the order added
    driver.StepSeconds(0.1);
    // The size started at 100 by 80 and both axes reach 140, so the spring heads for a square and
    // does not scale each axis by one factor.
    EXPECT_NEAR(handle->sizeDelta().x, 140, 0.5f);
    EXPECT_NEAR(handle->sizeDelta().y, 140, 0.5f);
    button->Press();  // while it springs: no new spring, the handlers still run
    EXPECT_EQ(calls.size(), 4u);
    driver.StepSeconds(0.2);
    // By now 0.3 s have passed since the first press. Coming back to 100 by 80 shows that the
    // press at 0.1 s did not take the swollen 140 as the new resting size.
    EXPECT_NEAR(handle->sizeDelta().x, 100, 1e-3f);
    EXPECT_NEAR(handle->sizeDelta().y, 80, 1e-3f);
    EXPECT_FALSE(engine::DOTween::IsTweening(handle));
    // the next click springs again from the size it has then
    handle->SetSizeDelta({60, 60});
    button->Press();
    driver.StepSeconds(0.3);
    EXPECT_NEAR(handle->sizeDelta().x, 60, 1e-3f);
    EXPECT_EQ(calls.size(), 6u);
}

TEST_F(WidgetButtonsTest, TapButtonWithoutChildOrHandlers) {
    auto* rt = Ui("Tap");
    engine::Button* button = ButtonOn(rt);
    auto* tap = rt->gameObject()->AddComponent<TapButton>();
    driver.Step();
    EXPECT_FALSE(tap->handle);
    button->Press();  // nothing to call: fine
    int calls = 0;
    tap->onClick.AddListener([&] { ++calls; });
    button->Press();
    EXPECT_EQ(calls, 1);
}

TEST_F(WidgetButtonsTest, PlayingCanvasRaisesTheSharedClickEvent) {
    auto* first = Ui("PlayingCanvas")->gameObject()->AddComponent<PlayingCanvas>();
    EXPECT_EQ(PlayingCanvas::Instances.get(), first);
    auto* second = Ui("PlayingCanvas")->gameObject()->AddComponent<PlayingCanvas>();
    EXPECT_EQ(PlayingCanvas::Instances.get(), second);  // the newest

    std::vector<bool> seen;
    int id = PlayingCanvas::onClick.AddListener([&](bool isBlue) { seen.push_back(isBlue); });
    // Either instance reaches the same listener, although the first is no longer the one that
    // Instances names.
    second->OnClick(true);
    first->OnClick(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    PlayingCanvas::onClick.RemoveListener(id);
    second->OnClick(true);
    EXPECT_EQ(seen.size(), 2u);
    // the event outlives the scene; its listeners stay until removed
    PlayingCanvas::onClick.AddListener([&](bool isBlue) { seen.push_back(isBlue); });
    ASSERT_TRUE(driver.LoadScene("WidgetScene"));
    EXPECT_FALSE(PlayingCanvas::Instances);
    PlayingCanvas::onClick.Invoke(false);
    EXPECT_EQ(seen.size(), 3u);
}

}  // namespace
