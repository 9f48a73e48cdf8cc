/*
 * Table-driven checks on the text a Socket.IO client exchanges: ParseSio and EncodeSio handle
 * packets, ParseEio and EncodeEio the Engine.IO frame around them, ParseHandshake the opening
 * message and SocketIoClient::ParseUrl the server address. The parsers return an optional that is
 * empty when the input is refused, and ParseSio can also write the reason to a string the caller
 * passes. The tests share no state. The table loops name the current row with SCOPED_TRACE, so a
 * failure shows which text caused it.
 */
#include <gtest/gtest.h>

#include "engine/net/SocketIoClient.h"
#include "engine/net/SocketIoPacket.h"

using namespace engine;
using namespace engine::sio;
using json = nlohmann::json;

TEST(SocketIoPacket, ParsesWellFormedPackets) {
    struct Case {
        const char* text;
        SioType type;
        const char* nsp;
        // Id 0 is a real id: "30[...]" is type 3 with id 0, while "2[...]" carries none and must
        // give nullopt.
        std::optional<uint64_t> id;
        const char* data;  // nullptr: no payload
    };
    // The type digit comes first, then an optional namespace closed by a comma, optional id digits
    // and the JSON. So "212["e"]" is type 2 with id 12, and "3999[]" is type 3 with id 999.
    // Without a namespace the result is "/".
    const Case cases[] = {
        {"0", SioType::Connect, "/", std::nullopt, nullptr},
        {"0{\"sid\":\"abc\"}", SioType::Connect, "/", std::nullopt, "{\"sid\":\"abc\"}"},
        {"0/admin,{\"sid\":\"x\"}", SioType::Connect, "/admin", std::nullopt, "{\"sid\":\"x\"}"},
        {"1", SioType::Disconnect, "/", std::nullopt, nullptr},
        {"1/admin,", SioType::Disconnect, "/admin", std::nullopt, nullptr},
        {"2[\"game:play\",{\"a\":1}]", SioType::Event, "/", std::nullopt, "[\"game:play\",{\"a\":1}]"},
        {"212[\"e\"]", SioType::Event, "/", 12, "[\"e\"]"},
        {"2/chat,7[\"e\",\"Xin chào\"]", SioType::Event, "/chat", 7, "[\"e\",\"Xin chào\"]"},
        {"30[{\"status\":\"ok\"}]", SioType::Ack, "/", 0, "[{\"status\":\"ok\"}]"},
        {"3999[]", SioType::Ack, "/", 999, "[]"},
        {"4{\"message\":\"unauthorized\"}", SioType::ConnectError, "/", std::nullopt, "{\"message\":\"unauthorized\"}"},
        {"4\"plain text\"", SioType::ConnectError, "/", std::nullopt, "\"plain text\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        auto p = ParseSio(c.text, &error);
        // A failed ASSERT leaves the whole test, which keeps the lines below from dereferencing an
        // empty optional.
        ASSERT_TRUE(p.has_value()) << error;
        EXPECT_EQ(p->type, c.type);
        EXPECT_EQ(p->nsp, c.nsp);
        EXPECT_EQ(p->id, c.id);
        // Payloads are compared as parsed JSON, so spacing does not matter. A missing payload must
        // come back as a discarded value, which is distinct from a JSON null.
        if (c.data) EXPECT_EQ(p->data, json::parse(c.data));
        else EXPECT_TRUE(p->data.is_discarded());
    }
}

TEST(SocketIoPacket, UnpairedSurrogatesBecomeReplacementCharacters) {
    // UTF-8 bytes of U+FFFD, the replacement character.
    const std::string fffd = "\xEF\xBF\xBD";
    struct Case {
        const char* text;
        json want;
    };
    const Case cases[] = {
        {R"(2["cut","a\ud83d b"])", json::array({"cut", "a" + fffd + " b"})},
        {R"(2["cut","\uDC00"])", json::array({"cut", fffd})},
        {R"(2["cut","end \ud83d"])", json::array({"cut", "end " + fffd})},
        {R"(2["cut","\ud83d\ud83d\ude00"])", json::array({"cut", fffd + "\xF0\x9F\x98\x80"})},
        {R"(2["cut",{"k":"\udbff"},7])", json::array({"cut", {{"k", fffd}}, 7})},
        {R"(2["whole","\ud83d\ude00"])", json::array({"whole", "\xF0\x9F\x98\x80"})},
        {R"(2["escaped","\\ud83d"])", json::array({"escaped", "\\ud83d"})},  // a backslash, then text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        auto p = ParseSio(c.text, &error);
        ASSERT_TRUE(p.has_value()) << error;
        EXPECT_EQ(p->data, c.want);
    }
}

TEST(SocketIoPacket, RefusesMalformedPackets) {
    // The id in the "id too long" row has sixteen digits, which uint64_t could hold, so the limit
    // on ids is tighter than their type.
    const char* cases[] = {
        "",                          // nothing
        "7[\"e\"]",                  // unknown type
        "x",                         // not a type at all
        "2",                         // event without payload
        "2[\"e\"",                   // broken JSON
        "2{\"e\":1}",                // event payload not an array
        "2[]",                       // event without a name
        "2[42,1]",                   // event name not text
        "3[\"late\"]",               // ack without id
        "312{\"status\":\"ok\"}",    // ack payload not an array
        "0[1]",                      // connect payload not an object
        "1{}",                       // disconnect with payload
        "4",                         // connect error without payload
        "4[1]",                      // connect error payload of the wrong shape
        "51-[\"e\",{\"_placeholder\":true,\"num\":0}]",  // binary event
        "21234567890123456[\"e\"]",  // id too long
        "2[\"e\",\"\xff\xfe\"]",     // invalid UTF-8
    };
    for (const char* text : cases) {
        // PrintToString quotes and escapes the text, which keeps the empty row and the invalid
        // UTF-8 row readable in the log.
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        // Fresh for each row, so a message left by an earlier one cannot satisfy the non-empty
        // check.
        std::string error;
        EXPECT_FALSE(ParseSio(text, &error).has_value());
        EXPECT_FALSE(error.empty());
    }
}

// A peer's message nested far deeper than any game sends is refused before it is read, so no
// later copy or walk of it can run off the stack; brackets inside strings do not count.
TEST(SocketIoPacket, RefusesDeepNestingButNotBracketsInText) {
    // The event array is a level of its own: nested(63) is 64 levels deep and accepted, nested(64)
    // is 65 and refused.
    auto nested = [](int depth) {
        return "2[\"game:play\"," + std::string(depth, '[') + std::string(depth, ']') + "]";
    };
    std::string error;
    EXPECT_TRUE(ParseSio(nested(63), &error).has_value()) << error;
    EXPECT_FALSE(ParseSio(nested(64), &error).has_value());
    EXPECT_NE(error.find("deeper"), std::string::npos) << error;
    EXPECT_FALSE(ParseSio(nested(100000), &error).has_value());
    // After the 5000 brackets comes an escaped quote and a brace, still inside the string. A depth
    // count that took the escaped quote for the end of the string would misread what follows.
    const std::string text = "2[\"game:play\",{\"cell\":\"" + std::string(5000, '[') + "\\\"{\"}]";
    EXPECT_TRUE(ParseSio(text, &error).has_value()) << error;
}

TEST(SocketIoPacket, EncodesWhatItParses) {
    SioPacket p;
    p.type = SioType::Event;
    p.id = 5;
    p.data = json::array({"game:out", {{"room", "1___2"}}});
    EXPECT_EQ(EncodeSio(p), "25[\"game:out\",{\"room\":\"1___2\"}]");

    p.nsp = "/admin";
    // With a namespace set, the text has to carry both it and the id for the round trip to restore
    // them.
    auto back = ParseSio(EncodeSio(p));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->nsp, "/admin");
    EXPECT_EQ(back->id, 5u);
    EXPECT_EQ(back->data, p.data);

    SioPacket connect;
    connect.type = SioType::Connect;
    // The json library reads a braced list of pairs that start with strings as an object, so this
    // is {"token":"t"}, not an array.
    connect.data = {{"token", "t"}};
    EXPECT_EQ(EncodeSio(connect), "0{\"token\":\"t\"}");

    SioPacket leave;
    leave.type = SioType::Disconnect;
    // Discarded means no payload here. Dumping it would print a marker text after the type digit,
    // so the encoder has to leave it out.
    leave.data = json(json::value_t::discarded);
    EXPECT_EQ(EncodeSio(leave), "1");
    EXPECT_EQ(EncodeEio(EioType::Message, EncodeSio(leave)), "41");

    // Text that is not UTF-8 is replaced, never thrown on.
    SioPacket bad;
    // By default json::dump throws on a byte such as 0xFF, so the encoder must ask for replacement
    // explicitly.
    bad.data = json::array({"e", std::string("\xff")});
    EXPECT_NO_THROW(EncodeSio(bad));
}

TEST(SocketIoPacket, EngineIoFramesAndHandshake) {
    auto ping = ParseEio("2");
    ASSERT_TRUE(ping);
    EXPECT_EQ(ping->type, EioType::Ping);
    // The frame type takes one character and the rest passes through unchanged. The digit 2 is a
    // ping on the outer layer but an event on the inner one.
    auto msg = ParseEio("42[\"e\"]");
    ASSERT_TRUE(msg);
    EXPECT_EQ(msg->type, EioType::Message);
    EXPECT_EQ(msg->data, "2[\"e\"]");
    EXPECT_FALSE(ParseEio(""));
    EXPECT_FALSE(ParseEio("9"));

    auto hs = ParseHandshake(R"({"sid":"s1","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})");
    ASSERT_TRUE(hs);
    EXPECT_EQ(hs->sid, "s1");
    EXPECT_EQ(hs->pingIntervalMs, 25000);
    EXPECT_EQ(hs->pingTimeoutMs, 20000);
    EXPECT_EQ(hs->maxPayload, 1000000);

    // Refused in turn: text that is not JSON, no sid, a negative interval, no timeout, an interval
    // given as a string, and one beyond the 32-bit range.
    const char* bad[] = {
        "not json",
        R"({"pingInterval":25000,"pingTimeout":20000})",
        R"({"sid":"s","pingInterval":-1,"pingTimeout":20000})",
        R"({"sid":"s","pingInterval":25000})",
        R"({"sid":"s","pingInterval":"25000","pingTimeout":20000})",
        R"({"sid":"s","pingInterval":99999999999,"pingTimeout":20000})",
    };
    for (const char* b : bad) {
        SCOPED_TRACE(b);
        EXPECT_FALSE(ParseHandshake(b));
    }
}

TEST(SocketIoPacket, ParsesServerAddresses) {
    struct Case {
        const char* url;
        bool ok;
        bool secure;
        const char* host;
        const char* port;
        const char* nsp;
        const char* query;
    };
    // The scheme is matched without regard to case, and https without a port gives 443. Brackets
    // around an IPv6 host are stripped. Refused rows cover an unsupported or absent scheme, an
    // empty host, a port that is not a number or is above 65535, and a user name in the address.
    const Case cases[] = {
        {"ws://127.0.0.1:3000", true, false, "127.0.0.1", "3000", "/", ""},
        {"http://127.0.0.1:3000/", true, false, "127.0.0.1", "3000", "/", ""},
        {"https://example.test", true, true, "example.test", "443", "/", ""},
        {"wss://example.test:8443/game?v=2", true, true, "example.test", "8443", "/game", "v=2"},
        {"WS://[::1]:4000", true, false, "::1", "4000", "/", ""},
        {"ftp://example.test", false},
        {"127.0.0.1:3000", false},
        {"ws://:3000", false},
        {"ws://host:abc", false},
        {"ws://host:70000", false},
        {"ws://user:pw@host", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto ep = SocketIoClient::ParseUrl(c.url);
        ASSERT_EQ(ep.has_value(), c.ok);
        // Refused rows leave the remaining fields null and ep empty, so nothing below may run for
        // them.
        if (!c.ok) continue;
        EXPECT_EQ(ep->secure, c.secure);
        EXPECT_EQ(ep->host, c.host);
        EXPECT_EQ(ep->port, c.port);
        EXPECT_EQ(ep->nsp, c.nsp);
        EXPECT_EQ(ep->query, c.query);
    }
}
