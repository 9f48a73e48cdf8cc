#pragma once
// What a hostile room member can send that is the same for every online game: a forged sender,
// nesting deep enough to break a recursive reader (through the service, and as a raw frame
// straight to the app), a payload near the service's limit, message numbers out of range, far
// ahead and repeated, announcements of numbers never sent, and a flood. Each game's suite sends
// these with a move that would be legal if it were taken, then its own malformed moves, and then
// plays the match out honestly: the app must stay up, log and drop, and agree with the peer.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "games/online/room/OnlineRoom.h"
#include "tests/games/online/room/RoomTestSupport.h"
#include "tests/online-service/OnlineService.h"

namespace roomtest {

struct Hostile {
    gh::test::OnlineService& service;
    Peer& peer;
    std::string room;
    int appUserId = 0;

    // `move` is one the game would take from the peer now; none of these sends may land it.
    // `floodCount` junk messages follow, sent without waiting for their acknowledgements.
    void SendAll(const json& move, int floodCount = 200) {
        ForgedSender(move);
        DeepNesting();
        Huge(move);
        Numbers(move);
        Announcements();
        Flood(floodCount);
    }

    void ForgedSender(const json& move) {
        service.Control("POST", "/__control/socket/emit",
                        {{"event", "game:play"},
                         {"userId", appUserId},
                         {"args", json::array({{{"user", {{"id", peer.login.userId + 7}}}, {"data", move}}})}});
        // no sender at all
        service.Control("POST", "/__control/socket/emit", {{"event", "game:play"}, {"userId", appUserId}, {"args", json::array({{{"data", move}}})}});
    }

    void DeepNesting() {
        const auto deep = [](int depth) { return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']'); };
        const json ack = peer.EmitWait("game:play", json{{"room", room}, {"data", json::parse("{\"posX\":" + deep(1000) + "}")}});
        EXPECT_TRUE(ack.is_array() && !ack.empty() && ack[0].value("status", "") == "error") << "the service relayed 1,000 levels: " << ack;
        const std::string frame =
            "42[\"game:play\",{\"user\":{\"id\":" + std::to_string(peer.login.userId) + "},\"data\":" + deep(100000) + "}]";
        EXPECT_EQ(service.Control("POST", "/__control/socket/raw", {{"userId", appUserId}, {"frame", frame}})["sent"], 1);
    }

    // every field of the move replaced by 400 kB of text (the service takes a message up to 1 MB)
    void Huge(const json& move) {
        json big = move;
        for (auto it = big.begin(); it != big.end(); ++it) *it = std::string(400 * 1024, '7');
        peer.Play(room, big);
    }

    // The move under numbers the app must refuse: out of range, not a number, beyond the window
    // ahead of the last one it got, and a repeat of a number it has had (the first of the pair
    // carries nothing the game takes).
    void Numbers(const json& move) {
        for (const json& seq : {json(int64_t{1} << 40), json(-3), json("2"), json(0), json(1000000)}) {
            json m = move;
            m["seq"] = seq;
            peer.Play(room, m);
        }
        peer.Play(room, {{"seq", 1}, {"nothing", true}});
        json repeat = move;
        repeat["seq"] = 1;
        peer.Play(room, repeat);
    }

    void Announcements() {
        peer.Announce(room, 1000000);
        peer.Announce(room, -5);
        peer.EmitWait("game:seq", json{{"room", room}, {"data", {{"lastSeq", "everything"}}}});
    }

    void Flood(int count) {
        for (int i = 0; i < count; ++i) peer.client->Emit("game:play", json{{"room", room}, {"data", {{"flood", i}}}});
        // the last one acknowledged: the service has relayed all of them
        peer.Play(room, {{"flood", "end"}});
    }

    // What the app logged for the generic part: each kind refused at least once.
    static void ExpectRefusalsLogged(const engine::LogCapture& log) {
        EXPECT_TRUE(log.Contains("not the opponent")) << "forged sender";
        EXPECT_TRUE(log.Contains("nests deeper than")) << "deep frame";
        EXPECT_TRUE(log.Contains("out of range: dropped")) << "numbers out of range";
        EXPECT_TRUE(log.Contains("too far ahead of")) << "far-ahead number";
        EXPECT_TRUE(log.Contains("repeat 1 dropped")) << "repeated number";
        EXPECT_TRUE(log.Contains("is no number we sent: dropped")) << "announcements";
    }

    // Both ends still up and the app still in its room.
    void ExpectUp() const {
        EXPECT_TRUE(MultiplayerGames::Online::OnlineRoom::SocketConnected()) << "the app lost its connection";
        EXPECT_TRUE(service.State().is_object()) << "the service went down";
    }
};

}  // namespace roomtest
