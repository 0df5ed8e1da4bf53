// The ranked opponents on the real ranked floor: run start, positioning, room travel, targets,
// kills and deaths.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/enemy/Enemy.h"
#include "battle/floor/EMiniMap.h"
#include "battle/pickups/GoldJump.h"
#include "battle/projectiles/Bullet.h"
#include "core/config/ConfigLoadMgr.h"
#include "engine/codec/Text.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/platform/Random.h"
#include "engine/scene/Resources.h"
#include "online/UIRevive_Pvp.h"
#include "player/hero/Person.h"
#include "player/skills/SkillMgr.h"
#include "support/RankedFixture.h"

namespace ranked_test {
namespace {

class VirtualPersonControllerTest : public RankedTest {
protected:
    void SetUp() override { ASSERT_TRUE(booted); }
    static int DanEntry(int dan, int star, bool hp) {
        const DanConfig* row = ConfigLoadMgr::danConfigMgr.GetData(dan);
        const std::vector<std::string> parts = eng::Split(hp ? row->virtualHp : row->virtualAttack, ';');
        return std::stoi(parts.at(static_cast<size_t>(star - 1)));
    }
    // Both sides of a fight made too tough to fall, so a test decides who dies.
    static void Toughen(PersonControllerBase& p) {
        p.property()->set_hpLimit(100000000);
        p.property()->set_hp(100000000);
    }
    static EMiniMapItem* Item(const char* roomID) {
        for (const auto& item : floors().miniMap()->items)
            if (item->roomID == roomID) return item.get();
        return nullptr;
    }
};

TEST_F(VirtualPersonControllerTest, RunStartTakesTheDanBaseAtItsStarAWeaponAndNoTaskStep) {
    data().tasksId[0] = 7;  // "Raise your max HP 3 times": the ReturnHpLimit task
    data().tasksPrograss[0] = 0;
    struct Case {
        int dan, star;
    };
    const Case cases[] = {{3, 1}, {3, 3}, {1, 2}, {5, 1}};
    std::vector<ZhuangBei> weapons;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dan " << c.dan << " star " << c.star);
        data().set_pvp_dan(c.dan);
        PvpMgr::pvpModel = PvpModel::Normal;
        run().SetVirtualPlayerDat();
        for (PvpVirtualPlayerDat* d : {&run().virtualPlayer1_dat, &run().virtualPlayer2_dat, &run().virtualPlayer3_dat})
            d->star = c.star;
        StartRun(2001, ChapterType::PVP);
        ASSERT_TRUE(WaitForRoom());
        h.Step();  // the opponents start the frame after they are placed
        for (int i = 0; i < 3; ++i) {
            VirtualPersonController& v = *Opponent(i);
            const Property& p = *v.property();
            EXPECT_NE(&p, hero().property()) << "a copy, not the hero's stats";
            EXPECT_EQ(p.hpLimit(), Property::kRankedHpBonus + DanEntry(c.dan, c.star, true));
            EXPECT_EQ(p.attack(), DanEntry(c.dan, c.star, false));
            EXPECT_EQ(p.hp(), p.hpLimit());
            EXPECT_EQ(v.lv(), 1);
            EXPECT_EQ(v.reviveUpgradeTimes, 3);
            const int off = v.pvpVirtualDat->fightValue - Global::GetFightValue(p.hpLimit(), p.attack());
            EXPECT_GE(off, -20);
            EXPECT_LE(off, 19);
            // One of the four weapons, and its attack speed sets the fire delays.
            ASSERT_NE(v.mPerson, nullptr);
            const ZhuangBei w = v.mPerson->weapon.useZhuangBei;
            weapons.push_back(w);
            EXPECT_EQ(p.weapon(), w);
            const float speed[] = {3.5f, 5.f, 2.f, 1.5f};
            EXPECT_FLOAT_EQ(p.attackSpeed, speed[static_cast<int>(w)]);
            EXPECT_FLOAT_EQ(v.fireCD_ft, 0.2f / p.attackSpeed);
            EXPECT_FLOAT_EQ(v.fireCD_bt, 0.8f / p.attackSpeed);
        }
    }
    EXPECT_EQ(data().tasksPrograss[0], 0) << "the opponents' full heals count no task step";
    std::sort(weapons.begin(), weapons.end());
    EXPECT_GE(std::unique(weapons.begin(), weapons.end()) - weapons.begin(), 2) << "the weapon is drawn";
}

TEST_F(VirtualPersonControllerTest, InTheHerosRoomItStandsOnALineOfFireAndElseWalksToOne) {
    ASSERT_TRUE(StartMatch());
    for (int i = 1; i < 3; ++i) Opponent(i)->gameObject().SetActive(false);
    VirtualPersonController& v = *Opponent(0);
    Toughen(v);
    Toughen(hero());
    v.Init(floors().miniMapItem());
    const eng::Vector3 heroAt = hero().transform().position();
    v.transform().set_position(heroAt + eng::Vector3(0.f, 0.f, 8.f));
    h.RunFor(1.5f);
    ASSERT_TRUE(v.agent->enabled()) << "the agent joins 1 s after it stands in the hero's room";
    EXPECT_TRUE(v.isAttacking());
    EXPECT_TRUE(v.canHitTarget());
    EXPECT_TRUE(v.agent->isStopped);
    // A wall between them: no line of fire, so it walks.
    eng::GameObject* wall = eng::GameObject::Create("TestWall");
    wall->transform().set_position(heroAt + eng::Vector3(0.f, 0.f, 4.f));
    auto* box = wall->AddComponent<eng::BoxCollider>();
    box->size = eng::Vector3(12.f, 3.f, 1.f);
    box->isStatic = true;
    h.Step(3);
    EXPECT_FALSE(v.canHitTarget());
    EXPECT_FALSE(v.agent->isStopped);
    EXPECT_EQ(v.mPerson->lastAnimation(), PersonAnimation::running);
    // The hero dead: it no longer holds back its room travel.
    hero().property()->set_hp(0);
    h.Step(2);
    EXPECT_FALSE(v.isAttacking());
}

TEST_F(VirtualPersonControllerTest, AnUnclearedRoomIsClearedInItsNameThenItMovesOneRoomTowardTheTower) {
    for (uint32_t seed : {11u, 12u, 13u}) {
        SCOPED_TRACE(seed);
        h.SetSeed(seed);
        ASSERT_TRUE(StartMatch());
        VirtualPersonController& v = *Opponent(0);
        EMiniMapItem* start = v.currentMapItem();
        ASSERT_NE(start, nullptr);
        Level* room = start->levelDat.get();
        ASSERT_FALSE(room->pass) << "the hero never entered it";
        const float from = eng::Time::time() - 0.5f;  // placed 0.4-0.5 s before the hero's room is up
        ASSERT_TRUE(StepUntil([&] { return room->pass; }, 30.f));
        const float cleared = eng::Time::time() - from;
        EXPECT_GE(cleared, 11.4f);
        EXPECT_LE(cleared, 24.1f);
        h.Step();
        EXPECT_EQ(v.currentMapItem(), tower().miniMapItem()) << "one room toward the tower, at once";
        EXPECT_TRUE(std::any_of(tower().miniMapItem()->levelDat->personControllers.begin(),
                                tower().miniMapItem()->levelDat->personControllers.end(),
                                [&](const auto& p) { return p.get() == &v; }));
        EXPECT_FALSE(std::any_of(room->personControllers.begin(), room->personControllers.end(),
                                 [&](const auto& p) { return p.get() == &v; }));
    }
}

TEST_F(VirtualPersonControllerTest, ARoomClearedByOthersWhileItWaitedIsNotClearedAgain) {
    ASSERT_TRUE(StartMatch());
    VirtualPersonController& v = *Opponent(0);
    Level* room = v.currentMapItem()->levelDat.get();
    ASSERT_FALSE(room->pass);
    h.RunFor(5.f);  // past its first pause: it waits 8-20 s to clear the room
    room->pass = true;  // cleared meanwhile by somebody else
    int ends = 0;
    ListenerOwner counter;
    room->levelEnd.AddListener(&counter, "count", [&ends] { ++ends; });
    const int exp = v.exp();
    ASSERT_TRUE(StepUntil([&] { return v.currentMapItem() != room->miniMapItem.get(); }, 25.f));
    EXPECT_EQ(ends, 0) << "no second clear, no second experience";
    EXPECT_EQ(v.exp(), exp);
}

TEST_F(VirtualPersonControllerTest, ItStaysInTheHerosRoomWhileTheHeroLives) {
    ASSERT_TRUE(StartMatch());
    for (int i = 1; i < 3; ++i) Opponent(i)->gameObject().SetActive(false);
    VirtualPersonController& v = *Opponent(0);
    Toughen(v);
    Toughen(hero());
    EMiniMapItem* heroRoom = floors().miniMapItem();
    v.Init(heroRoom);
    h.RunFor(30.f);
    EXPECT_EQ(v.currentMapItem(), heroRoom);
    hero().property()->set_hp(0);
    ASSERT_TRUE(StepUntil([&] { return v.currentMapItem() != heroRoom; }, 5.f));
    EXPECT_EQ(v.currentMapItem(), tower().miniMapItem());
}

TEST_F(VirtualPersonControllerTest, TheAxisTowardTheTowerUnderASeedAndTheFallback) {
    ASSERT_TRUE(StartMatch());
    StopOpponents();
    // A small map of its own: M at (0, 0), R right of it, U above it, the tower's room T at
    // (tx, 30), linked to nothing.
    auto item = [](const char* name, float x, float y) {
        eng::GameObject* g = eng::GameObject::Create(name);
        g->transform().set_localPosition({x, y, 0.f});
        return g->AddComponent<EMiniMapItem>();
    };
    EMiniMapItem* m = item("M", 0.f, 0.f);
    EMiniMapItem* r = item("R", 30.f, 0.f);
    EMiniMapItem* u = item("U", 0.f, 30.f);
    EMiniMapItem* t = item("T", 30.f, 30.f);
    m->link.right = r;
    m->link.up = u;
    eng::GameObject* towerRoom = eng::GameObject::Create("room_pvp_center");
    auto* level = towerRoom->AddComponent<Level>();
    level->set_enabled(false);
    level->miniMapItem = t;
    eng::Resources::Instantiate("SignalTower", &towerRoom->transform());
    h.Step();
    ASSERT_EQ(tower().miniMapItem(), t);
    VirtualPersonController& v = *Opponent(0);

    struct Case {
        float tx;      // the tower room's x (its y is 30)
        bool noUp;     // M has no up neighbour
        int minRight;  // of 200 moves, how many go right (at least / at most)
        int maxRight;
    };
    const Case cases[] = {
        {30.f, false, 80, 120},   // |dx| = |dz|: the horizontal move first half of the time
        {10.f, false, 0, 0},      // |dx| < |dz|: always up first
        {10.f, true, 200, 200},   // no up neighbour: the fallback goes right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tx);
        t->transform().set_localPosition({c.tx, 30.f, 0.f});
        m->link.up = c.noUp ? nullptr : u;
        h.SetSeed(7);
        int right = 0, up = 0;
        for (int i = 0; i < 200; ++i) {
            v.set_currentMapItem(m);
            v.MoveToSignalTower();
            right += v.currentMapItem() == r;
            up += v.currentMapItem() == u;
        }
        EXPECT_GE(right, c.minRight);
        EXPECT_LE(right, c.maxRight);
        EXPECT_EQ(right + up, 200);
    }
    v.set_currentMapItem(nullptr);
}

TEST_F(VirtualPersonControllerTest, ItAimsOnlyAtOtherActorsNeverAtEnemies) {
    ASSERT_TRUE(StartMatch());
    VirtualPersonController& a = *Opponent(0);
    VirtualPersonController& b = *Opponent(1);
    Opponent(2)->gameObject().SetActive(false);
    Toughen(a);
    Toughen(b);
    h.Step();
    // An enemy beside it in its own room: nothing to aim at.
    Level* room = a.currentMapItem()->levelDat.get();
    const EnemyConfig* row = ConfigLoadMgr::enemyConfigMgr.GetData("1");
    ASSERT_NE(row, nullptr);
    eng::GameObject* e = eng::Resources::Instantiate("Enemy/" + std::string(row->name), a.transform().position() + eng::Vector3(4.f, 0.f, 0.f),
                                                     eng::Quat::identity, &room->transform());
    ASSERT_NE(e, nullptr);
    e->GetComponent<Enemy>()->ConfigInit(room, "1", -1);
    // A shot leaves with the back cool-down set, so it never being set means no shot.
    bool fired = false;
    for (int i = 0; i < 120; ++i) {
        h.Step();
        fired = fired || a.fireCD_back || a.fireTimer > 0.f;
    }
    EXPECT_FALSE(fired);
    EXPECT_EQ(a.mPerson->lastAnimation(), PersonAnimation::wait01);
    // Another opponent in its room, 6 away: it fires at it.
    b.set_currentMapItem(a.currentMapItem());
    b.transform().set_position(a.transform().position() + eng::Vector3(-6.f, 0.f, 0.f));
    ASSERT_TRUE(StepUntil([&] { return a.fireCD_back; }, 2.f));
}

TEST_F(VirtualPersonControllerTest, KillsCreditTheAttackersRecord) {
    ASSERT_TRUE(StartMatch());
    StopOpponents();
    VirtualPersonController& v = *Opponent(0);
    v.Init(v.initMapItem() ? v.initMapItem() : floors().miniMap()->items[0].get());
    h.Step();
    auto bulletFrom = [](PersonControllerBase& shooter, int attack) {
        eng::GameObject* g = eng::Resources::Instantiate("Weapon/Bullet_BuQiang", eng::Vector3(-3000.f, 0.f, -3000.f),
                                                         eng::Quat::identity);
        Bullet* b = g->GetComponent<Bullet>();
        b->source_person = &shooter;
        b->set_attack(attack);
        return b;
    };
    // The hero's bullet kills the opponent: the hero's kill, the revive panel's killer untouched.
    UIRevive_Pvp::killerDat = nullptr;
    const int heroKills = run().selfPlayer_dat.kill;
    v.OnTriggerEnter(*bulletFrom(hero(), 1000000)->gameObject().GetComponent<eng::Collider>());
    EXPECT_EQ(v.property()->hp(), 0);
    EXPECT_EQ(run().selfPlayer_dat.kill, heroKills + 1);
    EXPECT_EQ(UIRevive_Pvp::killerDat, nullptr);
    // Its own bullet does nothing to it.
    h.RunFor(2.5f);  // dead, then respawned or revived on the spot
    ASSERT_GT(v.property()->hp(), 0);
    h.RunFor(2.1f);  // past the revive protection
    const int hp = v.property()->hp();
    v.OnTriggerEnter(*bulletFrom(v, 1000000)->gameObject().GetComponent<eng::Collider>());
    EXPECT_EQ(v.property()->hp(), hp);
    // The opponent's bullet kills the hero: the opponent's kill and the hero's killer.
    const int kills = v.pvpVirtualDat->kill;
    hero().OnTriggerEnter(*bulletFrom(v, 100000000)->gameObject().GetComponent<eng::Collider>());
    EXPECT_EQ(hero().property()->hp(), 0);
    EXPECT_EQ(v.pvpVirtualDat->kill, kills + 1);
    EXPECT_EQ(UIRevive_Pvp::killerDat, v.pvpVirtualDat);
    UIRevive_Pvp::killerDat = nullptr;
}

TEST_F(VirtualPersonControllerTest, DeathDropsCoinsGivesThreeFreeSkillsAndUsuallyRespawnsOutOfTheRange) {
    struct Case {
        int dan;
        int minRespawns, maxRespawns;  // of 200 deaths
    };
    const Case cases[] = {{3, 140, 180}, {1, 200, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dan);
        data().set_pvp_dan(c.dan);
        ASSERT_TRUE(StartMatch());
        h.SetSeed(21);
        for (int i = 1; i < 3; ++i) Opponent(i)->gameObject().SetActive(false);
        VirtualPersonController& v = *Opponent(0);
        EMiniMapItem* home = v.initMapItem();
        EMiniMapItem* centre = tower().miniMapItem();
        Level& centreRoom = *centre->levelDat;
        // Dying in the tower's range, in the tower's room.
        v.set_currentMapItem(centre);
        v.transform().set_position(tower().transform().position() + eng::Vector3(2.5f, 0.f, 0.f));
        h.Step(2);
        ASSERT_EQ(tower().targetWithinRange.size(), 1u);
        auto coinsIn = [](Level& room) {
            int n = 0;
            for (GoldJump* g : room.gameObject().GetComponentsInChildren<GoldJump>(true)) n += g != nullptr;
            return n;
        };
        const int coins = coinsIn(centreRoom);
        const size_t skills = v.mSkillMgr->getSkill.size();
        const int deaths = v.pvpVirtualDat->death;
        v.DeathUI();
        EXPECT_EQ(coinsIn(centreRoom), coins + 10);
        EXPECT_EQ(v.mSkillMgr->getSkill.size(), skills + 1);
        EXPECT_EQ(v.pvpVirtualDat->death, deaths + 1);
        EXPECT_EQ(v.property()->hp(), v.property()->hpLimit());
        EXPECT_TRUE(v.reviveGod());
        if (v.currentMapItem() == home) {
            EXPECT_TRUE(tower().targetWithinRange.empty()) << "respawned out of the range";
        }
        // The respawn odds; the free skills run out after three.
        int respawns = v.currentMapItem() == home;
        for (int i = 1; i < 200; ++i) {
            v.set_currentMapItem(centre);
            v.DeathUI();
            respawns += v.currentMapItem() == home;
        }
        EXPECT_EQ(v.mSkillMgr->getSkill.size(), skills + 3);
        EXPECT_EQ(v.reviveUpgradeTimes, 0);
        EXPECT_GE(respawns, c.minRespawns);
        EXPECT_LE(respawns, c.maxRespawns);
    }
}

}  // namespace
}  // namespace ranked_test
