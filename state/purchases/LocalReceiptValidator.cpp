/*
 * Keeps a per-install HMAC key and uses it both to sign payloads and to check receipts. Open
 * obtains the key, Sign turns a payload into hex text, and Validate recomputes that text with Sign
 * and compares it before it reads the order inside. Signing and checking need the same key, so a
 * receipt signed under another key is refused.
 */
#include "state/purchases/LocalReceiptValidator.h"

#include <array>

#include <nlohmann/json.hpp>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "core/logging/Log.h"
#include "platform/Files.h"

namespace Velmoran::State {

using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;

namespace {

constexpr std::size_t kKeyBytes = 32;

// Two lowercase digits per byte, high half first: 0x3f gives 3 and 15, so "3f".
std::string Hex(const unsigned char* bytes, std::size_t count) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}

// A new key; none when the system has no randomness to give.
std::optional<std::string> MakeKey() {
    std::array<unsigned char, kKeyBytes> bytes{};
    // RAND_bytes reports success with 1; any other result leaves no usable key. The 32 bytes
    // become a text of 64 characters.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) return std::nullopt;
    return Hex(bytes.data(), bytes.size());
}

// The order's field as text; none when it is missing or not a text.
std::optional<std::string> TextField(const nlohmann::json& order, const char* key) {
    const auto found = order.find(key);
    // The type is checked first because get on a value that is not a string would throw.
    if (found == order.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

}  // namespace

std::optional<LocalReceiptValidator> LocalReceiptValidator::Open(const std::string& keyFile,
                                                                 Quenzal::State::SaveWriter& writer) {
    try {
        if (!Engine::Files::Exists(keyFile)) {
            if (auto key = MakeKey()) {
                // Files are made for the owner alone.
                writer.WriteText(keyFile, *key);
                return LocalReceiptValidator(std::move(*key));
            }
        } else if (std::string key = Engine::Files::ReadAllText(keyFile, 2 * kKeyBytes);
                   key.size() == 2 * kKeyBytes) {
            // A file of any length but 64 characters falls through to the refusal below, and its
            // content is left as it is.
            return LocalReceiptValidator(std::move(key));
        }
    } catch (const Engine::FileError& error) {
        Log::TraceError(LogTag::Purchase, std::string("LocalReceiptValidator. ") + error.what());
    }
    // Reached in three cases: no randomness for a new key, a key of the wrong length, or a file
    // error, which has then logged its own line too.
    Log::TraceError(LogTag::Purchase, "LocalReceiptValidator. The receipt key '" + keyFile +
                                          "' can be neither read nor made; no receipt will pass");
    return std::nullopt;
}

std::string LocalReceiptValidator::Sign(const std::string& payload) const {
    std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
    unsigned int length = 0;
    // The key is the hex text itself, not the 32 bytes it spells. HMAC sets the real length, 32
    // for SHA-256, so the result has 64 characters although the buffer is larger.
    HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()),
         reinterpret_cast<const unsigned char*>(payload.data()), payload.size(), mac.data(), &length);
    return Hex(mac.data(), length);
}

bool LocalReceiptValidator::Validate(const Engine::StoreTransaction& transaction) const {
    // With exceptions off, text that does not parse gives a discarded value, which the object
    // check below turns away.
    const nlohmann::json receipt = nlohmann::json::parse(transaction.receipt, nullptr, false);
    if (!receipt.is_object() || !receipt.contains("Payload") || !receipt["Payload"].is_object()) return false;
    const nlohmann::json& payload = receipt["Payload"];
    if (!payload.contains("json") || !payload["json"].is_string() || !payload.contains("signature") ||
        !payload["signature"].is_string())
        return false;
    const std::string text = payload["json"].get<std::string>();
    const std::string signature = payload["signature"].get<std::string>();
    const std::string expected = Sign(text);
    // Sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both
    // sides. Its running time does not depend on where they differ.
    if (signature.size() != expected.size() || CRYPTO_memcmp(signature.data(), expected.data(), expected.size()) != 0)
        return false;
    // Parsed after the signature matched, from the very text that was signed.
    const nlohmann::json order = nlohmann::json::parse(text, nullptr, false);
    const auto orderId = order.is_object() ? TextField(order, "orderId") : std::nullopt;
    const auto productId = order.is_object() ? TextField(order, "productId") : std::nullopt;
    if (!orderId || !productId) {
        Log::TraceError(LogTag::Purchase, "LocalReceiptValidator. The signed order of transaction '" +
                                              transaction.transactionId + "' has no text orderId and productId; refused");
        return false;
    }
    return *orderId == transaction.transactionId && *productId == transaction.productId;
}

}  // namespace Velmoran::State
