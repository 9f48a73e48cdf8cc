// The screen tint, the instruction pages and the first-visit overlay.
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "framework/settings/Statistics.h"
#include "tests/hub/widgets/WidgetTestSupport.h"

using namespace MultiplayerGames;

namespace {

// Checks three overlays frame by frame through the stepped driver. The fader tests register a
// template, let FadeView build from it and follow the tint's alpha until the object is destroyed.
// The instruction pages are the direct children of their root and are collected once the component
// has started, so a step has to come before they can be shown. The Instructor tests depend on the
// scene-load count in Statistics and on the touch handlers in TouchSupporter, both of which
// outlive a single overlay.
class WidgetOverlaysTest : public widgettest::WidgetTest {
protected:
    // The factory runs when a fader is asked for, so nothing is in the scene after registering.
    // Passing false builds the same object without its Tint child, for the case where the fader
    // has nothing to colour.
    static void RegisterFader(bool withImage = true) {
        engine::Templates::Register(UIViewFader::path, [withImage] {
            auto* go = Ui("ViewFader")->gameObject();
            go->AddComponent<engine::Canvas>();
            go->AddComponent<UIViewFader>();
            if (withImage) Ui("Tint", go->transform())->gameObject()->AddComponent<engine::Image>();
            return go;
        });
    }
    // Looks the image up through the fader in the scene and gives null when there is no fader.
    static engine::Image* Tint() {
        auto* f = engine::FindObjectOfType<UIViewFader>();
        return f ? f->GetComponentInChildren<engine::Image>() : nullptr;
    }
};

TEST_F(WidgetOverlaysTest, FadeViewTintsDarkensClearsAndGoes) {
    RegisterFader();
    struct Case { bool defaults; engine::Color color; float out, in; };
    // The first row calls FadeView with no arguments, so its colour and its 0.25 s each way are
    // the expected defaults. The second takes 0.2 s to darken and 0.7 s to clear.
    const Case cases[] = {{true, engine::Color(0, 0, 0, 0), 0.25f, 0.25f},
                          {false, engine::Color(1, 0.5f, 0, 1), 0.2f, 0.7f},
                          {false, engine::Color(0, 0, 1, 1), 0, 0.7f}};  // no darkening: at once
    for (const auto& c : cases) {
        SCOPED_TRACE(c.out);
        if (c.defaults)
            UIViewFader::FadeView();
        else
            UIViewFader::FadeView(c.color, c.out, c.in);
        engine::Image* tint = Tint();
        ASSERT_NE(tint, nullptr);
        // The Ref turns empty when the fader is destroyed, while tint is a raw pointer that would
        // dangle. The loop therefore tests copy before it touches tint.
        engine::Ref<engine::GameObject> copy(engine::FindObjectOfType<UIViewFader>()->gameObject());
        EXPECT_FLOAT_EQ(tint->color.a, 0);
        EXPECT_FLOAT_EQ(tint->color.r, c.color.r);
        EXPECT_FLOAT_EQ(tint->color.g, c.color.g);
        EXPECT_FLOAT_EQ(tint->color.b, c.color.b);
        const double start = Now(), frame = driver.frameSeconds;
        float peak = 0;
        double peakAt = -1, goneAt = -1;
        // Runs 0.3 s past the expected end, 1.2 s in all for the second row, so the destruction
        // falls inside the loop.
        while (Now() - start < c.out + c.in + 0.3) {
            driver.Step();
            const double t = Now() - start;
            if (!copy) {
                if (goneAt < 0) goneAt = t;
                continue;
            }
            EXPECT_FLOAT_EQ(tint->color.g, c.color.g);  // only the alpha moves
            EXPECT_LE(tint->color.a, 0.8f + 1e-5f);
            // The strict comparison keeps the time of the first frame at the highest alpha; later
            // frames that only equal it do not move peakAt.
            if (tint->color.a > peak) {
                peak = tint->color.a;
                peakAt = t;
            }
        }
        // With no darkening time the first sample comes a frame after the start, when clearing may
        // have begun, so the peak may be up to 0.1 short of 0.8.
        EXPECT_NEAR(peak, 0.8f, c.out > 0 ? 0.01f : 0.1f);
        EXPECT_NEAR(peakAt, c.out, frame + 1e-6);
        EXPECT_GT(goneAt, c.out + c.in - 1e-6);
        // The fader may outlive its fade by at most two frames: in the first row it goes between
        // 0.5 s and 0.5 s plus two frames.
        EXPECT_LT(goneAt, c.out + c.in + 2 * frame + 1e-6);
    }
}

TEST_F(WidgetOverlaysTest, FadeViewDrawsAboveTheDialogs) {
    RegisterFader();
    UIViewFader::FadeView();
    UIViewFader::FadeView();
    driver.Step();  // Start
    auto faders = engine::FindObjectsOfType<UIViewFader>();
    ASSERT_EQ(faders.size(), 2u);
    int a = faders[0]->GetComponent<engine::Canvas>()->sortingOrder, b = faders[1]->GetComponent<engine::Canvas>()->sortingOrder;
    // Taking the lower of the two orders proves both are above the dialogs' base. They must also
    // differ, so that overlapping faders have a definite drawing order.
    EXPECT_GT(std::min(a, b), Orvex::UIManager::kBaseSortOrder);
    EXPECT_NE(a, b);
}

TEST_F(WidgetOverlaysTest, FadeViewWithoutTemplateOrImageLeavesNothing) {
    UIViewFader::FadeView();
    EXPECT_EQ(engine::FindObjectOfType<UIViewFader>(), nullptr);
    RegisterFader(false);
    // Here the template exists, so an object is built, but without an image it has to be gone
    // after one step.
    UIViewFader::FadeView();
    driver.Step();
    EXPECT_EQ(engine::FindObjectOfType<UIViewFader>(), nullptr);
}

TEST_F(WidgetOverlaysTest, InstructionsShowOnePageAtATime) {
    auto* root = Ui("Instructions");
    engine::GameObject* pages[3];
    for (int i = 0; i < 3; ++i) pages[i] = Ui("Page" + std::to_string(i), root)->gameObject();
    Ui("Deep", pages[0]->transform());  // not a page: not a direct child
    auto* ins = root->gameObject()->AddComponent<Instructions>();
    ins->ShowInstructionAt(0);  // before it starts there are no pages: nothing
    EXPECT_TRUE(pages[0]->activeSelf());
    driver.Step();
    ASSERT_EQ(ins->pages.size(), 3u);
    EXPECT_EQ(Instructions::instance.get(), ins);
    for (auto* p : pages) EXPECT_FALSE(p->activeSelf());
    struct Case { int index; int shown; };
    // The rows build on each other: an index outside 0 to 2 leaves the current page alone. So 3
    // and -1 still show page 2 from the row before, and 99 still shows page 0.
    const Case cases[] = {{1, 1}, {2, 2}, {3, 2}, {-1, 2}, {0, 0}, {99, 0}};
    for (const auto& c : cases) {
        ins->ShowInstructionAt(c.index);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(pages[i]->activeSelf(), i == c.shown) << c.index << " page " << i;
    }
    ins->HideAll();
    for (auto* p : pages) EXPECT_FALSE(p->activeSelf());
}

TEST_F(WidgetOverlaysTest, InstructorShowsOnTheFirstVisitOnlyUntilATap) {
    struct Case { bool onlyDeactivate; int earlierLoads; bool shownAtStart; };
    // A load count of 1 is the first visit. Counts can only grow within the test, so the rows are
    // in rising order and loads carries over; the second row reports no new load.
    const Case cases[] = {{false, 1, true}, {true, 1, true}, {false, 2, false}, {true, 3, false}};
    int loads = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.earlierLoads);
        SCOPED_TRACE(c.onlyDeactivate);
        while (loads < c.earlierLoads) {
            Orvex::Statistics::ReportSceneLoad("WidgetScene");
            ++loads;
        }
        ASSERT_EQ(Orvex::Statistics::GetSceneLoadCountInHistory("WidgetScene"), c.earlierLoads);
        engine::GameObject* overlay = nullptr;
        {
            engine::BuildScope scope;  // as a scene builder sets the field before the overlay wakes
            overlay = Ui("Instructor")->gameObject();
            overlay->AddComponent<Instructor>()->onlyDeactivate = c.onlyDeactivate;
        }
        // Without onlyDeactivate the overlay is destroyed, after which the raw pointer must not be
        // read; the Ref tells whether it still exists.
        engine::Ref<engine::GameObject> ref(overlay);
        driver.Step(2);
        if (c.shownAtStart) {
            ASSERT_TRUE(ref);
            EXPECT_TRUE(overlay->activeSelf());
            EXPECT_FALSE(overlay->GetComponent<Instructor>()->handler.empty());
            driver.Tap({100, 1800});
            driver.Step();
        }
        // Shown and tapped or never shown, the end state is the same: inactive but alive with
        // onlyDeactivate, destroyed without it. The surviving one is removed here so the next row
        // starts with no overlay.
        if (c.onlyDeactivate) {
            ASSERT_TRUE(ref);
            EXPECT_FALSE(overlay->activeSelf());
            engine::Destroy(overlay);
            driver.Step();
        } else {
            EXPECT_FALSE(ref);
        }
        EXPECT_EQ(Orvex::TouchSupporter::LocalCount(), 0u);  // no handler left behind
    }
}

TEST_F(WidgetOverlaysTest, InstructorReenabledOnTheFirstVisitWaitsForANewTap) {
    Orvex::Statistics::ReportSceneLoad("WidgetScene");
    engine::GameObject* overlay;
    {
        engine::BuildScope scope;
        overlay = Ui("Instructor")->gameObject();
        overlay->AddComponent<Instructor>()->onlyDeactivate = true;
    }
    driver.Step();
    driver.Tap({500, 500});
    driver.Step();
    ASSERT_FALSE(overlay->activeSelf());
    overlay->SetActive(true);
    driver.Step(2);
    EXPECT_TRUE(overlay->activeSelf());
    // Waking again registers one handler, and the tap that closed the overlay earlier does not
    // count for this showing.
    EXPECT_EQ(Orvex::TouchSupporter::LocalCount(), 1u);
    driver.Tap({10, 10});
    driver.Step();
    EXPECT_FALSE(overlay->activeSelf());
}

}  // namespace
