/*
 * Turns one raid log into a row and handles its claim and raid-back buttons. Set works out two
 * facts, whether the player was the raider and whether the raider won, and the tag, background,
 * sentence and raid-back button follow from them. The callbacks use the log copy that Set stored.
 */
#include "home/EHomeInfoItem.h"

#include "core/config/WordTranslation.h"
#include "core/events/Timer.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UIGoodsPrompt.h"
#include "core/ui/UiWidgets.h"
#include "engine/codec/Text.h"
#include "engine/scene/Resources.h"
#include "home/HomeListWidgets.h"
#include "home/HomeRaid.h"
#include "home/HomeWords.h"
#include "online/ServerMgr.h"

using home_widgets::Show;

void EHomeInfoItem::Set(const ChallengeLog& p_log) {
    _log = p_log;
    // A row may be filled more than once, so what an earlier log showed is cleared first.
    for (const auto* go : {&objBgWin, &objBgFail, &objTagAtk, &objTagDefense}) Show(*go, false);
    if (textTime) textTime->set_text(Timer::TimeStampToTime(_log.updateTime, false).ToString("yyyy/MM/dd HH:mm:ss"));
    Show(objGet, _log.reward);
    Show(btAttack, false);

    const GameDataMgr* mgr = GameDataMgr::Instance();
    // Without save data the row counts as a raid on the player.
    const bool ownRaid = mgr && _log.nickName == mgr->gameData.nickName;
    // result is seen from the raider's side: 0 means the raider won, whoever that was.
    const bool won = _log.result == 0;
    Show(ownRaid ? objTagAtk : objTagDefense, true);
    // The background is green when the row went the player's way.
    Show(ownRaid == won ? objBgWin : objBgFail, true);
    if (!ownRaid && won) Show(btAttack, true);
    const int word = ownRaid ? (won ? kWordOwnWon : kWordOwnLost) : (won ? kWordRaidedLost : kWordRaidedHeld);
    // The sentence names the opponent: nickName is the raider, so an own raid needs otherNickName.
    // A raid the player lost, for example, gives word 586 with nickName.
    if (textInfo) textInfo->set_text(eng::Format(WordTranslation::GetWord(word), ownRaid ? _log.otherNickName : _log.nickName));
}

void EHomeInfoItem::BtGetCallback() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    // An array of one, because the popup is given a list of goods while GetGoods takes a single
    // entry.
    const GoodsDat reward[] = {GoodsDat(kClaimGoods, kClaimCount)};
    mgr->GetGoods(reward[0]);
    if (UIGoodsPrompt* prompt = UIGoodsPrompt::Instance()) prompt->Show(reward);
    // Saved after the goods are added, so that the save includes them.
    mgr->Save(false);
    // Hiding the button's parent takes the button away, so the reward is not claimed twice from
    // this row.
    Show(objGet, false);
    _log.reward = false;
    if (ServerMgr* server = ServerMgr::Instance()) server->SetHomeLogState(_log.id);
}

void EHomeInfoItem::BtAttackCallback() {
    // The log's playerId has to be read into an id first; if that fails, no raid starts.
    auto id = HomeRaid::ReadPlayerId(_log.playerId);
    if (!id) return;
    HomeRaid::Start(*this, *id, _log.nickName, HomeRaid::TicketCheck::AfterProtectionReply);
}

void EHomeInfoItem::Start() {
    if (btGet) UGUIEventListener::Get(*btGet)->onPointerClickNoParameter.AddListener(this, &EHomeInfoItem::BtGetCallback);
    if (btAttack)
        UGUIEventListener::Get(*btAttack)->onPointerClickNoParameter.AddListener(this, &EHomeInfoItem::BtAttackCallback);
}

void EHomeInfoItem::RegisterTemplate() {
    eng::Resources::RegisterTemplate(kTemplate, [] {
        using namespace widgets;
        eng::GameObject* root = eng::CreateUIObject("EHomeInfoItem", nullptr);
        eng::RectTransform::Of(*root).set_sizeDelta({940.f, 200.f});
        auto* item = root->AddComponent<EHomeInfoItem>();
        eng::Transform& r = root->transform();
        item->objBgWin = Fill(r, "objBgWin", false);
        Picture(*item->objBgWin, {0.18f, 0.42f, 0.26f, 1.f});
        item->objBgFail = Fill(r, "objBgFail", false);
        Picture(*item->objBgFail, {0.45f, 0.18f, 0.18f, 1.f});
        item->objTagAtk = Rect(r, "objTagAtk", {150.f, 56.f}, {-380.f, 60.f}, {0.5f, 0.5f}, false);
        Picture(*item->objTagAtk, {0.85f, 0.45f, 0.15f, 1.f});
        WordLabel(*Fill(item->objTagAtk->transform(), "Text"), home_words::kAttackTag, 32);
        item->objTagDefense = Rect(r, "objTagDefense", {150.f, 56.f}, {-380.f, 60.f}, {0.5f, 0.5f}, false);
        Picture(*item->objTagDefense, {0.2f, 0.45f, 0.8f, 1.f});
        WordLabel(*Fill(item->objTagDefense->transform(), "Text"), home_words::kDefenceTag, 32);
        item->textInfo = Label(*Rect(r, "textInfo", {600.f, 80.f}, {-120.f, -5.f}), 36, eng::TextAnchor::MiddleLeft);
        item->textTime = Label(*Rect(r, "textTime", {600.f, 50.f}, {-120.f, -65.f}), 28, eng::TextAnchor::MiddleLeft,
                               {0.8f, 0.82f, 0.88f, 1.f});
        // Claim and raid back can show together: with heights of 80 at y 45 and -50, they end at 5
        // and start at -10.
        item->objGet = Rect(r, "objGet", {200.f, 80.f}, {350.f, 45.f});
        item->btGet = WordButton(item->objGet->transform(), "btGet", {200.f, 80.f}, {0.f, 0.f}, home_words::kClaim,
                                 {0.2f, 0.6f, 0.3f, 1.f}, 34);
        item->btAttack = WordButton(r, "btAttack", {200.f, 80.f}, {350.f, -50.f}, home_words::kRaidBack,
                                    home_widgets::kRed, 34);
        // Hidden from the start; Set shows it just for a raid the player lost.
        item->btAttack->SetActive(false);
        return root;
    });
}
