// Chapter 1 played as a player would: the hero is steered only by the stick, sidesteps the enemy
// bullets it sees coming and fights with its own shots; the skill picks, the room characters'
// offers, the revive and the settlement are answered by clicks. One run is won through all ten
// floors; another dies, is revived for diamonds and dies again into the settlement.
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "battle/floor/FloorTestSupport.h"
#include "battle/enemy/Enemy.h"
#include "battle_ui/revive/UIRevive.h"
#include "battle_ui/upgrade/UIInGameUpgrade.h"
#include "engine/nav/NavMesh.h"
#include "engine/time/Engine.h"
#include "player/stats/Property.h"

namespace {

constexpr const char* kStick = "Global/Canvas/Panel_UIGame/Joystick";
constexpr const char* kCanvas = "Global/Canvas/";

class ChapterRunTest : public floor_test::FloorTest {
protected:
    enum class Outcome { Settled, Died, Stopped, Stuck };

    bool Shown(const UIObject::Panel& p) { return UIObject::IsShown(p); }

    // Answers whatever panel is up over the run by clicks; true when one was answered.
    bool AnswerPanels() {
        if (Shown(panels().panel_uiingameupgrade)) {
            auto* pick = panels().panel_uiingameupgrade->GetComponent<UIInGameUpgrade>();
            auto spinning = [pick] {
                for (const auto& reel : pick->skillItems)
                    if (reel && reel->roll()) return true;
                return false;
            };
            StepUntil([&] { return !spinning(); }, 5.f);
            EXPECT_TRUE(h.Click(std::string(kCanvas) + "Panel_UIInGameUpgrade/Skill1"));
            ++picks;
            StepUntil([this] { return !Shown(panels().panel_uiingameupgrade); }, 2.f);
            return true;
        }
        const struct {
            UIObject::Panel& panel;
            const char* button;
        } offers[] = {{panels().panel_uiangel, "Panel_UIAngel/Skill02"},
                      {panels().panel_uidevil, "Panel_UIDevil/Box/BtCannel"},
                      {panels().panel_uigrandmaster, "Panel_UIGrandmaster/Box/BtBack"}};
        for (const auto& o : offers)
            if (Shown(o.panel)) {
                EXPECT_TRUE(h.Click(std::string(kCanvas) + o.button));
                h.RunFor(0.6f);
                return true;
            }
        return false;
    }

    // Holds the stick toward a ground point for a tenth of a second.
    void Steer(const eng::Vector3& to) {
        eng::Vector3 d = to - hero().transform().position();
        d.y = 0.f;
        const float len = eng::Vec3::Magnitude(d);
        if (len < 0.05f) return h.Step();
        EXPECT_TRUE(h.HoldStick(kStick, eng::Vector2(d.x / len, d.z / len), 0.1f, false));
    }

    // Walks along the navigation path toward `target` until a room change starts (or time is up).
    bool WalkThrough(const eng::Vector3& target, float seconds = 12.f) {
        for (float t = 0.f; t < seconds; t += 0.1f) {
            if (Shown(panels().panel_uirevive) || Shown(panels().panel_uisettlement)) break;
            if (loading()) {
                h.ReleasePointer();
                return StepUntil([this] { return AnswerPanels(), !loading() && room(); }, 8.f);
            }
            if (AnswerPanels()) continue;
            eng::NavMeshPath path;
            eng::Vector3 next = target;
            if (eng::NavMesh::CalculatePath(hero().transform().position(), target, path) && path.corners.size() > 1)
                next = path.corners[1];
            Steer(next);
        }
        h.ReleasePointer();
        return false;
    }

    // Sidesteps what a player would see coming: an enemy bullet whose line passes close to the
    // hero, or an enemy body within reach. True when it steered this tenth of a second.
    bool Evade() {
        if (!dodge) return false;
        const eng::Vector3 me = hero().transform().position();
        eng::Vector3 away(0.f);
        for (const auto& obj : eng::Engine::Current().objects()) {
            if (!obj->activeInHierarchy()) continue;
            const bool bullet = obj->CompareTag("enemy_bullet");
            if (!bullet && !obj->CompareTag("enemy")) continue;
            eng::Vector3 to = me - obj->transform().position();
            to.y = 0.f;
            const float dist = eng::Vec3::Magnitude(to);
            if (bullet) {
                eng::Vector3 f = obj->transform().forward();
                f.y = 0.f;
                const float ahead = eng::Vec3::Dot(to, f);
                if (ahead <= 0.f || dist > 8.f) continue;
                const eng::Vector3 miss = to - f * ahead;  // from the bullet's line to the hero
                if (eng::Vec3::Magnitude(miss) > 1.8f) continue;
                eng::Vector3 side(-f.z, 0.f, f.x);
                if (eng::Vec3::Dot(side, miss) < 0.f) side = -side;
                away += side;
            } else if (dist < 2.2f && dist > 0.01f) {
                away += to / dist;
            }
        }
        if (eng::Vec3::Magnitude(away) < 0.01f) return false;
        Steer(me + eng::Vec3::Normalize(away));
        return true;
    }

    // Stands and lets the hero shoot until the room passes; walks toward its target when the
    // fight stalls (an enemy behind a rock).
    bool Fight(float seconds = 180.f) {
        h.ReleasePointer();
        int lastAlive = -1;
        float still = 0.f;
        for (float t = 0.f; t < seconds; t += 0.1f) {
            if (Shown(panels().panel_uirevive) || Shown(panels().panel_uisettlement)) return false;
            if (AnswerPanels()) continue;
            Level* level = room();
            if (!level) return false;
            if (level->pass) return true;
            int alive = 0;
            Enemy* target = nullptr;
            for (const auto& e : level->enemys)
                if (e && !e->dead()) ++alive, target = target ? target : e.get();
            still = alive == lastAlive ? still + 0.1f : 0.f;
            lastAlive = alive;
            if (still > 5.f && target) {
                for (int i = 0; i < 10; ++i) Steer(target->transform().position());
                h.ReleasePointer();
                still = 0.f;
            } else if (!Evade()) {
                h.ReleasePointer();
                h.RunFor(0.1f);
            }
        }
        return false;
    }

    // Plays the run until the settlement or the revive panel opens, or until `stop` holds.
    Outcome Play(const std::function<bool()>& stop = [] { return false; }) {
        for (int steps = 0; steps < 400; ++steps) {
            if (stop()) return Outcome::Stopped;
            if (Shown(panels().panel_uisettlement)) return Outcome::Settled;
            if (Shown(panels().panel_uirevive)) return Outcome::Died;
            if (AnswerPanels()) continue;
            if (loading()) {
                h.Step();
                continue;
            }
            const EMiniMapItem* item = floors().miniMapItem();
            if (!item) return Outcome::Stuck;
            if (visited.insert(item).second) trail.push_back(item);
            log += "floor " + std::to_string(floors().floor()) + " room " + item->mapID + " hp " +
                   std::to_string(hero().property()->hp()) + "/" + std::to_string(hero().property()->hpLimit()) + "\n";
            if (!Fight()) {
                if (Shown(panels().panel_uirevive)) return Outcome::Died;
                if (Shown(panels().panel_uisettlement)) return Outcome::Settled;
                return why = "room " + item->mapID + " not cleared", Outcome::Stuck;
            }
            h.RunFor(3.f);  // doors open 2 s after the clear and finish moving 0.8 s later
            const int floor = floors().floor();
            // A room not yet seen first; else the exit; else back the way we came.
            const struct {
                DoorDirection d;
                const eng::ObjectPtr<EMiniMapItem>& to;
            } ways[] = {{DoorDirection::Up, item->link.up},
                        {DoorDirection::Down, item->link.down},
                        {DoorDirection::Left, item->link.left},
                        {DoorDirection::Right, item->link.right}};
            eng::GameObject* target = nullptr;
            for (const auto& w : ways)
                if (!target && w.to && !visited.count(w.to.get())) target = DoorTrigger(w.d);
            if (target) {
            } else if (Exit* exit = RoomExit(); exit && exit->gameObject().activeInHierarchy()) {
                target = &exit->gameObject();
            } else if (trail.size() > 1) {
                const EMiniMapItem* back = trail[trail.size() - 2];
                for (const auto& w : ways)
                    if (w.to.get() == back) target = DoorTrigger(w.d);
                trail.pop_back();
                trail.pop_back();
            }
            if (!target) return why = "no way on from room " + item->mapID, Outcome::Stuck;
            if (!WalkThrough(target->transform().position())) {
                if (Shown(panels().panel_uisettlement)) return Outcome::Settled;
                if (Shown(panels().panel_uirevive)) return Outcome::Died;
                return why = "could not walk out of room " + item->mapID, Outcome::Stuck;
            }
            if (floors().floor() != floor) {
                visited.clear();
                trail.clear();
            }
        }
        return Outcome::Stuck;
    }

    bool dodge = true;  // a careless player stands still under fire
    int picks = 0;
    std::string log;  // floor, room and hero health at each room entry
    std::string why;  // where a stuck run stopped
    // The rooms of this floor seen so far, and the way walked, for the way back; kept across
    // calls of Play so a run goes on where it stopped.
    std::set<const EMiniMapItem*> visited;
    std::vector<const EMiniMapItem*> trail;
};

}  // namespace

TEST_F(ChapterRunTest, TheHeroClearsEveryFloorWithItsOwnShotsAndIsSettledAsAWin) {
    ASSERT_TRUE(booted);
    h.SetSeed(3);
    data().currentChapter = 1;
    const int coinsBefore = data().coin();
    StartRun(1);
    ASSERT_TRUE(WaitForRoom());
    const Outcome outcome = Play();
    ASSERT_EQ(outcome, Outcome::Settled) << why << " on floor " << floors().floor() << "\n" << log;
    EXPECT_EQ(run().combatResult, CombatResults::Win) << log;
    EXPECT_EQ(floors().floor(), 10) << "every floor of the chapter was played";
    EXPECT_GT(picks, 0) << "levelled up and picked skills";
    EXPECT_GT(hero().coin(), 0) << "picked up the coins of the cleared rooms";
    EXPECT_GE(data().coin(), coinsBefore + hero().coin()) << "the run's coins are credited";
    EXPECT_EQ(data().maxRecord, 1009);
    EXPECT_EQ(data().unlockChapter(), 2) << "the next chapter opens";

    // The credit is on disk: a fresh read of the save finds the coins and the open chapter.
    const int coins = data().coin();
    data().set_coin(0);
    data().set_unlockChapter(1);
    GameDataMgr::Instance()->Load();
    EXPECT_EQ(data().coin(), coins);
    EXPECT_EQ(data().unlockChapter(), 2);

    h.RunFor(2.1f);  // the collect button is back after two seconds
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UISettlement/BtGet"));
    ASSERT_TRUE(StepUntil([this] { return Shown(panels().panel_uimain) && !Shown(panels().panel_uigame); }, 5.f));
}

TEST_F(ChapterRunTest, ADeathIsRevivedForDiamondsAndTheNextOneEndsInTheSettlement) {
    ASSERT_TRUE(booted);
    h.SetSeed(3);
    data().set_diamond(30);
    StartRun(1);
    ASSERT_TRUE(WaitForRoom());
    ASSERT_EQ(Play([] { return floors().floor() >= 2; }), Outcome::Stopped) << why << "\n" << log;
    // Then careless, worn down to the last point of health.
    dodge = false;
    hero().property()->set_hp(1);
    ASSERT_EQ(Play(), Outcome::Died) << why;
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UIRevive/BtRevive"));
    EXPECT_EQ(data().diamond(), 0);
    EXPECT_EQ(hero().reviveTimes, 0);
    ASSERT_TRUE(StepUntil([this] { return hero().property()->hp() == hero().property()->hpLimit(); }, 5.f));
    EXPECT_EQ(eng::Time::timeScale(), 1.f);

    // Fought on until the next death, which has no revive left: the run fails into the settlement.
    hero().property()->set_hp(1);
    ASSERT_EQ(Play(), Outcome::Settled) << why;
    EXPECT_EQ(run().combatResult, CombatResults::Fail);
    const int coins = data().coin();
    EXPECT_GT(hero().coin(), 0);
    EXPECT_GE(coins, hero().coin()) << "the run's coins are credited";
    EXPECT_TRUE(std::filesystem::exists(GameDataMgr::GetDataPath() / GameDataMgr::Instance()->dataFileName));
    h.RunFor(2.1f);  // the collect button is back after two seconds
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UISettlement/BtGet"));
    ASSERT_TRUE(StepUntil([this] { return Shown(panels().panel_uimain) && !Shown(panels().panel_uigame); }, 5.f));
}
