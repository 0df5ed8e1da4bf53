/*
 * Feeds small XML floors to EMiniMap::RegisterTemplate and checks what it accepts. Bad attributes
 * must be refused with a logged reason and leave no template behind. A good floor is then
 * instantiated through the engine's resources, and its items are checked for values and links.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/floor/EMiniMap.h"
#include "battle/floor/EMiniMapItem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "support/EngineFixture.h"

namespace {

class EMiniMapTest : public test::EngineTest {
protected:
    // Only the first item varies; the second is always valid, so a refusal can only come from the
    // attributes passed in.
    static std::string Floor(const std::string& firstItemAttributes) {
        return "<minimap><item roomID=\"a\" mapID=\"room_1_start\" " + firstItemAttributes +
               " up=\"b\" /><item roomID=\"b\" mapID=\"room_1_01\" x=\"0\" y=\"30\" down=\"a\" /></minimap>";
    }
    // The template registry is static and outlives the test, so the name is freed here, before the
    // base fixture shuts down.
    void TearDown() override {
        eng::Resources::UnregisterTemplate("MiniMap/test_floor");
        test::EngineTest::TearDown();
    }
};

TEST_F(EMiniMapTest, BadTemplateFilesAreRefusedWithTheReasonAndRegisterNothing) {
    struct Case {
        const char* attributes;
        const char* says;
    };
    const Case cases[] = {
        {"x=\"0\"", "missing y"},
        {"x=\"NaN\" y=\"0\"", "x is not a number"},
        {"x=\"0\" y=\"-Infinity\"", "y is not a number"},
        {"x=\"0\" y=\"0\" roomEnemyLv=\"1e10\"", "roomEnemyLv is not a whole number"},
        {"x=\"0\" y=\"0\" roomEnemyLv=\"2.5\"", "roomEnemyLv is not a whole number"},
        {"x=\"0\" y=\"0\" roomEnemyLv=\"99999999999\"", "roomEnemyLv is not a whole number"},
        {"x=\"0\" y=\"0\" boss=\"yes\"", "boss is not 0 or 1"},
    };
    for (const Case& c : cases) {
        // Without this, a reason logged for an earlier case could satisfy the check of a later
        // one.
        log.Clear();
        EXPECT_FALSE(EMiniMap::RegisterTemplate("test_floor", Floor(c.attributes))) << c.attributes;
        EXPECT_FALSE(eng::Resources::HasTemplate("MiniMap/test_floor")) << c.attributes;
        EXPECT_TRUE(log.Contains(c.says)) << c.attributes << ": " << log.text();
    }
}

TEST_F(EMiniMapTest, AnAcceptedTemplateBuildsItsItemsWithTheirLevelsAndLinks) {
    ASSERT_TRUE(EMiniMap::RegisterTemplate("test_floor", Floor("x=\"0\" y=\"0\" roomEnemyLv=\"-3\" boss=\"1\"")));
    eng::GameObject* root = eng::Resources::Instantiate("MiniMap/test_floor");
    ASSERT_NE(root, nullptr);
    auto* map = root->GetComponent<EMiniMap>();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->items.size(), 2u);
    EXPECT_EQ(map->items[0]->roomEnemyLv, -3);
    EXPECT_TRUE(map->items[0]->boss);
    // The second item leaves the attribute out and gets the default of 1.
    EXPECT_EQ(map->items[1]->roomEnemyLv, 1);
    // "up" and "down" are room ids in the file and must end as pointers to the items themselves,
    // even when the target comes later.
    EXPECT_EQ(map->items[0]->link.up.get(), map->items[1].get());
    EXPECT_EQ(map->items[1]->link.down.get(), map->items[0].get());
}

}  // namespace
