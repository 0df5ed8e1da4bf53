// Hero bullets in a room: pierce and ricochet losses, wall rebounds and returns, light rays with
// their app-wide cool-down, the life time, the shooter's own collider and solid contacts with
// characters.
#include <cmath>

#include "ShotRoom.h"
#include "core/app/Global.h"
#include "engine/scene/Resources.h"
#include "core/effects/EffectManager.h"
#include "engine/audio/AudioClip.h"
#include "player/hero/WeaponMgr.h"
#include "player/pvp/VirtualPersonController.h"

using namespace shots_test;
using eng::Vector3;

namespace {

// Counts the solid contacts its object hears from enemies (characters).
struct SolidLog : eng::Component {
    int withCharacters = 0;
    void OnCollisionEnter(const eng::Collision& c) override {
        if (c.collider && !c.collider->isStatic) ++withCharacters;
    }
};

class BulletTest : public ShotRoomTest {
protected:
    // Effect instances of that name shown now.
    static int ShownEffects(const std::string& name) {
        int n = 0;
        for (const auto& o : eng::Engine::Current().objects())
            if (o->name() == name && o->activeInHierarchy() && !o->destroying()) ++n;
        return n;
    }
    static int CountBullets() {
        int n = 0;
        for (const auto& o : eng::Engine::Current().objects())
            if (!o->destroying() && o->GetComponent<Bullet>()) ++n;
        return n;
    }
};

TEST_F(BulletTest, PiercingLosesThirtyPerCentOfWhatIsLeftAtEachEnemyAndAPlainBulletStopsAtTheFirst) {
    ASSERT_TRUE(booted);
    Enemy* e[4];
    for (int i = 0; i < 4; ++i) e[i] = MakeEnemy(Vector3(3.f * static_cast<float>(i), 0.f, 20.f));
    Bullet* piercing = MakeBullet(Vector3(-4.f, 0.f, 20.f), 90.f, 100);
    piercing->pierce = true;
    Enemy* f[2] = {MakeEnemy(Vector3(0.f, 0.f, 30.f)), MakeEnemy(Vector3(3.f, 0.f, 30.f))};
    eng::ObjectPtr<eng::GameObject> plain(&MakeBullet(Vector3(-4.f, 0.f, 30.f), 90.f, 100)->gameObject());
    RunFor(0.5f);
    EXPECT_EQ(Hits(e[0]), std::vector<int>{100});
    EXPECT_EQ(Hits(e[1]), std::vector<int>{70});
    EXPECT_EQ(Hits(e[2]), std::vector<int>{49});
    EXPECT_EQ(Hits(e[3]), std::vector<int>{35});
    EXPECT_EQ(piercing->attack(), 25);
    EXPECT_EQ(piercing->atk_30(), 7);
    EXPECT_EQ(Hits(f[0]), std::vector<int>{100});
    EXPECT_TRUE(Hits(f[1]).empty());
    EXPECT_FALSE(plain);
}

TEST_F(BulletTest, RicochetsThreeTimesThenVanishesAndNeedsAnEnemyNeighbour) {
    ASSERT_TRUE(booted);
    // Two enemies 5 apart: the bullet bounces between them until its three ricochets are spent.
    Enemy* a = MakeEnemy(Vector3(0.f, 0.f, 20.f));
    Enemy* b = MakeEnemy(Vector3(5.f, 0.f, 20.f));
    Bullet* shot = MakeBullet(Vector3(-4.f, 0.f, 20.f), 90.f, 100);
    shot->shiftShoot = true;
    eng::ObjectPtr<eng::GameObject> shotObj(&shot->gameObject());
    RunFor(1.f);
    EXPECT_EQ(Hits(a), (std::vector<int>{100, 49}));
    EXPECT_EQ(Hits(b), (std::vector<int>{70, 35}));
    EXPECT_FALSE(shotObj);

    // Alone (nobody within 8): a plain ricochet bullet vanishes, a piercing one flies on.
    // A struck hero that is not the shooter has no neighbours either, even with an enemy near.
    Level* far = MakeRoom("far");
    MakeEnemy(Vector3(0.f, 0.f, 40.f), far);
    MakeEnemy(Vector3(20.f, 0.f, 40.f), far);
    eng::GameObject* other = MakeSolid(Vector3(0.f, 0.f, 50.f), Vector3(1.f), "Player");
    other->GetComponent<eng::BoxCollider>()->isStatic = false;
    MakeEnemy(Vector3(3.f, 0.f, 50.f), far);
    struct Case {
        bool pierce;
        float z;
        bool survives;
    };
    for (const Case c : {Case{false, 40.f, false}, Case{true, 40.f, true}, Case{false, 50.f, false}}) {
        Bullet* s = MakeBullet(Vector3(-3.f, 0.f, c.z), 90.f, 100);
        s->shiftShoot = true;
        s->pierce = c.pierce;
        eng::ObjectPtr<Bullet> sp(s);
        RunFor(0.15f);
        ASSERT_EQ(static_cast<bool>(sp), c.survives) << c.pierce << " " << c.z;
        if (sp) {
            EXPECT_EQ(sp->shfitTimes, 2);
            EXPECT_EQ(sp->attack(), 70);
            EXPECT_NEAR(sp->transform().eulerAngles().y, 90.f, 0.01f);  // not turned
            eng::Destroy(&sp->gameObject());
        }
    }
}

TEST_F(BulletTest, ReboundsTwiceShowingItsEffectEvenWhenSilentThenTheThirdWallDestroys) {
    ASSERT_TRUE(booted);
    MakeWall(Vector3(3.f, 0.f, 20.f), Vector3(0.5f, 1.f, 10.f));
    MakeWall(Vector3(-3.f, 0.f, 20.f), Vector3(0.5f, 1.f, 10.f));
    Bullet* shot = MakeBullet(Vector3(0.f, 0.f, 20.f), 90.f, 100);
    shot->rebound = true;
    shot->noAudio = true;
    eng::ObjectPtr<Bullet> sp(shot);
    RunFor(0.1f);
    ASSERT_TRUE(sp);
    EXPECT_EQ(sp->reboundTimes, 1);
    EXPECT_LT(sp->transform().forward().x, -0.99f);  // mirrored on the wall's normal
    EXPECT_EQ(ShownEffects("BulletExplosionFire"), 1);
    RunFor(0.15f);
    ASSERT_TRUE(sp);
    EXPECT_EQ(sp->reboundTimes, 0);
    EXPECT_GT(sp->transform().forward().x, 0.99f);
    RunFor(0.15f);
    EXPECT_FALSE(sp);
    EXPECT_EQ(ShownEffects("BulletExplosionFire"), 2);  // the silent destroying contact shows nothing
}

TEST_F(BulletTest, TheHerosShippedBulletMeetsWallsSoItCanRebound) {
    ASSERT_TRUE(booted);
    MakeWall(Vector3(3.f, 0.f, 20.f), Vector3(0.5f, 1.f, 10.f));
    eng::GameObject* g = eng::Resources::Instantiate("Weapon/Bullet_BuQiang", Vector3(0.f, 0.f, 20.f),
                                                     eng::Quat::Euler(0.f, 90.f, 0.f));
    ASSERT_NE(g, nullptr);
    Bullet* shot = g->GetComponent<Bullet>();
    ASSERT_NE(shot, nullptr);
    shot->source_person = Hero();
    shot->rebound = true;
    eng::ObjectPtr<Bullet> sp(shot);
    RunFor(0.1f);
    ASSERT_TRUE(sp);
    EXPECT_EQ(sp->reboundTimes, 1);
    EXPECT_LT(sp->transform().forward().x, -0.99f);
}

TEST_F(BulletTest, AReturningBulletGainsFortyPerCentAndASecondWallOnTheWayBackDestroysIt) {
    ASSERT_TRUE(booted);
    // Out from the hero to a wall and back: destroyed on reaching the hero.
    MakeWall(heroPos + Vector3(0.f, 0.f, 6.f), Vector3(10.f, 1.f, 0.5f));
    Bullet* back = MakeBullet(heroPos, 0.f, 100);
    back->goHome = true;
    back->hurtAdd40_bulletBack = true;
    back->homeTarget = &Hero()->gameObject();
    eng::ObjectPtr<Bullet> bp(back);
    RunFor(0.2f);
    ASSERT_TRUE(bp);
    EXPECT_TRUE(bp->_isFollow);
    EXPECT_EQ(bp->attack(), 140);
    EXPECT_LT(bp->transform().forward().z, -0.99f);
    RunFor(0.3f);
    EXPECT_FALSE(bp);

    // Home lies behind a second wall: the way back ends there.
    eng::GameObject* home = eng::GameObject::Create("home");
    home->transform().set_position(Vector3(0.f, 0.f, 0.f));
    MakeWall(Vector3(0.f, 0.f, 14.f), Vector3(10.f, 1.f, 0.5f));
    MakeWall(Vector3(0.f, 0.f, 26.f), Vector3(10.f, 1.f, 0.5f));
    Bullet* blocked = MakeBullet(Vector3(0.f, 0.f, 20.f), 0.f, 100);
    blocked->goHome = true;
    blocked->homeTarget = home;
    eng::ObjectPtr<Bullet> blp(blocked);
    RunFor(0.25f);
    ASSERT_TRUE(blp);
    EXPECT_TRUE(blp->_isFollow);
    EXPECT_EQ(blp->attack(), 100);  // no bonus without the perk
    RunFor(0.3f);
    EXPECT_FALSE(blp);
}

TEST_F(BulletTest, LightRaysComeFromOneContactPerTenthOfASecondAcrossEveryShooter) {
    ASSERT_TRUE(booted);
    WeaponMgr* weapons = WeaponMgr::Instance();
    ASSERT_NE(weapons, nullptr);
    ASSERT_TRUE(eng::Resources::HasTemplate(weapons->ray_of_light)) << weapons->ray_of_light;
    const int before = CountBullets();
    // Two shooters' bullets strike two enemies in the same frame.
    Enemy* a = MakeEnemy(Vector3(0.f, 0.f, 20.f));
    Enemy* b = MakeEnemy(Vector3(0.f, 0.f, 40.f));
    Bullet* s1 = MakeBullet(Vector3(-2.f, 0.f, 20.f), 90.f, 100);
    Bullet* s2 = MakeBullet(Vector3(-2.f, 0.f, 40.f), 90.f, 100);
    s2->source_person = static_cast<PersonControllerBase*>(GameMgr::Instance()->virtualPlayer1_controller);
    s1->ray_of_light = s2->ray_of_light = true;
    s1->pierce = s2->pierce = true;
    RunFor(0.1f);
    // The rays leave from inside the first enemy, which reads their 60 % first.
    EXPECT_EQ(Hits(a), (std::vector<int>{100, 60, 60}));
    EXPECT_EQ(Hits(b), std::vector<int>{100});  // the second contact of the frame sends none
    std::vector<Bullet*> rays;
    for (const auto& o : eng::Engine::Current().objects())
        if (Bullet* r = o->GetComponent<Bullet>(); r && r != s1 && r != s2 && !o->destroying()) rays.push_back(r);
    ASSERT_EQ(static_cast<int>(rays.size()) - before, 2);
    for (Bullet* r : rays) {
        if (r->speed != 10.f) continue;  // a bullet of the hero's own, not a ray
        EXPECT_TRUE(r->pierce);
        EXPECT_TRUE(r->noAudio);
        EXPECT_EQ(r->attack(), 60 - 18);  // and then lose 30 % piercing it
        const float yaw = r->transform().eulerAngles().y;
        EXPECT_TRUE(std::fabs(yaw - 0.f) < 0.1f || std::fabs(yaw - 180.f) < 0.1f) << yaw;
    }
    EXPECT_TRUE(Global::Instance()->ray_of_light_cd());
    RunFor(0.1f);
    EXPECT_FALSE(Global::Instance()->ray_of_light_cd());
}

TEST_F(BulletTest, ABulletLivesFiveSecondsAndAStaticOneStaysPutThroughHits) {
    ASSERT_TRUE(booted);
    eng::ObjectPtr<Bullet> lost(MakeBullet(Vector3(0.f, 0.f, 20.f), 90.f, 100));
    Enemy* e = MakeEnemy(Vector3(0.f, 0.f, 30.f));
    Bullet* laser = MakeBullet(Vector3(0.f, 0.f, 30.f), 90.f, 80);
    laser->isStatic = true;
    eng::ObjectPtr<Bullet> lp(laser);
    RunFor(4.9f);
    EXPECT_TRUE(lost);
    RunFor(0.15f);
    EXPECT_FALSE(lost);
    RunFor(1.f);
    ASSERT_TRUE(lp);
    test::ExpectNear(lp->transform().position(), Vector3(0.f, 0.f, 30.f));
    EXPECT_EQ(Hits(e), std::vector<int>{80});
}

TEST_F(BulletTest, ItsOwnShootersColliderIsIgnoredEntirely) {
    ASSERT_TRUE(booted);
    // Fired from inside the hero toward an enemy, with every contact behaviour switched on.
    Enemy* e = MakeEnemy(heroPos + Vector3(4.f, 0.f, 0.f));
    Bullet* shot = MakeBullet(heroPos, 90.f, 100);
    shot->shiftShoot = true;
    shot->ray_of_light = true;
    const int before = CountBullets();
    RunFor(0.05f);
    EXPECT_EQ(shot->shfitTimes, 3);
    EXPECT_EQ(shot->attack(), 100);
    EXPECT_EQ(CountBullets(), before);
    EXPECT_FALSE(Global::Instance()->ray_of_light_cd());
    RunFor(0.2f);
    EXPECT_EQ(Hits(e), (std::vector<int>{100, 60, 60}));  // the rays came at the enemy
}

TEST_F(BulletTest, SolidContactsWithCharactersChangeNothing) {
    ASSERT_TRUE(booted);
    Enemy* e = MakeEnemy(Vector3(0.f, 0.f, 20.f));
    Bullet* shot = MakeBullet(Vector3(-4.f, 0.f, 20.f), 90.f, 100);
    shot->pierce = shot->rebound = shot->goHome = true;
    shot->homeTarget = &Hero()->gameObject();
    auto* log = shot->gameObject().AddComponent<SolidLog>();
    RunFor(0.3f);
    EXPECT_EQ(Hits(e), std::vector<int>{100});
    EXPECT_GE(log->withCharacters, 1);  // the engine does report it
    EXPECT_EQ(shot->reboundTimes, 2);
    EXPECT_FALSE(shot->_isFollow);
    EXPECT_GT(shot->transform().position().x, 4.f);
    EXPECT_GT(shot->transform().forward().x, 0.99f);
}

TEST_F(BulletTest, TheLobArcEndsAtItsTargetWithItsEndEffects) {
    ASSERT_TRUE(booted);
    Bullet* missile = MakeBullet(Vector3(0.f, 2.f, 20.f), 0.f, 100);
    missile->triggerEffect->desEffect = "SpikyExplosionFire";
    eng::ObjectPtr<Bullet> mp(missile);
    missile->MovementType1(Vector3(0.f, 2.f, 20.f), Vector3(0.f, 0.f, 30.f));
    // Two straight legs through the midpoint raised by half the distance: about 14.4 at 40/s.
    RunFor(0.2f);
    ASSERT_TRUE(mp);
    EXPECT_GT(mp->transform().position().y, 2.f);
    RunFor(0.25f);
    EXPECT_FALSE(mp);
    EXPECT_EQ(ShownEffects("SpikyExplosionFire"), 1);
}

}  // namespace

namespace {

TEST_F(BulletTest, EveryEffectAndSoundTheShotsAndPickupsPlayIsShipped) {
    ASSERT_TRUE(booted);
    for (const char* fx : {"BulletExplosionFire", "SpikyExplosionFire", "SpikyExplosionFire_2"})
        EXPECT_TRUE(eng::Resources::HasTemplate(std::string("Effect/") + fx)) << fx;
    for (const char* clip : {"etfx_explosion_bullet", "etfx_explosion_rocket", "GetGoods"})
        EXPECT_TRUE(eng::AudioClip::Load(std::string("Audio/") + clip).ok()) << clip;
    for (const char* pickup : {"Other/Coin", "Other/Equip", "Other/Material", "Other/HomeEle", "Other/pill"})
        EXPECT_TRUE(eng::Resources::HasTemplate(pickup)) << pickup;
}

}  // namespace
