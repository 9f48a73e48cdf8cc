// The difficulty slider and its face, the result banner's timings, and the home screen's
// tournament button.
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/input/Input.h"
#include "tests/hub/tournament/TournamentTestSupport.h"

using namespace tournamenttest;

namespace {

// Adds helpers that work the difficulty slider through real touches and read back its labels and
// colours, so the tests cover input handling as well as the slider's own arithmetic.
class ScreensTest : public TournamentTest {
protected:
    // A fatal assertion cannot be used in a function that returns a value, so a failed load is
    // only recorded here and callers check the pointer for null themselves.
    UI::DifficultySlider* OpenDifficulty() {
        EXPECT_TRUE(driver.LoadScene("TournamentDifficulty"));
        driver.StepSeconds(0.5);
        return engine::FindObjectOfType<UI::DifficultySlider>();
    }
    // Presses the slider where `value` lies and lets go there.
    void PressAndRelease(float value) {
        // Corners 0 and 2 are opposite ones, so the value is a fraction of the width between them
        // at mid height. With x running from 100 to 500, a value of 0.3 presses at 220.
        auto* area = static_cast<engine::RectTransform*>(engine::GameObject::Find("HandleArea")->transform());
        engine::Vector3 corners[4];
        area->GetWorldCorners(corners);
        const engine::Vector2 at{corners[0].x + (corners[2].x - corners[0].x) * value, (corners[0].y + corners[2].y) / 2};
        driver.TouchDown(0, at);
        // The step between down and up gives the press a frame of its own before the release. The
        // half second afterwards leaves time for the snap and the labels to finish.
        driver.Step();
        driver.TouchUp(0, at);
        driver.StepSeconds(0.5);
    }
    // The labels are shown and hidden by scale: 1 is the level on show, 0 is hidden.
    static float LabelScale(const char* level) {
        return engine::GameObject::Find(level)->transform()->Find("Text")->localScale().x;
    }
    // Alpha is left out on purpose, so tests that care about a fade check it separately.
    static bool Near(engine::Color a, engine::Color b) {
        return std::fabs(a.r - b.r) < 0.01f && std::fabs(a.g - b.g) < 0.01f && std::fabs(a.b - b.b) < 0.01f;
    }
};

TEST_F(ScreensTest, TheSliderSnapsToItsLevelAndTheFaceFollows) {
    UI::DifficultySlider* slider = OpenDifficulty();
    ASSERT_NE(slider, nullptr);
    // it opens at medium
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_FLOAT_EQ(LabelScale("Medium"), 1);
    EXPECT_FLOAT_EQ(LabelScale("Easy"), 0);
    struct Case {
        float at, snapped;
        const char* shown;
        engine::Color face;
        bool upsideDown;
    };
    // Each release goes to the nearest of 0, 0.5 and 1. For example 0.3 is 0.2 from medium but 0.3
    // from easy, and 0.74 is 0.24 from medium against 0.26 from hard, just short of the midpoint
    // at 0.75.
    const Case cases[] = {
        {0.3f, 0.5f, "Medium", slider->blue, false},
        {0.8f, 1, "Hard", slider->red, true},
        {0.1f, 0, "Easy", slider->green, false},
        {0.74f, 0.5f, "Medium", slider->blue, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        PressAndRelease(c.at);
        EXPECT_FLOAT_EQ(slider->value(), c.snapped);
        for (const char* level : {"Easy", "Medium", "Hard"}) EXPECT_FLOAT_EQ(LabelScale(level), level == std::string(c.shown) ? 1 : 0) << level;
        EXPECT_TRUE(Near(slider->face->color, c.face));
        EXPECT_TRUE(Near(slider->handle->color, c.face));
        const engine::Vector3 mouth = slider->mouth->localScale();
        // At hard the mouth's vertical scale turns negative, which flips the smile into a frown.
        EXPECT_EQ(mouth.y < 0, c.upsideDown) << mouth.y;
    }
}

// A tap (a click of the mouse, or a touch that goes down and up) on the track moves the knob
// there and snaps it to the level it stands for; no drag needed.
TEST_F(ScreensTest, ATapOnTheTrackMovesTheKnobThere) {
    UI::DifficultySlider* slider = OpenDifficulty();
    ASSERT_NE(slider, nullptr);
    auto* track = static_cast<engine::RectTransform*>(engine::GameObject::Find("Graph")->transform());
    engine::Vector3 c[4];
    track->GetWorldCorners(c);
    const float y = (c[0].y + c[2].y) / 2;
    // Each expected level differs from the one before it, also when the list starts again for
    // touches, so a tap that did nothing cannot pass on the value left behind. The positions keep
    // clear of the midpoints 0.25 and 0.75.
    const std::pair<float, float> cases[] = {{0.9f, 1}, {0.1f, 0}, {0.55f, 0.5f}, {0.99f, 1}, {0.01f, 0}};
    for (bool mouse : {true, false}) {
        for (const auto& [along, snapped] : cases) {
            SCOPED_TRACE(std::string(mouse ? "click " : "tap ") + std::to_string(along));
            const engine::Vector2 at{c[0].x + (c[2].x - c[0].x) * along, y};
            if (mouse) driver.Click(at);
            else driver.Tap(at);
            driver.StepSeconds(0.5);
            EXPECT_FLOAT_EQ(slider->value(), snapped);
        }
    }
}

TEST_F(ScreensTest, TheFaceAlongTheSlider) {
    UI::DifficultySlider* slider = OpenDifficulty();
    ASSERT_NE(slider, nullptr);
    struct Case {
        float v;
        engine::Vector3 mouth, horn, eye;
        engine::Color face;
        float maskAlpha;
    };
    const engine::Color g = slider->green, b = slider->blue, r = slider->red;
    // Blends two colours channel by channel with alpha fixed at 1; t = 0.5 gives the colour
    // halfway between them.
    auto mix = [](engine::Color x, engine::Color y, float t) {
        return engine::Color(x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, 1);
    };
    // The mouth's height follows 1 - 2v, so 0.25 gives 0.5 and 0.75 gives -0.5, while its width is
    // the same without the sign. The mask's alpha is 0 up to the middle and then 2v - 1, so 0.75
    // gives 0.5. The rows must run in this order, because the eyes keep their scale from an
    // earlier row.
    const Case cases[] = {
        {0, {1, 1, 1}, {0, 0, 1}, {1.2f, 1.2f, 1}, g, 0},
        {0.25f, {0.5f, 0.5f, 1}, {0.45f, 0.45f, 1}, {1.1f, 1.1f, 1}, mix(g, b, 0.5f), 0},
        {0.5f, {0, 0, 1}, {0.9f, 0.9f, 1}, {1.1f, 1.1f, 1}, b, 0},  // the eyes keep what 0.25 gave them
        {0.75f, {0.5f, -0.5f, 1}, {0.95f, 1, 1}, {1.1f, 1.1f, 1}, mix(b, r, 0.5f), 0.5f},
        {1, {1, -1, 1}, {1, 1.1f, 1}, {1.1f, 1.1f, 1}, r, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        // The value is set directly and no frame is stepped, so positions between the levels, such
        // as 0.25, can be examined without a snap.
        slider->SetValue(c.v);
        slider->UpdateColor();
        auto expectVec = [](engine::Vector3 got, engine::Vector3 want) {
            EXPECT_NEAR(got.x, want.x, 1e-4f);
            EXPECT_NEAR(got.y, want.y, 1e-4f);
            EXPECT_NEAR(got.z, want.z, 1e-4f);
        };
        expectVec(slider->mouth->localScale(), c.mouth);
        expectVec(slider->leftHorn->localScale(), c.horn);
        expectVec(slider->rightHorn->localScale(), c.horn);
        expectVec(slider->lefteye->localScale(), c.eye);
        expectVec(slider->righteye->localScale(), c.eye);
        EXPECT_TRUE(Near(slider->face->color, c.face));
        EXPECT_NEAR(slider->lefteyemask->color.a, c.maskAlpha, 1e-4f);
        EXPECT_NEAR(slider->righteyemask->color.a, c.maskAlpha, 1e-4f);
        // Below the middle the masks are fully transparent, so their colour is not checked there.
        if (c.v >= 0.5f) {
            EXPECT_TRUE(Near(slider->lefteyemask->color, slider->face->color));
        }
    }
}

TEST_F(ScreensTest, PlayStartsAtTheLevelTheSliderShows) {
    struct Case {
        float at;
        AIDifficulty level;
    };
    for (const Case& c : {Case{0.1f, AIDifficulty::EASY}, Case{0.6f, AIDifficulty::MEDIUM}, Case{0.9f, AIDifficulty::HARD}}) {
        // The case before has started a tournament, so it is cleared first. The mode is then set
        // by hand, because the test goes straight to the difficulty screen without the
        // introduction that would choose it.
        TournamentManager::Reset();
        TournamentManager::tournamentMode = LevelMode::VS_COMPUTER;
        ASSERT_NE(OpenDifficulty(), nullptr);
        PressAndRelease(c.at);
        ASSERT_TRUE(driver.ClickUI("PlayButton"));
        EXPECT_EQ(GameManager::aIDifficulty(), c.level) << c.at;
        EXPECT_TRUE(TournamentManager::inTournamentMode);
        EXPECT_EQ(TournamentManager::tournamentGameIndex, 0);
        EXPECT_TRUE(WaitFor("TournamentProgress"));
    }
}

// Follows the banner by the clock, counted from the frame that fills it: part faded in at 0.25 s,
// opaque by 0.55 s, grown to 1.2 by 1.55 s, still there at 1.8 s, and gone with its result stored
// by 2.15 s.
TEST_F(ScreensTest, TheBannerFadesInGrowsThenGoesAndHandsTheResultOn) {
    TournamentManager::inTournamentMode = true;
    TournamentManager::tournamentMode = LevelMode::TWO_PLAYER;
    TournamentManager::tournamentGameIndex = 2;  // even: no interstitial
    ASSERT_TRUE(driver.LoadScene(GameName(0)));
    StubGame::script.push_back('R');
    driver.Step();  // the stub declares
    ASSERT_EQ(GameManager::levelState(), LevelState::OVER);
    engine::Text* label = Label("text");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "");  // nothing before the next frame
    driver.Step();
    EXPECT_EQ(label->text, "RED WINS");
    EXPECT_LT(label->color.a, 0.2f);
    driver.StepSeconds(0.25);
    EXPECT_GT(label->color.a, 0.4f);
    EXPECT_LT(label->color.a, 0.95f);
    driver.StepSeconds(0.3);
    EXPECT_TRUE(Near(label->color, Theme::GetPlayer2Color()));
    EXPECT_NEAR(label->color.a, 1, 1e-3f);
    driver.StepSeconds(1.0);
    EXPECT_NEAR(label->transform()->localScale().x, 1.2f, 0.01f);
    // The index already counts the game being played, so the result of index 2 belongs in slot 1.
    // PLAYER_1 is what the slot holds before a result arrives, which is why the script lets red
    // win.
    EXPECT_EQ(TournamentManager::winners[1], Player::PLAYER_1);  // not handed on yet
    driver.StepSeconds(0.25);
    EXPECT_NE(engine::FindObjectOfType<LiteGameOver>(), nullptr);
    driver.StepSeconds(0.35);
    EXPECT_EQ(engine::FindObjectOfType<LiteGameOver>(), nullptr);
    EXPECT_EQ(TournamentManager::winners[1], Player::PLAYER_2);
    EXPECT_TRUE(WaitFor("TournamentProgress"));
    EXPECT_EQ(GameOverDialog::Instance.get(), nullptr);
}

TEST_F(ScreensTest, TheBannerWaitsItsDelayAndWithoutItsLabelSaysSo) {
    engine::GameObject* dialog = Orvex::UIManager::ShowDialog(LiteGameOver::kTemplatePath);
    ASSERT_NE(dialog, nullptr);
    bool after = false;
    // The last argument is the delay in seconds: at 0.9 s the label must still be empty, and by
    // 1.1 s it is filled.
    dialog->GetComponent<LiteGameOver>()->Initialize("BLUE WINS", Theme::GetPlayer1Color(), [&after] { after = true; }, 1);
    driver.StepSeconds(0.9);
    EXPECT_EQ(Label("text")->text, "");
    driver.StepSeconds(0.2);
    EXPECT_EQ(Label("text")->text, "BLUE WINS");
    ASSERT_TRUE(driver.WaitUntil([&after] { return after; }, 90));

    // a banner without its label cannot show the result: logged, and the dialog stays
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    auto* lite = bare->AddComponent<LiteGameOver>();
    // Cleared again because the first banner set it; otherwise the check below would fail on that
    // old value.
    after = false;
    lite->Initialize("RED WINS", Theme::GetPlayer2Color(), [&after] { after = true; });
    // Three seconds is longer than a complete banner takes, so a callback that was going to come
    // would have come by now.
    driver.StepSeconds(3);
    EXPECT_FALSE(after);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no \"text\" label"));
}

// A tap in the very first frame of the introduction (as a player taps "1 PLAYER" the moment it
// shows) is kept: it leads on to the difficulty screen like any later tap.
TEST_F(ScreensTest, ATapInTheFirstFrameOfTheIntroductionIsKept) {
    // A first visit just measures where the button is. On the second visit the tap must come
    // before anything else has run, so there is no time to look it up.
    ASSERT_TRUE(driver.LoadScene("TournamentIntroduction"));
    driver.Step(2);
    const auto at = testsupport::Driver::UIScreenCenter("1p");
    ASSERT_TRUE(at);
    ASSERT_TRUE(driver.LoadScene("HomeScreen"));
    driver.Step(2);
    // Loaded through the engine, not the driver, so that the test itself counts the frames after
    // the switch.
    engine::SceneManager::LoadScene("TournamentIntroduction");
    driver.Step(1);  // switched at the end of this frame
    ASSERT_EQ(Active(), "TournamentIntroduction");
    // Press and release are fed with no step between them, so both reach the introduction in the
    // same frame.
    engine::Input::FeedMouseButton(0, true, *at);
    engine::Input::FeedMouseButton(0, false, *at);
    EXPECT_TRUE(WaitFor("TournamentDifficulty", 120)) << "the first frame's tap was lost";
}

TEST_F(ScreensTest, TheHomeButtonOpensTheIntroductionOrShowsItsNotice) {
    struct Case {
        int games;
        bool opens;
    };
    // The limit lies between five and six: a catalogue of exactly five games is still refused,
    // although a tournament has five positions.
    for (const Case& c : {Case{4, false}, Case{5, false}, Case{6, true}, Case{40, true}}) {
        SCOPED_TRACE(c.games);
        UseGames(c.games);
        ASSERT_TRUE(driver.LoadScene("HomeScreen"));
        driver.Step(3);
        // Events add up over the cases, so each case compares with the count from before its own
        // press.
        const size_t events = Events().size();
        ASSERT_TRUE(driver.ClickUI("TournamentButton"));
        driver.Step(2);
        EXPECT_EQ(Shown("TournamentNotice"), !c.opens);
        if (c.opens) {
            EXPECT_TRUE(WaitFor("TournamentIntroduction"));
            ASSERT_EQ(Events().size(), events + 1);
            EXPECT_EQ(Events().back().name, "HomeScreen");
            EXPECT_TRUE(Events().back().parameters.empty());
        } else {
            // a second press keeps one notice; it goes by itself
            ASSERT_TRUE(driver.ClickUI("TournamentButton"));
            driver.Step(2);
            int notices = 0;
            // A lookup by name would give one object and could not reveal a duplicate, so the
            // whole world is scanned. Objects that are destroyed but still listed are skipped.
            for (const auto& g : engine::World::Get().objects())
                if (engine::IsAlive(g.get()) && g->name() == "TournamentNotice") ++notices;
            EXPECT_EQ(notices, 1);
            driver.StepSeconds(3);
            EXPECT_FALSE(Shown("TournamentNotice"));
            EXPECT_EQ(Active(), "HomeScreen");
            EXPECT_EQ(Events().size(), events);
        }
        // Clears the screen so that the next case cannot find buttons or notices from this one.
        engine::World::Get().DestroyAll();
    }
}

}  // namespace
