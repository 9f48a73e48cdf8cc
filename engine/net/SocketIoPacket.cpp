/*
 * Turns the text of received frames into checked packets and packets back into text, at two
 * levels. ParseEio strips the Engine.IO type character, and what is left is the input for either
 * ParseHandshake or ParseSio, depending on that type. EncodeSio and EncodeEio go the opposite way,
 * the first producing the data that the second prefixes. The parsers return nullopt and a reason
 * for malformed input instead of throwing. The functions share no mutable state, so the text
 * passed in decides the result.
 */
#include "engine/net/SocketIoPacket.h"

namespace engine::sio {

namespace {

// T has to be named at each call, since it appears only in the return type. A null `error` is
// accepted and the reason is then dropped.
template <typename T>
std::optional<T> Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return std::nullopt;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Deeper than any message of ours; copying or walking a far deeper one recurses off the stack.
constexpr int kMaxNesting = 64;

// How deep arrays and objects nest in a JSON text (strings skipped), stopping once past `limit`.
int NestingDepth(std::string_view json, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            // Skips the escaped character, so that \" does not end the string and the brackets
            // after it are still ignored.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') {
            // Returns at the first level past `limit`, so a result above it means "too deep", not
            // the real depth.
            if (++depth > deepest && (deepest = depth) > limit) return deepest;
        } else if (c == ']' || c == '}') {
            // Surplus closers can take this below zero; such a text is not valid JSON and the
            // parser refuses it later.
            --depth;
        }
    }
    return deepest;
}

// Intervals above an hour are not something a server means; they would also overflow timers.
constexpr int64_t kMaxIntervalMs = 3600 * 1000;

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The code unit of a "\uXXXX" escape at `at`, or -1.
int EscapedUnit(std::string_view s, size_t at) {
    // The length test comes first, so `at` may lie at or past the end of the text.
    if (at + 6 > s.size() || s[at] != '\\' || s[at + 1] != 'u') return -1;
    int v = 0;
    for (size_t k = at + 2; k < at + 6; ++k) {
        const int h = HexValue(s[k]);
        if (h < 0) return -1;
        v = v * 16 + h;
    }
    return v;
}

// A text cut in the middle of a surrogate pair (half an emoji) is valid to the servers that send
// it but not to the JSON reader: each unpaired escaped surrogate becomes U+FFFD, as other clients
// show it. Returns false (and leaves `out` alone) when there is none.
bool ReplaceLoneSurrogates(std::string_view json, std::string& out) {
    bool changed = false;
    size_t copied = 0;
    for (size_t i = 0; i < json.size(); ++i) {
        if (json[i] != '\\') continue;
        const int unit = EscapedUnit(json, i);
        if (unit < 0) {
            ++i;  // another escape: its second character is never the start of one
            continue;
        }
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        if (high) {
            // If a second high surrogate follows, only the first is replaced; the scan then
            // reaches the second, which may still head a pair of its own.
            const int next = EscapedUnit(json, i + 6);
            if (next >= 0xDC00 && next <= 0xDFFF) {
                i += 11;  // a whole pair
                continue;
            }
        }
        if (high || low) {
            if (!changed) out.clear();
            changed = true;
            out.append(json.substr(copied, i - copied));
            out += "\\ufffd";
            copied = i + 6;
        }
        // With the loop's own increment this steps over the six characters of the escape.
        i += 5;
    }
    if (changed) out.append(json.substr(copied));
    return changed;
}

}  // namespace

std::optional<EioPacket> ParseEio(std::string_view frame, std::string* error) {
    if (frame.empty()) return Fail<EioPacket>(error, "empty frame");
    const char t = frame[0];
    if (t < '0' || t > '6') return Fail<EioPacket>(error, std::string("unknown Engine.IO packet type '") + t + "'");
    // The enumerators of EioType are the type characters themselves, so the cast takes no offset,
    // unlike SioType in ParseSio.
    return EioPacket{static_cast<EioType>(t), std::string(frame.substr(1))};
}

std::string EncodeEio(EioType type, std::string_view data) {
    std::string out(1, static_cast<char>(type));
    out.append(data);
    return out;
}

std::optional<EioHandshake> ParseHandshake(std::string_view data, std::string* error) {
    // With exceptions turned off, bad JSON comes back as a discarded value, hence the test below.
    auto j = nlohmann::json::parse(data, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return Fail<EioHandshake>(error, "handshake is not a JSON object");
    EioHandshake h;
    auto sid = j.find("sid");
    if (sid == j.end() || !sid->is_string() || sid->get<std::string>().empty())
        return Fail<EioHandshake>(error, "handshake has no sid");
    h.sid = sid->get<std::string>();
    // Accepts whole numbers from 1 to kMaxIntervalMs; 0, 2.5 or "25000" in quotes fail. `out` may
    // be written even on failure, which is harmless because the handshake is then abandoned.
    auto readMs = [&](const char* key, int64_t& out) {
        auto it = j.find(key);
        if (it == j.end() || !it->is_number_integer()) return false;
        out = it->get<int64_t>();
        return out > 0 && out <= kMaxIntervalMs;
    };
    if (!readMs("pingInterval", h.pingIntervalMs)) return Fail<EioHandshake>(error, "handshake has no valid pingInterval");
    if (!readMs("pingTimeout", h.pingTimeoutMs)) return Fail<EioHandshake>(error, "handshake has no valid pingTimeout");
    // Optional, unlike the intervals: an absent or unusable value leaves the field at its default.
    if (auto mp = j.find("maxPayload"); mp != j.end() && mp->is_number_integer() && mp->get<int64_t>() > 0)
        h.maxPayload = mp->get<int64_t>();
    return h;
}

std::optional<SioPacket> ParseSio(std::string_view text, std::string* error) {
    if (text.empty()) return Fail<SioPacket>(error, "empty Socket.IO packet");
    size_t i = 0;
    const char t = text[i++];
    if (t < '0' || t > '6') return Fail<SioPacket>(error, std::string("unknown Socket.IO packet type '") + t + "'");
    SioPacket p;
    p.type = static_cast<SioType>(t - '0');
    if (p.type == SioType::BinaryEvent || p.type == SioType::BinaryAck)
        return Fail<SioPacket>(error, "binary packets are not supported");

    // The parts come in a fixed order, each optional: 2/chat,12["hi"] gives namespace /chat, id 12
    // and payload ["hi"]. Without a comma the rest of the text is the namespace, so no id or
    // payload can follow.
    if (i < text.size() && text[i] == '/') {
        const size_t comma = text.find(',', i);
        if (comma == std::string_view::npos) {
            p.nsp = std::string(text.substr(i));
            i = text.size();
        } else {
            p.nsp = std::string(text.substr(i, comma - i));
            i = comma + 1;
        }
    }

    // Digits here can't be the start of a payload, as every payload accepted below is an object,
    // an array or a string.
    if (i < text.size() && IsDigit(text[i])) {
        uint64_t id = 0;
        size_t digits = 0;
        while (i < text.size() && IsDigit(text[i])) {
            // Fifteen digits stay far below the limit of uint64_t, so the sum can't wrap. Leading
            // zeros count too.
            if (++digits > 15) return Fail<SioPacket>(error, "packet id too long");
            id = id * 10 + static_cast<uint64_t>(text[i] - '0');
            ++i;
        }
        p.id = id;
    }

    const bool hasPayload = i < text.size();
    if (hasPayload) {
        std::string repaired;
        std::string_view payload = text.substr(i);
        // `payload` may now point into `repaired`, which must therefore live as long as the view
        // does.
        if (ReplaceLoneSurrogates(payload, repaired)) payload = repaired;
        // Measured on the text, so that a too deep JSON value is never built.
        if (NestingDepth(payload, kMaxNesting) > kMaxNesting)
            return Fail<SioPacket>(error, "payload nests deeper than " + std::to_string(kMaxNesting) + " levels");
        p.data = nlohmann::json::parse(payload, nullptr, false);
        if (p.data.is_discarded()) return Fail<SioPacket>(error, "payload is not valid JSON");
    } else {
        // Discarded marks "no payload", keeping it apart from a JSON null that was really sent.
        p.data = nlohmann::json(nlohmann::json::value_t::discarded);
    }

    switch (p.type) {
        case SioType::Connect:
            if (hasPayload && !p.data.is_object()) return Fail<SioPacket>(error, "CONNECT payload is not an object");
            break;
        case SioType::Disconnect:
            if (hasPayload) return Fail<SioPacket>(error, "DISCONNECT carries a payload");
            break;
        case SioType::ConnectError:
            if (!hasPayload || !(p.data.is_object() || p.data.is_string()))
                return Fail<SioPacket>(error, "CONNECT_ERROR payload is not an object or text");
            break;
        case SioType::Event:
            // The order matters: emptiness is ruled out before element 0 is read.
            if (!hasPayload || !p.data.is_array() || p.data.empty() || !p.data[0].is_string())
                return Fail<SioPacket>(error, "EVENT payload is not an array starting with the event name");
            break;
        case SioType::Ack:
            // Tests whether an id is present, not its value, so id 0 is valid.
            if (!p.id) return Fail<SioPacket>(error, "ACK without an id");
            if (!hasPayload || !p.data.is_array()) return Fail<SioPacket>(error, "ACK payload is not an array");
            break;
        default:
            break;
    }
    return p;
}

std::string EncodeSio(const SioPacket& packet) {
    std::string out(1, static_cast<char>('0' + static_cast<int>(packet.type)));
    // The root namespace is implied by leaving it out. Any other is closed with a comma even when
    // nothing follows, so ParseSio can tell where it ends.
    if (!packet.nsp.empty() && packet.nsp != "/") {
        out += packet.nsp;
        out += ',';
    }
    if (packet.id) out += std::to_string(*packet.id);
    // Invalid UTF-8 in a text is replaced rather than thrown on: an emit must never throw.
    if (!packet.data.is_discarded() && !packet.data.is_null())
        out += packet.data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return out;
}

}  // namespace engine::sio
