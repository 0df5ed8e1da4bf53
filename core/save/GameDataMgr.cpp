/*
 * Changes one in-memory record, gameData, on behalf of the rest of the game and carries it to and
 * from the local file and the server. Grants arrive by goods id and fan out to currency setters,
 * unlocks, the equipment pool or the home stock; direct changes to the lists and masks announce
 * themselves through the static events. Awake has to succeed before Instance() returns this
 * object, since the configuration tables are needed to resolve ids. Save writes the file and then
 * uploads, while Load and SetDat replace the whole record, so references into its lists do not
 * survive them.
 */
#include "core/save/GameDataMgr.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "core/config/ConfigLoadMgr.h"
#include "core/app/Global.h"
#include "core/save/LocalSaveMgr.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UIPrompt.h"
#include "core/save/XmlSaver.h"
#include "engine/codec/Json.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "menus/ETicketShow.h"
#include "menus/UIMain.h"
#include "menus/heroes/UINewHeroPrompt.h"
#include "menus/equip/UIWeapon.h"
#include "menus/UIWorld.h"
#include "online/SDKEventMgr.h"
#include "online/ServerMgr.h"

namespace {

// All three overloads drop the message when no UIPrompt exists, so record code can run without
// that UI.
void Prompt(PromptType type) {
    if (UIPrompt* p = UIPrompt::Instance()) p->Show(type);
}
void Prompt(int wordId) {
    if (UIPrompt* p = UIPrompt::Instance()) p->Show(wordId);
}
void Prompt(std::string_view text) {
    if (UIPrompt* p = UIPrompt::Instance()) p->Show(text);
}

// The main menu's new-equipment mark, when the menu exists.
void ShowNewEquipMark() {
    if (UIMain* menu = UIMain::Instance())
        if (menu->tip_newEquip) menu->tip_newEquip->SetActive(true);
}

// An empty slot matches no id, so callers can scan the slots without testing each one first.
bool SameId(const std::optional<EquipDat>& slot, const std::string& id) { return slot && slot->id == id; }

// Masks are 32-bit: ids 0 to 30 have a bit.
bool HasBit(int id) { return id >= 0 && id < 31; }

// Analytics indices of the skins that have one.
int SkinEvent(int skinId) {
    // The -1 default tells UnlockSkin to send nothing; skin 104, for example, is granted without
    // an event.
    switch (skinId) {
        case 1: return 51;
        case 2: return 52;
        case 3: return 53;
        case 4: return 49;
        case 5: return 50;
        case 6: return 54;
        case 101: return 60;
        case 102: return 59;
        case 103: return 61;
        case 201: return 67;
        case 202: return 68;
        case 203: return 66;
        default: return -1;
    }
}

// Colours run from 1 to 6 and pick the value in that position: colour 3 returns c3. A colour
// outside the range gives 0, meaning no bonus, rather than an error.
int ByColour(int colour, int c1, int c2, int c3, int c4, int c5, int c6) {
    switch (colour) {
        case 1: return c1;
        case 2: return c2;
        case 3: return c3;
        case 4: return c4;
        case 5: return c5;
        case 6: return c6;
        default: return 0;
    }
}

}  // namespace

// When the tables do not load, this returns before _instance is set, so Instance() is not pointed
// at a manager without configuration.
void GameDataMgr::Awake() {
    if (!ConfigLoadMgr::LoadLocalConfig()) return;
    roleSkins.clear();
    // The map holds pointers into the skin table's own list, so that list must not be rebuilt or
    // resized while roleSkins is in use. The clear above keeps a second wake from adding each row
    // twice.
    for (const RoleSkinConfig& row : ConfigLoadMgr::skinConfigMgr.list) roleSkins[row.roleID].push_back(&row);
    _instance = this;
    // The callback looks the manager up on each call instead of capturing this, so it answers 0
    // once the manager is gone rather than using a dead object.
    WordTranslation::SetHellChapterSource([] {
        const GameDataMgr* mgr = Instance();
        return mgr ? mgr->gameData.isHellChapter() : 0;
    });
    gameData = GameData();
    gameData.key = eng::Device::deviceUniqueIdentifier();
}

std::filesystem::path GameDataMgr::GetDataPath() { return eng::Paths::DataDir(); }

// The assigned hub wins over the global one; with neither present the event is dropped.
void GameDataMgr::SendAnalytics(int index, bool repeat) {
    SDKEventMgr* hub = sdkEvent ? sdkEvent.get() : SDKEventMgr::Instance();
    if (hub) hub->SendEvent(index, repeat);
}

// ---------------------------------------------------------------- goods

void GameDataMgr::GetGoods(int goodsId, int count) {
    GameData& d = gameData;
    // Ids with their own case end here, as each one returns. The unlock cases ignore count,
    // because owning a cosmetic is yes or no. Other ids, 1010 among them, fall through to the
    // lookup by first digit below.
    switch (goodsId) {
        case 1001: return d.set_coin(d.coin() + count);
        case 1002: return d.set_diamond(d.diamond() + count);
        case 1003: return d.set_ticket(d.ticket() + count);
        case 1004: return d.set_boxKey_gold(d.boxKey_gold() + count);
        case 1005: return d.set_boxKey_obsidian(d.boxKey_obsidian() + count);
        case 1006: return d.set_upgradeMaterial_weapon(d.upgradeMaterial_weapon() + count);
        case 1007: return d.set_upgradeMaterial_clothes(d.upgradeMaterial_clothes() + count);
        case 1008: return d.set_upgradeMaterial_gloves(d.upgradeMaterial_gloves() + count);
        case 1009: return d.set_upgradeMaterial_pet(d.upgradeMaterial_pet() + count);
        case 1011: return d.set_skinChips(d.skinChips() + count);
        case 1012: return UnlockFootprint(2);
        case 1013: return UnlockBloodBar(2);
        case 1014:
            // The skin is added to the owned list before RoleSkinSet is given its id, so the
            // selection does not name a skin the player lacks.
            UnlockSkin(6);
            return d.RoleSkinSet(0, 6);
        case 1015: return d.set_pvp_ticket(d.pvp_ticket() + count);
        case 1016: return UnlockFootprint(4);
        case 1017: return UnlockBloodBar(5);
        case 1018:
            UnlockSkin(104);
            return d.RoleSkinSet(1, 104);
        case 1019: return d.set_energyBall(d.energyBall() + count);
        default: break;
    }
    const std::string text = std::to_string(goodsId);
    // The leading digit decides, not a numeric range: 1010 and 10500 both take the home-item path,
    // 2003 the equipment path. An id starting with anything else grants nothing.
    if (text.front() == '1') {
        const GoodsConfig* row = ConfigLoadMgr::goodsConfigMgr.GetData(goodsId);
        if (!row || row->kind != 1) return;
        // The goods id and the home-item id differ; shiftID translates one into the other. The
        // reference points into a vector, so it is used at once, before another lookup can add an
        // entry and move it.
        HomeEditEleDat& stock = GetHomeEditItem(row->shiftID);
        stock.count += count;
    } else if (text.front() == '2') {
        if (!ConfigLoadMgr::equipConfigMgr.GetData(goodsId)) return;
        // Equipment does not stack: a count of 3 makes three separate level 1 pieces, each
        // advancing the GetEquip daily task by 1 and raising its own event.
        for (int i = 0; i < count; ++i) GetEquip(goodsId, 1);
    }
}

void GameDataMgr::GetGoods(const GoodsDat& goods) { GetGoods(goods.goodId, goods.count); }

void GameDataMgr::GetGoods(std::span<const GoodsDat> goods) {
    for (const GoodsDat& g : goods) GetGoods(g.goodId, g.count);
}

// ---------------------------------------------------------------- price checks

bool GameDataMgr::LackOfCoin(int count, bool prompt) {
    // Having exactly the price is enough: 100 coins against a cost of 100 is not lacking.
    if (gameData.coin() >= count) return false;
    if (prompt) Prompt(PromptType::LackOfCoin);
    return true;
}

bool GameDataMgr::LackOfDiamond(int count, bool prompt) {
    if (gameData.diamond() >= count) return false;
    if (prompt) {
        UIMgr* ui = UIMgr::Instance();
        // While the in-game panel is shown, the shortage opens a panel of its own instead of the
        // general prompt. The result stays true even if that panel does not exist.
        if (ui && UIObject::IsShown(ui->ui.panel_uigame)) {
            if (ui->ui.panel_uilackofdiamondingame) ui->ui.panel_uilackofdiamondingame->SetActive(true);
        } else {
            Prompt(PromptType::LackOfDiamond);
        }
    }
    return true;
}

bool GameDataMgr::LackOfSkinChip(int count, bool prompt) {
    if (gameData.skinChips() >= count) return false;
    if (prompt) Prompt(PromptType::LackOfSkinChip);
    return true;
}

bool GameDataMgr::LackOfAttentionList() {
    // The list counts as full from kAttentionLimit entries on, so with 20 followed players the
    // next one is refused. Unlike the other checks, this one shows its prompt without being asked.
    if (static_cast<int>(gameData.attentionDataInfos.size()) < kAttentionLimit) return false;
    Prompt(648);
    return true;
}

// ---------------------------------------------------------------- equipment

void GameDataMgr::GetEquip(int equipId, int lv) {
    ShowNewEquipMark();
    DoTasks(TaskType::GetEquip, 1);
    // The piece enters the pool before eventGetEquip goes out, so listeners of that event find it
    // there.
    gameData.equipDatPool.emplace_back(equipId, lv);
    eventGetEquip.SendEvent();
}

void GameDataMgr::GetEquip(const std::vector<int>& equipIds) {
    // Unlike the single-piece overload, this one does not advance the daily task, and it raises
    // one event for the whole list, even an empty one.
    ShowNewEquipMark();
    for (int id : equipIds) gameData.equipDatPool.emplace_back(id, 1);
    eventGetEquip.SendEvent();
}

void GameDataMgr::UseEquip(const EquipDat& dat, int slot) {
    // Only the range of the slot is checked; whether the piece's kind suits it is up to the
    // caller.
    if (slot < 0 || slot >= GameData::kEquipSlots) {
        eng::Log::Error("GameDataMgr.UseEquip: no equipment slot ", slot);
        return;
    }
    const EquipDat piece = dat;  // `dat` may live in the pool or a slot changed below
    auto& slots = gameData.equipUsed;
    auto& pool = gameData.equipDatPool;
    std::optional<EquipDat>& target = slots[static_cast<size_t>(slot)];
    // The piece being replaced goes back to the pool first, so it is not lost when the slot is
    // overwritten.
    if (target) {
        pool.push_back(std::move(*target));
        target.reset();
    }
    // A worn piece moves: it leaves any other slot, so it is never worn twice.
    for (std::optional<EquipDat>& other : slots)
        if (SameId(other, piece.id)) other.reset();
    // A piece is either in the pool or in a slot, not both. This also covers putting a piece on
    // the slot it already occupies: the step above returned it to the pool, it is erased here, and
    // the copy is worn again.
    std::erase_if(pool, [&](const EquipDat& e) { return e.id == piece.id; });
    target = piece;
    eventUseEquip.SendEvent();
    if (UIWeapon* tab = UIWeapon::Instance()) tab->EquipUseParticle();
}

int GameDataMgr::CheckEquipUsePos(const EquipDat& dat) const {
    for (int i = 0; i < GameData::kEquipSlots; ++i)
        if (SameId(gameData.equipUsed[static_cast<size_t>(i)], dat.id)) return i;
    return -1;
}

void GameDataMgr::DemountEquip(const EquipDat& dat) {
    // A piece that is not worn ends here without events, which lets RemoveEquip call this for any
    // piece.
    const int slot = CheckEquipUsePos(dat);
    if (slot == -1) return;
    std::optional<EquipDat>& worn = gameData.equipUsed[static_cast<size_t>(slot)];
    // The slot's own copy returns to the pool, not the argument, which serves only to find the id.
    // If the argument refers to that slot, its contents are moved away here, so the caller must
    // not read it afterwards.
    gameData.equipDatPool.push_back(std::move(*worn));
    worn.reset();
    eventUseEquip.SendEvent();
    eventGetEquip.SendEvent();
}

void GameDataMgr::RemoveEquip(const EquipDat& dat) {
    const std::string id = dat.id;  // `dat` may be the pool entry removed below
    // Taking the piece off first means a worn one also ends up in the pool, so the single search
    // below handles both cases. The events raised by this step go out while the piece is still in
    // the pool.
    DemountEquip(dat);
    auto& pool = gameData.equipDatPool;
    const auto it = std::find_if(pool.begin(), pool.end(), [&](const EquipDat& e) { return e.id == id; });
    if (it != pool.end()) pool.erase(it);
}

int GameDataMgr::GetEquipProperty(const EquipConfig& c, const EquipUpgradeConfig& u, int propertyIndex) {
    // The kind picks the column family and the colour picks the column within it. For kinds 1 to 3
    // propertyIndex has no effect.
    switch (c.kind) {
        case 1:
            return ByColour(c.colour, u.atk_weapon_1, u.atk_weapon_2, u.atk_weapon_3, u.atk_weapon_4, u.atk_weapon_5,
                            u.atk_weapon_6);
        case 2:
            return ByColour(c.colour, u.hp_clothes_1, u.hp_clothes_2, u.hp_clothes_3, u.hp_clothes_4, u.hp_clothes_5,
                            u.hp_clothes_6);
        case 3:
            return ByColour(c.colour, u.atk_glove_1, u.atk_glove_2, u.atk_glove_3, u.atk_glove_4, u.atk_glove_5,
                            u.atk_glove_6);
        case 4:
            // Pets have two properties: index 1 is the base attack, and index 2 is a bonus whose
            // family depends on petPlus. A pet of colour 3 with petPlus 1 reads atkplus_pet_3 for
            // index 2, and with petPlus 2 hpplus_pet_3. Other combinations give 0.
            if (propertyIndex == 1)
                return ByColour(c.colour, u.atk_pet_1, u.atk_pet_2, u.atk_pet_3, u.atk_pet_4, u.atk_pet_5,
                                u.atk_pet_6);
            if (propertyIndex == 2 && c.petPlus == 2)
                return ByColour(c.colour, u.hpplus_pet_1, u.hpplus_pet_2, u.hpplus_pet_3, u.hpplus_pet_4,
                                u.hpplus_pet_5, u.hpplus_pet_6);
            if (propertyIndex == 2 && c.petPlus == 1)
                return ByColour(c.colour, u.atkplus_pet_1, u.atkplus_pet_2, u.atkplus_pet_3, u.atkplus_pet_4,
                                u.atkplus_pet_5, u.atkplus_pet_6);
            return 0;
        default: return 0;
    }
}

// ---------------------------------------------------------------- heroes and cosmetics

void GameDataMgr::UnlockHero(int heroId) {
    // The range is tested before shifting, because shifting by a negative or too large amount is
    // undefined in C++, and bit 31 would be the sign bit of an int.
    if (!HasBit(heroId)) {
        eng::Log::Error("GameDataMgr.UnlockHero: no hero ", heroId);
        return;
    }
    // Setting a bit twice changes nothing: a mask of 1 (hero 0) becomes 5 when hero 2 is added and
    // stays 5 on a repeat. The event, and the popup for heroes other than 0, are still issued each
    // time.
    gameData.roleState |= 1 << heroId;
    eventGiftRefresh.SendEvent();
    if (heroId != 0)
        if (UINewHeroPrompt* popup = UINewHeroPrompt::Instance())
            if (const RoleConfig* row = ConfigLoadMgr::roleConfigMgr.GetData(heroId)) popup->Show(*row);
    if (heroId == 1) SendAnalytics(41, false);
    else if (heroId == 2) SendAnalytics(42, false);
}

// HasBit comes first so that the short-circuit keeps an out-of-range id away from the shift; such
// an id simply counts as not owned.
bool GameDataMgr::HadHero(int heroId) const { return HasBit(heroId) && (gameData.roleState & (1 << heroId)) != 0; }

void GameDataMgr::UnlockSkin(int skinId) {
    // Skins are kept as a list, since ids such as 201 do not fit in a 32-bit mask. The check keeps
    // each id from being added twice, while the analytics call below runs on repeats too.
    if (!HadSkin(skinId)) gameData.hadRoleSkins.push_back(skinId);
    const int event = SkinEvent(skinId);
    if (event >= 0) SendAnalytics(event, false);
}

bool GameDataMgr::HadSkin(int skinId) const {
    const auto& skins = gameData.hadRoleSkins;
    return std::find(skins.begin(), skins.end(), skinId) != skins.end();
}

void GameDataMgr::UnlockBloodBar(int id) {
    if (!HasBit(id)) {
        eng::Log::Error("GameDataMgr.UnlockBloodBar: no style ", id);
        return;
    }
    // Unlocking also selects the style: the owned bit is set first, then the id becomes the
    // current one. Unlocking an already owned style therefore switches back to it.
    gameData.bloodBarState |= 1 << id;
    gameData.set_bloodBarID(id);
    if (id == 1) SendAnalytics(55, false);
    else if (id == 2) SendAnalytics(56, false);
}

bool GameDataMgr::HadBloodBar(int id) const { return HasBit(id) && (gameData.bloodBarState & (1 << id)) != 0; }

void GameDataMgr::UnlockFootprint(int id) {
    if (!HasBit(id)) {
        eng::Log::Error("GameDataMgr.UnlockFootprint: no style ", id);
        return;
    }
    // Works as for blood bars: the footprint becomes owned and is selected at once.
    gameData.footprintState |= 1 << id;
    gameData.set_footprintID(id);
    if (id == 1) SendAnalytics(57, false);
    else if (id == 2) SendAnalytics(58, false);
}

bool GameDataMgr::HadFootprint(int id) const { return HasBit(id) && (gameData.footprintState & (1 << id)) != 0; }

// ---------------------------------------------------------------- daily tasks

void GameDataMgr::DoTasks(TaskType taskType, int count) {
    // tasksId and tasksPrograss are parallel lists, so entry i of one belongs to entry i of the
    // other and both must have the same length. Several tasks of the same type all advance from
    // one call.
    for (size_t i = 0; i < gameData.tasksId.size(); ++i) {
        const TaskConfig* row = ConfigLoadMgr::taskConfigMgr.GetData(gameData.tasksId[i]);
        if (!row || row->type != static_cast<int>(taskType)) continue;
        int& progress = gameData.tasksPrograss[i];
        // Finished tasks are skipped, so each completion adds to taskTotalPrograss once. With a
        // goal of 3 and progress 2, a count of 5 gives 7 and raises the total by 1; the next call
        // sees 7 >= 3 and passes over the task. Progress is not capped at the goal.
        if (progress >= row->count) continue;
        progress += count;
        if (progress >= row->count) ++gameData.taskTotalPrograss;
        eventTaskPrograss.SendEvent();
    }
}

// ---------------------------------------------------------------- home items

HomeEditEleDat& GameDataMgr::GetHomeEditItem(int itemId) {
    // Even a query through HomeEditItemLv or HomeEditItemCount adds an entry when none exists. The
    // returned reference lasts only until the stock next grows or shrinks.
    auto& stock = gameData.homeEditDat;
    for (HomeEditEleDat& e : stock)
        if (e.id == itemId) return e;
    // An id missing from the table still gets an entry, with the default level of HomeEditEleDat,
    // so the caller always has something to refer to.
    const HomeEditorItemConfig* row = ConfigLoadMgr::homeEditorConfigMgr.GetData(itemId);
    return stock.emplace_back(itemId, row ? row->level_base : HomeEditEleDat().lv, 0);
}

int GameDataMgr::HomeItemCountInMap(int itemId) const {
    // A cell that holds the item twice adds 1 here, while the overload for a list of cabins would
    // add 2 for it.
    int cells = 0;
    for (const HomeDat& home : gameData.homeDats)
        for (const HomeLayoutDats& cell : home.dat)
            if (cell.Contains(itemId)) ++cells;
    return cells;
}

int GameDataMgr::HomeItemCountInMap(const std::vector<HomeDat>& homes) {
    int items = 0;
    for (const HomeDat& home : homes)
        for (const HomeLayoutDats& cell : home.dat) items += static_cast<int>(cell.items.size());
    return items;
}

// ---------------------------------------------------------------- follow list

bool GameDataMgr::InAttentionList(int64_t playerId) const {
    const auto& list = gameData.attentionDataInfos;
    return std::any_of(list.begin(), list.end(), [&](const AttentionDataInfo& a) { return a.playerId == playerId; });
}

void GameDataMgr::AddAttentionList(const AttentionDataInfo& info) {
    // Neither the limit nor a duplicate is checked here; callers ask LackOfAttentionList and
    // InAttentionList beforehand.
    gameData.attentionDataInfos.push_back(info);
    // Sorting after the append moves the new player up to the right level, behind those already
    // listed with the same homeLv.
    SortOfAttentionList(gameData.attentionDataInfos);
    eventAttention.SendEvent();
}

void GameDataMgr::RemoveAttentionList(int64_t playerId) {
    auto& list = gameData.attentionDataInfos;
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const AttentionDataInfo& a) { return a.playerId == playerId; });
    if (it == list.end()) return;
    // Erasing keeps the remaining order, so no new sort is needed. An unknown player leaves both
    // the list and its listeners alone.
    list.erase(it);
    eventAttention.SendEvent();
}

void GameDataMgr::SortOfAttentionList(std::vector<AttentionDataInfo>& list) {
    // Neighbours are swapped until a whole pass makes no swap. Levels 1, 3, 2 become 3, 2, 1 in
    // the first pass, and the second confirms it. The strict comparison keeps equal levels in
    // order and guarantees an end; with >= swaps, two equal players would trade places forever.
    bool swapped = true;
    while (swapped) {
        swapped = false;
        // Written as i + 1 < size because size() - 1 would wrap to a huge number for an empty
        // list.
        for (size_t i = 0; i + 1 < list.size(); ++i) {
            if (list[i].homeLv < list[i + 1].homeLv) {
                std::swap(list[i], list[i + 1]);
                swapped = true;
            }
        }
    }
}

// ---------------------------------------------------------------- saving and adopting

void GameDataMgr::Save(bool showPrompt) {
    _showSavePrompt = showPrompt;
    const auto path = GetDataPath() / dataFileName;
    auto written = XmlSaver::CreateXML(path, XmlSaver::SerializeObject(gameData));
    // A failed local write is logged but does not stop the upload, so the server may still receive
    // the record.
    if (!written) eng::Log::Error("GameDataMgr.Save: the local save file was not written: ", written.error());

    // Without a login the save ends at the local file, and no success prompt appears even when one
    // was requested: that prompt belongs to the server's reply.
    if (!Global::AlreadyLogin) return;
    ServerMgr* server = ServerMgr::Instance();
    if (!server) {
        eng::Log::Error("GameDataMgr.Save: no server client; the record was not uploaded");
        return;
    }
    // Each value is percent-encoded: account names and the Base64 record may hold "+", "=",
    // "&" or blanks, which would otherwise change or add query keys.
    const std::string url = ServerMgr::GetHttpAddress(HttpFunction::SavePlayer) +
                            "?account=" + eng::Http::EscapeQueryValue(Global::accountCache()) +
                            "&platform=" + eng::Http::EscapeQueryValue(Global::Platform()) +
                            "&data=" + eng::Http::EscapeQueryValue(gameData.ToCompressDat());
    // Each reply answers its own save: a later save must not take the success toast away from
    // (or hand it to) an earlier one whose reply is still on its way.
    server->HTTP_ConnectionServer(
        url, *this,
        [this, showPrompt](const std::string& reply) {
            _showSavePrompt = showPrompt;
            ServerSaveCallback(reply);
        },
        true);
}

void GameDataMgr::ServerSaveCallback(const std::string& reply) {
    auto json = eng::ParseJson(reply);
    // A reply that is not an object with a code is only logged; the player sees no message and
    // LocalSaveMgr is not asked to save.
    if (!json || !json->is_object() || !json->contains("code")) {
        eng::Log::Error("GameDataMgr: the save reply is not a reply object");
        return;
    }
    const std::string code = eng::JsonAsText((*json)["code"]);
    if (code != "0") {
        Prompt("001：" + code);
        return;
    }
    // LocalSaveMgr saves only after the server has accepted the record with code 0, so a refused
    // upload does not reach this step.
    if (LocalSaveMgr* local = LocalSaveMgr::Instance()) local->Save();
    if (_showSavePrompt) Prompt(680);
}

bool GameDataMgr::SetDat(std::string text) {
    // The server hands the Base64 text back with its "+" turned into blanks.
    std::replace(text.begin(), text.end(), ' ', '+');
    // Decoding goes into a separate value, so a bad record returns false before anything in
    // gameData has been touched.
    auto adopted = GameData::FromCompressDat(text);
    if (!adopted) {
        eng::Log::Error("GameDataMgr.SetDat: the server's record does not decode: ", adopted.error());
        return false;
    }
    // The password is taken out before the record is replaced and put back only if the adopted one
    // has none.
    std::string password = std::move(gameData.account_password);
    gameData = std::move(adopted).value();
    if (gameData.account_password.empty()) gameData.account_password = std::move(password);

    // Normalising comes before the events below, so that listeners do not refresh from the raw
    // server record.
    DatCalc();
    ETicketShow::CalcOffLineTicket();
    SortOfAttentionList(gameData.attentionDataInfos);

    // The assignment above replaced every value without going through the setters, so the
    // listeners are told explicitly.
    for (FreeEventListener* e :
         {&eventUserExp, &eventTicket, &eventSkinChip, &eventCoin, &eventDiamond, &eventEnergyBall, &eventBoxKey,
          &eventRole, &eventRoleLv, &eventHellChapter, &eventGetEquip, &eventUseEquip, &eventTaskPrograss,
          &eventLoginRewardGet, &eventUpgradeMaterial, &eventPassFloor, &eventLanguage, &eventGiftGet,
          &eventActivityTimes, &eventGiftRefresh, &eventPvpTicket, &eventDanAndStar, &eventSharePrize,
          &eventFreeF5HomePlayers, &eventGiftRoll})
        e->SendEvent();
    if (UIWorld* world = UIWorld::Instance()) world->RefreshShowChapter();

    // Items the home-item table no longer knows leave the layouts and the stock.
    const auto& items = ConfigLoadMgr::homeEditorConfigMgr;
    // Cells are walked from the back because an erase shifts only the elements after it. With
    // three items where the last two are unknown, i takes 2, 1, 0 and none is skipped. The i-- > 0
    // test also makes an empty cell run zero times.
    for (HomeDat& home : gameData.homeDats)
        for (HomeLayoutDats& cell : home.dat)
            for (size_t i = cell.items.size(); i-- > 0;)
                if (!items.JudgeHasData(cell.items[i].id)) cell.items.erase(cell.items.begin() + static_cast<std::ptrdiff_t>(i));
    auto& stock = gameData.homeEditDat;
    for (size_t i = stock.size(); i-- > 0;)
        if (!items.JudgeHasData(stock[i].id)) stock.erase(stock.begin() + static_cast<std::ptrdiff_t>(i));

    // Reached only once the record has been adopted, so LocalSaveMgr does not reload after a
    // failed decode.
    if (LocalSaveMgr* local = LocalSaveMgr::Instance()) local->LoadDat();
    return true;
}

void GameDataMgr::Load() {
    const auto path = GetDataPath() / dataFileName;
    // On a first start there is no file, so the current record is written out as the initial one,
    // without a prompt.
    if (!XmlSaver::hasFile(path)) {
        Save(false);
        return;
    }
    auto xml = XmlSaver::LoadXML(path);
    // A read failure is turned into the same result type as a parse failure, so one check handles
    // both. Either way the record in memory stays as it was and the file is not overwritten here.
    auto loaded = xml ? XmlSaver::DeserializeObject(*xml) : eng::Result<GameData>::Fail(xml.error());
    if (!loaded) {
        eng::Log::Error("GameDataMgr.Load: the local save file cannot be read: ", loaded.error());
        return;
    }
    // The file never holds the password; the one in memory stays.
    std::string password = std::move(gameData.account_password);
    gameData = std::move(loaded).value();
    if (gameData.account_password.empty()) gameData.account_password = std::move(password);
    // Runs last because it must examine the loaded record, not the one it replaced. Load raises no
    // refresh events itself, unlike SetDat.
    DropUnownedSelection();
}
