#pragma once
// The whole app booted headless: the "Main" scene with the app root, its managers, the canvas
// and the panels, over the shipped resources, in a data folder of its own.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/save/GameDataMgr.h"
#include "core/app/Global.h"
#include "core/ui/UIMgr.h"
#include "engine/scene/GameObject.h"
#include "support/Harness.h"

namespace app_test {

class AppTest : public ::testing::Test {
protected:
    AppTest() {
        Global::AlreadyLogin = false;
        booted = h.BootGame();
        h.Step();  // starts run: the start-up panels hide themselves
    }
    ~AppTest() override { Global::AlreadyLogin = false; }

    GameData& data() { return GameDataMgr::Instance()->gameData; }
    UIObject& panels() { return UIMgr::Instance()->ui; }
    // Names of the panels of the table that are shown, in table order.
    std::vector<std::string> ShownPanels() {
        std::vector<std::string> shown;
        for (const auto& [name, member] : UIObject::Fields())
            if (UIObject::IsShown(panels().*member)) shown.emplace_back(name);
        return shown;
    }
    // Root objects with that name (level objects live at the root).
    static int CountRoots(std::string_view name) {
        int n = 0;
        for (const auto& o : eng::Engine::Current().objects())
            if (!o->transform().parent() && o->name() == name && !o->destroying()) ++n;
        return n;
    }

    test::Harness h;
    bool booted = false;
};

}  // namespace app_test
