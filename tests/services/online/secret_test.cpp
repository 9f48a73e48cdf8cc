// The device secret, the address rules and the reconnection handler, without a service.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Prefs.h"
#include "framework/encoder/ByteEncoder.h"
#include "tests/online-service/OnlineService.h"
#include "tests/services/online/OnlineTestSupport.h"

using namespace MultiplayerGames;
using json = nlohmann::json;

namespace {

// Checks the encrypted device secret, the address rules for the service and its socket, the stored
// last-call time, the reconnection popup and the online-mode marker, all without a service. The
// tests put inputs into engine settings, preferences and device values, then read results from
// return values, stored text or the captured log. That state is shared across tests, so the
// fixture resets it on both sides of a test. Tests that need frames, scene loads or key presses go
// through the driver.
class SecretTest : public ::testing::Test {
protected:
    void SetUp() override {
        onlinetest::ResetOnlineState();
        // The id and time zone are pinned because the decrypted secret is compared with a literal
        // that contains both.
        engine::Device::SetUniqueId("device-secret-test");
        engine::Device::SetTimeZoneName("(UTC+07:00) Asia/Bangkok");
    }
    void TearDown() override { onlinetest::ResetOnlineState(); }
    testsupport::Driver driver;
};

}  // namespace

TEST_F(SecretTest, EachSecretHasAFreshIvAndDecryptsToTheDevice) {
    engine::Settings::Set(ApiConnector::kLoginKeySetting, gh::test::OnlineService::kTestLoginKey);
    const auto a = EncryptionExample::EncryptedKey();
    const auto b = EncryptionExample::EncryptedKey();
    ASSERT_TRUE(a && b);
    // Device and key are the same for both calls, so only a new IV can make the two texts differ.
    EXPECT_NE(*a, *b);
    for (const auto& secret : {*a, *b}) {
        const auto raw = Orvex::ByteEncoder::FromUnSafeBase64(secret);
        ASSERT_TRUE(raw);
        // The least size is a 16-byte IV plus one 16-byte cipher block, and whatever follows the
        // IV must be whole blocks. The IV travels inside the secret, which is why the decryption
        // below needs only the key.
        ASSERT_GE(raw->size(), 32u);
        EXPECT_EQ((raw->size() - 16) % 16, 0u);
        const auto plain = Orvex::ByteEncoder::Decrypt(secret, gh::test::OnlineService::kTestLoginKey);
        ASSERT_TRUE(plain);
        // The comparison is on exact text, so field order, the absence of spaces and device_type
        // being a number are all part of the contract.
        EXPECT_EQ(*plain, R"({"device_id":"device-secret-test","device_type":0,"timezone":"(UTC+07:00) Asia/Bangkok"})");
    }
}

TEST_F(SecretTest, AnUnusableKeyGivesNoSecret) {
    engine::LogCapture log;
    // The last key has 33 characters, so a key one over 32 is refused just as a five-character one
    // is.
    for (const std::string key : {"", "short", "0123456789abcdef0123456789abcdef0"}) {
        SCOPED_TRACE(key);
        engine::Settings::Set(ApiConnector::kLoginKeySetting, key);
        EXPECT_FALSE(EncryptionExample::EncryptedKey());
    }
    EXPECT_TRUE(engine::Settings::IsSecret(ApiConnector::kLoginKeySetting));
    // The refusal may be logged, but no entry may quote the rejected key.
    for (const auto& e : log.Entries()) EXPECT_EQ(e.text.find("short"), std::string::npos) << e.text;
}

TEST_F(SecretTest, TextHelpersTakeTheirIvAsAnArgument) {
    const std::string key = gh::test::OnlineService::kTestLoginKey;
    const std::vector<uint8_t> k(key.begin(), key.end());
    const std::vector<uint8_t> iv(16, 7), otherIv(16, 8);
    const auto cipher = EncryptionExample::EncryptStringToBytes("Xin chào", k, iv);
    ASSERT_TRUE(cipher);
    // The text has 8 characters but 9 UTF-8 bytes, since à takes two, and that fills one padded
    // 16-byte block. Unlike the secret, this output does not carry the IV, so the caller must keep
    // it for decryption.
    EXPECT_EQ(cipher->size(), 16u);
    EXPECT_EQ(EncryptionExample::DecryptStringFromBytes(*cipher, k, iv), "Xin chào");
    EXPECT_NE(EncryptionExample::EncryptStringToBytes("Xin chào", k, otherIv), cipher);
    // An IV of 8 bytes is refused rather than stretched to 16.
    EXPECT_FALSE(EncryptionExample::EncryptStringToBytes("x", k, std::vector<uint8_t>(8)));
    EXPECT_FALSE(EncryptionExample::EncryptStringToBytes("", k, iv));
}

TEST_F(SecretTest, BaseAddressRules) {
    struct Case {
        std::string setting, base;
    };
    // An accepted address is cut down to scheme, host and port, without outer spaces or trailing
    // slashes. Plain http passes for the loopback rows but not for play.example.org. User info, a
    // query, another scheme or a missing scheme gives an empty base.
    const std::vector<Case> cases = {
        {"https://play.example.org", "https://play.example.org"},
        {"https://play.example.org/", "https://play.example.org"},
        {"  https://play.example.org:8443//  ", "https://play.example.org:8443"},
        {"http://127.0.0.1:4000", "http://127.0.0.1:4000"},
        {"http://localhost:4000", "http://localhost:4000"},
        {"http://[::1]:4000", "http://[::1]:4000"},
        {"http://play.example.org", ""},
        {"ftp://play.example.org", ""},
        {"play.example.org", ""},
        {"https://user:pw@play.example.org", ""},
        {"https://play.example.org/?x=1", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        engine::Settings::Set(ApiConnector::kServiceUrlSetting, c.setting);
        std::string why;
        EXPECT_EQ(ApiConnector::BaseAddress(&why), c.base);
        // The reason is filled exactly when the address is refused. It is declared inside the
        // loop, so an earlier row's reason cannot satisfy a later one.
        EXPECT_EQ(why.empty(), !c.base.empty());
    }
}

TEST_F(SecretTest, SocketAddressRules) {
    // The space and the capitals in the second entry make the list prove trimming and
    // case-insensitive matching; the other.example.org:9000 row depends on both.
    engine::Settings::Set(ApiConnector::kSocketHostsSetting, "rt.example.org, Other.Example.org");
    struct Case {
        std::string socket, base;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {"ws://127.0.0.1:4000", "http://127.0.0.1:4000", true},
        {"wss://127.0.0.1:4000", "http://127.0.0.1:4000", true},
        {"ws://127.0.0.2:4000", "http://127.0.0.1:4000", false},
        {"wss://play.example.org", "https://play.example.org", true},
        {"WSS://PLAY.example.org/socket", "https://play.example.org", true},
        {"ws://play.example.org", "https://play.example.org", false},
        {"wss://rt.example.org", "https://play.example.org", true},
        {"wss://other.example.org:9000", "https://play.example.org", true},
        {"wss://evil.example.com", "https://play.example.org", false},
        {"wss://play.example.org.evil.com", "https://play.example.org", false},
        // an origin stands for its WebSocket, under the same rules
        {"https://play.example.org", "https://play.example.org", true},
        {"https://rt.example.org:9000/", "https://play.example.org", true},
        {"http://play.example.org", "https://play.example.org", false},
        {"http://127.0.0.1:4000", "http://127.0.0.1:4000", true},
        {"https://evil.example.com", "https://play.example.org", false},
        {"ftp://play.example.org", "https://play.example.org", false},
        {"wss://x@play.example.org", "https://play.example.org", false},
        {"", "https://play.example.org", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.socket + " under " + c.base);
        EXPECT_EQ(ApiConnector::SocketAddressAllowed(c.socket, c.base), c.allowed);
    }
    // An https origin becomes wss and an http one ws, with the path kept, while an address that is
    // already a WebSocket passes through unchanged.
    EXPECT_EQ(ApiConnector::SocketAddress("https://play.example.org/", "https://play.example.org"), "wss://play.example.org/");
    EXPECT_EQ(ApiConnector::SocketAddress("http://127.0.0.1:4000", "http://127.0.0.1:4000"), "ws://127.0.0.1:4000");
    EXPECT_EQ(ApiConnector::SocketAddress("wss://rt.example.org", "https://play.example.org"), "wss://rt.example.org");
}

TEST_F(SecretTest, LastCallTimeIsLocalIsoTime) {
    engine::Settings::Set(ApiConnector::kServiceUrlSetting, "");
    ApiConnector* client = ApiConnector::Instance();
    client->timeToRecall = 10;
    EXPECT_TRUE(client->CanCallApi());  // nothing stored
    client->SaveLastCallTime();
    const std::string stored = engine::Prefs::GetString(ApiConnector::LastCallTimeKey);
    // Ten characters of date, a T and eight of time make 19, which leaves no room for a zone or
    // fractions of a second.
    ASSERT_EQ(stored.size(), 19u) << stored;
    EXPECT_EQ(stored[4], '-');
    EXPECT_EQ(stored[10], 'T');
    EXPECT_EQ(stored[13], ':');
    EXPECT_FALSE(client->CanCallApi());
    client->timeToRecall = 0;
    EXPECT_TRUE(client->CanCallApi());
    client->timeToRecall = 10;
    engine::Prefs::SetString(ApiConnector::LastCallTimeKey, "2000-01-01T00:00:00");
    EXPECT_TRUE(client->CanCallApi());
    // A time that cannot be parsed counts as no earlier call, so a damaged value cannot block
    // calls for good.
    engine::Prefs::SetString(ApiConnector::LastCallTimeKey, "not a date");
    EXPECT_TRUE(client->CanCallApi());
}

TEST_F(SecretTest, OnlyTheFourthReconnectionAttemptQueuesThePopup) {
    auto* profile = engine::GameObject::Create("GameHManager")->AddComponent<GameHManager>();
    driver.Step();
    ASSERT_EQ(GameHManager::Instances.get(), profile);
    int popups = 0;
    engine::Templates::Register("UI/TestPopup", [&popups] {
        ++popups;
        return engine::GameObject::Create("Popup");
    });
    engine::LogCapture log;
    for (int attempt = 1; attempt <= 6; ++attempt) {
        SocketManagerVexa::OnReconnectAttempt(attempt, "UI/TestPopup");
        driver.Step();
        // The count is 0 for attempts 1 to 3 and becomes 1 at the fourth; attempts 5 and 6 must
        // not open a second popup.
        EXPECT_EQ(popups, attempt >= 4 ? 1 : 0) << attempt;
        EXPECT_TRUE(log.Contains(" Reconnecting: attempt = " + std::to_string(attempt)));
    }
    SocketManagerVexa::OnReconnectAttempt(4, "");
    driver.Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "disConnectPopup chưa được khởi tạo."));
    EXPECT_EQ(popups, 1);
}

TEST_F(SecretTest, IsOnlineModeIsPerScene) {
    engine::SceneRegistry::Register("PlainScene", [](engine::Scene&) {});
    engine::SceneRegistry::Register("OnlineScene", [](engine::Scene&) {
        engine::GameObject::Create("Marker")->AddComponent<IsOnlineMode>()->isOnlineMode = true;
    });
    ASSERT_TRUE(driver.LoadScene("PlainScene"));
    // PlainScene holds no marker, so the call creates one with the flag off, and the next call
    // returns that same object.
    IsOnlineMode* made = IsOnlineMode::Instances();
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->isOnlineMode);
    EXPECT_EQ(IsOnlineMode::Instances(), made);
    // The scene's own marker must win over the one made earlier, and going back to PlainScene must
    // not carry its true flag along.
    ASSERT_TRUE(driver.LoadScene("OnlineScene"));
    EXPECT_TRUE(IsOnlineMode::Instances()->isOnlineMode);
    ASSERT_TRUE(driver.LoadScene("PlainScene"));
    EXPECT_FALSE(IsOnlineMode::Instances()->isOnlineMode);
}

TEST_F(SecretTest, TheLoginKeyWorksOnlyInADevelopmentBuild) {
    engine::LogCapture log;
    ApiConnector::Instance();
    EXPECT_EQ(log.Count("running offline"), 1u);
    // The flag is global and is put back at the end. EXPECT checks do not return early, so a
    // mismatch still reaches that line.
    const bool saved = engine::Application::isDevelopmentBuild;
    engine::Application::isDevelopmentBuild = false;
    driver.PressKey(engine::KeyCode::A);
    // Creating the connector logged the line once, and a key press outside a development build
    // must not add another.
    EXPECT_EQ(log.Count("running offline"), 1u);
    engine::Application::isDevelopmentBuild = true;
    driver.PressKey(engine::KeyCode::A);
    EXPECT_EQ(log.Count("running offline"), 2u);
    engine::Application::isDevelopmentBuild = saved;
}
