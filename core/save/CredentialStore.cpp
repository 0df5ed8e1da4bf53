/*
 * Get reverses Set: it decodes the Base64 text of the preference and opens the result with the key
 * from the key file. Set may create that key through ReadOrMakeKey, while Get uses ReadKey alone,
 * because a fresh key could not open a value sealed earlier. Failures are logged and leave the
 * caller with an empty text or the preference with no entry.
 */
#include "core/save/CredentialStore.h"

#include <optional>

#include "engine/codec/Aes.h"
#include "engine/codec/Base64.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlayerPrefs.h"

namespace {

std::optional<std::string> ReadKey() {
    const auto path = CredentialStore::KeyFile();
    // No file is the normal state before the first store, so it is not logged here, unlike an
    // unreadable file or one of the wrong size.
    if (!eng::Paths::Exists(path)) return std::nullopt;
    auto bytes = eng::Paths::ReadFile(path);
    if (!bytes) {
        eng::Log::Error("CredentialStore: the key file cannot be read: ", bytes.error());
        return std::nullopt;
    }
    if (bytes->size() != CredentialStore::kKeyBytes) {
        eng::Log::Error("CredentialStore: the key file does not hold a ", CredentialStore::kKeyBytes, "-byte key");
        return std::nullopt;
    }
    return std::move(bytes).value();
}

// The install's key, made (owner-only file) when there is no usable one.
std::optional<std::string> ReadOrMakeKey() {
    if (auto key = ReadKey()) return key;
    std::string key;
    try {
        key = eng::RandomBytes(CredentialStore::kKeyBytes);
    } catch (const std::exception& e) {
        eng::Log::Error("CredentialStore: no key could be made: ", e.what());
        return std::nullopt;
    }
    // The key is handed out only after it has been written. Otherwise a secret could be sealed
    // under a key that is gone once the process ends.
    auto written = eng::Paths::WriteFileAtomic(CredentialStore::KeyFile(), key, 0600);
    if (!written) {
        eng::Log::Error("CredentialStore: the key file cannot be written: ", written.error());
        return std::nullopt;
    }
    return key;
}

}  // namespace

std::filesystem::path CredentialStore::KeyFile() { return eng::Paths::DataDir() / "credentials.key"; }

std::string CredentialStore::Get(std::string_view prefKey) {
    const std::string stored = eng::PlayerPrefs::GetString(prefKey, "");
    if (stored.empty()) return {};
    const auto key = ReadKey();
    if (!key) {
        eng::Log::Error("CredentialStore: \"", prefKey, "\" cannot be opened without the install's key");
        return {};
    }
    auto sealed = eng::Base64Decode(stored);
    // A decoding error is carried into the same Result type, so bad Base64 and a failed open share
    // the branch below.
    auto plain = sealed ? eng::AesGcmOpen(*sealed, *key) : eng::Result<std::string>::Fail(sealed.error());
    if (!plain) {
        eng::Log::Error("CredentialStore: \"", prefKey, "\" does not open with the install's key");
        return {};
    }
    return std::move(plain).value();
}

void CredentialStore::Set(std::string_view prefKey, std::string_view secret) {
    // Clearing a secret needs no key, so this path neither reads nor makes the key file.
    if (secret.empty()) {
        eng::PlayerPrefs::SetString(prefKey, "");
        return;
    }
    const auto key = ReadOrMakeKey();
    auto sealed = key ? eng::AesGcmSeal(secret, *key) : eng::Result<std::string>::Fail("no key");
    if (!sealed) {
        eng::Log::Error("CredentialStore: \"", prefKey, "\" was not stored: ", sealed.error());
        eng::PlayerPrefs::DeleteKey(prefKey);
        return;
    }
    eng::PlayerPrefs::SetString(prefKey, eng::Base64Encode(*sealed));
}
