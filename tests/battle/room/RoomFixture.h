#pragma once
// Rooms built from room-file text in the booted game. A test adds its own MapConfig rows (and the
// standing enemy "t1") to the loaded tables, builds a room from XML with the real loader, and
// steps the frame after the build so that its markers register. The standing enemy kind is a
// test fixture only: an Enemy that does nothing and dies when its hp is set to 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/enemy/Enemy.h"
#include "battle/room/Level.h"
#include "battle/room/XmlToScene.h"
#include "core/config/ConfigLoadMgr.h"
#include "engine/codec/Xml.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "support/BattleFixture.h"
#include "support/ConfigRows.h"

namespace room_test {

inline ::testing::AssertionResult Near3(const eng::Vector3& a, const eng::Vector3& b, float eps) {
    if (glm::distance(a, b) <= eps) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x << ", " << b.y
                                         << ", " << b.z << ")";
}
#define EXPECT_NEAR3(a, b, eps) EXPECT_TRUE(::room_test::Near3((a), (b), (eps)))

// An enemy that stands where it was put.
class Standee : public Enemy {
public:
    Standee() = default;
    Standee(const Standee&) = default;
};

inline constexpr const char* kStandeeName = "RoomTestStandee";
inline constexpr const char* kStandeeId = "t1";

// One <gameObject> with its three transform elements.
inline std::string Obj(const std::string& name, const std::string& path, float x, float y, float z,
                       const std::string& children = "", float yaw = 0.f) {
    std::ostringstream s;
    s << "<gameObject objectName=\"" << name << "\"";
    if (!path.empty()) s << " objectPath=\"" << path << "\"";
    s << "><position x=\"" << x << "\" y=\"" << y << "\" z=\"" << z << "\"/>"
      << "<rotation x=\"0\" y=\"" << yaw << "\" z=\"0\"/><scale x=\"1\" y=\"1\" z=\"1\"/>" << children
      << "</gameObject>";
    return s.str();
}

inline std::string Scene(const std::string& sceneName, const std::string& body) {
    return "<scene sceneName=\"" + sceneName + "\" length=\"30\" height=\"1\">" + body + "</scene>";
}

// A 20 x 30 room: walls with a top and a bottom door in "qiang", the hero marker, `slots` spawn
// slots across the upper half (x = -6, -3, 0, 3, 6 ... at z = 6), and `extra` at the root.
inline std::string RoomXml(const std::string& sceneName, int slots, const std::string& extra = "") {
    std::string qiang = Obj("wall_left", "Room/WallX", -10, 0, 0) + Obj("wall_right", "Room/WallX", 10, 0, 0) +
                        Obj("DoorUp", "Room/DoorUp", 0, 0, 15) + Obj("DoorDown", "Room/DoorDown", 0, 0, -15);
    std::string body = Obj("ground", "Room/Floor", 0, 0, 0) + Obj("qiang", "", 0, 0, 0, qiang) +
                       Obj("zhuangshi", "", 0, 0, 0) + Obj("zhangai", "", 0, 0, 0) +
                       Obj("PersonPos", "Room/PersonPos", 0, 0, -11);
    for (int i = 0; i < slots; ++i) body += Obj("slot" + std::to_string(i), "Room/EnemyPos", -6.f + 3.f * i, 0, 6);
    return Scene(sceneName, body + extra);
}

template <class Table, class Row>
void AddRow(Table& table, Row row) {
    test::PutRow(table, std::move(row));
}

class RoomTest : public battle_test::BattleTest {
protected:
    RoomTest() {
        eng::Resources::RegisterTemplate(std::string("Enemy/") + kStandeeName, [] {
            eng::GameObject* g = eng::GameObject::Create(kStandeeName);
            g->set_tag("enemy");
            g->AddComponent<eng::SphereCollider>()->radius = 0.5f;
            g->AddComponent<Standee>();
            return g;
        });
        EnemyConfig standee;
        standee.id = kStandeeId;
        standee.name = kStandeeName;
        standee.hp = 100;
        AddRow(ConfigLoadMgr::enemyConfigMgr, standee);
    }
    ~RoomTest() override { eng::Resources::UnregisterTemplate(std::string("Enemy/") + kStandeeName); }

    static void AddMap(const std::string& id, const std::string& enemys, int exp = 0) {
        MapConfig row;
        row.id = test::KeepText(id);
        row.enemys = test::KeepText(enemys);
        row.exp = exp;
        AddRow(ConfigLoadMgr::mapConfigMgr, row);
    }
    // The enemy row `id` spawns the standing enemy from now on.
    static void StandeeFor(const std::string& id) {
        EnemyConfig row = *ConfigLoadMgr::enemyConfigMgr.GetData(id);
        row.name = kStandeeName;
        AddRow(ConfigLoadMgr::enemyConfigMgr, row);
    }

    // Builds the room with the real loader and steps the frame in which its markers start.
    Level* Build(const std::string& xml, const eng::Vector3& at = eng::Vector3(0.f)) {
        auto doc = eng::ParseXml(xml);
        EXPECT_TRUE(doc.ok()) << doc.error();
        if (!doc.ok()) return nullptr;
        Level* level = XmlToScene::BuildScene(**doc, "test room");
        level->transform().set_position(at);
        h.Step();
        return level;
    }
    // Puts the player's hero in the room (and at `at`).
    void Enter(Level& level, const eng::Vector3& at) {
        hero().transform().set_position(at);
        level.AddPerson(&hero());
    }
    static std::vector<Enemy*> Alive(const Level& level) {
        std::vector<Enemy*> out;
        for (const auto& e : level.enemys)
            if (e) out.push_back(e.get());
        return out;
    }
    static void KillAll(Level& level) {
        for (Enemy* e : Alive(level)) e->set_hp(0);
    }
    // Active objects of that name whose parent chain holds no hidden object.
    static int CountShown(const std::string& name) {
        int n = 0;
        for (const auto& o : eng::Engine::Current().objects())
            if (o->name() == name && o->activeInHierarchy() && !o->destroying()) ++n;
        return n;
    }
    static eng::GameObject* FindShown(const std::string& name) {
        for (const auto& o : eng::Engine::Current().objects())
            if (o->name() == name && o->activeInHierarchy() && !o->destroying()) return o.get();
        return nullptr;
    }
    // Steps whole frames for `seconds` of game time.
    void Run(float seconds) { h.Step(static_cast<int>(seconds * 60.f + 0.5f)); }
};

}  // namespace room_test
