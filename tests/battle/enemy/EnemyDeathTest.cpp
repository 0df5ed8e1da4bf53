// The death sequence: once under many hits, kill skills (drone or dog, death bomb, frost, light
// rays), the removal 2 s later, and the drops with their limits.
#include <gtest/gtest.h>

#include <set>

#include "battle/pickups/GoldJump.h"
#include "battle/projectiles/Bullet.h"
#include "player/hero/WeaponMgr.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/Random.h"
#include "player/allies/Dog.h"
#include "player/allies/UAV.h"
#include "tests/battle/enemy/EnemyWorld.h"

namespace enemy_test {

// A kind that exposes the home-item roll.
class DroppingEnemy : public TestEnemy {
public:
    using Enemy::DropHomeItem;
};

// Gives row "0" known numbers before each test, so a spawned enemy has 100 hp, no growth per level
// and no coins unless the test changes the row first. It also makes sure both ally templates can
// be instantiated, which the summoning test needs.
class EnemyDeathTest : public EnemyWorld {
protected:
    // Instance ids of coins and pills that existed before a kill. The drop test subtracts them, so
    // leftovers from an earlier case are not counted as new drops.
    std::set<int> preCoins, prePills;
    EnemyDeathTest() {
        Row("0").hp = 100;
        Row("0").hpUpgrade = 0;
        Row("0").coin = 0;
        for (const char* path : {"Partner/UAV", "Partner/Dog"}) {
            if (eng::Resources::HasTemplate(path)) continue;
            const bool uav = std::string(path) == "Partner/UAV";
            // The flag is captured by value because the factory runs long after this loop
            // iteration has ended.
            eng::Resources::RegisterTemplate(path, [uav] {
                eng::GameObject* g = eng::GameObject::Create(uav ? "UAV" : "Dog");
                if (uav) g->AddComponent<UAV>();
                else g->AddComponent<Dog>();
                return g;
            });
        }
    }
};

// The first lethal value wins: hp stays at -5, and the later -50, 0 and burn change nothing.
// Counting, collider, bar and clip are checked before a frame is stepped, so they must already be
// settled when set_hp returns.
TEST_F(EnemyDeathTest, SeveralHitsInOneFrameKillOnceAndTheBodyGoesTwoSecondsLater) {
    ASSERT_TRUE(booted);
    TestEnemy* e = Spawn("0", {0.f, 0.f, 0.f});
    // These pointers turn false once their object is destroyed, so they can still be asked after
    // the removal, when a raw pointer would dangle.
    eng::ObjectPtr<TestEnemy> alive(e);
    eng::ObjectPtr<eng::GameObject> bar(&e->_hpBar->gameObject());
    e->set_hp(-5);
    e->set_hp(-50);
    e->set_hp(0);
    // A burn on a living enemy takes its first tick at once, so a dead one has to refuse it or hp
    // would drop below -5.
    e->EnableBurn();
    EXPECT_EQ(e->deaths, 1);
    EXPECT_EQ(e->hp(), -5);
    EXPECT_EQ(level->EnemyCount(), 0);
    EXPECT_TRUE(e->moveEnd());
    EXPECT_FALSE(e->_hpBar->barObj->activeSelf()) << "the bar is cleared";
    EXPECT_FALSE(e->GetComponent<eng::BoxCollider>()->enabled());
    EXPECT_TRUE(e->ani->GetClip("death")->isPlaying());
    // 1.9 s and then 0.2 s more bracket the removal at 2 s from both sides.
    h.RunFor(1.9f);
    EXPECT_TRUE(alive);
    h.RunFor(0.2f);
    EXPECT_FALSE(alive);
    EXPECT_FALSE(bar) << "the bar goes with its enemy";
}

TEST_F(EnemyDeathTest, AKindWithoutADeathClipHidesItsModel) {
    ASSERT_TRUE(booted);
    TestEnemy* e = Spawn("0", {0.f, 0.f, 0.f});
    eng::GameObject* model = eng::GameObject::Create("bare", &e->transform());
    // The fresh Animation has no clips, so death finds nothing to play and switches off the object
    // that carries it instead.
    e->ani = model->AddComponent<eng::Animation>();
    e->set_hp(0);
    EXPECT_FALSE(model->activeSelf());
}

// The summons are rolled per kill, so the totals over 60 kills have only low floors, while the
// limit of one ally is checked after each single kill.
TEST_F(EnemyDeathTest, AKillSummonsADroneOrADogNeverBoth) {
    ASSERT_TRUE(booted);
    skills->enable_UAV = true;
    skills->enable_Dog = true;
    int drones = 0, dogs = 0;
    for (int i = 0; i < 60; ++i) {
        const int uav0 = CountNamed("UAV"), dog0 = CountNamed("Dog");
        Spawn("0", {0.f, 0.f, 0.f})->set_hp(0);
        // Allies from earlier kills may still be around, so the counts are compared with those
        // taken just before this kill.
        const int du = CountNamed("UAV") - uav0, dd = CountNamed("Dog") - dog0;
        EXPECT_LE(du + dd, 1) << "kill " << i;
        drones += du;
        dogs += dd;
    }
    EXPECT_GT(drones, 5);
    EXPECT_GT(dogs, 3);
    for (const auto& o : eng::Engine::Current().objects())
        if (UAV* u = o->GetComponent<UAV>()) {
            // A drone has to be tied to the room's hero, even though it was a dying enemy that
            // brought it in.
            EXPECT_EQ(u->personSource.get(), hero);
        }
}

TEST_F(EnemyDeathTest, BloodsuckingHealsTheRoomHero) {
    ASSERT_TRUE(booted);
    skills->bloodsucking = true;
    hero->property()->set_hp(500);
    Spawn("0", {0.f, 0.f, 0.f})->set_hp(0);
    // The kill is worth 20 hp here: 500 becomes 520 before a frame passes.
    EXPECT_EQ(hero->property()->hp(), 520);
}

// The bomb deals a fifth of the dying enemy's maximum hp. a has 1000, so b (150) and c (400) each
// lose 200: b dies and c keeps 200. b's own bomb is 150 / 5 = 30, enough for d with 20. d stands 8
// from a and c stands 8 from b, so neither is reached by the other bomb.
TEST_F(EnemyDeathTest, DeathBombChainsThroughNeighbours) {
    ASSERT_TRUE(booted);
    skills->deathBomb = true;
    // The row is rewritten before each Spawn because an enemy takes its hp from the row when it is
    // configured; later changes leave those already standing alone.
    Row("0").hp = 1000;
    TestEnemy* a = Spawn("0", {0.f, 0.f, 0.f});  // bomb: 200 to each within 5
    Row("0").hp = 150;
    TestEnemy* b = Spawn("0", {4.f, 0.f, 0.f});  // dies; its bomb: 30
    Row("0").hp = 400;
    TestEnemy* c = Spawn("0", {-4.f, 0.f, 0.f});  // survives with 200
    Row("0").hp = 20;
    TestEnemy* d = Spawn("0", {8.f, 0.f, 0.f});  // only near b: dies from b's bomb
    // No frame is stepped after this, so the whole chain has to run inside this one call, with b's
    // death nested in a's.
    a->set_hp(0);
    EXPECT_EQ(b->deaths, 1);
    EXPECT_EQ(d->deaths, 1);
    EXPECT_EQ(c->deaths, 0);
    EXPECT_EQ(c->hp(), 200);
    EXPECT_EQ(level->EnemyCount(), 1);
}

// b at distance 3 freezes and c at distance 9 does not, both within the killing call.
TEST_F(EnemyDeathTest, FrostDeathFreezesNeighbours) {
    ASSERT_TRUE(booted);
    skills->deathRay_of_frost = true;
    TestEnemy* a = Spawn("0", {0.f, 0.f, 0.f});
    TestEnemy* b = Spawn("0", {3.f, 0.f, 0.f});
    TestEnemy* c = Spawn("0", {9.f, 0.f, 0.f});
    a->set_hp(0);
    EXPECT_TRUE(b->frozen());
    EXPECT_FALSE(c->frozen());
}

// Each ray carries a fifth of the dead enemy's maximum hp: 500 gives an attack of 100. The rays
// start one unit above the body and are turned 60 degrees apart, at 0, 60, 120 and so on up to
// 300.
TEST_F(EnemyDeathTest, LightDeathSendsSixRaysRoundTheBody) {
    ASSERT_TRUE(booted);
    skills->deathRay_of_light = true;
    WeaponMgr* weapons = WeaponMgr::Instance();
    // The rays get their template path from the weapon manager, so one is created when the scene
    // has none.
    if (!weapons) weapons = eng::GameObject::Create("WeaponMgr")->AddComponent<WeaponMgr>();
    // A path of its own gives the rays a unique object name, by which they can be found below.
    weapons->ray_of_light = "Test/EnemyDeathRay";
    eng::Resources::RegisterTemplate("Test/EnemyDeathRay", [] {
        eng::GameObject* g = eng::GameObject::Create("EnemyDeathRay");
        g->AddComponent<Bullet>();
        return g;
    });
    Row("0").hp = 500;
    TestEnemy* e = Spawn("0", {1.f, 0.f, 2.f});
    e->set_hp(0);
    std::vector<Bullet*> rays;
    // The angle check uses the index as the ray number, so this relies on the object list keeping
    // the order of creation.
    for (const auto& o : eng::Engine::Current().objects())
        if (o->name() == "EnemyDeathRay") rays.push_back(o->GetComponent<Bullet>());
    ASSERT_EQ(rays.size(), 6u);
    for (size_t i = 0; i < rays.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rays[i]->attack(), 100);
        EXPECT_EQ(rays[i]->speed, 7.f);
        EXPECT_TRUE(rays[i]->pierce);
        EXPECT_TRUE(rays[i]->noAudio);
        EXPECT_EQ(rays[i]->source_person.get(), hero);
        EXPECT_EQ(rays[i]->transform().position(), eng::Vector3(1.f, 1.f, 2.f));
        EXPECT_NEAR(rays[i]->transform().eulerAngles().y, 60.f * static_cast<float>(i), 0.01f);
    }
    // Templates are registered globally, so this one is taken out again before other tests run.
    eng::Resources::UnregisterTemplate("Test/EnemyDeathRay");
}

TEST_F(EnemyDeathTest, DustOnRemovalDuringPlayButNotAtASceneSwap) {
    ASSERT_TRUE(booted);
    // Only active effects count; one that is switched off is no visible dust.
    auto dust = [] {
        int n = 0;
        for (const auto& o : eng::Engine::Current().objects())
            if (o->name() == "DustDirtyPoof" && o->activeSelf()) ++n;
        return n;
    };
    const int before = dust();
    // The effect is checked right after Destroy, without a step, so it has to come from the
    // removal itself and not from a later frame.
    eng::Destroy(&Spawn("0", {0.f, 0.f, 0.f})->gameObject());
    EXPECT_EQ(dust(), before + 1);
    Spawn("0", {2.f, 0.f, 0.f});
    const int beforeSwap = dust();
    // Loading a scene removes the second enemy too, but that must add no dust. The count before
    // the swap already includes the first enemy's effect, so the equality also needs that one to
    // outlast the load.
    h.LoadScene("EnemyTestEmpty", [] {});
    EXPECT_EQ(dust(), beforeSwap);
}

// Each case kills one enemy and follows its drops until the body is gone. Five coins must give
// exactly five. Of forty, twenty are certain and the others are left to chance, hence the range 20
// to 40. A pill dropper leaves four pills, and a home raid leaves nothing but smoke.
TEST_F(EnemyDeathTest, CoinsPillsAndNoDropsInARaid) {
    ASSERT_TRUE(booted);
    struct Case {
        const char* what;
        ChapterType kind;
        int coins;
        bool pill;
        int minCoins, maxCoins, wantPills;
    };
    const Case cases[] = {
        {"no coins", ChapterType::Normal, 0, false, 0, 0, 0},
        {"five coins and pills", ChapterType::Normal, 5, true, 5, 5, 4},
        {"forty coins: the first twenty always", ChapterType::Normal, 40, false, 20, 40, 0},
        {"home raid drops nothing", ChapterType::Home, 5, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        run->chapterType = c.kind;
        Row("0").coin = c.coins;
        // Pickups may fly to the hero and go: every coin and pill ever seen counts.
        std::set<int> seenCoins, seenPills;
        // Collects ids in sets, so a pickup seen over many frames counts once. Objects already
        // being destroyed are skipped.
        auto look = [&](bool before) {
            for (const auto& o : eng::Engine::Current().objects()) {
                if (o->destroying()) continue;
                if (o->name() == "Coin") (before ? preCoins : seenCoins).insert(o->GetInstanceID());
                if (o->name() == "pill") (before ? prePills : seenPills).insert(o->GetInstanceID());
            }
        };
        preCoins.clear();
        prePills.clear();
        // The baseline is taken before the enemy exists, so whatever turns up later belongs to
        // this case.
        look(true);
        TestEnemy* e = Spawn("0", {0.f, 0.f, 0.f});
        // Set after Spawn but before the kill, since the drop is decided by the death.
        e->dropPill = c.pill;
        const size_t smokes = level->smokes().size();
        e->set_hp(0);
        EXPECT_EQ(level->smokes().size(), smokes + (c.kind == ChapterType::Home ? 1u : 0u)) << "raids leave smoke";
        if (c.coins > 0 && c.kind != ChapterType::Home) {
            int underRoom = 0;  // the first coin drops at once, as a child of the room
            for (eng::Transform* child : level->transform().children())
                if (child->gameObject().name() == "Coin") ++underRoom;
            EXPECT_GE(underRoom, 1);
        }
        eng::ObjectPtr<TestEnemy> alive(e);
        // Coins after the first may appear while the body lies there, so the loop runs until the
        // enemy is destroyed. It looks before it steps, so drops made in the killing call are
        // recorded before they can fly off.
        while (alive) {
            look(false);
            h.Step();
        }
        for (int id : preCoins) seenCoins.erase(id);
        for (int id : prePills) seenPills.erase(id);
        const int coins = static_cast<int>(seenCoins.size());
        EXPECT_GE(coins, c.minCoins);
        EXPECT_LE(coins, c.maxCoins);
        EXPECT_EQ(static_cast<int>(seenPills.size()), c.wantPills);
    }
}

// Stock at home plus pickups of the current run must stay below the limit for the home level, and
// the enemy must be on the run's list. The random roll is forced to succeed, so a zero can only
// come from one of these rules.
TEST_F(EnemyDeathTest, HomeItemsDropOnlyBelowTheHomeLevelLimit) {
    ASSERT_TRUE(booted);
    // The table's first unlockType-1 item and its enemy.
    const HomeEditorItemConfig* item = nullptr;
    for (const HomeEditorItemConfig& r : ConfigLoadMgr::homeEditorConfigMgr.list)
        if (r.unlockType == 1 && !item) item = &r;
    ASSERT_NE(item, nullptr);
    run->homeEnemy_canDrop = {std::string(item->inGameID)};
    data().set_homeLv(1);
    const int limit = ConfigLoadMgr::expConfigMgr.GetData(1)->editItemLimit;
    ASSERT_GT(limit, 0);

    // A seed whose next float draw is 99.8 or more: the 0.2% roll succeeds.
    uint32_t lucky = 0;
    // The search starts at 1 because 0 means that nothing was found. About one seed in 500 fits,
    // so the range is ample.
    for (uint32_t s = 1; s < 200000; ++s) {
        eng::Random::InitState(s);
        if (eng::Random::Range(0.f, 100.f) >= 99.8f) {
            lucky = s;
            break;
        }
    }
    ASSERT_NE(lucky, 0u);

    auto roll = [&] {
        eng::GameObject* g = eng::GameObject::Create("Dropper");
        auto* e = g->AddComponent<DroppingEnemy>();
        e->ConfigInit(level, std::string(item->inGameID), -1);
        const int before = CountNamed("HomeEle");
        // Seeded right before the drop, so random draws made while the enemy is built cannot use
        // up the lucky number.
        eng::Random::InitState(lucky);
        e->DropHomeItem();
        return CountNamed("HomeEle") - before;
    };
    // One below the limit still leaves room for one item.
    GameDataMgr::Instance()->GetHomeEditItem(item->id).count = limit - 1;
    EXPECT_EQ(roll(), 1);
    int goodsId = 0;
    // Pickups of a run are keyed by goods id, not item id, so the matching goods row of kind 1 has
    // to be found first.
    for (const GoodsConfig& g : ConfigLoadMgr::goodsConfigMgr.list)
        if (g.kind == 1 && g.shiftID == item->id && goodsId == 0) goodsId = g.id;
    run->getHomeEles[goodsId] = 1;  // one picked up in this run reaches the limit
    EXPECT_EQ(roll(), 0);
    run->getHomeEles.clear();
    // Now the stock reaches the limit alone, with the run's pickups cleared.
    GameDataMgr::Instance()->GetHomeEditItem(item->id).count = limit;
    EXPECT_EQ(roll(), 0);
    // With no stock the limit cannot be the reason, which leaves the empty list as the only thing
    // that stops the drop.
    GameDataMgr::Instance()->GetHomeEditItem(item->id).count = 0;
    run->homeEnemy_canDrop.clear();
    EXPECT_EQ(roll(), 0) << "an enemy outside the list never drops";
}

}  // namespace enemy_test

namespace enemy_test {

// Every effect, sound and template path the enemy base plays or makes is shipped.
TEST_F(EnemyDeathTest, EffectsSoundsAndTemplatesItNamesExist) {
    ASSERT_TRUE(booted);
    // The names are looked up under "Effect/". The list is kept by hand, so an effect newly used
    // by the enemy base is covered only once it is added here.
    for (const char* fx : {"SparkExplosion", "RoundHitBlue", "SmallExplosionFire", "SmallExplosionFire_small",
                           "DustDirtyPoof", "SwordSpinYellow", "FrostDeath", "MagicDust_blue", "MagicDust_red",
                           "MagicDust_purple"})
        EXPECT_TRUE(eng::Resources::HasTemplate(std::string("Effect/") + fx)) << fx;
    for (const char* sound : {"DropExp", "Beattackedbyknife", "etfx_explosion_rocket"})
        EXPECT_TRUE(eng::AudioClip::Load(std::string("Audio/") + sound).ok()) << sound;
    for (const char* path : {"Other/Coin", "Other/pill", "Other/HomeEle", "Other/halo_enemy", "Other/halo_shadow",
                             "UI/EnemyHpBar", "UI/HeroHpBar"})
        EXPECT_TRUE(eng::Resources::HasTemplate(path)) << path;
}

}  // namespace enemy_test
