// The booted game has the talents and the chain-lightning lines, and every hero actor under the
// app root has its skill record and orbiting-magic holder, linked both ways.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "player/hero/PersonControllerBase.h"
#include "player/magic/LightingMgr.h"
#include "player/magic/MagicMgr.h"
#include "player/skills/SkillMgr.h"
#include "player/stats/TalentCtrl.h"
#include "support/Harness.h"

namespace {

TEST(ActorDataPartsTest, BootedGameEquipsEveryActor) {
    test::Harness h;
    ASSERT_TRUE(h.BootGame());
    h.Step(2);
    EXPECT_NE(TalentCtrl::Instance(), nullptr);
    ASSERT_NE(LightingMgr::Instance(), nullptr);
    EXPECT_FALSE(LightingMgr::Instance()->lightings.empty());
    eng::GameObject* root = test::Harness::Find("Global");
    ASSERT_NE(root, nullptr);
    const auto actors = root->GetComponentsInChildren<PersonControllerBase>(true);
    EXPECT_FALSE(actors.empty()) << "the player's hero is built under the app root";
    for (PersonControllerBase* actor : actors) {
        SCOPED_TRACE(actor->gameObject().name());
        ASSERT_TRUE(actor->mSkillMgr);
        EXPECT_EQ(actor->mSkillMgr->personCtrl.get(), actor);
        ASSERT_TRUE(actor->magicInstance);
        EXPECT_EQ(actor->magicInstance->target.get(), &actor->gameObject());
    }
}

}  // namespace
