/*
 * Gives each test its own resource files and a small scene over them, built in a fixed order: copy
 * the shipped folders, overwrite the known tables, point eng::Paths at the result, then create the
 * components. Tests reach these through the fixture's plain pointers and step them with h.
 * EventLog and EventCounter watch the change events of GameDataMgr; they subscribe on construction
 * and unsubscribe on destruction, so what they hold covers just their own lifetime.
 */
#pragma once
// A headless "Main" scene with the save manager and what it talks to (extras, analytics, the
// server client, the UI root with its toast, battle HUD, loading and lack-of-diamond panels),
// over a resources folder of its own: the shipped tables and settings, with the tables these
// tests count on replaced by known rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "core/config/ConfigLoadMgr.h"
#include "core/save/GameDataMgr.h"
#include "core/app/Global.h"
#include "core/save/LocalSaveMgr.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UIPrompt.h"
#include "core/config/WordTranslation.h"
#include "engine/platform/Paths.h"
#include "engine/scene/GameObject.h"
#include "online/SDKEventMgr.h"
#include "online/ServerMgr.h"
#include "support/Harness.h"

namespace save_test {

namespace fs = std::filesystem;

// The task rows: two kill tasks (2 and 3 kills), one equipment task (3 pieces), two others.
inline constexpr int kTaskRows = 5;
// Rows of the login-reward table: the login week wraps after two weeks.
inline constexpr int kLoginRewardRows = 14;

class SaveTest : public ::testing::Test {
protected:
    SaveTest() {
        // This flag is static and outlives a test, so it is cleared at both ends to keep one
        // test's login from showing in the next.
        Global::AlreadyLogin = false;
        // Lying inside the harness's data folder, the copy is removed along with it when h is
        // destroyed.
        resources = h.dataDir() / "resources";
        const fs::path shipped = SKARVEL_SOURCE_RESOURCES;
        fs::create_directories(resources);
        fs::copy(shipped / "Config", resources / "Config", fs::copy_options::recursive);
        fs::copy(shipped / "Settings", resources / "Settings", fs::copy_options::recursive);
        // Has to follow the copies: copying without an overwrite option throws when the target
        // file already exists.
        WriteKnownTables();
        // Set before the scene is built, so that what its components load comes from this folder
        // and not from the shipped one.
        eng::Paths::SetResourcesDir(resources);
        BuildScene();
    }
    ~SaveTest() override {
        Global::AlreadyLogin = false;
        eng::Paths::SetResourcesDir({});
    }

    // Replaces the whole table: truncation drops the shipped rows. Each row becomes an element
    // named after the table, so "TaskConfig" with the row id="1" gives <TaskConfig id="1" />. Rows
    // are written as they are, so they must already be valid, escaped XML attributes.
    void WriteTable(const std::string& name, const std::vector<std::string>& rows) {
        std::ofstream out(resources / "Config" / (name + ".xml"), std::ios::trunc);
        out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>\n";
        for (const std::string& r : rows) out << "  <" << name << " " << r << " />\n";
        out << "</root>\n";
    }

    void WriteKnownTables() {
        // The number of rows must agree with kTaskRows. Type 2 marks the kill tasks and type 8 the
        // equipment task; types 1 and 5 are the two others.
        WriteTable("TaskConfig", {
                                      R"(id="1" tip_wordId="0" tip="" type="2" count="2")",
                                      R"(id="2" tip_wordId="0" tip="" type="2" count="3")",
                                      R"(id="3" tip_wordId="0" tip="" type="8" count="3")",
                                      R"(id="4" tip_wordId="0" tip="" type="1" count="1")",
                                      R"(id="5" tip_wordId="0" tip="" type="5" count="1")",
                                  });
        std::vector<std::string> rewards;
        // Ids run from 1 to 14 without a gap, and each day gives 100 of goods 1001, a row that the
        // goods table below also holds.
        for (int i = 1; i <= kLoginRewardRows; ++i)
            rewards.push_back("id=\"" + std::to_string(i) + "\" goodsId=\"1001\" count=\"100\"");
        WriteTable("LoginRewardConfig", rewards);
        // The two roles differ in attack, hp and both upgrade steps (100 and 10 against 120 and 12
        // for attack), so a value taken from the wrong role shows up in a test.
        WriteTable("RoleConfig",
                   {
                       R"(id="0" name_wordId="0" name="" headIcon="" intro_wordId="0" intro="" currency="0" price="0" icon="" model="" attack="100" hp="1000" attackUpgrade="10" hpUpgrade="50" skillID="0")",
                       R"(id="1" name_wordId="0" name="" headIcon="" intro_wordId="0" intro="" currency="0" price="0" icon="" model="" attack="120" hp="900" attackUpgrade="12" hpUpgrade="90" skillID="0")",
                   });
        // 1020 is a home item (stock of item 3001); 1021 is goods that grant nothing here.
        std::vector<std::string> goods;
        // Nineteen plain rows, 1001 to 1019, with kind and shiftID at 0; the two rows after them
        // bring the table to 21.
        for (int id = 1001; id <= 1019; ++id) goods.push_back(GoodsRow(id, 0, 0));
        goods.push_back(GoodsRow(1020, 1, 3001));
        goods.push_back(GoodsRow(1021, 0, 0));
        WriteTable("GoodsConfig", goods);
        // Item 3001 is the one that goods 1020 point to, and the only one here with a level_base
        // of 2.
        WriteTable("HomeEditorItemConfig", {
                                               HomeItemRow(1001, 1), HomeItemRow(1003, 1), HomeItemRow(1005, 1),
                                               HomeItemRow(1008, 1), HomeItemRow(2004, 1), HomeItemRow(3001, 2),
                                           });
        // The arguments are id, kind and colour, so 2005 is kind 4 with colour 2. No two rows
        // share a kind or a colour.
        WriteTable("EquipConfig", {EquipRow(2001, 1, 1), EquipRow(2003, 2, 3), EquipRow(2005, 4, 2)});
    }

    // `shift` is written as shiftID: for kind 1 it names a row of the home item table, as 1020
    // does with 3001, and the plain rows carry 0.
    static std::string GoodsRow(int id, int kind, int shift) {
        return "id=\"" + std::to_string(id) + "\" kind=\"" + std::to_string(kind) +
               "\" icon=\"\" name_wordId=\"0\" name=\"\" tip_wordId=\"0\" tip=\"\" shiftID=\"" + std::to_string(shift) +
               "\"";
    }
    // Only the id and level_base vary; every item unlocks at level 1 and has a price of 1.
    static std::string HomeItemRow(int id, int levelBase) {
        return "id=\"" + std::to_string(id) +
               "\" icon=\"\" model=\"\" inGameID=\"0\" unlockLv=\"1\" unlockType=\"0\" price=\"1\" tip_wordId=\"0\" "
               "star=\"1\" level_base=\"" +
               std::to_string(levelBase) + "\" chong=\"0\"";
    }
    // All pieces share a maxLv of 10, a nextId of 0 and a lotteryRatio of 1, so they are told
    // apart by id, kind and colour alone.
    static std::string EquipRow(int id, int kind, int colour) {
        return "id=\"" + std::to_string(id) + "\" name_wordId=\"0\" name=\"\" tip_wordId=\"0\" tip=\"\" icon=\"\" kind=\"" +
               std::to_string(kind) + "\" petPlus=\"1\" colour=\"" + std::to_string(colour) +
               "\" nextId=\"0\" maxLv=\"10\" lotteryRatio=\"1\" skill=\"0\"";
    }

    void BuildScene() {
        eng::GameObject* canvas = eng::GameObject::Create("Canvas");
        ui = canvas->AddComponent<UIMgr>();
        // Each panel becomes a child of the canvas, active or not from the moment it is created.
        auto panel = [&](const char* name, bool active) {
            return eng::GameObject::Create(name, &canvas->transform(), active);
        };
        // These three are bare objects without components of their own, there so that the UI root
        // has something to switch on; a test can read their active state to see whether that
        // happened.
        ui->ui.panel_uigame = panel("Panel_UIGame", false);
        ui->ui.panel_uiloading = panel("Panel_UILoading", false);
        ui->ui.panel_uilackofdiamondingame = panel("Panel_UILackOfDiamondInGame", false);
        // Created active, unlike the others, so that its UIPrompt gets to start in the step at the
        // end.
        eng::GameObject* promptPanel = panel("Panel_UIPrompt", true);
        ui->ui.panel_uiprompt = promptPanel;
        prompt = promptPanel->AddComponent<UIPrompt>();

        eng::GameObject* root = eng::GameObject::Create("Global");
        sdk = root->AddComponent<SDKEventMgr>();
        mgr = root->AddComponent<GameDataMgr>();
        // Linked by hand because no scene file does it here, and before the first step, so the
        // link is there when the starts run.
        mgr->sdkEvent = sdk;
        local = root->AddComponent<LocalSaveMgr>();
        server = root->AddComponent<ServerMgr>();
        h.Step();  // starts run: the toast hides itself
    }

    // A reference to the manager's live record, so a test that writes through it changes what the
    // manager holds.
    GameData& data() { return mgr->gameData; }
    fs::path SaveFile() const { return eng::Paths::DataDir() / "Save.dat"; }
    // The toast is up and shows this text.
    bool Toast(const std::string& text) const { return prompt->gameObject().activeSelf() && prompt->tip() == text; }
    static std::string Word(int id) { return WordTranslation::GetWord(id); }

    // Declared first, so it is ready when the constructor asks for its data folder, and destroyed
    // last. The pointers below refer to objects of its Engine and own nothing; after h.Restart()
    // they would still point at the old Engine's objects.
    test::Harness h;
    fs::path resources;
    UIMgr* ui = nullptr;
    UIPrompt* prompt = nullptr;
    SDKEventMgr* sdk = nullptr;
    GameDataMgr* mgr = nullptr;
    LocalSaveMgr* local = nullptr;
    ServerMgr* server = nullptr;
};

// Every change event of the record, by name.
inline std::vector<std::pair<std::string, FreeEventListener*>> AllEvents() {
    using M = GameDataMgr;
    // The events are static members, so no manager instance is needed to list them. The list is
    // kept by hand: an event missing here goes unnoticed by EventLog.
    return {{"eventUserExp", &M::eventUserExp},
            {"eventTicket", &M::eventTicket},
            {"eventSkinChip", &M::eventSkinChip},
            {"eventCoin", &M::eventCoin},
            {"eventDiamond", &M::eventDiamond},
            {"eventEnergyBall", &M::eventEnergyBall},
            {"eventBoxKey", &M::eventBoxKey},
            {"eventRole", &M::eventRole},
            {"eventRoleLv", &M::eventRoleLv},
            {"eventHellChapter", &M::eventHellChapter},
            {"eventGetEquip", &M::eventGetEquip},
            {"eventUseEquip", &M::eventUseEquip},
            {"eventTaskPrograss", &M::eventTaskPrograss},
            {"eventLoginRewardGet", &M::eventLoginRewardGet},
            {"eventUpgradeMaterial", &M::eventUpgradeMaterial},
            {"eventPassFloor", &M::eventPassFloor},
            {"eventLanguage", &M::eventLanguage},
            {"eventGiftGet", &M::eventGiftGet},
            {"eventActivityTimes", &M::eventActivityTimes},
            {"eventGiftRefresh", &M::eventGiftRefresh},
            {"eventPvpTicket", &M::eventPvpTicket},
            {"eventDanAndStar", &M::eventDanAndStar},
            {"eventSharePrize", &M::eventSharePrize},
            {"eventAttention", &M::eventAttention},
            {"eventFreeF5HomePlayers", &M::eventFreeF5HomePlayers},
            {"eventGiftRoll", &M::eventGiftRoll}};
}

// Records, in order, the name of every change event raised while alive.
class EventLog : public ListenerOwner {
public:
    EventLog() {
        for (auto& [name, e] : AllEvents()) {
            // The name is copied into the lambda because `name` refers into a temporary list that
            // is gone once the loop ends.
            e->AddListener(this, "log", [this, n = name] {
                names.push_back(n);
                // Called after the name is stored, so the callback finds its own event last in
                // `names`. It runs inside the raise, which lets a test look at the record as it
                // stands at that moment.
                if (onEvent) onEvent(n);
            });
            _events.push_back(e);
        }
    }
    ~EventLog() {
        // The lambdas hold `this`, and the static events outlive the log: a listener left behind
        // would write into a destroyed object. The key must match the one used to add it.
        for (FreeEventListener* e : _events) e->RemoveListener(this, std::string_view("log"));
    }
    // A copy would hold the event pointers without being registered itself, while the lambdas went
    // on writing to the original.
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    std::vector<std::string> names;
    std::function<void(const std::string&)> onEvent;

private:
    std::vector<FreeEventListener*> _events;
};

// Counts the raises of one event while alive.
class EventCounter : public ListenerOwner {
public:
    // Raises before construction are not counted; a test that wants to count from a certain point
    // creates the counter there.
    explicit EventCounter(FreeEventListener& e) : _event(e) { e.AddListener(this, "count", [this] { ++count; }); }
    ~EventCounter() { _event.RemoveListener(this, std::string_view("count")); }
    EventCounter(const EventCounter&) = delete;
    EventCounter& operator=(const EventCounter&) = delete;
    int count = 0;

private:
    // Held by reference for the removal in the destructor, so the event has to outlive the
    // counter.
    FreeEventListener& _event;
};

}  // namespace save_test
