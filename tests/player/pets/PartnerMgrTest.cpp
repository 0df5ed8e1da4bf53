// The worn pets' records: which slots count and in what order, the kind names, the attack of
// the equipment tables and the two perks; the crit roll of a record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PetFixture.h"
#include "core/config/ConfigLoadMgr.h"
#include "engine/platform/Random.h"
#include "support/ConfigRows.h"

namespace pet_test {
namespace {

class PartnerMgrTest : public PetTest {
protected:
    // A pet row of that kind list's id with its own perks, and an upgrade level whose pet
    // attack of quality 1 is `atk`.
    void PetRow(int equipId, const std::string& perks, int lv, int atk) {
        EquipConfig row = *ConfigLoadMgr::equipConfigMgr.GetData(equipId);
        row.colour = 1;
        row.skill = test::KeepText(perks);
        battle_test::PutRow(ConfigLoadMgr::equipConfigMgr, row);
        EquipUpgradeConfig up = *ConfigLoadMgr::equipUpgradeConfigMgr.GetData(1);
        up.id = lv;
        up.atk_pet_1 = atk;
        battle_test::PutRow(ConfigLoadMgr::equipUpgradeConfigMgr, up);
    }
};

TEST_F(PartnerMgrTest, RecordsFollowTheTwoPetSlotsInOrderWithTheirKindsAttacksAndPerks) {
    ASSERT_TRUE(booted);
    struct Worn {
        int slot, equipId, lv;
    };
    struct Expected {
        std::string name;
        int atk, critProb;
    };
    struct Case {
        const char* what;
        std::vector<Worn> worn;
        std::vector<Expected> records;
    };
    PetRow(2085, "0", 90, 55);      // Partner01, no perk
    PetRow(2086, "20", 91, 55);     // Partner01, +10 %: 55 -> 60
    PetRow(2073, "19", 92, 40);     // Partner03, crit 20
    PetRow(2079, "20, 19,7", 93, 99);  // Partner02: 99 -> 108, crit 20, 7 ignored
    PetRow(2091, "0,0", 94, 1);     // Partner04
    const std::vector<Case> cases = {
        {"slot 4 before slot 5", {{5, 2073, 92}, {4, 2079, 93}}, {{"Partner02", 108, 20}, {"Partner03", 40, 20}}},
        {"two pets of one kind", {{4, 2085, 90}, {5, 2086, 91}}, {{"Partner01", 55, 0}, {"Partner01", 60, 0}}},
        {"an empty slot 4", {{5, 2091, 94}}, {{"Partner04", 1, 0}}},
        {"nothing worn", {}, {}},
        {"other slots do not count", {{3, 2085, 90}, {6, 2073, 92}}, {}},
        {"a piece of no pet kind", {{4, 2001, 1}}, {{"", 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data().equipUsed = {};
        GameDataMgr::eventUseEquip.SendEvent();
        for (const Worn& w : c.worn) Wear(w.slot, w.equipId, w.lv);
        const auto& got = pets().partners;
        ASSERT_EQ(got.size(), c.records.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].partnerName, c.records[i].name) << i;
            if (!c.records[i].name.empty()) {
                EXPECT_EQ(got[i].atk, c.records[i].atk) << i;
            }
            EXPECT_EQ(got[i].critProb, c.records[i].critProb) << i;
            EXPECT_FLOAT_EQ(got[i].critRatio, 1.5f) << i;
        }
    }
    // Taking a pet off rebuilds the list too.
    data().equipUsed = {};
    Wear(4, 2085, 90);
    ASSERT_EQ(pets().partners.size(), 1u);
    mgr().DemountEquip(*data().equipUsed[4]);
    EXPECT_TRUE(pets().partners.empty());
}

TEST_F(PartnerMgrTest, APieceWhoseRowsAreMissingGivesNoRecordAndSaysSo) {
    ASSERT_TRUE(booted);
    Wear(4, 2085, 5000);  // no upgrade row of that level
    Wear(5, 2079, 1);
    ASSERT_EQ(pets().partners.size(), 1u);
    EXPECT_EQ(pets().partners[0].partnerName, "Partner02");
    EXPECT_NE(h.log().text().find("PartnerMgr: no EquipUpgradeConfig row for level 5000"), std::string::npos)
        << h.log().text();
}

TEST_F(PartnerMgrTest, KindNamesComeFromTheFourLists) {
    const std::pair<int, const char*> cases[] = {
        {2085, "Partner01"}, {2090, "Partner01"}, {2079, "Partner02"}, {2084, "Partner02"}, {2073, "Partner03"},
        {2078, "Partner03"}, {2091, "Partner04"}, {2096, "Partner04"}, {2072, ""},          {2097, ""},
        {0, ""},
    };
    for (const auto& [id, name] : cases) EXPECT_EQ(PartnerMgr::GetPartnerName(id), name) << id;
}

TEST(PartnerDatTest, ACritComesOnDrawsBelowCritProbAndDealsOneAndAHalfTimesTruncated) {
    PartnerDat dat;
    dat.atk = 55;
    dat.critProb = 20;
    int crits = 0;
    for (int i = 0; i < 500; ++i) {
        eng::Random::InitState(static_cast<uint32_t>(1000 + i));
        const int draw = eng::Random::Range(0, 100);
        eng::Random::InitState(static_cast<uint32_t>(1000 + i));
        const int got = dat.CalcCritAtk();
        EXPECT_EQ(dat.isCrit, draw < 20) << draw;
        EXPECT_EQ(got, draw < 20 ? 82 : 55) << draw;  // trunc(1.5 x 55) = 82
        crits += dat.isCrit ? 1 : 0;
    }
    EXPECT_GT(crits, 60);
    EXPECT_LT(crits, 140);
    // One roll per call: a crit flag never outlives the next roll.
    dat.critProb = 0;
    dat.CalcCritAtk();
    EXPECT_FALSE(dat.isCrit);
}

}  // namespace
}  // namespace pet_test
