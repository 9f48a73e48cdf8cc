#pragma once
// The room protocol of the online games, written once. Each online scene's manager owns one
// OnlineRoom (a plain member, not a component) and drives it from its own steps:
//
//   Start()            scene start, before the hub count-down (join, listeners, first mover,
//                      cancel-matching)
//   OnCountdownEnded() first line of the count-down's action, after GameManager::StartGame
//   Send(data)         every game message ("game:play"), numbered and resent when lost
//   HandleResultOnline(result)   the single result: panel, then leaving the room
//   DeclareOpponentQuit()        a turn timer's quit result
//
// Everything here runs on the main thread: incoming events are handed on through
// GameHManager::ExecuteOnMainThread in arrival order (so the profile holder must exist, as it does
// in every scene after boot), acknowledgements (network thread) only log or go through the same
// queue, and every timer is bound to the owner component, so nothing of a room outlives its
// scene. Events that reach a listener after its scene has ended are dropped. Every incoming
// event must name the opponent (the other half of the room name) as its sender; any other is
// logged and dropped.
//
// A substitute opponent's room (SocketManagerVexa::isFakeOnline at Start) is never joined and
// nothing is sent to it: the room is ready at the count-down's end and the game's own computer
// plays the other side. Only the cancel-matching requests still go.
//
// Wire format (shared by every game; the service relays it as it is):
//   "game:join" {"room": roomId}                       -> ack logged; peer gets "game:join"
//   "game:play" {"room": roomId, "data": {...}}        -> ack: [{"status": "ok"}] logged
//   "game:out"  {"room": roomId[, "quitWin": true]}    -> ack logged; peer gets "game:out"
//   "game:seq"  {"room": roomId, "data": {"lastSeq": n}} -> no ack; peer gets "game:seq"
// Incoming "game:play"/"game:out": [{"user": {"id": n}, "data": {...}}]; the last element decides.
//
// Reliability: a Socket.IO room belongs to one connection, so after the socket reconnects the
// device is outside its room. The room then joins again. Every message sent through Send carries
// the running number kSeqField (1, 2, ...); the receiver drops numbers it already has and keeps
// later ones until the gap is filled. After a re-join (either side), and while the opponent's turn
// has been silent for kSilentAnnounceSeconds, a side announces the last number it got
// ("game:seq" {"room", "data": {kLastSeqField: n}}, never numbered) and the other resends what
// follows n. At most kEarlyWindow messages are kept ahead of a gap (more are dropped and logged),
// and a gap is announced once; numbers outside 1..2^31-1 are refused. An emit
// refused while disconnected is kept and goes out with that resend. A message without a number
// (an older peer) is taken as it comes.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace MultiplayerGames {

class GameOverOnline;

namespace Online {

inline constexpr const char* kJoinEvent = "game:join";
inline constexpr const char* kPlayEvent = "game:play";
inline constexpr const char* kOutEvent = "game:out";
// The resend layer's own event, so that no reader of game messages ever sees an announcement.
inline constexpr const char* kSeqEvent = "game:seq";
inline constexpr const char* kRoomSeparator = "___";
inline constexpr const char* kSeqField = "seq";
inline constexpr const char* kLastSeqField = "lastSeq";
inline constexpr const char* kNoDataLog = "Không tìm thấy dữ liệu.";
inline constexpr const char* kCantConnectTitle = "CAN'T CONNECT TO SEVER";
inline constexpr const char* kOpponentQuitTitle = "OPPONENT QUIT\nYOU WIN";
inline constexpr const char* kYouQuitTitle = "YOU QUIT\nYOU LOSE";
// Beside "room" in the "game:out" of a side leaving after it was given the quit win, so that the
// late side learns the match is over for it too.
inline constexpr const char* kQuitWinField = "quitWin";
inline constexpr float kNotReadyCheckSeconds = 10;  // real time after the count-down
inline constexpr float kRoomResultDelay = 1;        // not-ready and quit results, real time
inline constexpr float kSilentAnnounceSeconds = 4;  // real time
// Numbered messages kept ahead of a gap; a match never has this many in flight.
inline constexpr int kEarlyWindow = 64;

// A peer's value as log text, cut to `limit` bytes (a hostile payload can be huge).
std::string Excerpt(const nlohmann::json& value, size_t limit = 120);

// One result on the panel: title, the two score texts, the crowns.
struct RoomResult {
    std::string title;
    std::string blueScore = "0";
    std::string redScore = "0";
    bool blueCrown = false;
    bool redCrown = false;

    static RoomResult CantConnect() { return {kCantConnectTitle, "0", "0", false, false}; }
    static RoomResult OpponentQuit() { return {kOpponentQuitTitle, "1", "0", true, false}; }
    // The late side's result once the other was given the quit win.
    static RoomResult YouQuit() { return {kYouQuitTitle, "0", "1", false, true}; }
    bool operator==(const RoomResult&) const = default;
};

enum class FirstMoverRule {
    LargerIdStarts,   // tic-tac-toe
    SmallerIdStarts,  // sea battle, Ludo
};

enum class Mover { Local, Opponent };

// What differs between the games. Filled once by each manager.
struct RoomGameTable {
    std::string game;  // for log lines
    // A "game:play" whose last element's data holds any of these fields (with a value other than
    // moveFieldAbsent, when that is given) is a move; any other is a readiness-class message.
    std::vector<std::string> moveFields;
    // Tic-tac-toe sends -1 for "no position": a field equal to this counts as absent.
    std::optional<nlohmann::json> moveFieldAbsent;
    // Tic-tac-toe: a move needs every move field (a position has a row and a column).
    bool moveNeedsAllFields = false;
    // The readiness message sent on hearing "game:join" (without the number).
    nlohmann::json readinessData = nlohmann::json{{"isReady", true}};
    // Sea battle and Ludo: only the first readiness-class message counts (isCallReadyPlay);
    // tic-tac-toe: every one sets isReadyPlay to the last element's "isReady".
    bool readinessOnce = true;
    // Sea battle: hearing "game:join" also counts as the readiness message (isCallReadyPlay).
    bool joinSetsCallReady = false;
    FirstMoverRule firstMover = FirstMoverRule::SmallerIdStarts;
    // The result when the peer never became ready 10 s after the count-down.
    RoomResult notReadyResult = RoomResult::CantConnect();
    // A win there goes only to a device whose own join was acknowledged "ok": a device that never
    // got into the room cannot tell an absent peer from its own failure.
    bool notReadyWinNeedsOwnJoin = false;
};

// Hooks into the game. All run on the main thread; any may be empty.
struct RoomCallbacks {
    // A move from the opponent (sender checked, repeats dropped, in sending order), with the last
    // element's data without the number. Whether it is the opponent's turn is the game's check.
    std::function<void(const nlohmann::json& data)> onMove;
    // A readiness-class message (the room has already applied its readiness rule), last element's
    // data without the number. The sea battle's {"isPrepareAttack": false} arrives here.
    std::function<void(const nlohmann::json& data)> onReadiness;
    // The room was joined (its acknowledgement came back) or the peer joined: connectSever is
    // hidden by the room itself when it was given one.
    std::function<void()> onJoined;
    // At the moment a not-ready or quit result is decided (1 s before it is shown): the games
    // hide their turn-timer text here.
    std::function<void()> onRoomEnding;
    // Inside HandleResultOnline, after isShowedResult is set and before the panel shows.
    std::function<void(const RoomResult&)> onResult;
    // While this holds, a departure's quit result waits (checked every frame): a move being
    // played may still end the game with its own result.
    std::function<bool()> holdDeparture;
};

class OnlineRoom {
public:
    OnlineRoom();
    ~OnlineRoom();
    OnlineRoom(const OnlineRoom&) = delete;
    OnlineRoom& operator=(const OnlineRoom&) = delete;

    // Set before Start. `owner` is the manager: timers end with it.
    void Configure(engine::Component* owner, RoomGameTable table, RoomCallbacks callbacks);
    // The connecting overlay (tic-tac-toe, Ludo): shown from Start until the room is joined.
    engine::Ref<engine::GameObject> connectSever;
    // The result panel; HandleResultOnline fills and pops it when set.
    engine::Ref<GameOverOnline> gameOverOnline;

    // Room state, as the games read it.
    bool isReadyPlay = false;      // the peer is in the room, or the opponent is the substitute
    bool isCallReadyPlay = false;  // a readiness message was taken (readinessOnce games)
    bool isShowedResult = false;   // the single result is shown: every later result is dropped
    bool isFakeOnline = false;     // copied from SocketManagerVexa at Start
    int ownId = 0;
    int opponentId = 0;            // the half of the room name that is not the own id
    bool roomValid = false;        // two decimal ids, one of them the own id
    bool ownJoinOk = false;        // the own "game:join" was acknowledged "ok"
    std::string roomId;

    // Scene start: clears isClickRematch, shows connectSever, reads and checks the room name,
    // joins and registers the listeners when a socket exists and the room is valid and not a
    // substitute's, sends the cancel-matching request. Returns who moves first by the table's
    // rule (the local side for a room that is not valid: the count-down's end then shows the
    // connection-failure result and nobody moves).
    Mover Start();
    // The count-down's end: the substitute makes the room ready (connectSever hidden); an invalid
    // room shows RoomResult::CantConnect at once; otherwise CheckStateIngame runs 10 s later.
    void OnCountdownEnded();
    // Not-ready rule: when isReadyPlay is still false, onRoomEnding, then the table's result 1 s
    // later.
    void CheckStateIngame();

    // Sends one game message {"room", "data": data + number}. Nothing is sent while isFakeOnline
    // holds or a result is shown, nor without a socket. The acknowledgement's status list is
    // logged; `onAck` (optional) then gets whether every status was "ok", on the main thread. It
    // hears each acknowledgement of the message, its resends' included, until one is "ok": a
    // false may be followed by a true after a resend, and a message refused while disconnected
    // is heard of when its resend is acknowledged. Returns the message's number (0 when nothing
    // was sent or kept).
    int Send(const nlohmann::json& data, std::function<void(bool ok)> onAck = {});
    // Sends message `seq` again as it was first sent (same number, so the receiver drops it when
    // it has it already), for a game whose acknowledgement did not come or was not "ok"; Send's
    // `onAck` hears of it. False when there is no such message or nothing may be sent.
    bool Resend(int seq);

    // The game tells the room whose turn it is, so that a silent opponent's turn asks for a
    // resend (kSilentAnnounceSeconds after the last message, and again every as long).
    void SetOpponentsTurn(bool opponentsTurn);

    // The single result: does nothing once isShowedResult is set; else sets it, calls onResult,
    // shows the panel (when given) and leaves the room. Returns whether it was shown.
    bool HandleResultOnline(const RoomResult& result);
    // A silent opponent's quit result (turn timers): "OPPONENT QUIT\nYOU WIN" while the own
    // connection is up (or the opponent is the substitute), else "CAN'T CONNECT TO SEVER".
    bool DeclareOpponentQuit();
    // Leaves the room: "game:out" and the cancel-matching request; nothing without a socket or in
    // a substitute's room (where only the cancel-matching request goes). After the quit win the
    // "game:out" says so (kQuitWinField): a peer that was only late then shows RoomResult::YouQuit
    // instead of a second win.
    void HandleOutRoom();

    // Whether the own connection is up now (false without a socket).
    static bool SocketConnected();
    // "a___b" split into two ids; none unless both halves are decimal 32-bit integers.
    static std::optional<std::pair<int, int>> SplitRoom(const std::string& room);
    // Who moves first by `rule`; none when `ownId` is in neither half.
    static std::optional<Mover> FirstMover(FirstMoverRule rule, int ownId, std::pair<int, int> room);

    // The numbering, for tests: the last number sent and the last one taken in order.
    int LastSentSeq() const;
    int LastReceivedSeq() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace Online
}  // namespace MultiplayerGames
