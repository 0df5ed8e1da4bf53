// The login panel against the game server: the automatic login from the logo, the field
// checks, the reply table, tourist accounts, the password switch, and the faults it guards
// against (tourist logins over the normal account, blank records uploaded over an account,
// records that cannot be read, passwords at rest).
#include <filesystem>
#include <fstream>
#include <sstream>

#include "AccountFixture.h"
#include "core/config/WordTranslation.h"
#include "core/save/CredentialStore.h"
#include "engine/platform/PlayerPrefs.h"
#include "online/SDKEventMgr.h"

using namespace account_test;

namespace {

// Tests here log in by tapping the logo, by clicking the panel's buttons or by calling its
// callbacks directly. They then compare three places: the local record, the accounts and login
// flag held by Global, and the requests and saves on the server. Most seed a server account first
// and give it a telling diamond count, so it is clear whose record ended up where.
class UILoginTest : public AccountTest {
protected:
    // The login panel's text when the prompt type's word is shown.
    static std::string Word(int id) { return WordTranslation::GetWord(id); }
    // Every file of the data folder, read whole.
    std::string DataFolderText() {
        std::string all;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(h.dataDir())) {
            // The recursive walk also yields the folders themselves, which cannot be read as
            // files.
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream s;
            s << in.rdbuf();
            all += s.str();
        }
        return all;
    }
    // Ends the session back at the logo, as the settings' logout would.
    void BackToLogo() {
        UIMgr::Instance()->ResetLogin();
        h.Step();
    }
};

// A stored account is enough to log in from the logo. The server's record replaces the local one,
// and from then on Save uploads under that player id.
TEST_F(UILoginTest, AutoLoginAdoptsTheServerSaveAndLaterSavesReachTheServer) {
    ASSERT_TRUE(booted);
    const int64_t id = server.SeedAccount("ann@mail.cc", "secret1", Record(777));
    StoreNormal("ann@mail.cc", "secret1");
    ASSERT_TRUE(TapLogo());

    EXPECT_FALSE(Shown(panels().panel_uilogin)) << "the automatic login never showed the panel";
    EXPECT_EQ(server.Last("login").Param("account"), "ann@mail.cc");
    EXPECT_EQ(data().playerId, id);
    EXPECT_EQ(data().diamond(), 777);
    EXPECT_TRUE(Global::AlreadyLogin);
    EXPECT_EQ(SdkEvents("attribution", "login"), 1);
    h.RunFor(0.3f);
    EXPECT_FALSE(Shown(panels().panel_uilogo)) << "the game is entered";

    // 42 differs from the seeded 777, so finding it on the server shows that the local change was
    // uploaded.
    data().set_diamond(42);
    GameDataMgr::Instance()->Save(false);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(server.requestCount("savePlayer"), 1);
    // The default of -1 makes a missing field fail the comparison rather than throw.
    EXPECT_EQ(server.store().GetSave(id)->value("diamond", -1), 42);
}

// An empty account or a short password is stopped on the device with a toast and no request. Five
// characters are refused and six pass, so the rows sit on both sides of the limit.
TEST_F(UILoginTest, FieldChecksStopBeforeAnyRequest) {
    ASSERT_TRUE(booted);
    server.SeedAccount("ann@mail.cc", "secre6", Record(1));
    struct Case {
        const char* account;
        const char* password;
        std::string toast;  // "" when the request goes out
    } cases[] = {
        {"", "secret1", Word(565)},
        {"ann@mail.cc", "12345", Word(525)},
        {"ann@mail.cc", "", Word(525)},
        {"ann@mail.cc", "secre6", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.account) + " / " + c.password);
        // Starts each row with the panel hidden, so a panel seen afterwards was opened by the
        // failed check. The callback is called directly because a hidden button cannot be clicked.
        UILogin::ShowPanel(false);
        HideToast();
        // Requests add up over the rows, so each row looks at the difference.
        const int before = server.requestCount("login");
        login().inputAccount->set_text(c.account);
        login().inputPassword->set_text(c.password);
        login().BtLoginCallback();
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Toast(), c.toast);
        EXPECT_EQ(server.requestCount("login") - before, c.toast.empty() ? 1 : 0);
        EXPECT_EQ(Shown(panels().panel_uilogin), !c.toast.empty()) << "a failed check shows the panel";
    }
}

// Covers a real refusal from the server first, then each reply code handed straight to the
// callback. A failed login has to bring the panel up even when it began from the logo with the
// panel hidden, or the player would have no way to correct the account.
TEST_F(UILoginTest, EachFailureCodeShowsItsPromptAndThePanelAlsoAfterAHiddenAutoLogin) {
    ASSERT_TRUE(booted);
    // A wrong stored password, through the server, from the logo's tap with the panel hidden.
    server.SeedAccount("ann@mail.cc", "secret1", Record(1));
    StoreNormal("ann@mail.cc", "wrong-one");
    ASSERT_TRUE(TapLogo());
    EXPECT_EQ(Toast(), Word(566));
    EXPECT_TRUE(Shown(panels().panel_uilogin));
    EXPECT_FALSE(Global::AlreadyLogin);

    struct Case {
        const char* code;
        std::string toast;  // "" for no toast and no panel
    } cases[] = {
        {"-1", Word(567)}, {"-2", Word(566)}, {"-3", Word(568)}, {"-4", Word(707)}, {"-99", "-99"}, {"12", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        UILogin::ShowPanel(false);
        HideToast();
        login().ServerLoginCallback(std::string(R"({"code":")") + c.code + R"(","data":""})");
        EXPECT_EQ(Toast(), c.toast);
        EXPECT_EQ(Shown(panels().panel_uilogin), !c.toast.empty());
        EXPECT_FALSE(Global::AlreadyLogin);
    }
}

// The device still holds the tourist account and password after the account was bound to an email.
// Logging in with them is refused with the same word as code -4 in the table above.
TEST_F(UILoginTest, ABoundTouristAccountIsToldToUseTheEmail) {
    ASSERT_TRUE(booted);
    const int64_t id = server.SeedAccount("guest_abc", "tpass12345", Record(1), true);
    auto tourist = server.store().FindAccount("guest_abc");
    ASSERT_TRUE(tourist);
    server.store().BindAccount(*tourist, "bo@mail.cc", "bopass1");
    (void)id;
    // With both values cached, the tourist button logs in with them instead of creating a new
    // account.
    Global::set_touristAccountCache("guest_abc");
    Global::set_touristPasswordCache("tpass12345");
    login().BtTouristLoginCallback();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Toast(), Word(707));
    EXPECT_TRUE(Shown(panels().panel_uilogin));
}

// The first tap on the tourist button makes two requests, one to create the account and one to log
// in with it. Later taps only log in. The normal account's stored values must survive both.
TEST_F(UILoginTest, ATouristIsCreatedOnceThenLogsInWithTheStoredAccountAndLeavesTheNormalOneAlone) {
    ASSERT_TRUE(booted);
    StoreNormal("keep@mail.cc", "keeppass");
    ASSERT_TRUE(TapLogo());  // fails: the server has no such account; the panel shows
    ASSERT_TRUE(Shown(panels().panel_uilogin));
    HideToast();

    ASSERT_TRUE(ClickAndSettle(std::string(kLogin) + "btTouristLogin"));
    EXPECT_EQ(server.requestCount("touristCreateRole"), 1);
    // The failed login from the logo was the first request and the tourist's is the second.
    ASSERT_EQ(server.requestCount("login"), 2);
    const std::string tourist = Global::touristAccountCache();
    ASSERT_FALSE(tourist.empty());
    EXPECT_EQ(server.Last("login").Param("account"), tourist);
    EXPECT_EQ(server.Last("login").Param("password"), Global::touristPasswordCache());
    // The tourist is now the account in use, although the normal account is still stored beside
    // it.
    EXPECT_EQ(Global::accountState(), 1);
    EXPECT_EQ(Global::accountCache(), tourist);
    EXPECT_TRUE(Global::AlreadyLogin);
    EXPECT_NE(data().playerId, 0);
    EXPECT_FALSE(Shown(panels().panel_uilogin));
    // The login fields still held the normal account: it stays as it was.
    EXPECT_EQ(Global::normalAccountCache(), "keep@mail.cc");
    EXPECT_EQ(Global::normalPasswordCache(), "keeppass");
    EXPECT_TRUE(eng::PlayerPrefs::HasKey(SDKEventMgr::EventName(UILogin::kTouristEvent)));
    EXPECT_EQ(SdkEvents("attribution", "registration"), 1);
    EXPECT_EQ(SdkEvents("attribution", "login"), 1);

    // Kept so that the second login can be shown to reach the same player rather than a new one.
    const int64_t player = data().playerId;
    BackToLogo();
    UILogin::ShowPanel(true);
    ASSERT_TRUE(ClickAndSettle(std::string(kLogin) + "btTouristLogin"));
    EXPECT_EQ(server.requestCount("touristCreateRole"), 1) << "the stored tourist account is used";
    // The refused login from the logo, the first tourist login and this one.
    EXPECT_EQ(server.requestCount("login"), 3);
    EXPECT_EQ(data().playerId, player);
    EXPECT_EQ(SdkEvents("attribution", "registration"), 1);
    EXPECT_EQ(SdkEvents("attribution", "login"), 2);
}

// Ann's login has set AlreadyLogin, and the tourist button then starts a fresh record. If the flag
// stayed set when creation fails, the next Save would write that fresh record over her 777
// diamonds.
TEST_F(UILoginTest, AFreshTouristRecordIsNotUploadedUnderAnEarlierLogin) {
    ASSERT_TRUE(booted);
    const int64_t id = server.SeedAccount("ann@mail.cc", "secret1", Record(777));
    StoreNormal("ann@mail.cc", "secret1");
    ASSERT_TRUE(TapLogo());
    ASSERT_TRUE(Global::AlreadyLogin);

    // The tourist account cannot be made: the reply is unusable.
    server.InjectFault("touristCreateRole", test::GameServer::Fault::MissingCode);
    UILogin::ShowPanel(true);
    ASSERT_TRUE(ClickAndSettle(std::string(kLogin) + "btTouristLogin"));
    EXPECT_FALSE(Global::AlreadyLogin) << "the fresh record belongs to no account yet";
    // Saves on purpose: with the flag cleared this must send nothing, so the count stays 0 and her
    // record keeps its value.
    GameDataMgr::Instance()->Save(false);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.requestCount("savePlayer"), 0);
    EXPECT_EQ(server.store().GetSave(id)->value("diamond", -1), 777);
}

// The login itself succeeds, but the record that comes with it does not fit the game. The player
// must stay on the login panel with the local record and the flag cleared, since any upload would
// replace the server's copy.
TEST_F(UILoginTest, ARecordThatCannotBeReadKeepsThePlayerOnTheLoginPanelAndUploadsNothing) {
    ASSERT_TRUE(booted);
    const int64_t id = server.SeedAccount("ann@mail.cc", "secret1", Record(777));
    // Takes a copy, damages one field and puts it back, so the rest of the record is still valid.
    auto record = *server.store().GetSave(id);
    record["talentLv"] = nlohmann::json::array({1, 2, 3});  // another length than the game's
    server.store().PutSave(id, record);
    StoreNormal("ann@mail.cc", "secret1");
    Global::AlreadyLogin = true;  // from an earlier session

    ASSERT_TRUE(TapLogo());
    EXPECT_EQ(Toast(), Word(UILogin::kUnreadableRecordWord));
    EXPECT_TRUE(Shown(panels().panel_uilogin));
    EXPECT_FALSE(Global::AlreadyLogin);
    EXPECT_NE(data().playerId, id) << "the local record stays";
    // Longer than the 0.3 s in which a successful automatic login leaves the logo, so a delayed
    // entry into the game would be seen here.
    h.RunFor(0.5f);
    EXPECT_TRUE(Shown(panels().panel_uilogo)) << "the game is not entered";

    GameDataMgr::Instance()->Save(false);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.requestCount("savePlayer"), 0);
    EXPECT_EQ(server.store().GetSave(id)->value("diamond", -1), 777);
}

// Each showing fills the fields from the stored account, dropping whatever was typed before. The
// switch changes only how the password is displayed: text() gives the real value while
// displayText() gives one star per character, seven for "secret1".
TEST_F(UILoginTest, FieldsAreRefilledAtEachShowingAndThePasswordSwitchUnmasksIt) {
    ASSERT_TRUE(booted);
    StoreNormal("ann@mail.cc", "secret1");
    UILogin::ShowPanel(true);
    h.Step();
    EXPECT_EQ(login().inputAccount->text(), "ann@mail.cc");
    EXPECT_EQ(login().inputPassword->text(), "secret1");
    EXPECT_EQ(login().inputPassword->displayText(), "*******");

    ASSERT_TRUE(h.Click(std::string(kLogin) + "password_visible"));
    EXPECT_EQ(login().inputPassword->displayText(), "secret1");
    EXPECT_TRUE(login().inputPassword->isFocused()) << "selected again so the change shows";
    ASSERT_TRUE(h.Click(std::string(kLogin) + "password_visible"));
    EXPECT_EQ(login().inputPassword->displayText(), "*******");

    // Typed but never used to log in. The panel is hidden, the stored account changed and the
    // panel shown again, after which the new stored values must appear.
    login().inputAccount->set_text("typed@mail.cc");
    UILogin::ShowPanel(false);
    StoreNormal("bo@mail.cc", "bopass1");
    UILogin::ShowPanel(true);
    EXPECT_EQ(login().inputAccount->text(), "bo@mail.cc");
    EXPECT_EQ(login().inputPassword->text(), "bopass1");
}

// Uses a normal and a tourist password, writes everything out, then searches the data folder, the
// client's log, the server's log and every uploaded record for either one in plain text.
TEST_F(UILoginTest, PasswordsStayOutOfThePreferenceFileTheSaveFilesAndTheLog) {
    ASSERT_TRUE(booted);
    const std::string password = "Unique-Pass-93";
    server.SeedAccount("ann@mail.cc", password, Record(5));
    UILogin::ShowPanel(true);
    h.Step();
    ASSERT_TRUE(Type(std::string(kLogin) + "inputAccount", "ann@mail.cc"));
    ASSERT_TRUE(Type(std::string(kLogin) + "inputPassword", password));
    ASSERT_TRUE(ClickAndSettle(std::string(kLogin) + "btLogin"));
    ASSERT_TRUE(Global::AlreadyLogin);
    // Proves the password really was stored. Without this, finding it nowhere would say nothing
    // about how it is kept.
    ASSERT_EQ(Global::normalPasswordCache(), password);
    // The successful login hid the panel, so it must be shown again before its tourist button can
    // be clicked.
    UILogin::ShowPanel(true);
    ASSERT_TRUE(ClickAndSettle(std::string(kLogin) + "btTouristLogin"));  // a tourist password too
    const std::string touristPassword = Global::touristPasswordCache();
    // Searching for an empty string matches at position 0, so an empty password would make the
    // checks below fail for the wrong reason.
    ASSERT_FALSE(touristPassword.empty());
    GameDataMgr::Instance()->Save(false);
    ASSERT_TRUE(Settle());
    // Writes the preferences to disk before the folder is read; otherwise recent values might
    // exist only in memory and escape the search.
    eng::PlayerPrefs::Save();

    const std::string files = DataFolderText();
    EXPECT_EQ(files.find(password), std::string::npos);
    EXPECT_EQ(files.find(touristPassword), std::string::npos);
    EXPECT_EQ(h.log().text().find(password), std::string::npos);
    EXPECT_EQ(h.log().text().find(touristPassword), std::string::npos);
    for (const std::string& line : server.logLines()) {
        EXPECT_EQ(line.find(password), std::string::npos) << line;
        EXPECT_EQ(line.find(touristPassword), std::string::npos) << line;
    }
    // Goes through all accounts, so both the normal player's and the tourist's saves are searched.
    // An account without a save is skipped.
    for (const auto& card : server.store().AllCards())
        if (auto saved = server.store().GetSave(card.playerId)) {
            EXPECT_EQ(saved->dump().find(password), std::string::npos) << "the uploaded record";
            EXPECT_EQ(saved->dump().find(touristPassword), std::string::npos) << "the uploaded record";
        }
}

}  // namespace
