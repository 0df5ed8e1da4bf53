#pragma once
// Shared by the equipment tests: the booted app, logged in, with the equipment tab, an empty
// equipment record and helpers to fill it, to read the tab's list and to patch a table row for
// one test.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "battle/run/GameMgr.h"
#include "core/app/Global.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UIPrompt.h"
#include "menus/equip/EquipItem.h"
#include "menus/equip/UIEquipProperty.h"
#include "menus/equip/UIEquipSynth.h"
#include "menus/equip/UIEquipSynthAni.h"
#include "menus/equip/UIEquipUse.h"
#include "menus/equip/UIWeapon.h"
#include "player/hero/PersonController.h"
#include "player/stats/Property.h"
#include "support/AppFixture.h"

namespace equip_test {

constexpr const char* kTabPath = "Global/Canvas/Panel_UIMain/Pages/Content/Page1/Scroll/Content/";
constexpr const char* kPropertyPath = "Global/Canvas/Panel_UIEquipProperty/Box/";
constexpr const char* kSynthPath = "Global/Canvas/Panel_UIEquipSynth/";

// Shipped pieces used by the tests (kind, colour, nextId).
constexpr int kWeaponWhite = 2001;   // 1, 1, 2002
constexpr int kWeaponPurple = 2004;  // 1, 4, 2005, max level 40
constexpr int kClothesGold = 2029;   // 2, 5
constexpr int kGloveWhite = 2049;    // 3, 1, 2050
constexpr int kGloveTop = 2054;      // 3, 6, no nextId
constexpr int kPetWhite = 2073;      // 4, 1

// Replaces a table row for the life of the patch.
template <class Row>
class RowPatch {
public:
    RowPatch(ConfigTable<Row>& table, int id) : row_(const_cast<Row*>(table.GetData(id))) {
        EXPECT_NE(row_, nullptr) << "no row " << id;
        if (row_) saved_ = *row_;
    }
    ~RowPatch() {
        if (row_) *row_ = saved_;
    }
    RowPatch(const RowPatch&) = delete;
    RowPatch& operator=(const RowPatch&) = delete;
    Row* operator->() { return row_; }

private:
    Row* row_;
    Row saved_{};
};

class EquipTest : public app_test::AppTest {
protected:
    EquipTest() {
        Global::SetTeachFinish(1);
        Global::AlreadyLogin = true;
        panels().panel_uilogo->SetActive(false);
        h.RunFor(0.6f);  // the tab's set-up has heard the hero's stats
        for (auto& slot : data().equipUsed) slot.reset();
        data().equipDatPool.clear();
        GameDataMgr::eventUseEquip.SendEvent();
    }

    // Brings the equipment page into view through its tab.
    void ShowTab() {
        ASSERT_TRUE(h.Click("Global/Canvas/Panel_UIMain/DownBanner/btRole"));
        h.RunFor(1.f);
    }
    GameDataMgr& mgr() { return *GameDataMgr::Instance(); }
    UIWeapon& tab() { return *UIWeapon::Instance(); }
    UIEquipProperty& details() { return *UIEquipProperty::Instance(); }
    PersonController& hero() { return *GameMgr::PlayerHero(); }

    // A new piece in the pool (the tab rebuilds).
    EquipDat Pool(int equipId, int lv = 1) {
        EquipDat dat(equipId, lv);
        data().equipDatPool.push_back(dat);
        GameDataMgr::eventGetEquip.SendEvent();
        return dat;
    }
    // A new piece worn in a slot (the tab refreshes).
    EquipDat Wear(int equipId, int lv, int slot) {
        EquipDat dat(equipId, lv);
        data().equipUsed[static_cast<size_t>(slot)] = dat;
        GameDataMgr::eventUseEquip.SendEvent();
        return dat;
    }
    // Shown items of a list parent, in order.
    static std::vector<EquipItem*> Items(eng::GameObject* parent) {
        std::vector<EquipItem*> items;
        if (!parent) return items;
        for (eng::Transform* child : parent->transform().children())
            if (child->gameObject().activeSelf() && !child->gameObject().destroying())
                if (auto* item = child->gameObject().GetComponent<EquipItem>()) items.push_back(item);
        return items;
    }
    std::vector<EquipItem*> ListItems() { return Items(tab().equipParent.get()); }
    std::vector<std::string> PoolIds() {
        std::vector<std::string> ids;
        for (const EquipDat& d : data().equipDatPool) ids.push_back(d.id);
        return ids;
    }
    int Level(const std::string& id) {
        for (const EquipDat& d : data().equipDatPool)
            if (d.id == id) return d.lv;
        for (const auto& s : data().equipUsed)
            if (s && s->id == id) return s->lv;
        return -1;
    }
    static std::filesystem::path SaveFile() { return GameDataMgr::GetDataPath() / GameDataMgr::Instance()->dataFileName; }
    static void ForgetSave() { std::filesystem::remove(SaveFile()); }
    static bool Saved() { return std::filesystem::exists(SaveFile()); }
    static bool Shown(const eng::ObjectPtr<eng::GameObject>& o) { return o && o->activeSelf(); }
    // The toast's text while it is up, else "".
    static std::string Toast() {
        UIPrompt* prompt = UIPrompt::Instance();
        return prompt && prompt->gameObject().activeSelf() ? prompt->tip() : "";
    }
};

}  // namespace equip_test
