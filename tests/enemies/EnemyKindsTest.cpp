// The 69 kinds' set-up: every kind spawned from its template into a room, checked after its
// first frame against the values of the kind table, which are written out here a second time,
// in the designers' form (a default and the kinds that differ), so that a slip in either shows.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "KindFixture.h"
#include "battle/bars/HPBar.h"
#include "battle/bars/Halo.h"
#include "core/config/ConfigLoadMgr.h"
#include "enemies/EnemyKinds.h"
#include "enemies/EnemyParts.h"
#include "enemies/EnemySkeleton.h"
#include "core/events/WaitForSecondsM.h"
#include "engine/anim/Animation.h"
#include "engine/nav/NavMeshAgent.h"

namespace kinds_test {
namespace {

using Names = std::vector<std::string>;

// The expected grouping, 69 names in all. The map is a function-local static, built at the first
// call, and the columns reach it only through Set() during a lookup. Moving a kind to another
// family also changes its expected value in each column that uses "all" with either family.
const std::map<std::string, Names>& Families() {
    static const std::map<std::string, Names> f{
        {"E1", {"Soldiers01_jian", "Soldiers01_jian_Prime", "General", "Soldiers01_jiGuang", "Scorpion",
                "Soldiers01_fire", "Guard_A", "Heavy_artillery01", "Heavy_artillery01_Prime", "Turret01", "B_ball"}},
        {"E2", {"Armored_car01", "Armored_car01_Prime", "Armored_car01_Prime2", "Marbles_4", "Marbles_4_Prime", "Command",
                "Cockroach", "Fly01", "Soldiers01_jiGuang_abandon"}},
        {"E3", {"Spider01_division_Prime", "Spider01_division_boss", "Spider01_division", "Husky", "Husky_Prime",
                "Husky_Boss", "HuskyBig", "Lizard", "Spear", "Razor", "Guard_B"}},
        {"E4", {"Heavy_armor01", "Heavy_armor01_Prime", "Marbles_1", "Marbles_2", "Marbles_3", "Weights", "Gouki"}},
        {"E5", {"Octopus01", "Octopus01_Prime", "Octopus01_boss", "Bumblebee", "Vulture_boss"}},
        {"E6", {"D_Artillery_2", "D_Artillery_1", "D_Artillery_2_boss_2", "D_Artillery_2_boss_3", "Supply01", "Supply02",
                "Supply03", "Supply05", "Supply06", "Line"}},
        {"E7", {"Marbles_4_boss", "Marbles_4_boss_2", "Scorpion_boss", "Soldiers01_Boss", "Command_boss",
                "Heavy_artillery01_boss", "Heavy_artillery02_boss", "Heavy_artillery02_boss_2"}},
        {"E8", {"Godzilla", "B_ball_Boss", "B_ball_Boss_2", "Spider01", "Heavy_armor01_boss", "Heavy_armor02_boss"}},
        {"E9", {"Tracer"}},
        {"E10", {"Fortress"}},
    };
    return f;
}

// Names, with "all E3" standing for a whole family.
std::set<std::string> Set(const Names& names) {
    // "all E3" is cut after its first four characters to the key "E3"; at() throws for a family
    // that does not exist. Plain names go in unchecked, so they must be spelt exactly as in the
    // kind table to match.
    std::set<std::string> out;
    for (const std::string& n : names) {
        if (n.rfind("all ", 0) == 0) {
            for (const std::string& k : Families().at(n.substr(4))) out.insert(k);
        } else {
            out.insert(n);
        }
    }
    return out;
}

// One expected property over all kinds: a fallback plus the rows that differ from it. For example,
// kMoveSpeed.Of("Spear") finds the 8 row and gives 8, while "Lizard" is in no row and gets the
// fallback 3.
template <class V>
struct Column {
    V fallback;
    std::vector<std::pair<V, Names>> differ;
    V Of(const std::string& kind) const {
        // Rows are tried in order and the first match wins, so a kind should stand in one row
        // only. The set is built again for each row tried, which is fine for the few lookups of a
        // test.
        for (const auto& [v, names] : differ)
            if (Set(names).count(kind)) return v;
        return fallback;
    }
};

// True means the "death" clip plays at speed 2, false at speed 1.
const Column<bool> kDeathSpeed2{true, {{false, {"all E3", "Marbles_1", "Marbles_2", "Marbles_3", "Weights", "Supply01", "Supply02",
                                                "Supply03", "Supply05", "Line", "B_ball", "B_ball_Boss", "B_ball_Boss_2", "Command",
                                                "Command_boss", "Godzilla", "Fortress"}}}};
// Expected local x scale of both halos of a kind. A value of 0 means that the kind must have no
// halo at all, as with "Line" or "Supply02".
const Column<float> kHalo{1.3f,
                          {{1.f, {"all E3", "Marbles_1", "Marbles_2", "Weights", "Supply01", "Supply05"}},
                           {1.5f, {"Marbles_3", "Godzilla"}},
                           {1.6f, {"Gouki", "Heavy_armor01_boss", "Heavy_armor02_boss", "Tracer"}},
                           {0.f, {"D_Artillery_1", "D_Artillery_2", "D_Artillery_2_boss_2", "D_Artillery_2_boss_3", "Supply02",
                                  "Fortress", "Line"}}}};
// The set-up test compares only whether this is above 0: "Line" must have no bar, the other kinds
// must have one.
const Column<int> kBar{3,
                       {{5, {"Octopus01", "Octopus01_Prime", "Octopus01_boss", "Bumblebee", "Vulture_boss", "Tracer"}},
                        {6, {"Spider01", "Fortress"}},
                        {7, {"Godzilla"}},
                        {0, {"Line"}}}};
// E5 enters as a whole, so a kind added to that family in Families() is expected to use
// "Hitted_Bone" without a change here.
const Column<std::string> kHitAudio{
    "Hitted_Wood",
    {{"Hitted_Body", {"Soldiers01_jian", "Soldiers01_jian_Prime", "General", "Soldiers01_jiGuang", "Soldiers01_fire", "B_ball",
                      "Command", "Supply06", "Soldiers01_Boss", "Command_boss", "B_ball_Boss", "B_ball_Boss_2"}},
     {"Hitted_Bone", {"Guard_A", "Heavy_artillery01", "Heavy_artillery01_Prime", "Turret01", "Fly01", "Husky", "Husky_Prime",
                      "Spider01_division", "Spider01_division_Prime", "Marbles_1", "Marbles_2", "all E5", "D_Artillery_1"}},
     {"", {"Soldiers01_jiGuang_abandon", "Line"}}}};
const Column<float> kStiffness{
    0.2f,
    {{0.05f, {"Soldiers01_jian", "Soldiers01_jian_Prime", "General", "Soldiers01_jiGuang", "B_ball", "Command", "Supply03",
              "Supply06", "Soldiers01_Boss", "Command_boss", "B_ball_Boss", "B_ball_Boss_2", "Heavy_armor01",
              "Heavy_armor01_Prime", "Heavy_armor01_boss", "Heavy_armor02_boss", "Gouki"}},
     {0.02f, {"Armored_car01", "Armored_car01_Prime", "Armored_car01_Prime2", "Tracer"}}}};
const Column<float> kMoveSpeed{
    3.f,
    {{1.f, {"Cockroach"}},
     {2.f, {"Soldiers01_jian", "Soldiers01_jian_Prime", "General", "Soldiers01_jiGuang", "B_ball", "Command", "Supply06",
            "Soldiers01_Boss", "Command_boss", "B_ball_Boss", "B_ball_Boss_2", "Godzilla"}},
     {6.f, {"HuskyBig", "Spider01_division", "Spider01_division_Prime", "Spider01_division_boss"}},
     {7.f, {"Marbles_1", "Marbles_2"}},
     {8.f, {"Spear"}},
     {10.f, {"Spider01"}},
     {14.f, {"Marbles_3", "Weights"}}}};
// Families E7 and E8 are static throughout, the others only by single names: "Scorpion" of E1 is
// not static, while "Scorpion_boss" of E7 is.
const Column<bool> kStatic{false,
                           {{true, {"General", "Heavy_artillery01_Prime", "Cockroach", "Vulture_boss", "Tracer", "Razor",
                                    "Spider01_division_boss", "Gouki", "Marbles_3", "Weights", "Supply01", "Supply02", "Supply03",
                                    "Supply05", "Supply06", "D_Artillery_2_boss_2", "D_Artillery_2_boss_3", "all E7", "all E8",
                                    "Fortress"}}}};
const Column<bool> kShotHead{true, {{false, {"Octopus01_boss", "D_Artillery_2_boss_2", "Heavy_artillery02_boss"}}}};
// Serves two checks below, since noAttack and dropPill are expected to be set on the same kinds.
const Column<bool> kNoAttack{false, {{true, {"Supply01", "Supply05"}}}};
const Column<bool> kHitShake{true, {{false, {"Fortress"}}}};
// Kinds in no row, such as "Spider01" or "Godzilla", are expected to run their family's own
// update. None, Empty and BaseOnly are separate values, so a kind listed under the wrong one of
// them fails.
const Column<KindUpdate> kUpdate{
    KindUpdate::Family,
    {{KindUpdate::SelfMoved, {"Octopus01", "Octopus01_Prime", "Octopus01_boss", "Bumblebee", "Vulture_boss", "Husky_Boss"}},
     {KindUpdate::None, {"Marbles_1", "Marbles_2", "Line"}},
     {KindUpdate::Empty, {"Supply01", "Supply05"}},
     {KindUpdate::BaseOnly, {"Supply02", "Supply03", "Weights", "Marbles_3", "Heavy_artillery01_Prime", "Heavy_artillery01_boss",
                             "Heavy_artillery02_boss", "Heavy_artillery02_boss_2", "D_Artillery_1", "D_Artillery_2",
                             "D_Artillery_2_boss_2"}},
     {KindUpdate::Wander, {"Turret01", "Scorpion", "Soldiers01_fire", "Soldiers01_jiGuang", "Guard_A", "Heavy_artillery01", "B_ball",
                           "Marbles_4", "Marbles_4_Prime", "Armored_car01", "Armored_car01_Prime", "Armored_car01_Prime2",
                           "Command", "Scorpion_boss", "Command_boss", "B_ball_Boss", "B_ball_Boss_2"}},
     {KindUpdate::WanderHideLine, {"Soldiers01_jian", "Soldiers01_jian_Prime", "General", "Soldiers01_Boss"}},
     {KindUpdate::WanderLaser, {"Soldiers01_jiGuang_abandon"}}}};
// Near relatives can differ here: "Marbles_2" hits and then splits, while "Marbles_1" is in no row
// and just hits.
const Column<KindContact> kContact{
    KindContact::Hit,
    {{KindContact::NoHitInJump, {"Heavy_armor01", "Heavy_armor01_Prime", "Gouki", "Spider01", "Heavy_armor01_boss", "Heavy_armor02_boss"}},
     {KindContact::HitThenSplit, {"Spider01_division_Prime", "Spider01_division_boss", "Husky_Boss", "Husky_Prime", "Marbles_2"}},
     {KindContact::HitWithExtras, {"Weights", "Spear", "Supply05", "Fortress"}},
     {KindContact::None, {"Line"}}}};

// Linear search that returns the first row with this name, or null. The pointer leads into the
// manager's own list, so it must not be kept past a change of that list.
const EnemyConfig* RowNamed(const std::string& name) {
    for (const EnemyConfig& c : ConfigLoadMgr::enemyConfigMgr.list)
        if (c.name == name) return &c;
    return nullptr;
}

// A halo knows its enemy through `target`, so the search goes over all objects of the running
// engine and compares that link. Objects already being destroyed are left out, or a halo on its
// way out would still be counted.
std::vector<const Halo*> HalosOf(const eng::GameObject& target) {
    std::vector<const Halo*> out;
    for (const auto& o : eng::Engine::Current().objects())
        if (!o->destroying())
            if (const Halo* h = o->GetComponent<Halo>(); h && h->target.get() == &target) out.push_back(h);
    return out;
}

TEST(EnemyKindTable, HoldsTheSixtyNineKindsOfTheTenFamiliesOnce) {
    std::set<std::string> names;
    // insert() reports false in `second` for a name already present, so a duplicate fails here by
    // name, while the size check catches a missing or extra kind.
    for (const EnemyKind& k : EnemyKinds()) EXPECT_TRUE(names.insert(std::string(k.name)).second) << k.name;
    EXPECT_EQ(names.size(), 69u);
    // The index in this array is the expected numeric value of the family, E1 being 0 and E10
    // being 9. Iterating the map instead would go in string order, with "E10" right after "E1",
    // and the numbers would not fit.
    const char* fam[] = {"E1", "E2", "E3", "E4", "E5", "E6", "E7", "E8", "E9", "E10"};
    for (int f = 0; f < 10; ++f)
        for (const std::string& n : Families().at(fam[f])) {
            const EnemyKind* k = FindEnemyKind(n);
            ASSERT_NE(k, nullptr) << n;
            EXPECT_EQ(static_cast<int>(k->family), f) << n;
        }
    EXPECT_EQ(FindEnemyKind("Nobody"), nullptr);
}

TEST(EnemyKindTable, GivesEachKindItsRulesAndAModelWithDeath) {
    for (const EnemyKind& k : EnemyKinds()) {
        const std::string n(k.name);
        EXPECT_EQ(k.update, kUpdate.Of(n)) << n;
        EXPECT_EQ(k.contact, kContact.Of(n)) << n;
        // A "death" clip is required of every kind because the set-up test looks that clip up on
        // the spawned enemy and checks its speed.
        bool death = false;
        for (const KindClip& c : KindClips(n)) death = death || c.name == "death";
        EXPECT_TRUE(death) << n;
    }
}

// Compares addresses, not durations: a served time must give the shared static object itself. Any
// other time gives null, including 0, 0.05 and values between two tenths such as 0.55.
TEST(SharedWaitTest, ServesTenthsOneAndTwoSecondsAndNothingElse) {
    EXPECT_EQ(SharedWait(0.3f), &WaitForSecondsM::seconds_0_3_0);
    EXPECT_EQ(SharedWait(0.1f), &WaitForSecondsM::seconds_0_1_0);
    EXPECT_EQ(SharedWait(0.9f), &WaitForSecondsM::seconds_0_9_0);
    EXPECT_EQ(SharedWait(1.f), &WaitForSecondsM::seconds_1_0_0);
    EXPECT_EQ(SharedWait(2.f), &WaitForSecondsM::seconds_2_0_0);
    for (float other : {0.55f, 1.2f, 1.5f, 3.f, 5.f, 0.f, 0.05f}) EXPECT_EQ(SharedWait(other), nullptr) << other;
}

// Gives the tests that need the booted room a suite of their own. The table tests above use plain
// TEST, and gtest does not allow TEST and TEST_F to share a suite name.
class EnemyKindsTest : public KindTest {};

TEST_F(EnemyKindsTest, EveryKindStartsWithItsSetUpValues) {
    struct Spawned {
        std::string name;
        Enemy* enemy;
    };
    // All kinds are spawned first and share one first frame, so they are checked side by side in
    // the same room; the names are kept for the messages.
    std::vector<Spawned> all;
    int i = 0;
    for (const EnemyKind& k : EnemyKinds()) {
        const std::string n(k.name);
        ASSERT_TRUE(eng::Resources::HasTemplate("Enemy/" + n)) << n;
        const EnemyConfig* row = RowNamed(n);
        ASSERT_NE(row, nullptr) << "no EnemyConfig row named " << n;
        // A grid of nine to a row, 3 units apart. Kind 0 stands at (-12, -12) and the last, i =
        // 68, at x = -12 + 3 * 5 = 3 and z = -12 + 3 * 7 = 9, so all fit within the room's 15
        // units to each side. The division i / 9 must stay an integer one to give whole rows.
        const eng::Vector3 at(-12.f + 3.f * static_cast<float>(i % 9), 0.f, -12.f + 3.f * static_cast<float>(i / 9));
        ++i;
        Enemy* e = Spawn<Enemy>(n, std::string(row->id), at);
        ASSERT_NE(e, nullptr) << n;
        EXPECT_EQ(e->gameObject().tag(), "enemy") << n;
        all.push_back({n, e});
    }
    h.Step();  // every kind's set-up runs in its first frame
    for (const auto& [n, e] : all) {
        // Adds the kind's name to each failure in this pass, as the checks below do not print it
        // themselves.
        SCOPED_TRACE(n);
        // A fatal check leaves the whole test, so the kinds after this one go unchecked; it is
        // used where the following lines would follow a null pointer or rely on the count.
        ASSERT_TRUE(e->ani);
        const eng::AnimationState* death = e->ani->GetClip("death");
        ASSERT_NE(death, nullptr);
        EXPECT_FLOAT_EQ(death->speed, kDeathSpeed2.Of(n) ? 2.f : 1.f);
        const auto halos = HalosOf(e->gameObject());
        const float halo = kHalo.Of(n);
        ASSERT_EQ(halos.size(), halo > 0.f ? 2u : 0u);
        for (const Halo* hl : halos) EXPECT_FLOAT_EQ(hl->transform().localScale().x, halo);
        // A pair must be two different halos; the same one made twice would pass the count and the
        // scale.
        if (halos.size() == 2) {
            EXPECT_NE(halos[0]->gameObject().name(), halos[1]->gameObject().name());
        }
        EXPECT_EQ(e->_hpBar.get() != nullptr, kBar.Of(n) > 0);
        if (e->_hpBar) {
            EXPECT_EQ(e->_hpBar->target(), &e->transform());
        }
        EXPECT_EQ(e->hitAudio, kHitAudio.Of(n));
        EXPECT_FLOAT_EQ(e->stiffnessDis, kStiffness.Of(n));
        EXPECT_FLOAT_EQ(e->moveSpeed, kMoveSpeed.Of(n));
        EXPECT_EQ(e->staticEnemy, kStatic.Of(n));
        EXPECT_EQ(e->canShotHead, kShotHead.Of(n));
        EXPECT_EQ(e->noAttack, kNoAttack.Of(n));
        EXPECT_EQ(e->dropPill, kNoAttack.Of(n));
        EXPECT_EQ(e->hitShake, kHitShake.Of(n));
        EXPECT_GT(e->hp(), 0);
    }
}

// Covers a search that succeeds and two that cannot. That the calls return at all is part of the
// check, since a search without a limit on its tries would hang on `lost`.
TEST_F(EnemyKindsTest, RandomSearchesEndAndFallBackToTheEnemysOwnPlace) {
    Enemy* walker = Spawn<Enemy>("Husky", "0", {0.f, 0.f, 0.f});
    // The mesh reaches 15 units from the centre, so neither this spot nor anything within 5 units
    // of it can be reached.
    Enemy* lost = Spawn<Enemy>("Husky", "0", {60.f, 0.f, 60.f});  // off the mesh
    Enemy* crate = Spawn<Enemy>("Supply01", "48", {3.f, 0.f, 3.f});  // no agent
    h.Step();
    // The point must lie within 5 units of the given centre and at least 1 from where the walker
    // stands now, which is read from its transform because a frame has passed since it was
    // spawned. The 0.01 allows for rounding.
    const eng::Vector3 p = KindSkeleton::RandomReachable(*walker, {0.f, 0.f, 0.f}, 5.f, 1.f);
    EXPECT_LE(std::hypot(p.x, p.z), 5.01f);
    EXPECT_GE(std::hypot(p.x - walker->transform().position().x, p.z - walker->transform().position().z), 0.99f);
    EXPECT_FALSE(walker->agent->enabled()) << "the agent is off again";
    // Both failures answer with the enemy's own position and not the centre asked for. The crate
    // shows the difference clearly: it stands near (3, 0, 3) while the search is centred on the
    // origin.
    EXPECT_EQ(KindSkeleton::RandomReachable(*lost, {60.f, 0.f, 60.f}, 5.f), lost->transform().position());
    EXPECT_EQ(KindSkeleton::RandomReachable(*crate, {0.f, 0.f, 0.f}, 5.f), crate->transform().position());
}

}  // namespace
}  // namespace kinds_test
