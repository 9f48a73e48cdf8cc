/*
 * Runs the consent flow as a chain of callbacks: Start builds the request, RequestUpdate refreshes
 * the consent state, and LoadForm fetches a form and shows it only while the status is Required. A
 * dismissed form leads back into LoadForm, so the loop ends when the status is no longer Required,
 * a step fails or the component goes away. A failure is logged and ends the chain without a retry.
 */
#include "services/consent/GDPRScript.h"

#include "engine/core/Object.h"
#include "engine/platform/Settings.h"
#include "engine/sdk/Sdk.h"
#include "framework/base/Contemplator.h"
#include "framework/scheduling/Commons.h"

engine::sdk::ConsentRequestParameters GDPRScript::BuildRequest() {
    engine::sdk::ConsentRequestParameters p;
    p.tagForUnderAgeOfConsent = false;
    p.debugGeography = engine::sdk::DebugGeography::EEA;
    p.testDeviceHashedIds = {engine::Settings::Get(kTestDeviceSetting, "")};
    return p;
}

void GDPRScript::Start() {
    request_ = BuildRequest();
    Orvex::Contemplator::Log("App tracking permission is not asked on this platform.");
    isLoadedATT = true;
    // The flag was set on the line above, so the condition already holds; request_ has to be
    // filled before this, since RequestUpdate sends it.
    Orvex::Commons::WaitUntil(this, [this] { RequestUpdate(); }, [this] { return isLoadedATT; });
}

void GDPRScript::RequestUpdate() {
    engine::sdk::Sdk::Consent().RequestInfoUpdate(request_, [self = engine::Ref<GDPRScript>(this)](std::optional<engine::sdk::FormError> error) {
        if (!self) return;
        if (error) {
            Orvex::Contemplator::E("Consent information update failed: " + error->message);
            return;
        }
        if (engine::sdk::Sdk::Consent().IsConsentFormAvailable()) self->LoadForm();
    });
}

void GDPRScript::LoadForm() {
    engine::sdk::Sdk::Consent().LoadForm([self = engine::Ref<GDPRScript>(this)](std::shared_ptr<engine::sdk::IConsentForm> form,
                                                                               std::optional<engine::sdk::FormError> error) {
        if (!self) return;
        if (error || !form) {
            Orvex::Contemplator::E("Consent form failed to load: " + (error ? error->message : std::string("no form")));
            return;
        }
        self->_consentForm = form;
        // The form is loaded and kept even when consent is already settled; it is just not shown.
        // This check also ends the loop after a dismissal.
        if (engine::sdk::Sdk::Consent().Status() != engine::sdk::ConsentStatus::Required) return;
        form->Show([self](std::optional<engine::sdk::FormError> dismissError) {
            if (!self) return;
            if (dismissError) {
                Orvex::Contemplator::E("Consent form failed to show: " + dismissError->message);
                return;
            }
            // a fresh form, shown again while consent is still required
            self->LoadForm();
        });
    });
}
