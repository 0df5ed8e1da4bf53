#pragma once
// The local save file: the record's XML, AES-256 (ECB, PKCS7) encrypted with the save-file key
// and written as one line of Base64. The key is the setting "Settings/SaveFile" ("saveFileKey",
// 32 characters); one key serves every device, and reading needs the same key.
#include <filesystem>
#include <string>
#include <string_view>

#include "core/save/GameData.h"
#include "engine/codec/Result.h"

class XmlSaver {
public:
    // The record's XML; account_password is written empty (the file is shared-key encrypted).
    static std::string SerializeObject(const GameData& data);
    static eng::Result<GameData> DeserializeObject(std::string_view xml);

    // Encrypts `text` and replaces the file with it (atomically: a crash leaves the old file).
    static eng::Result<bool> CreateXML(const std::filesystem::path& path, std::string_view text);
    // The file's text, decrypted.
    static eng::Result<std::string> LoadXML(const std::filesystem::path& path);
    static bool hasFile(const std::filesystem::path& path);

    // Base64 of the cipher text of the UTF-8 text, and back.
    static eng::Result<std::string> Encrypt(std::string_view text);
    static eng::Result<std::string> Decrypt(std::string_view base64);

private:
    static eng::Result<std::string> SaveFileKey();
};
