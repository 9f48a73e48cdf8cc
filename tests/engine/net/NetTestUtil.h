#pragma once
// Helpers of the network tests: bounded waits that keep the main-thread queue drained, and the
// encrypted device secret the login expects.
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/MainThread.h"

namespace gh::test {

// Drains the main-thread queue until `done` holds or the time is up. Returns `done()`.
inline bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        engine::MainThread::Drain();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    engine::MainThread::Drain();
    return done();
}

// Keeps draining for a while (to show that something does not happen).
inline void DrainFor(std::chrono::milliseconds span) {
    WaitFor([] { return false; }, span);
}

inline std::string Base64(const std::vector<unsigned char>& bytes) {
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

// Base64(IV ‖ AES-256-CBC-PKCS7(plain)) under the UTF-8 bytes of a 32-character key.
inline std::string EncryptSecret(const std::string& plain, const std::string& key) {
    std::vector<unsigned char> out(16 + plain.size() + 16);
    RAND_bytes(out.data(), 16);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int n1 = 0, n2 = 0;
    EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.data()), out.data());
    EVP_EncryptUpdate(ctx, out.data() + 16, &n1, reinterpret_cast<const unsigned char*>(plain.data()),
                      static_cast<int>(plain.size()));
    EVP_EncryptFinal_ex(ctx, out.data() + 16 + n1, &n2);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(static_cast<size_t>(16 + n1 + n2));
    return Base64(out);
}

}  // namespace gh::test
