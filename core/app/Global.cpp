/*
 * Runs the app root across scene loads: it times absences from focus, keeps accounts and counters
 * in the preference store, passes passwords to CredentialStore instead, and leads the player from
 * a run back to the main menu. Awake publishes the instance and registers the callback that
 * set_ray_of_light_cd later invokes by name. Drop visuals and the return to the menu are
 * coroutines started on this object. ReturnMain is the guarded entry to LoadMain, which looks up
 * the managers and screens it needs and skips those that are absent.
 */
#include "core/app/Global.h"

#include <algorithm>
#include <array>

#include "battle/run/GameMgr.h"
#include "core/audio/AudioMgr.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/save/CredentialStore.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UIMgr.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/time/Application.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "home/UIHome.h"
#include "menus/ETicketShow.h"
#include "menus/UIWorld.h"
#include "online/InterstitialMgr.h"
#include "player/hero/PersonController.h"
#include "player/stats/Property.h"

namespace {
constexpr const char* kNormalPasswordKey = "LoginPassword";
constexpr const char* kTouristPasswordKey = "TouristLoginPassword";
}  // namespace

// ---------------------------------------------------------------- lifecycle

void Global::Awake() {
    AlreadyLogin = false;
    _instance = this;
    // Invoke finds its target by this name, so the registration has to precede the first
    // set_ray_of_light_cd(true).
    RegisterInvoke("EndRay_of_lightCD", &Global::EndRay_of_lightCD);
    CallActivityMethod("SetSplash");
}

void Global::Start() {
    CallActivityMethod("HideSplash");
    eng::Application::targetFrameRate = 60;
    gameObject().DontDestroyOnLoad();
    eng::Application::runInBackground = true;
    // No log line of any subsystem is written on a device.
    if (eng::Application::isMobilePlatform) eng::Log::SetEnabled(false);
}

// Losing focus stamps the time; regaining it compares the stamp with the present. Tickets are
// recalculated on every gain, even one with no recorded loss, while the login reset needs a
// recorded absence longer than kAbsenceMinutes.
void Global::OnApplicationFocus(bool focused) {
    if (!focused) {
        _offling = true;
        offLineTime = eng::Clock::Now();
        return;
    }
    ETicketShow::CalcOffLineTicket();
    if (!_offling) return;
    // Cleared before the comparison, so one absence is judged once.
    _offling = false;
    const eng::DateTime now = eng::Clock::Now();
    if ((now - offLineTime).TotalMinutes() > kAbsenceMinutes) {
        offLineTime = now;
        if (UIMgr* ui = UIMgr::Instance()) ui->ResetLogin();
    }
}

// ---------------------------------------------------------------- accounts

int Global::accountState() { return eng::PlayerPrefs::GetInt("accountState", 0); }
void Global::set_accountState(int value) { eng::PlayerPrefs::SetInt("accountState", value); }

std::string Global::normalAccountCache() { return eng::PlayerPrefs::GetString("LoginAccount", ""); }
void Global::set_normalAccountCache(const std::string& value) { eng::PlayerPrefs::SetString("LoginAccount", value); }

std::string Global::normalPasswordCache() { return CredentialStore::Get(kNormalPasswordKey); }
void Global::set_normalPasswordCache(const std::string& value) { CredentialStore::Set(kNormalPasswordKey, value); }

std::string Global::touristAccountCache() { return eng::PlayerPrefs::GetString("TouristLoginAccount", ""); }
void Global::set_touristAccountCache(const std::string& value) {
    eng::PlayerPrefs::SetString("TouristLoginAccount", value);
}

std::string Global::touristPasswordCache() { return CredentialStore::Get(kTouristPasswordKey); }
void Global::set_touristPasswordCache(const std::string& value) { CredentialStore::Set(kTouristPasswordKey, value); }

std::string Global::accountCache() { return accountState() != 0 ? touristAccountCache() : normalAccountCache(); }

// The tourist account's name is itself the preference key, so every tourist account has its own
// flag, and switching accounts switches the answer.
bool Global::isBinding() { return eng::PlayerPrefs::GetInt(touristAccountCache(), 0) == 1; }

void Global::set_isBinding(bool value) {
    if (value) eng::PlayerPrefs::SetInt(touristAccountCache(), 1);
    eventBind.SendEvent();
}

// ---------------------------------------------------------------- preference counters

bool Global::GetTeachFinish(int level) { return eng::PlayerPrefs::HasKey("LvTeach" + std::to_string(level)); }
// GetTeachFinish tests only that the key exists; the stored 1 is a marker whose value is not read.
void Global::SetTeachFinish(int level) { eng::PlayerPrefs::SetInt("LvTeach" + std::to_string(level), 1); }

int Global::GetUpgradeTimes_homeShop(int itemId) {
    return eng::PlayerPrefs::GetInt("homeShop" + std::to_string(itemId), 0);
}
void Global::AddUpgradeTimes_homeShop(int itemId) {
    eng::PlayerPrefs::SetInt("homeShop" + std::to_string(itemId), GetUpgradeTimes_homeShop(itemId) + 1);
}

void Global::ClearLocalSave() {
    for (const HomeEditorItemConfig& row : ConfigLoadMgr::homeEditorConfigMgr.list)
        eng::PlayerPrefs::SetInt("homeShop" + std::to_string(row.id), 0);
}

// ---------------------------------------------------------------- small services

std::vector<GoodsDat> Global::RandomEquipMaterial(int goodsId, int count) {
    // Id 1010 stands for a random mix of the ids 1006 to 1009; any other id comes back as a single
    // entry with its count unchanged.
    if (goodsId != 1010) return {GoodsDat(goodsId, count)};
    std::array<int, 4> units{};
    // Each unit is drawn separately. The upper bound must be exclusive, since the draw indexes an
    // array of four. Draws of 0, 2, 2, 3, 0 for a count of 5 give 1006 x2, 1008 x2 and 1009 x1.
    for (int i = 0; i < count; ++i) ++units[static_cast<size_t>(eng::Random::Range(0, 4))];
    std::vector<GoodsDat> out;
    for (size_t k = 0; k < units.size(); ++k)
        if (units[k] > 0) out.emplace_back(1006 + static_cast<int>(k), units[k]);
    // Materials that drew nothing are left out, so a count of 0 for id 1010 yields an empty list.
    return out;
}

// Both divisions drop the fraction: hp 1000 and attack 150 give 166 + 150 = 316, then 158.
int Global::GetFightValue(int hp, int attack) {
    return (attack + static_cast<int>(static_cast<float>(hp) / 6.f)) / 2;
}

void Global::HomeLvTextColor(eng::Text& text, int homeLv) {
    const float lv = static_cast<float>(homeLv);
    text.set_color({5.f * lv, 1.f - lv / 125.f, lv / 125.f, 1.f});
}

// One visual stands for 50 coins, rounded down and capped at kMaxDropVisuals: 120 coins show two,
// while 49 show none but still play the sound.
void Global::SetDropCoin(const eng::Vector3& position, int coinCount) {
    StartCoroutine(DropVisuals("Other/CoinFake", position, std::min(coinCount / 50, kMaxDropVisuals)));
}

void Global::SetDropDiamond(const eng::Vector3& position, int diamondCount) {
    StartCoroutine(DropVisuals("Other/DiamondFake", position, std::min(diamondCount / 2, kMaxDropVisuals)));
}

// The path and position are taken by value because the coroutine outlives the call that started
// it; references to the caller's arguments could dangle after the first wait.
eng::Routine Global::DropVisuals(std::string templatePath, eng::Vector3 position, int visuals) {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->Play("DropExp");
    for (int i = 0; i < visuals; ++i) {
        const float x = eng::Random::Range(-2.f, 2.f);
        const float z = eng::Random::Range(-2.f, 2.f);
        eng::Resources::Instantiate(templatePath, position + eng::Vector3(x, 0.f, z),
                                    eng::Quaternion(1.f, 0.f, 0.f, 0.f));
        // The pause spreads the objects over time instead of creating them all at once.
        co_await eng::WaitForSeconds(0.01f);
    }
}

// ---------------------------------------------------------------- scenes and the light-ray flag

void Global::LoadScene() {
    // Alternates between two scenes, so the one loaded is never the one already active.
    const std::string& active = eng::SceneManager::GetActiveSceneName();
    eng::SceneManager::LoadScene(active.find("null1") != std::string::npos ? "null2" : "null1");
}

// Setting true also schedules EndRay_of_lightCD for 0.1 s later; setting false schedules nothing.
void Global::set_ray_of_light_cd(bool value) {
    _ray_of_light_cd = value;
    if (value) Invoke("EndRay_of_lightCD", 0.1f);
}

// ---------------------------------------------------------------- the return to the main menu

void Global::ReturnMain() {
    // Drops repeated requests while a return is under way; LoadMain holds the flag from its first
    // line to its last.
    if (_returningMain) return;
    StartCoroutine(LoadMain());
}

eng::Routine Global::LoadMain() {
    _returningMain = true;
    // Restores normal speed in case the run was left while paused or slowed. The waits below use
    // real time, so they do not depend on this scale.
    eng::Time::set_timeScale(1.f);
    if (UIMgr* ui = UIMgr::Instance(); ui && ui->blackBan) ui->blackBan->SetBool("show", true);
    if (GameMgr* game = GameMgr::Instance()) {
        // The PVP type is replaced before the waits, so the later read of chapterType sees Normal
        // and a finished match may lead to the gift shop like a normal run.
        if (game->chapterType == ChapterType::PVP) {
            game->ClearVirtualPlayer();
            game->chapterType = ChapterType::Normal;
        }
        if (PersonController* hero = game->player1_controller.get(); hero && hero->property())
            hero->property()->CalcProperty(nullptr);
    }

    co_await eng::WaitForSecondsRealtime(kReturnWaitSeconds);
    LoadScene();
    GameMgr::eventEndGame.SendEvent();
    co_await eng::WaitForSecondsRealtime(kReturnWaitSeconds);

    // Looked up afresh because the scene was changed during the waits; the earlier pointer may no
    // longer hold.
    GameMgr* game = GameMgr::Instance();
    if (game && game->player1_controller) game->player1_controller->set_sleep(true);
    if (UIMgr* ui = UIMgr::Instance()) {
        UIObject& panels = ui->ui;
        for (UIObject::Panel* panel : {&panels.panel_uigame, &panels.panel_uipause, &panels.panel_uipause_pvp,
                                       &panels.panel_uiingameupgrade})
            if (*panel) (*panel)->SetActive(false);
        if (panels.panel_uimain) panels.panel_uimain->SetActive(true);
        if (ui->blackBan) ui->blackBan->SetBool("show", false);
    }
    if (UIHome* home = UIHome::Instance()) home->RefreshBoats(0);
    if (UIWorld* world = UIWorld::Instance()) world->RefreshShowChapter();
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlayBG("backgroundmusic");

    // Copied before the home test below, so the remaining steps agree on which kind of run just
    // ended.
    const ChapterType kind = game ? game->chapterType : ChapterType::Normal;
    GameDataMgr* data = GameDataMgr::Instance();
    if (data && data->gameData.userLv() >= kInterstitialFromUserLv) {
        // From kInterstitialFromUserLv on, half of the returns show an interstitial; the other
        // half open the gift shop, but only after a normal run. Below that level neither appears.
        if (eng::Random::Range(0, 100) < 50) {
            InterstitialMgr::ShowInterstitial();
        } else if (kind == ChapterType::Normal) {
            if (UIMgr* ui = UIMgr::Instance(); ui && ui->ui.panel_uigiftshop) ui->ui.panel_uigiftshop->SetActive(true);
        }
    }
    // A test raid of one's own home goes back to the editor.
    if (game && game->isHomeTest && kind == ChapterType::Home) game->StartEditorHome();
    // The sea change still waiting for its cloud shows the old sea until the cloud covers it;
    // the cloud gives the level back only when it was taken here.
    UIHome* home = UIHome::Instance();
    if (data && kind == ChapterType::Home && home && home->SeaChangeWaiting()) {
        data->gameData.set_homeLv(data->gameData.homeLv() - 1);
        home->seaLevelLowered = true;
        // Sent after both changes, so listeners read the lowered level.
        GameDataMgr::eventUserExp.SendEvent();
    }
    // Cleared only once the menu is fully set up; until then ReturnMain ignores further calls.
    _returningMain = false;
}
