/*
 * Converts bytes to Base64, scrambled, compressed, encrypted or field-tagged form and back. One
 * Base64 decoder serves both device-keyed and AES decryption as well as the two public readers,
 * and one MD5 routine seals both the self-keyed scramble and the compressed block. The readers
 * check lengths and digests before they use what lies behind them. The only state kept between
 * calls is the device identifier source, which must be set before the device-keyed pair or its
 * self-test can succeed. Record lists are handed to the binaryformat functions; the field
 * serialiser's templates in the header call WriteEntry and ReadEntries here.
 */
#include "framework/encoder/ByteEncoder.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/base/Contemplator.h"
#include "framework/encoder/BinaryFormat.h"
#include "framework/encoder/Utf.h"

namespace Orvex {
namespace {

// Prefixes the text with the class and operation, so an empty XOR key is logged as
// "ByteEncoder.XOR: the key is empty".
void LogError(std::string_view operation, std::string_view text) {
    Contemplator::Write(LogTypes::ERROR, std::string("ByteEncoder.") + std::string(operation) + ": " + std::string(text));
}

// This length is part of two stored layouts: the last byte of a self-keyed block and the trailer
// of a compressed one. It must stay equal to the size GetHash returns.
constexpr size_t kDigestBytes = 16;

// The order must mirror Base64Index, which computes the same positions in reverse. Writers mask
// each index with 63, so the string's terminator is never picked.
const char kStandardAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Returns 0 to 63, or -1 for a character outside the alphabet. Padding also gives -1, so
// DecodeStandard has to handle '=' before it asks here.
int Base64Index(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Strict standard Base64: whole groups of four, padding only at the very end, and no bits set
// in the padding.
std::optional<Bytes> DecodeStandard(std::string_view text, std::string_view operation) {
    // An empty text passes this test, skips the loop and decodes to an empty, present result.
    if (text.size() % 4 != 0) {
        LogError(operation, "the text is not valid Base64 (its length is not a multiple of 4)");
        return std::nullopt;
    }
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    for (size_t g = 0; g < text.size(); g += 4) {
        const bool last = g + 4 == text.size();
        int v[4];
        int pad = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = text[g + k];
            // Padding counts only in the third or fourth place of the last group, so a group
            // carries at least two real characters, enough for one byte.
            if (c == '=' && last && k >= 2) {
                v[k] = 0;
                ++pad;
                continue;
            }
            // Once a '=' was seen, any other character in the group is refused, so "QQ=A" fails
            // while "QQ==" passes.
            v[k] = pad > 0 ? -1 : Base64Index(c);
            if (v[k] < 0) {
                LogError(operation, "the text is not valid Base64");
                return std::nullopt;
            }
        }
        // the bits below the last whole byte must be zero: one text for one byte string
        if ((pad == 2 && (v[1] & 0xF) != 0) || (pad == 1 && (v[2] & 0x3) != 0)) {
            LogError(operation, "the text is not valid Base64 (bits set after its last byte)");
            return std::nullopt;
        }
        // Four 6-bit values form one 24-bit number, whose bytes are then taken from the top; each
        // '=' drops one byte from the bottom.
        const uint32_t n = (static_cast<uint32_t>(v[0]) << 18) | (static_cast<uint32_t>(v[1]) << 12) |
                           (static_cast<uint32_t>(v[2]) << 6) | static_cast<uint32_t>(v[3]);
        out.push_back(static_cast<uint8_t>(n >> 16));
        if (pad < 2) out.push_back(static_cast<uint8_t>(n >> 8));
        if (pad < 1) out.push_back(static_cast<uint8_t>(n));
    }
    return out;
}

// The key must not be empty, because the index is taken modulo its length. The public XOR checks
// this, and the self-keyed pair works with a length of at least 1. Applying the same key twice
// restores the data.
Bytes XorWith(ByteSpan data, ByteSpan key) {
    Bytes out(data.size());
    for (size_t i = 0; i < data.size(); ++i) out[i] = data[i] ^ key[i % key.size()];
    return out;
}

// The function-local static is built on first use, so the setter and DeviceMask share one object
// whatever the start-up order. Until a source is set it holds an empty function, which DeviceMask
// tests before calling.
std::function<std::string()>& DeviceIdentifierSource() {
    static std::function<std::string()> source;
    return source;
}

// The low 8 bits of each UTF-16 unit of the device identifier.
std::optional<Bytes> DeviceMask(std::string_view operation) {
    // The source is asked again on every call, so scrambling and unscrambling must both see the
    // same identifier; the block does not record which one was used.
    const auto& source = DeviceIdentifierSource();
    const std::string id = source ? source() : std::string();
    if (id.empty()) {
        LogError(operation, "no device identifier");
        return std::nullopt;
    }
    const auto units = utf::ToUtf16(id);
    if (!units) {
        LogError(operation, "the device identifier is not valid UTF-8");
        return std::nullopt;
    }
    Bytes mask;
    // Units that differ only in their high byte give the same mask byte: U+0041 and U+0141 both
    // become 0x41.
    for (char16_t u : *units) mask.push_back(static_cast<uint8_t>(u & 0xFF));
    return mask;
}

uint8_t RandomByteBelow255() { return static_cast<uint8_t>(engine::Random::Range(0, 255)); }

// Writes the low byte first whatever the machine's byte order, so 5 becomes 05 00 00 00. Shifting
// the unsigned copy keeps negative values well defined: -1 becomes four FF bytes.
void PutI32(Bytes& out, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<uint8_t>(u >> (8 * k)));
}

// Reverses PutI32. It does no bounds check, so the caller must already know that four bytes are
// present at p.
int32_t GetI32(ByteSpan data, size_t p) {
    uint32_t u = 0;
    for (size_t k = 0; k < 4; ++k) u |= static_cast<uint32_t>(data[p + k]) << (8 * k);
    return static_cast<int32_t>(u);
}

// Ties the OpenSSL context to a unique_ptr, so both AES functions release it on each return path.
struct CipherCtxDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxDeleter>;

// The key length alone selects the AES variant. A null result means the length is unsupported, and
// both callers stop there, before OpenSSL reads the key.
const EVP_CIPHER* CipherForKey(size_t keyBytes) {
    switch (keyBytes) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

}  // namespace

// ---------------------------------------------------------------- Base64

std::string ByteEncoder::ToUnSafeBase64(ByteSpan data) {
    std::string out;
    // Exact size: every started group of three bytes takes four characters, so 4 bytes give (4 +
    // 2) / 3 * 4 = 8.
    out.reserve((data.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        const uint32_t n = (static_cast<uint32_t>(data[i]) << 16) | (static_cast<uint32_t>(data[i + 1]) << 8) | data[i + 2];
        out += kStandardAlphabet[(n >> 18) & 63];
        out += kStandardAlphabet[(n >> 12) & 63];
        out += kStandardAlphabet[(n >> 6) & 63];
        out += kStandardAlphabet[n & 63];
    }
    // One leftover byte gives two characters and "==", two give three characters and "=". The
    // missing bytes count as zero, which is what the decoder's check on unused bits expects: 0x41
    // becomes "QQ==".
    const size_t rest = data.size() - i;
    if (rest > 0) {
        uint32_t n = static_cast<uint32_t>(data[i]) << 16;
        if (rest == 2) n |= static_cast<uint32_t>(data[i + 1]) << 8;
        out += kStandardAlphabet[(n >> 18) & 63];
        out += kStandardAlphabet[(n >> 12) & 63];
        out += rest == 2 ? kStandardAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<Bytes> ByteEncoder::FromUnSafeBase64(std::string_view data) { return DecodeStandard(data, "FromUnSafeBase64"); }

// Rewrites the standard text character by character. The bytes FB FF give "+/8=" and come out as
// "-_8"; the dropped padding can be recovered from the length.
std::string ByteEncoder::ToSafeBase64(ByteSpan data) {
    std::string text = ToUnSafeBase64(data);
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '=') continue;
        out += c == '+' ? '-' : c == '/' ? '_' : c;
    }
    return out;
}

// Maps the text back to the standard alphabet and refills the padding, so "-_8" becomes "+/8=". A
// length one past a multiple of four would need three '=', and DecodeStandard refuses that because
// the second place must hold a real character.
std::optional<Bytes> ByteEncoder::FromSafeBase64(std::string_view data) {
    std::string text(data);
    std::replace(text.begin(), text.end(), '-', '+');
    std::replace(text.begin(), text.end(), '_', '/');
    while (text.size() % 4 != 0) text += '=';
    return DecodeStandard(text, "FromSafeBase64");
}

// ---------------------------------------------------------------- XOR

std::optional<Bytes> ByteEncoder::XOR(ByteSpan data, ByteSpan key) {
    if (key.empty()) {
        LogError("XOR", "the key is empty");
        return std::nullopt;
    }
    return XorWith(data, key);
}

// Views both texts as bytes and uses the byte version, including its empty-key check. The result
// may hold any byte value, so it need not be valid UTF-8 or printable.
std::optional<std::string> ByteEncoder::XOR(std::string_view data, std::string_view key) {
    const auto bytes = [](std::string_view s) { return ByteSpan(reinterpret_cast<const uint8_t*>(s.data()), s.size()); };
    auto out = XOR(bytes(data), bytes(key));
    if (!out) return std::nullopt;
    return std::string(out->begin(), out->end());
}

// ---------------------------------------------------------------- device-keyed scramble

void ByteEncoder::SetDeviceIdentifierSource(std::function<std::string()> source) {
    DeviceIdentifierSource() = std::move(source);
}

std::optional<std::string> ByteEncoder::Encrypt(ByteSpan rawData) {
    const auto mask = DeviceMask("Encrypt");
    if (!mask) return std::nullopt;
    // The length must lie in the 1 to 9 that Decrypt accepts. It is stored in the first byte, and
    // a zero would break the modulo below.
    const auto n = static_cast<size_t>(engine::Random::Range(1, 10));
    Bytes pad(n);
    for (auto& b : pad) b = RandomByteBelow255();
    Bytes out;
    out.reserve(1 + rawData.size() + n);
    out.push_back(static_cast<uint8_t>(n));
    // The data is mixed with the random pad, and the pad itself is stored mixed with the device
    // mask, so the reader must recover the pad first. With 5 data bytes and n = 3 the block is 1 +
    // 5 + 3 = 9 bytes.
    for (size_t i = 0; i < rawData.size(); ++i) out.push_back(rawData[i] ^ pad[i % n]);
    for (size_t i = 0; i < n; ++i) out.push_back(pad[i] ^ (*mask)[i % mask->size()]);
    return ToUnSafeBase64(out);
}

std::optional<Bytes> ByteEncoder::Decrypt(std::string_view encryptedBase64Data) {
    const auto mask = DeviceMask("Decrypt");
    if (!mask) return std::nullopt;
    const auto s = DecodeStandard(encryptedBase64Data, "Decrypt");
    if (!s) return std::nullopt;
    // An empty block is read as length 0 and so fails the same test as a bad length. A block of
    // exactly n + 1 bytes is valid and yields empty data.
    const size_t n = s->empty() ? 0 : (*s)[0];
    if (n < 1 || n > 9 || s->size() < n + 1) {
        LogError("Decrypt", "the data is not a scrambled block");
        return std::nullopt;
    }
    // The pad sits at the very end, so it is cut from there and unmasked before the data is
    // touched. For a 9-byte block with n = 3, the data length is 9 - 3 - 1 = 5.
    Bytes pad(s->end() - static_cast<std::ptrdiff_t>(n), s->end());
    for (size_t i = 0; i < n; ++i) pad[i] ^= (*mask)[i % mask->size()];
    const size_t length = s->size() - n - 1;
    Bytes out(length);
    for (size_t i = 0; i < length; ++i) out[i] = (*s)[1 + i] ^ pad[i % n];
    return out;
}

// Both halves ask for the device identifier, so without one the result is false even though the
// scramble itself is sound in form.
bool ByteEncoder::Test() {
    Bytes data(100);
    for (auto& b : data) b = static_cast<uint8_t>(engine::Random::Range(0, 256));
    const auto text = Encrypt(data);
    if (!text) return false;
    const auto back = Decrypt(*text);
    return back && *back == data;
}

// ---------------------------------------------------------------- self-keyed scramble

Bytes ByteEncoder::SelfEncrypt(ByteSpan data) {
    // The length is stored in a single byte near the end and must be at least 1, since SelfDecrypt
    // refuses 0 and XorWith divides by it.
    const auto n = static_cast<size_t>(engine::Random::Range(1, 32));
    Bytes key(n);
    for (auto& b : key) b = RandomByteBelow255();
    const Bytes scrambled = XorWith(data, key);
    // The digest covers the scrambled bytes, not the plain ones, so the reader can check it before
    // undoing the XOR.
    Bytes out = GetHash(scrambled);
    out.insert(out.end(), key.begin(), key.end());
    out.insert(out.end(), scrambled.begin(), scrambled.end());
    out.push_back(static_cast<uint8_t>(n));
    out.push_back(static_cast<uint8_t>(kDigestBytes));
    return out;
}

std::optional<Bytes> ByteEncoder::SelfDecrypt(ByteSpan data) {
    // The two lengths are the last two bytes, so they are read first and the rest is located from
    // them. A block made from 5 bytes with n = 3 has 16 + 3 + 5 + 2 = 26 bytes: n is at index 24,
    // and the scrambled part is 26 - 16 - 3 - 2 = 5 bytes.
    if (data.size() < 2) return std::nullopt;
    const size_t n = data[data.size() - 2];
    const size_t h = data[data.size() - 1];
    // This test must precede the subspans: it guarantees that the subtraction for the scrambled
    // part cannot wrap. Equality is allowed and means empty data.
    if (h != kDigestBytes || n < 1 || data.size() < h + n + 2) return std::nullopt;
    const ByteSpan digest = data.subspan(0, h);
    const ByteSpan key = data.subspan(h, n);
    const ByteSpan scrambled = data.subspan(h + n, data.size() - h - n - 2);
    const Bytes actual = GetHash(scrambled);
    if (!std::equal(actual.begin(), actual.end(), digest.begin(), digest.end())) return std::nullopt;
    return XorWith(scrambled, key);
}

// ---------------------------------------------------------------- MD5

Bytes ByteEncoder::GetHash(ByteSpan data) {
    // The buffer has room for OpenSSL's largest digest and is cut to the 16 bytes MD5 reports.
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_md5(), nullptr) != 1) {
        // Only a broken crypto library gets here; an all-zero digest never matches real data.
        LogError("GetHash", "MD5 is not available");
        return Bytes(kDigestBytes, 0);
    }
    digest.resize(length);
    return digest;
}

// ---------------------------------------------------------------- Deflate

std::optional<Bytes> ByteEncoder::Compress(ByteSpan data) {
    z_stream zs{};
    // Negative window bits select a raw Deflate stream with no zlib header or checksum; Decompress
    // must pass the same -15.
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        LogError("Compress", "the compressor could not start");
        return std::nullopt;
    }
    // deflateBound gives the worst-case size, so a single deflate call with Z_FINISH can complete.
    // Anything but Z_STREAM_END is therefore treated as a failure.
    Bytes out(deflateBound(&zs, static_cast<uLong>(data.size())));
    // The zlib field is not const by default, hence the cast; deflate only reads its input.
    zs.next_in = const_cast<Bytef*>(data.data());
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&zs, Z_FINISH);
    const size_t written = zs.total_out;
    deflateEnd(&zs);
    if (rc != Z_STREAM_END) {
        LogError("Compress", "the data could not be compressed");
        return std::nullopt;
    }
    out.resize(written);
    // The digest is taken after the buffer is trimmed, so it covers the compressed bytes alone,
    // which is what Decompress hashes again.
    const Bytes digest = GetHash(out);
    out.insert(out.end(), digest.begin(), digest.end());
    return out;
}

std::optional<Bytes> ByteEncoder::Decompress(ByteSpan data, size_t maxOutputBytes) {
    // Without this test the subtraction below would wrap for a short block.
    if (data.size() < kDigestBytes) {
        LogError("Decompress", "the block is shorter than its digest");
        return std::nullopt;
    }
    const ByteSpan body = data.first(data.size() - kDigestBytes);
    const ByteSpan trailer = data.last(kDigestBytes);
    const Bytes digest = GetHash(body);
    // The digest is compared before inflate sees any input, so a damaged block is reported as such
    // and not as a stream error.
    if (!std::equal(digest.begin(), digest.end(), trailer.begin(), trailer.end())) {
        LogError("Decompress", "the digest does not match the data");
        return std::nullopt;
    }
    z_stream zs{};
    if (inflateInit2(&zs, -15) != Z_OK) {
        LogError("Decompress", "the decompressor could not start");
        return std::nullopt;
    }
    zs.next_in = const_cast<Bytef*>(body.data());
    zs.avail_in = static_cast<uInt>(body.size());
    Bytes out;
    uint8_t chunk[16384];
    int rc = Z_OK;
    // Inflates one chunk per turn while zlib reports progress. Input that runs out before the
    // stream's end makes inflate return an error code, which ends the loop and fails the
    // completeness test.
    while (rc == Z_OK) {
        zs.next_out = chunk;
        zs.avail_out = sizeof chunk;
        rc = inflate(&zs, Z_NO_FLUSH);
        const size_t produced = sizeof chunk - zs.avail_out;
        // The limit is tested before appending, so out never exceeds it and the subtraction cannot
        // wrap. With a limit of 20000, a full first chunk of 16384 leaves room for 3616 more
        // bytes; output of exactly the limit is accepted.
        if (produced > maxOutputBytes - out.size()) {
            inflateEnd(&zs);
            LogError("Decompress", "the data inflates past the limit of " + std::to_string(maxOutputBytes) + " bytes");
            return std::nullopt;
        }
        out.insert(out.end(), chunk, chunk + produced);
    }
    // Reaching the stream's end is not enough: all input must be used up too, so extra bytes
    // between the stream and the digest are refused.
    const bool complete = rc == Z_STREAM_END && zs.avail_in == 0;
    inflateEnd(&zs);
    if (!complete) {
        LogError("Decompress", rc == Z_STREAM_END ? "bytes follow the end of the compressed stream"
                                                  : "the compressed stream is damaged or cut short");
        return std::nullopt;
    }
    return out;
}

// ---------------------------------------------------------------- AES

std::optional<std::string> ByteEncoder::Encrypt(std::string_view plainText, std::string_view key) {
    const EVP_CIPHER* cipher = CipherForKey(key.size());
    if (!cipher) {
        LogError("Encrypt", "the key must be 16, 24 or 32 bytes of UTF-8");
        return std::nullopt;
    }
    // Room for the 16-byte vector, the text and at most one block of padding. PKCS7 adds 1 to 16
    // bytes, so even a text of whole blocks grows by a block.
    Bytes out(16 + plainText.size() + 16);
    if (RAND_bytes(out.data(), 16) != 1) {
        LogError("Encrypt", "no random initialisation vector");
        return std::nullopt;
    }
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int length = 0, last = 0;
    // The steps run in order and stop at the first failure, so a null context is never used. The
    // vector is read from the front of out, while the cipher text is written from offset 16 on.
    const bool ok = ctx &&
                    EVP_EncryptInit_ex(ctx.get(), cipher, nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                                       out.data()) == 1 &&
                    EVP_EncryptUpdate(ctx.get(), out.data() + 16, &length,
                                      reinterpret_cast<const unsigned char*>(plainText.data()),
                                      static_cast<int>(plainText.size())) == 1 &&
                    EVP_EncryptFinal_ex(ctx.get(), out.data() + 16 + length, &last) == 1;
    if (!ok) {
        LogError("Encrypt", "the text could not be encrypted");
        return std::nullopt;
    }
    // Update and Final each report what they wrote. A 20-byte text gives 16 + 16, so the 52-byte
    // buffer is cut to 48: the vector and two blocks.
    out.resize(16 + static_cast<size_t>(length + last));
    return ToUnSafeBase64(out);
}

std::optional<std::string> ByteEncoder::Decrypt(std::string_view cipherText, std::string_view key) {
    const EVP_CIPHER* cipher = CipherForKey(key.size());
    if (!cipher) {
        LogError("Decrypt", "the key must be 16, 24 or 32 bytes of UTF-8");
        return std::nullopt;
    }
    const auto data = DecodeStandard(cipherText, "Decrypt");
    if (!data) return std::nullopt;
    // Padding makes even an empty text one block long, so the shortest valid input is 16 + 16 = 32
    // bytes.
    if (data->size() < 32 || data->size() % 16 != 0) {
        LogError("Decrypt", "the cipher text is not whole blocks after its initialisation vector");
        return std::nullopt;
    }
    std::string out(data->size() - 16, '\0');
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int length = 0, last = 0;
    // The vector is taken from the first 16 bytes and decryption starts after them. Update holds
    // back the last block; Final releases it without its padding and fails when that padding is
    // malformed.
    const bool ok =
        ctx &&
        EVP_DecryptInit_ex(ctx.get(), cipher, nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                           data->data()) == 1 &&
        EVP_DecryptUpdate(ctx.get(), dst, &length, data->data() + 16, static_cast<int>(data->size() - 16)) == 1 &&
        EVP_DecryptFinal_ex(ctx.get(), dst + length, &last) == 1;
    if (!ok) {
        LogError("Decrypt", "the cipher text does not decrypt under the key");
        return std::nullopt;
    }
    // Removes the space the padding took: 48 input bytes give a 32-byte buffer, of which 16 + 4
    // remain for a 20-byte text.
    out.resize(static_cast<size_t>(length + last));
    return out;
}

// ---------------------------------------------------------------- binary object stream

std::optional<Bytes> ByteEncoder::ToBytes(const std::vector<MultiplayerGames::SerializedShipData>& obj) {
    // The writer fills in error only for this call to log; the caller just sees an absent value.
    std::string error;
    auto out = binaryformat::Write(obj, error);
    if (!out) LogError("ToBytes", error);
    return out;
}

std::optional<Bytes> ByteEncoder::ToBytes(const std::vector<MultiplayerGames::SerializedPieceData>& obj) {
    std::string error;
    auto out = binaryformat::Write(obj, error);
    if (!out) LogError("ToBytes", error);
    return out;
}

namespace {
// Reading never throws: the text of whatever went wrong goes to the engine's log as a warning
// (the engine's own log, not the framework logger, as every reader of these payloads expects).
template <class Read>
auto ReadList(ByteSpan data, Read read) -> decltype(read(data, std::declval<std::string&>())) {
    // A reader that returns absent has set error itself, and an exception replaces it with its own
    // text. Both routes then meet at the one warning below.
    std::string error;
    try {
        auto out = read(data, error);
        if (out) return out;
    } catch (const std::exception& e) {
        error = e.what();
    }
    engine::Log::Warning("ByteEncoder.FromBytes: " + error);
    return std::nullopt;
}
}  // namespace

// The general template in the header refuses to compile, so another list type needs its own
// specialisation here, declared in the header as well.
template <>
std::optional<std::vector<MultiplayerGames::SerializedShipData>>
ByteEncoder::FromBytes<std::vector<MultiplayerGames::SerializedShipData>>(ByteSpan data) {
    return ReadList(data, binaryformat::ReadShipList);
}

template <>
std::optional<std::vector<MultiplayerGames::SerializedPieceData>>
ByteEncoder::FromBytes<std::vector<MultiplayerGames::SerializedPieceData>>(ByteSpan data) {
    return ReadList(data, binaryformat::ReadPieceList);
}

// ---------------------------------------------------------------- field serialiser

int32_t ByteEncoder::FieldNameHash(std::string_view name) {
    // Names are identifiers; a name that is not UTF-8 is hashed by its bytes.
    std::vector<char16_t> units;
    // Valid UTF-8 is hashed by UTF-16 units, so a character outside the basic plane counts as two.
    if (auto u = utf::ToUtf16(name)) {
        units = std::move(*u);
    } else {
        // The step through uint8_t prevents sign extension where char is signed: byte E9 becomes
        // 00E9, not FFE9, which would change the hash.
        for (char c : name) units.push_back(static_cast<char16_t>(static_cast<uint8_t>(c)));
    }
    // Units at even positions feed h1, those at odd positions h2, and both rely on unsigned
    // wrap-around. For "ab", h1 becomes 5381 * 33 ^ 0x61 = 177604 and h2 becomes 5381 * 33 ^ 0x62
    // = 177607. The result is stored in serialised data, so changing any constant makes existing
    // entries unrecognisable.
    uint32_t h1 = 5381, h2 = 5381;
    for (size_t i = 0; i < units.size(); i += 2) {
        h1 = (h1 * 33u) ^ units[i];
        if (i + 1 < units.size()) h2 = (h2 * 33u) ^ units[i + 1];
    }
    return static_cast<int32_t>(h1 + h2 * 1566083941u);
}

namespace encoder_detail {

// Writes a 4-byte name hash, a tag byte and the value. An int takes 9 bytes in all; the text "hi"
// takes 4 + 1 + 4 + 2 = 11, as texts and byte arrays carry their length first. ReadEntries must be
// changed together with this layout.
void WriteEntry(Bytes& out, std::string_view name, int tag, const FieldValue& v) {
    PutI32(out, ByteEncoder::FieldNameHash(name));
    out.push_back(static_cast<uint8_t>(tag));
    switch (tag) {
        case 0: PutI32(out, v.i[0]); break;
        case 1: {
            int32_t bits = 0;
            // Copies the bit pattern instead of converting the number, so fractions, negative zero
            // and NaN survive.
            std::memcpy(&bits, &v.f, 4);
            PutI32(out, bits);
            break;
        }
        case 2:
            PutI32(out, static_cast<int32_t>(v.text.size()));
            out.insert(out.end(), v.text.begin(), v.text.end());
            break;
        case 3: out.push_back(v.b ? 1 : 0); break;
        case 4: out.push_back(v.byte); break;
        case 5:
            PutI32(out, static_cast<int32_t>(v.bytes.size()));
            out.insert(out.end(), v.bytes.begin(), v.bytes.end());
            break;
        default:
            // Tags 6, 7 and 8 hold 2, 3 and 4 components, which is tag - 4; the value array has
            // exactly four places.
            for (int k = 0; k < tag - 4; ++k) PutI32(out, v.i[k]);
            break;
    }
}

bool ReadEntries(ByteSpan data, std::vector<FieldSlot>& slots) {
    // Logs and yields false, so each check can report and leave in one statement.
    const auto damaged = [](std::string_view text) {
        LogError("Deserialize", text);
        return false;
    };
    size_t p = 0;
    while (p < data.size()) {
        // Five bytes are the hash and the tag; after this check at can be at most data.size(),
        // which keeps the subtraction in need from wrapping.
        if (data.size() - p < 5) return damaged("an entry runs past the end of the data");
        const int32_t hash = GetI32(data, p);
        const int tag = data[p + 4];
        if (tag > static_cast<int>(ByteEncoder::FieldType::Int4)) {
            p += 5;  // an unknown tag has no known length: step over its header only
            continue;
        }
        size_t at = p + 5;
        const auto need = [&](size_t n) { return data.size() - at >= n; };
        FieldValue v;
        v.tag = tag;
        switch (tag) {
            case 0:
            case 1:
                if (!need(4)) return damaged("an entry runs past the end of the data");
                v.i[0] = GetI32(data, at);
                // Int and float share this path: the same four bytes fill both members, and the
                // field's own type decides which one is read.
                std::memcpy(&v.f, &v.i[0], 4);
                at += 4;
                break;
            case 2:
            case 5: {
                if (!need(4)) return damaged("an entry runs past the end of the data");
                const int32_t count = GetI32(data, at);
                at += 4;
                // The sign is tested before the cast, since a negative count would turn into a
                // huge size.
                if (count < 0 || !need(static_cast<size_t>(count))) {
                    return damaged("an entry runs past the end of the data");
                }
                const auto first = data.begin() + static_cast<std::ptrdiff_t>(at);
                if (tag == 2) {
                    v.text.assign(first, first + count);
                    if (!utf::IsValidUtf8(v.text)) return damaged("a text entry is not valid UTF-8");
                } else {
                    v.bytes.assign(first, first + count);
                }
                at += static_cast<size_t>(count);
                break;
            }
            case 3:
            case 4:
                if (!need(1)) return damaged("an entry runs past the end of the data");
                v.b = data[at] != 0;
                v.byte = data[at];
                at += 1;
                break;
            default: {
                const size_t n = static_cast<size_t>(tag - 4);
                if (!need(4 * n)) return damaged("an entry runs past the end of the data");
                for (size_t k = 0; k < n; ++k) v.i[k] = GetI32(data, at + 4 * k);
                at += 4 * n;
                break;
            }
        }
        // Only the first slot with this hash is considered, and storing may move the text or bytes
        // out of v. An entry without a slot is dropped silently, a repeated entry overwrites the
        // earlier value, and a field without an entry keeps its initial value.
        for (auto& slot : slots) {
            if (slot.hash != hash) continue;
            // An unsupported field has tag -1, which no entry can match, so its empty store
            // function is never called.
            if (slot.tag == tag) {
                slot.store(v);
            } else {
                Contemplator::Write(LogTypes::WARNING, "ByteEncoder.Deserialize: field '" + std::string(slot.name) +
                                                           "' has another type than its entry; the entry is skipped");
            }
            break;
        }
        // Moves on by the whole entry even when it was not stored, so the next header is read from
        // the right place.
        p = at;
    }
    return true;
}

}  // namespace encoder_detail
}  // namespace Orvex
