#include <gtest/gtest.h>

#include "engine/core/MainThread.h"
#include "engine/sdk/Consent.h"
#include "tests/engine/sdk/SdkTestUtil.h"

using namespace engine;
using namespace engine::sdk;

namespace {
class ConsentTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainThread::BindToCurrentThread();
        MainThread::Drain();
    }
    static ConsentRequestParameters Eea() {
        ConsentRequestParameters p;
        p.debugGeography = DebugGeography::EEA;
        p.testDeviceHashedIds = {"0123456789ABCDEF0123456789ABCDEF"};
        return p;
    }
    // Runs the information update and returns its error, if any.
    static std::optional<FormError> Update(ConsentStandIn& c, const ConsentRequestParameters& p) {
        // An empty error means success, so done is needed to tell a successful update from a
        // callback that never came.
        bool done = false;
        std::optional<FormError> error;
        // The lambda captures locals by reference, so the queue has to be drained before this
        // function returns.
        c.RequestInfoUpdate(p, [&](std::optional<FormError> e) {
            done = true;
            error = e;
        });
        MainThread::Drain();
        EXPECT_TRUE(done);
        return error;
    }
    // Returns null when the load fails. The error is passed on only if the caller gives somewhere
    // to put it.
    static std::shared_ptr<IConsentForm> LoadForm(ConsentStandIn& c, std::optional<FormError>* error = nullptr) {
        std::shared_ptr<IConsentForm> form;
        c.LoadForm([&](std::shared_ptr<IConsentForm> f, std::optional<FormError> e) {
            form = std::move(f);
            if (error) *error = e;
        });
        MainThread::Drain();
        return form;
    }
    gh::test::TempFolder folder;
};
}  // namespace

TEST_F(ConsentTest, StatusByGeography) {
    struct Case {
        const char* name;
        DebugGeography geography;
        bool inEea;
        ConsentStatus want;
        bool formAvailable;
    };
    // The debug geography wins over the region: the second row is inside the EEA, yet NotEEA makes
    // consent not required. Only Disabled lets the region decide.
    const Case cases[] = {
        {"debug EEA", DebugGeography::EEA, false, ConsentStatus::Required, true},
        {"debug outside", DebugGeography::NotEEA, true, ConsentStatus::NotRequired, false},
        {"no debug, region outside", DebugGeography::Disabled, false, ConsentStatus::NotRequired, false},
        {"no debug, region inside", DebugGeography::Disabled, true, ConsentStatus::Required, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new instance for each row, so the status starts at Unknown and no earlier row affects
        // it.
        ConsentStandIn consent;
        consent.SetInEea(c.inEea);
        EXPECT_EQ(consent.Status(), ConsentStatus::Unknown);
        ConsentRequestParameters p;
        p.debugGeography = c.geography;
        EXPECT_FALSE(Update(consent, p));
        EXPECT_EQ(consent.Status(), c.want);
        EXPECT_EQ(consent.IsConsentFormAvailable(), c.formAvailable);
    }
}

TEST_F(ConsentTest, TheFormComesBackUntilAnsweredAndTheAnswerIsKept) {
    {
        // This scope destroys the first instance before another opens the same folder, which
        // stands for a restart of the app.
        ConsentStandIn consent(folder.Path());
        ASSERT_FALSE(Update(consent, Eea()));
        auto form = LoadForm(consent);
        ASSERT_TRUE(form);
        int dismissed = 0;
        form->Show([&](std::optional<FormError> e) {
            EXPECT_FALSE(e);
            ++dismissed;
        });
        EXPECT_TRUE(consent.FormShowing());
        // Closing the form without an answer still runs the callback, but the status stays
        // Required, so a form can be loaded again.
        consent.DismissForm();
        MainThread::Drain();
        EXPECT_EQ(dismissed, 1);
        EXPECT_EQ(consent.Status(), ConsentStatus::Required);

        auto again = LoadForm(consent);
        again->Show([&](std::optional<FormError>) { ++dismissed; });
        // Obtained means that an answer was given, even a refusal. ConsentGiven() tells which one
        // it was.
        consent.AnswerForm(false);
        MainThread::Drain();
        EXPECT_EQ(dismissed, 2);
        EXPECT_EQ(consent.Status(), ConsentStatus::Obtained);
        EXPECT_EQ(consent.ConsentGiven(), false);
        EXPECT_EQ(consent.FormsShown(), 2);
    }
    ConsentStandIn restarted(folder.Path());
    // The update would give Required for the EEA, but the stored answer takes precedence. After
    // Reset the same update does give Required.
    ASSERT_FALSE(Update(restarted, Eea()));
    EXPECT_EQ(restarted.Status(), ConsentStatus::Obtained);
    restarted.Reset();
    ASSERT_FALSE(Update(restarted, Eea()));
    EXPECT_EQ(restarted.Status(), ConsentStatus::Required);
}

TEST_F(ConsentTest, ScriptedErrors) {
    ConsentStandIn consent;
    // A scripted failure is used up by one call: this update fails and leaves the status Unknown,
    // and the same update succeeds further down.
    consent.FailNextInfoUpdate({1, "internal error"});
    auto e = Update(consent, Eea());
    ASSERT_TRUE(e);
    EXPECT_EQ(e->message, "internal error");
    EXPECT_EQ(consent.Status(), ConsentStatus::Unknown);

    ASSERT_FALSE(Update(consent, Eea()));
    consent.FailNextFormLoad({5, "form unavailable"});
    std::optional<FormError> loadError;
    EXPECT_FALSE(LoadForm(consent, &loadError));
    ASSERT_TRUE(loadError);
    EXPECT_EQ(loadError->code, 5);

    auto form = LoadForm(consent);
    ASSERT_TRUE(form);
    // The form is already loaded, so this failure strikes at Show. The error comes through the
    // dismissal callback, and no form is left showing.
    consent.FailNextFormShow({6, "cannot show"});
    std::optional<FormError> showError;
    form->Show([&](std::optional<FormError> err) { showError = err; });
    MainThread::Drain();
    ASSERT_TRUE(showError);
    EXPECT_EQ(showError->code, 6);
    EXPECT_FALSE(consent.FormShowing());

    // Nothing is scripted to fail here. The new status alone makes the load return an error and no
    // form.
    ConsentRequestParameters outside;
    outside.debugGeography = DebugGeography::NotEEA;
    ASSERT_FALSE(Update(consent, outside));
    std::optional<FormError> none;
    EXPECT_FALSE(LoadForm(consent, &none)) << "no form outside the EEA";
    EXPECT_TRUE(none);
}
