// A chapter 1 run played as a player would: the hero is steered only by the stick and fights with
// its own shots; the skill picks, the room characters' offers, the revive and the settlement are
// answered by clicks.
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
#include "player/stats/Property.h"

namespace {

constexpr const char* kStick = "Global/Canvas/Panel_UIGame/Joystick";
constexpr const char* kCanvas = "Global/Canvas/";

class PlayedRunTest : public floor_test::FloorTest {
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

    // Stands and lets the hero shoot until the room passes; walks toward its target when the
    // fight stalls (an enemy behind a rock).
    bool Fight(float seconds = 90.f) {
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
            } else {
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
                return why = "could not walk out of room " + item->mapID, Outcome::Stuck;
            }
            if (floors().floor() != floor) {
                visited.clear();
                trail.clear();
            }
        }
        return Outcome::Stuck;
    }

    int picks = 0;
    std::string why;  // where a stuck run stopped
    // The rooms of this floor seen so far, and the way walked, for the way back; kept across
    // calls of Play so a run goes on where it stopped.
    std::set<const EMiniMapItem*> visited;
    std::vector<const EMiniMapItem*> trail;
};

}  // namespace

TEST_F(PlayedRunTest, TheHeroClearsTheFirstFloorWithItsOwnShotsAndTakesTheExit) {
    ASSERT_TRUE(booted);
    h.SetSeed(3);
    StartRun(1);
    ASSERT_TRUE(WaitForRoom());
    const Outcome outcome = Play([] { return floors().floor() >= 2; });
    ASSERT_EQ(outcome, Outcome::Stopped) << why << " on floor " << floors().floor();
    EXPECT_GT(picks, 0) << "levelled up and picked skills";
    EXPECT_GT(hero().coin(), 0) << "picked up the coins of the cleared rooms";
    EXPECT_FALSE(run().inTheSettlement);
}

TEST_F(PlayedRunTest, ADeathIsRevivedForDiamondsAndTheNextOneEndsInTheSettlement) {
    ASSERT_TRUE(booted);
    h.SetSeed(3);
    data().set_diamond(30);
    StartRun(1);
    ASSERT_TRUE(WaitForRoom());
    ASSERT_EQ(Play(), Outcome::Died) << why;
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UIRevive/BtRevive"));
    EXPECT_EQ(data().diamond(), 0);
    EXPECT_EQ(hero().reviveTimes, 0);
    ASSERT_TRUE(StepUntil([this] { return hero().property()->hp() == hero().property()->hpLimit(); }, 5.f));
    EXPECT_EQ(eng::Time::timeScale(), 1.f);

    // Fought on until the next death, which has no revive left: the run fails into the settlement.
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
