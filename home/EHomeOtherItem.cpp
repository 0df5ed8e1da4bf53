/*
 * Shows another player's home as a slot on the home page, with a protection countdown and an
 * animation that starts after a random delay. Init supplies the data, while Start and OnEnable
 * launch the two coroutines that run beside it.
 */
#include "home/EHomeOtherItem.h"

#include "core/config/ConfigLoadMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "home/UIHome.h"

void EHomeOtherItem::Init(UIHome* p_uiHome, const HomeInfo& p_info) {
    _uiHome = p_uiHome;
    _homeInfo = p_info;
    // Milliseconds to whole seconds, rounded down: 90500 becomes 90.
    _protectTime = static_cast<int>(p_info.homeGuardTime / 1000);
    if (nickname) nickname->set_text(p_info.nickname);
    const ExpConfig* row = ConfigLoadMgr::expConfigMgr.GetData(p_info.homeLv);
    // Without a row the nickname and protection time are already set; just the icon and shadow
    // keep their old look.
    if (!row) {
        eng::Log::Error("EHomeOtherItem: no home level row for level ", p_info.homeLv);
        return;
    }
    if (icon) {
        icon->set_sprite("Image/" + std::string(row->homeIcon));
        icon->SetNativeSize();
    }
    if (shadow) shadow->transform().set_localScale(UIHome::GetTargetTagSize(row->homeIcon));
}

void EHomeOtherItem::Start() {
    if (bt) UGUIEventListener::Get(*bt)->onPointerClickNoParameter.AddListener(this, &EHomeOtherItem::BtCallback);
    _started = true;
    StartCoroutine(RestartAni());
}

void EHomeOtherItem::OnEnable() {
    if (objProtect) objProtect->SetActive(false);
    if (textProtectTime) textProtectTime->gameObject().SetActive(false);
    StartCoroutine(ProtectCountdown());
    // A slot hidden during its first wait takes the wait up again when shown.
    if (_started && !_aniRestarted) StartCoroutine(RestartAni());
}

void EHomeOtherItem::BtCallback() {
    if (UIHome* page = _uiHome.get(); page && _homeInfo) page->SeletOtherBoat(this, *_homeInfo);
}

eng::Routine EHomeOtherItem::RestartAni() {
    if (ani) ani->set_enabled(false);
    co_await eng::WaitForSeconds(eng::Random::Range(0.f, kMaxAniDelay));
    if (ani) ani->set_enabled(true);
    // Set after the wait, so an interrupted wait leaves it false and OnEnable can begin again.
    _aniRestarted = true;
}

eng::Routine EHomeOtherItem::ProtectCountdown() {
    // The loop goes on after reaching 0, so a later Init with a new time is picked up. From 2, one
    // second gives 1, shown and written at the top of the loop; the next gives 0 and hides both
    // parts.
    for (;;) {
        if (_protectTime > 0 && textProtectTime) textProtectTime->set_text(UIHome::ProtectTimeText(_protectTime));
        co_await eng::WaitForSecondsRealtime(1.f);
        --_protectTime;
        const bool shown = _protectTime > 0;
        if (objProtect) objProtect->SetActive(shown);
        if (textProtectTime) textProtectTime->gameObject().SetActive(shown);
    }
}
