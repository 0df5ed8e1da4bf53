// Any text as a packed data text, adopted the ways the game adopts one in the booted game.
// Input byte 0 picks the reader and the layer: 0 the server's copy of the save record as it
// arrives (Base64 with blanks for "+", BZip2, JSON; GameDataMgr::SetDat), 1 the record's JSON
// packed here; 2 the per-player extras stored in the preference store as they stand
// (LocalSaveMgr::LoadDat), 3 their JSON packed here. A record that does not decode leaves the
// current one unchanged; an adopted one packs and unpacks to the same JSON. Extras that do
// not unpack start afresh and leave the stored text as it was.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "core/save/GameDataMgr.h"
#include "core/save/LocalSaveDat.h"
#include "core/save/LocalSaveMgr.h"
#include "core/save/SaveForms.h"
#include "core/save/ZIP.h"
#include "engine/platform/PlayerPrefs.h"

namespace {

void AdoptRecord(GameDataMgr& mgr, const std::string& text) {
    const std::string before = SaveForms::ToJson(mgr.gameData);
    const bool adopted = mgr.SetDat(text);
    const std::string after = SaveForms::ToJson(mgr.gameData);
    if (!adopted) {
        fuzz::Check(after == before, "a record that does not decode changed the current one");
        return;
    }
    auto again = GameData::FromCompressDat(mgr.gameData.ToCompressDat());
    fuzz::Check(again.ok(), "an adopted record does not unpack", again.ok() ? "" : again.error());
    fuzz::Check(SaveForms::ToJson(*again) == after, "an adopted record unpacks to another record");
}

void LoadExtras(GameDataMgr& mgr, LocalSaveMgr& local, const std::string& text) {
    const std::string key = std::to_string(mgr.gameData.playerId);
    eng::PlayerPrefs::SetString(key, text);
    const bool stored = eng::PlayerPrefs::HasKey(key);
    local.LoadDat();
    if (stored) fuzz::Check(eng::PlayerPrefs::GetString(key) == text, "loading the extras changed the stored text");
    auto again = LocalSaveDat::FromCompressDat(local.localDat.ToCompressDat());
    fuzz::Check(again.ok(), "loaded extras do not unpack", again.ok() ? "" : again.error());
    fuzz::Check(SaveForms::ToJson(*again) == SaveForms::ToJson(local.localDat), "loaded extras unpack to others");
    eng::PlayerPrefs::DeleteKey(key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::BootGame();
    GameDataMgr* mgr = GameDataMgr::Instance();
    LocalSaveMgr* local = LocalSaveMgr::Instance();
    fuzz::Check(mgr && local, "the game has no save managers");
    static const GameData fresh = mgr->gameData;
    static const LocalSaveDat freshExtras = local->localDat;
    if (size == 0) return 0;

    mgr->gameData = fresh;
    local->localDat = freshExtras;
    const std::string rest(fuzz::AsText(data + 1, size - 1));
    switch (data[0] % 4) {
        case 0: AdoptRecord(*mgr, rest); break;
        case 1: AdoptRecord(*mgr, ZIP::CompressStringToString(rest)); break;
        case 2: LoadExtras(*mgr, *local, rest); break;
        default: LoadExtras(*mgr, *local, ZIP::CompressStringToString(rest)); break;
    }
    mgr->gameData = fresh;
    local->localDat = freshExtras;
    fuzz::TakeErrorCount();
    return 0;
}
