// The settings panel against the in-process game server: the nickname limits and the 24-hour
// gate, the server's name check, the account connection with its password kept out of every
// log and stored form, bind and logout, and the direct nickname panel.
#include <string>

#include "core/app/Global.h"
#include "core/audio/AudioMgr.h"
#include "engine/codec/Text.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Http.h"
#include "engine/platform/PlayerPrefs.h"
#include "menus/settings/UIChangeName.h"
#include "menus/settings/UISet.h"
#include "online/ServerMgr.h"
#include "support/GameServer.h"
#include "HeroesFixture.h"

using namespace heroes_test;

namespace {

// PointClient directs the app's requests to the in-process server, so it runs before any panel can
// send one. The name "Ann" is the stored nickname that the field shows on opening and falls back
// to after a refusal.
class UISetTest : public HeroesTest {
protected:
    UISetTest() {
        server.PointClient();
        data().nickName = "Ann";
    }
    UISet& panel() { return *panels().panel_uiset->GetComponent<UISet>(); }
    void Open() {
        panels().panel_uiset->SetActive(true);
        h.Step();
    }
    // Runs frames until no request is pending; a test asserts the result before it reads a reply.
    // It also succeeds when nothing was sent, so the tests prove a refusal by the request count
    // and not by this.
    bool Settle() {
        return h.StepUntil([] { return eng::Http::pendingCount() == 0; });
    }
    // find gives npos when there is no '?', and substr would throw on that. Taking the smaller of
    // it and the length returns an empty string instead.
    std::string Query(const char* endpoint) {
        const std::string target = server.Last(endpoint).target;
        return target.substr(std::min(target.size(), target.find('?')));
    }
    // Hours may be fractional: 23.9 becomes 86040 seconds before now.
    void LastChangeHoursAgo(double hours) {
        UISet::set_NicknameChangeTime(eng::Clock::Now() - eng::TimeSpan::FromSeconds(hours * 3600.0));
    }

    test::GameServer server;
};

}  // namespace

TEST_F(UISetTest, NicknameLimitsCountUtf16UnitsAndNeverSplitAPair) {
    ASSERT_TRUE(booted);
    const std::string pair = "\xF0\x9F\x98\x80";  // one character, two UTF-16 units
    // The short limit applies as soon as the typed text holds a character outside plain ASCII,
    // even one that the cut removes: ten letters and an accented one become "abcdef". Four letters
    // and the pair make 6 units and fit a limit of 6. With a limit of 5 only half the pair would
    // fit, so the whole pair goes and "abcd" stays.
    struct Case {
        std::string typed;
        std::string settings;  // the settings panel: 18 / 6
        std::string direct;    // the direct panel: 18 / 5
    } cases[] = {
        {"abcdefghijklmnopqrst", "abcdefghijklmnopqr", "abcdefghijklmnopqr"},
        {"abcdefghij\xC3\xA9", "abcdef", "abcde"},
        {"abcd" + pair, "abcd" + pair, "abcd"},
        {"abcde" + pair, "abcde", "abcde"},
        {"short", "short", "short"},
    };
    Open();
    panels().panel_uichangename->SetActive(true);
    h.Step();
    UIChangeName& direct = *panels().panel_uichangename->GetComponent<UIChangeName>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(UISet::LimitNickname(c.typed, 18, 6), c.settings);
        panel().inputNickname->set_text(c.typed);
        EXPECT_EQ(panel().inputNickname->text(), c.settings);
        EXPECT_TRUE(eng::IsValidUtf8(panel().inputNickname->text()));
        direct.inputNickname->set_text(c.typed);
        EXPECT_EQ(direct.inputNickname->text(), c.direct);
        // The settings field, edited just before, must not write the name itself: in the second
        // case it holds "abcdef" while the stored name is "abcde".
        EXPECT_EQ(data().nickName, c.direct) << "the direct panel stores each edit";
    }
    EXPECT_TRUE(data().nameSet);
}

TEST_F(UISetTest, TheConfirmButtonShowsOnlyForANewName) {
    ASSERT_TRUE(booted);
    Open();
    EXPECT_EQ(panel().inputNickname->text(), "Ann");
    EXPECT_FALSE(panel().btNickNameAffirm->activeSelf());
    panel().inputNickname->set_text("Annie");
    EXPECT_TRUE(panel().btNickNameAffirm->activeSelf());
    // The button compares the field with the stored name and not with the previous text, so typing
    // the old name again hides it.
    panel().inputNickname->set_text("Ann");
    EXPECT_FALSE(panel().btNickNameAffirm->activeSelf());
}

TEST_F(UISetTest, TheTwentyFourHourGateAndTheServersNameCheck) {
    ASSERT_TRUE(booted);
    // Makes "Taken" a name the server already knows, for the last part of the test.
    server.SeedAccount("bo@mail.cc", "secret1", "Taken");
    Open();
    // 23.9 hours: refused, nothing sent.
    LastChangeHoursAgo(23.9);
    // The ampersand is there for the query check further down: sent raw, it would end the nickName
    // parameter after "Zed".
    panel().inputNickname->set_text("Zed&Co");
    ASSERT_TRUE(Tap(panel().btNickNameAffirm));
    EXPECT_TRUE(Toast(UISet::kWordTooSoon));
    // A refusal puts the stored name back in the field, so the new name has to be typed again for
    // the next attempt.
    EXPECT_EQ(panel().inputNickname->text(), "Ann");
    EXPECT_EQ(server.requestCount("checkNameExist"), 0);

    // 24.0 hours: sent, percent-encoded, with the doubled separator; "0" takes the name.
    LastChangeHoursAgo(24.0);
    panel().inputNickname->set_text("Zed&Co");
    ASSERT_TRUE(Tap(panel().btNickNameAffirm));
    ASSERT_TRUE(Settle());
    // Compares the whole query string, so a change in the encoding, the parameter order or the
    // separators shows up here.
    EXPECT_EQ(Query("checkNameExist"), "?nickName=Zed%26Co&&platform=Android");
    EXPECT_EQ(data().nickName, "Zed&Co");
    EXPECT_TRUE(data().nameSet);
    EXPECT_FALSE(panel().btNickNameAffirm->activeSelf());
    // Accepting a name starts a new wait. The tolerance of 0.01 hours is 36 seconds.
    EXPECT_LT((eng::Clock::Now() - UISet::NicknameChangeTime()).TotalHours(), 0.01);
    auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->nickName, "Zed&Co");

    // Another code: the field goes back and the name-taken prompt shows; no time is stored.
    LastChangeHoursAgo(30.0);
    // With 30 hours gone the time gate is open, so only the server can refuse. The stored time is
    // kept to show that a refused name does not start another 24-hour wait.
    const eng::DateTime before = UISet::NicknameChangeTime();
    panel().inputNickname->set_text("Taken");
    ASSERT_TRUE(Tap(panel().btNickNameAffirm));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(data().nickName, "Zed&Co");
    EXPECT_EQ(panel().inputNickname->text(), "Zed&Co");
    EXPECT_TRUE(Toast(563));
    EXPECT_EQ(UISet::NicknameChangeTime().ToIso8601(), before.ToIso8601());
}

TEST_F(UISetTest, AMissingOrUnreadableChangeTimeCountsAsNoEarlierChange) {
    ASSERT_TRUE(booted);
    eng::PlayerPrefs::DeleteKey(UISet::kNicknameTimeKey);
    // MinValue lies so far back that the 24-hour gate is open, so a player without a readable time
    // can still change the name.
    EXPECT_EQ(UISet::NicknameChangeTime().ToIso8601(), eng::DateTime::MinValue().ToIso8601());
    eng::PlayerPrefs::SetString(UISet::kNicknameTimeKey, "yesterday-ish");
    EXPECT_EQ(UISet::NicknameChangeTime().ToIso8601(), eng::DateTime::MinValue().ToIso8601());
    Open();
    panel().inputNickname->set_text("Fresh");
    ASSERT_TRUE(Tap(panel().btNickNameAffirm));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(data().nickName, "Fresh");
}

TEST_F(UISetTest, TheAccountConnectionChecksTheAddressAndThePasswordAndLogsNoPassword) {
    ASSERT_TRUE(booted);
    server.SeedAccount("ann@mail.cc", "hunter22", "Ann");
    Open();
    EXPECT_TRUE(panel().inputEmail->readOnly());
    // The order matters: the refused cases come first because they expect account_email to be
    // empty, and the last case fills it. "hunt5" has five characters and is refused, "hunter" has
    // six and passes.
    struct Case {
        const char* email;
        const char* password;
        int prompt;  // 0: stored and sent
    } cases[] = {
        {"not-an-address", "hunter22", 524},
        {"ann@mail.cc", "hunt5", 525},
        {"ann@mail.cc", "hunter", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.email + std::string(" / ") + c.password);
        const int sent = server.requestCount("saveAccount");
        // The field is read-only for the player, so the test writes the address straight into it.
        panel().inputEmail->SetTextWithoutNotify(c.email);
        panel().inputPassword->set_text(c.password);
        ASSERT_TRUE(Tap(panel().btAccountConnect));
        ASSERT_TRUE(Settle());
        if (c.prompt != 0) {
            EXPECT_TRUE(Toast(c.prompt));
            EXPECT_TRUE(data().account_email.empty());
            EXPECT_EQ(server.requestCount("saveAccount"), sent);
            continue;
        }
        EXPECT_EQ(data().account_email, c.email);
        EXPECT_EQ(data().account_password, c.password);
        EXPECT_EQ(server.requestCount("saveAccount"), sent + 1);
        EXPECT_EQ(server.Last("saveAccount").Param("password"), c.password);
        EXPECT_TRUE(panel().inputPassword->text().empty()) << "never shown back";
        // The password stays in memory for the connection, but the save text must not contain it.
        EXPECT_EQ(SavedText().find(c.password), std::string::npos);
    }
    // One search covers both the seeded "hunter22" and the sent "hunter", as the second is the
    // start of the first.
    EXPECT_FALSE(h.log().Contains("hunter"));
}

TEST_F(UISetTest, AnEmptyPasswordAfterARestartSendsNoAccount) {
    ASSERT_TRUE(booted);
    // Imitates the state after a restart: the address is there, while the password, which the save
    // does not hold, is empty.
    data().account_email = "ann@mail.cc";
    data().account_password.clear();
    ServerMgr::Instance()->ConnectAccount();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.requestCount("saveAccount"), 0);
}

TEST_F(UISetTest, BindShowsForAnUnboundGuestAndLogoutReturnsToTheLogin) {
    ASSERT_TRUE(booted);
    Global::set_accountState(0);
    Open();
    EXPECT_FALSE(panel().btBind->activeSelf());
    Global::set_accountState(1);
    Global::set_touristAccountCache("guest-17");
    // Closes and reopens the panel so that it reads the new account state and the guest name.
    panels().panel_uiset->SetActive(false);
    Open();
    EXPECT_TRUE(panel().btBind->activeSelf());
    EXPECT_EQ(panel().inputEmail->text(), "guest-17");
    ASSERT_TRUE(Tap(panel().btBind));
    EXPECT_TRUE(panels().panel_uiregister->activeSelf());
    panels().panel_uiregister->SetActive(false);
    // Here the panel is not reopened: the binding flag has to hide the button while the panel is
    // on screen.
    Global::set_isBinding(true);
    EXPECT_FALSE(panel().btBind->activeSelf());

    ASSERT_TRUE(Tap(panel().btLogout));
    EXPECT_FALSE(panels().panel_uiset->activeSelf());
    EXPECT_TRUE(panels().panel_uilogin->activeSelf());
    EXPECT_TRUE(panels().panel_uimain->activeSelf());
}

TEST_F(UISetTest, TheSwitchesShowTheActionTheyOffer) {
    ASSERT_TRUE(booted);
    Open();
    AudioMgr& audio = *AudioMgr::Instance();
    audio.set_MusicSwitch(0);
    audio.set_AudioSwitch(0);
    // The switches were set behind the panel's back, so it is told to redraw. btMusic_off is the
    // button shown while the switch is 0, and tapping it sets the switch to 1.
    panel().RefreshSwitches();
    EXPECT_TRUE(panel().btMusic_off->activeSelf());
    EXPECT_FALSE(panel().btMusic_on->activeSelf());
    ASSERT_TRUE(Tap(panel().btMusic_off));
    EXPECT_EQ(audio.MusicSwitch(), 1);
    EXPECT_TRUE(panel().btMusic_on->activeSelf());
    ASSERT_TRUE(Tap(panel().btSound_off));
    EXPECT_EQ(audio.AudioSwitch(), 1);
    EXPECT_TRUE(panel().btSound_on->activeSelf());
    ASSERT_TRUE(Tap(panel().btSound_on));
    EXPECT_EQ(audio.AudioSwitch(), 0);
}
