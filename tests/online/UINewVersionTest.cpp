// The new-version panel: the version check shows it for an outdated build only; its button
// opens the configured store page; it offers no close.
#include "core/config/WordTranslation.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/ui/Text.h"
#include "online/ServerMgr.h"
#include "online/UINewVersion.h"
#include "support/AppFixture.h"
#include "support/GameServer.h"

using namespace app_test;

namespace {

// Boots the app and points its client at an in-process server. Check asks for the version and
// steps until no request is pending, so the panel's state afterwards reflects the reply. It
// returns false if the wait fails, which stops the test at its ASSERT.
class UINewVersionTest : public AppTest {
protected:
    UINewVersionTest() { server.PointClient(); }
    bool Check() {
        ServerMgr::Instance()->CheckVersion();
        return h.StepUntil([] { return eng::Http::pendingCount() == 0; });
    }
    test::GameServer server;
};

TEST_F(UINewVersionTest, ACurrentBuildSeesNoPanel) {
    ASSERT_TRUE(booted);
    ASSERT_TRUE(Check());
    EXPECT_FALSE(panels().panel_uinewversion->activeSelf());
}

TEST_F(UINewVersionTest, AnOutdatedBuildGetsThePanelWhoseButtonOpensTheStore) {
    ASSERT_TRUE(booted);
    // Raises the version the server gives for Android to 2, which makes the running build
    // outdated.
    server.SeedVersion("Android", 2);
    ASSERT_TRUE(Check());
    ASSERT_TRUE(panels().panel_uinewversion->activeSelf());
    // Gives the panel, just activated by the reply, a frame before its title is read.
    h.Step();
    eng::GameObject* title = test::Harness::Find("Global/Canvas/Panel_UINewVersion/Box/Title");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->GetComponent<eng::Text>()->text(), WordTranslation::GetWord(UINewVersion::kTitleWord));
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UINewVersion/Box/Bt_Get"));
    // Must hold before back() is called, which is undefined on an empty list.
    ASSERT_FALSE(eng::Device::openedURLs().empty());
    EXPECT_EQ(eng::Device::openedURLs().back(), UINewVersion::StoreAddress());
    EXPECT_NE(UINewVersion::StoreAddress(), "");
    EXPECT_TRUE(panels().panel_uinewversion->activeSelf()) << "no close";
}

}  // namespace
