// The hoppers in the walled test room: the heavy armours' leap and burst, the marbles' hops,
// Marbles_2's split, Marbles_3's near and far choice, Weights' stride and Gouki's charges.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../KindFixture.h"
#include "battle/projectiles/BulletMovement.h"
#include "battle/projectiles/Bullet.h"
#include "core/config/ConfigLoadMgr.h"
#include "enemies/hoppers/Hoppers.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/tween/Tween.h"

namespace kinds_test {
namespace {

// Destroys every object that `match` picks (collected first: outside a frame a destroy is
// immediate and would change the list being read).
template <class Match>
void DestroyAll(Match&& match) {
    std::vector<eng::GameObject*> doomed;
    // Objects already being destroyed are passed over, so none is destroyed twice.
    for (const auto& o : eng::Engine::Current().objects())
        if (!o->destroying() && match(*o)) doomed.push_back(o.get());
    for (eng::GameObject* g : doomed) eng::Destroy(g);
}


// Lets tests deal exact damage without a physics contact: Shot builds a bullet collider that is
// handed straight to an enemy's OnTriggerEnter. RowHp edits the shared config list in place, so it
// must be called before the spawn that should use the new value.
class HoppersTest : public KindTest {
protected:
    static void RowHp(const std::string& id, int hp) {
        for (EnemyConfig& r : ConfigLoadMgr::enemyConfigMgr.list)
            if (r.id == id) {
                r.hp = hp;
                // Cleared together with hp so that the enemy starts with exactly the value given,
                // such as the 20 that the split test counts down from.
                r.hpUpgrade = 0;
            }
    }
    eng::Collider& Shot(int attack) {
        eng::GameObject* g = eng::GameObject::Create("shot");
        g->set_tag("player_bullet");
        auto* c = g->AddComponent<eng::SphereCollider>();
        c->isTrigger = true;
        g->AddComponent<Bullet>()->set_attack(attack);
        return *c;
    }
    template <class Kind>
    std::vector<Kind*> Living() {
        std::vector<Kind*> out;
        for (const auto& o : eng::Engine::Current().objects())
            if (!o->destroying())
                if (Kind* k = o->GetComponent<Kind>(); k && k->hp() > 0) out.push_back(k);
        return out;
    }
    static float Flat(const eng::Vector3& a, const eng::Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }
};

TEST(MarblesHopTest, SnapsTheSidewaysOffsetToTwoUnlessItIsZero) {
    struct Case {
        float x, snapped;
    } cases[] = {{0.5f, 2.f}, {-1.9f, -2.f}, {0.f, 0.f}, {2.f, 2.f}, {-3.5f, -3.5f}, {1.999f, 2.f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Marbles_1::SnapOffsetX(c.x), c.snapped) << c.x;
}

class HeavyArmorTest : public HoppersTest {
public:
    // Shot and Fresh are reached through public wrappers because LeapTimeline is a free function
    // and cannot call protected members.
    eng::Collider& ShotFor(int attack) { return Shot(attack); }
    size_t FreshCount(std::string_view name) { return Fresh(name).size(); }
};

// Follows one armour through two takeoffs and checks its timing, its immunity in the air and its
// burst. The steps are chained through At, so a landing counts only after a takeoff. A failed
// assert leaves this function only, not the test that called it.
template <class Armor>
void LeapTimeline(HeavyArmorTest& t, test::Harness& h, Armor* k, size_t bullets) {
    Timeline tl;
    int hpInAir = -1;
    bool boxOffInAir = true;
    size_t fired = 0;
    float burstAt = -1.f;
    tl.Watch("takeoff", [&] { return k->_jump; });
    tl.Watch("landing", [&] { return tl.At("takeoff") >= 0.f && !k->_jump; });
    tl.Watch("takeoff2", [&] { return tl.At("landing") >= 0.f && k->_jump; });
    tl.Watch("probe", [&] {
        // Mid-air: contacts are ignored and the hit collider is off.
        if (k->_jump && hpInAir < 0) {
            // Done once, in the first airborne frame seen. If the armour never leaps, hpInAir
            // keeps its -1 and cannot pass for a hit without damage.
            const int before = k->hp();
            k->OnTriggerEnter(t.ShotFor(50));
            hpInAir = before - k->hp();
            boxOffInAir = !k->boxCollider->enabled();
        }
        // The first frame after the landing that has new bullets is taken as the whole burst.
        // burstAt then closes the check, so bullets from later frames are not added.
        if (tl.At("landing") >= 0.f && burstAt < 0.f) {
            fired = t.FreshCount("Bullet");
            if (fired > 0) burstAt = tl.At("landing");
        }
        return false;
    });
    tl.Run(h, 10.f);
    ASSERT_GE(tl.At("takeoff"), 0.f);
    EXPECT_NEAR(tl.At("landing") - tl.At("takeoff"), 1.1f, kFrameSlack);
    // Flight 1.1 s, then 3 s and 0.5 s, put takeoffs 4.6 s apart, so a second one fits into the 10
    // s run.
    EXPECT_NEAR(tl.At("takeoff2") - tl.At("takeoff"), 1.1f + 3.f + 0.5f, kFrameSlack);
    EXPECT_EQ(hpInAir, 0) << "no damage in the air";
    EXPECT_TRUE(boxOffInAir);
    EXPECT_EQ(fired, bullets);
}

TEST_F(HeavyArmorTest, LeapsIsUntouchableInTheAirAndBurstsFromEvenMuzzlesOrAll) {
    AddHero({0.f, 0.f, 12.f});
    struct Case {
        const char* kind;
        const char* id;
        // Of seven muzzles the even indexes 0, 2, 4 and 6 give 4 bullets, and all of them give 7.
        size_t bullets;
    } cases[] = {{"Heavy_armor01", "4", 4}, {"Heavy_armor01_Prime", "34", 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Clears the armour and bullets of the previous case, since bullets are counted by name
        // whoever fired them.
        DestroyAll([](eng::GameObject& o) { return o.GetComponent<Enemy>() || o.name() == "Bullet"; });
        h.Step();
        Fresh("Bullet");
        Enemy* e = Spawn<Enemy>(c.kind, c.id, {0.f, 0.f, -5.f});
        ASSERT_NE(e, nullptr);
        if (auto* a = dynamic_cast<Heavy_armor01*>(e)) {
            ASSERT_EQ(a->lanchPoints.size(), 7u);
            LeapTimeline(*this, h, a, c.bullets);
        } else if (auto* p = dynamic_cast<Heavy_armor01_Prime*>(e)) {
            ASSERT_EQ(p->lanchPoints.size(), 7u);
            LeapTimeline(*this, h, p, c.bullets);
        } else {
            FAIL() << "no heavy armour";
        }
    }
}

TEST_F(HeavyArmorTest, JumpSearchOnAMeshIslandLandsWhereItStands) {
    // A 2 x 2 island far from the room: no point 3 away is reachable from it.
    eng::GameObject* island = eng::GameObject::Create("island");
    island->transform().set_position({60.f, 0.f, 60.f});
    island->AddComponent<eng::NavMeshSurface>()->size = eng::Vector3(2.f, 0.f, 2.f);
    // The mesh is built after the island has its surface and before the armour is spawned there,
    // so that the armour finds ground to stand on.
    ASSERT_TRUE(eng::NavMeshSurface::Build(0.4f));
    AddHero({0.f, 0.f, 12.f});
    auto* k = Spawn<Heavy_armor01>("Heavy_armor01", "4", {60.f, 0.f, 60.f});
    ASSERT_NE(k, nullptr);
    const int frames = StepUntil([&] { return k->_jump; }, 6.f);
    ASSERT_GE(frames, 0) << "the search ended and the leap went on";
    EXPECT_LT(Flat(k->_jumpTargetPos, {60.f, 0.f, 60.f}), 0.01f);
    // 80 frames are about 1.33 s, which outlasts the flight of 1.1 s.
    h.Step(80);
    EXPECT_LT(Flat(k->transform().position(), {60.f, 0.f, 60.f}), 0.01f);
}

TEST_F(HoppersTest, Marbles2SplitsIntoTwoRowThreeEnemiesBelowHalf) {
    AddHero({0.f, 0.f, 12.f});
    RowHp("35", 20);
    auto* m = Spawn<Marbles_2>("Marbles_2", "35", {0.f, 0.f, 0.f});
    ASSERT_NE(m, nullptr);
    h.Step();
    const EnemyConfig* row3 = ConfigLoadMgr::enemyConfigMgr.GetData("3");
    ASSERT_NE(row3, nullptr);
    const size_t before = Living<Marbles_1>().size();
    m->OnTriggerEnter(Shot(10));
    // Exactly half must not split. The next shot of 1 would leave 9 of 20, which is below half, so
    // it splits and its own hp goes to 0.
    EXPECT_EQ(m->hp(), 10);
    EXPECT_EQ(Living<Marbles_1>().size(), before) << "10 of 20 is not below half";
    m->OnTriggerEnter(Shot(1));
    EXPECT_EQ(m->hp(), 0);
    const auto children = Living<Marbles_1>();
    ASSERT_EQ(children.size(), before + 2);
    for (Marbles_1* c : children) {
        // Compares addresses: both children must use the very row stored under id 3, not an equal
        // copy.
        EXPECT_EQ(c->_config(), row3);
        EXPECT_EQ(c->_level(), room);
    }
}

TEST_F(HoppersTest, Marbles1HopsInAnArcThroughAReachablePoint) {
    AddHero({0.f, 0.f, 12.f});
    auto* m = Spawn<Marbles_1>("Marbles_1", "3", {0.f, 0.f, 0.f});
    ASSERT_NE(m, nullptr);
    float peak = 0.f;
    const int frames = StepUntil(
        [&] {
            peak = std::max(peak, m->transform().position().y);
            // Standing still before the hop is also a moment without a tween, so the distance from
            // the start is needed to tell a finished hop from one not yet begun.
            return Flat(m->transform().position(), {0.f, 0.f, 0.f}) > 0.5f && !eng::Tween::IsTweening(m->transform());
        },
        4.f);
    ASSERT_GE(frames, 0);
    EXPECT_GT(peak, 1.f) << "the arc rises toward 2 at its middle";
    EXPECT_NEAR(m->transform().position().y, 0.f, 1e-3f);
    EXPECT_FALSE(m->agent->enabled());
}

TEST_F(HoppersTest, Marbles3ShootsAtTenAndHopsTenBeyondIt) {
    // The two distances sit on either side of the limit: 10 itself still means shooting, and 10.1
    // already means a hop.
    for (float d : {10.f, 10.1f}) {
        SCOPED_TRACE(d);
        DestroyAll([](eng::GameObject& o) {
            return o.GetComponent<Enemy>() || o.GetComponent<PersonControllerBase>() || o.name() == "Bullet";
        });
        h.Step();
        // The list may still name the hero just destroyed, so it is emptied before the next one is
        // added.
        room->personControllers.clear();
        Fresh("Bullet");
        AddHero({0.f, 0.f, -6.f + d});
        auto* m = Spawn<Marbles_3>("Marbles_3", "36", {0.f, 0.f, -6.f});
        ASSERT_NE(m, nullptr);
        h.Step(60 + 3);  // the opening second
        h.Step(54);      // a whole hop (0.15 + 0.4 s)
        if (d > 10.f) {
            EXPECT_EQ(Fresh("Bullet").size(), 0u);
            // From z = -6, a hop of 10 ends at 4, just short of the hero at 4.1.
            EXPECT_NEAR(m->transform().position().z, 4.f, 0.1f) << "a hop of 10 toward the hero";
            continue;
        }
        h.Step(66);  // the rest of a whole round of shots
        const size_t shots = Fresh("Bullet").size();
        {
            EXPECT_NEAR(m->transform().position().z, -6.f, 0.01f) << "it stays and shoots";
            ASSERT_TRUE(shots == 5u || shots == 9u) << shots;
            EXPECT_EQ(m->_bulletDat->bounces, shots == 5u ? 2 : 0) << "singles bounce twice, volleys not";
        }
    }
}

TEST_F(HoppersTest, Marbles3FiresFiveBouncingSinglesOrThreeVolleysOnCopiesOfItsRecord) {
    AddHero({0.f, 0.f, 0.f});
    auto* m = Spawn<Marbles_3>("Marbles_3", "36", {0.f, 0.f, -5.f});
    ASSERT_NE(m, nullptr);
    // Each round's bullets, by the bounces their own record had when fired.
    std::vector<std::pair<int, int>> rounds;  // (bounces, count)
    std::vector<const MovementDat*> records;
    int quiet = 0;
    // Which attack comes next is rolled, so 40 s are run to see both kinds.
    for (int f = 0; f < 60 * 40; ++f) {
        h.Step();
        const auto fresh = Fresh("Bullet");
        // More than 30 frames without a bullet, half a second, separates two rounds. Shots within
        // a round must follow each other faster than that.
        const bool newRound = quiet > 30;
        for (eng::GameObject* b : fresh) {
            auto* mover = b->GetComponent<BulletMovement>();
            ASSERT_NE(mover, nullptr);
            const int bounces = mover->dat()->bounces;
            // Kept for comparing addresses only; the bullet and its record may be gone by the end.
            records.push_back(mover->dat().get());

            // A round opens with the first bullet of all, with the first bullet after a pause, or
            // when the bounces change. Testing for the front bullet keeps a volley of three from
            // opening three rounds, so three volleys add up to one entry of 9.
            if (rounds.empty() || (newRound && b == fresh.front()) || rounds.back().first != bounces)
                rounds.push_back({bounces, 0});
            ++rounds.back().second;
        }
        quiet = fresh.empty() ? quiet + 1 : 0;
    }
    if (!rounds.empty() && quiet <= 30) rounds.pop_back();  // a round still under way
    bool singles = false, volleys = false;
    for (const auto& [bounces, count] : rounds) {
        if (bounces == 2) {
            singles = true;
            EXPECT_EQ(count, 5);
        } else {
            volleys = true;
            EXPECT_EQ(bounces, 0);
            EXPECT_EQ(count, 9) << "three volleys of three";
        }
    }
    EXPECT_TRUE(singles && volleys) << "both rolls came up in " << rounds.size() << " rounds";
    for (const MovementDat* r : records) EXPECT_NE(r, m->_bulletDat.get()) << "every bullet has its own copy";
}

TEST_F(HoppersTest, WeightsStridesSixInOneSecondAndStopsAtDeath) {
    AddHero({0.f, 0.f, 12.f});
    auto* w = Spawn<Weights>("Weights", "37", {0.f, 0.f, -10.f});
    ASSERT_NE(w, nullptr);
    ASSERT_GE(StepUntil([&] { return eng::Tween::IsTweening(w->transform()); }, 3.f), 0);
    const float z0 = w->transform().position().z;
    // Counts the frames the tween runs, which should be about 60.
    const int frames = StepUntil([&] { return !eng::Tween::IsTweening(w->transform()); }, 2.f);
    EXPECT_NEAR(Frames(frames), 1.f, kFrameSlack);
    EXPECT_NEAR(w->transform().position().z - z0, 6.f, 0.1f);
    // The next stride, cut short by its death.
    ASSERT_GE(StepUntil([&] { return eng::Tween::IsTweening(w->transform()); }, 3.f), 0);
    h.Step(10);
    // The shot deals exactly the hp that is left, so this one contact kills.
    w->OnTriggerEnter(Shot(w->hp()));
    EXPECT_EQ(w->hp(), 0);
    // Checked before another frame runs: the stride has to be cancelled by the death itself. The
    // position check 30 frames later shows that nothing resumes it.
    EXPECT_FALSE(eng::Tween::IsTweening(w->transform()));
    const float z = w->transform().position().z;
    h.Step(30);
    EXPECT_FLOAT_EQ(w->transform().position().z, z);
}

TEST_F(HoppersTest, GoukiChargesThreeTimesFromTheDrawThenRests) {
    AddHero({0.f, 0.f, 12.f});
    auto* g = Spawn<Gouki>("Gouki", "38", {0.f, 0.f, -10.f});
    ASSERT_NE(g, nullptr);
    // Until the draw gives the charges (a quarter of the cycles).
    float t = 0.f, drawAt = -1.f, nextDrawAt = -1.f;
    std::vector<float> starts, ends;
    bool wasAttacking = false;
    // Moves are drawn at random, so up to 90 s are allowed for the charges to come up. The loop
    // ends early at the draw that follows them.
    for (int f = 0; f < 60 * 90 && nextDrawAt < 0.f; ++f) {
        const int drawnBefore = g->movesDrawn;
        h.Step();
        t += eng::Time::kFixedStep;
        // A change in the count marks a draw made during this step. The first draw of move 3 sets
        // the zero point, and the next draw of whatever kind gives the length of the cycle.
        if (g->movesDrawn != drawnBefore) {
            if (drawAt >= 0.f) nextDrawAt = t - drawAt;
            else if (g->lastMove == 3) drawAt = t;
        }
        // Attacks made by other moves before that draw are ignored, and wasAttacking stays false
        // until then.
        if (drawAt < 0.f) continue;
        if (g->_attacking && !wasAttacking) {
            starts.push_back(t - drawAt);
            EXPECT_FLOAT_EQ(g->moveSpeedScale, 6.f);
        }
        if (!g->_attacking && wasAttacking) ends.push_back(t - drawAt);
        wasAttacking = g->_attacking;
    }
    ASSERT_EQ(starts.size(), 3u) << "no charges drawn in 90 s";
    ASSERT_EQ(ends.size(), 3u);
    // A charge of 0.7 s and a pause of 1 s put the starts 1.7 s apart: 1, 2.7 and 4.4. The last
    // ends at 4.4 + 0.7 = 5.1, and 1 s of rest brings the next draw at 6.1.
    const float expectStart[] = {1.f, 2.7f, 4.4f};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(starts[i], expectStart[i], kFrameSlack) << i;
        EXPECT_NEAR(ends[i] - starts[i], 0.7f, kFrameSlack) << i;
    }
    EXPECT_NEAR(ends[2], 5.1f, kFrameSlack);
    EXPECT_NEAR(nextDrawAt, 6.1f, kFrameSlack) << "a rest of 1 s after the last charge";
}

}  // namespace
}  // namespace kinds_test
