// The stored forms of the record: the encrypted local file, the packed data text, the member
// lists of both, round trips of every member, and the per-player extras.
#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "core/save/SaveForms.h"
#include "core/save/XmlSaver.h"
#include "core/save/ZIP.h"
#include "engine/codec/Base64.h"
#include "engine/codec/BZip2.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlayerPrefs.h"
#include "support/SaveFixture.h"

using namespace save_test;

namespace {

// The order matters: the XML test compares element names in document order, these first and
// kProperties after them. A new stored member therefore has to be entered at its exact place,
// while the JSON test sorts the names and does not care.
const std::vector<std::string> kFields = {
    "key", "lastSeason", "lastSeasonDan", "lastSeasonStar", "nameSet", "nickName", "userMaxHp", "userMaxAttack",
    "lastTicketTime", "maxRecord", "currentChapter", "_unlockChapter", "_passFloor", "_passFloorReward_geted",
    "maxPassChapter", "maxRecord_hell", "currentChapter_hell", "_unlockChapter_hell", "_passFloor_hell",
    "_passFloorReward_geted_hell", "maxPassChapter_hell", "talentLv", "bloodBarState", "footprintState",
    "_roleSkinInUse", "hadRoleSkins", "roleState", "equipUsed", "equipDatPool", "equipRankType", "tasksId",
    "tasksPrograss", "taskTotalPrograss", "taskRewardGeted", "getTicket_videoTimes", "specialLotteryTimes",
    "freeTime_skinBox", "freeTime_gold", "freeTime_obsidian", "_gift_geted", "lastLoginTime", "installTime",
    "totalLoginDays", "videoTime_everyDay", "videoDays_continue", "lastVideoTime", "activeTime_every",
    "loginTimes_every", "loginDay", "_loginRewardGeted", "loginDay_Week", "last_getOfflineEarnings_time",
    "last_calcOfflineCoin_time", "last_calcOfflineMatrial_time", "offlineDats", "teachFinish",
    "videoGoldTimes_equipUpgrade", "videoGoldTimes_talent", "faillTimes", "account_email", "account_password",
    "account", "playerId", "guardMaxLv", "guardCount", "getEnergy_today", "getEquip_today_home", "homeDats",
    "homeEditDat", "challengeLogs", "attentionDataInfos", "getProgress_svipGiftRoll", "getProgress_vipGiftRoll",
    "giftRollVersion_purchased", "haveGiftRoll_vip", "haveGiftRoll_svip"};
// Some of these are views on members listed above. unlockChapter, for one, reads _unlockChapter or
// _unlockChapter_hell depending on isHellChapter, so a stored record carries the chosen value
// under both names and a reader must not let one spoil the other.
const std::vector<std::string> kProperties = {
    "pvp_dan", "pvp_star", "pvp_ticket", "language", "userLv", "userExp", "ticket", "skinChips", "isHellChapter",
    "maxPassChapter_com", "unlockChapter", "passFloor", "passFloorReward_geted", "coin", "diamond", "boxKey_gold",
    "boxKey_obsidian", "upgradeMaterial_weapon", "upgradeMaterial_clothes", "upgradeMaterial_gloves",
    "upgradeMaterial_pet", "bloodBarID", "footprintID", "roleID", "dartfall_activityTimes", "gift_geted",
    "loginRewardGeted", "sharePrize", "homeLv", "homeExp", "energyBall", "freeF5_homePlayers"};

// Takes the first list by value, so the shared name lists stay unchanged when the tests join them.
std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Every stored member away from its default; the two chapter copies differ from each other.
GameData Populated(int hell) {
    GameData d;
    // The time members below get this moment plus offsets of their own, so a reader that swaps two
    // of them yields a different record. The 123 milliseconds give the round trips a fraction of a
    // second to carry.
    const eng::DateTime t(2025, 7, 14, 21, 5, 9, 123, eng::DateTimeKind::Local);
    d.key = "device-key";
    // Accented letters, an ampersand, angle brackets and quotes: the characters that XML or JSON
    // must escape or that take several bytes.
    d.nickName = "Név & <Ünnep> \"5\"";
    d.nameSet = true;
    d.account = "acct";
    d.account_email = "a@b.cd";
    d.account_password = "hunter22";
    // Larger than a 32-bit integer can hold, so a reader that narrows the id is caught.
    d.playerId = 9'000'000'000'123LL;
    d.set_language(eng::SystemLanguage::Japanese);
    d.set_userLv(12);
    d.set_userExp(345);
    d.userMaxHp = 5000;
    d.userMaxAttack = 600;
    d.set_ticket(17);
    d.lastTicketTime = t.AddMinutes(1);
    d.set_skinChips(8);
    d.set_coin(12345);
    d.set_diamond(678);
    d.set_boxKey_gold(2);
    d.set_boxKey_obsidian(3);
    d.set_upgradeMaterial_weapon(4);
    d.set_upgradeMaterial_clothes(5);
    d.set_upgradeMaterial_gloves(6);
    d.set_upgradeMaterial_pet(7);
    d.set_energyBall(88);
    d.maxRecord = 3004;
    d.currentChapter = 3;
    d._unlockChapter = 4;
    d._passFloor = 5;
    d._passFloorReward_geted = 4005;
    d.maxPassChapter = 3;
    d.maxRecord_hell = 2002;
    d.currentChapter_hell = 2;
    d._unlockChapter_hell = 2;
    d._passFloor_hell = 1;
    d._passFloorReward_geted_hell = 2001;
    d.maxPassChapter_hell = 1;
    // The two chapter copies above were written straight to their fields, so this flag decides
    // which one the properties show: unlockChapter() gives 4 for 0 and 2 for 1.
    d.set_isHellChapter(hell);
    d.set_roleID(2);
    d.roleState = 7;
    // A fresh record holds no entries here, so the list must be sized to the number of heroes
    // before slot 2 can be written.
    d._roleSkinInUse.assign(GameData::kHeroCount, 0);
    d._roleSkinInUse[2] = 201;
    d.hadRoleSkins = {0, 100, 201};
    d.set_bloodBarID(1);
    d.bloodBarState = 3;
    d.set_footprintID(2);
    d.footprintState = 5;
    d.talentLv = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Slots 0 and 4 are filled while 1 to 3 stay as a fresh record has them, so a form that loses
    // positions would move the second piece.
    d.equipUsed[0] = EquipDat(2001, 3);
    d.equipUsed[4] = EquipDat(2005, 2);
    // The same equipment id twice, at different levels: the pool may hold duplicates, and each
    // piece is known by its own generated id.
    d.equipDatPool = {EquipDat(2003, 1), EquipDat(2003, 4)};
    d.equipRankType = 1;
    d.tasksId = {1, 2, 3};
    d.tasksPrograss = {1, 0, 2};
    d.taskTotalPrograss = 1;
    d.taskRewardGeted = true;
    d.set_dartfall_activityTimes(1);
    d.getTicket_videoTimes = 4;
    d.specialLotteryTimes = 3;
    d.videoGoldTimes_equipUpgrade = 2;
    // Zero here, like false for sharePrize and 0 for freeF5_homePlayers, is the changed value. The
    // round-trip test demands that these members differ from a fresh record, so their defaults are
    // something else.
    d.videoGoldTimes_talent = 0;
    d.set_gift_geted(true);
    d.set_sharePrize(false);
    d.set_freeF5_homePlayers(0);
    d.getEnergy_today = 30;
    d.getEquip_today_home = 2;
    d.videoTime_everyDay = 6;
    d.videoDays_continue = 3;
    d.lastVideoTime = t.AddMinutes(2);
    d.activeTime_every = 900;
    d.loginTimes_every = 2;
    d.lastLoginTime = t.AddMinutes(3);
    d.installTime = t.AddDays(-30);
    d.totalLoginDays = 25;
    d.loginDay = 4;
    d.set_loginRewardGeted(true);
    d.loginDay_Week = 7;
    d.freeTime_skinBox = t.AddMinutes(4);
    d.freeTime_gold = t.AddMinutes(5);
    d.freeTime_obsidian = t.AddMinutes(6);
    d.teachFinish = true;
    d.faillTimes = 2;
    d.last_getOfflineEarnings_time = t.AddMinutes(7);
    d.last_calcOfflineCoin_time = t.AddMinutes(8);
    d.last_calcOfflineMatrial_time = t.AddMinutes(9);
    d.offlineDats = {GoodsDat(1001, 50), GoodsDat(1006, 1)};
    d.set_pvp_dan(3);
    d.set_pvp_star(4);
    d.set_pvp_ticket(1);
    d.lastSeason = 2;
    d.lastSeasonDan = 2;
    d.lastSeasonStar = 3;
    d.set_homeLv(6);
    d.set_homeExp(70);
    d.guardMaxLv = 3;
    d.guardCount = 2;
    HomeDat cabin;
    cabin.dat.resize(2);
    cabin.dat[1].items = {HomeLayoutDat(1001, 2), HomeLayoutDat(3001, 1)};
    // Empty parts are placed on purpose: the first cell of the cabin and the whole second home
    // hold nothing. Both must survive, because the filled cell is found by its index 1.
    d.homeDats = {cabin, HomeDat()};
    d.homeEditDat = {HomeEditEleDat(1001, 2, 3)};
    ChallengeLog log;
    log.id = "77";
    log.playerId = "12";
    log.nickName = "raider";
    log.result = 1;
    log.otherNickName = "me";
    log.reward = true;
    log.updateTime = 1'700'000'000'000LL;
    d.challengeLogs = {log};
    AttentionDataInfo friendInfo;
    friendInfo.playerId = 5;
    friendInfo.nickName = "pal";
    friendInfo.homeLv = 4;
    d.attentionDataInfos = {friendInfo};
    d.getProgress_svipGiftRoll = 5;
    d.getProgress_vipGiftRoll = 6;
    d.giftRollVersion_purchased = 1;
    d.haveGiftRoll_vip = true;
    d.haveGiftRoll_svip = true;
    return d;
}

// Records are compared through their JSON text, so one comparison covers every member that form
// stores. What it leaves blank, such as the password, needs checks of its own.
nlohmann::json JsonOf(const GameData& d) { return nlohmann::json::parse(SaveForms::ToJson(d)); }

// Adds nothing to SaveTest; it gives these tests a suite name of their own while mgr, local and h
// come from the shared fixture.
class StoredFormsTest : public SaveTest {};

}  // namespace

TEST_F(StoredFormsTest, PackedTextIsBase64OfABZip2StreamOfTheText) {
    const std::string packed = ZIP::CompressStringToString("abc");
    // The text is compressed first and encoded second, so unpacking has to decode first. "BZh" is
    // the signature at the start of every bzip2 stream.
    auto bytes = eng::Base64Decode(packed);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->substr(0, 3), "BZh");
    auto back = ZIP::DecompressStringToString(packed);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, "abc");

    // One failure for each stage of unpacking: text outside the base64 alphabet, valid base64
    // around a broken bzip2 stream, and an intact stream whose content is not UTF-8, since the
    // bytes 0xFF and 0xFE cannot occur there. Each must give an empty result.
    for (const std::string& bad : {std::string("not base64!"), eng::Base64Encode("BZh9 broken"),
                                   eng::Base64Encode(eng::BZip2Compress("\xff\xfe"))})
        EXPECT_FALSE(ZIP::DecompressStringToString(bad)) << bad;
}

TEST_F(StoredFormsTest, BothFormsStoreExactlyTheListedMembers) {
    const GameData d = Populated(0);
    auto doc = std::make_shared<pugi::xml_document>();
    ASSERT_TRUE(doc->load_string(XmlSaver::SerializeObject(d).c_str()));
    std::vector<std::string> xmlNames;
    for (pugi::xml_node n : doc->document_element().children()) xmlNames.push_back(n.name());
    EXPECT_EQ(std::string(doc->document_element().name()), "GameData");
    // Compared as a sequence, so a missing, extra or moved element fails here.
    EXPECT_EQ(xmlNames, Concat(kFields, kProperties));

    std::vector<std::string> jsonNames;
    const nlohmann::json json = JsonOf(d);
    for (auto it = json.begin(); it != json.end(); ++it) jsonNames.push_back(it.key());
    // The JSON form carries two names more than the XML one. They are output only: reading a text
    // with roleHp in it is accepted, as a later test shows.
    std::vector<std::string> expected = Concat(Concat(kFields, kProperties), {"roleHp", "roleAttack"});
    // nlohmann::json keeps object keys sorted by name, so the order in the text is already lost.
    // Sorting both lists compares just the sets of names.
    std::sort(jsonNames.begin(), jsonNames.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(jsonNames, expected);
}

TEST_F(StoredFormsTest, EveryMemberSurvivesBothFormsWhicheverChapterCopyIsChosen) {
    for (int hell : {0, 1}) {
        SCOPED_TRACE(hell ? "hell mode" : "normal mode");
        const GameData d = Populated(hell);
        // Every member really differs from a fresh record's, so the round trips prove something.
        const nlohmann::json stored = JsonOf(d), fresh = JsonOf(GameData());
        for (auto it = stored.begin(); it != stored.end(); ++it) {
            // Two members may match a fresh record: the password, which is stored blank, and the
            // chapter flag in normal mode, where Populated(0) leaves it at its default.
            if (it.key() == "account_password" || (hell == 0 && it.key() == "isHellChapter")) continue;
            EXPECT_NE(it.value(), fresh[it.key()]) << it.key();
        }

        // The packed data text.
        auto packed = GameData::FromCompressDat(d.ToCompressDat());
        // The result holds either a record or an error text. Stopping here keeps the lines below
        // from reading a record that is not there.
        ASSERT_TRUE(packed) << packed.error();
        EXPECT_EQ(JsonOf(*packed), stored);
        EXPECT_EQ(packed->_unlockChapter, 4);
        EXPECT_EQ(packed->_unlockChapter_hell, 2);
        EXPECT_EQ(packed->unlockChapter(), hell ? 2 : 4);
        // Ids are made from the clock and random numbers, so equality shows that the stored id was
        // read back and not generated again.
        EXPECT_EQ(packed->equipUsed[4]->id, d.equipUsed[4]->id);
        EXPECT_EQ(packed->lastVideoTime, d.lastVideoTime);
        EXPECT_EQ(packed->RoleLvGet(2), 1);

        // The local file.
        const auto path = eng::Paths::DataDir() / "Save.dat";
        // CreateXML takes plain XML and LoadXML returns plain XML; the encryption lies between the
        // two. The password search further down therefore looks at decrypted text, where a leaked
        // password would be readable.
        ASSERT_TRUE(XmlSaver::CreateXML(path, XmlSaver::SerializeObject(d)));
        auto xml = XmlSaver::LoadXML(path);
        ASSERT_TRUE(xml) << xml.error();
        auto file = XmlSaver::DeserializeObject(*xml);
        ASSERT_TRUE(file) << file.error();
        EXPECT_EQ(JsonOf(*file), stored);
        EXPECT_EQ(file->language(), eng::SystemLanguage::Japanese);
        EXPECT_EQ(file->nickName, d.nickName);

        // The password is in neither form.
        EXPECT_TRUE(packed->account_password.empty());
        EXPECT_TRUE(file->account_password.empty());
        EXPECT_EQ(xml->find("hunter22"), std::string::npos);
        EXPECT_EQ(stored["account_password"], "");
    }
}

TEST_F(StoredFormsTest, StoredListsReplaceTheDefaultsInsteadOfAddingToThem) {
    // The empty list is the harder case. A reader that skips an empty list, or appends to what the
    // constructor put in, passes for a fresh record but cannot return exactly these skins in both
    // rounds.
    for (const std::vector<int>& skins : {std::vector<int>{5, 7}, std::vector<int>{}}) {
        GameData d;
        d.hadRoleSkins = skins;
        d.offlineDats = {GoodsDat(1001, 1)};
        auto packed = GameData::FromCompressDat(d.ToCompressDat());
        auto file = XmlSaver::DeserializeObject(XmlSaver::SerializeObject(d));
        ASSERT_TRUE(packed && file);
        EXPECT_EQ(packed->hadRoleSkins, skins);
        EXPECT_EQ(file->hadRoleSkins, skins);
        EXPECT_EQ(packed->offlineDats.size(), 1u);
        EXPECT_EQ(file->offlineDats.size(), 1u);
        // A record with no skins in use keeps none in both forms.
        EXPECT_TRUE(packed->_roleSkinInUse.empty());
        EXPECT_TRUE(file->_roleSkinInUse.empty());
    }
}

TEST_F(StoredFormsTest, ReadingTheServersJsonConvertsNumbersAndRefusesWhatIsNoRecord) {
    // Mixes what a lenient reader must accept: a number where text is kept, a null, an unknown
    // member, and a null list entry, which is dropped so that one of two remains.
    auto r = SaveForms::GameDataFromJson(
        R"({"key": 123456, "playerId": 42, "nickName": null, "coin": 7, "roleHp": 99, "unknown": [1],
            "isHellChapter": 1, "unlockChapter": 3, "attentionDataInfos": [null, {"playerId": 8, "homeLv": 2}]})");
    ASSERT_TRUE(r) << r.error();
    EXPECT_EQ(r->key, "123456");
    EXPECT_EQ(r->playerId, 42);
    EXPECT_EQ(r->coin(), 7);
    // The text sets the hell flag, so its unlockChapter of 3 goes to the hell copy and the normal
    // one keeps its default of 1.
    EXPECT_EQ(r->_unlockChapter_hell, 3);
    EXPECT_EQ(r->_unlockChapter, 1);
    ASSERT_EQ(r->attentionDataInfos.size(), 1u);
    EXPECT_EQ(r->attentionDataInfos[0].playerId, 8);
    EXPECT_EQ(r->userLv(), 1);  // absent: the default

    // Refused in turn: a list instead of an object, text for a number, fixed-size lists with too
    // few entries, text that is no date, and a boolean for a number deep inside the homes. A
    // single bad member fails the whole record.
    for (const char* bad : {R"([1, 2])", R"({"coin": "lots"})", R"({"talentLv": [1, 2]})",
                            R"({"equipUsed": [null]})", R"({"lastLoginTime": "yesterday"})",
                            R"({"homeDats": [{"dat": [{"items": [{"id": true}]}]}]})"}) {
        auto failed = SaveForms::GameDataFromJson(bad);
        EXPECT_FALSE(failed) << bad;
    }
    // Populated fills nine talent levels; one is refused and not padded. The error must name the
    // member, so that a log line points to the broken part.
    auto xml = XmlSaver::DeserializeObject("<GameData><talentLv><int>1</int></talentLv></GameData>");
    ASSERT_FALSE(xml);
    EXPECT_NE(xml.error().find("talentLv"), std::string::npos);
}

TEST_F(StoredFormsTest, TheLocalFileIsBase64OfWholeCipherBlocksUnderTheSettingsKey) {
    mgr->Save(false);
    auto content = eng::Paths::ReadFile(SaveFile());
    ASSERT_TRUE(content);
    // The whole file has to be base64 characters, which also rules out line breaks and any header.
    EXPECT_TRUE(std::all_of(content->begin(), content->end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '=';
    }));
    auto cipher = eng::Base64Decode(*content);
    ASSERT_TRUE(cipher);
    // A block cipher yields whole blocks, here of 16 bytes, so any remainder would mean a
    // truncated or unencrypted file.
    EXPECT_EQ(cipher->size() % 16, 0u);
    auto xml = XmlSaver::LoadXML(SaveFile());
    ASSERT_TRUE(xml);
    // With a start position of 0, rfind tests the beginning alone: 0 means the text starts with
    // the XML declaration, which also proves the decryption worked.
    EXPECT_EQ(xml->rfind("<?xml", 0), 0u);

    // Another key cannot read it; the next save simply replaces the file.
    std::ofstream(resources / "Settings" / "SaveFile.json", std::ios::trunc)
        << R"({"saveFileKey": "0123456789abcdef0123456789abcdef"})";
    // The temporary stream above closes at the end of its statement, so the new key is already on
    // disk. The failure shows that the key is read again and not kept from the earlier calls.
    EXPECT_FALSE(XmlSaver::LoadXML(SaveFile()));
    // Changed in memory without saving. If the failed load replaced the record with an empty or
    // half-read one, the 5 would be gone.
    mgr->gameData.set_coin(5);
    mgr->Load();  // unreadable: the record in memory stays
    EXPECT_EQ(mgr->gameData.coin(), 5);
    mgr->Save(false);
    auto reread = XmlSaver::LoadXML(SaveFile());
    ASSERT_TRUE(reread);
    auto record = XmlSaver::DeserializeObject(*reread);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->coin(), 5);

    // A key of the wrong length writes nothing.
    std::ofstream(resources / "Settings" / "SaveFile.json", std::ios::trunc) << R"({"saveFileKey": "short"})";
    // The key has to have exactly 32 characters, as the one before it has; "short" has 5. The save
    // reports this in the log and does not throw.
    mgr->Save(false);
    EXPECT_TRUE(h.log().Contains("not 32 characters"));
}

TEST_F(StoredFormsTest, LoadAdoptsTheLocalFileOrWritesOne) {
    mgr->Load();  // no file yet: one is written
    ASSERT_TRUE(eng::Paths::Exists(SaveFile()));
    data().set_coin(321);
    data().account_password = "kept";
    mgr->Save(false);
    // Wiped in memory, so the 321 below can come from nowhere but the file.
    data().set_coin(0);
    mgr->Load();
    EXPECT_EQ(data().coin(), 321);
    // The file stores the password blank, so it survives only because Load carries it over from
    // the record in memory.
    EXPECT_EQ(data().account_password, "kept");
}

TEST_F(StoredFormsTest, ExtrasLoadFreshOnANewDayAndFollowTheConfirmedUploads) {
    data().playerId = 77;
    // The extras are kept under the player id as text, here "77", so playerId must be set before
    // loading or saving them.
    local->LoadDat();  // none stored
    // Read after the load, yet expected to be equal: the test clock moves when it is told to, not
    // by itself.
    const eng::DateTime now = eng::Clock::Now();
    EXPECT_EQ(local->localDat.lastLoginTime, now);
    EXPECT_EQ(local->localDat.lTime_weaponGirl, now.AddMinutes(30));
    EXPECT_TRUE(local->localDat.weaponGirlRefresh);

    // Turned away from its fresh value, so that later loads show whether the stored extras or new
    // ones were taken.
    local->localDat.weaponGirlRefresh = false;
    local->Save();
    ASSERT_TRUE(eng::PlayerPrefs::HasKey("77"));
    auto stored = ZIP::DecompressStringToString(eng::PlayerPrefs::GetString("77"));
    ASSERT_TRUE(stored);
    EXPECT_NE(stored->find("weaponGirlRefresh"), std::string::npos);

    h.SetClock(eng::Clock::UtcNow().AddHours(1));  // same day: kept as stored
    // Blanks the copy in memory first; the values checked next must then come from the stored
    // text.
    local->localDat = LocalSaveDat();
    local->LoadDat();
    EXPECT_FALSE(local->localDat.weaponGirlRefresh);
    EXPECT_EQ(local->localDat.lastLoginTime, now);

    h.SetClock(eng::Clock::UtcNow().AddDays(1));  // next day: reset
    // The stored text still says false, so true shows that the day change overrides it. The login
    // time moves to the new day as well, whereas the load on the same day left it alone.
    local->LoadDat();
    EXPECT_TRUE(local->localDat.weaponGirlRefresh);
    EXPECT_EQ(local->localDat.lastLoginTime, eng::Clock::Now());

    // Text that cannot be unpacked must not stop the load; the extras still end up with the
    // current login time.
    eng::PlayerPrefs::SetString("77", "damaged");
    local->LoadDat();
    EXPECT_EQ(local->localDat.lastLoginTime, eng::Clock::Now());
}
