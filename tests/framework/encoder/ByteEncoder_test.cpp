#include "framework/encoder/ByteEncoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "tests/framework/encoder/EncoderTestUtil.h"

namespace {

using Orvex::ByteEncoder;
using Orvex::Bytes;
using Orvex::encoder_test::Hex;
using Orvex::encoder_test::ToBytes;

// ---------------------------------------------------------------- Base64

struct Base64Case {
    std::string hex;
    std::string standard;
    std::string safe;
};

TEST(ByteEncoderBase64, BothAlphabetsEncodeAndDecode) {
    const std::vector<Base64Case> cases = {
        {"", "", ""},
        {"00", "AA==", "AA"},
        {"fbffbf", "+/+/", "-_-_"},
        {"fbff", "+/8=", "-_8"},
        {"66", "Zg==", "Zg"},
        {"666f", "Zm8=", "Zm8"},
        {"666f6f", "Zm9v", "Zm9v"},
        {"666f6f62", "Zm9vYg==", "Zm9vYg"},
        {"666f6f6261", "Zm9vYmE=", "Zm9vYmE"},
        {"666f6f626172", "Zm9vYmFy", "Zm9vYmFy"},
        {"ffffffffff", "//////8=", "______8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        const Bytes data = Hex(c.hex);
        EXPECT_EQ(ByteEncoder::ToUnSafeBase64(data), c.standard);
        EXPECT_EQ(ByteEncoder::ToSafeBase64(data), c.safe);
        EXPECT_EQ(ByteEncoder::FromUnSafeBase64(c.standard), data);
        EXPECT_EQ(ByteEncoder::FromSafeBase64(c.safe), data);
    }
}

TEST(ByteEncoderBase64, EveryByteValueRoundTrips) {
    Bytes all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<uint8_t>(i));
    for (size_t len = 0; len <= all.size(); len += 37) {
        const Bytes data(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(len));
        EXPECT_EQ(ByteEncoder::FromUnSafeBase64(ByteEncoder::ToUnSafeBase64(data)), data);
        EXPECT_EQ(ByteEncoder::FromSafeBase64(ByteEncoder::ToSafeBase64(data)), data);
    }
}

TEST(ByteEncoderBase64, MalformedTextIsAbsentAndLogged) {
    for (std::string text : std::vector<std::string>{"abc", "ab=c", "a===", "====", "Zg=a", "Zg==Zg==", "Zm9v Zg==", "Zm9v\nZg==", "@@@@",
                             "Zm9-", "Zm9_"}) {
        SCOPED_TRACE(text);
        engine::LogCapture log;
        EXPECT_FALSE(ByteEncoder::FromUnSafeBase64(text).has_value());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not valid Base64"));
    }
    // One character left over can never be a group, padded or not.
    engine::LogCapture log;
    EXPECT_FALSE(ByteEncoder::FromSafeBase64("AAAAA").has_value());
    EXPECT_FALSE(ByteEncoder::FromSafeBase64("A*").has_value());
}

// A text whose padding carries set bits names no byte string: "Zh==" is not "Zg==" ("f").
TEST(ByteEncoderBase64, SetBitsInThePaddingAreRefused) {
    for (std::string text : {"Zh==", "Zn==", "Zm9=", "Zm9vYh==", "Zm9vYm9="}) {
        SCOPED_TRACE(text);
        engine::LogCapture log;
        EXPECT_FALSE(ByteEncoder::FromUnSafeBase64(text).has_value());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not valid Base64"));
    }
    for (std::string text : {"Zh", "Zm9"}) EXPECT_FALSE(ByteEncoder::FromSafeBase64(text).has_value()) << text;
    EXPECT_EQ(ByteEncoder::FromUnSafeBase64("Zg=="), (Bytes{'f'}));
    EXPECT_EQ(ByteEncoder::FromUnSafeBase64("Zm8="), (Bytes{'f', 'o'}));
}

// ---------------------------------------------------------------- XOR

TEST(ByteEncoderXor, KeyRepeatsOverTheData) {
    const Bytes data = {0x10, 0x20, 0x30, 0x40, 0x50};
    const Bytes key = {0x01, 0x02};
    EXPECT_EQ(ByteEncoder::XOR(data, key), (Bytes{0x11, 0x22, 0x31, 0x42, 0x51}));
    EXPECT_EQ(ByteEncoder::XOR(Bytes{}, key), Bytes{});
    EXPECT_EQ(ByteEncoder::XOR(std::string_view("AB"), std::string_view(" ")), std::string("ab"));
}

TEST(ByteEncoderXor, EmptyKeyIsRefused) {
    engine::LogCapture log;
    EXPECT_FALSE(ByteEncoder::XOR(Bytes{1, 2}, Bytes{}).has_value());
    EXPECT_FALSE(ByteEncoder::XOR(std::string_view("ab"), std::string_view("")).has_value());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "key is empty"));
}

// ---------------------------------------------------------------- device-keyed scramble

class DeviceScramble : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Random::InitState(7);
        UseDevice("a1b2c3d4-device");
    }
    void TearDown() override { ByteEncoder::SetDeviceIdentifierSource({}); }
    static void UseDevice(std::string id) {
        ByteEncoder::SetDeviceIdentifierSource([id] { return id; });
    }
};

TEST_F(DeviceScramble, LayoutIsCountBodyAndMaskedPad) {
    const std::string id = "a1b2c3d4-device";
    const Bytes data = ToBytes("some saved data, longer than any pad");
    for (int round = 0; round < 50; ++round) {
        const auto text = ByteEncoder::Encrypt(data);
        ASSERT_TRUE(text);
        const Bytes s = *ByteEncoder::FromUnSafeBase64(*text);
        const size_t n = s[0];
        ASSERT_GE(n, 1u);
        ASSERT_LE(n, 9u);
        ASSERT_EQ(s.size(), 1 + data.size() + n);
        Bytes pad(s.end() - static_cast<std::ptrdiff_t>(n), s.end());
        for (size_t i = 0; i < n; ++i) pad[i] ^= static_cast<uint8_t>(id[i % id.size()]);
        for (size_t i = 0; i < n; ++i) EXPECT_LT(pad[i], 255);
        for (size_t i = 0; i < data.size(); ++i) ASSERT_EQ(s[1 + i] ^ pad[i % n], data[i]);
    }
}

TEST_F(DeviceScramble, RoundTripsIncludingEmptyData) {
    for (const Bytes& data : {Bytes{}, Bytes{0}, Bytes{255, 254, 0, 1}, ToBytes("Xin chào")}) {
        const auto text = ByteEncoder::Encrypt(data);
        ASSERT_TRUE(text);
        EXPECT_EQ(ByteEncoder::Decrypt(*text), data);
    }
    const auto empty = ByteEncoder::Encrypt(Bytes{});
    const Bytes s = *ByteEncoder::FromUnSafeBase64(*empty);
    EXPECT_EQ(s.size(), 1u + s[0]);
    EXPECT_TRUE(ByteEncoder::Test());
}

TEST_F(DeviceScramble, NonAsciiIdentifierUsesItsUtf16Units) {
    UseDevice("thiết-bị");  // 'ế' is U+1EBF: its low byte 0xBF, not a UTF-8 byte
    const Bytes data = ToBytes("abcdefghij");
    const auto text = ByteEncoder::Encrypt(data);
    ASSERT_TRUE(text);
    EXPECT_EQ(ByteEncoder::Decrypt(*text), data);
    const Bytes s = *ByteEncoder::FromUnSafeBase64(*text);
    const size_t n = s[0];
    const std::u16string units = u"thiết-bị";
    Bytes pad(s.end() - static_cast<std::ptrdiff_t>(n), s.end());
    for (size_t i = 0; i < n; ++i) pad[i] ^= static_cast<uint8_t>(units[i % units.size()] & 0xFF);
    EXPECT_EQ(s[1] ^ pad[0], 'a');
}

TEST_F(DeviceScramble, AnotherDeviceReadsOtherBytesWithoutError) {
    const Bytes data = ToBytes("only for this device");
    const auto text = ByteEncoder::Encrypt(data);
    UseDevice("another-device");
    const auto other = ByteEncoder::Decrypt(*text);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->size(), data.size());
    EXPECT_NE(*other, data);
}

TEST_F(DeviceScramble, MalformedOrUnkeyedInputIsAbsent) {
    engine::LogCapture log;
    const std::vector<std::string> texts = {
        "",                                   // no count byte
        ByteEncoder::ToUnSafeBase64(Hex("00")),      // count 0
        ByteEncoder::ToUnSafeBase64(Hex("0a" + std::string(40, '0'))),  // count 10
        ByteEncoder::ToUnSafeBase64(Hex("05aabb")),  // fewer bytes than the pad
        "not base64!",
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t);
        EXPECT_FALSE(ByteEncoder::Decrypt(t).has_value());
    }
    ByteEncoder::SetDeviceIdentifierSource({});
    EXPECT_FALSE(ByteEncoder::Encrypt(Bytes{1}).has_value());
    EXPECT_FALSE(ByteEncoder::Decrypt("AQEB").has_value());
    EXPECT_FALSE(ByteEncoder::Test());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no device identifier"));
}

// ---------------------------------------------------------------- self-keyed scramble

TEST(SelfScramble, LayoutAndRoundTrip) {
    engine::Random::InitState(11);
    for (const Bytes& data : {Bytes{}, Bytes{42}, ToBytes("a longer block of bytes that the key repeats over")}) {
        for (int round = 0; round < 20; ++round) {
            const Bytes s = ByteEncoder::SelfEncrypt(data);
            const size_t n = s[s.size() - 2];
            ASSERT_GE(n, 1u);
            ASSERT_LE(n, 31u);
            ASSERT_EQ(s.back(), 16);
            ASSERT_EQ(s.size(), 16 + n + data.size() + 2);
            const Bytes scrambled(s.begin() + 16 + static_cast<std::ptrdiff_t>(n), s.end() - 2);
            EXPECT_EQ(Bytes(s.begin(), s.begin() + 16), ByteEncoder::GetHash(scrambled));
            for (size_t i = 0; i < n; ++i) EXPECT_LT(s[16 + i], 255);
            EXPECT_EQ(ByteEncoder::SelfDecrypt(s), data);
        }
    }
}

TEST(SelfScramble, AnyChangedByteOfDigestOrDataReadsAsAbsent) {
    engine::Random::InitState(12);
    const Bytes data = ToBytes("guarded");
    const Bytes s = ByteEncoder::SelfEncrypt(data);
    const size_t n = s[s.size() - 2];
    for (size_t i = 0; i < s.size() - 2; ++i) {
        if (i >= 16 && i < 16 + n) continue;  // the key is not covered by the digest
        Bytes t = s;
        t[i] ^= 0x01;
        EXPECT_FALSE(ByteEncoder::SelfDecrypt(t).has_value()) << "byte " << i;
    }
}

TEST(SelfScramble, ShortOrMalformedBlocksAreAbsent) {
    const std::vector<Bytes> blocks = {
        {},
        {16},
        Bytes(17, 0),                                  // no key, no digest room
        [] { Bytes b(20, 0); b[18] = 1; b[19] = 15; return b; }(),  // digest length is not 16
        [] { Bytes b(20, 0); b[18] = 5; b[19] = 16; return b; }(),  // key longer than the block
        [] { Bytes b(20, 0); b[18] = 0; b[19] = 16; return b; }(),  // empty key
    };
    for (const auto& b : blocks) EXPECT_FALSE(ByteEncoder::SelfDecrypt(b).has_value());
}

// ---------------------------------------------------------------- MD5

TEST(ByteEncoderMd5, KnownDigestsUnderAllThreeNames) {
    EXPECT_EQ(ByteEncoder::GetHash(Bytes{}), Hex("d41d8cd98f00b204e9800998ecf8427e"));
    EXPECT_EQ(ByteEncoder::MD5(ToBytes("abc")), Hex("900150983cd24fb0d6963f7d28e17f72"));
    EXPECT_EQ(ByteEncoder::GetMD5(ToBytes("message digest")), Hex("f96b697d7cb7938d525a2f31aaf161d0"));
}

// ---------------------------------------------------------------- Deflate

TEST(ByteEncoderCompress, RoundTripsAndCarriesTheDigestOfTheStream) {
    std::string numbers;
    for (int i = 0; i < 1050; ++i) numbers += (i ? "," : "") + std::to_string(1234567890123ull * (i + 1));
    for (const Bytes& data : {Bytes{}, ToBytes("x"), ToBytes(numbers), Bytes(70000, 0xAB)}) {
        const auto block = ByteEncoder::Compress(data);
        ASSERT_TRUE(block);
        ASSERT_GE(block->size(), 16u);
        const Bytes body(block->begin(), block->end() - 16);
        EXPECT_EQ(Bytes(block->end() - 16, block->end()), ByteEncoder::GetHash(body));
        EXPECT_EQ(ByteEncoder::Decompress(*block), data);
    }
}

TEST(ByteEncoderCompress, ReadsARawStreamWrittenElsewhere) {
    // "hello hello hello" deflated without a zlib header by another implementation.
    const Bytes body = Hex("cb48cdc9c957c8409000");
    Bytes block = body;
    const Bytes digest = Hex("888c75035fdcd4c7ca51fe12a3f6798d");
    block.insert(block.end(), digest.begin(), digest.end());
    EXPECT_EQ(ByteEncoder::Decompress(block), ToBytes("hello hello hello"));
}

TEST(ByteEncoderCompress, ShortTamperedOrBrokenBlocksAreAbsent) {
    const Bytes good = *ByteEncoder::Compress(ToBytes("the table of numbers"));
    const auto withDigest = [](Bytes body) {
        const Bytes d = ByteEncoder::GetHash(body);
        body.insert(body.end(), d.begin(), d.end());
        return body;
    };
    struct Case {
        const char* what;
        Bytes block;
        const char* logged;
    };
    Bytes flippedBody = good;
    flippedBody[0] ^= 0x40;
    Bytes flippedDigest = good;
    flippedDigest.back() ^= 0x01;
    const Bytes body(good.begin(), good.end() - 16);
    Bytes trailing = body;
    trailing.push_back(0);
    const std::vector<Case> cases = {
        {"15 bytes", Bytes(15, 0), "shorter than its digest"},
        {"body changed", flippedBody, "digest does not match"},
        {"digest changed", flippedDigest, "digest does not match"},
        {"empty body", withDigest({}), "damaged or cut short"},
        {"not deflate", withDigest({0xff, 0xff, 0xff, 0xff}), "damaged or cut short"},
        {"cut short", withDigest(Bytes(body.begin(), body.end() - 3)), "damaged or cut short"},
        {"bytes after the stream", withDigest(trailing), "bytes follow the end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        EXPECT_FALSE(ByteEncoder::Decompress(c.block).has_value());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
    }
}

TEST(ByteEncoderCompress, OutputPastTheLimitIsRefused) {
    // a few kilobytes that inflate to more than the default limit
    const Bytes big(ByteEncoder::kMaxDecompressedBytes + 1, 0);
    const Bytes bomb = *ByteEncoder::Compress(big);
    ASSERT_LT(bomb.size(), 64u * 1024);
    {
        engine::LogCapture log;
        EXPECT_FALSE(ByteEncoder::Decompress(bomb).has_value());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "inflates past the limit"));
    }
    EXPECT_EQ(ByteEncoder::Decompress(bomb, big.size()), big);

    const Bytes data = ToBytes(std::string(40000, 'q'));
    const Bytes block = *ByteEncoder::Compress(data);
    EXPECT_EQ(ByteEncoder::Decompress(block, data.size()), data);
    engine::LogCapture log;
    EXPECT_FALSE(ByteEncoder::Decompress(block, data.size() - 1).has_value());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "inflates past the limit of 39999 bytes"));
}

// ---------------------------------------------------------------- AES

TEST(ByteEncoderAes, RoundTripsWithAFreshIvEachTime) {
    for (std::string key : std::vector<std::string>{"sixteen byte key", "twenty-four byte key 24b", "0123456789abcdef0123456789abcdef"}) {
        for (std::string text : std::vector<std::string>{"", "device-secret", "Xin chào, thế giới", std::string(100, 'z')}) {
            SCOPED_TRACE(key + " / " + text);
            const auto a = ByteEncoder::Encrypt(text, key);
            const auto b = ByteEncoder::Encrypt(text, key);
            ASSERT_TRUE(a && b);
            EXPECT_NE(*a, *b);
            const Bytes rawA = *ByteEncoder::FromUnSafeBase64(*a);
            const Bytes rawB = *ByteEncoder::FromUnSafeBase64(*b);
            EXPECT_EQ(rawA.size(), 16 + (text.size() / 16 + 1) * 16);
            EXPECT_NE(Bytes(rawA.begin(), rawA.begin() + 16), Bytes(rawB.begin(), rawB.begin() + 16));
            EXPECT_EQ(ByteEncoder::Decrypt(*a, key), text);
            EXPECT_EQ(ByteEncoder::Decrypt(*b, key), text);
        }
    }
}

TEST(ByteEncoderAes, ReadsCipherTextWrittenElsewhere) {
    // Written by another AES-256-CBC/PKCS7 implementation with the IV 00 01 .. 0f.
    const Bytes iv = Hex("000102030405060708090a0b0c0d0e0f");
    Bytes raw = iv;
    const Bytes cipher = Hex("faa31168f0c91f2af0d1690c279f949bdfc07121c7ec9888e0c21a0c7f7390ad");
    raw.insert(raw.end(), cipher.begin(), cipher.end());
    const std::string text = ByteEncoder::ToUnSafeBase64(raw);
    EXPECT_EQ(ByteEncoder::Decrypt(text, "0123456789abcdef0123456789abcdef"), "Xin chào, thế giới");

    Bytes raw128 = Hex("0f0e0d0c0b0a09080706050403020100");
    const Bytes cipher128 = Hex("8b75eea07454ba957924dfe00d98cc4c");
    raw128.insert(raw128.end(), cipher128.begin(), cipher128.end());
    EXPECT_EQ(ByteEncoder::Decrypt(ByteEncoder::ToUnSafeBase64(raw128), "sixteen byte key"), "hello");

    engine::LogCapture log;
    EXPECT_FALSE(ByteEncoder::Decrypt(text, "fedcba9876543210fedcba9876543210").has_value());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "does not decrypt under the key"));
}

TEST(ByteEncoderAes, BadKeysAndBadCipherTextsAreAbsent) {
    engine::LogCapture log;
    for (std::string key : std::vector<std::string>{"", "short", "fifteen bytes!!", "seventeen bytes!!", std::string(33, 'k')}) {
        EXPECT_FALSE(ByteEncoder::Encrypt("x", key).has_value());
        EXPECT_FALSE(ByteEncoder::Decrypt("AAAA", key).has_value());
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "16, 24 or 32 bytes"));
    const std::string key = "sixteen byte key";
    for (std::string text : std::vector<std::string>{"", "!!!!", ByteEncoder::ToUnSafeBase64(Bytes(16, 1)), ByteEncoder::ToUnSafeBase64(Bytes(40, 1))}) {
        EXPECT_FALSE(ByteEncoder::Decrypt(text, key).has_value());
    }
}

}  // namespace
