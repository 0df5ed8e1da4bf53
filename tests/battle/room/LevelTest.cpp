// A room at run time: wave strings, the wave timeline and timer, the pass and the room
// experience, the hunter elite, the first-room roulette, targets, smoke, and bad data ending
// the run at the main menu.
#include "RoomFixture.h"

#include <set>

#include "battle/floor/EMiniMap.h"
#include "battle/room/Exit.h"
#include "battle_ui/hud/UIGame.h"
#include "core/config/WordTranslation.h"
#include "core/effects/EffectManager.h"
#include "core/save/HomeDat.h"
#include "core/ui/UIPrompt.h"
#include "engine/platform/Random.h"
#include "player/hero/AttackTarget.h"
#include "player/hero/PersonControllerBase.h"
#include "player/stats/Property.h"

using room_test::RoomTest;

namespace {

// Common frame of the room tests. A test calls Room, runs one second so that the room finds its
// groups, and then calls Begin; frames stepped after that are wave time, counted from zero.
class LevelTest : public RoomTest {
protected:
    // Builds a room of `slots` slots with that wave string and puts the hero in it (the groups
    // show once the room has found them).
    Level* Room(const std::string& id, const std::string& enemys, int slots, int exp = 7) {
        // The row goes in before the build because the room needs one under its scene name;
        // without it the run ends, as the NoMapRow case further down shows.
        AddMap(id, enemys, exp);
        Level* level = Build(room_test::RoomXml(id, slots));
        // The spot is that of the PersonPos marker in RoomXml, 17 units below the row of spawn
        // slots.
        if (level) Enter(*level, eng::Vector3(0.f, 0.f, -11.f));
        return level;
    }
    // Starts the waves and takes a new experience baseline, so one hero can go through several
    // rooms in a test and gained() still measures the current one.
    void Begin(Level& level) {
        level.CreateEnemy();
        startExp = hero().exp();
    }
    int gained() const { return hero().exp() - startExp; }

    int startExp = 0;
};

}  // namespace

// Reads wave strings case by case: ';' parts waves, ',' parts slots, "-2" leaves a slot empty and
// "-1" means no enemies. So "t1,-2;t1,t1" on two slots brings one enemy, then two. Entries past
// the last slot are dropped, and slots without an entry stay empty.
TEST_F(LevelTest, WaveStrings) {
    struct Case {
        const char* name;
        std::string enemys;
        int slots;
        std::vector<int> spawnedPerWave;  // enemies each wave brings (killed before the next)
        bool passAtEntry;
        bool exp;
        int warnings;  // "eff_boss_1" of the first wave
    };
    const Case cases[] = {
        {"no enemies", "-1", 3, {}, true, false, 0},
        {"angel", "19", 1, {}, true, false, 0},
        {"empty slots around one enemy", "-2,t1,-2", 3, {1}, false, true, 1},
        {"more entries than slots", "t1,t1,t1,t1,t1", 3, {3}, false, true, 3},
        {"fewer entries than slots", "t1", 4, {1}, false, true, 1},
        {"two waves", "t1,-2;t1,t1", 2, {1, 2}, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case name makes the id unique, so each case has its own map row.
        Level* level = Room(std::string("waves_") + c.name, c.enemys, c.slots);
        ASSERT_NE(level, nullptr);
        int ends = 0;
        // The listener holds `ends` by reference. The room is destroyed at the end of this loop
        // body, before the counter goes out of scope.
        level->levelEnd.AddListener(&level->gameObject(), "count", [&ends] { ++ends; });
        Run(1.f);  // the groups are found
        Begin(*level);
        // Checked with no frame stepped since Begin: a room without enemies, or with the angel
        // alone, passes inside CreateEnemy itself.
        EXPECT_EQ(level->pass, c.passAtEntry);
        EXPECT_EQ(ends, c.passAtEntry ? 1 : 0);
        // Counted before the loop steps any frames, since the warnings appear within CreateEnemy
        // and belong to the time before the enemies stand.
        const int warningsBefore = room_test::RoomTest::CountShown("eff_boss_1");
        for (size_t w = 0; w < c.spawnedPerWave.size(); ++w) {
            // Enemies stand 1.8 s after their wave starts, which is 108 frames; 1.9 s is 114 and
            // leaves a small margin.
            Run(1.9f);
            if (w == 0) {
                EXPECT_EQ(warningsBefore, c.warnings);
            }
            EXPECT_EQ(static_cast<int>(Alive(*level).size()), c.spawnedPerWave[w]) << "wave " << w + 1;
            EXPECT_EQ(level->wavesIndex, static_cast<int>(w) + 1);
            // The kill of a wave's last enemy starts the next wave at once, so the next turn of
            // the loop again waits 1.9 s from a wave start. After the final wave it sets off the
            // pass instead.
            KillAll(*level);
        }
        // Long enough for the pass 0.5 s after the last kill and the experience 0.7 s later, 1.2 s
        // in all.
        Run(2.f);
        EXPECT_TRUE(level->pass);
        // Still one for rooms that passed at entry: the two seconds since then must not raise
        // levelEnd again.
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(gained(), c.exp ? 7 : 0);
        if (c.enemys == "19") {
            EXPECT_EQ(CountShown("Dr_LiLi"), 1);
        }
        // The characters stand in the world, not under the room.
        if (eng::GameObject* angel = FindShown("Dr_LiLi")) {
            EXPECT_EQ(angel->transform().parent(), nullptr);
            // RoomXml puts slot 0 at (-6, 0, 6) whatever the number of slots.
            EXPECT_NEAR3(angel->transform().position(), level->enemyPos[0], 1e-4f);
        }
        // CountShown searches the whole engine, not one room, so this room's objects must be gone
        // before the next case counts. The step lets the destruction take place.
        eng::Destroy(&level->gameObject());
        h.Step();
    }
}

// An empty entry still uses up its slot: "-2,t1,-2" must put the warning, the blue effect and the
// enemy at index 1, not at the first free place. The three are looked at 0.1, 1.4 and 1.9 s after
// the wave start.
TEST_F(LevelTest, OneEnemyWaveAtTheSecondOfThreeSlots) {
    Level* level = Room("waves_middle", "-2,t1,-2", 3);
    Run(1.f);
    Begin(*level);
    Run(0.1f);
    ASSERT_EQ(CountShown("eff_boss_1"), 1);
    EXPECT_NEAR3(FindShown("eff_boss_1")->transform().position(), level->enemyPos[1], 1e-4f);
    Run(1.3f);
    ASSERT_EQ(CountShown("MagicBuffBlue"), 1);
    EXPECT_NEAR3(FindShown("MagicBuffBlue")->transform().position(), level->enemyPos[1] + eng::Vector3(0.f, 0.3f, 0.f), 1e-4f);
    Run(0.5f);
    ASSERT_EQ(Alive(*level).size(), 1u);
    EXPECT_NEAR3(Alive(*level)[0]->transform().position(), level->enemyPos[1], 1e-4f);
    // Unlike the room characters, an enemy is a child of its room.
    EXPECT_EQ(Alive(*level)[0]->transform().parent(), &level->transform());
}

// Follows three one-enemy waves with checks just before and just after each deadline. Run rounds
// to whole frames, so the steps add up exactly: 105 + 6 + 786 frames make 14.95 s, and 6 more pass
// the 15 s mark.
TEST_F(LevelTest, TimelineOfWavesTimerPassAndExperience) {
    Level* level = Room("timeline", "t1;t1;t1", 1);
    Run(1.f);
    Begin(*level);
    EXPECT_EQ(level->timeDown, 15);
    EXPECT_EQ(level->wavesIndex, 1);
    Run(1.75f);
    EXPECT_TRUE(Alive(*level).empty()) << "the warnings still play";
    Run(0.1f);
    EXPECT_EQ(Alive(*level).size(), 1u) << "1.8 s after the wave start";

    // Left alive, the timer brings wave 2 at 15 s anyway.
    Run(13.1f);  // 14.95 s
    EXPECT_EQ(level->wavesIndex, 1);
    Run(0.1f);
    EXPECT_EQ(level->wavesIndex, 2);
    EXPECT_EQ(level->timeDown, 15);
    Run(1.9f);
    // Two, because the timer adds wave 2 to the survivor of wave 1 without removing it.
    EXPECT_EQ(Alive(*level).size(), 2u);

    // Killing everything starts wave 3 at once; the timer then stands at 0 (wave 3 of 3).
    KillAll(*level);
    // No frame lies between the kills and this check, so the wave change happens inside set_hp. It
    // takes the last of the two deaths; the first alone leaves an enemy standing.
    EXPECT_EQ(level->wavesIndex, 3);
    EXPECT_EQ(level->timeDown, 0);
    // Longer than a full 15 s countdown, to show that the timer does not start again once the last
    // wave is out.
    Run(20.f);
    EXPECT_EQ(level->timeDown, 0);
    ASSERT_EQ(Alive(*level).size(), 1u);
    EXPECT_FALSE(level->pass);

    // The last kill: the pass 0.5 s later, the experience 0.7 s after that.
    KillAll(*level);
    Run(0.45f);
    EXPECT_FALSE(level->pass);
    Run(0.1f);
    EXPECT_TRUE(level->pass);
    // 0.45 + 0.1 + 0.6 = 1.15 s after the kill, just short of the 1.2 s at which the experience
    // arrives; the next 0.1 s crosses it.
    Run(0.6f);  // 1.15 s
    EXPECT_EQ(gained(), 0);
    Run(0.1f);
    EXPECT_EQ(gained(), 7);
}

TEST_F(LevelTest, ASingleWaveRoomTimerOnlyChecksThePass) {
    Level* level = Room("single", "t1", 1);
    Run(1.f);
    Begin(*level);
    // Crosses 15 s and 30 s. Neither may add a wave or pass the room while its enemy lives.
    Run(31.f);  // the timer ran out twice
    EXPECT_EQ(level->wavesIndex, 1);
    EXPECT_EQ(Alive(*level).size(), 1u);
    EXPECT_FALSE(level->pass);
    KillAll(*level);
    Run(0.6f);
    EXPECT_TRUE(level->pass);
}

// Measures the hunter's arrival by counting frames for four seeds, then shows that it does not
// hold up the pass although EnemyCount includes it.
TEST_F(LevelTest, HunterEliteFallsInTenToNineteenSecondsAtTheUpperEntry) {
    // Changes just the template name in the existing row, so the hunter that comes is a standing
    // enemy.
    StandeeFor("52");
    data().set_isHellChapter(1);
    std::vector<float> times;
    for (uint32_t seed : {1u, 7u, 42u, 99u}) {
        SCOPED_TRACE(seed);
        // Seeded before the room is built and started, so that the delay drawn for this room
        // follows from the seed.
        eng::Random::InitState(seed);
        Level* level = Room("hunter_" + std::to_string(seed), "t1", 1);
        Run(1.f);
        Begin(*level);
        int frames = 0;
        // The cap of 1500 frames is 25 s, well past the latest arrival at 19 s, so a hunter that
        // fails to come ends the loop and trips the assertion below.
        while (!level->tracer() && frames < 25 * 60) {
            h.Step();
            ++frames;
        }
        ASSERT_NE(level->tracer(), nullptr);
        const float t = static_cast<float>(frames) / 60.f;
        // The slack of 0.02 s at both ends is a little more than one frame (1/60 s, about 0.017
        // s).
        EXPECT_GE(t, 9.98f);
        EXPECT_LE(t, 19.02f);
        times.push_back(t);
        ASSERT_TRUE(level->heroPoints.pointUp);
        EXPECT_NEAR3(level->tracer()->transform().position(), level->heroPoints.pointUp->transform().position(), 1e-4f);
        EXPECT_EQ(level->EnemyCount(), 2) << "counted while others live";
        // Killing every other enemy clears the room while the hunter lives.
        for (Enemy* e : Alive(*level))
            if (e != level->tracer()) e->set_hp(0);
        Run(0.6f);
        EXPECT_TRUE(level->pass);
        EXPECT_NE(level->tracer(), nullptr);
        level->DestroyTracer();
        h.Step();
        EXPECT_EQ(level->tracer(), nullptr);
        eng::Destroy(&level->gameObject());
    }
    // Two different whole-second delays lie at least 1 s apart; 0.9 allows for frame rounding.
    // Four equal draws would fail.
    EXPECT_GT(*std::max_element(times.begin(), times.end()) - *std::min_element(times.begin(), times.end()), 0.9f)
        << "whole seconds drawn anew";
}

TEST_F(LevelTest, NoHunterOutsideHellOrOnceCancelled) {
    StandeeFor("52");
    data().set_isHellChapter(0);
    Level* normal = Room("hunter_normal", "t1", 1);
    Run(1.f);
    Begin(*normal);
    // Past the latest arrival of 19 s, so the absence is not mere lateness. The cancelled room
    // below also gets 25 s in all, 5 before the cancel and 20 after.
    Run(25.f);
    EXPECT_EQ(normal->tracer(), nullptr);
    eng::Destroy(&normal->gameObject());

    data().set_isHellChapter(1);
    Level* cancelled = Room("hunter_cancelled", "t1", 1);
    Run(1.f);
    Begin(*cancelled);
    Run(5.f);
    // Called while tracer() is still null, as 5 s is before the earliest arrival at 10 s: it must
    // drop the plan, not just a hunter that stands.
    cancelled->DestroyTracer();  // the hero left: the planned hunter never comes
    Run(20.f);
    EXPECT_EQ(cancelled->tracer(), nullptr);
}

TEST_F(LevelTest, TheRouletteStandsInTheFirstRoomOfChaptersTwoToSix) {
    struct Case {
        int chapter;
        ChapterType kind;
        bool roulette;
    };
    const Case cases[] = {{1, ChapterType::Normal, false}, {2, ChapterType::Normal, true}, {3, ChapterType::Normal, true},
                          {4, ChapterType::Normal, true},  {5, ChapterType::Normal, true}, {6, ChapterType::Normal, true},
                          {1001, ChapterType::Activity_Dartfall, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        data().set_ticket(100);
        ASSERT_TRUE(EnterFirstRoom(c.chapter, c.kind));
        ASSERT_EQ(floors().roomIndex(), 0);
        EXPECT_EQ(CountShown("Lottery"), c.roulette ? 1 : 0);
        if (eng::GameObject* lottery = FindShown("Lottery")) {
            EXPECT_NEAR3(lottery->transform().position(), room()->heroPoint->transform().position() + eng::Vector3(0.f, 0.f, 5.f), 1e-4f);
            // The absolute value is compared because a half turn may read as 180 or -180 degrees.
            EXPECT_NEAR(std::fabs(lottery->transform().eulerAngles().y), 180.f, 1e-2f);
            EXPECT_EQ(lottery->transform().parent(), nullptr);
        }
    }
}

TEST_F(LevelTest, EnteringAClearedRoomOnlyClearsLeftovers) {
    Level* level = Room("cleared", "t1,t1", 2);
    Run(1.f);
    Begin(*level);
    Run(2.f);
    ASSERT_EQ(Alive(*level).size(), 2u);
    // Set by hand while two enemies stand, a state that killing them would not leave behind.
    level->pass = true;  // cleared by somebody else while these stood
    level->CreateEnemy();
    h.Step();
    // Looks at the list itself, not through Alive, which skips null entries and would hide
    // leftover empty ones.
    EXPECT_TRUE(level->enemys.empty());
    EXPECT_EQ(CountShown(room_test::kStandeeName), 0);
}

TEST_F(LevelTest, TargetsAreTheNearestVisibleEnemyWithinRange) {
    Level* level = Room("targets", "t1,t1,t1", 3);
    Run(1.f);
    Begin(*level);
    Run(2.f);
    auto enemies = Alive(*level);
    ASSERT_EQ(enemies.size(), 3u);
    hero().transform().set_position(eng::Vector3(0.f));
    // Enemies 0 and 1 are both 5 away and enemy 2 just 2 away, so enemy 2 would win if it were not
    // hidden.
    enemies[0]->transform().set_position(eng::Vector3(5.f, 0.f, 0.f));
    enemies[1]->transform().set_position(eng::Vector3(-5.f, 0.f, 0.f));  // a tie: the earlier one wins
    enemies[2]->transform().set_position(eng::Vector3(0.f, 0.f, 2.f));
    enemies[2]->hide = true;  // burrowed
    EXPECT_EQ(level->targetEnemy(), enemies[0]);
    AttackTarget* marker = AttackTarget::Instance();
    if (marker) {
        EXPECT_EQ(marker->target.get(), &enemies[0]->gameObject());
    }
    enemies[2]->hide = false;
    EXPECT_EQ(level->targetEnemy(), enemies[0]) << "cached until cleared";
    level->ClearTargetEnemy();
    EXPECT_EQ(level->targetEnemy(), enemies[2]);
    // Hiding the cached target needs no ClearTargetEnemy, unlike the nearer enemy that showed up
    // above. Enemy 2 stays hidden from here on, which is why enemy 1 is chosen after enemy 0 dies.
    enemies[2]->hide = true;
    EXPECT_EQ(level->targetEnemy(), enemies[0]) << "a cached target that burrows is forgotten";
    enemies[0]->set_hp(0);
    EXPECT_EQ(level->targetEnemy(), enemies[1]) << "a dead enemy is no target";

    // Other enemies near one: within 5 for splashes, the first within 8 for bounces.
    enemies[1]->transform().set_position(eng::Vector3(0.f, 0.f, 6.f));
    EXPECT_EQ(level->DistanceEnemys(enemies[2]), std::vector<Enemy*>{enemies[1]});
    EXPECT_EQ(level->DistanceEnemy(enemies[2]), enemies[1]);
    enemies[1]->transform().set_position(eng::Vector3(0.f, 0.f, 12.f));
    EXPECT_TRUE(level->DistanceEnemys(enemies[2]).empty());
    EXPECT_EQ(level->DistanceEnemy(enemies[2]), nullptr);

    // A uniform draw among the living.
    std::set<Enemy*> drawn;
    // Enemy 2 is still hidden and must be drawn all the same: hiding matters for targeting, not
    // for this draw. With two candidates, 40 uniform draws miss one with a chance of about 2 in
    // 10^12.
    for (int i = 0; i < 40; ++i) drawn.insert(level->RandomEnemy());
    EXPECT_EQ(drawn, (std::set<Enemy*>{enemies[1], enemies[2]}));

    KillAll(*level);
    EXPECT_EQ(level->RandomEnemy(), nullptr);
    level->ClearTargetEnemy();
    EXPECT_EQ(level->targetEnemy(), nullptr);
    if (marker) {
        EXPECT_FALSE(marker->target) << "the marker lets go";
    }
}

TEST_F(LevelTest, TheNinthSmokeHidesTheFirst) {
    Level* level = Room("smoke", "-1", 1);
    // The smokes stand at x = 0 to 8, so the position tells which one left: the front of the list
    // is then x = 1.
    for (int i = 0; i < 9; ++i) level->CreateSmoke(eng::Vector3(static_cast<float>(i), 0.f, 0.f));
    ASSERT_EQ(level->smokes().size(), 8u);
    EXPECT_NEAR3(level->smokes().front()->transform().position(), eng::Vector3(1.f, 0.f, 0.f), 1e-4f);
    int shown = 0;
    // Counts in the whole engine, so a smoke dropped from the list but left active would show up
    // as a ninth.
    for (const auto& o : eng::Engine::Current().objects())
        if (o->name() == "BombFuse" && o->activeSelf()) ++shown;
    EXPECT_EQ(shown, 8);
}

TEST_F(LevelTest, BadDataEndsTheRunAtTheMainMenuWithAToast) {
    // Three stages at which data can be missing: the room's row at the build, the enemy's row when
    // the waves are made, and the template behind a valid enemy row.
    enum class Bad { NoMapRow, NoEnemyRow, NoTemplate };
    EnemyConfig row = *ConfigLoadMgr::enemyConfigMgr.GetData(room_test::kStandeeId);
    row.id = "t_no_template";
    row.name = "NoSuchTemplate";
    room_test::AddRow(ConfigLoadMgr::enemyConfigMgr, row);
    for (Bad bad : {Bad::NoMapRow, Bad::NoEnemyRow, Bad::NoTemplate}) {
        SCOPED_TRACE(static_cast<int>(bad));
        // A new run for each case, since the case before ended at the main menu.
        StartRun(1);
        ASSERT_TRUE(WaitForRoom());
        ASSERT_TRUE(UIObject::IsShown(panels().panel_uigame));
        if (bad == Bad::NoMapRow) {
            Build(room_test::RoomXml("room_without_a_row", 1));
        } else {
            Level* level = Room(bad == Bad::NoEnemyRow ? "bad_enemy" : "bad_template",
                                bad == Bad::NoEnemyRow ? "no_such_enemy" : "t_no_template", 1);
            Run(1.f);
            level->CreateEnemy();
        }
        Run(2.f);
        ASSERT_NE(UIPrompt::Instance(), nullptr);
        EXPECT_EQ(UIPrompt::Instance()->tip(), WordTranslation::GetWord(710));
        h.RunFor(2.f);
        EXPECT_TRUE(UIObject::IsShown(panels().panel_uimain));
        EXPECT_FALSE(UIObject::IsShown(panels().panel_uigame));
    }
}

namespace {

// A run whose first floor is a start room below a boss room with the exit, and whose chapter
// has `floors` floors (1: that floor is the last).
class BossRoomTest : public LevelTest {
protected:
    bool EnterBossRoom(int floorsInRun) {
        EMiniMap::RegisterTemplate("test_boss_floor",
                                   "<minimap><item roomID=\"a\" mapID=\"room_1_start\" x=\"0\" y=\"0\" locked=\"0\" up=\"b\"/>"
                                   "<item roomID=\"b\" mapID=\"room_1_boss\" x=\"0\" y=\"40\" boss=\"1\" down=\"a\"/></minimap>");
        ChapterConfig chapter = *ConfigLoadMgr::chapterConfigMgr.GetData(1);
        // Gives 9001 and 9002, so the one-floor and two-floor chapters do not share a row.
        chapter.id = 9000 + floorsInRun;
        chapter.length = floorsInRun;
        chapter.minimaps = floorsInRun > 1 ? "test_boss_floor" : "";
        chapter.lastMinimaps = "test_boss_floor";
        room_test::AddRow(ConfigLoadMgr::chapterConfigMgr, chapter);
        AddMap("room_1_boss", "t1", 0);  // one standing enemy in place of the boss
        data().set_ticket(100);
        if (!EnterFirstRoom(chapter.id)) return false;
        // Removed so that later counts of "Lottery" see just what the boss room places. FindShown
        // skips objects being destroyed, so each turn finds another one without a step.
        for (int i = 0; i < 3 && FindShown("Lottery"); ++i) eng::Destroy(FindShown("Lottery"));  // the first room's roulette
        floors().EnterRoom(DoorDirection::Up);
        h.Step();
        // items[1] is the second item of the template, the boss room "b"; comparing pointers
        // proves that the hero went up and did not stay in the start room.
        const bool ok = WaitForRoom() && floors().miniMapItem() == floors().miniMap()->items[1].get();
        return ok;
    }
};

}  // namespace

TEST_F(BossRoomTest, AnUninjuredHeroGetsTheDevilOtherwiseTheDrawDecides) {
    ASSERT_TRUE(EnterBossRoom(2));
    ASSERT_NE(Exit::Instance(), nullptr);
    const eng::Vector3 spot = Exit::Instance()->transform().position() - eng::Vector3(0.f, 0.f, 5.f);
    struct Case {
        bool uninjured;
        uint32_t seed;
    };
    int devils = 0, lotteries = 0;
    for (const Case& c : {Case{true, 5u}, Case{false, 1u}, Case{false, 2u}, Case{false, 3u}, Case{false, 4u}, Case{false, 5u},
                          Case{false, 6u}, Case{false, 7u}, Case{false, 8u}}) {
        SCOPED_TRACE(testing::Message() << "uninjured " << c.uninjured << " seed " << c.seed);
        hero().noInjury = c.uninjured;
        eng::Random::InitState(c.seed);
        // Foretells the outcome by making the same draw from the same seed, then seeds again so
        // that PassLevel gets the same number. This holds as long as that draw is the first one
        // PassLevel makes.
        const bool drawDevil = eng::Random::Range(0, 100) < 30;
        eng::Random::InitState(c.seed);
        // Called directly on the same room for each case; nobody has to die, and each call places
        // a reward anew.
        room()->PassLevel();
        h.Step();
        const bool devil = c.uninjured || drawDevil;
        // An assertion that stops the test, because `placed` below is dereferenced without a null
        // check.
        ASSERT_EQ(CountShown("Devil"), devil ? 1 : 0);
        ASSERT_EQ(CountShown("Lottery"), devil ? 0 : 1);
        eng::GameObject* placed = FindShown(devil ? "Devil" : "Lottery");
        EXPECT_NEAR3(placed->transform().position(), spot, 1e-4f);
        EXPECT_NEAR(std::fabs(placed->transform().eulerAngles().y), 180.f, 1e-2f);
        // The conditional picks one of the two counters and adds to it. The uninjured case is left
        // out, as its devil is certain and would distort the ratio.
        if (!c.uninjured) (devil ? devils : lotteries) += 1;
        eng::Destroy(placed);
        h.Step();
    }
    EXPECT_GT(devils, 0);
    EXPECT_GT(lotteries, devils) << "the roulette in 70 % of the injured cases";
}

TEST_F(BossRoomTest, NoRewardOnTheLastFloor) {
    ASSERT_TRUE(EnterBossRoom(1));
    ASSERT_TRUE(floors().IsEndMap());
    // An uninjured hero would be sure of the devil on an earlier floor, so finding nothing here
    // comes from the floor and not from a draw.
    hero().noInjury = true;
    room()->PassLevel();
    h.Step();
    EXPECT_EQ(CountShown("Devil"), 0);
    EXPECT_EQ(CountShown("Lottery"), 0);
}

TEST_F(LevelTest, RankedRoomsReArmOnceNobodyIsInside) {
    run().chapterType = ChapterType::PVP;
    Level* level = Room("ranked", "t1", 1);
    int resets = 0;
    level->levelReset.AddListener(&level->gameObject(), "count", [&resets] { ++resets; });
    Run(1.f);
    Begin(*level);
    Run(20.f);
    EXPECT_EQ(level->timeDown, 15) << "no wave timer in ranked play";
    KillAll(*level);
    Run(0.6f);
    ASSERT_TRUE(level->pass);
    // 120 s after the clear somebody is still inside: planned again for 120 s later.
    Run(120.f);
    EXPECT_TRUE(level->pass);
    EXPECT_EQ(resets, 0);
    // Leaving does not reset the room by itself; the room waits for the planned check.
    level->RemovePerson(&hero());
    Run(119.f);
    EXPECT_TRUE(level->pass);
    Run(2.f);
    EXPECT_FALSE(level->pass);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(level->refreshTimes, 1);
    // The next entry starts the room again.
    Enter(*level, eng::Vector3(0.f, 0.f, -11.f));
    level->CreateEnemy();
    Run(2.f);
    EXPECT_EQ(Alive(*level).size(), 1u);
}

TEST_F(LevelTest, HomeRaidCabinsSpawnFromTheGridAndEndAtTheLastKill) {
    const HomeEditorItemConfig* monster = nullptr;
    // Takes the first home item whose in-game id has an enemy row, so the test does not depend on
    // a particular item of the shipped table.
    for (const auto& item : ConfigLoadMgr::homeEditorConfigMgr.list)
        if (item.inGameID != "-1" && ConfigLoadMgr::enemyConfigMgr.JudgeHasData(item.inGameID)) {
            monster = &item;
            break;
        }
    ASSERT_NE(monster, nullptr);
    StandeeFor("53");
    StandeeFor(std::string(monster->inGameID));
    run().chapterType = ChapterType::Home;
    run().currentHomeLv = 4;
    Level* level = Room("cabin", "-1", 1);
    int ends = 0;
    level->levelEnd.AddListener(&level->gameObject(), "count", [&ends] { ++ends; });
    Run(1.f);
    // The same "-1" passes a normal room at entry; in a home raid it must leave the room open. The
    // 16 s that follow also go past a 15 s wave timer.
    level->CreateEnemy();
    Run(16.f);
    EXPECT_FALSE(level->pass) << "a cabin has no waves of its own";
    EXPECT_EQ(level->waveTotalCount, 0);

    level->CreateSupply05();
    level->CreateSupply05();
    ASSERT_EQ(Alive(*level).size(), 1u) << "one cabin core per room";
    EXPECT_NEAR3(Alive(*level)[0]->transform().position(), level->heroPoints.pointUp->transform().position(), 1e-4f);

    const eng::Vector3 cell(3.f, 0.f, 2.f);
    // This overload places one monster at a given spot. `refreshing` stays true until it stands,
    // between 0.05 and 0.15 s later, much sooner than the 1.8 s of a wave.
    level->CreateEnemy(HomeLayoutDat(monster->id, 3), cell);
    EXPECT_TRUE(level->refreshing);
    ASSERT_EQ(CountShown("MagicBuffBlue"), 1);
    EXPECT_NEAR3(FindShown("MagicBuffBlue")->transform().position(), cell + eng::Vector3(0.f, 0.3f, 0.f), 1e-4f);
    Run(0.05f);
    EXPECT_EQ(Alive(*level).size(), 1u);
    Run(0.1f);
    ASSERT_EQ(Alive(*level).size(), 2u);
    EXPECT_FALSE(level->refreshing);
    EXPECT_NEAR3(Alive(*level)[1]->transform().position(), cell, 1e-4f);

    // Kills the core and the monster with no frame stepped before the checks. One levelEnd for two
    // deaths shows that the first did not raise it.
    KillAll(*level);
    EXPECT_EQ(ends, 1) << "the last kill of a cabin raises levelEnd at once";
    EXPECT_FALSE(level->pass);
    run().chapterType = ChapterType::Normal;
}

TEST_F(LevelTest, ShippedFightRoomsSpawnTheirFirstWave) {
    for (int chapter = 1; chapter <= 6; ++chapter) {
        const std::string id = "room_" + std::to_string(chapter) + "_01";
        SCOPED_TRACE(id);
        const MapConfig* row = ConfigLoadMgr::mapConfigMgr.GetData(id);
        ASSERT_NE(row, nullptr);
        Level* level = XmlToScene::LoadScene(id);
        h.Step();
        Enter(*level, level->heroPoint->transform().position());
        Run(1.f);
        level->CreateEnemy();
        Run(1.9f);
        // With no ';' in the string, find gives npos and substr takes it whole, so single-wave
        // rows work too.
        const std::string firstWave(row->enemys.substr(0, row->enemys.find(';')));
        int expected = 0;
        // Counts the entries that are not "-2". For "t1,-2", five characters long, it reads 0 to 2
        // and counts one, reads 3 to 5 and skips it, then stops at start = 6.
        for (size_t start = 0; start <= firstWave.size();) {
            const size_t end = std::min(firstWave.find(',', start), firstWave.size());
            if (firstWave.substr(start, end - start) != "-2") ++expected;
            start = end + 1;
        }
        EXPECT_EQ(static_cast<int>(Alive(*level).size()), expected);
        EXPECT_FALSE(level->pass);
        // The hero and the enemies are taken out before the room is destroyed, so nothing from
        // this chapter carries over into the next turn.
        level->RemovePerson(&hero());
        level->RemoveAllEnemy();
        eng::Destroy(&level->gameObject());
        h.Step();
    }
}

TEST_F(LevelTest, RankedTargetsAreTheNearestLivingOtherPersonSharedByTheRoom) {
    Level* level = Room("persons", "-1", 1);
    // Room has put the hero in; with the hero still listed, the count and the first person below
    // would be wrong.
    level->RemovePerson(&hero());  // three actors of a ranked room
    auto person = [&](const char* name, const eng::Vector3& at, int hp) {
        eng::GameObject* g = eng::GameObject::Create(name);
        g->set_tag("Player");
        g->transform().set_position(at);
        auto* p = g->AddComponent<PersonControllerBase>();
        auto property = std::make_shared<Property>();
        property->set_hpLimit(100);
        property->set_hp(hp);
        p->set_property(property);
        level->AddPerson(p);
        return p;
    };
    PersonControllerBase* self = person("self", eng::Vector3(0.f), 100);
    PersonControllerBase* near = person("near", eng::Vector3(3.f, 0.f, 0.f), 100);
    PersonControllerBase* far = person("far", eng::Vector3(-8.f, 0.f, 0.f), 100);
    // Closer to `self` than anyone else, so a choice that ignored hp would pick it.
    person("dead", eng::Vector3(1.f, 0.f, 0.f), 0);
    level->AddPerson(near);  // added once only
    EXPECT_EQ(level->personControllers.size(), 4u);
    EXPECT_EQ(level->personController(), self) << "the first one in";

    EXPECT_EQ(level->targetPerson(self), near);
    // Chosen anew, the answer would be `self`, 8 away, and not `near`, 11 away; getting `near`
    // shows that the cached choice is reused.
    EXPECT_EQ(level->targetPerson(far), near) << "the cache is shared";
    EXPECT_EQ(level->targetPerson(near), self) << "asked by the cached one itself: chosen anew";
    // `self` became the cached target in the check above, so its death must clear the cache. That
    // leaves `far` as the one living person besides the asker.
    self->property()->set_hp(0);
    EXPECT_EQ(level->targetPerson(near), far) << "a dead cached person is forgotten";
    level->RemovePerson(far);
    EXPECT_EQ(level->targetPerson(near), nullptr) << "a person who left is forgotten; the dead are no target";
}
