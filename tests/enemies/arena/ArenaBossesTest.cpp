// The arena bosses in the walled test room (borders at x, z = ±15, so measured bounds ±14): the
// room measurement, Godzilla's barrage and fan, the B_ball bosses' salvos and fan, Spider01's
// cycle and laser, and the heavy armour bosses' shots, summon and leap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "../KindFixture.h"
#include "battle/projectiles/Bullet.h"
#include "battle/projectiles/BulletMovement.h"
#include "battle/projectiles/FallingStone_Unit.h"
#include "core/config/ConfigLoadMgr.h"
#include "enemies/arena/ArenaBosses.h"
#include "engine/anim/LineRenderer.h"
#include "engine/physics/Physics.h"

namespace kinds_test {
namespace {

// Boss tests spawn a kind through the fixture, step the harness frame by frame and judge the boss
// by its own fields and by the bullets that appear. Pattern draws are not steered, so the loops
// run until a wanted pattern turns up or a time cap ends them, and lastPattern tells which pattern
// a shot belongs to. New bullets come from Fresh, which hands out each one once, so a test empties
// it before it starts counting. BallPatterns and ArmorGroups hold the stepping shared by two
// related bosses, while the room measurement is tested on its own with walls built for each case.
constexpr float kInf = std::numeric_limits<float>::infinity();

// The helpers are public because the free templates BallPatterns and ArmorGroups call them through
// a fixture reference or by class name.
class ArenaBossesTest : public KindTest {
public:
    // A wall piece with a tag (empty: untagged) around a far-away spot, out of the room's way.
    eng::GameObject* Block(const char* tag, const eng::Vector3& at, const eng::Vector3& size, bool trigger = false,
                           int layer = 0) {
        eng::GameObject* w = eng::GameObject::Create("block");
        if (*tag) w->set_tag(tag);
        w->set_layer(layer);
        w->transform().set_position(at);
        auto* box = w->AddComponent<eng::BoxCollider>();
        box->isStatic = true;
        box->isTrigger = trigger;
        box->size = size;
        return w;
    }
    // Builds a player bullet as a bare trigger collider, to be handed straight to a boss's
    // OnTriggerEnter without waiting for a physics contact. The collider belongs to the created
    // object, so the reference lives only as long as that object.
    eng::Collider& Shot(int attack) {
        eng::GameObject* g = eng::GameObject::Create("shot");
        g->set_tag("player_bullet");
        auto* c = g->AddComponent<eng::SphereCollider>();
        c->isTrigger = true;
        g->AddComponent<Bullet>()->set_attack(attack);
        return *c;
    }
    // Null when the shot has no BulletMovement. The raw pointer does not keep the record alive;
    // the tests mostly compare its address, to tell a private copy from the boss's shared
    // _bulletDat.
    static const MovementDat* Dat(eng::GameObject* shot) {
        auto* m = shot->GetComponent<BulletMovement>();
        return m ? m->dat().get() : nullptr;
    }
    // Degrees about the vertical axis: +z gives 0, +x gives 90, -x gives -90. Results jump between
    // 180 and -180 around -z, so differences of two yaws may need wrapping.
    static float Yaw(const eng::Vector3& v) { return std::atan2(v.x, v.z) * 57.29578f; }
    // The enemy bullets made since the last call.
    std::vector<eng::GameObject*> FreshShots() { return Fresh("Bullet"); }
    // Distance on the floor plane; height is ignored, so a muzzle above the ground does not count.
    static float Flat(const eng::Vector3& a, const eng::Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }
};

TEST_F(ArenaBossesTest, MeasuresTheRoomByRaysToTaggedBorders) {
    const eng::Vector3 o(200.f, 0.f, 200.f);
    struct Case {
        const char* what;
        std::function<void()> build;
        float maxDistance;
        uint32_t mask;
        arena::RoomBounds expected;
    };
    std::vector<eng::GameObject*> made;
    auto wall = [&](const char* tag, float dx, float dz, bool trigger = false, int layer = 0) {
        // A wall moved along z is made 40 wide in x, and one moved along x is 40 wide in z, so it
        // stands across the ray. It is 1 thick: centred at 12.5, its near face is at 12, and the
        // expected bound of 11 lies one unit inside that face.
        const bool alongX = dx == 0.f;
        made.push_back(Block(tag, o + eng::Vector3(dx, 0.f, dz), alongX ? eng::Vector3(40.f, 3.f, 1.f) : eng::Vector3(1.f, 3.f, 40.f),
                             trigger, layer));
    };
    // Expected bounds are listed as xMin, xMax, zMin, zMax. In the second case the untagged block
    // hides the border behind it, so that side counts as unfound rather than being measured
    // through the block. In the 50-unit cases the near faces are at 60 and 40, one out of reach
    // and one giving 39.
    const Case cases[] = {
        {"borders at +z 12, -z -12, x ±9",
         [&] { wall("borderZ", 0.f, 12.5f), wall("borderZ", 0.f, -12.5f), wall("borderX", -9.5f, 0.f), wall("borderX", 9.5f, 0.f); },
         kInf, eng::Physics::AllLayers, {-8.f, 8.f, -11.f, 11.f}},
        {"an untagged block before the +z border",
         [&] { wall("borderZ", 0.f, 12.5f), made.push_back(Block("", o + eng::Vector3(0.f, 0.f, 5.f), eng::Vector3(2.f, 3.f, 1.f))); },
         kInf, eng::Physics::AllLayers, {0.f, 0.f, 0.f, 0.f}},
        {"a border of the wrong direction", [&] { wall("borderX", 0.f, 12.5f); }, kInf, eng::Physics::AllLayers, {}},
        {"no border at all", [] {}, kInf, eng::Physics::AllLayers, {}},
        {"a trigger border is seen", [&] { wall("borderZ", 0.f, 8.5f, true); }, kInf, eng::Physics::AllLayers, {0.f, 0.f, 0.f, 7.f}},
        {"a border at 60 beyond 50-unit rays", [&] { wall("borderZ", 0.f, 60.5f); }, 50.f, 1u, {}},
        {"a border at 40 within them", [&] { wall("borderZ", 0.f, 40.5f); }, 50.f, 1u, {0.f, 0.f, 0.f, 39.f}},
        {"a border on layer 8 off mask 1", [&] { wall("borderX", 9.5f, 0.f, false, 8); }, 50.f, 1u, {}},
        {"the same on every layer", [&] { wall("borderX", 9.5f, 0.f, false, 8); }, kInf, eng::Physics::AllLayers,
         {0.f, 8.f, 0.f, 0.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The walls of the previous case must go first, or they would supply bounds that this case
        // expects to be missing.
        for (eng::GameObject* g : made) eng::Destroy(g);
        made.clear();
        c.build();
        // A frame has to pass between building and measuring, so that the rays meet this case's
        // walls and not the last one's.
        h.Step();
        const arena::RoomBounds b = arena::MeasureRoom(o, c.maxDistance, c.mask);
        // Expected bounds are given from the origin; an unfound bound is 0 in the world.
        auto world = [](float rel, float at) { return rel == 0.f ? 0.f : rel + at; };
        // With the origin at 200, an expected -8 becomes 192, while 0 stays 0. A case therefore
        // cannot ask for a found bound exactly at the origin.
        EXPECT_FLOAT_EQ(b.xMin, world(c.expected.xMin, o.x));
        EXPECT_FLOAT_EQ(b.xMax, world(c.expected.xMax, o.x));
        EXPECT_FLOAT_EQ(b.zMin, world(c.expected.zMin, o.z));
        EXPECT_FLOAT_EQ(b.zMax, world(c.expected.zMax, o.z));
    }
}

TEST_F(ArenaBossesTest, EachBossMeasuresFromItsOwnOrigin) {
    ParkPlayerHero();
    // Inside the room Godzilla sees the borders; a B_ball_Boss placed far outside still measures
    // from its room's object, the second kind from where it stands (nothing there).
    auto* g = Spawn<Godzilla>("Godzilla", "63", {0.f, 0.f, 0.f});
    auto* b1 = Spawn<B_ball_Boss>("B_ball_Boss", "64", {100.f, 0.f, 100.f});
    auto* b2 = Spawn<B_ball_Boss_2>("B_ball_Boss_2", "65", {100.f, 0.f, 100.f});
    ASSERT_TRUE(g && b1 && b2);
    h.Step();
    EXPECT_FLOAT_EQ(g->_borderX_min, -14.f);
    EXPECT_FLOAT_EQ(g->_borderX_max, 14.f);
    EXPECT_FLOAT_EQ(g->_borderZ_min, -14.f);
    EXPECT_FLOAT_EQ(g->_borderZ_max, 14.f);
    EXPECT_FLOAT_EQ(b1->_borderZ_max, 14.f);
    EXPECT_FLOAT_EQ(b1->_borderX_min, -14.f);
    // Zero is the value of an unfound bound, so these two lines show that the second kind did not
    // measure from the room's object as the first did.
    EXPECT_FLOAT_EQ(b2->_borderZ_max, 0.f);
    EXPECT_FLOAT_EQ(b2->_borderX_min, 0.f);
}

TEST_F(ArenaBossesTest, GodzillaBarrageSpacesItsStonesAndItsFanBouncesFiveTimes) {
    AddHero({0.f, 0.f, -12.f});
    ParkPlayerHero();
    auto* g = Spawn<Godzilla>("Godzilla", "63", {0.f, 0.f, 6.f});
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->fallingStones.size(), 6u);
    h.Step();
    // Throws away whatever was fired while settling, so that the first entry in fans is a whole
    // fan.
    Fresh("Bullet");
    std::vector<eng::Vector3> last;
    // Starting targets, so that only a later change counts as a throw.
    for (const auto& stone : g->fallingStones) last.push_back(stone->t_targetPos_effet);
    std::vector<std::vector<std::pair<float, eng::Vector3>>> barrages;
    std::vector<std::vector<eng::GameObject*>> fans;
    int prevPattern = -1;
    float t = 0.f;
    // At most 2400 steps, about 40 s; the loop leaves as soon as one barrage has been opened and
    // one fan has been fired.
    for (int i = 0; i < 40 * 60 && (barrages.size() < 1 || fans.size() < 1); ++i) {
        h.Step();
        t += eng::Time::kFixedStep;
        for (size_t s = 0; s < 6; ++s) {
            const eng::Vector3 p = g->fallingStones[s]->t_targetPos_effet;
            // A stone is taken as thrown when its target moves. Stone 0 opens a new barrage, and
            // changes seen before the first such opening are dropped, so a recorded barrage starts
            // at its first stone.
            if (p != last[s]) {
                last[s] = p;
                if (s == 0) barrages.emplace_back();
                if (!barrages.empty()) barrages.back().push_back({t, p});
            }
        }
        auto shots = Fresh("Bullet");
        if (!shots.empty()) {
            EXPECT_EQ(g->lastPattern, 1) << "only the fan fires bullets";
            fans.push_back(shots);
        }
        prevPattern = g->lastPattern;
    }
    (void)prevPattern;
    ASSERT_FALSE(barrages.empty());
    ASSERT_FALSE(fans.empty());
    const auto& b = barrages.front();
    ASSERT_EQ(b.size(), 6u);
    EXPECT_FLOAT_EQ(g->_borderZ_max, 14.f);
    EXPECT_FLOAT_EQ(g->_borderZ_min, -14.f);
    EXPECT_FLOAT_EQ(g->_borderX_max, 14.f);
    for (size_t i = 0; i < b.size(); ++i) {
        EXPECT_LE(std::fabs(b[i].second.x), 14.f);
        EXPECT_LE(std::fabs(b[i].second.z), 14.f);
        if (i > 0) {
            // Only an upper limit on the gap between neighbouring stones, with the frame slack
            // added because throws are seen at whole steps.
            EXPECT_LE(b[i].first - b[i - 1].first, 0.2f + kFrameSlack);
        }
        // Compares each stone with all the earlier ones, 15 pairs for six stones, not just with
        // its neighbour.
        for (size_t j = 0; j < i; ++j) EXPECT_GE(Flat(b[i].second, b[j].second), 3.f) << i << " " << j;
    }
    const auto& fan = fans.front();
    ASSERT_EQ(fan.size(), 5u);
    std::vector<const MovementDat*> dats;
    for (eng::GameObject* s : fan) {
        const MovementDat* d = Dat(s);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->bounces, 5);
        EXPECT_NE(d, g->_bulletDat.get()) << "each bullet its own copy";
        dats.push_back(d);
    }
    // Sorting puts equal pointers side by side, so unique returns the end only if all five records
    // differ from one another.
    std::sort(dats.begin(), dats.end());
    EXPECT_EQ(std::unique(dats.begin(), dats.end()), dats.end());
    // Yaws 0, +30, +60, -30, -60 from the muzzle's, in that order.
    const float turns[5] = {0.f, 30.f, 60.f, -30.f, -60.f};
    // The first bullet flies straight from the muzzle and serves as the zero for the other four.
    const float base = Yaw(fan[0]->transform().forward());
    for (size_t i = 0; i < 5; ++i) {
        // Wrapped into ±180 before comparing: with a base of 170, a shot turned by 30 reports
        // -160, a raw difference of -330 that becomes 30.
        float d = Yaw(fan[i]->transform().forward()) - base;
        while (d > 180.f) d -= 360.f;
        while (d < -180.f) d += 360.f;
        EXPECT_NEAR(d, turns[i], 0.5f) << i;
    }
}

TEST_F(ArenaBossesTest, GodzillaBarrageEndsWithoutBoundsOnItsOwnSpot) {
    ParkPlayerHero();
    auto* g = Spawn<Godzilla>("Godzilla", "63", {100.f, 0.f, 100.f});  // outside the room: every bound 0
    ASSERT_NE(g, nullptr);
    h.Step();
    // Called directly, without waiting for the pattern. That it returns at all is part of the
    // test, since six spots 3 apart cannot be found in bounds that have shrunk to a point.
    g->RandomPos();
    ASSERT_EQ(g->_posPool.size(), 6u);
    // With every bound 0 the only point inside is the world origin, which the first entry takes.
    // The other five cannot keep their distance from it and are expected at the boss's own
    // position.
    EXPECT_LT(Flat(g->_posPool[0], {0.f, 0.f, 0.f}), 1e-4f);
    for (size_t i = 1; i < 6; ++i) EXPECT_LT(Flat(g->_posPool[i], {100.f, 0.f, 100.f}), 1e-4f);
}

// The salvos of the two B_ball bosses: two salvos of ten 1 s apart, each bullet on its own copy
// holding still for 1 s; edge bullets face where the boss stood; the second kind's fan flies at
// once. Runs until each of the kind's patterns has fired.
template <class Ball>
void BallPatterns(ArenaBossesTest& t, test::Harness& h, Ball* b) {
    // One bullet as it was at its making. The shot is held by ObjectPtr because it may be
    // destroyed while the loop still goes through the list.
    struct Fired {
        eng::ObjectPtr<eng::GameObject> shot;
        eng::Vector3 at;
        int pattern;
        int frame;
    };
    std::vector<Fired> fired;
    std::map<int, int> salvoFrames;  // pattern -> frame of its first salvo
    std::map<int, int> bullets;      // pattern -> bullets of its first cycle
    const int patterns = Ball::kHasFan ? 3 : 2;
    int allSeen = -1;  // the frame when every pattern had fired; 1.5 s more finishes its salvos
    // Capped at 80 s. The 90 extra frames cover the second salvo, due 60 frames after the first,
    // even when the last pattern seen has only just begun.
    for (int f = 0; f < 80 * 60 && (allSeen < 0 || f < allSeen + 90); ++f) {
        if (allSeen < 0 && static_cast<int>(salvoFrames.size()) == patterns) allSeen = f;
        h.Step();
        for (eng::GameObject* s : t.FreshShots()) {
            // Read in the same step in which the shot appeared, before the boss can draw its next
            // pattern.
            const int p = b->lastPattern;
            fired.push_back({s, s->transform().position(), p, f});
            const MovementDat* d = ArenaBossesTest::Dat(s);
            // A fatal failure returns from this template only; the calling test goes on.
            ASSERT_NE(d, nullptr);
            EXPECT_NE(d, b->_bulletDat.get()) << "each bullet its own copy";
            EXPECT_FLOAT_EQ(d->delay, p == 2 ? 0.f : 1.f);
            EXPECT_FLOAT_EQ(d->speed, Ball::kBulletSpeed);
            if (p == 1) {
                eng::Vector3 to = b->transform().position() - s->transform().position();
                EXPECT_NEAR(ArenaBossesTest::Yaw(s->transform().forward()), ArenaBossesTest::Yaw(to), 0.5f);
            }
            if (p == 0) {
                const eng::Vector3 fwd = s->transform().forward();
                // For a unit vector the sum is 1 only along x or z; a diagonal gives about 0.707 +
                // 0.707 = 1.414.
                EXPECT_NEAR(std::fabs(fwd.x) + std::fabs(fwd.z), 1.f, 1e-3f) << "along a world axis";
                EXPECT_NEAR(s->transform().position().y, 1.5f, 1e-4f);
            }
            if (!salvoFrames.count(p)) salvoFrames[p] = f;
            // The 90-frame window takes in the salvos at frames 0 and 60, hence 20 bullets, and
            // leaves out later cycles of the same pattern.
            if (f - salvoFrames[p] < 90) ++bullets[p];
        }
        for (const Fired& x : fired) {
            eng::GameObject* s = x.shot.get();
            // The bullet is already gone, so there is no position left to check.
            if (!s) continue;
            const int age = f - x.frame;
            // Frame 54 is 0.9 s, late enough to prove the hold and six frames short of its end.
            if (x.pattern != 2 && age == 54) {
                EXPECT_LT(ArenaBossesTest::Flat(s->transform().position(), x.at), 1e-3f) << "still for 1 s";
            }
            if (x.pattern == 2 && age == 2) {
                EXPECT_GT(ArenaBossesTest::Flat(s->transform().position(), x.at), 0.05f) << "the fan flies at once";
            }
        }
    }
    ASSERT_EQ(static_cast<int>(salvoFrames.size()), patterns);
    EXPECT_EQ(bullets[0], 20);
    EXPECT_EQ(bullets[1], 20);
    if (Ball::kHasFan) {
        EXPECT_EQ(bullets[2], 5);
    }
    // The two salvos of a pattern 1 s apart.
    for (int p : {0, 1}) {
        // Shots are stored in frame order, so the first one later than the opening salvo belongs
        // to the second salvo. If there is none, -1 stays and the difference comes out negative,
        // which fails the check.
        int second = -1;
        for (const Fired& x : fired)
            if (x.pattern == p && x.frame > salvoFrames[p]) {
                second = x.frame;
                break;
            }
        EXPECT_NEAR(static_cast<float>(second - salvoFrames[p]) / 60.f, 1.f, kFrameSlack) << p;
    }
}

TEST_F(ArenaBossesTest, BBallBossesFireTheirSalvosAndFan) {
    AddHero({0.f, 0.f, -12.f});
    ParkPlayerHero();
    {
        SCOPED_TRACE("B_ball_Boss");
        auto* b = Spawn<B_ball_Boss>("B_ball_Boss", "64", {0.f, 0.f, 6.f});
        ASSERT_NE(b, nullptr);
        h.Step();
        FreshShots();
        BallPatterns(*this, h, b);
        // BallPatterns credits every fresh bullet to the boss it was given, so the first boss must
        // be gone before the second one is watched.
        eng::Destroy(&b->gameObject());
    }
    h.Step();
    {
        SCOPED_TRACE("B_ball_Boss_2");
        auto* b = Spawn<B_ball_Boss_2>("B_ball_Boss_2", "65", {0.f, 0.f, 6.f});
        ASSERT_NE(b, nullptr);
        h.Step();
        FreshShots();
        BallPatterns(*this, h, b);
    }
}

TEST_F(ArenaBossesTest, Spider01CycleFollowsItsTimeline) {
    AddHero({0.f, 0.f, -10.f});
    ParkPlayerHero();
    auto* s = Spawn<Spider01>("Spider01", "66", {0.f, 0.f, 6.f});
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->lanchPoints.size(), 4u);
    // The summon is recognised by the room's list growing past this size, so it is taken before
    // any step of the cycle.
    const size_t enemiesBefore = room->enemys.size();
    Fresh("Bullet01");
    Timeline tl;
    int volleyBullets = 0;
    float firstVolley = -1.f, lastVolley = -1.f;
    float t = 0.f;
    int hpInJump = -1;
    tl.Watch("run", [&] { return s->_jump; });
    // _jump is also false before the first leap, so the slam counts only once the run has been
    // recorded.
    tl.Watch("slam", [&] { return tl.At("run") >= 0.f && !s->_jump; });
    tl.Watch("warning", [&] { return KindSkeleton::Shown(s->warningLine.get()); });
    tl.Watch("beam15", [&] { return s->_laserLength >= 15.f; });
    // The laser length starts at zero too; without the beam condition this would be met at once.
    tl.Watch("gone", [&] { return tl.At("beam15") >= 0.f && s->_laserLength <= 0.f; });
    tl.Watch("summon", [&] { return room->enemys.size() > enemiesBefore; });
    // Waits for the slam, as _jump is still true throughout the first leap.
    tl.Watch("run2", [&] { return tl.At("slam") >= 0.f && s->_jump; });
    // Not an event but a hook run with the watches: it always returns false, so it goes on
    // counting bullets and keeping its own clock for the whole run.
    tl.Watch("probe", [&] {
        t += eng::Time::kFixedStep;
        const int n = static_cast<int>(Fresh("Bullet01").size());
        if (n > 0) {
            volleyBullets += n;
            if (firstVolley < 0.f) firstVolley = t;
            lastVolley = t;
        }
        // Done once, at the first step seen in the leap. The -1 marks it as not yet tried, so a
        // leap that never came would fail the final comparison with 0.
        if (s->_jump && hpInJump < 0) {
            const int before = s->hp();
            s->OnTriggerEnter(Shot(50));
            hpInJump = before - s->hp();
        }
        return false;
    });
    // Ends shortly after the second run, due at 13.3 + 0.8 = 14.1 s.
    tl.Run(h, 14.5f);
    EXPECT_NEAR(tl.At("run"), 2.0f, kFrameSlack);
    EXPECT_NEAR(tl.At("slam"), 3.1f, kFrameSlack);
    EXPECT_NEAR(firstVolley, 5.1f, kFrameSlack);
    EXPECT_NEAR(lastVolley, 6.1f, kFrameSlack);
    // Four launch points over six volleys make 24; the first and last are 1 s apart, which leaves
    // five gaps averaging 0.2 s.
    EXPECT_EQ(volleyBullets, 6 * 4) << "six volleys of one bullet per launch point";
    EXPECT_NEAR(tl.At("warning"), 7.3f, kFrameSlack);
    EXPECT_NEAR(tl.At("beam15"), 8.5f, kFrameSlack);
    EXPECT_NEAR(tl.At("gone"), 9.5f, kFrameSlack);
    EXPECT_NEAR(tl.At("summon"), 10.3f, kFrameSlack);
    EXPECT_NEAR(tl.At("run2"), 13.3f + 0.8f, kFrameSlack);
    EXPECT_EQ(hpInJump, 0) << "contacts are ignored in the leap";
    const EnemyConfig* row0 = ConfigLoadMgr::enemyConfigMgr.GetData("0");
    ASSERT_NE(row0, nullptr);
    // The newest entry in the room's list is the summoned enemy.
    Enemy* minion = room->enemys.back().get();
    EXPECT_EQ(minion->_config(), row0);
    EXPECT_EQ(minion->_level(), room) << "the summon joins the boss's room";
}

TEST_F(ArenaBossesTest, Spider01DeathZeroesItsLaser) {
    AddHero({0.f, 0.f, -10.f});
    ParkPlayerHero();
    auto* s = Spawn<Spider01>("Spider01", "66", {0.f, 0.f, 6.f});
    ASSERT_NE(s, nullptr);
    ASSERT_GE(StepUntil([&] { return s->_laserLength >= 15.f; }, 10.f), 0);
    // Gives the collider a few frames to follow the beam, so that the zero scale checked below is
    // a real change.
    h.Step(6);
    ASSERT_GT(s->laserCollider->transform().localScale().z, 14.f);
    // Killed with the beam at full length. Both the collider that hurts and the drawn line must be
    // reset within one step.
    s->set_hp(0);
    h.Step();
    EXPECT_EQ(s->laserCollider->transform().localScale(), eng::Vector3(0.f));
    EXPECT_EQ(s->_laser->positions().back(), eng::Vector3(0.f));
}

// The shots of a heavy armour boss grouped by pattern: consecutive shots of one pattern at most
// 1.2 s apart. The last group is dropped (it may be cut short).
struct ShotGroup {
    int pattern;
    // Kept for comparing addresses. Values are copied into bounces at once, because a record may
    // change or go before the groups are read.
    std::vector<const MovementDat*> dats;
    std::vector<int> bounces;  // each record's bounces when the shot was made
    std::vector<eng::Vector3> at;
};

template <class Armor>
std::vector<ShotGroup> ArmorGroups(ArenaBossesTest& t, test::Harness& h, Armor* a, float seconds) {
    std::vector<ShotGroup> groups;
    int lastFrame = -1000;
    for (int f = 0; f < static_cast<int>(seconds * 60.f); ++f) {
        h.Step();
        for (eng::GameObject* s : t.FreshShots()) {
            const MovementDat* own = ArenaBossesTest::Dat(s);
            // The boss is the source of its own shots; a minion's bullets would otherwise swell a
            // group or split it.
            if (!own || own->source.get() != a) continue;  // a summoned minion's burst
            // The gap is counted from the previous shot, not from the start of the group: 72
            // frames later still joins, 73 opens a new one. A long series of salvos thus stays
            // whole, while two runs of the same pattern are parted by the pause.
            if (groups.empty() || groups.back().pattern != a->lastPattern || f - lastFrame > 72)
                groups.push_back({a->lastPattern, {}, {}, {}});
            const MovementDat* d = ArenaBossesTest::Dat(s);
            groups.back().dats.push_back(d);
            groups.back().bounces.push_back(d ? d->bounces : -1);
            groups.back().at.push_back(s->transform().position());
            lastFrame = f;
        }
    }
    // With a single group the result is empty, so callers need their own check that a pattern was
    // seen.
    if (!groups.empty()) groups.pop_back();
    return groups;
}

TEST_F(ArenaBossesTest, HeavyArmorBossesQuickShotsAndBouncingShots) {
    AddHero({0.f, 0.f, -12.f});
    ParkPlayerHero();
    {
        SCOPED_TRACE("Heavy_armor01_boss");
        auto* a = Spawn<Heavy_armor01_boss>("Heavy_armor01_boss", "67", {0.f, 0.f, 6.f});
        ASSERT_NE(a, nullptr);
        ASSERT_EQ(a->lanchPoints.size(), 8u);
        h.Step();
        FreshShots();
        // Without these flags a run in which the pattern never came would pass with nothing
        // checked.
        bool sawQuick = false, sawLeap = false;
        for (const ShotGroup& g : ArmorGroups(*this, h, a, 50.f)) {
            if (g.pattern == 1) {
                sawQuick = true;
                EXPECT_EQ(g.dats.size(), 15u) << "five salvos from launch points 5, 6, 7";
                // The quick shots fly on the boss's own record, unlike the bouncing shots of the
                // second boss, which must each have a copy.
                for (const MovementDat* d : g.dats) EXPECT_EQ(d, a->_bulletDat.get());
            }
            if (g.pattern == 0) {
                sawLeap = true;
                EXPECT_EQ(g.dats.size(), 8u) << "the landing bursts from every launch point";
            }
        }
        EXPECT_TRUE(sawQuick);
        EXPECT_TRUE(sawLeap);
    }
    // The boss and its minions go: their bodies would deflect the next boss's shots.
    std::vector<eng::GameObject*> doomed;
    // The objects are gathered first and destroyed afterwards, so the list is not changed while it
    // is being walked.
    for (const auto& o : eng::Engine::Current().objects())
        if (!o->destroying() && (o->GetComponent<Enemy>() || o->name() == "Bullet")) doomed.push_back(o.get());
    for (eng::GameObject* g : doomed) eng::Destroy(g);
    h.Step();
    {
        SCOPED_TRACE("Heavy_armor02_boss");
        auto* a = Spawn<Heavy_armor02_boss>("Heavy_armor02_boss", "68", {0.f, 0.f, 6.f});
        ASSERT_NE(a, nullptr);
        h.Step();
        FreshShots();
        bool sawBounce = false, sawQuick = false;
        for (const ShotGroup& g : ArmorGroups(*this, h, a, 50.f)) {
            if (g.pattern == 2) {
                sawBounce = true;
                ASSERT_EQ(g.dats.size(), 3u);
                for (size_t i = 0; i < 3; ++i) {
                    EXPECT_EQ(g.bounces[i], 2);
                    EXPECT_NE(g.dats[i], a->_bulletDat.get()) << "each shot its own two bounces";
                    for (size_t j = 0; j < i; ++j) EXPECT_NE(g.dats[i], g.dats[j]);
                }
            } else {
                if (g.pattern == 1) {
                    sawQuick = true;
                    EXPECT_EQ(g.dats.size(), 15u);
                }
                // Guards the shared record: had the bouncing pattern written its 2 into
                // _bulletDat, later shots of the other patterns would show it here.
                for (int b : g.bounces) EXPECT_EQ(b, 0) << "pattern " << g.pattern << " fires no bouncing bullets";
            }
        }
        EXPECT_TRUE(sawBounce);
        EXPECT_TRUE(sawQuick);
    }
}

TEST_F(ArenaBossesTest, HeavyArmor01BossSummonsEvenWhenKilledDuringTheCall) {
    AddHero({0.f, 0.f, -12.f});
    ParkPlayerHero();
    auto* a = Spawn<Heavy_armor01_boss>("Heavy_armor01_boss", "67", {0.f, 0.f, 6.f});
    ASSERT_NE(a, nullptr);
    // StepUntil gives a negative result when the time runs out. Stopping on the step when pattern
    // 2 is drawn lets the kill fall before the summon itself.
    ASSERT_GE(StepUntil([&] { return a->lastPattern == 2; }, 60.f), 0);
    a->set_hp(0);
    // 36 frames, or 0.6 s, for the pending summon to arrive after the death.
    h.Step(36);
    Enemy* minion = nullptr;
    // The dead boss may still be in the list, and entries may be null, so the minion is the living
    // enemy that is not the boss.
    for (const auto& e : room->enemys)
        if (e && e.get() != a && e->hp() > 0) minion = e.get();
    ASSERT_NE(minion, nullptr) << "the summon is made without the life test";
    EXPECT_EQ(minion->_config(), ConfigLoadMgr::enemyConfigMgr.GetData("4"));
    EXPECT_EQ(minion->_level(), room);
    // The minion must appear within one unit of the boss's spot on the floor; the extra 0.01
    // absorbs rounding.
    EXPECT_LT(Flat(minion->transform().position(), {0.f, 0.f, 6.f}), 1.01f);
}

}  // namespace
}  // namespace kinds_test
