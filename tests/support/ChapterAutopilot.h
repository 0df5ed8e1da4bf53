#pragma once
// A chapter run played as a player would: the hero is steered only by the stick, sidesteps the
// enemy bullets it sees coming and fights with its own shots; the skill picks and the room
// characters' offers are answered by clicks. The hands that reach the game are the caller's:
// the harness's input service (headless) or events queued for the window.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "battle/enemy/Enemy.h"
#include "battle/floor/EMiniMapItem.h"
#include "battle/floor/EMiniMapMgr.h"
#include "battle/room/Door.h"
#include "battle/room/DoorSide.h"
#include "battle/room/Exit.h"
#include "battle/room/Level.h"
#include "battle/run/GameMgr.h"
#include "battle_ui/upgrade/UIInGameUpgrade.h"
#include "core/ui/UIMgr.h"
#include "engine/nav/NavMesh.h"
#include "engine/time/Engine.h"
#include "player/hero/PersonController.h"
#include "player/stats/Property.h"
#include "support/Harness.h"

namespace test {

// How a player's hands and the passing of time reach the game.
class Hands {
public:
    virtual ~Hands() = default;
    // A tap on the centre of the widget at `path`.
    virtual ::testing::AssertionResult Click(std::string_view path) = 0;
    // The stick at `path` pushed toward `direction` for `seconds`; let go unless told to hold.
    virtual ::testing::AssertionResult HoldStick(std::string_view path, const eng::Vector2& direction, float seconds,
                                                 bool release) = 0;
    virtual void ReleasePointer() = 0;
    virtual void RunFor(float seconds) = 0;
    // Plays on until `done` holds; false after `seconds` of game time.
    virtual bool StepUntil(const std::function<bool()>& done, float seconds) = 0;
};

// The harness's own input service, one frame at a time.
class HarnessHands : public Hands {
public:
    explicit HarnessHands(Harness& h) : h_(h) {}
    ::testing::AssertionResult Click(std::string_view path) override { return h_.Click(path); }
    ::testing::AssertionResult HoldStick(std::string_view path, const eng::Vector2& direction, float seconds,
                                         bool release) override {
        return h_.HoldStick(path, direction, seconds, release);
    }
    void ReleasePointer() override { h_.ReleasePointer(); }
    void RunFor(float seconds) override { h_.RunFor(seconds); }
    bool StepUntil(const std::function<bool()>& done, float seconds) override {
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) {
            if (done()) return true;
            h_.Step();
        }
        return done();
    }

private:
    Harness& h_;
};

class ChapterAutopilot {
public:
    enum class Outcome { Settled, Died, Stopped, Stuck };
    static constexpr const char* kStick = "Global/Canvas/Panel_UIGame/Joystick";
    static constexpr const char* kCanvas = "Global/Canvas/";

    explicit ChapterAutopilot(Hands& hands) : hands_(hands) {}

    static UIObject& panels() { return UIMgr::Instance()->ui; }
    static EMiniMapMgr& floors() { return *EMiniMapMgr::Instance(); }
    static PersonController& hero() { return *GameMgr::Instance()->player1_controller; }
    static Level* room() { return EMiniMapMgr::Instance() ? EMiniMapMgr::Instance()->currentLevel() : nullptr; }
    static bool loading() { return EMiniMapMgr::Instance() && EMiniMapMgr::Instance()->isLoadingRoom(); }
    static bool Shown(const UIObject::Panel& p) { return UIObject::IsShown(p); }

    // The current room's door that leads `direction`, as the hero would walk into it.
    static eng::GameObject* DoorTrigger(DoorDirection direction) {
        Level* level = room();
        if (!level) return nullptr;
        if (direction == DoorDirection::Up || direction == DoorDirection::Down) {
            for (Door* d : level->gameObject().GetComponentsInChildren<Door>(true))
                if (d->isTopDoor() == (direction == DoorDirection::Up))
                    return direction == DoorDirection::Up ? d->end_up.get() : d->end_down.get();
            return nullptr;
        }
        for (DoorSide* d : level->gameObject().GetComponentsInChildren<DoorSide>(true))
            if (d->left == (direction == DoorDirection::Left)) return d->end.get();
        return nullptr;
    }
    static Exit* RoomExit() {
        Level* level = room();
        return level ? level->gameObject().GetComponentInChildren<Exit>(true) : nullptr;
    }

    // Answers whatever panel is up over the run by clicks; true when one was answered.
    bool AnswerPanels() {
        if (Shown(panels().panel_uiingameupgrade)) {
            auto* pick = panels().panel_uiingameupgrade->GetComponent<UIInGameUpgrade>();
            auto spinning = [pick] {
                for (const auto& reel : pick->skillItems)
                    if (reel && reel->roll()) return true;
                return false;
            };
            hands_.StepUntil([&] { return !spinning(); }, 5.f);
            EXPECT_TRUE(hands_.Click(std::string(kCanvas) + "Panel_UIInGameUpgrade/Skill1"));
            ++picks;
            hands_.StepUntil([] { return !Shown(panels().panel_uiingameupgrade); }, 2.f);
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
                EXPECT_TRUE(hands_.Click(std::string(kCanvas) + o.button));
                hands_.RunFor(0.6f);
                ++offersAnswered;
                return true;
            }
        return false;
    }

    // Holds the stick toward a ground point for a tenth of a second.
    void Steer(const eng::Vector3& to) {
        eng::Vector3 d = to - hero().transform().position();
        d.y = 0.f;
        const float len = eng::Vec3::Magnitude(d);
        if (len < 0.05f) return hands_.RunFor(1.f / 60.f);
        EXPECT_TRUE(hands_.HoldStick(kStick, eng::Vector2(d.x / len, d.z / len), 0.1f, false));
    }

    // Walks along the navigation path toward `target` until a room change starts (or time is up).
    bool WalkThrough(const eng::Vector3& target, float seconds = 12.f) {
        for (float t = 0.f; t < seconds; t += 0.1f) {
            if (Shown(panels().panel_uirevive) || Shown(panels().panel_uisettlement)) break;
            if (loading()) {
                hands_.ReleasePointer();
                return hands_.StepUntil([this] { return AnswerPanels(), !loading() && room(); }, 8.f);
            }
            if (AnswerPanels()) continue;
            eng::NavMeshPath path;
            eng::Vector3 next = target;
            if (eng::NavMesh::CalculatePath(hero().transform().position(), target, path) && path.corners.size() > 1)
                next = path.corners[1];
            Steer(next);
        }
        hands_.ReleasePointer();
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
        hands_.ReleasePointer();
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
                hands_.ReleasePointer();
                still = 0.f;
            } else if (!Evade()) {
                hands_.ReleasePointer();
                hands_.RunFor(0.1f);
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
                hands_.RunFor(1.f / 60.f);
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
            hands_.RunFor(3.f);  // doors open 2 s after the clear and finish moving 0.8 s later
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
    int offersAnswered = 0;
    std::string log;  // floor, room and hero health at each room entry
    std::string why;  // where a stuck run stopped
    // The rooms of this floor seen so far, and the way walked, for the way back; kept across
    // calls of Play so a run goes on where it stopped.
    std::set<const EMiniMapItem*> visited;
    std::vector<const EMiniMapItem*> trail;

private:
    Hands& hands_;
};

}  // namespace test
