// A chapter 1 run with two pets worn and the drone and dog skills taken: the pets follow the
// hero from room to room and hurt enemies, and a kill summons a drone or a dog that attacks and
// vanishes after its third turn.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/floor/FloorTestSupport.h"
#include "engine/time/Time.h"
#include "player/allies/Dog.h"
#include "player/allies/UAV.h"
#include "player/pets/Partner.h"
#include "player/skills/SkillMgr.h"
#include "player/skills/SkillSource.h"
#include "player/stats/Property.h"

namespace {

class CompanionRunTest : public floor_test::FloorTest {
protected:
    // Pets' attacks set to amounts the hero's own shots never deal, to tell their hits apart.
    static constexpr int kPetAtk[] = {7, 11};

    struct Ally {
        eng::ObjectPtr<eng::GameObject> obj;
        float born = 0.f, gone = -1.f;
        bool attacked = false;
        int turnsLeft = 3;
    };

    // One frame: takes an offered skill, notes pet hits and the allies' lives.
    void Watch() {
        TakeOfferedSkill();
        h.Step();
        const float now = eng::Time::time();
        if (Level* level = room()) {
            for (const auto& e : level->enemys) {
                if (!e) continue;
                auto [it, fresh] = lastHp.try_emplace(e.get(), e->hp());
                const int lost = it->second - e->hp();
                for (int a : kPetAtk) petHits += (!fresh && lost == a) ? 1 : 0;
                it->second = e->hp();
            }
        }
        for (const auto& o : eng::Engine::Current().objects()) {
            if (o->destroying() || (o->name() != "UAV" && o->name() != "Dog")) continue;
            bool known = false;
            for (const Ally& a : allies) known = known || a.obj.get() == o.get();
            if (!known) allies.push_back({o.get(), now});
        }
        for (Ally& a : allies) {
            if (a.gone >= 0.f) continue;
            if (!a.obj) {
                a.gone = now;
                continue;
            }
            if (UAV* u = a.obj->GetComponent<UAV>()) {
                a.attacked = a.attacked || u->laserCollider->activeSelf();
                a.turnsLeft = u->_shootTimes;
            }
            if (Dog* d = a.obj->GetComponent<Dog>()) {
                a.attacked = a.attacked || d->shooting;
                a.turnsLeft = d->_shootTimes;
            }
        }
    }
    void Watch(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) Watch();
    }
    bool PetsBeside(const EMiniMapItem* item) {
        for (const auto& pet : hero().partners()) {
            if (!pet || pet->miniMap.get() != item) return false;
            const eng::Vector3 d = pet->transform().position() - hero().transform().position();
            if (std::hypot(d.x, d.z) > pet->range + 2.f) return false;
        }
        return hero().partners().size() == 2;
    }

    // Kills what is left of the room, watching, until it passes.
    bool Clear() {
        for (int i = 0; i < 20 * 60; ++i) {
            Level* level = room();
            if (!level) return false;
            if (level->pass) return true;
            for (const auto& e : level->enemys)
                if (e && !e->dead()) e->set_hp(0);
            Watch();
        }
        return false;
    }
    // Puts the hero on the door's trigger and watches the room change through.
    bool Through(eng::GameObject* trigger) {
        if (!trigger) return false;
        hero().transform().set_position(trigger->transform().position());
        int i = 0;
        for (; i < 60 && !loading(); ++i) Watch();
        for (; i < 6 * 60 && (loading() || !room() || !hero().gameObject().activeSelf()); ++i) Watch();
        return !loading() && room() && hero().gameObject().activeSelf();
    }

    int petHits = 0;
    std::map<const Enemy*, int> lastHp;
    std::vector<Ally> allies;
};

TEST_F(CompanionRunTest, PetsFollowAndFightAndASummonedAllyAttacksThenVanishes) {
    ASSERT_TRUE(booted);
    h.SetSeed(5);
    data().equipUsed = {};
    const EquipDat a(2079, 1), b(2073, 1);
    GameDataMgr::Instance()->UseEquip(a, 4);
    GameDataMgr::Instance()->UseEquip(b, 5);
    StartRun(1);
    ASSERT_TRUE(WaitForRoom());
    ASSERT_EQ(hero().partners().size(), 2u);
    for (size_t i = 0; i < 2; ++i) hero().partners()[i]->dat.atk = kPetAtk[i];
    hero().mSkillMgr->AddSkill(37, SkillSource::Other);
    hero().mSkillMgr->AddSkill(38, SkillSource::Other);
    // A hero that cannot fall, so the run goes on however the room goes.
    hero().property()->set_hpLimit(1000000);
    hero().property()->set_hp(1000000);

    std::set<const EMiniMapItem*> visited;
    int rooms = 0;
    for (; rooms < 4; ++rooms) {
        const EMiniMapItem* item = floors().miniMapItem();
        ASSERT_NE(item, nullptr);
        visited.insert(item);
        Watch(1.f);
        EXPECT_TRUE(PetsBeside(item)) << "room " << item->mapID << ": the pets came along";
        // The hero and its pets fight for a while; then the rest of the room is cleared.
        for (int i = 0; i < 25 * 60 && room() && !room()->pass; ++i) Watch();
        ASSERT_TRUE(Clear());
        Watch(3.f);  // the doors open 2 s after the clear and finish moving 0.8 s later
        DoorDirection way{};
        bool found = false;
        const struct {
            DoorDirection d;
            const eng::ObjectPtr<EMiniMapItem>& to;
        } ways[] = {{DoorDirection::Up, item->link.up},
                    {DoorDirection::Down, item->link.down},
                    {DoorDirection::Left, item->link.left},
                    {DoorDirection::Right, item->link.right}};
        for (const auto& w : ways)
            if (!found && w.to && !visited.count(w.to.get())) way = w.d, found = true;
        if (!found) break;
        ASSERT_TRUE(Through(DoorTrigger(way)));
        EXPECT_NE(floors().miniMapItem(), item);
    }
    EXPECT_GE(rooms, 2) << "walked through two doors at least";
    EXPECT_GT(petHits, 0) << "the pets hurt enemies";
    // Let every ally still out end its turns.
    Watch(10.f);

    ASSERT_FALSE(allies.empty()) << "a kill summoned a drone or a dog";
    bool oneAttacked = false;
    for (const Ally& ally : allies) {
        EXPECT_GE(ally.gone, 0.f) << "every ally vanishes";
        // Three turns: at least the opening and two empty turns, at most three full ones; the
        // last turn is used up in the frame it vanishes.
        EXPECT_LE(ally.turnsLeft, 1);
        EXPECT_GE(ally.gone - ally.born, 5.f - 0.1f);
        EXPECT_LE(ally.gone - ally.born, 9.5f + 0.1f);
        oneAttacked = oneAttacked || ally.attacked;
    }
    EXPECT_TRUE(oneAttacked) << "an ally attacked an enemy";
    for (const char* who : {"Partner", "UAV", "Dog:"}) EXPECT_EQ(h.log().text().find(who), std::string::npos) << h.log().text();
}

}  // namespace
