#pragma once
// The framework's static toolbox for bytes: Base64 text, XOR, two scramblers of our own, MD5,
// Deflate with a digest trailer, AES-CBC with a caller's key, the binary object stream of the
// online games' record lists, and a compact field serialiser.
//
// Failures are reported, never thrown: an operation that can fail returns an absent value and
// logs why.
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "framework/encoder/OnlineRecords.h"

namespace Orvex {

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

// A public field of T for the field serialiser; T lists its fields, in declaration order, from a
// static `Fields()` returning a tuple of these:
//   static constexpr auto Fields() { return std::tuple{Orvex::SerialField{"level", &Save::level}, ...}; }
template <class T, class M>
struct SerialField {
    std::string_view name;
    M T::*member;
};
template <class T, class M>
SerialField(std::string_view, M T::*) -> SerialField<T, M>;

// A static field of T, listed among T's fields like the others.
template <class M>
struct StaticSerialField {
    std::string_view name;
    M* target;
};
template <class M>
StaticSerialField(std::string_view, M*) -> StaticSerialField<M>;

namespace encoder_detail {

template <class V>
concept HasIntXY = requires(V v) {
    requires std::same_as<decltype(v.x), int32_t>;
    requires std::same_as<decltype(v.y), int32_t>;
};
template <class V>
concept HasIntZ = requires(V v) { requires std::same_as<decltype(v.z), int32_t>; };
template <class V>
concept HasIntW = requires(V v) { requires std::same_as<decltype(v.w), int32_t>; };
template <class V>
concept HasAnyZ = requires(V v) { v.z; };
template <class V>
concept HasAnyW = requires(V v) { v.w; };

// The type tag a field of type M is written with, or -1 for a type that is not written.
// Integer vectors are recognised by their int32 members x, y (z, w).
template <class M>
constexpr int TagOf() {
    if constexpr (std::is_same_v<M, int32_t>) return 0;
    else if constexpr (std::is_same_v<M, float>) return 1;
    else if constexpr (std::is_same_v<M, std::string>) return 2;
    else if constexpr (std::is_same_v<M, bool>) return 3;
    else if constexpr (std::is_same_v<M, uint8_t>) return 4;
    else if constexpr (std::is_same_v<M, std::vector<uint8_t>>) return 5;
    else if constexpr (HasIntXY<M> && !HasAnyZ<M>) return 6;
    else if constexpr (HasIntXY<M> && HasIntZ<M> && !HasAnyW<M>) return 7;
    else if constexpr (HasIntXY<M> && HasIntZ<M> && HasIntW<M>) return 8;
    else return -1;
}

// One decoded entry value; which member holds it follows the tag.
struct FieldValue {
    int tag = -1;
    int32_t i[4] = {0, 0, 0, 0};  // Int, and the components of Int2..Int4
    float f = 0;
    std::string text;
    bool b = false;
    uint8_t byte = 0;
    Bytes bytes;
};

struct FieldSlot {
    int32_t hash;
    int tag;
    std::string_view name;
    std::function<void(FieldValue&)> store;
};

void WriteEntry(Bytes& out, std::string_view name, int tag, const FieldValue& value);
// Walks the entries, storing each into the first slot with its name hash; false when the data is damaged.
bool ReadEntries(ByteSpan data, std::vector<FieldSlot>& slots);

template <class M>
FieldValue ToValue(const M& v) {
    FieldValue out;
    out.tag = TagOf<M>();
    if constexpr (std::is_same_v<M, int32_t>) out.i[0] = v;
    else if constexpr (std::is_same_v<M, float>) out.f = v;
    else if constexpr (std::is_same_v<M, std::string>) out.text = v;
    else if constexpr (std::is_same_v<M, bool>) out.b = v;
    else if constexpr (std::is_same_v<M, uint8_t>) out.byte = v;
    else if constexpr (std::is_same_v<M, Bytes>) out.bytes = v;
    else {
        out.i[0] = v.x;
        out.i[1] = v.y;
        if constexpr (TagOf<M>() >= 7) out.i[2] = v.z;
        if constexpr (TagOf<M>() == 8) out.i[3] = v.w;
    }
    return out;
}

template <class M>
void FromValue(M& target, FieldValue& v) {
    if constexpr (std::is_same_v<M, int32_t>) target = v.i[0];
    else if constexpr (std::is_same_v<M, float>) target = v.f;
    else if constexpr (std::is_same_v<M, std::string>) target = std::move(v.text);
    else if constexpr (std::is_same_v<M, bool>) target = v.b;
    else if constexpr (std::is_same_v<M, uint8_t>) target = v.byte;
    else if constexpr (std::is_same_v<M, Bytes>) target = std::move(v.bytes);
    else {
        target.x = v.i[0];
        target.y = v.i[1];
        if constexpr (TagOf<M>() >= 7) target.z = v.i[2];
        if constexpr (TagOf<M>() == 8) target.w = v.i[3];
    }
}

template <class T, class M>
M& Target(T& obj, const SerialField<T, M>& f) {
    return obj.*(f.member);
}
template <class T, class M>
M& Target(T&, const StaticSerialField<M>& f) {
    return *f.target;
}
template <class T, class M>
const M& Source(const T& obj, const SerialField<T, M>& f) {
    return obj.*(f.member);
}
template <class T, class M>
const M& Source(const T&, const StaticSerialField<M>& f) {
    return *f.target;
}

template <class F>
struct FieldTypeOf;
template <class T, class M>
struct FieldTypeOf<SerialField<T, M>> {
    using type = M;
};
template <class M>
struct FieldTypeOf<StaticSerialField<M>> {
    using type = M;
};

template <class T>
struct DependentFalse : std::false_type {};

}  // namespace encoder_detail

class ByteEncoder {
public:
    // The type tag of the field serialiser.
    enum class FieldType : uint8_t {
        Int = 0,
        Float = 1,
        String = 2,
        Bool = 3,
        Byte = 4,
        ByteArray = 5,
        Int2 = 6,
        Int3 = 7,
        Int4 = 8,
    };

    // Standard Base64 ("+", "/", "=" padding); the reader accepts nothing else, not even spaces.
    static std::string ToUnSafeBase64(ByteSpan data);
    static std::optional<Bytes> FromUnSafeBase64(std::string_view data);
    // URL-safe Base64: "-" and "_", no padding.
    static std::string ToSafeBase64(ByteSpan data);
    static std::optional<Bytes> FromSafeBase64(std::string_view data);

    // data[i] XOR key[i mod key length]; absent for an empty key.
    static std::optional<Bytes> XOR(ByteSpan data, ByteSpan key);
    static std::optional<std::string> XOR(std::string_view data, std::string_view key);

    // The device-keyed scramble, as standard Base64: [n][data XOR pad][pad XOR device id].
    // It only keeps data from casual reading on the same device; it is not encryption.
    static std::optional<std::string> Encrypt(ByteSpan rawData);
    static std::optional<Bytes> Decrypt(std::string_view encryptedBase64Data);
    // Where the device identifier comes from (the platform's device service, wired at start-up).
    static void SetDeviceIdentifierSource(std::function<std::string()> source);

    // The self-keyed scramble: [MD5 of scrambled][key][data XOR key][n][16]. Absent when damaged.
    static Bytes SelfEncrypt(ByteSpan data);
    static std::optional<Bytes> SelfDecrypt(ByteSpan data);

    // The 16-byte MD5 digest; the three names are one operation.
    static Bytes GetHash(ByteSpan data);
    static Bytes MD5(ByteSpan data) { return GetHash(data); }
    static Bytes GetMD5(ByteSpan data) { return GetHash(data); }

    // A raw Deflate stream followed by the MD5 digest of that stream.
    static std::optional<Bytes> Compress(ByteSpan data);
    // Absent when the block is shorter than 16 bytes, its digest differs, it does not inflate or
    // it inflates past `maxOutputBytes` (a small block can claim gigabytes). The default holds
    // every record the system writes many times over.
    static constexpr size_t kMaxDecompressedBytes = size_t{16} << 20;
    static std::optional<Bytes> Decompress(ByteSpan data, size_t maxOutputBytes = kMaxDecompressedBytes);

    // AES-CBC with PKCS7 padding under the UTF-8 bytes of `key` (16, 24 or 32 bytes); the result
    // is the standard Base64 of a fresh random 16-byte IV followed by the cipher text.
    static std::optional<std::string> Encrypt(std::string_view plainText, std::string_view key);
    static std::optional<std::string> Decrypt(std::string_view cipherText, std::string_view key);

    // The binary object stream of a record list (see BinaryFormat.h for what it carries).
    static std::optional<Bytes> ToBytes(const std::vector<MultiplayerGames::SerializedShipData>& obj);
    static std::optional<Bytes> ToBytes(const std::vector<MultiplayerGames::SerializedPieceData>& obj);
    // Reads a list back; absent, with a warning in the engine's log, when the bytes are not one.
    template <class T>
    static std::optional<T> FromBytes(ByteSpan) {
        static_assert(encoder_detail::DependentFalse<T>::value, "FromBytes reads only the online record lists");
        return std::nullopt;
    }

    // The 32-bit hash of a field name that the field serialiser writes (over UTF-16 code units).
    static int32_t FieldNameHash(std::string_view name);

    // Each listed field of a supported type becomes [name hash][tag][value]; others write nothing.
    template <class T>
    static Bytes Serialize(const T& obj) {
        Bytes out;
        std::apply(
            [&](const auto&... field) {
                (
                    [&] {
                        using M = typename encoder_detail::FieldTypeOf<std::decay_t<decltype(field)>>::type;
                        constexpr int tag = encoder_detail::TagOf<M>();
                        if constexpr (tag >= 0) {
                            encoder_detail::WriteEntry(out, field.name, tag,
                                                       encoder_detail::ToValue(encoder_detail::Source(obj, field)));
                        }
                    }(),
                    ...);
            },
            T::Fields());
        return out;
    }

    // A new T with the fields found in the entries; absent (and logged) when an entry runs past
    // the end of the data.
    template <class T>
    static std::optional<T> Deserialize(ByteSpan data) {
        T obj{};
        std::vector<encoder_detail::FieldSlot> slots;
        std::apply(
            [&](const auto&... field) {
                (
                    [&] {
                        using M = typename encoder_detail::FieldTypeOf<std::decay_t<decltype(field)>>::type;
                        constexpr int tag = encoder_detail::TagOf<M>();
                        std::function<void(encoder_detail::FieldValue&)> store;
                        if constexpr (tag >= 0) {
                            M& target = encoder_detail::Target(obj, field);
                            store = [&target](encoder_detail::FieldValue& v) { encoder_detail::FromValue(target, v); };
                        }
                        // Unsupported fields still take their name, so an entry of that name is skipped.
                        slots.push_back({FieldNameHash(field.name), tag, field.name, std::move(store)});
                    }(),
                    ...);
            },
            T::Fields());
        if (!encoder_detail::ReadEntries(data, slots)) return std::nullopt;
        return obj;
    }

    // Scrambles 100 random bytes with the device-keyed scramble; true when they come back.
    static bool Test();
};

template <>
std::optional<std::vector<MultiplayerGames::SerializedShipData>>
ByteEncoder::FromBytes<std::vector<MultiplayerGames::SerializedShipData>>(ByteSpan data);
template <>
std::optional<std::vector<MultiplayerGames::SerializedPieceData>>
ByteEncoder::FromBytes<std::vector<MultiplayerGames::SerializedPieceData>>(ByteSpan data);

}  // namespace Orvex
