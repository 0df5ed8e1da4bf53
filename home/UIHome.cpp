/*
 * Builds and runs the home page: a sea with the player's own boat, a fixed set of slots for rival
 * boats, and the buttons around them. RefreshBoats scatters the boats, hides the rivals and
 * requests their homes; the reply fills the slots, and Sweep reveals them as a line passes.
 * SeletOtherBoat stores the chosen rival in GameMgr::currentHome_other, which the raid and follow
 * buttons read back later. Meanwhile two coroutines started by OnEnable poll the server for the
 * home's state and count the protection time down, while event handlers turn that state into fire,
 * tilt, shield and button changes.
 */
#include "home/UIHome.h"

#include <algorithm>
#include <string>

#include "battle/run/GameMgr.h"
#include "core/app/Global.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/config/WordTranslation.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/GraySprite.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UiWidgets.h"
#include "engine/anim/Animator.h"
#include "engine/codec/Text.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tween.h"
#include "home/EHomeOtherItem.h"
#include "home/HomeBg.h"
#include "home/HomeFollow.h"
#include "menus/UIMain.h"
#include "online/InterstitialMgr.h"
#include "online/RewardedVideoMgr.h"
#include "online/SDKEventMgr.h"
#include "online/ServerMgr.h"
#include "online/rank/UIRank.h"

namespace {

using eng::GameObject;
using eng::Vector3;

// The boats' field (2300 high) with room at both ends: a boat at the top keeps its info box and
// raid button below the page's top strip, one at the bottom stays above the editor and refresh
// buttons, whichever end the sea is scrolled to.
constexpr float kSeaHeight = 3200.f;
// The left column of the page's buttons, and the rival info box that must stay clear of it.
constexpr float kColumnX = -440.f;
constexpr float kColumnWidth = 170.f;
constexpr float kInfoWidth = 420.f;
// Works out to -440 + 85 + 210 + 10 = -135. A box centred there has its left edge at -345, ten
// units clear of the column's right edge at -355.
constexpr float kInfoMinX = kColumnX + kColumnWidth / 2.f + kInfoWidth / 2.f + 10.f;
constexpr int kWordEnergyToday = 591;
constexpr int kWordRooms = 588;
constexpr int kWordGuards = 589;
constexpr const char* kColon = "\xEF\xBC\x9A{0}";  // the full-width colon, then the count
constexpr eng::Color kWood{0.62f, 0.42f, 0.24f, 1.f};
constexpr eng::Color kWoodRival{0.5f, 0.36f, 0.3f, 1.f};
constexpr eng::Color kShadow{0.f, 0.05f, 0.15f, 0.35f};
constexpr eng::Color kTag{0.35f, 1.f, 0.45f, 0.55f};
constexpr eng::Color kProtect{0.4f, 0.75f, 1.f, 0.45f};
constexpr eng::Color kButton{0.16f, 0.3f, 0.48f, 0.95f};

GameData* Data() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    return mgr ? &mgr->gameData : nullptr;
}

// The panel comes in as a pointer to member, so one function can look up whichever UIObject field
// a button needs and test it at click time; `name` serves the warning alone.
void OpenPanel(UIObject::Panel UIObject::*field, const char* name) {
    UIMgr* ui = UIMgr::Instance();
    if (!ui || !(ui->ui.*field)) {
        eng::Log::Warning("UIHome: the panel ", name, " is missing");
        return;
    }
    UIHome::RaiseAboveMainMenu((ui->ui.*field)->transform());
    (ui->ui.*field)->SetActive(true);
}

std::string CountText(int wordId, int count) { return WordTranslation::GetWord(wordId) + eng::Format(kColon, count); }

// The name of a sprite path ("Image/boat_ic_02" -> "boat_ic_02").
std::string SpriteName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

GameObject* Flat(eng::Transform& parent, const char* name, eng::Vector2 size, eng::Color color, eng::Vector2 pos = {},
                 const std::string& sprite = "") {
    GameObject* g = widgets::Rect(parent, name, size, pos);
    widgets::Picture(*g, color, false, sprite);
    return g;
}

// A boat's swaying: one looping state, so each slot's animator can be started at its own time.
void SetUpBoatAnimator(eng::Animator& ani) {
    ani.AddState("boat_float", 2.f, true);
}

}  // namespace

// ---- small rules ----

eng::Vector3 UIHome::GetTargetTagSize(std::string_view p_iconName) {
    // Names outside the four below, an empty one included, keep scale one. The comparison is on
    // the bare sprite name, so a path has to go through SpriteName first.
    float s = 1.f;
    if (p_iconName == "boat_ic_01") s = 0.6f;
    else if (p_iconName == "boat_ic_02") s = 0.7f;
    else if (p_iconName == "boat_ic_03") s = 0.8f;
    else if (p_iconName == "boat_ic_04") s = 0.9f;
    return {s, s, s};
}

// Counts cells across the cabins, not single guards: a cell adds one as soon as ContainsGuard
// returns something other than -1.
int UIHome::GetEnemyCount(const std::vector<HomeDat>& p_dats) {
    int count = 0;
    for (const HomeDat& home : p_dats)
        for (const HomeLayoutDats& cell : home.dat)
            if (cell.ContainsGuard() != -1) ++count;
    return count;
}

std::string UIHome::ProtectTimeText(int64_t p_seconds) {
    // Hours wrap at a day and no part is padded with zeros: 3725 seconds read 1:2:5, and 90000
    // seconds read 1:0:0.
    const int64_t hours = p_seconds / 3600 % 24;
    const int64_t minutes = p_seconds / 60 % 60;
    const int64_t seconds = p_seconds % 60;
    return eng::Format("{0}:{1}:{2}", hours, minutes, seconds);
}

eng::Vector3 UIHome::RandomPoint() {
    // Coordinates are drawn as whole numbers around the map's centre. The z of zero, shared by the
    // boats, makes the distance test in FarEnough a purely flat one.
    const int x = eng::Random::Range(-kFieldHalfWidth, kFieldHalfWidth);
    const int y = eng::Random::Range(-kFieldHalfHeight, kFieldHalfHeight);
    return {static_cast<float>(x), static_cast<float>(y), 0.f};
}

void UIHome::RaiseAboveMainMenu(eng::Transform& p_panel) {
    const UIMgr* ui = UIMgr::Instance();
    // Sibling indices can be compared only under one parent, so a panel that hangs elsewhere is
    // left alone.
    if (!ui || !ui->ui.panel_uimain || p_panel.parent() != ui->ui.panel_uimain->transform().parent()) return;
    const int menu = ui->ui.panel_uimain->transform().GetSiblingIndex();
    // A panel below the menu takes the menu's index, which pushes the menu one down: panel 2 and
    // menu 5 become panel 5 and menu 4. Panels already above are not moved, which keeps their
    // order among themselves.
    if (p_panel.GetSiblingIndex() < menu) p_panel.SetSiblingIndex(menu);
}

// ---- life ----

void UIHome::Awake() {
    _instance = this;
    // Invoke and CancelInvoke find the method by this string, so the name here and in RefreshBoats
    // and OnEnable must stay the same.
    RegisterInvoke("ClearRefreshCD", &UIHome::ClearRefreshCD);
    BuildTree();
}

void UIHome::Start() {
    // The listeners are added in Start and removed in OnDestroy rather than on enable and disable,
    // so hiding the page does not unsubscribe it.
    ServerMgr::eventHomeState.AddListener(this, &UIHome::EventHomeState);
    ServerMgr::eventHomeProtectState.AddListener(this, &UIHome::EventHomeProtectState);
    GameDataMgr::eventFreeF5HomePlayers.AddListener(this, &UIHome::EventFreeF5);
    // Tells OnDestroy that there is something to remove; a page destroyed before its Start has no
    // listeners.
    _subscribed = true;
    if (objFire_self) objFire_self->SetActive(false);
}

void UIHome::OnDestroy() {
    if (!_subscribed) return;
    ServerMgr::eventHomeState.RemoveListener(this, &UIHome::EventHomeState);
    ServerMgr::eventHomeProtectState.RemoveListener(this, &UIHome::EventHomeProtectState);
    GameDataMgr::eventFreeF5HomePlayers.RemoveListener(this, &UIHome::EventFreeF5);
}

void UIHome::OnEnable() {
    if (objF5Image) objF5Image->SetActive(false);
    if (textEnergyLimt && UIMgr::Instance())
        if (const GameData* data = Data()) {
            textEnergyLimt->set_text(eng::Format(WordTranslation::GetWord(kWordEnergyToday), data->getEnergy_today));
            // Back from the editor or a raid the page is current already and gets no full
            // refresh: the own boat's cabins and guards follow the record here.
            SetSelfRoomInfo();
        }
    HideOtherInfo();
    // The flag and its pending invoke are dropped together. If the old invoke were left running,
    // it could end a cooldown started after this point too early.
    _refreshCD = false;
    CancelInvoke("ClearRefreshCD");
    // Called directly to bring the video tag in line with the current count, without waiting for
    // the next event.
    EventFreeF5();
    // Both routines loop without an exit of their own and a new pair starts on every enable, so
    // the previous pair must have stopped by then; two countdowns at once would take two seconds
    // off per second.
    StartCoroutine(PollHomeState());
    StartCoroutine(ProtectCountdown());
    if (newSeaAni) {
        newSeaAni = false;
        // Raised before the panel opens, so code that runs on the panel's activation already finds
        // it set. newSeaAni is cleared first, which makes this a one-time step until something
        // sets it again.
        seaCloudWaiting = true;
        OpenPanel(&UIObject::panel_uiloadingcloud, "panel_uiloadingcloud");
    }
}

// ---- the page's tree ----

void UIHome::BuildTree() {
    using namespace widgets;
    // The sea scrolls inside the menu page's own vertical list when there is one.
    eng::Transform* list = transform().Find("Scroll/Content");
    // Without the scroll list the sea is built straight on the page, and the page's own height is
    // left as it is.
    eng::Transform& content = list ? *list : transform();
    if (list) {
        auto& rect = eng::RectTransform::Of(content.gameObject());
        rect.set_sizeDelta({rect.sizeDelta().x, kSeaHeight});
    }
    GameObject* sea = Fill(content, "Sea");
    auto* seaImage = Picture(*sea, {0.14f, 0.4f, 0.62f, 1.f}, true);
    auto* homeBg = sea->AddComponent<HomeBg>();
    homeBg->bg = seaImage;
    // BuildButtons walks this list to hook clicks on the sea, so the background has to be added
    // before that call.
    bgs.push_back(sea);
    seaMap = Rect(content, "SeaMap", {600.f, 2300.f});
    eng::Transform& map = seaMap->transform();

    BuildSelfBoat(map);
    for (int i = 0; i < kSlotCount; ++i) {
        GameObject* slot = Rect(map, "OtherBoat" + std::to_string(i), {240.f, 240.f});
        auto* item = slot->AddComponent<EHomeOtherItem>();
        item->shadow = Flat(slot->transform(), "Shadow", {260.f, 90.f}, kShadow, {0.f, -70.f});
        item->selectedTagParent = Rect(slot->transform(), "TagParent", {10.f, 10.f}, {0.f, -70.f});
        GameObject* icon = Rect(slot->transform(), "Icon", {220.f, 160.f});
        item->icon = Picture(*icon, kWoodRival, true, "Image/boat_ic_01");
        item->bt = icon;
        item->ani = slot->AddComponent<eng::Animator>();
        SetUpBoatAnimator(*item->ani);
        item->objProtect = Flat(slot->transform(), "Protect", {250.f, 250.f}, kProtect, {}, "Image/home_protect");
        item->nickname = Label(*Rect(slot->transform(), "Nickname", {300.f, 44.f}, {0.f, 120.f}), 30);
        item->textProtectTime =
            Label(*Rect(slot->transform(), "ProtectTime", {300.f, 40.f}, {0.f, -125.f}), 28, eng::TextAnchor::MiddleCenter,
                  {0.6f, 0.9f, 1.f, 1.f});
        // The same resting place that OnHomeDataReply gives a slot without a home, so unused slots
        // look alike before and after the first reply.
        slot->transform().set_localPosition({0.f, kEmptyY, 0.f});
        slot->SetActive(false);
        objBoat_others.push_back(item);
    }
    // The rival selection tag, hung under the selected slot.
    objTag_other = Flat(map, "TagOther", {300.f, 110.f}, kTag, {}, "Image/home_select");
    objTag_other->SetActive(false);
    BuildOtherInfo(map);
    // The sweep line that reveals the boats.
    objF5Image = Flat(map, "F5Image", {1080.f, 14.f}, {0.7f, 0.95f, 1.f, 0.8f}, {0.f, kSweepFrom}, "Image/home_sweep");
    objF5Image->SetActive(false);
    // Has to come last: it hooks the raid and follow buttons made by BuildOtherInfo as well as its
    // own, and its null test would silently skip a button that does not exist yet.
    BuildButtons(transform());
}

void UIHome::BuildSelfBoat(eng::Transform& sea) {
    using namespace widgets;
    objBoat_self = Rect(sea, "SelfBoat", {260.f, 260.f});
    eng::Transform& boat = objBoat_self->transform();
    objShadow_self = Flat(boat, "Shadow", {280.f, 100.f}, kShadow, {0.f, -70.f});
    objTag_self = Flat(boat, "Tag", {300.f, 110.f}, {1.f, 0.85f, 0.3f, 0.55f}, {0.f, -70.f}, "Image/home_select");
    GameObject* icon = Rect(boat, "Icon", {220.f, 160.f});
    boatIcon_self = Picture(*icon, kWood, false, "Image/boat_ic_01");
    objFire_self = Flat(boat, "Fire", {120.f, 120.f}, {1.f, 0.45f, 0.1f, 0.85f}, {30.f, 40.f}, "Effect/home_fire");
    objProtect_self = Flat(boat, "Protect", {270.f, 270.f}, kProtect, {}, "Image/home_protect");
    // Stays hidden until EventHomeProtectState reports protection time left.
    objProtect_self->SetActive(false);
}

void UIHome::BuildOtherInfo(eng::Transform& sea) {
    using namespace widgets;
    objInfo_other = Rect(sea, "InfoOther", {kInfoWidth, 330.f});
    eng::Transform& box = objInfo_other->transform();
    // Above the boat, clear of its nickname.
    Flat(box, "Bg", {kInfoWidth, 220.f}, {0.05f, 0.08f, 0.14f, 0.9f}, {0.f, 260.f});
    boatRoomCount_other = Label(*Rect(box, "RoomCount", {380.f, 44.f}, {0.f, 320.f}), 30, eng::TextAnchor::MiddleLeft);
    boatEnemyCount_other = Label(*Rect(box, "EnemyCount", {380.f, 44.f}, {0.f, 275.f}), 30, eng::TextAnchor::MiddleLeft);
    btAttack = WordButton(box, "BtAttack", {190.f, 80.f}, {-100.f, 200.f}, 3202, {0.8f, 0.25f, 0.2f, 1.f}, 32);
    // Shares its place with BtUnfollow below, so the two must not be shown together;
    // SeletOtherBoat and the two click handlers keep them opposite.
    btAttention = WordButton(box, "BtAttention", {190.f, 80.f}, {100.f, 200.f}, 3203, {0.25f, 0.55f, 0.3f, 1.f}, 32);
    btUnfollow = WordButton(box, "BtUnfollow", {190.f, 80.f}, {100.f, 200.f}, 3204, {0.4f, 0.4f, 0.45f, 1.f}, 32);
    objInfo_other->SetActive(false);
}

void UIHome::BuildButtons(eng::Transform& page) {
    using namespace widgets;
    // The top strip: today's raid energy, the own boat's counts and the protection time.
    GameObject* top = Rect(page, "TopInfo", {1040.f, 150.f}, {0.f, -90.f}, {0.5f, 1.f});
    Picture(*top, {0.04f, 0.07f, 0.13f, 0.8f});
    eng::Transform& t = top->transform();
    textEnergyLimt = Label(*Rect(t, "EnergyLimit", {500.f, 44.f}, {-250.f, 40.f}), 30, eng::TextAnchor::MiddleLeft);
    boatRoomCount_self = Label(*Rect(t, "RoomCount", {500.f, 44.f}, {-250.f, 0.f}), 30, eng::TextAnchor::MiddleLeft);
    boatEnemyCount_self = Label(*Rect(t, "EnemyCount", {500.f, 44.f}, {-250.f, -40.f}), 30, eng::TextAnchor::MiddleLeft);
    btProtect = WordButton(t, "BtProtect", {200.f, 80.f}, {180.f, 25.f}, 3205, kButton, 30);
    gray_protect = btProtect->AddComponent<GraySprite>();
    // The enabled state is more than a look: BtProtectCallback reads it as the sign that
    // protection is running and ignores the click.
    gray_protect->set_enabled(false);
    textProtectTime = Label(*Rect(t, "ProtectTime", {200.f, 40.f}, {180.f, -45.f}), 28, eng::TextAnchor::MiddleCenter,
                            {0.6f, 0.9f, 1.f, 1.f});
    textProtectTime->gameObject().SetActive(false);
    btMap = WordButton(t, "BtMap", {140.f, 80.f}, {430.f, 25.f}, 3206, kButton, 30);
    btBack = WordButton(t, "BtBack", {140.f, 60.f}, {430.f, -45.f}, 3200, kButton, 26);
    // A main-menu page has no screen to go back to: the back button stays hidden on it.
    btBack->SetActive(false);
    btTest = Rect(t, "BtTest", {10.f, 10.f}, {0.f, 0.f}, {0.5f, 0.5f}, false);

    // The left column: the home's panels.
    struct Column {
        const char* name;
        int word;
        eng::ObjectPtr<GameObject>* field;
    };
    // Each row carries the address of the member that will hold its button, so the loop can create
    // the button and store it in one go.
    const Column left[] = {{"BtShop", 3207, &btShop},
                           {"BtInfo", 3208, &btInfo},
                           {"BtAttentionList", 3209, &btAttentionList},
                           {"BtRank", 3210, &btRank}};
    // Starts high enough that the lowest button clears the main menu's page arrow at mid height.
    float y = 520.f;
    for (const Column& c : left) {
        *c.field = WordButton(page, c.name, {kColumnWidth, 110.f}, {kColumnX, y}, c.word, kButton, 30);
        // Buttons 110 high at steps of 130 leave gaps of 20. The four centres are 520, 390, 260
        // and 130, which puts the lowest edge at 75.
        y -= 130.f;
    }
    // The bottom row: the editor and the refresh.
    btCtrl = WordButton(page, "BtCtrl", {260.f, 120.f}, {-200.f, -680.f}, 3211, {0.85f, 0.6f, 0.2f, 1.f}, 36);
    objTip_Ctrl = Flat(btCtrl->transform(), "Tip", {36.f, 36.f}, {1.f, 0.1f, 0.1f, 1.f}, {115.f, 45.f});
    objTip_Ctrl->SetActive(false);
    btRefresh = WordButton(page, "BtRefresh", {260.f, 120.f}, {200.f, -680.f}, 3201, {0.2f, 0.55f, 0.75f, 1.f}, 36);
    objVideoTag_F5 = Flat(btRefresh->transform(), "VideoTag", {50.f, 40.f}, {0.95f, 0.3f, 0.3f, 1.f}, {105.f, 40.f},
                          "Image/video_tag");

    const auto wire = [this](const eng::ObjectPtr<GameObject>& bt, void (UIHome::*method)()) {
        if (bt) UGUIEventListener::Get(*bt)->onPointerClickNoParameter.AddListener(this, method);
    };
    wire(btBack, &UIHome::BtBackCallback);
    wire(btCtrl, &UIHome::BtCtrlCallback);
    wire(btProtect, &UIHome::BtProtectCallback);
    wire(btShop, &UIHome::BtShopCallback);
    wire(btInfo, &UIHome::BtInfoCallback);
    wire(btAttentionList, &UIHome::BtAttentionListCallback);
    wire(btRank, &UIHome::BtRankCallback);
    wire(btMap, &UIHome::BtMapCallback);
    wire(btRefresh, &UIHome::BtVideoRefreshCallback);
    wire(btAttack, &UIHome::BtAttackCallback);
    wire(btAttention, &UIHome::BtAttentionCallback);
    wire(btUnfollow, &UIHome::BtUnfollowCallback);
    for (const auto& bg : bgs) wire(bg, &UIHome::BtSeaCallback);
}

// ---- the own boat ----

void UIHome::RefreshHomeDat() {
    const GameData* data = Data();
    if (textEnergyLimt && data)
        textEnergyLimt->set_text(eng::Format(WordTranslation::GetWord(kWordEnergyToday), data->getEnergy_today));
    SetSelfRoomInfo();
    if (ServerMgr* server = ServerMgr::Instance()) server->DownLoadHomeLog();
    // RefreshBoats hides the box too, but returns at once during its cooldown; this call covers
    // that case.
    HideOtherInfo();
    RefreshBoats(0);
}

void UIHome::SetSelfRoomInfo() {
    const GameData* data = Data();
    if (!data) return;
    const ExpConfig* row = ConfigLoadMgr::expConfigMgr.GetData(data->homeLv());
    // Without a level row the method leaves the previous icon, scales and counts in place.
    if (!row) {
        eng::Log::Error("UIHome: no home level row for level ", data->homeLv());
        return;
    }
    if (boatIcon_self) {
        boatIcon_self->set_sprite("Image/" + std::string(row->homeIcon));
        // Has to follow set_sprite, because the size is taken from the sprite now in place.
        boatIcon_self->SetNativeSize();
    }
    const Vector3 scale = GetTargetTagSize(row->homeIcon);
    if (objTag_self) objTag_self->transform().set_localScale(scale);
    if (objShadow_self) objShadow_self->transform().set_localScale(scale);
    if (boatRoomCount_self) boatRoomCount_self->set_text(CountText(kWordRooms, row->homeRoomCount));
    if (boatEnemyCount_self) boatEnemyCount_self->set_text(CountText(kWordGuards, GetEnemyCount(data->homeDats)));
}

// ---- rival boats ----

bool UIHome::FarEnough(const Vector3& p_point, const Vector3& p_self, const std::vector<Vector3>& p_others) {
    // Both limits are exclusive: a point exactly kSelfSpacing or kOtherSpacing away is accepted.
    if (eng::Vec3::Distance(p_point, p_self) < kSelfSpacing) return false;
    for (const Vector3& other : p_others)
        if (eng::Vec3::Distance(p_point, other) < kOtherSpacing) return false;
    return true;
}

void UIHome::RandomBoatPos() {
    // Slots are placed one at a time against the current positions of the others, so their old
    // places must not count. Parking them first does that, provided kParkedY lies farther than
    // kOtherSpacing from the field.
    for (const auto& slot : objBoat_others)
        if (slot) slot->transform().set_localPosition({0.f, kParkedY, 0.f});
    const Vector3 self = RandomPoint();
    if (objBoat_self) objBoat_self->transform().set_localPosition(self);
    std::vector<Vector3> others;
    for (const auto& slot : objBoat_others) {
        if (!slot) continue;
        others.clear();
        for (const auto& other : objBoat_others)
            if (other && other.get() != slot.get()) others.push_back(other->transform().localPosition());
        Vector3 p = RandomPoint();
        // The point drawn above counts as the first, so at most kMaxDraws are tried; with a limit
        // of 3 that is one draw and two redraws. The last point is kept even when it is too close,
        // which guarantees that a crowded field cannot loop forever.
        for (int draw = 1; draw < kMaxDraws && !FarEnough(p, self, others); ++draw) p = RandomPoint();
        slot->transform().set_localPosition(p);
    }
}

void UIHome::RefreshBoats(int p_type) {
    // A call during the cooldown is dropped without a sign to the caller, so callers that charge
    // for a refresh have to test the flag beforehand.
    if (_refreshCD) return;
    _refreshCD = true;
    HideOtherInfo();
    Invoke("ClearRefreshCD", kRefreshCooldown);
    // Positions are settled before the reply arrives, because Sweep decides by a slot's height
    // when to show it.
    RandomBoatPos();
    const GameData* data = Data();
    if (ServerMgr* server = ServerMgr::Instance(); server && data) {
        const std::string url = ServerMgr::Url(HttpFunction::GetHomeDat,
                                               {Global::accountCache(), data->homeLv(), Global::Platform(), p_type});
        server->HTTP_ConnectionServer(url, *this, [this](const std::string& reply) { OnHomeDataReply(reply); }, true);
    }
    // Type 1 makes the line visible. For type 0 it stays hidden, yet Sweep still moves it and
    // reveals the boats by its height.
    if (p_type == 1 && objF5Image) objF5Image->SetActive(true);
    for (const auto& slot : objBoat_others)
        if (slot) slot->gameObject().SetActive(false);
}

void UIHome::OnHomeDataReply(const std::string& p_reply) {
    const auto homes = HomeInfo::ReadHomeDataReply(p_reply);
    // An unreadable reply starts no sweep, so the slots stay hidden as RefreshBoats left them.
    if (!homes) return;
    for (size_t i = 0; i < objBoat_others.size(); ++i) {
        EHomeOtherItem* slot = objBoat_others[i].get();
        if (!slot) continue;
        // Slots and homes pair up by index: an entry with level 0 or less leaves its own slot
        // empty instead of moving the later ones up, and homes beyond the last slot are ignored.
        if (i < homes->size() && (*homes)[i].homeLv > 0) {
            slot->Init(this, (*homes)[i]);
        } else {
            slot->gameObject().SetActive(false);
            // Hiding the slot is not enough, since Sweep sets the active state of empty slots too.
            // They stay hidden only if kEmptyY is no higher than the lowest point the line
            // reaches.
            slot->transform().set_localPosition({0.f, kEmptyY, 0.f});
        }
    }
    Sweep();
}

void UIHome::Sweep() {
    if (!objF5Image) return;
    eng::Transform& line = objF5Image->transform();
    // A refresh can begin while an earlier sweep is still moving; without this two tweens would
    // drive the same line.
    eng::Tween::Kill(line);
    line.set_localPosition({0.f, kSweepFrom, 0.f});
    // The tween callbacks can outlive the page, so they hold this handle and do nothing once it is
    // empty.
    const eng::ObjectPtr<UIHome> self(this);
    eng::Tween::LocalMove(line, {0.f, kSweepTo, 0.f}, kSweepSeconds)
        .SetEase(eng::Ease::Linear)
        .OnUpdate([self] {
            UIHome* page = self.get();
            if (!page || !page->objF5Image) return;
            const float lineY = page->objF5Image->transform().position().y;
            for (const auto& slot : page->objBoat_others)
                if (slot) slot->gameObject().SetActive(lineY < slot->transform().position().y);
        })
        .OnComplete([self] {
            if (UIHome* page = self.get(); page && page->objF5Image) page->objF5Image->SetActive(false);
        });
}

void UIHome::BtVideoRefreshCallback() {
    // Tested before the free refresh is spent, since RefreshBoats would return during the cooldown
    // and the count would be lost for nothing.
    if (_refreshCD) return;
    GameData* data = Data();
    if (!data) return;
    if (data->freeF5_homePlayers() > 0) {
        data->set_freeF5_homePlayers(data->freeF5_homePlayers() - 1);
        RefreshBoats(1);
        return;
    }
    // The video may end after the page is gone, hence the handle instead of a plain `this`.
    RewardedVideoMgr::ShowRewardedVideo([self = eng::ObjectPtr<UIHome>(this)](bool ok) {
        if (UIHome* page = self.get()) page->VideoRefreshCallback(ok);
    });
}

void UIHome::VideoRefreshCallback(bool ok) {
    eng::Log::Info("video:", ok ? "true" : "false");
    if (!ok) return;
    RefreshBoats(1);
    if (SDKEventMgr* sdk = SDKEventMgr::Instance()) {
        sdk->SendEvent(221, false);
        sdk->SendEvent(222, true);
    }
}

void UIHome::EventFreeF5() {
    const GameData* data = Data();
    // The tag marks that the next refresh needs a video. Its limit has to mirror the `> 0` test in
    // BtVideoRefreshCallback.
    if (objVideoTag_F5 && data) objVideoTag_F5->SetActive(data->freeF5_homePlayers() <= 0);
}

// Hides the marks but leaves GameMgr::currentHome_other set; the raid and follow buttons are out
// of reach because they sit inside the hidden box.
void UIHome::HideOtherInfo() {
    if (objTag_other) objTag_other->SetActive(false);
    if (objInfo_other) objInfo_other->SetActive(false);
}

void UIHome::SeletOtherBoat(EHomeOtherItem* p_item, const HomeInfo& p_info) {
    if (!p_item) return;
    if (objTag_other && p_item->icon)
        objTag_other->transform().set_localScale(GetTargetTagSize(SpriteName(p_item->icon->sprite())));
    if (GameMgr* game = GameMgr::Instance()) game->currentHome_other = p_info;
    if (objTag_other) objTag_other->SetActive(true);
    if (objInfo_other) {
        objInfo_other->SetActive(true);
        // Over the boat, but never under the left column of buttons, which would cover its raid button.
        Vector3 at = p_item->transform().localPosition();
        // A boat at x = -300 gets its box at -135, while one at x = 50 keeps the box at 50.
        at.x = std::max(at.x, kInfoMinX);
        objInfo_other->transform().set_localPosition(at);
        objInfo_other->transform().SetAsLastSibling();
    }
    if (objTag_other && p_item->selectedTagParent) {
        // Passing false keeps the local scale set above; preserving the world placement instead
        // would rewrite it to suit the new parent.
        objTag_other->transform().SetParent(&p_item->selectedTagParent->transform(), false);
        objTag_other->transform().set_localPosition({0.f, 0.f, 0.f});
    }
    const ExpConfig* row = ConfigLoadMgr::expConfigMgr.GetData(p_info.homeLv);
    // A level without a row shows zero rooms here, whereas BtAttackCallback falls back to one room
    // for the raid itself.
    if (boatRoomCount_other) boatRoomCount_other->set_text(CountText(kWordRooms, row ? row->homeRoomCount : 0));
    if (boatEnemyCount_other) boatEnemyCount_other->set_text(CountText(kWordGuards, GetEnemyCount(p_info.homeDats)));
    // A rival with protection time left can be looked at and followed, but the raid button is
    // withheld.
    if (btAttack) btAttack->SetActive(p_info.homeGuardTime <= 0);
    const GameDataMgr* mgr = GameDataMgr::Instance();
    const bool followed = mgr && mgr->InAttentionList(p_info.playerId);
    if (btAttention) btAttention->SetActive(!followed);
    if (btUnfollow) btUnfollow->SetActive(followed);
}

// ---- raid and follow ----

void UIHome::BtAttackCallback() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    GameMgr* game = GameMgr::Instance();
    if (!mgr || !game) return;
    if (!game->currentHome_other) {
        eng::Log::Error("UIHome: no rival boat is selected for the raid");
        return;
    }
    GameData& data = mgr->gameData;
    if (data.ticket() < Global::ticket_homePrice) {
        OpenPanel(&UIObject::panel_uiticketbuy, "panel_uiticketbuy");
        return;
    }
    data.set_ticket(data.ticket() - Global::ticket_homePrice);
    InterstitialMgr::LoadInterstitial();
    // Saved after the deduction and before the raid starts, so the record already holds the lower
    // ticket count. HomeRaid, by contrast, leaves saving to the raid's settlement.
    mgr->Save(false);
    const HomeInfo& rival = *game->currentHome_other;
    const ExpConfig* row = ConfigLoadMgr::expConfigMgr.GetData(rival.homeLv);
    game->isHomeTest = false;
    game->currentHomeRoomCount = row ? row->homeRoomCount : 1;
    // Copied rather than moved, because `rival` refers to currentHome_other itself, which has to
    // keep its cabins.
    game->currentHomeDats = rival.homeDats;
    game->currentHomeLv = rival.homeLv;
    game->StartGame(kRaidChapter, ChapterType::Home);
}

void UIHome::BtAttentionCallback() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    const GameMgr* game = GameMgr::Instance();
    if (!mgr || !game || !game->currentHome_other) return;
    // Checked before the buttons swap, so a refusal leaves the box as it was.
    if (mgr->LackOfAttentionList()) return;
    const HomeInfo& rival = *game->currentHome_other;
    // The buttons swap at once, before Follow is called, and do not wait for an answer from the
    // server.
    if (btAttention) btAttention->SetActive(false);
    if (btUnfollow) btUnfollow->SetActive(true);
    AttentionDataInfo info;
    info.playerId = rival.playerId;
    info.nickName = rival.nickname;
    info.homeLv = rival.homeLv;
    home_follow::Follow(info);
}

void UIHome::BtUnfollowCallback() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    const GameMgr* game = GameMgr::Instance();
    if (!mgr || !game || !game->currentHome_other) return;
    const int64_t playerId = game->currentHome_other->playerId;
    if (btAttention) btAttention->SetActive(true);
    if (btUnfollow) btUnfollow->SetActive(false);
    home_follow::Unfollow(playerId);
}

// ---- the own home's state ----

void UIHome::EventHomeState() {
    const ServerMgr* server = ServerMgr::Instance();
    // A missing server client counts as undamaged, which also arms the prompt again below.
    const bool damaged = server && server->homeState() == 1;
    if (objTip_Ctrl) objTip_Ctrl->SetActive(damaged);
    if (damaged) {
        const UIMain* menu = UIMain::Instance();
        const bool onPage = menu && menu->pageControl && menu->pageControl->targetPage() == 3;
        if (restorePrompt && onPage) {
            // Cleared only when the panel is really requested: damage reported while another page
            // is showing leaves the prompt armed for a later event. Once used, it stays off until
            // an undamaged state comes in, so repeated polls of one damage do not reopen the
            // panel.
            restorePrompt = false;
            OpenPanel(&UIObject::panel_uihomerestore, "panel_uihomerestore");
        }
    } else {
        restorePrompt = true;
    }
    if (objFire_self) objFire_self->SetActive(damaged);
    // The upright angle is written out as well, since a repaired boat would otherwise keep its
    // tilt.
    if (boatIcon_self) boatIcon_self->transform().set_localEulerAngles({0.f, 0.f, damaged ? kDamagedTilt : 0.f});
}

void UIHome::EventHomeProtectState() {
    const ServerMgr* server = ServerMgr::Instance();
    const bool protectedNow = server && server->homeProtectState() > 0;
    if (gray_protect) gray_protect->set_enabled(protectedNow);
    if (objProtect_self) objProtect_self->SetActive(protectedNow);
    if (textProtectTime) textProtectTime->gameObject().SetActive(protectedNow);
}

eng::Routine UIHome::WaitForLogo() {
    // Waits as long as the condition is true; with no UIMgr it is false, so the routines go on
    // instead of hanging.
    co_await eng::WaitWhile([] {
        const UIMgr* ui = UIMgr::Instance();
        return ui && UIObject::IsShown(ui->ui.panel_uilogo);
    });
}

eng::Routine UIHome::PollHomeState() {
    co_await eng::WaitForSecondsRealtime(kRoutineDelay);
    co_await WaitForLogo();
    for (;;) {
        if (ServerMgr* server = ServerMgr::Instance()) {
            server->GetHomeState(false);
            server->GetHomeProtectState(false);
        }
        co_await eng::WaitForSecondsRealtime(kPollSeconds);
    }
}

eng::Routine UIHome::ProtectCountdown() {
    co_await eng::WaitForSecondsRealtime(kRoutineDelay);
    co_await WaitForLogo();
    for (;;) {
        ServerMgr* server = ServerMgr::Instance();
        // The time is shown before it is lowered, so 90 seconds read 0:1:30 and a second later
        // 0:1:29. Whether the label is visible is decided in EventHomeProtectState, not here.
        if (server && server->homeProtectState() > 0 && textProtectTime)
            textProtectTime->set_text(ProtectTimeText(server->homeProtectState()));
        co_await eng::WaitForSecondsRealtime(1.f);
        // The instance is fetched again because the pointer taken before the wait may no longer be
        // valid.
        if ((server = ServerMgr::Instance())) server->set_homeProtectState(server->homeProtectState() - 1);
    }
}

// ---- buttons ----

void UIHome::BtBackCallback() {
    gameObject().SetActive(false);
    RefreshHomeDat();
}

void UIHome::BtCtrlCallback() {
    const ServerMgr* server = ServerMgr::Instance();
    // A damaged home opens the repair panel in place of the editor, and returning here also skips
    // the two editor events below.
    if (server && server->homeState() == 1) {
        OpenPanel(&UIObject::panel_uihomerestore, "panel_uihomerestore");
        return;
    }
    if (GameMgr* game = GameMgr::Instance()) game->StartEditorHome();
    if (SDKEventMgr* sdk = SDKEventMgr::Instance()) {
        sdk->SendEvent(223, false);
        sdk->SendEvent(224, true);
    }
}

void UIHome::BtProtectCallback() {
    if (gray_protect && gray_protect->enabled()) return;
    OpenPanel(&UIObject::panel_uienableprotect, "panel_uienableprotect");
}

void UIHome::BtShopCallback() { OpenPanel(&UIObject::panel_uihomepvpshop, "panel_uihomepvpshop"); }
void UIHome::BtInfoCallback() { OpenPanel(&UIObject::panel_uihomepvpinfo, "panel_uihomepvpinfo"); }
void UIHome::BtAttentionListCallback() { OpenPanel(&UIObject::panel_uihomeattention, "panel_uihomeattention"); }
void UIHome::BtMapCallback() { OpenPanel(&UIObject::panel_uihomemap, "panel_uihomemap"); }

void UIHome::BtRankCallback() {
    // The leaderboard is opened through its own Show, which needs to know the kind of ranking, so
    // it bypasses OpenPanel and its raising above the menu.
    if (UIRank* rank = UIRank::Instance()) rank->Show(RankKind::HomeLv);
    else eng::Log::Warning("UIHome: the leaderboard panel is missing; the home ranking cannot open");
}

void UIHome::BtSeaCallback() { HideOtherInfo(); }
