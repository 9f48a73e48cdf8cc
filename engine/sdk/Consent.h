#pragma once
// The user-consent SDK: consent information, the consent form and the consent status.
//
// All callbacks are delivered on the main thread, posted through MainThread::Post.
//
// The stand-in has no location service: a debug geography decides where the user counts as
// being (EEA: consent is required; otherwise not), else the region set on the stand-in. The form
// is an in-app card that a person answers (AnswerForm) or closes (DismissForm); the answer is
// kept in "consent.json" in the data folder, so it survives a restart.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::sdk {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class DebugGeography { Disabled, EEA, NotEEA };
const char* ToString(ConsentStatus s);

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

struct FormError {
    int code = 0;
    std::string message;
};

class IConsentForm {
public:
    virtual ~IConsentForm() = default;
    // `onDismissed` runs when the form goes away, with an error when it could not be shown.
    virtual void Show(std::function<void(std::optional<FormError>)> onDismissed) = 0;
};

class IConsent {
public:
    virtual ~IConsent() = default;
    virtual void RequestInfoUpdate(const ConsentRequestParameters& parameters,
                                   std::function<void(std::optional<FormError>)> done) = 0;
    virtual bool IsConsentFormAvailable() const = 0;
    virtual ConsentStatus Status() const = 0;
    virtual void LoadForm(std::function<void(std::shared_ptr<IConsentForm>, std::optional<FormError>)> done) = 0;
    // Forgets the stored answer (a debugging aid of the real SDK too).
    virtual void Reset() = 0;
};

class ConsentStandIn : public IConsent {
public:
    explicit ConsentStandIn(const std::filesystem::path& dataFolder = {});
    ~ConsentStandIn() override;

    void RequestInfoUpdate(const ConsentRequestParameters& parameters,
                           std::function<void(std::optional<FormError>)> done) override;
    bool IsConsentFormAvailable() const override;
    ConsentStatus Status() const override;
    void LoadForm(std::function<void(std::shared_ptr<IConsentForm>, std::optional<FormError>)> done) override;
    void Reset() override;

    // ---- script ----
    void SetInEea(bool inEea);  // used when no debug geography is given; default false
    void FailNextInfoUpdate(FormError error);
    void FailNextFormLoad(FormError error);
    void FailNextFormShow(FormError error);

    // ---- the form a person sees ----
    bool FormShowing() const;
    // The person makes a choice: consent is then obtained (whatever the choice) and stored.
    void AnswerForm(bool consentGiven);
    // The person closes the form without a choice.
    void DismissForm();
    std::optional<bool> ConsentGiven() const;  // the stored choice
    int FormsShown() const;

    struct State;  // opaque; shared with the forms it hands out

private:
    std::shared_ptr<State> state_;
};

}  // namespace engine::sdk
