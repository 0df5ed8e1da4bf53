// Start-up of the "Main" scene, the scene swap, focus handling and the app root's services.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/AppFixture.h"
#include "core/audio/AudioMgr.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/save/CredentialStore.h"
#include "core/effects/EffectManager.h"
#include "core/ui/UIGoodsPrompt.h"
#include "core/ui/UIPrompt.h"
#include "core/app/VersionCtrl.h"
#include "engine/platform/ActivityBridge.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/time/Application.h"
#include "engine/ui/Text.h"
#include "menus/heroes/UIHero.h"
#include "menus/UIMaterialIntro.h"
#include "menus/heroes/UINewHeroPrompt.h"

using namespace app_test;

namespace {

// Counts how often an event is sent during its own lifetime. The callback refers to this object,
// so the destructor has to take it off the event again; the event itself is static and outlives
// the counter.
class ListenerCount : public ListenerOwner {
public:
    explicit ListenerCount(FreeEventListener& e) : _e(e) { e.AddListener(this, "n", [this] { ++count; }); }
    // Removal uses the same owner and the same name "n" as the registration.
    ~ListenerCount() { _e.RemoveListener(this, std::string_view("n")); }
    int count = 0;

private:
    FreeEventListener& _e;
};

// Returns the raw bytes of the file, and an empty string if it cannot be opened. A search for
// absent text would succeed on that, so a caller should also look for something that must be
// there.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST_F(AppTest, StartUpBuildsTheAppRootWithItsPanelsRegisteredAndHidden) {
    // Start-up fails when a config table does not load; the message then names that table.
    ASSERT_TRUE(booted) << ConfigLoadMgr::failedTable();
    EXPECT_EQ(h.log().errors(), 0) << h.log().text();

    Global* root = Global::Instance();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->gameObject().keptOnLoad());
    EXPECT_EQ(eng::Application::targetFrameRate, 60);
    EXPECT_TRUE(eng::Application::runInBackground);
    const auto& calls = eng::ActivityBridge::calls();
    // The calls are indexed below, so a wrong number has to end the test here. Their order
    // matters: the splash is set before it is hidden.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].method, "SetSplash");
    EXPECT_EQ(calls[1].method, "HideSplash");
    EXPECT_TRUE(calls[0].args.empty() && calls[1].args.empty());

    for (eng::Component* c : std::initializer_list<eng::Component*>{
             GameDataMgr::Instance(), UIMgr::Instance(), AudioMgr::Instance(), EffectManager::Instance(),
             VersionCtrl::Instance(), UIPrompt::Instance(), UIGoodsPrompt::Instance(), UIMaterialIntro::Instance(),
             UINewHeroPrompt::Instance()}) {
        // Each instance is used on the next line, so a missing one must stop the test and not
        // crash it.
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->transform().IsChildOf(root->transform())) << c->name();
    }
    // Every panel of the table has its object; after the first frame the logo is shown over the
    // main menu, which it uncovers at login.
    EXPECT_EQ(UIMgr::Instance()->uiPool.size(), UIObject::kPanelCount);
    EXPECT_EQ(ShownPanels(), (std::vector<std::string>{"panel_uimain", "panel_uilogo"}));
    EXPECT_FALSE(VersionCtrl::Instance()->version.empty());
    EXPECT_TRUE(AudioMgr::Instance()->musicSource()->isPlaying());

    // A point straight ahead of the main camera lies at the canvas centre.
    const eng::Transform& cam = eng::Camera::main()->transform();
    // Ten units along the camera's forward axis is on its line of sight whatever the camera's
    // position and rotation, and must therefore map to (0, 0) on the canvas.
    const eng::Vector2 centre = UIMgr::Instance()->WorldToUIPos(cam.position() + cam.forward() * 10.f);
    EXPECT_NEAR(centre.x, 0.f, 1e-2f);
    EXPECT_NEAR(centre.y, 0.f, 1e-2f);

    // Shown through their instances without ever having been opened.
    UIPrompt::Instance()->Show(PromptType::NetError);
    UIGoodsPrompt::Instance()->Show(std::vector<GoodsDat>{{1001, 5}});
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uiprompt));
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uigoodsprompt));
}

TEST_F(AppTest, SceneSwapAlternatesBetweenTheEmptyScenesAndKeepsTheAppRoot) {
    ASSERT_TRUE(booted);
    GameDataMgr* mgr = GameDataMgr::Instance();
    std::vector<std::string> loaded;
    // Three rounds are needed: the third shows that the swap returns to the first empty scene.
    for (int i = 0; i < 3; ++i) {
        eng::GameObject::Create("LevelObject");
        Global::Instance()->LoadScene();
        // One frame lets the swap finish before the scene name and the remaining objects are read.
        h.Step();
        loaded.push_back(eng::SceneManager::GetActiveSceneName());
        EXPECT_EQ(CountRoots("LevelObject"), 0) << "level objects go with the swap";
    }
    EXPECT_EQ(loaded, (std::vector<std::string>{"null1", "null2", "null1"}));
    // The same pointer as before the swaps shows that the manager was kept and not built anew.
    EXPECT_EQ(GameDataMgr::Instance(), mgr);
    EXPECT_EQ(CountRoots("Global"), 1);
    EXPECT_NE(UIMgr::Instance(), nullptr);
}

TEST_F(AppTest, RegainingFocusCreditsTicketsAndResetsToLoginOnlyAfterMoreThanFiveMinutes) {
    ASSERT_TRUE(booted);
    struct Case {
        const char* what;
        bool lostFocus;
        eng::TimeSpan away;
        bool reset;
        int tickets;  // 12, plus one per 10 minutes since the last ticket (35 minutes before leaving)
    };
    // The 35 minutes count as well: 35 + 5 = 40 minutes give 4 tickets, and so do 40 minutes and
    // one second. After an hour away the 95 minutes would give 9 and make 21, but 20 is expected,
    // so the credit ends there.
    const Case cases[] = {
        {"exactly five minutes", true, eng::TimeSpan::FromMinutes(5), false, 16},
        {"five minutes and a second", true, eng::TimeSpan::FromSeconds(301), true, 16},
        {"no loss before", false, eng::TimeSpan::FromHours(1), false, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Hides the logo and opens the settings, so that the screens differ from the login state
        // and a reset can be told from no reset.
        panels().panel_uilogo->SetActive(false);
        panels().panel_uiset->SetActive(true);
        data().set_ticket(12);
        // Set again for each case, because crediting tickets would otherwise carry over into the
        // next one.
        data().lastTicketTime = eng::Clock::Now() - eng::TimeSpan::FromMinutes(35);
        // Compared for exact equality below, so it is read before the focus goes and before the
        // clock is moved.
        const eng::DateTime lostAt = eng::Clock::Now();
        const std::vector<std::string> shownBefore = ShownPanels();
        if (c.lostFocus) h.engine().SetApplicationFocus(false);
        eng::Clock::Advance(c.away);
        // A regain without a loss before it still credits tickets, but must not reset, however
        // much time has passed.
        h.engine().SetApplicationFocus(true);

        EXPECT_EQ(data().ticket(), c.tickets) << "tickets are credited at every regain";
        if (c.reset) {
            EXPECT_EQ(ShownPanels(), (std::vector<std::string>{"panel_uimain", "panel_uilogo"}));
            // A reset moves the stored time to the moment of the regain; without one it stays at
            // the moment of the loss.
            EXPECT_EQ(Global::Instance()->offLineTime, eng::Clock::Now());
        } else {
            EXPECT_EQ(ShownPanels(), shownBefore);  // the screens stay as they were
            if (c.lostFocus) {
                EXPECT_EQ(Global::Instance()->offLineTime, lostAt);
            }
        }
        EXPECT_FALSE(Global::Instance()->_offling);
        // Hidden for the next case, so that a reset has to show the main menu itself.
        panels().panel_uimain->SetActive(false);
    }
}

TEST_F(AppTest, ResetLoginLeavesOnlyTheMainMenuAndLogoAndEndsAHeroPreview) {
    ASSERT_TRUE(booted);
    // Hero 0 has to be selected before the panel opens, because that is the selection the panel
    // goes back to.
    data().set_roleID(0);
    panels().panel_uihero->SetActive(true);  // the panel remembers hero 0
    data().set_roleID(2);                    // previews hero 2
    panels().panel_uiset->SetActive(true);
    UIPrompt::Instance()->Show("toast");
    h.Step();

    UIMgr::Instance()->ResetLogin();
    // The reset closes the hero panel, and with it the preview of hero 2 gives way to the
    // remembered hero 0.
    EXPECT_EQ(data().roleID(), 0);
    EXPECT_EQ(ShownPanels(), (std::vector<std::string>{"panel_uimain", "panel_uilogo"}));

    // With the hero panel closed the selection is left alone.
    data().set_roleID(1);
    UIMgr::Instance()->ResetLogin();
    EXPECT_EQ(data().roleID(), 1);
}

TEST_F(AppTest, MaterialSplitAndFightValue) {
    ASSERT_TRUE(booted);
    // Id 1010 stands for a random mix of 1006 to 1009, and an amount of 0 or less yields no
    // entries. Other ids come back as a single unchanged pair, even with a count of 0 or below.
    EXPECT_TRUE(Global::RandomEquipMaterial(1010, 0).empty());
    EXPECT_TRUE(Global::RandomEquipMaterial(1010, -3).empty());
    EXPECT_EQ(Global::RandomEquipMaterial(1006, 0), std::vector<GoodsDat>{GoodsDat(1006, 0)});
    EXPECT_EQ(Global::RandomEquipMaterial(1001, -7), std::vector<GoodsDat>{GoodsDat(1001, -7)});
    for (int n : {1, 5, 200}) {
        const auto split = Global::RandomEquipMaterial(1010, n);
        int total = 0, lastId = 0;
        for (const GoodsDat& g : split) {
            // lastId starts at 0 and must rise with each pair, which rules out both a wrong order
            // and a material listed twice.
            EXPECT_GT(g.goodId, lastId) << "one pair per material, in id order";
            EXPECT_GE(g.goodId, 1006);
            EXPECT_LE(g.goodId, 1009);
            EXPECT_GT(g.count, 0);
            lastId = g.goodId;
            total += g.count;
        }
        EXPECT_EQ(total, n);
        // With 1 or 5 pieces some materials may be missing by chance, so all four are demanded
        // only for 200.
        if (n == 200) {
            EXPECT_EQ(split.size(), 4u);
        }
    }
    EXPECT_EQ(Global::GetFightValue(100, 10), 13);
    EXPECT_EQ(Global::GetFightValue(5, 0), 0);
}

TEST_F(AppTest, ScatterVisualsAreCountedFromTheAmountAndPlayTheDropSound) {
    ASSERT_TRUE(booted);
    struct Case {
        bool coins;
        int amount;
        int visuals;
    };
    // One visual stands for 50 coins or for 2 diamonds, rounded down and limited to 30: 1549 / 50
    // gives 30, 150 / 50 gives 3, 7 / 2 gives 3, and 100000 coins still give 30.
    const Case cases[] = {{true, 49, 0}, {true, 1549, 30}, {true, 100000, 30}, {true, 150, 3},
                          {false, 1, 0}, {false, 61, 30}, {false, 7, 3}};
    const eng::Vector3 at(4.f, 1.f, -3.f);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.coins ? "coins " : "diamonds ") + std::to_string(c.amount));
        if (c.coins) Global::Instance()->SetDropCoin(at, c.amount);
        else Global::Instance()->SetDropDiamond(at, c.amount);
        h.Step(31);  // 30 visuals, one per frame, none gone yet
        const char* name = c.coins ? "CoinFake" : "DiamondFake";
        EXPECT_EQ(CountRoots(name), c.visuals);
        // Each visual must land within 2 units of the drop point along x and z; the height is left
        // open.
        for (const auto& o : eng::Engine::Current().objects()) {
            if (o->name() != name) continue;
            const eng::Vector3 p = o->transform().position();
            EXPECT_LE(std::abs(p.x - at.x), 2.f);
            EXPECT_LE(std::abs(p.z - at.z), 2.f);
        }
        EXPECT_EQ(AudioMgr::Instance()->SoundingCount("DropExp"), 1) << "played once, also without visuals";
        h.RunFor(1.f);  // the visuals go away on their own
        // Nothing may be left over, since the next case counts objects of the same name.
        EXPECT_EQ(CountRoots(name), 0);
    }
}

TEST_F(AppTest, BindingFlagIsStoredUnderTheTouristAccount) {
    ASSERT_TRUE(booted);
    // Listens from before the first change, so that both calls of set_isBinding are counted.
    ListenerCount bind(Global::eventBind);
    Global::set_touristAccountCache("guest_4711");
    EXPECT_FALSE(Global::isBinding());
    Global::set_isBinding(true);
    EXPECT_TRUE(Global::isBinding());
    // The account name itself is the preference key, which is why switching to another tourist
    // account below reads as not bound.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("guest_4711"), 1);
    Global::set_isBinding(false);  // stores nothing
    EXPECT_TRUE(Global::isBinding());
    // The event is sent for both calls, also for the one that stores nothing.
    EXPECT_EQ(bind.count, 2);
    Global::set_touristAccountCache("guest_0815");
    EXPECT_FALSE(Global::isBinding());
}

TEST_F(AppTest, AccountNamesTutorialFlagsAndShopCountersUseTheirPreferenceKeys) {
    ASSERT_TRUE(booted);
    // These defaults hold only while no account has been stored, so they are read before any
    // setter runs.
    EXPECT_EQ(Global::accountState(), 0) << "absent reads as a normal account";
    EXPECT_EQ(Global::normalAccountCache(), "");
    Global::set_accountState(1);
    Global::set_normalAccountCache("player@example.com");
    Global::set_touristAccountCache("guest_9");
    EXPECT_EQ(eng::PlayerPrefs::GetInt("accountState"), 1);
    EXPECT_EQ(eng::PlayerPrefs::GetString("LoginAccount"), "player@example.com");
    EXPECT_EQ(eng::PlayerPrefs::GetString("TouristLoginAccount"), "guest_9");

    EXPECT_FALSE(Global::GetTeachFinish(12));
    Global::SetTeachFinish(12);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("LvTeach12", 0), 1);
    EXPECT_TRUE(Global::GetTeachFinish(12));
    EXPECT_FALSE(Global::GetTeachFinish(1)) << "no separator: level 1 is its own key";

    EXPECT_EQ(Global::GetUpgradeTimes_homeShop(3005), 0);
    Global::AddUpgradeTimes_homeShop(3005);
    // Each call adds one to the item's stored counter.
    Global::AddUpgradeTimes_homeShop(3005);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("homeShop3005", 0), 2);
    EXPECT_EQ(Global::GetUpgradeTimes_homeShop(3005), 2);
}

TEST_F(AppTest, PasswordsAreSealedAtRestAndReadBackInPlain) {
    ASSERT_TRUE(booted);
    const std::string normal = "correct-horse-battery";
    const std::string tourist = "t0urist-Secret";
    Global::set_normalAccountCache("player@example.com");
    Global::set_normalPasswordCache(normal);
    Global::set_touristPasswordCache(tourist);
    // The preferences have to be written out first, because the checks below read the file and not
    // the values in memory.
    eng::PlayerPrefs::Save();

    const std::string prefs = ReadAll(h.dataDir() / "prefs.json");
    // This also proves that the file was read: on an empty text the two searches below would
    // succeed without meaning anything.
    EXPECT_NE(prefs.find("player@example.com"), std::string::npos) << "account names stay plain";
    EXPECT_EQ(prefs.find(normal), std::string::npos);
    EXPECT_EQ(prefs.find(tourist), std::string::npos);
    EXPECT_NE(eng::PlayerPrefs::GetString("LoginPassword"), "");

    struct stat st {};
    ASSERT_EQ(::stat(CredentialStore::KeyFile().c_str(), &st), 0);
    // The mask keeps only the permission bits; 0600 lets the owner read and write and gives others
    // no access.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, static_cast<off_t>(CredentialStore::kKeyBytes));

    eng::PlayerPrefs::Reload();  // as after a restart
    // The values now come from the file, so this shows that the sealed text and the key file are
    // enough to restore the passwords.
    EXPECT_EQ(Global::normalPasswordCache(), normal);
    EXPECT_EQ(Global::touristPasswordCache(), tourist);
    // Account state 1 makes accountCache return the tourist name instead of the normal one stored
    // above.
    Global::set_accountState(1);
    Global::set_touristAccountCache("guest_1");
    EXPECT_EQ(Global::accountCache(), "guest_1");

    // A changed value, or another install's key, reads as no password; the log names no secret.
    std::string sealed = eng::PlayerPrefs::GetString("LoginPassword");
    // Picks a letter that differs from the present one, so the value really changes while its
    // length stays the same.
    sealed[sealed.size() / 2] = sealed[sealed.size() / 2] == 'A' ? 'B' : 'A';
    eng::PlayerPrefs::SetString("LoginPassword", sealed);
    EXPECT_EQ(Global::normalPasswordCache(), "");
    // Without its key the untouched tourist value cannot be opened either, and it reads as empty
    // instead of raising an error.
    std::filesystem::remove(CredentialStore::KeyFile());
    EXPECT_EQ(Global::touristPasswordCache(), "");
    EXPECT_EQ(h.log().text().find(tourist), std::string::npos);
    EXPECT_EQ(h.log().text().find(normal), std::string::npos);

    Global::set_touristPasswordCache("");
    EXPECT_EQ(Global::touristPasswordCache(), "");
}

TEST_F(AppTest, LightRayCoolDownClearsInGameTimeOnceForEachSetting) {
    ASSERT_TRUE(booted);
    Global& g = *Global::Instance();
    // Plans a clearing call 0.1 seconds of game time ahead, about 6 frames; later settings plan
    // further calls and do not replace this one.
    g.set_ray_of_light_cd(true);
    h.Step(3);
    g.set_ray_of_light_cd(true);  // a second clearing call is planned
    h.Step(4);                    // 0.1 s after the first setting
    EXPECT_FALSE(g.ray_of_light_cd());
    // The second call was planned at frame 3 and falls due around frame 9. The check at frame 10
    // therefore finds the flag cleared, although this setting's own call comes only around frame
    // 13.
    g.set_ray_of_light_cd(true);  // the second call still clears the new setting
    h.Step(3);
    EXPECT_FALSE(g.ray_of_light_cd());

    eng::Time::set_timeScale(0.f);
    g.set_ray_of_light_cd(true);
    // Half a second of frames passes, but with a time scale of 0 no game time does, so no planned
    // call falls due.
    h.Step(30);
    EXPECT_TRUE(g.ray_of_light_cd()) << "the cool-down waits for game time";
    eng::Time::set_timeScale(1.f);
    // Seven frames are about 0.117 seconds, just past the cool-down.
    h.Step(7);
    EXPECT_FALSE(g.ray_of_light_cd());
}

TEST_F(AppTest, HomeLevelColourRisesInRedAndBlue) {
    ASSERT_TRUE(booted);
    eng::GameObject* go = eng::GameObject::Create("Label");
    auto* text = go->AddComponent<eng::Text>();
    Global::HomeLvTextColor(*text, 25);
    EXPECT_FLOAT_EQ(text->color().r, 125.f);
    EXPECT_FLOAT_EQ(text->color().g, 0.8f);
    EXPECT_FLOAT_EQ(text->color().b, 0.2f);
    EXPECT_FLOAT_EQ(text->color().a, 1.f);
}

// Uses its own harness instead of the AppTest fixture, because the platform flag has to be set
// before the game boots.
TEST(AppOnDevice, TheLogIsSwitchedOffWhenTheAppRootStartsOnAPhone) {
    test::Harness h;
    eng::Application::isMobilePlatform = true;
    ASSERT_TRUE(h.BootGame());
    EXPECT_TRUE(eng::Log::enabled()) << "on until the app root starts";
    // The app root starts in the first frame and not during BootGame, so the log goes off only
    // here.
    h.Step();
    EXPECT_FALSE(eng::Log::enabled());
    // The flag and the log switch are static and outlast this test, so both are put back for tests
    // that run later in the same process.
    eng::Application::isMobilePlatform = false;
    eng::Log::SetEnabled(true);
}
