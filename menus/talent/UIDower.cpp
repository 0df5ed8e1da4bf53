/*
 * Builds the talent panel in code, keeps its price, cap and level texts current, and runs a paid
 * upgrade from press to result. Refresh derives the price from the upgrades done and stores it;
 * the grey state and the press both read that stored value. A press takes the coins, then Roulette
 * settles on a talent and Finish applies it. _rolling and _pick carry the paid upgrade between
 * these steps, so that OnDisable can complete it when the panel is hidden too early.
 */
#include "menus/talent/UIDower.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/audio/AudioMgr.h"
#include "core/config/WordTranslation.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/GraySprite.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UiWidgets.h"
#include "engine/codec/Text.h"
#include "engine/platform/Random.h"
#include "engine/time/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "menus/PanelOrder.h"
#include "menus/UILackOfGoldCoin.h"
#include "menus/UIMain.h"
#include "menus/heroes/HeroWords.h"
#include "menus/talent/EDowerItem.h"
#include "menus/talent/UIUpgradeTalent.h"
#include "player/stats/TalentCtrl.h"

namespace {

// Stays silent when there is no audio manager, so callers need no check of their own.
void PlaySound(const char* name) {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->Play(name);
}

}  // namespace

void UIDower::Awake() { BuildTree(); }

void UIDower::BuildTree() {
    using namespace widgets;
    eng::Transform& root = transform();
    Picture(*Fill(root, "Bg"), {0.06f, 0.08f, 0.14f, 0.97f}, true);
    WordLabel(*Rect(root, "Title", {900.f, 100.f}, {0.f, 830.f}), hero_words::kTalents, 60);
    textTimes = Label(*Rect(root, "TextTimes", {900.f, 70.f}, {0.f, 720.f}), 40);

    eng::GameObject* grid = Rect(root, "Items", {960.f, 960.f}, {0.f, 160.f});
    // Cells fill a 3 x 3 grid row by row from the top left, 320 apart: id 5 has column 2 and row
    // 1, so it sits at (320, 0), and id 8 ends up bottom right at (320, -320).
    for (int id = 0; id < TalentCtrl::kTalentCount; ++id) {
        const float x = (static_cast<float>(id % 3) - 1.f) * 320.f;
        const float y = (1.f - static_cast<float>(id / 3)) * 320.f;
        eng::GameObject* cell = Rect(grid->transform(), "Item" + std::to_string(id), {280.f, 280.f}, {x, y});
        Picture(*cell, {0.16f, 0.18f, 0.28f, 1.f}, true);
        // The talent's picture in its own colours over the cell's dark ground, clear of the level.
        Picture(*Rect(cell->transform(), "Icon", {160.f, 160.f}, {0.f, 45.f}), {1.f, 1.f, 1.f, 1.f}, false,
                "Goods/" + TalentCtrl::TalentIcon(id));
        auto* item = cell->AddComponent<EDowerItem>();
        item->icon_light = Picture(*Rect(cell->transform(), "Light", {290.f, 290.f}), {1.f, 0.9f, 0.4f, 0.45f});
        item->textLv = Label(*Rect(cell->transform(), "TextLv", {260.f, 120.f}, {0.f, -70.f}), 34);
        eng::GameObject* mark = Rect(cell->transform(), "Mark", {280.f, 280.f});
        Picture(*mark, {0.f, 0.f, 0.f, 0.55f});
        item->mark = mark;
        items[static_cast<size_t>(id)] = item;
    }
    eng::GameObject* tag = Rect(grid->transform(), "SelectTag", {300.f, 300.f});
    Picture(*tag, {1.f, 0.8f, 0.1f, 0.6f});
    selectTag = tag;

    eng::GameObject* bubble = Rect(root, "ObjPrompt", {520.f, 200.f});
    Picture(*bubble, {0.1f, 0.1f, 0.12f, 0.95f});
    textPrompt = Label(*Rect(bubble->transform(), "TextPrompt", {500.f, 180.f}), 32);
    objPrompt = bubble;

    btUpgrade = Rect(root, "btUpgrade", {420.f, 140.f}, {0.f, -520.f});
    Picture(*btUpgrade, {0.2f, 0.6f, 0.3f, 1.f}, true);
    WordLabel(*Rect(btUpgrade->transform(), "Text", {400.f, 60.f}, {0.f, 30.f}), hero_words::kUpgrade, 40);
    Picture(*Rect(btUpgrade->transform(), "Coin", {44.f, 44.f}, {-90.f, -30.f}), {1.f, 0.8f, 0.2f, 1.f}, false,
            "Goods/goods_1001");
    textPrice = Label(*Rect(btUpgrade->transform(), "TextPrice", {220.f, 56.f}, {30.f, -30.f}), 36);
    // Starts switched off; RefreshAffordable looks this component up on the button, and without it
    // the button would never grey.
    btUpgrade->AddComponent<GraySprite>()->set_enabled(false);
    textLimit = Label(*Rect(root, "TextLimit", {900.f, 70.f}, {0.f, -640.f}), 38);
    btBack = WordButton(root, "btBack", {320.f, 120.f}, {0.f, -780.f}, hero_words::kBack, {0.35f, 0.35f, 0.4f, 1.f});
}

void UIDower::Start() {
    // Both buttons are used unchecked here, so BuildTree must have run first, which Awake sees to.
    UGUIEventListener::Get(*btUpgrade)->onPointerClickNoParameter.AddListener(this, &UIDower::BtUpgradeCallback);
    UGUIEventListener::Get(*btBack)->onPointerClickNoParameter.AddListener(this, &UIDower::BtBackCallback);
    if (TalentCtrl* talents = TalentCtrl::Instance()) talents->upgradeEvent.AddListener(this, &UIDower::Refresh, true);
    GameDataMgr::eventCoin.AddListener(this, &UIDower::RefreshAffordable, true);
    HidePrompt();
    // Until this loop has run, a cell has no panel to report to and its taps do nothing; ItemClick
    // relies on the id set here.
    for (int id = 0; id < TalentCtrl::kTalentCount; ++id)
        if (EDowerItem* item = items[static_cast<size_t>(id)].get()) {
            item->dowerUI = this;
            item->id = id;
        }
}

void UIDower::OnEnable() {
    RaiseOverMainMenu(gameObject());
    // Nothing here listens for player level changes, so the cap is worked out again at each
    // showing.
    CheckLimit();
    RefreshAffordable();
}

void UIDower::OnDisable() {
    // A roulette cut short still raises the level already paid for.
    if (_rolling && !gameObject().destroying() && eng::Engine::Current().destroyCause() != eng::DestroyCause::Shutdown) {
        // A negative _pick means the 20th step was not reached, so the talent is drawn now by the
        // same rule; otherwise the one already shown as chosen is kept.
        if (_pick < 0) _pick = FinalPick(eng::Random::Range(0, kRolledTalents));
        Finish(false);
    }
}

void UIDower::Refresh() {
    TalentCtrl* talents = TalentCtrl::Instance();
    if (!talents) return;
    const int done = talents->totalUpgradeTimes();
    // 1., 2.
    if (textTimes) textTimes->set_text(eng::Format(WordTranslation::GetWord(kWordTimes), done));
    // After 3 upgrades the price is 1800; after none it is 0, which is shown as the free word.
    _upgradePrice = PriceFor(done);
    if (textPrice) textPrice->set_text(_upgradePrice == 0 ? WordTranslation::GetWord(kWordFree) : std::to_string(_upgradePrice));
    // 3.
    for (int id = 0; id < TalentCtrl::kTalentCount; ++id) {
        EDowerItem* item = items[static_cast<size_t>(id)].get();
        if (!item) continue;
        item->SetLight(false);
        const int lv = TalentCtrl::TalentLv(id);
        if (lv <= 0) {
            if (item->textLv) item->textLv->set_text("");
            if (item->mark) item->mark->SetActive(true);
            continue;
        }
        if (item->mark) item->mark->SetActive(false);
        const std::string name = TalentCtrl::TalentName(id);
        // Talent 8 shows "max" as soon as it is owned, because FinalPick can give it only while no
        // upgrade has been done.
        if (item->textLv)
            item->textLv->set_text(id == kFreeTalent ? name + "\nmax"
                                                     : name + "\n" + eng::Format(WordTranslation::GetWord(kWordLv), lv));
    }
    // 4.
    if (selectTag) selectTag->SetActive(false);
    CheckLimit();
    // Has to follow the new _upgradePrice, or the button would be greyed by the old one.
    RefreshAffordable();
}

void UIDower::CheckLimit() {
    TalentCtrl* talents = TalentCtrl::Instance();
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!talents || !mgr) return;
    const int done = talents->totalUpgradeTimes();
    const int userLv = mgr->gameData.userLv();
    // With 15 upgrades at level 12 the panel is closed and names max(13, 16) = 16; at level 16 it
    // opens again, since 15 < 16.
    const bool closed = Capped(done, userLv);
    if (textLimit)
        textLimit->set_text(closed ? eng::Format(WordTranslation::GetWord(kWordLimit), std::max(userLv + 1, 16)) : "");
    if (btUpgrade) btUpgrade->SetActive(!closed);
    if (UIMain* menu = UIMain::Instance(); menu && menu->tip_upTalent) menu->tip_upTalent->SetActive(!closed);
}

void UIDower::RefreshAffordable() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr || !btUpgrade) return;
    // Coins equal to the price leave the button in colour, and a price of 0 does so for any
    // balance that isn't negative.
    if (auto* gray = btUpgrade->GetComponent<GraySprite>()) gray->set_enabled(mgr->gameData.coin() < _upgradePrice);
}

void UIDower::BtUpgradeCallback() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    TalentCtrl* talents = TalentCtrl::Instance();
    // A press during a roulette is dropped, as a second payment would overwrite the _pick of the
    // first.
    if (!mgr || !talents || _rolling) return;
    // The cap holds even if the button is pressed by other means.
    if (Capped(talents->totalUpgradeTimes(), mgr->gameData.userLv())) return;
    // 1.
    HidePrompt();
    // 2.
    const int price = _upgradePrice;
    GameData& data = mgr->gameData;
    if (mgr->LackOfCoin(price, false)) {
        UILackOfGoldCoin* offer = UILackOfGoldCoin::Instance();
        if (data.videoGoldTimes_talent > 0 && offer) offer->Show(UILackOfGoldCoin::OfferFor(price), VideoCoinPosition::TalentUpgrade);
        else mgr->LackOfCoin(price, true);
        return;
    }
    // 3.
    data.set_coin(data.coin() - price);
    // Input stays off until Finish turns it on again, so whatever ends the roulette has to go
    // through Finish.
    eng::EventSystem::current().set_enabled(false);
    // Set before the coroutine starts, so that from its first step OnDisable knows a paid level is
    // owed.
    _rolling = true;
    _pick = -1;
    StartCoroutine(Roulette());
}

// Lets the lagging talents catch up: with levels 2 1 2 2 2 2 1 2 the top is 2 and only ids 1 and 6
// can be drawn. When all eight are equal there is no candidate and the caller's draw stands.
int UIDower::FinalPick(int drawn) const {
    TalentCtrl* talents = TalentCtrl::Instance();
    if (!talents || talents->totalUpgradeTimes() <= 0) return kFreeTalent;
    int top = 0;
    for (int id = 0; id < kRolledTalents; ++id) top = std::max(top, TalentCtrl::TalentLv(id));
    std::vector<int> candidates;
    for (int id = 0; id < kRolledTalents; ++id)
        if (TalentCtrl::TalentLv(id) < top) candidates.push_back(id);
    if (candidates.empty()) return drawn;
    return candidates[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(candidates.size())))];
}

eng::Routine UIDower::Roulette() {
    // 1.
    if (selectTag) selectTag->SetActive(true);
    // 2.
    int t = 0;
    for (int step = 1; step <= kRouletteSteps; ++step) {
        t = eng::Random::Range(0, kRolledTalents);
        // Earlier steps are only show. The last one is stored in _pick before the wait, so hiding
        // the panel during the blinks still raises the talent the player saw chosen.
        if (step == kRouletteSteps) {
            t = FinalPick(t);
            _pick = t;
        }
        EDowerItem* item = items[static_cast<size_t>(t)].get();
        if (selectTag && item) selectTag->transform().set_position(item->transform().position());
        PlaySound("Button_Click_Small");
        if (item) item->SetLight(true);
        co_await eng::WaitForSeconds(kStepSeconds);
        if (item) item->SetLight(false);
    }
    // 3.
    PlaySound("Sound_open");
    // 4.
    EDowerItem* chosen = items[static_cast<size_t>(t)].get();
    // The light starts off and the tag on, so the two alternate; ten toggles, an even number,
    // return both to that state.
    for (int blink = 0; blink < kBlinks; ++blink) {
        if (chosen) chosen->SetLight(!chosen->lit());
        if (selectTag) selectTag->SetActive(!selectTag->activeSelf());
        co_await eng::WaitForSeconds(kStepSeconds);
    }
    // 5.
    Finish(true);
}

// Needs _pick to hold a talent id, which both callers ensure.
void UIDower::Finish(bool showResult) {
    const int t = _pick;
    // The state is cleared before the upgrade, so a hide from here on can't raise a second level
    // for one payment.
    _rolling = false;
    _pick = -1;
    if (TalentCtrl* talents = TalentCtrl::Instance()) talents->Upgrade(t);
    eng::EventSystem::current().set_enabled(true);
    if (showResult)
        if (UIUpgradeTalent* popup = UIUpgradeTalent::Instance()) popup->Show(t);
}

void UIDower::HidePrompt() {
    if (objPrompt) objPrompt->SetActive(false);
    // No cell has id -1, so the next tap on any owned talent opens the bubble.
    promptID = -1;
}

void UIDower::ItemClick(EDowerItem& item) {
    // With the bubble on talent 3, a tap on owned talent 5 moves it there and a second tap on 5
    // closes it; a tap on a talent not yet owned closes it as well.
    if (TalentCtrl::TalentLv(item.id) <= 0 || promptID == item.id) {
        HidePrompt();
        return;
    }
    if (!objPrompt) return;
    objPrompt->SetActive(true);
    objPrompt->transform().set_position(item.transform().position());
    if (textPrompt) textPrompt->set_text(TalentCtrl::TalentIntro(item.id));
    eng::Tween::ShakeScale(objPrompt->transform(), eng::Vector3(0.f, 0.2f, 0.f), 0.2f);
    promptID = item.id;
}
