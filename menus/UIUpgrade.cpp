/*
 * Announces a new player level, credits its diamonds and holds the popup open until the close hint
 * appears. Show starts the delay, ShowClose reveals the hint, and BtCloseCallback then hides the
 * popup and returns control to the experience bar that opened it.
 */
#include "menus/UIUpgrade.h"

#include <string>

#include "core/config/ConfigLoadMgr.h"
#include "core/config/WordTranslation.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "engine/codec/Text.h"
#include "core/ui/UiWidgets.h"
#include "menus/EGradeShow.h"

void UIUpgrade::Awake() {
    _instance = this;
    RegisterInvoke("ShowClose", &UIUpgrade::ShowClose);
    BuildTree();
}

void UIUpgrade::BuildTree() {
    using namespace widgets;
    // The backdrop takes the tap that closes the popup.
    eng::GameObject* bg = Fill(transform(), "Bg");
    Picture(*bg, {0.f, 0.f, 0.f, 0.75f}, true);
    UGUIEventListener::Get(*bg)->onPointerClickNoParameter.AddListener(this, &UIUpgrade::BtCloseCallback);
    title = Label(*Rect(transform(), "Title", {800.f, 100.f}, {0.f, 260.f}), 64);
    lv = Label(*Rect(transform(), "Lv", {800.f, 140.f}, {0.f, 80.f}), 120);
    rewardCount = Label(*Rect(transform(), "RewardCount", {800.f, 100.f}, {0.f, -120.f}), 56);
    // The close hint: a small mark under the reward.
    eng::GameObject* hint = Rect(transform(), "CloseTip", {60.f, 60.f}, {0.f, -400.f});
    Picture(*hint, {1.f, 1.f, 1.f, 0.8f});
    objClose = hint;
}

void UIUpgrade::Start() { gameObject().SetActive(false); }

void UIUpgrade::Show(EGradeShow* p_eGrade) {
    gameObject().SetActive(true);
    _eGrade = p_eGrade;
    if (objClose) objClose->SetActive(false);
    // Drops a hint still pending from an earlier Show, which would otherwise appear before this
    // showing's full second is over.
    CancelInvoke("ShowClose");
    Invoke("ShowClose", 1.f);
    GameData& data = GameDataMgr::Instance()->gameData;
    if (title) title->set_text(eng::Format(WordTranslation::GetWord(340), data.userLv()));
    if (lv) lv->set_text(std::to_string(data.userLv()));
    const ExpConfig* row = ConfigLoadMgr::expConfigMgr.GetData(data.userLv());
    // A level without a row in the table pays 0 and the label reads "+0".
    const int diamond = row ? row->diamond : 0;
    if (rewardCount) rewardCount->set_text("+" + std::to_string(diamond));
    data.set_diamond(data.diamond() + diamond);
}

void UIUpgrade::ShowClose() {
    if (objClose) objClose->SetActive(true);
}

void UIUpgrade::BtCloseCallback() {
    // The hint's own active state is the gate: taps are ignored until ShowClose has switched it
    // on.
    if (!objClose || !objClose->activeSelf()) return;
    gameObject().SetActive(false);
    // Runs after the popup is hidden, because handing the experience back can raise another level
    // and show this same popup again.
    if (EGradeShow* bar = _eGrade.get()) bar->UserExpAdd(bar->expCache());
}
