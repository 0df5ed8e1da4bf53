// The room file loader: objects at their file positions whatever their groups, skipped elements,
// ignored children of template instances, independent copies, the loader's cache and its errors.
#include "RoomFixture.h"

#include "battle/room/EnemyPos.h"
#include "battle/room/MapMgr.h"

using room_test::Obj;
using room_test::RoomTest;
using room_test::Scene;

namespace {

// Feeds the room loader hand-written XML and the shipped room files and inspects the object tree
// that comes out. Small rooms go through Build with an origin, which adds to the file positions;
// the cache test goes through MapMgr, and the error cases call BuildScene on a parsed document.
// Positions are read in world space, because the file gives room positions even inside moved
// groups. A malformed room is reported by a RoomFileError whose text names the trouble.
class XmlToSceneTest : public RoomTest {};

// Gives null for a path that does not exist, so the same helper serves checks that an object is
// there and checks that it was left out.
eng::GameObject* Child(eng::GameObject& parent, const char* path) {
    eng::Transform* t = parent.transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

}  // namespace

TEST_F(XmlToSceneTest, ObjectsStandAtTheirFilePositionsWhateverTheirGroups) {
    AddMap("xml_groups", "-1");
    // Groups that are moved, turned and nested two deep: file positions are room positions.
    const std::string inner = "<gameObject objectName=\"inner\"><position x=\"-3\" y=\"0\" z=\"-3\"/>"
                              "<rotation x=\"0\" y=\"45\" z=\"0\"/><scale x=\"2\" y=\"2\" z=\"2\"/>" +
                              Obj("deep", "Room/Decor", 4, 1, 5) + Obj("deepGroup", "", 7, 0, 8) + "</gameObject>";
    const std::string outer = "<gameObject objectName=\"outer\"><position x=\"10\" y=\"0\" z=\"10\"/>"
                              "<rotation x=\"0\" y=\"90\" z=\"0\"/><scale x=\"1\" y=\"1\" z=\"1\"/>" +
                              inner + "</gameObject>";
    // A template instance whose own children are not read.
    const std::string pillar = Obj("pillar", "Room/Block", 2, 0, -4, Obj("ignored", "Room/Decor", 0, 0, 0), 30.f);
    // No scale anywhere below: skipped with its whole subtree.
    const std::string broken = "<gameObject objectName=\"broken\"><position x=\"1\" y=\"0\" z=\"1\"/>"
                               "<rotation x=\"0\" y=\"0\" z=\"0\"/>" +
                               std::string("<gameObject objectName=\"lost\"><position x=\"0\" y=\"0\" z=\"0\"/>"
                                           "<rotation x=\"0\" y=\"0\" z=\"0\"/></gameObject>") +
                               "</gameObject>";
    // With the origin at zero, world positions equal the numbers in the file and can be compared
    // directly.
    Level* level = Build(Scene("xml_groups", outer + pillar + broken), eng::Vector3(0.f));
    ASSERT_NE(level, nullptr);
    eng::GameObject& root = level->gameObject();
    EXPECT_EQ(root.name(), "xml_groups");
    EXPECT_FLOAT_EQ(level->length, 30.f);
    EXPECT_FLOAT_EQ(level->layer_height, 1.f);

    eng::GameObject* deep = Child(root, "outer/inner/deep");
    ASSERT_NE(deep, nullptr);
    EXPECT_NEAR3(deep->transform().position(), eng::Vector3(4.f, 1.f, 5.f), 1e-4f);
    EXPECT_NEAR3(Child(root, "outer/inner/deepGroup")->transform().position(), eng::Vector3(7.f, 0.f, 8.f), 1e-4f);
    // Read as local to the outer group at (10, 0, 10), even ignoring its turn, the inner group
    // would stand at (7, 0, 7). The file's (-3, 0, -3) has to survive the parent's offset and
    // rotation.
    EXPECT_NEAR3(Child(root, "outer/inner")->transform().position(), eng::Vector3(-3.f, 0.f, -3.f), 1e-4f);

    eng::GameObject* block = Child(root, "pillar");
    ASSERT_NE(block, nullptr);
    // The 30 given as the last argument of Obj for the pillar arrives as the turn about y.
    EXPECT_NEAR(block->transform().eulerAngles().y, 30.f, 1e-3f) << "Euler degrees as the world rotation";
    EXPECT_EQ(Child(root, "pillar/ignored"), nullptr);
    EXPECT_EQ(Child(root, "broken"), nullptr);
    // Three elements were written at the top level, but only outer and pillar count: broken leaves
    // no empty object behind.
    EXPECT_EQ(root.transform().childCount(), 2);

    // Moving the root afterwards carries everything along (the floor build places rooms).
    level->transform().set_position(eng::Vector3(100.f, 0.f, 50.f));
    // The offset simply adds up, 4 + 100 = 104 and 5 + 50 = 55, which shows that deep hangs below
    // the root despite being placed in room positions.
    EXPECT_NEAR3(deep->transform().position(), eng::Vector3(104.f, 1.f, 55.f), 1e-4f);
}

TEST_F(XmlToSceneTest, TwoRoomsFromOneFileAreIndependentAndTheCacheKeepsTheLast) {
    MapMgr* maps = MapMgr::Instance();
    ASSERT_NE(maps, nullptr);
    Level* first = maps->Load("room_1_01");
    // Loading the same id again must build a second tree and not hand back the cached one. The
    // doors compared below would otherwise be the same object.
    Level* second = maps->Load("room_1_01");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->gameObject().name(), "room_1_01");
    EXPECT_EQ(second->gameObject().name(), "room_1_01");
    // The cache holds one room, the latest. The first stays in the scene but is no longer known to
    // it.
    EXPECT_EQ(maps->cache(), second);
    eng::Transform* a = first->transform().Find("qiang/DoorUp");
    eng::Transform* b = second->transform().Find("qiang/DoorUp");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    // From here on second and b must not be used, since their room is the one the cache gives up.
    maps->Clear();
    h.Step();
    EXPECT_EQ(maps->cache(), nullptr);
    EXPECT_TRUE(first->gameObject().activeSelf()) << "only the cached room goes";
}

TEST_F(XmlToSceneTest, SlotsRegisterInFileOrderAndHideThemselves) {
    AddMap("xml_slots", "-1");
    // The group stands between s1 and s3 in the file, so its nested slot has to come third.
    // Registering top-level slots first would put it last.
    const std::string group = Obj("late", "", 0, 0, 0, Obj("s2", "Room/EnemyPos", 5, 0, 5));
    Level* level = Build(Scene("xml_slots", Obj("s0", "Room/EnemyPos", -5, 0, 1) + Obj("s1", "Room/EnemyPos", 0, 0, 9) + group +
                                                Obj("s3", "Room/EnemyPos", 3, 0, -2) + Obj("hero", "Room/PersonPos", 0, 0, -9)),
                         eng::Vector3(40.f, 0.f, 0.f));
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->enemyPos.size(), 4u);
    // Each entry is the file position plus the origin's 40 on x: -5 becomes 35, 0 becomes 40, 5
    // becomes 45 and 3 becomes 43.
    const eng::Vector3 expected[] = {{35.f, 0.f, 1.f}, {40.f, 0.f, 9.f}, {45.f, 0.f, 5.f}, {43.f, 0.f, -2.f}};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR3(level->enemyPos[i], expected[i], 1e-4f) << "slot " << i;
    EXPECT_FALSE(level->transform().Find("s0")->gameObject().activeSelf());
    ASSERT_TRUE(level->heroPoint);
    // The hero's marker hides like the slots do, but the level keeps the object, and its position
    // stays readable while it is inactive.
    EXPECT_FALSE(level->heroPoint->activeSelf());
    EXPECT_NEAR3(level->heroPoint->transform().position(), eng::Vector3(40.f, 0.f, -9.f), 1e-4f);
}

TEST_F(XmlToSceneTest, BadRoomFilesThrowAndKeepWhatWasBuilt) {
    struct Case {
        const char* name;
        std::string xml;
        const char* says;
    };
    // Each row has one defect and a fragment that the message must contain. A height of 1.5 is
    // refused, so fractions are not accepted there. "1,5" must fail as a whole instead of being
    // read as 1, and NaN and Infinity count as errors although some number parsers accept them.
    const Case cases[] = {
        {"no scene", "<root/>", "no <scene>"},
        {"no sceneName", "<scene length=\"1\" height=\"1\"/>", "sceneName"},
        {"bad length", "<scene sceneName=\"x\" length=\"long\" height=\"1\"/>", "length"},
        {"bad height", "<scene sceneName=\"x\" length=\"1\" height=\"1.5\"/>", "height"},
        {"no objectName", Scene("x", "<gameObject/>"), "objectName"},
        {"no y", Scene("x", "<gameObject objectName=\"g\"><position x=\"1\" z=\"1\"/><rotation x=\"0\" y=\"0\" z=\"0\"/>"
                            "<scale x=\"1\" y=\"1\" z=\"1\"/></gameObject>"),
         "has no y"},
        {"decimal comma", Scene("x", "<gameObject objectName=\"g\"><position x=\"1,5\" y=\"0\" z=\"1\"/>"
                                     "<rotation x=\"0\" y=\"0\" z=\"0\"/><scale x=\"1\" y=\"1\" z=\"1\"/></gameObject>"),
         "no number"},
        {"not finite", Scene("x", "<gameObject objectName=\"g\"><position x=\"0\" y=\"0\" z=\"0\"/>"
                                  "<rotation x=\"0\" y=\"NaN\" z=\"0\"/><scale x=\"1\" y=\"1\" z=\"1\"/></gameObject>"),
         "y=\"NaN\" is no number"},
        {"infinite length", "<scene sceneName=\"x\" length=\"Infinity\" height=\"1\"/>", "length"},
        {"unknown template", Scene("x", Obj("first", "Room/Decor", 0, 0, 0) + Obj("g", "Room/NoSuchThing", 0, 0, 0)),
         "Room/NoSuchThing"},
    };
    for (const Case& c : cases) {
        auto doc = eng::ParseXml(c.xml);
        // Every text is well-formed XML. Asserting this first makes sure the error under test
        // comes from the room loader and not from the parser.
        ASSERT_TRUE(doc.ok()) << c.name;
        try {
            XmlToScene::BuildScene(**doc, c.name);
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const RoomFileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.name << ": " << e.what();
        }
    }
    // In the last row, first is built before the element with the unknown template throws. Nothing
    // is rolled back, so a caller that catches the error still has the partly built room in the
    // scene.
    EXPECT_NE(FindShown("first"), nullptr) << "objects made before the error stay";
    // A room without a file raises the same type as a malformed one, so one handler covers both.
    EXPECT_THROW(XmlToScene::LoadScene("no_such_room"), RoomFileError);
}

TEST_F(XmlToSceneTest, EveryShippedRoomLoadsWithItsMarkersAndWalls) {
    for (const MapConfig& row : ConfigLoadMgr::mapConfigMgr.list) {
        // Rows without a room file are passed over: the test checks the files that exist, not that
        // each row has one.
        if (!eng::Resources::Exists("LevelData/" + std::string(row.id))) continue;
        Level* level = XmlToScene::LoadScene(row.id);
        ASSERT_NE(level, nullptr) << row.id;
        EXPECT_EQ(level->gameObject().name(), row.id);
        for (const char* group : {"qiang", "zhuangshi", "zhangai"})
            EXPECT_NE(level->transform().Find(group), nullptr) << row.id << " has no " << group;
        // The argument true includes inactive objects. It is needed here because slots hide
        // themselves when they register and would otherwise not be found.
        EXPECT_FALSE(level->gameObject().GetComponentsInChildren<EnemyPos>(true).empty()) << row.id;
        int borderX = 0, borderZ = 0;
        for (auto* c : level->gameObject().GetComponentsInChildren<eng::Collider>(true)) {
            // CompareTag gives a bool, which adds 1 for a match and 0 otherwise.
            borderX += c->CompareTag("borderX");
            borderZ += c->CompareTag("borderZ");
        }
        EXPECT_GE(borderX, 2) << row.id;
        EXPECT_GE(borderZ, 1) << row.id;
        // Each room is removed before the next one loads, so the rooms do not pile up in the
        // scene.
        eng::Destroy(&level->gameObject());
    }
}
