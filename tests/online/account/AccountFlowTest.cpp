// From the app's start to the main menu as a player goes: the panels' widget trees, then a tap
// on the logo, the login panel, the account and password typed in, the login button, and the
// main menu uncovered with the logo gone.
#include <string>

#include "AccountFixture.h"

using namespace account_test;

namespace {

class AccountFlowTest : public AccountTest {};

TEST_F(AccountFlowTest, ThePanelsBuildTheirTreesUnderTheirObjects) {
    ASSERT_TRUE(booted);
    for (const std::string& path :
         {std::string(kLogo) + "bg", std::string(kLogo) + "btPrivacyPolicy", std::string(kLogo) + "textVersion",
          std::string(kLogin) + "inputAccount", std::string(kLogin) + "inputPassword", std::string(kLogin) + "btLogin",
          std::string(kLogin) + "btTouristLogin", std::string(kLogin) + "btRegister",
          std::string(kLogin) + "password_visible"}) {
        eng::GameObject* go = test::Harness::Find(path);
        EXPECT_TRUE(go) << path;
    }
    EXPECT_FALSE(Shown(panels().panel_uilogin)) << "built while still hidden";
    panels().panel_uiregister->SetActive(true);
    h.Step();
    for (const char* name : {"inputNickname", "inputAccount", "inputPassword", "inputPassword2", "btRegister",
                             "btRandomNickname", "btRandomAccount", "btClose", "password_visible", "objNicknameLabel"})
        EXPECT_TRUE(test::Harness::Find(std::string(kRegister) + name)) << name;
}

TEST_F(AccountFlowTest, ASeededPlayerLogsInByHandAndLandsOnTheMainMenu) {
    ASSERT_TRUE(booted);
    Global::SetTeachFinish(1);
    const int64_t id = server.SeedAccount("ann@mail.cc", "secret1", Record(321));

    ASSERT_TRUE(TapLogo());
    ASSERT_TRUE(Shown(panels().panel_uilogin));
    ASSERT_TRUE(Type(std::string(kLogin) + "inputAccount", "ann@mail.cc"));
    ASSERT_TRUE(Type(std::string(kLogin) + "inputPassword", "secret1"));
    ASSERT_TRUE(ClickAndSettle(std::string(kLogin) + "btLogin"));
    h.RunFor(0.5f);

    EXPECT_EQ(data().playerId, id);
    EXPECT_EQ(data().diamond(), 321);
    EXPECT_TRUE(Global::AlreadyLogin);
    EXPECT_EQ(Global::normalAccountCache(), "ann@mail.cc");
    EXPECT_FALSE(Shown(panels().panel_uilogo));
    EXPECT_FALSE(Shown(panels().panel_uilogin));
    EXPECT_TRUE(Shown(panels().panel_uimain));
    EXPECT_FALSE(Shown(panels().panel_uigame)) << "no tutorial run for a player past it";
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UIMain/DownBanner/btBox")) << "the menu takes taps";
}

}  // namespace
