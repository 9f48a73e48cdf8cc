/*
 * Carries one match's messages between two devices over a relay that may lose or repeat them.
 * `Send` numbers a message, stores it and emits it; on the other side `OnPlay` puts the numbers
 * back in order and `Take` sorts each message into a move or a readiness message for the game's
 * callbacks. Announcements of the last number received drive the resending, after a re-join, at a
 * gap or during a long silence. Socket and timer callbacks hold a weak pointer to the shared
 * `State` and do nothing once it is gone. `Configure` must come before `Start`, and
 * `HandleResultOnline` is the single gate that ends the match.
 */
#include "games/online/room/OnlineRoom.h"

#include <charconv>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/base/Contemplator.h"
#include "framework/scheduling/Commons.h"
#include "games/online/room/GameOverOnline.h"
#include "services/online/ApiConnector.h"
#include "services/online/SocketManagerVexa.h"
#include "services/profile/GameHManager.h"

namespace MultiplayerGames::Online {

using nlohmann::json;
using Orvex::Contemplator;
using Orvex::LogTypes;

namespace {

// The holder keeps ownership and the pointer may be null, so callers ask for it at each use and
// check it instead of storing it.
engine::SocketIoClient* Socket() {
    SocketManagerVexa* holder = SocketManagerVexa::Instances();
    return holder->socket.get();
}

// The acknowledgement's status list, logged; whether every status was "ok".
bool LogStatusList(const json& args) {
    // An acknowledgement that is no array, or an empty one, counts as a failure, so the message
    // stays open for a later "ok".
    if (!args.is_array() || args.empty()) {
        Contemplator::Log(kNoDataLog);
        return false;
    }
    // One bad entry spoils the whole list, yet the loop goes on so that each entry is logged: "ok"
    // followed by "error" logs both lines and returns false.
    bool allOk = true;
    for (const json& e : args) {
        const bool ok = e.is_object() && e.contains("status") && e["status"] == "ok";
        Contemplator::Log(ok ? "Action performed successfully!" : "Failed to perform action.");
        allOk = allOk && ok;
    }
    return allOk;
}

// The whole text must be one number that fits an int: "12" gives 12 and "-5" gives -5, while
// "12a", " 12", "+12" and "2147483648" give none.
std::optional<int> ParseId(const std::string& text) {
    if (text.empty()) return std::nullopt;
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

// Reads `user.id` of one event element. A missing level or an id that is not a JSON integer, such
// as "7" in quotes, gives none, which `FromOpponent` treats as a stranger.
std::optional<int> SenderOf(const json& element) {
    if (!element.is_object()) return std::nullopt;
    auto user = element.find("user");
    if (user == element.end() || !user->is_object()) return std::nullopt;
    auto id = user->find("id");
    if (id == user->end() || !id->is_number_integer()) return std::nullopt;
    return id->get<int>();
}

// A message number: an integer from `lowest` to the largest int; anything else none.
std::optional<int> SeqNumber(const json& value, int lowest) {
    // The unsigned case must be tested first: the library also reports unsigned values as
    // integers, and one above the int64 range would turn negative when read as int64_t. So
    // 2147483648 is refused here, before any narrowing.
    constexpr int64_t kLargest = std::numeric_limits<int>::max();
    int64_t n = 0;
    if (value.is_number_unsigned()) {
        const uint64_t u = value.get<uint64_t>();
        if (u > static_cast<uint64_t>(kLargest)) return std::nullopt;
        n = static_cast<int64_t>(u);
    } else if (value.is_number_integer()) {
        n = value.get<int64_t>();
    } else {
        return std::nullopt;
    }
    // The lower bound depends on the use: messages start at 1, while an announcement may say 0,
    // meaning that nothing has arrived yet.
    if (n < lowest || n > kLargest) return std::nullopt;
    return static_cast<int>(n);
}

// Returns a copy, and an empty object when "data" is missing or is no object, so callers can use
// `find` without checking the type first.
json DataOf(const json& element) {
    if (element.is_object())
        if (auto d = element.find("data"); d != element.end() && d->is_object()) return *d;
    return json::object();
}

}  // namespace

// The replace handler matters because `dump` throws by default on invalid UTF-8, and this text
// comes from a peer.
std::string Excerpt(const json& value, size_t limit) {
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    // The size in the suffix is that of the full text, because the right side is worked out before
    // the assignment: 300 bytes with a limit of 120 become the first 120 and "... (300 bytes)".
    if (text.size() > limit) text = text.substr(0, limit) + "... (" + std::to_string(text.size()) + " bytes)";
    return text;
}

// The room holds the lasting shared_ptr and the callbacks hold weak ones. `lock()` therefore fails
// once the room is destroyed, which keeps the raw `room` pointer from being followed after that.
struct OnlineRoom::State {
    OnlineRoom* room = nullptr;
    engine::Ref<engine::Component> owner;
    RoomGameTable table;
    RoomCallbacks cb;
    bool started = false;
    // The number given out last; 0 means that no numbered message was sent, so the first one gets
    // 1.
    int lastSent = 0;
    // The highest number taken with none missing before it. After 1, 2 and 4 have arrived this is
    // 2, and 4 waits in `early`.
    int lastReceived = 0;
    struct Sent {
        json data;
        std::function<void(bool)> onAck;
        bool acknowledged = false;  // an emission of it was acknowledged "ok"
    };
    // Entries stay even after an "ok", since the peer may still announce a lower number and need
    // them again. `Resend` relies on the map's ascending order.
    std::map<int, Sent> sent;   // number -> the message as sent
    // Between two handlers each key here is larger than lastReceived + 1, because `OnPlay` takes
    // out whatever has become next in line.
    std::map<int, json> early;  // numbers that came before a gap was filled
    bool opponentsTurn = false;
    // Start of the current silence, in real time. Besides the opponent's events, an own
    // announcement and the beginning of the opponent's turn move it forward.
    double lastHeard = 0;
    // Listener ids, where 0 means not registered; the destructor skips those.
    int reconnectListener = 0;
    int gaveUpListener = 0;
    bool quitWin = false;  // the result shown is the quit win

    bool Alive() const { return static_cast<bool>(owner); }
    // Gate for all traffic to the peer. It reads `roomValid` and `isFakeOnline`, so it has a
    // meaning only after `Start` has set both.
    bool Linked() const { return room->roomValid && !room->isFakeOnline; }

    // For messages outside the numbering: without a socket, or when the socket refuses, they are
    // dropped and not kept for a resend.
    void Emit(const char* event, const json& arg, engine::SocketIoClient::AckHandler ack) {
        engine::SocketIoClient* socket = Socket();
        if (!socket) return;
        socket->Emit(event, arg, std::move(ack));
    }

    // Used for the first join and again after each reconnect. The acknowledgement arrives on the
    // network thread, so it is reduced to one bool there and the room is touched only in the
    // queued part.
    void Join() {
        std::weak_ptr<State> weak = room->state_;
        Emit(kJoinEvent, json{{"room", room->roomId}}, [weak](const json& args) {
            Contemplator::Log(args.dump());
            // Only the last element decides here, unlike `LogStatusList`, which wants each status
            // to be "ok".
            const bool ok = args.is_array() && !args.empty() && args.back().is_object() && args.back().value("status", "") == "ok";
            GameHManager::ExecuteOnMainThread([weak, ok] {
                auto s = weak.lock();
                if (!s || !s->Alive()) return;
                // Stays true once set: a later re-join that fails does not take it back.
                if (ok) s->room->ownJoinOk = true;
                s->HideConnecting();
                // a re-join (or a join after numbered messages went astray): ask for what we missed
                if (s->lastSent > 0 || s->lastReceived > 0) s->Announce();
                if (s->cb.onJoined) s->cb.onJoined();
            });
        });
    }

    void HideConnecting() {
        if (room->connectSever) room->connectSever->SetActive(false);
    }

    void Announce() {
        if (!Linked() || room->isShowedResult) return;
        // Restarting the silence clock here spaces the announcements; otherwise `CheckSilence`
        // would send one at each tick of its timer.
        lastHeard = engine::Time::realtimeSinceStartup;
        Emit(kSeqEvent, json{{"room", room->roomId}, {"data", {{kLastSeqField, lastReceived}}}}, {});
    }

    void Resend(int after) {
        // `upper_bound` starts at the first number above `after`: with 1 to 5 sent and 3
        // announced, 4 and 5 go again in that order. With 5 announced, nothing does.
        for (auto it = sent.upper_bound(after); it != sent.end(); ++it) {
            Contemplator::Log(table.game + ": resending " + std::to_string(it->first));
            EmitNumbered(it->first);
        }
    }

    // `seq` must already be a key of `sent`, because `sent[seq]` below would otherwise create an
    // empty message. First sends and resends both come through here, so several acknowledgements
    // may arrive for one number.
    void EmitNumbered(int seq) {
        engine::SocketIoClient* socket = Socket();
        std::weak_ptr<State> weak = room->state_;
        auto ack = [weak, seq](const json& args) {
            const bool ok = LogStatusList(args);
            GameHManager::ExecuteOnMainThread([weak, seq, ok] {
                auto s = weak.lock();
                if (!s || !s->Alive()) return;
                auto it = s->sent.find(seq);
                // the caller hears each outcome until one is "ok", and nothing after it
                if (it == s->sent.end() || it->second.acknowledged) return;
                // Recorded before the callback runs. Acknowledgements false, true, true therefore
                // give `onAck(false)`, `onAck(true)` and then silence.
                it->second.acknowledged = ok;
                if (it->second.onAck) it->second.onAck(ok);
            });
        };
        // A missing socket and a refused emit end the same way: the message stays in `sent` until
        // the peer announces a lower number or the game calls `Resend`.
        if (!socket || !socket->Emit(kPlayEvent, json{{"room", room->roomId}, {"data", sent[seq].data}}, ack))
            Contemplator::Log(table.game + ": message " + std::to_string(seq) + " kept for resend", LogTypes::WARNING);
    }

    // Called once, from `Start`; the reconnect path runs `Join` alone, so no handler is registered
    // twice.
    void Listen() {
        engine::SocketIoClient* socket = Socket();
        if (!socket) return;
        std::weak_ptr<State> weak = room->state_;
        // Moves and departures go through the main-thread queue in arrival order, so a departure
        // never overtakes a move that came before it.
        auto queued = [weak](void (State::*handler)(const json&)) {
            return [weak, handler](const json& args) {
                // `args` is captured by value because the queued function runs later than the
                // listener that received the reference.
                GameHManager::ExecuteOnMainThread([weak, handler, args] {
                    auto s = weak.lock();
                    if (!s || !s->Alive()) return;  // its scene has ended
                    ((*s).*handler)(args);
                });
            };
        };
        socket->On(kJoinEvent, queued(&State::OnJoin));
        socket->On(kPlayEvent, queued(&State::OnPlay));
        socket->On(kSeqEvent, queued(&State::OnSeq));
        socket->On(kOutEvent, queued(&State::OnOut));
    }

    // The last element, when its sender is the opponent; logs and drops anything else.
    const json* FromOpponent(const json& args, const char* event) {
        // The pointer returned points into `args`, so it may be used only while `args` lives; the
        // handlers copy what they keep through `DataOf`.
        if (!args.is_array() || args.empty()) {
            Contemplator::Log(kNoDataLog);
            return nullptr;
        }
        const json& last = args.back();
        const std::optional<int> sender = SenderOf(last);
        if (!sender || *sender != room->opponentId) {
            Contemplator::Log(table.game + ": " + event + " from " + (sender ? std::to_string(*sender) : "nobody") +
                                  ", not the opponent " + std::to_string(room->opponentId) + ": dropped",
                              LogTypes::WARNING);
            return nullptr;
        }
        return &last;
    }

    // More lenient than the other handlers: an event that names no sender is accepted as the
    // peer's join, while one that names somebody must name the opponent.
    void OnJoin(const json& args) {
        Contemplator::Log(args.dump());
        // the service names the member who joined; a stranger's join changes nothing
        if (args.is_array() && !args.empty() && SenderOf(args.back()) && !FromOpponent(args, kJoinEvent)) return;
        lastHeard = engine::Time::realtimeSinceStartup;
        room->isReadyPlay = true;
        if (table.joinSetsCallReady) room->isCallReadyPlay = true;
        HideConnecting();
        // This reply bypasses `Send`, so it takes no number and is not resent. It also leaves
        // `lastSent` alone, which keeps the test below about real game messages.
        if (Linked() && !room->isShowedResult)
            Emit(kPlayEvent, json{{"room", room->roomId}, {"data", table.readinessData}}, [](const json& a) { LogStatusList(a); });
        // the peer joined again after losing its connection: it announces, and so do we
        if (lastSent > 0 || lastReceived > 0) Announce();
        if (cb.onJoined) cb.onJoined();
    }

    // The peer's announcement of the last number it got: only what follows goes again.
    void OnSeq(const json& args) {
        const json* last = FromOpponent(args, kSeqEvent);
        if (!last) return;
        lastHeard = engine::Time::realtimeSinceStartup;
        const json data = DataOf(*last);
        auto it = data.find(kLastSeqField);
        const std::optional<int> after = it == data.end() ? std::nullopt : SeqNumber(*it, 0);
        // A number above `lastSent` cannot be true: with 5 sent, 5 is accepted and resends
        // nothing, while 6 is dropped.
        if (!after || *after > lastSent) {
            Contemplator::Log(table.game + ": announcement " + Excerpt(data) + " is no number we sent: dropped", LogTypes::WARNING);
            return;
        }
        Resend(*after);
    }

    // Counts the move fields that carry a value; null and the table's absent value do not count.
    // With two fields and -1 as absent, values 2 and -1 count as one: a move in general, but not
    // when all fields are needed.
    bool IsMove(const json& data) const {
        int present = 0;
        for (const std::string& f : table.moveFields) {
            auto it = data.find(f);
            if (it == data.end() || it->is_null()) continue;
            if (table.moveFieldAbsent && *it == *table.moveFieldAbsent) continue;
            ++present;
        }
        // The test for more than zero matters when the table lists no move fields, as 0 == 0 would
        // otherwise make each message a move.
        if (table.moveNeedsAllFields) return present == static_cast<int>(table.moveFields.size()) && present > 0;
        return present > 0;
    }

    void OnPlay(const json& args) {
        const json* last = FromOpponent(args, kPlayEvent);
        if (!last) return;
        lastHeard = engine::Time::realtimeSinceStartup;
        json data = DataOf(*last);
        auto seqIt = data.find(kSeqField);
        // An unnumbered message is taken at once, even while a gap is open, and leaves
        // `lastReceived` as it was.
        if (seqIt == data.end()) {
            Take(args, std::move(data));
            return;
        }
        const std::optional<int> number = SeqNumber(*seqIt, 1);
        if (!number) {
            Contemplator::Log(table.game + ": message number " + Excerpt(*seqIt) + " out of range: dropped", LogTypes::WARNING);
            return;
        }
        const int seq = *number;
        // Removed before the data is stored or handed on, so the game's callbacks see the message
        // without its number.
        data.erase(kSeqField);
        if (seq <= lastReceived) {
            Contemplator::Log(table.game + ": repeat " + std::to_string(seq) + " dropped");
            return;
        }
        // Suppose 3 was taken last and 6 arrives: it is kept and 3 is announced. Then 5 is kept
        // quietly, and when 4 comes, 4, 5 and 6 are taken in turn. With 3 as the last, 67 is the
        // furthest number kept and 68 is dropped.
        if (seq > lastReceived + 1) {
            // a whole match sends far fewer messages than this window: anything beyond is no honest peer's
            if (seq - lastReceived > kEarlyWindow || (early.size() >= static_cast<size_t>(kEarlyWindow) && !early.count(seq))) {
                Contemplator::Log(table.game + ": message " + std::to_string(seq) + " too far ahead of " +
                                      std::to_string(lastReceived) + ": dropped",
                                  LogTypes::WARNING);
                return;
            }
            // Must be read before the insertion below, which makes `early` non-empty.
            const bool newGap = early.empty();
            early[seq] = std::move(data);
            if (newGap) Announce();  // something between went astray; once per gap
            return;
        }
        // Raised before `Take`, so a callback that asks for `LastReceivedSeq` or causes an
        // announcement sees this message as received.
        lastReceived = seq;
        Take(args, std::move(data));
        // Looks up the next number afresh on each pass, since `lastReceived` grows inside the
        // loop; it stops at the next gap, leaving later numbers waiting.
        for (auto it = early.find(lastReceived + 1); it != early.end(); it = early.find(lastReceived + 1)) {
            // Moved out and erased before `Take` runs game code, so no iterator into `early` is
            // held during a callback.
            json next = std::move(it->second);
            early.erase(it);
            ++lastReceived;
            Take(json::array({json{{"data", next}}}), std::move(next));
        }
    }

    // A move goes to the game without touching the readiness flags. Other data first passes the
    // table's readiness rule and then reaches `onReadiness`.
    void Take(const json& args, json data) {
        if (IsMove(data)) {
            if (cb.onMove) cb.onMove(data);
            return;
        }
        if (!table.readinessOnce) {
            // every readiness message sets the flag, so one without it must not clear it
            auto ready = data.find("isReady");
            if (ready == data.end() || !ready->is_boolean()) {
                Contemplator::Log(table.game + ": readiness message without a true or false \"isReady\": dropped " + Excerpt(data),
                                  LogTypes::WARNING);
                return;
            }
            room->isReadyPlay = ready->get<bool>();
        } else if (!room->isCallReadyPlay) {
            // Closes this branch for the rest of the match: later readiness messages leave both
            // flags alone but still reach `onReadiness`.
            room->isCallReadyPlay = true;
            const json first = DataOf(args.is_array() && !args.empty() ? args.front() : json::object());
            auto Flag = [](const json& d) -> std::optional<bool> {
                auto it = d.find("isReady");
                if (it == d.end() || !it->is_boolean()) return std::nullopt;
                return it->get<bool>();
            };
            // The first element's flag wins, then the last element's, and false when neither has
            // one. A first element with false and a last one with true therefore give false.
            const bool value = Flag(first).value_or(Flag(data).value_or(false));
            room->isReadyPlay = value;
            Contemplator::Log(std::string("isPrepare: ") + (value ? "True" : "False") + "---" +
                              (room->isReadyPlay ? "True" : "False"));
        }
        if (cb.onReadiness) cb.onReadiness(data);
    }

    void OnOut(const json& args) {
        const json* last = FromOpponent(args, kOutEvent);
        if (!last) return;
        // After a result the departure has nothing left to decide, and `onRoomEnding` must not run
        // again for it.
        if (room->isShowedResult) return;
        if (const json data = DataOf(*last); data.value(kQuitWinField, false) == true) {
            // the other side waited out our silence and took the win: the match is over here too
            Contemplator::Log(table.game + ": the opponent was given the quit win: this side left", LogTypes::WARNING);
            if (cb.onRoomEnding) cb.onRoomEnding();
            // Shown without the delay used for an ordinary departure, as the other side has
            // already settled the result.
            room->HandleResultOnline(RoomResult::YouQuit());
            return;
        }
        if (cb.onRoomEnding) cb.onRoomEnding();
        std::weak_ptr<State> weak = room->state_;
        // During this delay a move already taken may still finish the game. Whichever result
        // reaches `HandleResultOnline` first stands, and the later one is dropped there.
        Orvex::Commons::SetTimeout(owner.get(), [weak] {
            auto s = weak.lock();
            if (!s) return;
            if (!s->cb.holdDeparture) {
                s->room->HandleResultOnline(RoomResult::OpponentQuit());
                return;
            }
            Orvex::Commons::WaitUntil(s->owner.get(), [weak] {
                if (auto st = weak.lock()) st->room->HandleResultOnline(RoomResult::OpponentQuit());
            }, [weak] {
                auto st = weak.lock();
                // Also true when the room is gone, so the wait ends; the action above then finds
                // no state and does nothing.
                return !st || !st->cb.holdDeparture();
            });
        }, kRoomResultDelay);
    }

    void CheckSilence() {
        // Silence matters only while a move is awaited from a peer that is in the room; a long
        // think on the own turn sends nothing.
        if (!opponentsTurn || !Linked() || room->isShowedResult || !room->isReadyPlay) return;
        if (engine::Time::realtimeSinceStartup - lastHeard < kSilentAnnounceSeconds) return;
        Announce();
    }
};

// The back pointer ties the state to this object's address, which is why the room may not be
// copied.
OnlineRoom::OnlineRoom() : state_(std::make_shared<State>()) { state_->room = this; }

OnlineRoom::~OnlineRoom() {
    // Looks at the existing holder directly and skips the removal when there is none, as can be
    // the case when the room is destroyed late.
    if (SocketManagerVexa* holder = SocketManagerVexa::_instance.get())
        for (int id : {state_->reconnectListener, state_->gaveUpListener})
            if (id) holder->RemoveReconnectedListener(id);
}

void OnlineRoom::Configure(engine::Component* owner, RoomGameTable table, RoomCallbacks callbacks) {
    state_->owner = owner;
    state_->table = std::move(table);
    state_->cb = std::move(callbacks);
}

std::optional<std::pair<int, int>> OnlineRoom::SplitRoom(const std::string& room) {
    const size_t at = room.find(kRoomSeparator);
    if (at == std::string::npos) return std::nullopt;
    const auto a = ParseId(room.substr(0, at));
    // The 3 is the length of `kRoomSeparator`, so the two must change together. "12___7" gives 12
    // and 7; "5___6___7" gives none, because the second half "6___7" is no number.
    const auto b = ParseId(room.substr(at + 3));
    if (!a || !b) return std::nullopt;
    return std::pair{*a, *b};
}

std::optional<Mover> OnlineRoom::FirstMover(FirstMoverRule rule, int ownId, std::pair<int, int> room) {
    int other = 0;
    if (ownId == room.first)
        other = room.second;
    else if (ownId == room.second)
        other = room.first;
    else
        return std::nullopt;
    // Both devices reach opposite answers without exchanging a message. For ids 12 and 7 under
    // SmallerIdStarts, device 7 gets Local and device 12 gets Opponent. Equal ids would make both
    // wait, which `Start` rules out beforehand.
    const bool localStarts = rule == FirstMoverRule::LargerIdStarts ? ownId > other : ownId < other;
    return localStarts ? Mover::Local : Mover::Opponent;
}

bool OnlineRoom::SocketConnected() {
    engine::SocketIoClient* socket = Socket();
    return socket && socket->IsConnected();
}

Mover OnlineRoom::Start() {
    State& s = *state_;
    s.started = true;
    SocketManagerVexa* holder = SocketManagerVexa::Instances();
    holder->isClickRematch = false;
    isFakeOnline = holder->isFakeOnline;
    if (connectSever) connectSever->SetActive(true);

    ApiConnector* client = ApiConnector::Instance();
    roomId = client->roomId;
    const std::optional<int> own = client->userId ? ParseId(*client->userId) : std::nullopt;
    const auto halves = SplitRoom(roomId);
    // The 0 is just a filler for a missing or unreadable id; `roomValid` also tests `own`, so it
    // cannot pass as a match for a room half of 0.
    ownId = own.value_or(0);
    roomValid = own && halves && halves->first != halves->second && (ownId == halves->first || ownId == halves->second);
    Mover first = Mover::Local;
    if (roomValid) {
        opponentId = ownId == halves->first ? halves->second : halves->first;
        // Safe to dereference, because `roomValid` has established that the own id is one of the
        // halves.
        first = *FirstMover(s.table.firstMover, ownId, *halves);
    } else {
        // joining would let both sides start in a room that is not theirs
        Contemplator::Log(s.table.game + ": the room \"" + roomId + "\" is not two ids with the own one: not joined",
                          LogTypes::ERROR);
    }

    if (s.Linked() && holder->socket) {
        s.Join();
        s.Listen();
        std::weak_ptr<State> weak = state_;
        // A reconnect after the result must not bring the device back into a room it has left,
        // hence the `isShowedResult` test.
        s.reconnectListener = holder->AddReconnectedListener([weak] {
            auto st = weak.lock();
            if (!st || !st->Alive() || st->room->isShowedResult) return;
            Contemplator::Log(st->table.game + ": joining the room again");
            st->Join();
        });
        // no way back to the match: say so now rather than at the quit window
        s.gaveUpListener = holder->AddGaveUpListener([weak] {
            auto st = weak.lock();
            if (!st || !st->Alive() || st->room->isShowedResult) return;
            Contemplator::Log(st->table.game + ": the connection cannot come back", LogTypes::WARNING);
            if (st->cb.onRoomEnding) st->cb.onRoomEnding();
            st->room->HandleResultOnline(RoomResult::CantConnect());
        });
    }
    // Sent for invalid and substitute rooms too, since it stands outside the block above.
    client->HandleApiCancelMatching(s.owner.get());

    s.lastHeard = engine::Time::realtimeSinceStartup;
    if (s.owner) {
        std::weak_ptr<State> weak = state_;
        // The check runs once a second, so an announcement goes out at the first tick after the
        // silence limit is reached, not exactly on it.
        Orvex::Commons::SetInterval(s.owner.get(), [weak] {
            if (auto st = weak.lock()) st->CheckSilence();
        }, 1);
    }
    return first;
}

void OnlineRoom::OnCountdownEnded() {
    State& s = *state_;
    // Comes before the substitute case, so an invalid room ends in the connection failure even
    // when the opponent is a substitute.
    if (!roomValid) {
        if (s.cb.onRoomEnding) s.cb.onRoomEnding();
        HandleResultOnline(RoomResult::CantConnect());
        return;
    }
    if (isFakeOnline) {
        isReadyPlay = true;
        s.HideConnecting();
    }
    std::weak_ptr<State> weak = state_;
    // In a substitute's room this timer runs as well, but finds `isReadyPlay` set and does
    // nothing.
    Orvex::Commons::SetTimeout(s.owner.get(), [weak] {
        if (auto st = weak.lock()) st->room->CheckStateIngame();
    }, kNotReadyCheckSeconds);
}

void OnlineRoom::CheckStateIngame() {
    State& s = *state_;
    if (isShowedResult || isReadyPlay) return;
    if (s.cb.onRoomEnding) s.cb.onRoomEnding();
    std::weak_ptr<State> weak = state_;
    Orvex::Commons::SetTimeout(s.owner.get(), [weak] {
        auto st = weak.lock();
        if (!st) return;
        // The result is picked after the delay, so an own join acknowledged during that second
        // still counts. Where the table asks for it, an unacknowledged join turns the table's
        // result into CantConnect.
        RoomResult result = st->table.notReadyResult;
        if (st->table.notReadyWinNeedsOwnJoin && !st->room->ownJoinOk && !st->room->isFakeOnline) result = RoomResult::CantConnect();
        st->room->HandleResultOnline(result);
    }, kRoomResultDelay);
}

int OnlineRoom::Send(const json& data, std::function<void(bool ok)> onAck) {
    State& s = *state_;
    // Returns before a number is used up; a skipped number would look like a gap to the peer.
    if (!s.Linked() || isShowedResult || !SocketManagerVexa::Instances()->socket) return 0;
    json numbered = data.is_object() ? data : json::object();
    const int seq = ++s.lastSent;
    numbered[kSeqField] = seq;
    // Stored before the emission, because `EmitNumbered` reads the message from `sent` and a
    // refused one must be found there later. The number is returned even then.
    s.sent[seq] = {std::move(numbered), std::move(onAck)};
    s.EmitNumbered(seq);
    return seq;
}

bool OnlineRoom::Resend(int seq) {
    State& s = *state_;
    if (!s.Linked() || isShowedResult) return false;
    auto it = s.sent.find(seq);
    // Covers numbers not given out, 0 included. A message already acknowledged is still sent
    // again, but its `onAck` stays silent.
    if (it == s.sent.end()) return false;
    Contemplator::Log(s.table.game + ": resending " + std::to_string(seq));
    s.EmitNumbered(seq);
    return true;
}

void OnlineRoom::SetOpponentsTurn(bool opponentsTurn) {
    State& s = *state_;
    // The clock restarts only on the change to the opponent's turn, so a game may repeat the call
    // with true each frame without putting off the announcement.
    if (opponentsTurn && !s.opponentsTurn) s.lastHeard = engine::Time::realtimeSinceStartup;
    s.opponentsTurn = opponentsTurn;
}

bool OnlineRoom::HandleResultOnline(const RoomResult& result) {
    if (isShowedResult) return false;
    // Set before any callback, so a second result or a `Send` made from inside `onResult` is
    // refused.
    isShowedResult = true;
    State& s = *state_;
    // Must be set before `HandleOutRoom` reads it. The title decides, so a table's not-ready
    // result with this title counts as the quit win too.
    s.quitWin = result.title == kOpponentQuitTitle;
    if (s.cb.onResult) s.cb.onResult(result);
    if (gameOverOnline) gameOverOnline->Show(result);
    HandleOutRoom();
    return true;
}

bool OnlineRoom::DeclareOpponentQuit() {
    // a device that lost its own connection cannot tell a quit from its own silence
    const bool up = isFakeOnline || SocketConnected();
    if (!up) Contemplator::Log(state_->table.game + ": the connection is down at the quit window's end", LogTypes::WARNING);
    // Shown at once and without `onRoomEnding`, unlike a departure the peer reports itself.
    return HandleResultOnline(up ? RoomResult::OpponentQuit() : RoomResult::CantConnect());
}

void OnlineRoom::HandleOutRoom() {
    State& s = *state_;
    SocketManagerVexa* holder = SocketManagerVexa::Instances();
    if (!holder->socket) return;
    // Tests `Linked` and not `isShowedResult`, which is already true when `HandleResultOnline`
    // calls this; testing it would hold back the departure.
    if (s.Linked()) {
        json out{{"room", roomId}};
        if (s.quitWin) out[kQuitWinField] = true;
        s.Emit(kOutEvent, out, [](const json& args) { Contemplator::Log(args.dump()); });
    }
    ApiConnector::Instance()->HandleApiCancelMatching(s.owner.get());
}

int OnlineRoom::LastSentSeq() const { return state_->lastSent; }
int OnlineRoom::LastReceivedSeq() const { return state_->lastReceived; }

}  // namespace MultiplayerGames::Online
