// libFuzzer entry: every reader of outside bytes gets the same input, and a stream that reads
// as a record list must write and read back to the same records.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Log.h"
#include "framework/encoder/ByteEncoder.h"

namespace {

using Orvex::ByteEncoder;

struct Sample {
    int32_t a = 0;
    float b = 0;
    std::string c;
    Orvex::Bytes d;
    static constexpr auto Fields() {
        return std::tuple{Orvex::SerialField{"a", &Sample::a}, Orvex::SerialField{"b", &Sample::b}, Orvex::SerialField{"c", &Sample::c},
                          Orvex::SerialField{"d", &Sample::d}};
    }
};

template <class List>
void RoundTrip(Orvex::ByteSpan in) {
    const auto list = ByteEncoder::FromBytes<List>(in);
    if (!list) return;
    // A list that was read can be larger once written (we always write spare slots), so only a
    // successful write is checked.
    const auto again = ByteEncoder::ToBytes(*list);
    if (!again) return;
    const auto back = ByteEncoder::FromBytes<List>(*again);
    if (!back || *back != *list) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool setUp = [] {
        engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
        ByteEncoder::SetDeviceIdentifierSource([] { return std::string("fuzz-device"); });
        return true;
    }();
    (void)setUp;
    const Orvex::ByteSpan in(data, size);
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    RoundTrip<std::vector<MultiplayerGames::SerializedShipData>>(in);
    RoundTrip<std::vector<MultiplayerGames::SerializedPieceData>>(in);
    (void)ByteEncoder::Decompress(in);
    (void)ByteEncoder::SelfDecrypt(in);
    (void)ByteEncoder::Deserialize<Sample>(in);
    if (const auto bytes = ByteEncoder::FromUnSafeBase64(text)) {
        if (ByteEncoder::ToUnSafeBase64(*bytes).size() != size) __builtin_trap();
    }
    (void)ByteEncoder::FromSafeBase64(text);
    (void)ByteEncoder::Decrypt(text);
    (void)ByteEncoder::Decrypt(text, "0123456789abcdef");
    return 0;
}
