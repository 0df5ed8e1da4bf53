// The cabin core of a home raid: only hero bullets hurt it, its cracks and floor bombs by life
// left, the camera shake, and the wreck and the raid's end that follow its death however it dies.
#include <gtest/gtest.h>

#include "../KindFixture.h"
#include "battle/floor/EMiniMapMgr.h"
#include "battle/projectiles/Bullet.h"
#include "battle/run/CombatResults.h"
#include "enemies/cabin/Supply05.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Camera.h"

namespace kinds_test {
namespace {

class CabinCoreTest : public KindTest {
protected:
    void SetUp() override {
        KindTest::SetUp();
        ParkPlayerHero();
        AddHero({0.f, 0.f, -8.f});
        core = Spawn<Supply05>("Supply05", "53", {0.f, 0.f, 4.f});
        ASSERT_NE(core, nullptr);
        h.Step();
    }
    void TearDown() override {
        if (GameMgr* game = GameMgr::Instance()) {
            game->chapterType = ChapterType::Normal;
            game->currentHomeRoomCount = 1;
            game->inTheSettlement = false;
        }
    }
    // A contact of a collider with that tag on `k` (hero bullets carry `attack` damage); the
    // contact's object goes at once, so it strikes nothing else.
    static void Touch(Supply05* k, const char* tag, int attack = 0) {
        eng::GameObject* g = eng::GameObject::Create("shot");
        g->set_tag(tag);
        auto* c = g->AddComponent<eng::SphereCollider>();
        c->isTrigger = true;
        if (std::string_view(tag) == "player_bullet") g->AddComponent<Bullet>()->set_attack(attack);
        k->OnTriggerEnter(*c);
        g->SetActive(false);
        eng::Destroy(g);
    }
    // A hero bullet that leaves the core at `percent` of its most life.
    void HitTo(int percent) {
        const int target = static_cast<int>(static_cast<float>(core->hpMax()) / 100.f * static_cast<float>(percent));
        Touch(core, "player_bullet", core->hp() - target);
        ASSERT_EQ(core->hp(), target);
    }
    // Seconds the main camera's shake runs from now, or -1 when none is running.
    float ShakeSeconds() {
        eng::Camera* cam = eng::Camera::main();
        if (!cam || !eng::Tween::IsTweening(cam->transform())) return -1.f;
        int frames = 0;
        while (eng::Tween::IsTweening(cam->transform()) && frames < 120) {
            h.Step();
            ++frames;
        }
        return Frames(frames);
    }
    int Cracks(const char* name) { return static_cast<int>(Fresh(name).size()); }
    static void Raid(int rooms) {
        GameMgr* game = GameMgr::Instance();
        game->chapterType = ChapterType::Home;
        game->currentHomeRoomCount = rooms;
        game->inTheSettlement = false;
    }

    Supply05* core = nullptr;
};

TEST_F(CabinCoreTest, HitsBelowHalfAndAQuarterSetOffUpToOneAndThreeBombs) {
    struct Step {
        int percent;
        int bombs;           // bombCount after the hit
        const char* crack;   // the crack it plays, if any
        float shake;         // seconds of camera shake
    };
    const Step steps[] = {
        {60, 0, nullptr, 1.f}, {40, 1, "crack_01", 0.8f}, {30, 1, nullptr, 0.8f},
        {20, 2, "crack_02", 0.8f}, {10, 3, "crack_02", 0.8f}, {5, 3, nullptr, 0.8f},
    };
    Cracks("crack_01");
    Cracks("crack_02");
    for (const Step& s : steps) {
        SCOPED_TRACE(s.percent);
        HitTo(s.percent);
        EXPECT_EQ(core->bombCount, s.bombs);
        const int c1 = Cracks("crack_01"), c2 = Cracks("crack_02");
        EXPECT_EQ(c1, s.crack && std::string_view(s.crack) == "crack_01" ? 1 : 0);
        EXPECT_EQ(c2, s.crack && std::string_view(s.crack) == "crack_02" ? 1 : 0);
        EXPECT_NEAR(ShakeSeconds(), s.shake, 2 * kFrameSlack);
    }
}

TEST_F(CabinCoreTest, AHitToExactlyAQuarterOnlyShakesAndAFallFromAboveHalfUsesTheSecondCrack) {
    HitTo(25);
    EXPECT_EQ(core->bombCount, 0);
    EXPECT_NEAR(ShakeSeconds(), 1.f, 2 * kFrameSlack) << "exactly 25 % is no crack";
    core->set_hp(core->hpMax() * 60 / 100);
    Cracks("crack_02");
    HitTo(20);
    EXPECT_EQ(core->bombCount, 1);
    EXPECT_EQ(Cracks("crack_02"), 1) << "from above half to below a quarter at once";
    EXPECT_NEAR(ShakeSeconds(), 0.8f, 2 * kFrameSlack);
}

TEST_F(CabinCoreTest, OnlyHeroBulletsHurtIt) {
    const int full = core->hp();
    for (const char* tag : {"player_knife", "magic", "enemy_bullet"}) {
        SCOPED_TRACE(tag);
        Touch(core, tag);
        h.Step();
        EXPECT_EQ(core->hp(), full);
        EXPECT_EQ(core->bombCount, 0);
    }
    Touch(core, "player_bullet", 10);
    EXPECT_EQ(core->hp(), full - 10);
}

TEST_F(CabinCoreTest, ItsDeathLeavesAWreckAndOnlyTheLastCabinsCoreWinsTheRaid) {
    struct Case {
        const char* how;
        int rooms;  // cabins of the raid; the core stands in cabin roomIndex
        bool wins;
    };
    const int roomIndex = EMiniMapMgr::Instance() ? EMiniMapMgr::Instance()->roomIndex() : 0;
    const Case cases[] = {
        {"bullet", roomIndex + 1, true}, {"tick", roomIndex + 1, true},
        {"bullet", roomIndex + 2, false}, {"tick", roomIndex + 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.how) + " with " + std::to_string(c.rooms) + " cabins");
        Supply05* k = Spawn<Supply05>("Supply05", "53", {4.f, 0.f, 4.f});
        h.Step();
        Raid(c.rooms);
        Fresh("Supply05_B");
        const std::string how = c.how;
        if (how == "bullet") {
            Touch(k, "player_bullet", k->hp());
        } else {
            k->set_hp(0);  // a burn or venom tick, a chain or a death bomb lowers hp directly
        }
        h.Step();
        EXPECT_EQ(Fresh("Supply05_B").size(), 1u) << "one wreck";
        EXPECT_EQ(GameMgr::Instance()->inTheSettlement, c.wins);
        k->set_hp(0);
        Touch(k, "player_bullet", 10);
        h.Step();
        EXPECT_TRUE(Fresh("Supply05_B").empty()) << "once";
        GameMgr::Instance()->inTheSettlement = false;
        GameMgr::Instance()->CancelInvoke("DelayPassHomeLevel");
    }
}

TEST_F(CabinCoreTest, TheLastCoresFallWinsTheRaidTwoSecondsLater) {
    const int roomIndex = EMiniMapMgr::Instance() ? EMiniMapMgr::Instance()->roomIndex() : 0;
    Raid(roomIndex + 1);
    GameMgr* game = GameMgr::Instance();
    game->combatResult = CombatResults::Fail;
    Touch(core, "player_bullet", core->hp());
    EXPECT_TRUE(game->inTheSettlement);
    h.RunFor(1.9f);
    EXPECT_EQ(game->combatResult, CombatResults::Fail) << "the explosions first";
    h.RunFor(0.2f);
    EXPECT_EQ(game->combatResult, CombatResults::Win);
}

TEST_F(CabinCoreTest, OutsideARaidItsDeathEndsNothing) {
    core->set_hp(0);
    h.Step();
    EXPECT_EQ(Fresh("Supply05_B").size(), 1u);
    EXPECT_FALSE(GameMgr::Instance()->inTheSettlement);
}

}  // namespace
}  // namespace kinds_test
