#pragma once
// The whole app booted with the logo screen live, pointed at the in-process game server before
// the logo's first frame (so its version check reaches that server). Helpers reach the three
// account panels, tap and type as a player would, wait for the requests, and read the toast
// and what the SDK stand-ins and the server received.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/app/Global.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UIPrompt.h"
#include "engine/platform/Http.h"
#include "engine/platform/SdkSupport.h"
#include "engine/time/Time.h"
#include "engine/ui/Input.h"
#include "online/account/UILogin.h"
#include "online/account/UILogo.h"
#include "online/account/UIRegister.h"
#include "support/GameServer.h"
#include "support/Harness.h"

namespace account_test {

constexpr const char* kLogo = "Global/Canvas/Panel_UILogo/";
constexpr const char* kLogin = "Global/Canvas/Panel_UILogin/Box/";
constexpr const char* kRegister = "Global/Canvas/Panel_UIRegister/Box/";

class AccountTest : public ::testing::Test {
protected:
    AccountTest() {
        Global::AlreadyLogin = false;
        Global::AccountSystemEnable = true;
        booted = h.BootGame(test::Harness::LogoScreen::Live);
        server.PointClient();
        h.Step();  // the logo starts: version shown, version check sent
    }
    ~AccountTest() override {
        Global::AlreadyLogin = false;
        Global::AccountSystemEnable = true;
        eng::Time::set_timeScale(1.f);
    }

    GameData& data() { return GameDataMgr::Instance()->gameData; }
    UIObject& panels() { return UIMgr::Instance()->ui; }
    UILogin& login() { return *panels().panel_uilogin->GetComponent<UILogin>(); }
    UIRegister& reg() { return *panels().panel_uiregister->GetComponent<UIRegister>(); }
    UILogo& logo() { return *panels().panel_uilogo->GetComponent<UILogo>(); }
    static bool Shown(const UIObject::Panel& panel) { return UIObject::IsShown(panel); }

    // Steps until every request has been answered.
    bool Settle() {
        return h.StepUntil([] { return eng::Http::pendingCount() == 0; });
    }
    // Past the logo's wait, then a tap on its background and the replies.
    ::testing::AssertionResult TapLogo() {
        if (!logo().tapsOpen()) h.RunFor(UILogo::kTapDelaySeconds + 0.05f);
        auto tapped = h.Click(std::string(kLogo) + "bg");
        if (!tapped) return tapped;
        if (!Settle()) return ::testing::AssertionFailure() << "a request is still waiting";
        return ::testing::AssertionSuccess();
    }
    // Taps the field and types the text as keys would.
    ::testing::AssertionResult Type(const std::string& path, const std::string& text) {
        auto tapped = h.Click(path);
        if (!tapped) return tapped;
        eng::Input::AddText(text);
        h.Step();
        return ::testing::AssertionSuccess();
    }
    // Clicks a widget, then waits for the replies.
    ::testing::AssertionResult ClickAndSettle(const std::string& path) {
        auto clicked = h.Click(path);
        if (!clicked) return clicked;
        if (!Settle()) return ::testing::AssertionFailure() << "a request is still waiting";
        return ::testing::AssertionSuccess();
    }
    // The toast's text while it shows, else "".
    static std::string Toast() {
        UIPrompt* p = UIPrompt::Instance();
        return p && p->gameObject().activeSelf() ? p->tip() : std::string();
    }
    static void HideToast() {
        if (UIPrompt* p = UIPrompt::Instance()) p->Hide();
    }
    // Events of one SDK stand-in's log with that name.
    static int SdkEvents(std::string_view service, std::string_view event) {
        int n = 0;
        for (const auto& line : eng::ReadSdkEventLog())
            n += line.value("service", "") == service && line.value("event", "") == event;
        return n;
    }
    // Stores a normal account as a successful login would have.
    static void StoreNormal(const std::string& account, const std::string& password) {
        Global::set_normalAccountCache(account);
        Global::set_normalPasswordCache(password);
    }
    // A record past the tutorial with a marker amount of diamonds (the starting kit sets the coins).
    static GameData Record(int diamonds, bool teachFinish = true) {
        GameData d;
        d.nickName = "Seeded";
        d.set_diamond(diamonds);
        d.teachFinish = teachFinish;
        return d;
    }

    test::Harness h;
    test::GameServer server;
    bool booted = false;
};

}  // namespace account_test
