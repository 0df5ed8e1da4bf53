// Any bytes as the local save file (Save.dat in the data folder), read by the save manager of
// the booted game. Input byte 0 picks the layer under test: even, the rest is the file as it
// stands (Base64, then the cipher); odd, the rest is the record's XML, encrypted and encoded
// here as the game writes it. A file that is refused leaves the record in memory unchanged; an
// accepted one gives a record that writes and reads back to the same XML.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "core/save/GameDataMgr.h"
#include "core/save/SaveForms.h"
#include "core/save/XmlSaver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::BootGame();
    GameDataMgr* mgr = GameDataMgr::Instance();
    fuzz::Check(mgr != nullptr, "the game has no save manager");
    static const GameData fresh = mgr->gameData;
    if (size == 0) return 0;

    mgr->gameData = fresh;
    const std::string before = SaveForms::ToXml(mgr->gameData);
    const std::string rest(fuzz::AsText(data + 1, size - 1));
    std::string file = rest;
    if (data[0] & 1) {
        auto sealed = XmlSaver::Encrypt(rest);
        fuzz::Check(sealed.ok(), "the save file's cipher refuses a text", sealed.ok() ? "" : sealed.error());
        file = *sealed;
    }
    fuzz::WriteDataFile(mgr->dataFileName, file);

    // What the reader should make of the file, worked out through its two layers.
    auto plain = XmlSaver::Decrypt(file);
    const bool readable = plain.ok() && XmlSaver::DeserializeObject(*plain).ok();

    fuzz::TakeErrorCount();
    mgr->Load();
    const std::string after = SaveForms::ToXml(mgr->gameData);
    if (!readable) {
        fuzz::Check(after == before, "a refused save file changed the record");
        fuzz::Check(fuzz::TakeErrorCount() > 0, "a refused save file was not reported");
    } else {
        auto again = SaveForms::GameDataFromXml(after);
        fuzz::Check(again.ok(), "a loaded record does not read back", again.ok() ? "" : again.error());
        fuzz::Check(SaveForms::ToXml(*again) == after, "a loaded record reads back to another record");
    }
    // The file is never changed by reading it.
    std::string stored;
    fuzz::Check(fuzz::ReadDataFile(mgr->dataFileName, stored) && stored == file, "reading the save file changed it");
    fuzz::RemoveDataFile(mgr->dataFileName);
    mgr->gameData = fresh;
    fuzz::TakeErrorCount();
    return 0;
}
