/*
 * Wraps the XML form of the save record for the local file: text is encrypted with a key from the
 * settings, then Base64-encoded, and loading undoes this in reverse order. Making the XML and
 * storing it are separate steps, so SerializeObject comes before CreateXML and DeserializeObject
 * after LoadXML. Failures come back as error results.
 */
#include "core/save/XmlSaver.h"

#include "core/save/SaveForms.h"
#include "engine/codec/Aes.h"
#include "engine/codec/Base64.h"
#include "engine/codec/Json.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Resources.h"

std::string XmlSaver::SerializeObject(const GameData& data) { return SaveForms::ToXml(data); }

eng::Result<GameData> XmlSaver::DeserializeObject(std::string_view xml) { return SaveForms::GameDataFromXml(xml); }

// Reads the setting anew on each call, so Encrypt and Decrypt need no set-up beforehand.
eng::Result<std::string> XmlSaver::SaveFileKey() {
    using R = eng::Result<std::string>;
    const auto text = eng::Resources::LoadText("Settings/SaveFile");
    if (!text) return R::Fail("the setting Settings/SaveFile is missing");
    auto json = eng::ParseJson(*text);
    // Evaluated left to right, so the indexing is reached only for an object that has the member.
    if (!json || !json->is_object() || !json->contains("saveFileKey") || !(*json)["saveFileKey"].is_string())
        return R::Fail("the setting Settings/SaveFile holds no \"saveFileKey\" text");
    std::string key = (*json)["saveFileKey"].get<std::string>();
    // AES-256 takes a key of exactly 32 bytes.
    if (key.size() != 32) return R::Fail("the save-file key is not 32 characters long");
    return key;
}

eng::Result<std::string> XmlSaver::Encrypt(std::string_view text) {
    auto key = SaveFileKey();
    if (!key) return key;
    auto cipher = eng::Aes256EcbEncrypt(text, *key);
    if (!cipher) return cipher;
    return eng::Base64Encode(*cipher);
}

eng::Result<std::string> XmlSaver::Decrypt(std::string_view base64) {
    using R = eng::Result<std::string>;
    auto key = SaveFileKey();
    if (!key) return key;
    // Line ends and spaces after the Base64 text are dropped before decoding.
    while (!base64.empty() && (base64.back() == '\n' || base64.back() == '\r' || base64.back() == ' '))
        base64.remove_suffix(1);
    auto cipher = eng::Base64Decode(base64);
    if (!cipher) return R::Fail("save file: " + cipher.error());
    auto plain = eng::Aes256EcbDecrypt(*cipher, *key);
    if (!plain) return R::Fail("save file: it does not decrypt with the save-file key");
    return plain;
}

eng::Result<bool> XmlSaver::CreateXML(const std::filesystem::path& path, std::string_view text) {
    // Encrypting comes first, so a missing or unusable key leaves an existing file as it was.
    auto content = Encrypt(text);
    if (!content) return eng::Result<bool>::Fail(content.error());
    return eng::Paths::WriteFileAtomic(path, *content);
}

eng::Result<std::string> XmlSaver::LoadXML(const std::filesystem::path& path) {
    auto content = eng::Paths::ReadFile(path);
    if (!content) return content;
    return Decrypt(*content);
}

bool XmlSaver::hasFile(const std::filesystem::path& path) { return eng::Paths::Exists(path); }
