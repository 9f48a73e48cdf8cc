#pragma once
// Asks the consent service for the user's consent state when its scene starts, and shows the
// consent form for as long as consent is required: a dismissed form comes back.
#include <memory>

#include "engine/core/Component.h"
#include "engine/sdk/Consent.h"

class GDPRScript : public engine::Component {
public:
    // The hashed test-device id (32 hexadecimal characters) is a setting.
    static constexpr const char* kTestDeviceSetting = "consent_test_device_hashed_id";

    std::shared_ptr<engine::sdk::IConsentForm> _consentForm;
    bool isLoadedATT = false;

    void Start() override;

    // The request this component sends.
    static engine::sdk::ConsentRequestParameters BuildRequest();

private:
    void RequestUpdate();
    void LoadForm();
    engine::sdk::ConsentRequestParameters request_;
};
