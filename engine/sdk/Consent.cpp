#include "engine/sdk/Consent.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace engine::sdk {

const char* ToString(ConsentStatus s) {
    switch (s) {
        case ConsentStatus::Unknown: return "Unknown";
        case ConsentStatus::NotRequired: return "NotRequired";
        case ConsentStatus::Required: return "Required";
        case ConsentStatus::Obtained: return "Obtained";
    }
    return "Unknown";
}

struct ConsentStandIn::State : std::enable_shared_from_this<State> {
    std::filesystem::path file;
    bool inEea = false;
    bool regionKnown = false;  // an information update has run
    bool eeaNow = false;
    std::optional<bool> choice;
    std::optional<FormError> failInfo, failLoad, failShow;
    bool showing = false;
    int shown = 0;
    std::function<void(std::optional<FormError>)> onDismissed;

    void Post(std::function<void(State&)> f) {
        MainThread::Post([weak = weak_from_this(), f = std::move(f)] {
            if (auto s = weak.lock()) f(*s);
        });
    }

    // A choice read from disk does not count until an information update has succeeded. After
    // that, a stored refusal in the EEA still gives Obtained, and outside it the choice is not
    // looked at.
    ConsentStatus Status() const {
        if (!regionKnown) return ConsentStatus::Unknown;
        if (!eeaNow) return ConsentStatus::NotRequired;
        return choice ? ConsentStatus::Obtained : ConsentStatus::Required;
    }

    void Load() {
        if (file.empty() || !std::filesystem::exists(file)) return;
        std::ifstream in(file);
        // The false turns parse exceptions off: broken text gives a discarded value, which
        // is_object rejects.
        auto j = nlohmann::json::parse(in, nullptr, false);
        if (j.is_object() && j.contains("consent") && j["consent"].is_boolean()) choice = j["consent"].get<bool>();
        else Log::Warning("Consent: the stored answer could not be read; asking again");
    }

    void Save() {
        if (file.empty()) return;
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        std::ofstream out(file, std::ios::trunc);
        if (choice) out << nlohmann::json{{"consent", *choice}}.dump();
        else out << "{}";
        if (!out) Log::Error("Consent: could not write " + file.string());
    }
};

namespace {
class StandInForm : public IConsentForm {
public:
    explicit StandInForm(std::weak_ptr<ConsentStandIn::State> state) : state_(std::move(state)) {}
    void Show(std::function<void(std::optional<FormError>)> onDismissed) override;

private:
    std::weak_ptr<ConsentStandIn::State> state_;
};
}  // namespace

void StandInForm::Show(std::function<void(std::optional<FormError>)> onDismissed) {
    auto s = state_.lock();
    if (!s) return;
    // A scripted failure wins over the already-showing error and works once. Either way, a form on
    // screen and its stored callback stay untouched.
    if (s->failShow || s->showing) {
        FormError e = s->failShow.value_or(FormError{3, "A form is already showing"});
        s->failShow.reset();
        s->Post([e, onDismissed = std::move(onDismissed)](ConsentStandIn::State&) {
            if (onDismissed) onDismissed(e);
        });
        return;
    }
    s->showing = true;
    ++s->shown;
    s->onDismissed = std::move(onDismissed);
}

ConsentStandIn::ConsentStandIn(const std::filesystem::path& dataFolder) : state_(std::make_shared<State>()) {
    if (!dataFolder.empty()) state_->file = dataFolder / "consent.json";
    state_->Load();
}

ConsentStandIn::~ConsentStandIn() = default;

void ConsentStandIn::RequestInfoUpdate(const ConsentRequestParameters& p, std::function<void(std::optional<FormError>)> done) {
    std::optional<FormError> failure = state_->failInfo;
    state_->failInfo.reset();
    // A debug geography overrides the set region: NotEEA gives false even after SetInEea(true).
    const bool eea = p.debugGeography == DebugGeography::EEA ||
                     (p.debugGeography == DebugGeography::Disabled && state_->inEea);
    // The region changes when the post runs, before done is called, so done can already read the
    // new Status. A failed update leaves the earlier region in place.
    state_->Post([failure, eea, done = std::move(done)](State& s) {
        if (!failure) {
            s.regionKnown = true;
            s.eeaNow = eea;
        }
        if (done) done(failure);
    });
}

bool ConsentStandIn::IsConsentFormAvailable() const { return state_->regionKnown && state_->eeaNow; }
ConsentStatus ConsentStandIn::Status() const { return state_->Status(); }

void ConsentStandIn::LoadForm(std::function<void(std::shared_ptr<IConsentForm>, std::optional<FormError>)> done) {
    std::optional<FormError> failure = state_->failLoad;
    state_->failLoad.reset();
    // Judged at the call, not at delivery: LoadForm right after the first RequestInfoUpdate,
    // before a drain, fails with code 7.
    if (!failure && !IsConsentFormAvailable()) failure = FormError{7, "No form is available"};
    state_->Post([failure, done = std::move(done)](State& s) {
        if (!done) return;
        if (failure) done(nullptr, failure);
        else done(std::make_shared<StandInForm>(s.weak_from_this()), std::nullopt);
    });
}

void ConsentStandIn::Reset() {
    state_->choice.reset();
    state_->regionKnown = false;
    state_->Save();
}

void ConsentStandIn::SetInEea(bool inEea) { state_->inEea = inEea; }
void ConsentStandIn::FailNextInfoUpdate(FormError e) { state_->failInfo = std::move(e); }
void ConsentStandIn::FailNextFormLoad(FormError e) { state_->failLoad = std::move(e); }
void ConsentStandIn::FailNextFormShow(FormError e) { state_->failShow = std::move(e); }
bool ConsentStandIn::FormShowing() const { return state_->showing; }
int ConsentStandIn::FormsShown() const { return state_->shown; }
std::optional<bool> ConsentStandIn::ConsentGiven() const { return state_->choice; }

void ConsentStandIn::AnswerForm(bool consentGiven) {
    if (!state_->showing) return;
    state_->choice = consentGiven;
    state_->Save();
    DismissForm();
}

// The flag falls before the callback is delivered, so another form can be shown in between; moving
// the callback out first keeps it apart from that form's. Answered and closed forms both report
// nullopt, so the outcome has to be read from Status or ConsentGiven.
void ConsentStandIn::DismissForm() {
    if (!state_->showing) return;
    state_->showing = false;
    auto cb = std::move(state_->onDismissed);
    state_->onDismissed = nullptr;
    state_->Post([cb = std::move(cb)](State&) {
        if (cb) cb(std::nullopt);
    });
}

}  // namespace engine::sdk
