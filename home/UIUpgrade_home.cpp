/*
 * Builds the level-up panel in code, then fills it from the record and the config tables each time
 * Show is called. Show pays the reward itself, so one call must stand for one level gained. The
 * close hint doubles as the lock on closing: a delayed call reveals it, and taps before that are
 * ignored. Closing returns control to the bar that opened the panel, which may lead to another
 * Show.
 */
#include "home/UIUpgrade_home.h"

#include <string>

#include "core/config/ConfigLoadMgr.h"
#include "core/config/WordTranslation.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UiWidgets.h"
#include "engine/codec/Text.h"
#include "engine/platform/Log.h"
#include "engine/scene/Resources.h"
#include "engine/time/Engine.h"
#include "engine/ui/Layout.h"
#include "home/EHomeGradeShow.h"

void UIUpgrade_home::Awake() {
    _instance = this;
    // Invoke and CancelInvoke in Show find the method by this name, so the strings must stay the
    // same.
    RegisterInvoke("ShowClose", &UIUpgrade_home::ShowClose);
    BuildTree();
}

void UIUpgrade_home::BuildTree() {
    using namespace widgets;
    // The backdrop takes the tap that closes the panel.
    eng::GameObject* bg = Fill(transform(), "Bg");
    Picture(*bg, {0.f, 0.f, 0.f, 0.75f}, true);
    UGUIEventListener::Get(*bg)->onPointerClickNoParameter.AddListener(this, &UIUpgrade_home::BtCloseCallback);
    Picture(*Rect(transform(), "Boat", {260.f, 180.f}, {0.f, 420.f}), {0.62f, 0.42f, 0.24f, 1.f}, false, "Image/home_lvup");
    title = Label(*Rect(transform(), "Title", {900.f, 100.f}, {0.f, 260.f}), 60);
    lv = Label(*Rect(transform(), "Lv", {800.f, 140.f}, {0.f, 110.f}), 110, eng::TextAnchor::MiddleCenter,
               {1.f, 0.85f, 0.3f, 1.f});
    eng::GameObject* reward = Rect(transform(), "Reward", {400.f, 90.f}, {0.f, -30.f});
    Picture(*Rect(reward->transform(), "Icon", {70.f, 70.f}, {-100.f, 0.f}), {0.4f, 0.85f, 1.f, 1.f}, false,
            "Goods/goods_1019");
    rewardCount = Label(*Rect(reward->transform(), "Count", {220.f, 80.f}, {60.f, 0.f}), 52, eng::TextAnchor::MiddleLeft);
    objUnlockGoods_title = Rect(transform(), "UnlockTitle", {800.f, 60.f}, {0.f, -160.f});
    WordLabel(*objUnlockGoods_title, 3212, 36);
    unlockGoodsParent = Rect(transform(), "UnlockGoods", {900.f, 150.f}, {0.f, -270.f});
    auto* row = unlockGoodsParent->AddComponent<eng::HorizontalLayoutGroup>();
    row->spacing = 20.f;
    row->childAlignment = eng::TextAnchor::MiddleCenter;
    // The item template, kept hidden outside the row.
    unlockGoodsTemplate = Rect(transform(), "UnlockGoodsItem", {130.f, 130.f}, {0.f, 0.f}, {0.5f, 0.5f}, false);
    Picture(*unlockGoodsTemplate, {0.2f, 0.24f, 0.34f, 1.f});
    Picture(*Rect(unlockGoodsTemplate->transform(), "Image_icon", {110.f, 110.f}), {1.f, 1.f, 1.f, 1.f});
    objClose = Rect(transform(), "CloseTip", {600.f, 50.f}, {0.f, -450.f});
    WordLabel(*objClose, 3213, 32, eng::TextAnchor::MiddleCenter, {1.f, 1.f, 1.f, 0.8f});
}

// Awake has already set the instance and built the widgets by now, so Show can be reached through
// Instance() while the panel is hidden.
void UIUpgrade_home::Start() { gameObject().SetActive(false); }

void UIUpgrade_home::Show(EHomeGradeShow* p_eGrade) {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    // 1.
    gameObject().SetActive(true);
    _eGrade = p_eGrade;
    if (objClose) objClose->SetActive(false);
    // A call still pending from an earlier showing would otherwise reveal the hint before this
    // showing's full delay is over.
    CancelInvoke("ShowClose");
    Invoke("ShowClose", kCloseDelay);
    // 2.
    GameData& data = mgr->gameData;
    // Show does not raise the level; it reads the one already stored, so the caller must have
    // raised it before.
    const int homeLv = data.homeLv();
    if (title) title->set_text(eng::Format(WordTranslation::GetWord(kTitleWord), homeLv));
    if (lv) lv->set_text(std::to_string(homeLv));
    // 3.
    const ExpConfig* config = ConfigLoadMgr::expConfigMgr.GetData(homeLv);
    if (!config) eng::Log::Error("UIUpgrade_home: no home level row for level ", homeLv);
    // A level without a row pays 0 and shows "+0"; the rest of the panel is still filled.
    const int energy = config ? config->energy : 0;
    if (rewardCount) rewardCount->set_text("+" + std::to_string(energy));
    data.set_energyBall(data.energyBall() + energy);
    // 4.
    if (!unlockGoodsParent) return;
    // The loop walks a copy of the child list, so removing children cannot disturb the iteration.
    // Each child is hidden before Destroy, so old items do not appear beside the new ones even if
    // the removal takes effect later.
    for (eng::Transform* child : std::vector<eng::Transform*>(unlockGoodsParent->transform().children())) {
        child->gameObject().SetActive(false);
        eng::Destroy(&child->gameObject());
    }
    bool any = false;
    for (const HomeEditorItemConfig& item : ConfigLoadMgr::homeEditorConfigMgr.list) {
        // The match is exact: at level 5 a row with unlockLv 5 is listed, while one with 4 belongs
        // to the previous showing.
        if (item.unlockLv != homeLv || !unlockGoodsTemplate) continue;
        any = true;
        eng::GameObject* copy = eng::Resources::Instantiate(*unlockGoodsTemplate, &unlockGoodsParent->transform());
        // The template is kept inactive, so its copy has to be switched on.
        copy->SetActive(true);
        if (eng::Transform* icon = copy->transform().Find("Image_icon"))
            if (auto* image = icon->gameObject().GetComponent<eng::Image>()) image->set_sprite("Image/" + std::string(item.icon));
    }
    if (objUnlockGoods_title) objUnlockGoods_title->SetActive(any);
}

void UIUpgrade_home::ShowClose() {
    if (objClose) objClose->SetActive(true);
}

void UIUpgrade_home::BtCloseCallback() {
    // Keeps a tap made during the first second from closing the panel before the reward has been
    // seen.
    if (!objClose || !objClose->activeSelf()) return;
    gameObject().SetActive(false);
    // Comes after the hiding, because the returned experience can fill the bar again and call
    // Show, which a later SetActive(false) would undo. Without a bar the tap only closes the
    // panel.
    if (EHomeGradeShow* bar = _eGrade.get()) bar->HomeExpAdd(bar->expCache());
}
