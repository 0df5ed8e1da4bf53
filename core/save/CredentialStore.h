#pragma once
// Secrets kept for the automatic login. A secret never reaches the preference store in the
// clear: it is sealed with AES-256-GCM under a random key of this install, and the preference
// holds the Base64 of the sealed bytes. The key lives in <data folder>/credentials.key, a file
// only its user may read, made on the first store.
#include <filesystem>
#include <string>
#include <string_view>

class CredentialStore {
public:
    // The secret stored under the preference key; "" when none is stored. A value that cannot
    // be opened (no key file, another install's key, a changed value) also reads as "", with
    // an error logged that names the preference key only.
    static std::string Get(std::string_view prefKey);
    // Seals and stores the secret; an empty secret is stored as empty text. When the key file
    // cannot be made the entry is removed (no stale secret stays paired with a new account)
    // and an error is logged.
    static void Set(std::string_view prefKey, std::string_view secret);

    static std::filesystem::path KeyFile();
    static constexpr size_t kKeyBytes = 32;
};
