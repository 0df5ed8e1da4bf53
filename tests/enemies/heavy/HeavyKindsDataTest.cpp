// The data the heavy-weapon gunners, flyers and the Hunter name: every effect they play is in the
// effect list, every sound in the clip list, and their templates carry the links they read.
#include <gtest/gtest.h>

#include <string>

#include "../KindFixture.h"
#include "enemies/EnemyParts.h"
#include "enemies/flyers/Flyers.h"
#include "enemies/heavy/HeavyWeaponGunners.h"
#include "enemies/hunter/Tracer.h"
#include "battle/projectiles/FallingStone_Unit.h"
#include "engine/codec/Json.h"

namespace kinds_test {
namespace {

// Checks that the names and links behind these kinds resolve, without waiting for or timing an
// attack. One test looks up effect, sound and projectile names in the resources; the other spawns
// each kind by template name and row id and reads the fields its attack depends on.
class HeavyKindsDataTest : public KindTest {};

TEST_F(HeavyKindsDataTest, EveryEffectAndSoundTheyNameIsShipped) {
    // The list is written out by hand, so an effect newly used by one of these kinds is checked
    // only once its name is added here.
    for (const char* fx : {"PE_ConfettiDirectionalRainbow", "atkTarget_effect", "SpikyExplosionFire", "BoomTrail_effect",
                           "SpikyExplosionFire_2", "BulletExplosionFire", "CartoonyBodySlam", "walk_footprint_tracer"})
        EXPECT_TRUE(eng::Resources::HasTemplate(std::string("Effect/") + fx)) << fx;
    const auto text = eng::Resources::LoadText("Audio/clips");
    ASSERT_TRUE(text);
    auto doc = eng::ParseJson(*text);
    ASSERT_TRUE(doc);
    std::set<std::string> clips;
    for (const auto& c : (*doc)["clips"]) clips.insert(c["name"].get<std::string>());
    for (const char* s : {"MissileFire", "etfx_explosion_bullet", "etfx_explosion_rocket", "zhuizongzhe", "fightbyknife",
                          "Hitted_Wood", "Hitted_Bone", "Hitted_Body"})
        EXPECT_TRUE(clips.count(s)) << s;
    // These constants are looked up as they stand, with no folder put in front as for the effects.
    for (std::string_view t : {kEnemyMissile, kEnemyBigBullet, kFallingStone, kEnemyBullet})
        EXPECT_TRUE(eng::Resources::HasTemplate(t)) << t;
}

TEST_F(HeavyKindsDataTest, TemplatesCarryTheLinksTheKindsRead) {
    AddHero({0.f, 0.f, -8.f});
    for (const char* car : {"Armored_car01", "Armored_car01_Prime", "Armored_car01_Prime2"}) {
        Enemy* e = Spawn<Enemy>(car, "16", {0.f, 0.f, 6.f});
        const auto* a = dynamic_cast<Armored_car01*>(e);
        const auto* p = dynamic_cast<Armored_car01_Prime*>(e);
        const auto* p2 = dynamic_cast<Armored_car01_Prime2*>(e);
        // If no cast matches, or the spawn gave null, n is 0, so a template with the wrong script
        // fails the size check instead of crashing the test.
        const size_t n = a ? a->lanchPoints.size() : p ? p->lanchPoints.size() : p2 ? p2->lanchPoints.size() : 0;
        // At least 4 are needed because Armored_car01 fires from indexes 2 and 3.
        EXPECT_GE(n, 4u) << car;
    }
    auto* command = Spawn<Command>("Command", "21", {2.f, 0.f, 6.f});
    // This must stop the test on failure, since the next two checks read through the link.
    ASSERT_TRUE(command->fallingStone);
    EXPECT_FALSE(command->fallingStone->bullet.empty());
    EXPECT_TRUE(command->fallingStone->targetEffect);
    auto* fly = Spawn<Fly01>("Fly01", "23", {4.f, 0.f, 6.f});
    // The three links are tested as one value, so a failure does not tell which of them is unset.
    EXPECT_TRUE(fly->_laser && fly->laserCollider && fly->warningLine);
    auto* old = Spawn<Soldiers01_jiGuang_abandon>("Soldiers01_jiGuang_abandon", "24", {6.f, 0.f, 6.f});
    EXPECT_TRUE(old->_laser && old->laserCollider && old->lanchPoint);
    auto* roach = Spawn<Cockroach>("Cockroach", "22", {8.f, 0.f, 6.f});
    EXPECT_FALSE(roach->bigBullet.empty());
    auto* vulture = Spawn<Vulture_boss>("Vulture_boss", "43", {-4.f, 0.f, 6.f});
    EXPECT_GE(vulture->launchPoints.size(), 3u);
    auto* boss = Spawn<Octopus01_boss>("Octopus01_boss", "41", {-8.f, 0.f, 6.f});
    EXPECT_FALSE(boss->launchPoints.empty());
    auto* tracer = Spawn<Tracer>("Tracer", "52", {-8.f, 0.f, 0.f});
    EXPECT_FALSE(tracer->lanchPoints.empty());
    EXPECT_TRUE(tracer->attakEffect);
}

}  // namespace
}  // namespace kinds_test
