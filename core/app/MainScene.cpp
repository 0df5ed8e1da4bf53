/*
 * Registers the three scenes and, when "Main" loads, puts the app's object tree together in code.
 * Panel classes and app root parts wait in registries that BuildAppRoot reads, so they have to be
 * registered before the scene loads. BuildAppRoot makes the services, calls BuildCanvas for the UI
 * camera, the panels and the curtain, and runs the registered parts last, so these can rely on
 * both. Nothing wakes until the tree is complete.
 */
#include "core/app/MainScene.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "core/audio/AudioMgr.h"
#include "core/ui/BlackCurtain.h"
#include "core/world/DropFake.h"
#include "core/effects/EffectManager.h"
#include "core/save/GameDataMgr.h"
#include "core/app/Global.h"
#include "core/ui/GoodsItem.h"
#include "core/save/LocalSaveMgr.h"
#include "core/ui/PanelRegistry.h"
#include "core/ui/PanelStandIn.h"
#include "core/events/TimeUpdate.h"
#include "core/ui/UIGoodsPrompt.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UIPrompt.h"
#include "core/app/VersionCtrl.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "menus/offline/OfflineEarnings.h"
#include "online/pvp/PvpMgr.h"
#include "online/RewardedVideoMgr.h"
#include "online/SDKEventMgr.h"
#include "online/SdkWrappers.h"
#include "online/ServerMgr.h"

namespace {

// Panel object names ("Panel_UI" + name), in the order of the panel table.
constexpr std::array<std::string_view, UIObject::kPanelCount> kPanelNames = {
    "Active", "Hero", "Hero_Skin", "LevelReward", "BoxOpen",
    "GiftShop", "Talent", "WeaponGirl_TimeLimit", "GiftRoll", "PvpIntro",
    "Matching", "PvpBaoStar", "SeasonEnd", "TeachPrompt", "BoxIntro",
    "Rank", "HomePvpInfo", "HomeMap", "HomeAttention", "HomeRestore",
    "LoadingCloud", "Main", "Game", "HomeEditor", "HomeRankPreview",
    "HomePvpShop", "Lottery", "WeaponGirl", "Angel", "Devil",
    "Grandmaster", "InGameUpgrade", "Settlement", "PvpSettlement", "Revive",
    "Revive_Pvp", "LackOfDiamondInGame", "Pause", "Pause_Pvp", "PvpQuit",
    "SkipTeachLevel", "Teach", "Offline", "Gift", "GoldBuy",
    "EnergyBuy", "EnableProtect", "Set", "EquipProperty", "EquipSynth",
    "Upgrade", "UpgradeHome", "EquipUse", "EquipSynthAni", "UpgradeTalent",
    "MaterialIntro", "LackOfGold", "ChangeName", "TicketBuy", "NewHeroPrompt",
    "GoodsPrompt", "Logo", "Login", "Register", "NewVersion",
    "Prompt", "Loading",
};

// The version of this build, shown on the logo screen and sent with the version check.
constexpr const char* kVersion = "1.0.0";
constexpr int kVersionCode = 1;

// Anchors at the parent's corners plus a size delta of 0 make the rect exactly as large as its
// parent, so it follows when the canvas changes size.
void Stretch(eng::RectTransform& rect) {
    rect.set_anchorMin({0.f, 0.f});
    rect.set_anchorMax({1.f, 1.f});
    rect.set_sizeDelta({0.f, 0.f});
    rect.set_anchoredPosition({0.f, 0.f});
}

bool IsStartupPanel(UIObject::Panel UIObject::*field) {
    for (UIObject::Panel UIObject::*p : UIMgr::StartupPanels())
        if (p == field) return true;
    return false;
}

// Puts the registered panel class on its object. The logo screen stays shown after start-up;
// the other start-up panels without a class hide themselves.
void AddPanelClass(eng::GameObject& panel, UIObject::Panel UIObject::*field) {
    if (PanelRegistry::AddPanelClass(panel, field)) return;
    if (field != &UIObject::panel_uilogo && IsStartupPanel(field)) panel.AddComponent<PanelStandIn>();
}

eng::GameObject* BuildCanvas(eng::Transform& root) {
    eng::GameObject* uiCameraObject = eng::GameObject::Create("UICamera", &root);
    auto* uiCamera = uiCameraObject->AddComponent<eng::Camera>();
    uiCamera->orthographic = true;

    eng::GameObject* canvasObject = eng::CreateUIObject("Canvas", &root);
    auto* canvas = canvasObject->AddComponent<eng::Canvas>();
    canvas->worldCamera = uiCamera;
    auto* ui = canvasObject->AddComponent<UIMgr>();

    // Names and fields are paired by index alone: entry i of kPanelNames names the object that
    // gets the class registered for fields[i]. A panel added to or moved in one table needs the
    // same change in the other.
    const auto& fields = UIObject::Fields();
    for (size_t i = 0; i < fields.size(); ++i) {
        eng::GameObject* panel =
            eng::CreateUIObject("Panel_UI" + std::string(kPanelNames[i]), &canvasObject->transform(), false);
        Stretch(eng::RectTransform::Of(*panel));
        AddPanelClass(*panel, fields[i].second);
    }

    // Drawn over the other panels, in this order: the popups (the item info opens from the reward
    // popup), the curtain, the toast and the loading panel.
    eng::GameObject* curtain = eng::CreateUIObject("BlackBan", &canvasObject->transform());
    Stretch(eng::RectTransform::Of(*curtain));
    auto* image = curtain->AddComponent<eng::Image>();
    // Alpha 0 and no raycasts: the curtain is stretched over the canvas and lies above other
    // panels, so it would otherwise hide them or swallow their touches from the start.
    image->set_color({0.f, 0.f, 0.f, 0.f});
    image->set_raycastTarget(false);
    auto* animator = curtain->AddComponent<eng::Animator>();
    BlackCurtain::SetUpAnimator(*animator);
    curtain->AddComponent<BlackCurtain>();
    ui->blackBan = animator;

    ui->Refresh();
    // The main menu is built shown, under the logo screen, which uncovers it at login.
    if (ui->ui.panel_uimain) ui->ui.panel_uimain->SetActive(true);
    // Each move puts an object last, so the final entry, the loading panel, ends on top; null
    // entries are skipped.
    for (eng::GameObject* top : {ui->ui.panel_uigoodsprompt.get(), ui->ui.panel_uinewheroprompt.get(),
                                 ui->ui.panel_uimaterialintro.get(), curtain, ui->ui.panel_uiprompt.get(),
                                 ui->ui.panel_uiloading.get()})
        if (top) top->transform().SetAsLastSibling();
    // A panel pointer that is still empty is only logged; the build goes on.
    for (const auto& [name, member] : fields)
        if (!(ui->ui.*member)) eng::Log::Error("Main scene: the panel table has no ", name);
    return canvasObject;
}

// A static inside the function exists from the first call, so a part can register during static
// initialisation, whatever the order of the source files. The vector keeps registration order,
// which is the order the builders run in.
std::vector<std::pair<std::string, AppRootPart>>& AppRootParts() {
    static std::vector<std::pair<std::string, AppRootPart>> parts;
    return parts;
}

}  // namespace

void RegisterAppRootPart(std::string name, AppRootPart part) {
    auto& parts = AppRootParts();
    for (auto& [existing, builder] : parts)
        if (existing == name) {
            // The replacement keeps its place: after A, B and then A again, the new A still runs
            // before B.
            builder = std::move(part);
            return;
        }
    parts.emplace_back(std::move(name), std::move(part));
}

bool RegisterFrameworkParts() {
    PanelRegistry::Register<UIPrompt>(&UIObject::panel_uiprompt);
    PanelRegistry::Register<UIGoodsPrompt>(&UIObject::panel_uigoodsprompt);
    DropFake::RegisterTemplates();
    GoodsItem::RegisterTemplate();
    // Only the effect list decides the result; the panel classes and the other templates are
    // registered by then and stay so when this gives false.
    return EffectManager::RegisterTemplates();
}

eng::GameObject* BuildAppRoot() {
    // The UI event system runs from the first frame.
    eng::EventSystem::current();

    // Holds back waking until this function returns, so values set after a component is added,
    // such as sdkEvent or the version fields, are in place when it wakes.
    eng::BuildScope scope;
    eng::GameObject* root = eng::GameObject::Create("Global");
    root->AddComponent<Global>();
    root->AddComponent<TimeUpdate>();
    eng::Transform& t = root->transform();

    AddSdkWrappers(t);
    auto* sdk = eng::GameObject::Create("SDKEventMgr", &t)->AddComponent<SDKEventMgr>();
    eng::GameObject* data = eng::GameObject::Create("GameDataMgr", &t);
    data->AddComponent<GameDataMgr>()->sdkEvent = sdk;
    data->AddComponent<LocalSaveMgr>();
    eng::GameObject::Create("ServerMgr", &t)->AddComponent<ServerMgr>();
    eng::GameObject::Create("RewardedVideoMgr", &t)->AddComponent<RewardedVideoMgr>();
    eng::GameObject::Create("PvpMgr", &t)->AddComponent<PvpMgr>();
    eng::GameObject::Create("OfflineEarnings", &t)->AddComponent<OfflineEarnings>();

    eng::GameObject* audio = eng::GameObject::Create("AudioMgr", &t);
    // The source is added first so that AudioMgr::Awake finds it and does not make its own.
    audio->AddComponent<eng::AudioSource>()->set_loop(true);
    audio->AddComponent<AudioMgr>();
    eng::GameObject::Create("EffectManager", &t)->AddComponent<EffectManager>();

    auto* version = eng::GameObject::Create("VersionCtrl", &t)->AddComponent<VersionCtrl>();
    version->version = kVersion;
    version->versionCode_android = kVersionCode;
    version->versionCode_ios = kVersionCode;

    eng::GameObject* mainCamera = eng::GameObject::Create("Main Camera", &t);
    mainCamera->set_tag("MainCamera");
    mainCamera->transform().set_localPosition({0.f, 20.f, -10.f});
    mainCamera->transform().set_localEulerAngles({60.f, 0.f, 0.f});
    mainCamera->AddComponent<eng::Camera>();

    BuildCanvas(t);
    // The loop walks the live list, so a builder must not register parts itself: growing the
    // vector would invalidate the iteration.
    for (const auto& [name, part] : AppRootParts()) part(*root);
    return root;
}

// Only stores the builders; BuildAppRoot runs when "Main" is loaded. The null scenes build
// nothing, because the app root with its children is kept across scene loads.
void BuildMainScene() {
    eng::SceneManager::RegisterScene("Main", [] { BuildAppRoot(); });
    eng::SceneManager::RegisterScene("null1", [] {});
    eng::SceneManager::RegisterScene("null2", [] {});
}
