// The save road: the local file and the upload against a loopback game server, the reply codes,
// offline and failed requests, the loading panel and its timeout, and adopting the server's
// record at login.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/save/XmlSaver.h"
#include "core/save/ZIP.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Http.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlayerPrefs.h"
#include "support/SaveFixture.h"
#include "support/LoopbackServer.h"

using namespace save_test;

namespace {

// Follows a save from Save to the local file, through an HTTP upload to a loopback server, and
// back to the reply handler, then covers the opposite way, where SetDat replaces the live record
// with packed text. The tests choose the server's answer first, call Save, and step the engine
// until no request is pending; only then do they look at the stored extras, the prompt and the
// loading panel. Held replies keep a request in flight, so that timeouts and overlapping saves can
// be observed. The server, login state and account are global, and the fixture sets them before
// each test.
constexpr const char* kSavePath = "/rank_service/savePlayer";

// The loopback server is a member, so it is built before the constructor body runs and its port is
// known there. The player id set in the constructor is also the preference key that ExtrasStored
// looks for, so the two must change together.
class SaveRoadTest : public SaveTest {
protected:
    SaveRoadTest() {
        server->host = "127.0.0.1";
        server->port = game.port();
        Global::AlreadyLogin = true;
        Global::set_accountState(0);
        Global::set_normalAccountCache("player@example.com");
        data().playerId = 4242;
    }

    void Reply(const std::string& body) { game.SetReply(kSavePath, {.body = body}); }
    // Steps until every request sent has been answered and handled.
    bool Settle() {
        // False means that requests were still pending when stepping gave up, so callers assert
        // the result before they check any outcome.
        return h.StepUntil([] { return eng::Http::pendingCount() == 0; });
    }
    bool ExtrasStored() const { return eng::PlayerPrefs::HasKey("4242"); }

    test::LoopbackServer game;
};

}  // namespace

TEST_F(SaveRoadTest, TheUploadCarriesThePackedRecordWithEveryQueryValueEscaped) {
    // Holds characters with a meaning of their own in a query. An unescaped & would split the
    // value and add a key named b, and a bare + could come back as a space.
    Global::set_normalAccountCache("a&b=c +d%");
    Reply(R"({"code": "0", "data": ""})");
    mgr->Save(true);
    // No frame has been stepped yet, so the file must have been written inside Save itself.
    EXPECT_TRUE(eng::Paths::Exists(SaveFile()));  // written before the upload
    EXPECT_TRUE(ui->ui.panel_uiloading->activeSelf());
    ASSERT_TRUE(Settle());

    ASSERT_EQ(game.requestCount(kSavePath), 1);
    const auto request = game.requests().front();
    std::set<std::string> keys;
    for (const auto& [k, v] : request.query) keys.insert(k);
    // Comparing the whole set also catches an additional key, not just a missing one.
    EXPECT_EQ(keys, (std::set<std::string>{"account", "platform", "data"}));
    EXPECT_EQ(request.Param("account"), "a&b=c +d%");
    EXPECT_EQ(request.Param("platform"), "Android");
    // Packs the live record again, which matches only if nothing changed it after the upload was
    // built.
    EXPECT_EQ(request.Param("data"), data().ToCompressDat());
    auto record = GameData::FromCompressDat(request.Param("data"));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->playerId, 4242);
    EXPECT_EQ(request.target.rfind("/rank_service/savePlayer?account=", 0), 0u);

    EXPECT_FALSE(ui->ui.panel_uiloading->activeSelf());
    EXPECT_TRUE(ExtrasStored());
    EXPECT_TRUE(Toast(Word(680)));
}

// Code 0 stores the extras, whether it comes as text or as a number and with or without data. Any
// other code shows the error prompt even if the save asked for none, as the row with -1 and false
// does. A body without a readable code is logged and shows nothing, even when a prompt was asked
// for.
TEST_F(SaveRoadTest, TheReplyCodeDecidesBetweenTheExtrasAndTheErrorPrompt) {
    struct Case {
        const char* body;
        bool showPrompt;
        bool stored;
        std::string toast;  // "" for none
    };
    const std::vector<Case> cases = {
        {R"({"code": "0"})", false, true, ""},
        {R"({"code": 0, "data": null})", true, true, "680"},
        {R"({"code": "3"})", true, false, "001：3"},
        {R"({"code": -1})", false, false, "001：-1"},
        {R"(not json)", true, false, ""},
        {R"({"data": "x"})", true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // Clears what the previous case left behind; a stored key or a visible prompt would
        // otherwise satisfy the next one.
        eng::PlayerPrefs::DeleteKey("4242");
        prompt->Hide();
        Reply(c.body);
        mgr->Save(c.showPrompt);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(ExtrasStored(), c.stored);
        // The table writes 680 as a marker for the localized text with that number; other entries
        // are compared literally.
        const std::string expected = c.toast == "680" ? Word(680) : c.toast;
        if (expected.empty()) EXPECT_FALSE(prompt->gameObject().activeSelf());
        else EXPECT_TRUE(Toast(expected));
    }
    EXPECT_TRUE(h.log().Contains("not a reply object"));
}

// The wish for a toast must travel with its own request. If it were kept in one shared flag, the
// second save would overwrite it with false and the first reply would stay silent.
TEST_F(SaveRoadTest, EachReplyConfirmsOnlyTheSaveItAnswers) {
    // A save that asked for the toast, then one that did not, both in flight at once.
    game.SetReply(kSavePath, {.body = R"({"code": "0"})", .hold = true});
    mgr->Save(true);
    mgr->Save(false);
    // Both requests must have reached the server before the replies are let go, or they would not
    // overlap.
    ASSERT_TRUE(game.WaitForRequests(2));
    game.ReleaseHeld();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Toast(Word(680)));

    prompt->Hide();
    mgr->Save(false);
    mgr->Save(false);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(prompt->gameObject().activeSelf());
}

TEST_F(SaveRoadTest, OfflineOrLoggedOutOnlyTheLocalFileIsWritten) {
    Reply(R"({"code": "0"})");
    Global::AlreadyLogin = false;
    mgr->Save(true);
    // A few frames give a wrongly started upload the chance to show itself.
    h.Step(3);
    EXPECT_TRUE(eng::Paths::Exists(SaveFile()));
    EXPECT_FALSE(prompt->gameObject().activeSelf());

    Global::AlreadyLogin = true;
    h.SetReachability(eng::NetworkReachability::NotReachable);
    // A new value tells this save's file apart from the one written by the logged-out save above.
    data().set_coin(77);
    mgr->Save(true);
    EXPECT_TRUE(Toast(Word(374)));
    EXPECT_FALSE(ui->ui.panel_uiloading->activeSelf());
    h.Step(3);
    // Covers both saves of this test, since the server has counted from its start.
    EXPECT_EQ(game.requestCount(kSavePath), 0);
    EXPECT_EQ(eng::Http::pendingCount(), 0);
    auto file = XmlSaver::DeserializeObject(*XmlSaver::LoadXML(SaveFile()));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->coin(), 77);
}

TEST_F(SaveRoadTest, AFailedRequestIsLoggedWithoutItsQueryAndNotAnswered) {
    // An HTTP error status.
    game.SetReply(kSavePath, {.status = 500, .body = R"({"code": "0"})"});
    mgr->Save(true);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(ExtrasStored());
    EXPECT_FALSE(ui->ui.panel_uiloading->activeSelf());
    // The address is logged up to the path and stops before the query, because the query carries
    // the account and the whole record.
    const std::string address = "[Port:]http://127.0.0.1:" + std::to_string(game.port()) + kSavePath;
    EXPECT_TRUE(h.log().Contains("[Error:]"));
    EXPECT_TRUE(h.log().Contains(address));

    // No server at all.
    h.log().Clear();
    game.Stop();
    mgr->Save(true);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(h.log().Contains("[Error:]"));
    EXPECT_TRUE(h.log().Contains(address));
    EXPECT_FALSE(h.log().Contains("account="));
    EXPECT_FALSE(h.log().Contains("player@example.com"));
    EXPECT_FALSE(ExtrasStored());
    EXPECT_FALSE(ui->ui.panel_uiloading->activeSelf());
    EXPECT_FALSE(prompt->gameObject().activeSelf());
}

// The panel gives up after about 5 seconds: it is still open at 4.9 and gone at 5.1. Only the
// panel is given up, not the request, so a later reply still stores the extras.
TEST_F(SaveRoadTest, ASlowReplyTimesTheLoadingPanelOutButIsStillHandled) {
    game.SetReply(kSavePath, {.body = R"({"code": "0"})", .hold = true});
    mgr->Save(false);
    ASSERT_TRUE(game.WaitForRequests(1));
    h.RunFor(4.9f);
    EXPECT_TRUE(ui->ui.panel_uiloading->activeSelf());
    h.RunFor(0.2f);
    EXPECT_FALSE(ui->ui.panel_uiloading->activeSelf());
    // This toast appears although the save asked for no prompt; that argument does not silence the
    // timeout.
    EXPECT_TRUE(Toast(Word(675)));
    game.ReleaseHeld();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(ExtrasStored());
}

TEST_F(SaveRoadTest, InBattleNoLoadingPanelAndNoTimeoutToast) {
    ui->ui.panel_uigame->SetActive(true);
    game.SetReply(kSavePath, {.body = R"({"code": "0"})", .hold = true});
    mgr->Save(false);
    EXPECT_FALSE(ui->ui.panel_uiloading->activeSelf());
    ASSERT_TRUE(game.WaitForRequests(1));
    // Runs well past the 5 seconds after which the toast would appear outside battle.
    h.RunFor(6.f);
    EXPECT_FALSE(prompt->gameObject().activeSelf());
    game.ReleaseHeld();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(ExtrasStored());
}

namespace {

// A record that needs no normalisation today: owned kit, styles, skins, name and cabins.
GameData NormalRecord() {
    GameData d;
    // A new record has the smallest date here, which would not count as a login today.
    d.lastLoginTime = eng::Clock::Now();
    d.homeDats.resize(3);
    d.bloodBarState = 1;
    d.footprintState = 1;
    d._roleSkinInUse.assign(GameData::kHeroCount, 0);
    d.nickName = "Sailor";
    d.equipDatPool = {EquipDat(2001, 1)};
    // An unusual amount, so the test can tell that this record was taken over and not a default
    // one.
    d.set_coin(4321);
    d.playerId = 4242;
    return d;
}

}  // namespace

// Adopting cleans the record before it announces it: item 9999 is dropped from the cabin cell and
// from the stock, and the follow list with levels 2, 8 and 5 is ordered as players 2, 3, 1.
TEST_F(SaveRoadTest, SetDatAdoptsTheServersRecordAndRaisesEveryEventInOrder) {
    GameData incoming = NormalRecord();
    auto info = [](int64_t id, int lv) {
        AttentionDataInfo a;
        a.playerId = id;
        a.homeLv = lv;
        return a;
    };
    incoming.attentionDataInfos = {info(1, 2), info(2, 8), info(3, 5)};
    incoming.homeDats[1].dat.resize(1);
    incoming.homeDats[1].dat[0].items = {HomeLayoutDat(3001, 1), HomeLayoutDat(9999, 1), HomeLayoutDat(1005, 1)};
    incoming.homeEditDat = {HomeEditEleDat(9999, 1, 2), HomeEditEleDat(3001, 1, 2)};
    std::string packed = incoming.ToCompressDat();
    // Without a plus sign in the text the replacement below would change nothing, and the test
    // would pass without proving anything.
    ASSERT_NE(packed.find('+'), std::string::npos) << "the packed text holds a '+'";
    std::replace(packed.begin(), packed.end(), '+', ' ');  // as the server hands it back
    // Set on the current record only. The incoming one doesn't carry it, so SetDat must bring it
    // over when it replaces the record.
    data().account_password = "secret";

    EventLog log;
    ASSERT_TRUE(mgr->SetDat(packed));
    // The whole sequence is compared, so an event added to SetDat or moved within it must be
    // changed here too. The first five come from repairs made on the way; the broadcast to
    // listeners starts at eventUserExp.
    const std::vector<std::string> expected = {
        "eventHellChapter", "eventHellChapter", "eventHellChapter",  // the chapter repair
        "eventTicket", "eventTicket",  // tickets regenerated while away: credited, then capped
        "eventUserExp", "eventTicket", "eventSkinChip", "eventCoin", "eventDiamond", "eventEnergyBall",
        "eventBoxKey", "eventRole", "eventRoleLv", "eventHellChapter", "eventGetEquip", "eventUseEquip",
        "eventTaskPrograss", "eventLoginRewardGet", "eventUpgradeMaterial", "eventPassFloor", "eventLanguage",
        "eventGiftGet", "eventActivityTimes", "eventGiftRefresh", "eventPvpTicket", "eventDanAndStar",
        "eventSharePrize", "eventFreeF5HomePlayers", "eventGiftRoll"};
    EXPECT_EQ(log.names, expected);

    EXPECT_EQ(data().coin(), 4321);
    EXPECT_EQ(data().ticket(), mgr->ticketLimit);
    EXPECT_EQ(data().account_password, "secret");
    std::vector<int64_t> order;
    for (const auto& a : data().attentionDataInfos) order.push_back(a.playerId);
    EXPECT_EQ(order, (std::vector<int64_t>{2, 3, 1}));
    const auto& cell = data().homeDats[1].dat[0].items;
    // Ends the test before the indexing below if the cell has another size; the two items left
    // must also keep their order.
    ASSERT_EQ(cell.size(), 2u);
    EXPECT_EQ(cell[0].id, 3001);
    EXPECT_EQ(cell[1].id, 1005);
    ASSERT_EQ(data().homeEditDat.size(), 1u);
    EXPECT_EQ(data().homeEditDat[0].id, 3001);
    EXPECT_EQ(local->localDat.lastLoginTime, eng::Clock::Now());
    EXPECT_EQ(game.requestCount(kSavePath), 0);  // adopting does not save
}

// Decoding has to succeed completely before the live record is replaced or any event is raised.
TEST_F(SaveRoadTest, SetDatOfTextThatDoesNotDecodeKeepsTheCurrentRecord) {
    // Set before the log is attached, so its own coin event does not spoil the check for an empty
    // log.
    data().set_coin(55);
    EventLog log;
    // Each text fails at a later stage: the first can't be unpacked, the second unpacks to an
    // object whose coin is text instead of a number, and the third unpacks to a list instead of an
    // object.
    for (const std::string& bad : {std::string("%%%"), ZIP::CompressStringToString("{\"coin\": \"many\"}"),
                                   ZIP::CompressStringToString("[]")}) {
        EXPECT_FALSE(mgr->SetDat(bad));
        EXPECT_EQ(data().coin(), 55);
    }
    EXPECT_TRUE(log.names.empty());
    EXPECT_TRUE(h.log().Contains("does not decode"));
}
