#include "services/online/OnlineServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "services/online/ApiConnector.h"
#include "services/online/SocketManagerVexa.h"
#include "services/profile/GameHManager.h"

namespace MultiplayerGames {

namespace {

engine::GameObject* UiChild(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
    engine::GameObject* g = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    auto* rt = static_cast<engine::RectTransform*>(g->transform());
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetSizeDelta(size);
    return g;
}

engine::GameObject* BuildDisconnectPopup() {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("DisConnectPopup");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = 30000;  // above every dialog
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 0.5f;
    engine::GameObject* back = engine::GameObject::CreateWith<engine::RectTransform>("Background", root->transform());
    static_cast<engine::RectTransform*>(back->transform())->SetAnchors({0, 0}, {1, 1});
    back->AddComponent<engine::Image>()->color = engine::Color(0, 0, 0, 0.8f);
    engine::GameObject* panel = UiChild("Panel", root->transform(), {820, 420});
    panel->AddComponent<engine::Image>()->color = engine::Color(0.95f, 0.95f, 0.95f, 1);
    engine::GameObject* label = UiChild("Message", panel->transform(), {760, 360});
    auto* text = label->AddComponent<engine::Text>();
    text->fontSize = 44;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->text = "Connection lost.\nReconnecting...";
    return root;
}

}  // namespace

void RegisterOnlineServices() {
    engine::Settings::MarkSecret(ApiConnector::kLoginKeySetting);
    engine::Templates::Register(SocketManagerVexa::kDefaultPopup, BuildDisconnectPopup);
    GameHManager::online.loginAttemptEnded = [] { return ApiConnector::Instance()->isConnectedApi; };
    GameHManager::online.userId = [] {
        ApiConnector* client = ApiConnector::_instance.get();
        return client && client->userId && !client->userIdIsPlaceholder ? *client->userId : std::string();
    };
    GameHManager::online.updateUser = [](engine::Component* runner, const std::string& member, const std::string& value) {
        ApiConnector::Instance()->UpdateUser(runner, nlohmann::json{{member, value}});
    };
    GameHManager::online.sendReport = [](const std::string& text) { ApiConnector::Instance()->HandleGetServerApi(text); };
}

}  // namespace MultiplayerGames
