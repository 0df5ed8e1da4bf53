// The melee chasers and splitters in the walled test room: splits (the truncated half, children's
// counters, sizes, rooms and levels), the spiders' stop-and-go trail, the lunges, the razor's
// dash targets, Guard_B's push and Husky_Boss's bounces.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../KindFixture.h"
#include "battle/projectiles/Bullet.h"
#include "battle/run/GameMgr.h"
#include "core/config/ConfigLoadMgr.h"
#include "enemies/melee/MeleeChasers.h"
#include "enemies/melee/Splits.h"
#include "engine/nav/NavMeshAgent.h"

namespace kinds_test {
namespace {

// Destroys every object that `match` picks (collected first: outside a frame a destroy is
// immediate and would change the list being read).
template <class Match>
void DestroyAll(Match&& match) {
    std::vector<eng::GameObject*> doomed;
    // Objects already on their way out are skipped, so none is destroyed twice.
    for (const auto& o : eng::Engine::Current().objects())
        if (!o->destroying() && match(*o)) doomed.push_back(o.get());
    for (eng::GameObject* g : doomed) eng::Destroy(g);
}


// The split tests share one pattern: fix the hp of a config row, spawn from that row, step once,
// then hand a made-up bullet straight to OnTriggerEnter and count the living of that kind. No
// bullet has to fly, so the damage and the moment of the hit are exact.
class MeleeChasersTest : public KindTest {
protected:
    // Returns the live row, so a change made through it reaches enemies configured afterwards. An
    // unknown id fails the test but still has to return a reference, hence the first row.
    static EnemyConfig& Row(std::string_view id) {
        for (EnemyConfig& r : ConfigLoadMgr::enemyConfigMgr.list)
            if (r.id == id) return r;
        ADD_FAILURE() << "no EnemyConfig row " << id;
        return ConfigLoadMgr::enemyConfigMgr.list.front();
    }
    // A flat hp for the row at every level.
    static void RowHp(std::string_view id, int hp) {
        // Call this before the spawn, since an enemy takes its hp from the row when it is
        // configured. With the upgrade at 0 the level adds nothing, so hpMax is exactly the number
        // given and the half can be worked out by hand.
        Row(id).hp = hp;
        Row(id).hpUpgrade = 0;
    }

    // A hero bullet of `attack` damage.
    eng::Collider& Shot(int attack) {
        // Tagged as a hero's bullet and handed to the enemy's trigger method by the caller, so
        // where it stands does not matter.
        eng::GameObject* g = eng::GameObject::Create("shot");
        g->set_tag("player_bullet");
        auto* c = g->AddComponent<eng::SphereCollider>();
        c->isTrigger = true;
        g->AddComponent<Bullet>()->set_attack(attack);
        return *c;
    }

    // Live enemies of the kind, other than `except`.
    template <class Kind>
    std::vector<Kind*> Living(const Enemy* except = nullptr) {
        // Asking for hp above 0 drops a parent that died in its split but is still in the scene.
        // The result keeps the order of the engine's object list, and the spider test relies on
        // new children coming last.
        std::vector<Kind*> out;
        for (const auto& o : eng::Engine::Current().objects())
            if (!o->destroying())
                if (Kind* k = o->GetComponent<Kind>(); k && k != except && k->hp() > 0) out.push_back(k);
        return out;
    }
};

// The half is an integer division and the comparison is strict. For 21 the half is 10, so 10 does
// not split and 9 does. For 1 the half is 0, and no hp lies below that, not even 0.
TEST(SplitRuleTest, SplitsBelowTheTruncatedHalf) {
    struct Case {
        int hp, hpMax;
        bool due;
    } cases[] = {{10, 20, false}, {9, 20, true}, {0, 20, true}, {10, 21, false}, {9, 21, true}, {1, 1, false}, {0, 1, false}};
    for (const Case& c : cases) EXPECT_EQ(splits::Due(c.hp, c.hpMax), c.due) << c.hp << " of " << c.hpMax;
}

// The four hits leave 10 of 20 (exactly half, no split), 9 of 20 (split), 0 of 20 (a killing blow
// still splits) and 10 of 21 (the half is truncated to 10, no split).
TEST_F(MeleeChasersTest, SpiderHitBelowHalfBecomesTwoSpidersThatNeverSplit) {
    struct Case {
        int hpMax, damage;
        size_t children;
    } cases[] = {{20, 10, 0}, {20, 11, 2}, {20, 20, 2}, {21, 11, 0}};
    AddHero({0.f, 0.f, 12.f});
    // Moves on by 6 for each case, giving -10, -4, 2 and 8, so the spiders left over from earlier
    // cases do not stand where the next one spawns.
    float x = -10.f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hpMax " << c.hpMax << " hit by " << c.damage);
        RowHp("29", c.hpMax);
        auto* spider = Spawn<Spider01_division_Prime>("Spider01_division_Prime", "29", {x, 0.f, -8.f});
        x += 6.f;
        ASSERT_NE(spider, nullptr);
        h.Step();
        // Proves that the changed row reached this spider; without it the damage figures would
        // mean nothing.
        ASSERT_EQ(spider->hpMax(), c.hpMax);
        // An odd angle, so that a child facing 40 degrees can only have taken it from its parent.
        spider->transform().set_localEulerAngles({0.f, 40.f, 0.f});
        const int before = room->EnemyCount();
        // Earlier cases leave spiders alive, so the children are counted as the increase over this
        // number.
        const auto others = Living<Spider01_division_Prime>(spider).size();
        spider->OnTriggerEnter(Shot(c.damage));
        const auto children = Living<Spider01_division_Prime>(spider);
        ASSERT_EQ(children.size() - others, c.children);
        if (c.children == 0) {
            EXPECT_EQ(spider->hp(), c.hpMax - c.damage);
            continue;
        }
        EXPECT_EQ(spider->hp(), 0) << "the parent dies";
        // Two children come in and the parent goes out, a net gain of one. Counting the children
        // first matters in a room with a single enemy: otherwise the count would touch 0 in the
        // middle of the split.
        EXPECT_EQ(room->EnemyCount(), before + 1) << "the children are counted before the parent leaves";
        // Starts past the spiders that were there before the hit, as the new ones stand at the end
        // of the list.
        for (size_t i = others; i < children.size(); ++i) {
            Spider01_division_Prime* child = children[i];
            EXPECT_EQ(child->splitNumber, 0);
            EXPECT_EQ(child->_level(), room);
            EXPECT_NEAR(child->transform().localScale().x, 0.8f, 1e-4f);
            EXPECT_NEAR(child->transform().localEulerAngles().y, 40.f, 0.01f);
            EXPECT_LE(std::hypot(child->transform().position().x - spider->transform().position().x,
                                 child->transform().position().z - spider->transform().position().z),
                      3.01f);
        }
        // A child brought below half does not split.
        h.Step();
        Spider01_division_Prime* child = children.back();
        const size_t now = Living<Spider01_division_Prime>().size();
        // Leaves the child at 1 hp: far below half, so the hp rule alone would split it, yet still
        // alive, so the outcome is not mixed up with a death.
        child->OnTriggerEnter(Shot(child->hpMax() - 1));
        EXPECT_EQ(Living<Spider01_division_Prime>().size(), now);
        EXPECT_GT(child->hp(), 0);
    }
}

// Follows the chain from a row id to the row's name, from the name to the "Enemy/" template, and
// from the template to the component. If a row were renamed or a template lost its component, this
// would show it directly and not as a missing child in a split test.
TEST_F(MeleeChasersTest, SplitRowsCarryTheirKinds) {
    struct Case {
        const char* id;
        bool (*carries)(eng::GameObject&);
    } cases[] = {
        {"29", [](eng::GameObject& g) { return g.GetComponent<Spider01_division_Prime>() != nullptr; }},
        {"32", [](eng::GameObject& g) { return g.GetComponent<Spider01_division_boss>() != nullptr; }},
        {"14", [](eng::GameObject& g) { return g.GetComponent<Husky_Boss>() != nullptr; }},
    };
    for (const Case& c : cases) {
        const EnemyConfig* row = ConfigLoadMgr::enemyConfigMgr.GetData(c.id);
        ASSERT_NE(row, nullptr) << c.id;
        eng::GameObject* g = eng::Resources::Instantiate("Enemy/" + std::string(row->name));
        ASSERT_NE(g, nullptr) << c.id;
        EXPECT_TRUE(c.carries(*g)) << "row " << c.id << " names " << row->name;
    }
    EXPECT_NE(ConfigLoadMgr::enemyConfigMgr.GetData("0"), nullptr);
    EXPECT_NE(ConfigLoadMgr::enemyConfigMgr.GetData("3"), nullptr);
}

// Two numbers go down with each generation: splitNumber runs 2, 1, 0 and the scale 2, 1.5, 1, so a
// half is 0.5 smaller than its parent and not half its size.
TEST_F(MeleeChasersTest, HuskyBossSplitsForTwoGenerationsEachHalfAUnitSmaller) {
    AddHero({0.f, 0.f, 12.f});
    RowHp("14", 100);
    auto* boss = Spawn<Husky_Boss>("Husky_Boss", "14", {0.f, 0.f, -6.f});
    ASSERT_NE(boss, nullptr);
    // A known starting size, so the sizes of both later generations follow from it whatever scale
    // the template has.
    boss->transform().set_localScale(eng::Vector3(2.f));
    h.Step();
    EXPECT_EQ(boss->splitNumber, 2);
    // 51 of 100 leaves 49, just below the half of 50. The children come from the same flat row, so
    // this same shot brings down a boss of any generation.
    boss->OnTriggerEnter(Shot(51));
    auto children = Living<Husky_Boss>();
    ASSERT_EQ(children.size(), 2u);
    for (Husky_Boss* c : children) {
        EXPECT_EQ(c->splitNumber, 1);
        EXPECT_NEAR(c->transform().localScale().x, 1.5f, 1e-4f);
    }
    h.Step();
    children[0]->OnTriggerEnter(Shot(51));
    auto all = Living<Husky_Boss>();
    // The untouched child and two grandchildren; the boss and the child that was hit are at 0 hp
    // and not counted.
    ASSERT_EQ(all.size(), 3u) << "one child became two grandchildren";
    std::vector<Husky_Boss*> grand;
    for (Husky_Boss* c : all)
        if (c != children[1]) grand.push_back(c);
    for (Husky_Boss* g : grand) {
        EXPECT_EQ(g->splitNumber, 0);
        EXPECT_NEAR(g->transform().localScale().x, 1.f, 1e-4f);
    }
    h.Step();
    // The same hit that split the two generations before it. The hp rule is met again at 49 of
    // 100, so what stops the split is splitNumber at 0.
    grand[0]->OnTriggerEnter(Shot(51));
    EXPECT_EQ(Living<Husky_Boss>().size(), 3u) << "grandchildren do not split";
    EXPECT_GT(grand[0]->hp(), 0);
}

TEST_F(MeleeChasersTest, DeadSpiderBossIgnoresContactsAndHuskyPrimeLeavesTwoRowZeroEnemies) {
    AddHero({0.f, 0.f, 12.f});
    RowHp("32", 100);
    auto* boss = Spawn<Spider01_division_boss>("Spider01_division_boss", "32", {-6.f, 0.f, -6.f});
    const EnemyConfig* primeRow = nullptr;
    // Looked up by name, so the test does not depend on which id the kind has.
    for (const EnemyConfig& r : ConfigLoadMgr::enemyConfigMgr.list)
        if (r.name == "Husky_Prime") primeRow = &r;
    ASSERT_NE(primeRow, nullptr);
    RowHp(primeRow->id, 100);
    auto* prime = Spawn<Husky_Prime>("Husky_Prime", std::string(primeRow->id), {6.f, 0.f, -6.f});
    ASSERT_TRUE(boss && prime);
    h.Step();
    // With 0 of 100 hp the half rule alone would call for a split, so the boss has to turn the
    // contact away because it is already dead. Otherwise each later bullet could bring out two
    // more.
    boss->set_hp(0);
    boss->OnTriggerEnter(Shot(1));
    EXPECT_TRUE(Living<Spider01_division_boss>().empty()) << "a dead boss does not split";

    // Counts plain Husky enemies, not Husky_Prime: this parent leaves a different kind behind,
    // built from row 0.
    const size_t huskies = Living<Husky>().size();
    prime->OnTriggerEnter(Shot(51));
    EXPECT_EQ(prime->hp(), 0);
    EXPECT_EQ(Living<Husky>().size(), huskies + 2) << "row 0 is a Husky";
}

// The parents get two different levels, 4 and 6, so a child with a fixed level, or with the level
// of the wrong parent, would be noticed.
TEST_F(MeleeChasersTest, HomeRaidChildrenTakeTheParentsLevel) {
    ASSERT_NE(GameMgr::Instance(), nullptr);
    AddHero({0.f, 0.f, 12.f});
    RowHp("29", 100);
    RowHp("32", 100);
    // Set before the parents are made and kept through the hits, so that both the setup and the
    // split run as a home raid.
    GameMgr::Instance()->chapterType = ChapterType::Home;
    auto* spider = eng::Resources::Instantiate("Enemy/Spider01_division_Prime", {-5.f, 0.f, 0.f}, eng::Quat::identity,
                                               &room->transform())
                       ->GetComponent<Spider01_division_Prime>();
    auto* boss = eng::Resources::Instantiate("Enemy/Spider01_division_boss", {5.f, 0.f, 0.f}, eng::Quat::identity,
                                             &room->transform())
                     ->GetComponent<Spider01_division_boss>();
    // Configured by hand because the test has to choose the level, the last argument.
    spider->ConfigInit(room, "29", 4);
    boss->ConfigInit(room, "32", 6);
    h.Step();
    ASSERT_EQ(spider->enemyLv, 4);
    // Damage equal to the full hpMax kills the parent outright. That still splits it, and it
    // leaves the two children as the only living ones of the kind.
    spider->OnTriggerEnter(Shot(spider->hpMax()));
    boss->OnTriggerEnter(Shot(boss->hpMax()));
    const auto spiders = Living<Spider01_division_Prime>();
    const auto bosses = Living<Spider01_division_boss>();
    ASSERT_EQ(spiders.size(), 2u);
    ASSERT_EQ(bosses.size(), 2u);
    for (auto* c : spiders) {
        EXPECT_EQ(c->enemyLv, 4);
        EXPECT_EQ(c->_level(), room);
    }
    for (auto* c : bosses) EXPECT_EQ(c->enemyLv, 6);
    // GameMgr is shared, so the chapter type is put back for later tests.
    GameMgr::Instance()->chapterType = ChapterType::Normal;
}

TEST_F(MeleeChasersTest, SpiderMarksLastTwoSecondsBossFourAndNoneWhileStopped) {
    AddHero({0.f, 0.f, 14.f});
    struct Tracked {
        // Turns null once the mark is destroyed, so the loop can go on asking about it after it
        // has gone.
        eng::ObjectPtr<eng::GameObject> mark;
        float born;
        float gone = -1.f;
    };
    struct Case {
        const char* kind;
        const char* id;
        float life;  // 0: no marks
    } cases[] = {{"Spider01_division_Prime", "29", 2.f}, {"Spider01_division_boss", "32", 4.f}, {"Spider01_division", "25", 0.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The marks are found by name alone and do not tell who left them, so the spider of the
        // previous case must be gone first.
        DestroyAll([](eng::GameObject& o) { return o.GetComponent<Enemy>() != nullptr; });
        h.Step();
        Enemy* e = Spawn<Enemy>(c.kind, c.id, {0.f, 0.f, -12.f});
        ASSERT_NE(e, nullptr);
        std::vector<Tracked> marks;
        float t = 0.f;
        bool markWhileStopped = false;
        // Nine seconds leave room for the longest life, 4 s, to run out for the marks of the first
        // half.
        for (int f = 0; f < 60 * 9; ++f) {
            h.Step();
            t += eng::Time::kFixedStep;
            for (eng::GameObject* m : Fresh("SpiderFire")) {
                marks.push_back({m, t});
                // Standing still takes both signs, a speed scale of 0 and moving off; one of them
                // alone does not count as a stop.
                if (e->moveSpeedScale == 0.f && !e->moving) markWhileStopped = true;
            }
            for (Tracked& m : marks)
                if (m.gone < 0.f && (!m.mark || m.mark->destroying() || !m.mark->activeSelf())) m.gone = t;
        }
        if (c.life == 0.f) {
            EXPECT_TRUE(marks.empty());
            continue;
        }
        // Makes sure there is something to measure; with no marks the loop below would pass
        // without checking a thing.
        ASSERT_GT(marks.size(), 3u);
        EXPECT_FALSE(markWhileStopped);
        for (const Tracked& m : marks) {
            // Leaves out marks whose life was not over when the run ended. For the boss, with 4 s
            // of a 9 s run, those are the marks born after about 4.9 s.
            if (m.born + c.life + 0.1f > t) continue;
            EXPECT_NEAR(m.gone - m.born, c.life, kFrameSlack);
        }
        // Gives the last marks that were switched off one more frame to be destroyed.
        h.Step();
        for (const Tracked& m : marks) {
            if (m.gone >= 0.f) {
                EXPECT_FALSE(m.mark) << "a switched-off mark is destroyed";
            }
        }
    }
}

TEST_F(MeleeChasersTest, HuskyBigLungesOnlyWithTheHeroUnderSix) {
    // One distance on the limit and one just inside it: at exactly 6 there is no lunge.
    for (float d : {6.0f, 5.9f}) {
        SCOPED_TRACE(d);
        DestroyAll([](eng::GameObject& o) { return o.GetComponent<Enemy>() || o.GetComponent<PersonControllerBase>(); });
        h.Step();
        auto* husky = Spawn<HuskyBig>("HuskyBig", "27", {0.f, 0.f, 0.f});
        ASSERT_NE(husky, nullptr);
        h.Step();
        husky->moveSpeed = 0.f;  // it stays where the distance was measured
        // Empties the list after the old hero is destroyed, so the one added next, at distance d,
        // is the only target.
        room->personControllers.clear();
        AddHero({d, 0.f, 0.f});
        Timeline tl;
        tl.Watch("turn", [&] { return husky->_attacking; });
        tl.Watch("lunge", [&] { return husky->moveSpeedScale == 4.f; });
        // The scale is also 1 before the lunge, so this waits until a lunge has been seen.
        tl.Watch("back", [&] { return tl.At("lunge") >= 0.f && husky->moveSpeedScale == 1.f; });
        tl.Run(h, 3.5f);
        if (d >= 6.f) {
            EXPECT_LT(tl.At("turn"), 0.f);
            EXPECT_LT(tl.At("lunge"), 0.f);
            continue;
        }
        ASSERT_GE(tl.At("turn"), 0.f);
        EXPECT_NEAR(tl.At("lunge") - tl.At("turn"), 1.f, kFrameSlack);
        EXPECT_NEAR(tl.At("back") - tl.At("lunge"), 1.1f, kFrameSlack);
        // Uses the speed in the row, because this husky's own was set to 0 above. A scale of 4
        // makes 24 from a row speed of 6.
        EXPECT_FLOAT_EQ(KindRow("HuskyBig").moveSpeed * HuskyBig::kLungeScale, 24.f);
    }
}

// The distance between razor and hero picks the case. At 3 it aims 5 past the hero, at 8; at 1 it
// backs off 4 the other way, to -4; at exactly 2 it still dashes on, to 7. At distance 0 there is
// no direction to normalize, so the target is its own spot.
TEST(RazorTest, DashesFiveBeyondTheHeroOrBacksOffWhenItIsNear) {
    struct Case {
        eng::Vector3 hero, target;
    } cases[] = {
        {{3.f, 0.f, 0.f}, {8.f, 0.f, 0.f}},   // 5 beyond the hero
        {{1.f, 0.f, 0.f}, {-4.f, 0.f, 0.f}},  // 4 back from the razor
        {{0.f, 0.f, 2.f}, {0.f, 0.f, 7.f}},   // 2 is not near
        {{0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}},   // the hero on its spot: no dash
    };
    for (const Case& c : cases) {
        const eng::Vector3 t = Razor::DashTarget({0.f, 0.f, 0.f}, c.hero);
        EXPECT_NEAR(glm::length(t - c.target), 0.f, 1e-4f) << c.hero.x << "," << c.hero.z;
    }
}

TEST_F(MeleeChasersTest, RazorDashesAtEightTimesItsSpeedToItsTarget) {
    AddHero({3.f, 0.f, 0.f});
    auto* razor = Spawn<Razor>("Razor", "31", {0.f, 0.f, 0.f});
    ASSERT_NE(razor, nullptr);
    ASSERT_GE(StepUntil([&] { return razor->_attacking; }, 3.f), 0);
    h.Step();
    // The hero stands 3 away, so the target is 3 + 5 = 8 along x. The tolerance allows for the
    // little the razor has walked before its dash.
    EXPECT_NEAR(glm::length(razor->t_targetPos - eng::Vector3(8.f, 0.f, 0.f)), 0.f, 0.1f);
    EXPECT_EQ(razor->moveSpeedScale, 8.f);
    ASSERT_GE(StepUntil([&] { return !razor->_attacking; }, 1.f), 0);
    EXPECT_GT(razor->transform().position().x, 4.f) << "it dashed past the hero";
}

TEST_F(MeleeChasersTest, GuardBPushesAheadForHalfASecondEveryTwoAndAHalfOnlyInGameTime) {
    AddHero({0.f, 0.f, 14.f});
    auto* guard = Spawn<Guard_B>("Guard_B", "33", {0.f, 0.f, -12.f});
    ASSERT_NE(guard, nullptr);
    Timeline tl;
    tl.Watch("dash1", [&] { return guard->_attacking; });
    tl.Watch("end1", [&] { return tl.At("dash1") >= 0.f && !guard->_attacking; });
    // Waits for the end of the first push; otherwise the first push would be recorded as the
    // second one too.
    tl.Watch("dash2", [&] { return tl.At("end1") >= 0.f && guard->_attacking; });
    tl.Run(h, 5.f);
    ASSERT_GE(tl.At("dash1"), 0.f);
    EXPECT_NEAR(tl.At("end1") - tl.At("dash1"), 0.5f, kFrameSlack);
    EXPECT_NEAR(tl.At("dash2") - tl.At("dash1"), 2.5f, kFrameSlack);
    // A frame of its push moves it 0.3 ahead.
    ASSERT_TRUE(guard->_attacking);
    // The 5 s run has to stop inside the second push, which means that push began between 4.5 and
    // 5 s. A change to the guard's timing or to the run length breaks the check above before this
    // measurement.
    const float z = guard->transform().position().z;
    h.Step();
    EXPECT_NEAR(guard->transform().position().z - z, Guard_B::kPush, 0.05f);
    // With game time stopped (a modal panel) it holds still.
    eng::Time::set_timeScale(0.f);
    const eng::Vector3 held = guard->transform().position();
    h.Step(5);
    EXPECT_EQ(guard->transform().position(), held);
    // The time scale is global and would freeze later tests if it stayed at 0.
    eng::Time::set_timeScale(1.f);
}

// Calls Border directly with the real walls of the room, so the facing at each contact is chosen
// by the test. The calls build on one another through collisionTimes, and their order matters.
TEST_F(MeleeChasersTest, HuskyBossMirrorsOffEachBorderAndReAimsOnTheFourth) {
    PersonControllerBase* hero = AddHero({0.f, 0.f, 0.f});
    auto* boss = Spawn<Husky_Boss>("Husky_Boss", "14", {5.f, 0.f, 5.f});
    ASSERT_NE(boss, nullptr);
    h.Step();
    // It steers by its own facing, so the navigation agent must be off or it would compete for the
    // position.
    EXPECT_FALSE(boss->agent->enabled());
    // The walls of the room, by tag and side.
    eng::Collider* north = nullptr;
    eng::Collider* east = nullptr;
    for (eng::Collider* c : room->gameObject().GetComponentsInChildren<eng::Collider>()) {
        // The tag gives the axis of a wall and the sign of its position gives the side; both are
        // needed to tell which way is into the wall.
        const eng::Vector3 p = c->transform().position();
        if (c->gameObject().tag() == "borderZ" && p.z > 0.f) north = c;
        if (c->gameObject().tag() == "borderX" && p.x > 0.f) east = c;
    }
    ASSERT_TRUE(north && east);
    hero->transform().set_position({-20.f, 0.f, 0.f});  // off the bounce lines, to see the re-aim
    struct Bounce {
        eng::Vector3 facing;
        eng::Collider* wall;
        eng::Vector3 after;
    } bounces[] = {
        {{0.6f, 0.f, 0.8f}, north, {0.6f, 0.f, -0.8f}},   // into the far z wall: z turns negative
        {{0.6f, 0.f, -0.8f}, north, {0.6f, 0.f, -0.8f}},  // already going away: kept
        {{0.8f, 0.f, 0.6f}, east, {-0.8f, 0.f, 0.6f}},    // into the far x wall
    };
    for (const Bounce& b : bounces) {
        boss->transform().set_forward(b.facing);
        boss->Border(*b.wall);
        EXPECT_NEAR(glm::length(boss->transform().forward() - b.after), 0.f, 1e-3f);
    }
    // The contact that left the facing alone was counted too, so the next one is the fourth.
    EXPECT_EQ(boss->collisionTimes, 3);
    // Straight into the north wall: a plain mirror would give (0, 0, -1), which is clearly
    // different from the direction to the hero checked below.
    boss->transform().set_forward({0.f, 0.f, 1.f});
    boss->Border(*north);
    EXPECT_EQ(boss->collisionTimes, 0);
    // From about (5, 0, 5) to (-20, 0, 0) is (-25, 0, -5), or roughly (-0.98, 0, -0.2) once
    // normalized.
    const eng::Vector3 toHero = glm::normalize(eng::Vector3(-20.f, 0.f, 0.f) - boss->transform().position());
    EXPECT_NEAR(glm::length(boss->transform().forward() - toHero), 0.f, 1e-3f) << "the fourth bounce aims at the hero";
}

TEST_F(MeleeChasersTest, HuskyBossRunsAheadAndTurnsAtTheWalls) {
    AddHero({0.f, 0.f, 14.f});
    auto* boss = Spawn<Husky_Boss>("Husky_Boss", "14", {0.f, 0.f, 0.f});
    ASSERT_NE(boss, nullptr);
    h.Step();
    EXPECT_GT(boss->transform().forward().z, 0.99f) << "it faces the hero";
    const float z0 = boss->transform().position().z;
    h.Step(60);
    // Sixty frames are one second, so it runs at 2 units per second. The 12 or so to the wall then
    // take about 6 s, within the 10 s allowed below.
    EXPECT_NEAR(boss->transform().position().z - z0, 2.f, 0.1f);
    // It reaches the far wall (about 12 units on) and comes back.
    ASSERT_GE(StepUntil([&] { return boss->transform().forward().z < 0.f; }, 10.f), 0);
    // Read in the frame it turns: one touch of the wall must count once, or the aim at the hero
    // would come before the fourth bounce.
    EXPECT_EQ(boss->collisionTimes, 1);
    EXPECT_GT(boss->transform().position().z, 10.f);
}

}  // namespace
}  // namespace kinds_test
