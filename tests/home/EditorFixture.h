#pragma once
// The home editor opened as the home page opens it (GameMgr::StartEditorHome) over a home and a
// stock of items, with pointer frames fed at the screen points of cells and widgets.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/room/BaseObject.h"
#include "battle/room/Level.h"
#include "battle/run/GameMgr.h"
#include "core/save/XmlSaver.h"
#include "core/ui/HorizontalLayoutGroupCustom.h"
#include "core/ui/UIMgr.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Input.h"
#include "engine/ui/Simulate.h"
#include "home/EHomeEditorItem.h"
#include "home/EditorBgItem.h"
#include "home/HomeEditorLayout.h"
#include "home/UIHomeEditor.h"
#include "support/AppFixture.h"

namespace editor_test {

// One placed item: cell, id, level.
struct Placed {
    int cell;
    int id;
    int lv = 1;
};

inline HomeDat Cabin(const std::vector<Placed>& items) {
    HomeDat home;
    home.dat.resize(HomeEditorLayout::kCells);
    for (const Placed& p : items) home.dat[static_cast<size_t>(p.cell)].items.emplace_back(p.id, p.lv);
    return home;
}

class EditorTest : public app_test::AppTest {
protected:
    ~EditorTest() override {
        if (GameMgr* g = GameMgr::Instance()) g->chapterType = ChapterType::Normal;
    }
    GameMgr& run() { return *GameMgr::Instance(); }
    UIHomeEditor& editor() { return *UIHomeEditor::Instance(); }
    HomeEditorLayout* grid() { return UIHomeEditor::Grid(); }
    EditorBgItem& cell(int i) { return *grid()->cells[static_cast<size_t>(i)]; }
    std::vector<int> Ids(int i) {
        std::vector<int> ids;
        for (const HomeLayoutDat& item : cell(i).items()) ids.push_back(item.id);
        return ids;
    }
    HomeEditEleDat& stock(int id) { return GameDataMgr::Instance()->GetHomeEditItem(id); }

    // Opens the editor on that home and stock; true once cabin 0 is on the grid.
    bool Open(int homeLv, std::vector<HomeDat> cabins, const std::vector<HomeEditEleDat>& stockList) {
        data().set_homeLv(homeLv);
        data().homeDats = std::move(cabins);
        data().homeEditDat = stockList;
        panels().panel_uilogo->SetActive(false);
        run().StartEditorHome();
        for (int i = 0; i < 240; ++i) {
            h.Step();
            if (grid() && grid()->cells.size() == HomeEditorLayout::kCells &&
                !UIMgr::Instance()->blackBan->GetBool("show"))
                break;
        }
        h.RunFor(0.3f);  // the curtain fades, the cells start
        return grid() && grid()->cells.size() == HomeEditorLayout::kCells;
    }

    // ---- the pointer ----
    static eng::Vector2 ScreenOf(const eng::Vector3& world) {
        const eng::Vector3 s = eng::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    eng::Vector2 ScreenOfCell(int i) { return ScreenOf(cell(i).transform().position()); }
    static eng::Vector2 ScreenOfWidget(const eng::GameObject& widget) {
        eng::Vector2 p(0.f);
        EXPECT_TRUE(eng::ui::ScreenPointOf(widget, p)) << widget.name();
        return p;
    }
    void Pointer(const eng::Vector2& p, bool down, int frames = 1) {
        eng::Input::SetPointer(p, down);
        h.Step(frames);
    }
    void Tap(const eng::Vector2& p) {
        Pointer(p, true);
        Pointer(p, false);
    }
    void TapCell(int i) { Tap(ScreenOfCell(i)); }
    // Moves a pressed pointer to `to` in a few frames.
    void MoveTo(const eng::Vector2& to, int frames = 3) {
        const eng::Vector2 from = eng::Input::mousePosition();
        for (int f = 1; f <= frames; ++f)
            Pointer(from + (to - from) * (static_cast<float>(f) / static_cast<float>(frames)), true);
    }
    // The bar entry of that type, if the bars show one.
    EHomeEditorItem* Entry(int id) {
        for (HorizontalLayoutGroupCustom* bar : {editor().layoutHorizontal_monstor.get(), editor().layoutHorizontal_facility.get(),
                                                 editor().layoutHorizontal_garniture.get()})
            for (eng::Transform* child : bar->transform().children()) {
                auto* entry = child->gameObject().GetComponent<EHomeEditorItem>();
                if (entry && child->gameObject().activeSelf() && !child->gameObject().destroying() && entry->config() &&
                    entry->config()->id == id)
                    return entry;
            }
        return nullptr;
    }
    // Presses on the bar entry of that type (held).
    ::testing::AssertionResult PressEntry(int id) {
        EHomeEditorItem* entry = Entry(id);
        if (!entry) return ::testing::AssertionFailure() << "no bar entry for " << id;
        // The bar of its kind is shown first, as the player picks it.
        eng::Toggle* kinds[3] = {editor().toggle_monstor.get(), editor().toggle_facility.get(),
                                 editor().toggle_garniture.get()};
        if (eng::Toggle* kind = kinds[id / 1000 - 1]; !kind->isOn()) {
            kind->set_isOn(true);
            h.Step();
        }
        Pointer(ScreenOfWidget(entry->gameObject()), true);
        return ::testing::AssertionSuccess();
    }
    // True when the pointer ray at that screen point meets the surface under the grid.
    static bool RayHits(const eng::Vector2& p) {
        const eng::Ray ray = eng::Camera::main()->ScreenPointToRay(p);
        return eng::Physics::RaycastTop(ray.origin, ray.direction, UIHomeEditor::kRayLength, UIHomeEditor::kRayMask,
                                        true)
            .has_value();
    }

    // The record last written to the local save file.
    GameData Stored() {
        const auto xml = XmlSaver::LoadXML(GameDataMgr::GetDataPath() / GameDataMgr::Instance()->dataFileName);
        EXPECT_TRUE(xml.ok());
        if (!xml.ok()) return {};
        auto stored = XmlSaver::DeserializeObject(*xml);
        EXPECT_TRUE(stored.ok());
        return stored.ok() ? std::move(stored).value() : GameData{};
    }
};

}  // namespace editor_test
