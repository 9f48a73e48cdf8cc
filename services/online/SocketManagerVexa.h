#pragma once
// The app's one real-time connection to the online service: a Socket.IO client opened with the
// login's token to the address the socket-server lookup gave. Kept across scenes. Online games
// reach the client through SocketManagerVexa::Instances()->socket to register room events (run
// on the main thread) and emit (acks on the network thread).
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/net/SocketIoClient.h"

namespace MultiplayerGames {

class SocketManagerVexa : public engine::Component {
public:
    static constexpr const char* kDefaultPopup = "UI/Online/DisConnectPopup";

    static inline engine::Ref<SocketManagerVexa> _instance;
    static SocketManagerVexa* Instances();

    // Set once a client reports it connected; never cleared. Written on the network thread.
    std::atomic<bool> isConnected{false};
    bool isClickRematch = false;
    bool isFakeOnline = false;
    // Template path of the popup shown at the fourth reconnection attempt; empty: none.
    std::string disConnectPopup = kDefaultPopup;
    // The current client; none until the first connect.
    std::shared_ptr<engine::SocketIoClient> socket;

    void Awake() override;
    void OnDestroy() override;

    void ConnectSocket(const std::string& address);

    // The reconnection handler (network thread): logs, and at attempt 4 queues the popup.
    static void OnReconnectAttempt(int attempt, const std::string& popupTemplate);

    // Told on the main thread each time the socket came back after losing its connection: a
    // Socket.IO room belongs to one connection, so the online rooms join again. Returns the
    // listener's id for RemoveReconnectedListener.
    int AddReconnectedListener(std::function<void()> listener);
    // Told on the main thread when the socket gave up reconnecting (its token refused by a service
    // that lost its state, or the attempts used up): nothing more comes over it.
    int AddGaveUpListener(std::function<void()> listener);
    // Removes a listener of either kind.
    void RemoveReconnectedListener(int id);
    // Main thread: runs every listener of the kind (a listener may remove itself).
    void NotifyReconnected();
    void NotifyGaveUp();

private:
    using Listeners = std::map<int, std::function<void()>>;
    static void Notify(const Listeners& live);
    Listeners reconnectedListeners_, gaveUpListeners_;
    int nextListenerId_ = 1;
};

// Per-scene marker: whether the current scene is an online game.
class IsOnlineMode : public engine::Component {
public:
    bool isOnlineMode = false;
    static inline engine::Ref<IsOnlineMode> _instance;
    // The live marker; else one in the loaded scenes; else a new one whose flag is false.
    static IsOnlineMode* Instances();
    void Awake() override;
};

}  // namespace MultiplayerGames
