#include "services/online/SocketManagerVexa.h"

#include <ctime>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "framework/base/Contemplator.h"
#include "services/online/ApiConnector.h"
#include "services/profile/GameHManager.h"

namespace MultiplayerGames {

using Orvex::Contemplator;
using Orvex::LogTypes;

namespace {

std::string LocalNow() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &local);
    return buf;
}

}  // namespace

SocketManagerVexa* SocketManagerVexa::Instances() {
    if (SocketManagerVexa* live = _instance.get()) return live;
    if (SocketManagerVexa* found = engine::FindObjectOfType<SocketManagerVexa>(true)) {
        _instance = found;
        return found;
    }
    engine::GameObject* go = engine::GameObject::Create("MultiplayerGames.SocketManagerVexa (Singleton)");
    engine::DontDestroyOnLoad(go);
    auto* holder = go->AddComponent<SocketManagerVexa>();
    if (!_instance) _instance = holder;
    return _instance.get();
}

void SocketManagerVexa::Awake() {
    if (SocketManagerVexa* live = _instance.get(); live && live != this) {
        engine::Destroy(gameObject());
        return;
    }
    _instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void SocketManagerVexa::OnDestroy() {
    if (socket) {
        socket->ClearHandlers();
        socket->Disconnect();
        socket.reset();
    }
    if (_instance.get() == this) _instance.reset();
}

void SocketManagerVexa::OnReconnectAttempt(int attempt, const std::string& popupTemplate) {
    Contemplator::Log(LocalNow() + " Reconnecting: attempt = " + std::to_string(attempt));
    if (attempt != 4) return;
    if (popupTemplate.empty()) {
        Contemplator::Log("disConnectPopup chưa được khởi tạo.", LogTypes::ERROR);
        return;
    }
    GameHManager::ExecuteOnMainThread([popupTemplate] { engine::Instantiate(popupTemplate); });
}

void SocketManagerVexa::ConnectSocket(const std::string& address) {
    ApiConnector* client = ApiConnector::_instance.get();
    if (!client || !client->accessTokenApi || client->accessTokenApi->empty()) {
        Contemplator::Log("ApiConnector.Instance hoặc accessTokenApi chưa được khởi tạo.", LogTypes::ERROR);
        return;
    }
    if (socket) {
        socket->ClearHandlers();
        socket->Disconnect();
        socket.reset();
    }
    engine::SocketIoOptions options;
    options.auth = nlohmann::json{{"token", *client->accessTokenApi}};
    options.listenerDelivery = engine::SocketIoDelivery::MainThread;
    socket = std::make_shared<engine::SocketIoClient>(address, options);

    // The handlers run on the client's thread: they touch only the atomic flag and copies.
    engine::SocketIoHandlers handlers;
    std::atomic<bool>* connected = &isConnected;
    const std::string popup = disConnectPopup;
    handlers.onConnected = [connected] {
        connected->store(true);
        Contemplator::Log("socket.OnConnected");
    };
    handlers.onPing = [] { Contemplator::Log("Ping"); };
    handlers.onPong = [](std::chrono::milliseconds elapsed) { Contemplator::Log("Pong: " + std::to_string(elapsed.count())); };
    handlers.onDisconnected = [](const std::string& reason) { Contemplator::Log("disconnect: " + reason); };
    handlers.onReconnectAttempt = [popup](int attempt) { OnReconnectAttempt(attempt, popup); };
    handlers.onError = [](const std::string& message) { Contemplator::Log("Error: " + message); };
    handlers.onReconnected = [](int attempt) {
        Contemplator::Log("Reconnected: attempt = " + std::to_string(attempt));
        GameHManager::ExecuteOnMainThread([] {
            if (SocketManagerVexa* live = _instance.get()) live->NotifyReconnected();
        });
    };
    handlers.onReconnectError = [](const std::string& message) { Contemplator::Log("OnReconnectError: " + message); };
    handlers.onReconnectFailed = [] {
        Contemplator::Log("Reconnection given up", LogTypes::WARNING);
        GameHManager::ExecuteOnMainThread([] {
            if (SocketManagerVexa* live = _instance.get()) live->NotifyGaveUp();
        });
    };
    socket->SetHandlers(std::move(handlers));
    Contemplator::Log("Connecting...");
    socket->Connect();
}

int SocketManagerVexa::AddReconnectedListener(std::function<void()> listener) {
    const int id = nextListenerId_++;
    reconnectedListeners_[id] = std::move(listener);
    return id;
}

int SocketManagerVexa::AddGaveUpListener(std::function<void()> listener) {
    const int id = nextListenerId_++;
    gaveUpListeners_[id] = std::move(listener);
    return id;
}

void SocketManagerVexa::RemoveReconnectedListener(int id) {
    reconnectedListeners_.erase(id);
    gaveUpListeners_.erase(id);
}

void SocketManagerVexa::Notify(const Listeners& live) {
    // a copy: a listener may remove itself or another
    const Listeners listeners = live;
    for (const auto& [id, listener] : listeners)
        if (live.count(id) && listener) listener();
}

void SocketManagerVexa::NotifyReconnected() { Notify(reconnectedListeners_); }
void SocketManagerVexa::NotifyGaveUp() { Notify(gaveUpListeners_); }

IsOnlineMode* IsOnlineMode::Instances() {
    if (IsOnlineMode* live = _instance.get()) return live;
    if (IsOnlineMode* found = engine::FindObjectOfType<IsOnlineMode>(true)) {
        _instance = found;
        return found;
    }
    engine::GameObject* go = engine::GameObject::Create("MultiplayerGames.IsOnlineMode (Singleton)");
    auto* marker = go->AddComponent<IsOnlineMode>();
    if (!_instance) _instance = marker;
    return _instance.get();
}

void IsOnlineMode::Awake() {
    if (IsOnlineMode* live = _instance.get(); live && live != this) {
        engine::Destroy(gameObject());
        return;
    }
    _instance = this;
}

}  // namespace MultiplayerGames
