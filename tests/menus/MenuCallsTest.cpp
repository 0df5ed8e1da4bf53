// What the framework calls in the menus: the offline ticket catch-up, the world map's chapter
// page, the new-equipment mark and the wear effect.
#include "support/AppFixture.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/platform/Clock.h"
#include "menus/ETicketShow.h"
#include "menus/UIMain.h"
#include "menus/equip/UIWeapon.h"
#include "menus/UIWorld.h"

using namespace app_test;

TEST_F(AppTest, OfflineTicketsAreCreditedFromTwoPeriodsOnUpToTheLimit) {
    ASSERT_TRUE(booted);
    struct Case {
        int tickets;
        double minutesAway;
        int expected;
        double clockMoves;  // minutes lastTicketTime moves on
    };
    const Case cases[] = {
        {12, 35, 15, 30},   // the part of a period already gone still counts toward the next
        {12, 15, 12, 0},    // one period is left to a shown counter
        {18, 180, 20, 180}, // capped, yet the clock moves the full periods
        {20, 600, 20, 0},   // at the limit nothing accrues
        {25, 600, 25, 0},
        {12, -60, 12, 0},   // a clock set back credits nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutesAway);
        data().set_ticket(c.tickets);
        const eng::DateTime since = eng::Clock::Now().AddMinutes(-c.minutesAway);
        data().lastTicketTime = since;
        ETicketShow::CalcOffLineTicket();
        EXPECT_EQ(data().ticket(), c.expected);
        EXPECT_EQ(data().lastTicketTime, since.AddMinutes(c.clockMoves));
    }
}

TEST_F(AppTest, SaveManagerShowsTheMarkPlaysTheWearEffectAndTheChapterPage) {
    ASSERT_TRUE(booted);
    // The main menu is built shown, so the mark is there from the start.
    ASSERT_NE(UIMain::Instance(), nullptr);
    EXPECT_FALSE(UIMain::Instance()->tip_newEquip->activeSelf());
    GameDataMgr::Instance()->GetEquip(2001, 1);
    EXPECT_TRUE(UIMain::Instance()->tip_newEquip->activeSelf());
    UIMain::Instance()->tip_newEquip->SetActive(false);
    GameDataMgr::Instance()->GetEquip(std::vector<int>{2002, 2003});
    EXPECT_TRUE(UIMain::Instance()->tip_newEquip->activeSelf());

    eng::GameObject* tab = eng::GameObject::Create("EquipTab", &panels().panel_uimain->transform());
    auto* weapon = tab->AddComponent<UIWeapon>();
    weapon->particleEquip = tab->AddComponent<eng::ParticleEffect>();
    weapon->particleEquip->playOnAwake = false;
    GameDataMgr::Instance()->UseEquip(data().equipDatPool.front(), 0);
    EXPECT_TRUE(weapon->particleEquip->isPlaying());

    eng::GameObject* map = eng::GameObject::Create("World", &panels().panel_uimain->transform());
    auto* world = map->AddComponent<UIWorld>();
    world->chapterMaps.clear();  // only the pages made here
    for (int i = 0; i < 3; ++i) {
        eng::GameObject* page = eng::GameObject::Create("Chapter" + std::to_string(i + 1), &map->transform());
        page->transform().set_localEulerAngles({0.f, 0.f, 30.f});
        world->chapterMaps.emplace_back(page);
    }
    GameData server = data();
    server.currentChapter = 2;
    ASSERT_TRUE(GameDataMgr::Instance()->SetDat(server.ToCompressDat()));
    EXPECT_FALSE(world->chapterMaps[0]->activeSelf());
    EXPECT_TRUE(world->chapterMaps[1]->activeSelf());
    EXPECT_FALSE(world->chapterMaps[2]->activeSelf());
    EXPECT_EQ(world->chapterMaps[1]->transform().localRotation(), eng::Quaternion(1.f, 0.f, 0.f, 0.f));
}
