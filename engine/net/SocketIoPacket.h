#pragma once
// Text framing of Engine.IO v4 (over WebSocket: one packet per frame) and of Socket.IO v5 packets
// carried in Engine.IO messages. Pure functions, so malformed input can be tested without a server.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::sio {

enum class EioType : char {
    Open = '0',
    Close = '1',
    Ping = '2',
    Pong = '3',
    Message = '4',
    Upgrade = '5',
    Noop = '6',
};

struct EioPacket {
    EioType type;
    std::string data;
};

std::optional<EioPacket> ParseEio(std::string_view frame, std::string* error = nullptr);
std::string EncodeEio(EioType type, std::string_view data = {});

// The server's handshake, the data of the Open packet.
struct EioHandshake {
    std::string sid;
    int64_t pingIntervalMs = 0;
    int64_t pingTimeoutMs = 0;
    int64_t maxPayload = 0;  // 0: not given
};

std::optional<EioHandshake> ParseHandshake(std::string_view data, std::string* error = nullptr);

enum class SioType : int {
    Connect = 0,
    Disconnect = 1,
    Event = 2,
    Ack = 3,
    ConnectError = 4,
    BinaryEvent = 5,
    BinaryAck = 6,
};

struct SioPacket {
    SioType type = SioType::Event;
    std::string nsp = "/";
    std::optional<uint64_t> id;
    nlohmann::json data;  // discarded when absent
};

// Accepts only what the Socket.IO v5 grammar allows, and checks the payload's shape per type:
// CONNECT an object or nothing, CONNECT_ERROR an object or text, EVENT a non-empty array starting
// with a text name, ACK an array, DISCONNECT nothing. Binary packets are refused (this client
// speaks text only).
std::optional<SioPacket> ParseSio(std::string_view text, std::string* error = nullptr);
std::string EncodeSio(const SioPacket& packet);

}  // namespace engine::sio
