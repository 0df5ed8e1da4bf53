// The level gates of buttons and screens.
#include "core/config/WordTranslation.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/GraySprite.h"
#include "engine/codec/Text.h"
#include "engine/ui/Image.h"
#include "menus/UnLockUserLv.h"
#include "support/AppFixture.h"

using namespace app_test;

namespace {
// Builds two lock overlays and a gated button from bare objects, then raises and lowers the
// player's level. The gates compare on their first frame and again on eventUserExp, so each level
// change is followed by that event.
class UnLockUserLvTest : public AppTest {};
}  // namespace

TEST_F(UnLockUserLvTest, GatesFollowTheLevelTheyCompare) {
    ASSERT_TRUE(booted);
    eng::Transform& canvas = UIMgr::Instance()->transform();
    eng::GameObject* button = eng::CreateUIObject("Gated", &canvas);
    button->AddComponent<eng::Image>();
    auto* gray = button->AddComponent<GraySprite>();
    auto* gate = button->AddComponent<UnLockBt_UserLv>();
    gate->unlockLv = 3;
    eng::GameObject* overlay = eng::CreateUIObject("Lock", &canvas);
    auto* lock = overlay->AddComponent<UnLockUI_UserLv>();
    lock->unlockLv = 3;
    lock->text_unLock = overlay->AddComponent<eng::Text>();
    eng::GameObject* homeOverlay = eng::CreateUIObject("HomeLock", &canvas);
    auto* homeLock = homeOverlay->AddComponent<UnLockUI_UserLv>();
    homeLock->homeLv = true;
    homeLock->unlockLv = 2;
    // Both levels are one below their gates and are set before the first frame, so everything
    // starts locked.
    data().set_userLv(2);
    data().set_homeLv(1);
    h.Step();
    EXPECT_TRUE(gray->enabled());
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_TRUE(homeOverlay->activeSelf());
    EXPECT_EQ(lock->text_unLock->text(), eng::Format(WordTranslation::GetWord(486), 3));

    // The home level stays at 1, so an overlay that read the player's level instead would wrongly
    // open at 3.
    data().set_userLv(3);
    GameDataMgr::eventUserExp.SendEvent();
    EXPECT_FALSE(gray->enabled());
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_TRUE(homeOverlay->activeSelf()) << "the home gate reads the home level";
    data().set_userLv(1);  // never greyed again by the gate
    GameDataMgr::eventUserExp.SendEvent();
    EXPECT_FALSE(gray->enabled());
    // Unlike the button's grey, the overlay follows the level both ways and returns when it drops.
    EXPECT_TRUE(overlay->activeSelf());
}
