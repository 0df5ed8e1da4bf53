// The registration panel against the game server: its checks in order, registering, binding a
// tourist account, the two modes, the nickname cut, and the blank-record fault.
#include <string>

#include "AccountFixture.h"
#include "battle/run/GameMgr.h"
#include "core/audio/AudioMgr.h"
#include "core/config/FormatDetection.h"
#include "core/config/WordTranslation.h"

using namespace account_test;

namespace {

// Fills in the registration panel, presses its buttons and compares three places afterwards: the
// toast, the account caches in Global and the server's own store. The helpers set the starting
// state: Open shows the panel once pending replies are in, Fill writes the four fields, and
// LoginAsSeededTourist supplies the account to be bound or replaced. Whether the settings panel is
// shown when Open runs decides between binding and registering, so that step comes first. Request
// and event counts are read only after the replies have settled or, for a refused form, to show
// that nothing was sent.
class UIRegisterTest : public AccountTest {
protected:
    // The logo's version check is answered first, so no late reply lands over the panel.
    void Open() {
        EXPECT_TRUE(Settle());
        panels().panel_uiregister->SetActive(true);
        h.Step();
    }
    // Writes the fields directly instead of typing. An empty string clears what an earlier row
    // left, and the nickname still passes through the panel's cut, which also acts on set_text.
    void Fill(const std::string& nickname, const std::string& account, const std::string& password,
              const std::string& password2) {
        reg().inputNickname->set_text(nickname);
        reg().inputAccount->set_text(account);
        reg().inputPassword->set_text(password);
        reg().inputPassword2->set_text(password2);
    }
    static std::string Word(int id) { return WordTranslation::GetWord(id); }
    // A tourist of this device, past the tutorial, logged in through the tourist button.
    void LoginAsSeededTourist() {
        // The server's account and the two tourist caches must hold the same name and password, or
        // the button's login would not reach this record.
        server.SeedAccount("guest_t1", "tpass123456", Record(5), true);
        Global::set_touristAccountCache("guest_t1");
        Global::set_touristPasswordCache("tpass123456");
        login().BtTouristLoginCallback();
        // A fatal failure here ends only this helper, not the calling test, so callers check the
        // state they depend on again.
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(Global::AlreadyLogin);
        // Outlasts the logo's entry delay, so an entry begun by the login is not still pending
        // when the caller opens the next panel.
        h.RunFor(0.3f);
    }
};

// Each row repairs the fault that stopped the row before it. The first breaks every rule and gets
// the nickname's word 564; the second still has a bad address and short, unequal passwords, yet
// gets only 524. The lengths 5 and 6 mark the two sides of the password limit.
TEST_F(UIRegisterTest, ChecksRunInOrderAndStopAtTheFirstFailure) {
    ASSERT_TRUE(booted);
    Open();
    struct Case {
        const char* name;
        const char* nickname;
        const char* account;
        const char* password;
        const char* password2;
        int word;  // 0: the request goes out
    } cases[] = {
        {"all wrong", "", "not-mail", "123", "456", 564},
        {"no e-mail", "Ann", "not-mail", "123", "456", 524},
        {"short password", "Ann", "ann@mail.cc", "12345", "12345", 525},
        {"passwords differ", "Ann", "ann@mail.cc", "123456", "123457", 561},
        {"six characters pass", "Ann", "ann@mail.cc", "123456", "123456", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous row's prompt; otherwise the last row, which expects an empty toast,
        // would read the old text.
        HideToast();
        // The server's count runs on across rows, so each row is judged by the difference.
        const int before = server.requestCount("createRole");
        Fill(c.nickname, c.account, c.password, c.password2);
        reg().BtRegisterCallback();
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Toast(), c.word ? Word(c.word) : std::string());
        EXPECT_EQ(server.requestCount("createRole") - before, c.word ? 0 : 1);
    }
}

TEST_F(UIRegisterTest, TheRandomAccountAloneIsNoEmailAddress) {
    ASSERT_TRUE(booted);
    Open();
    // The other three fields are valid, so the prompt 524 can come only from the generated
    // account.
    Fill("Ann", "", "123456", "123456");
    ASSERT_TRUE(h.Click(std::string(kRegister) + "btRandomAccount"));
    const std::string account = reg().inputAccount->text();
    ASSERT_EQ(account.size(), 10u);
    for (char ch : account) EXPECT_NE(UIRegister::AccountConstant.find(ch), std::string_view::npos) << ch;
    ASSERT_TRUE(h.Click(std::string(kRegister) + "btRegister"));
    EXPECT_EQ(Toast(), Word(524));
    EXPECT_EQ(server.requestCount("createRole"), 0);
}

TEST_F(UIRegisterTest, RegisteringAfterATouristLoginMakesTheNewAccountActiveAndEntersTheTutorial) {
    ASSERT_TRUE(booted);
    LoginAsSeededTourist();
    ASSERT_EQ(Global::accountState(), 1);
    // Both switches start at 1 so that the 0 read after registering shows a reset and not a value
    // that was there all along.
    AudioMgr::Instance()->set_AudioSwitch(1);
    AudioMgr::Instance()->set_MusicSwitch(1);

    UILogin::ShowPanel(true);
    ASSERT_TRUE(h.Click(std::string(kLogin) + "btRegister"));
    EXPECT_FALSE(Shown(panels().panel_uilogin));
    ASSERT_TRUE(Shown(panels().panel_uiregister));
    EXPECT_TRUE(reg().inputNickname->gameObject().activeSelf()) << "registration mode";
    Fill("Ann", "ann@mail.cc", "secret1", "secret1");
    ASSERT_TRUE(ClickAndSettle(std::string(kRegister) + "btRegister"));

    const auto account = server.store().FindAccount("ann@mail.cc");
    ASSERT_TRUE(account);
    // Matching the new account's id shows that the client no longer plays under the tourist's
    // player.
    EXPECT_EQ(data().playerId, account->playerId);
    EXPECT_EQ(data().nickName, "Ann");
    EXPECT_EQ(server.Last("createRole").Param("nickName"), "Ann");
    EXPECT_EQ(Global::accountState(), 0);
    EXPECT_EQ(Global::accountCache(), "ann@mail.cc");
    EXPECT_EQ(Global::normalPasswordCache(), "secret1");
    EXPECT_TRUE(Global::AlreadyLogin);
    EXPECT_EQ(AudioMgr::Instance()->AudioSwitch(), 0);
    EXPECT_EQ(AudioMgr::Instance()->MusicSwitch(), 0);
    EXPECT_FALSE(Shown(panels().panel_uiregister));
    EXPECT_EQ(SdkEvents("attribution", "registration"), 1) << "once per install";
    h.RunFor(0.5f);
    EXPECT_FALSE(Shown(panels().panel_uilogo));
    EXPECT_EQ(GameMgr::Instance()->currentChapter(), UILogo::kTeachChapter) << "a new record starts the tutorial";
}

// Logging in first gives the server a save worth losing, 777 diamonds. A refused registration has
// by then put a blank record in the client, and an upload of it under the old account would
// overwrite that save. Clearing AlreadyLogin is what keeps the later Save from sending anything.
TEST_F(UIRegisterTest, TakenAccountsAndNicknamesArePromptedAndABlankRecordIsNotUploaded) {
    ASSERT_TRUE(booted);
    const int64_t ann = server.SeedAccount("ann@mail.cc", "secret1", Record(777));
    server.SeedAccount("bo@mail.cc", "secret1", "Bo");
    StoreNormal("ann@mail.cc", "secret1");
    ASSERT_TRUE(TapLogo());
    ASSERT_TRUE(Global::AlreadyLogin);

    struct Case {
        const char* nickname;
        const char* account;
        // The first row takes only the account from an existing player and the second only the
        // nickname, so 562 and 563 cannot be confused.
        int word;
    } cases[] = {{"New", "bo@mail.cc", 562}, {"Bo", "new@mail.cc", 563}};
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account);
        HideToast();
        Fill(c.nickname, c.account, "secret1", "secret1");
        ASSERT_TRUE(ClickAndSettle(std::string(kRegister) + "btRegister"));
        EXPECT_EQ(Toast(), Word(c.word));
        EXPECT_TRUE(Shown(panels().panel_uiregister));
        EXPECT_FALSE(Global::AlreadyLogin) << "the fresh record belongs to no account";
    }
    // Asks for a save outright, so the count of 0 below shows that it was held back, not that none
    // was due.
    GameDataMgr::Instance()->Save(false);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.requestCount("savePlayer"), 0);
    // The default of -1 keeps a missing field apart from a stored number.
    EXPECT_EQ(server.store().GetSave(ann)->value("diamond", -1), 777);
}

TEST_F(UIRegisterTest, BindingFromTheSettingsStoresTheEmailInBothSlots) {
    ASSERT_TRUE(booted);
    LoginAsSeededTourist();
    // Copied before binding, because binding overwrites the tourist slot and the request is
    // checked against the old name.
    const std::string tourist = Global::touristAccountCache();
    const int64_t player = data().playerId;
    ASSERT_NE(player, 0);
    int binds = 0;
    ListenerOwner owner;
    Global::eventBind.AddListener(&owner, "n", [&binds] { ++binds; });

    // The settings panel must be shown before Open, since its presence puts the registration panel
    // in binding mode. Further down, the same Open with it hidden brings the nickname field back.
    panels().panel_uiset->SetActive(true);
    Open();
    EXPECT_FALSE(reg().inputNickname->gameObject().activeSelf()) << "binding mode";
    EXPECT_FALSE(reg().btRandomNickname->activeSelf());
    EXPECT_FALSE(reg().objNicknameLabel->activeSelf());
    // The nickname stays empty on purpose: binding leaves it out, while registering would stop at
    // word 564.
    Fill("", "ann@mail.cc", "secret1", "secret1");
    ASSERT_TRUE(ClickAndSettle(std::string(kRegister) + "btRegister"));
    Global::eventBind.RemoveListener(&owner, std::string_view("n"));

    EXPECT_EQ(server.Last("bindAccount").Param("oldAccount"), tourist);
    EXPECT_EQ(Global::normalAccountCache(), "ann@mail.cc");
    EXPECT_EQ(Global::touristAccountCache(), "ann@mail.cc");
    EXPECT_EQ(Global::normalPasswordCache(), "secret1");
    EXPECT_EQ(Global::touristPasswordCache(), "secret1");
    EXPECT_EQ(Global::accountState(), 0);
    EXPECT_TRUE(Global::isBinding());
    EXPECT_EQ(binds, 1);
    EXPECT_TRUE(Global::AlreadyLogin);
    EXPECT_EQ(data().playerId, player) << "the same player, now under the e-mail";
    EXPECT_FALSE(Shown(panels().panel_uiregister));
    EXPECT_TRUE(Shown(panels().panel_uiset));

    // Close in binding mode leaves the login panel alone; in registration mode it comes back.
    Open();
    ASSERT_TRUE(h.Click(std::string(kRegister) + "btClose"));
    EXPECT_FALSE(Shown(panels().panel_uilogin));
    panels().panel_uiset->SetActive(false);
    Open();
    EXPECT_TRUE(reg().inputNickname->gameObject().activeSelf());
    ASSERT_TRUE(h.Click(std::string(kRegister) + "btClose"));
    EXPECT_FALSE(Shown(panels().panel_uiregister));
    EXPECT_TRUE(Shown(panels().panel_uilogin));
}

// Plain Latin text may have 18 characters, but one character of code 128 or more lowers the limit
// to 6 for the whole name, so 18 letters plus such a character keep only "abcdef". Characters
// outside the plane count as two: "abcd" and one make 6 and stay whole, while "abcde" and one
// would make 7, so that character is dropped entire.
TEST_F(UIRegisterTest, TheNicknameIsCutAsItIsTypedNeverInsideACharacter) {
    ASSERT_TRUE(booted);
    Open();
    const std::string letters18 = "abcdefghijklmnopqr";
    struct Case {
        const char* name;
        std::string typed;
        std::string kept;
    } cases[] = {
        {"18 Latin letters", letters18, letters18},
        {"a 19th letter", letters18 + "s", letters18},
        {"one character of code 128 or more", letters18 + "\xC3\xA9", "abcdef"},
        {"six wide characters", "\xE5\x90\x8D\xE5\xAD\x97\xE5\x90\x8D\xE5\xAD\x97\xE5\x90\x8D\xE5\xAD\x97",
         "\xE5\x90\x8D\xE5\xAD\x97\xE5\x90\x8D\xE5\xAD\x97\xE5\x90\x8D\xE5\xAD\x97"},
        {"outside the plane, whole", "abcd\xF0\x9F\x98\x80", "abcd\xF0\x9F\x98\x80"},
        {"outside the plane, not split", "abcde\xF0\x9F\x98\x80", "abcde"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptying the field first makes each row independent of the text kept by the one before.
        reg().inputNickname->set_text("");
        reg().inputNickname->set_text(c.typed);
        EXPECT_EQ(reg().inputNickname->text(), c.kept);
    }
    // Typed key by key, the 19th letter is cut away again.
    reg().inputNickname->set_text("");
    ASSERT_TRUE(Type(std::string(kRegister) + "inputNickname", letters18));
    ASSERT_TRUE(Type(std::string(kRegister) + "inputNickname", "z"));
    EXPECT_EQ(reg().inputNickname->text(), letters18);

    ASSERT_TRUE(h.Click(std::string(kRegister) + "btRandomNickname"));
    EXPECT_FALSE(reg().inputNickname->text().empty());
    // The name is random, so it is checked by a property: cutting it again changes nothing, which
    // means it already fits the limit.
    EXPECT_EQ(UIRegister::CutNickname(reg().inputNickname->text()), reg().inputNickname->text());
}

TEST_F(UIRegisterTest, ThePasswordSwitchUnmasksBothFields) {
    ASSERT_TRUE(booted);
    Open();
    // The two passwords differ so that each field is seen to show its own text; both have seven
    // characters, hence seven stars once masked again.
    Fill("Ann", "ann@mail.cc", "secret1", "secret2");
    ASSERT_TRUE(h.Click(std::string(kRegister) + "password_visible"));
    EXPECT_EQ(reg().inputPassword->displayText(), "secret1");
    EXPECT_EQ(reg().inputPassword2->displayText(), "secret2");
    ASSERT_TRUE(h.Click(std::string(kRegister) + "password_visible"));
    EXPECT_EQ(reg().inputPassword->displayText(), "*******");
    EXPECT_EQ(reg().inputPassword2->displayText(), "*******");
}

}  // namespace
