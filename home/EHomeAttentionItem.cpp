/*
 * Fills a follow-list row from one player's data and carries out its three buttons. Set keeps a
 * copy of the data in _dat, and the button callbacks act on that copy, so Set has to run before a
 * press can mean anything. Start connects the callbacks to whichever buttons exist, and
 * RegisterTemplate builds the object that rows are copied from.
 */
#include "home/EHomeAttentionItem.h"

#include <string>

#include "core/save/GameDataMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UiWidgets.h"
#include "engine/scene/Resources.h"
#include "home/HomeFollow.h"
#include "home/HomeListWidgets.h"
#include "home/HomeRaid.h"
#include "home/HomeWords.h"
#include "online/ServerMgr.h"

using home_widgets::Show;

void EHomeAttentionItem::Set(const AttentionDataInfo& p_info) {
    _dat = p_info;
    if (textLv) textLv->set_text(std::to_string(_dat.homeLv));
    if (textNickName) textNickName->set_text(_dat.nickName);
    const GameDataMgr* mgr = GameDataMgr::Instance();
    // Without the save data the texts are already filled, but the buttons stay as they were.
    if (!mgr) return;
    // The own entry is recognised by nickname, not by playerId, and returns before the follow
    // state is looked up.
    if (_dat.nickName == mgr->gameData.nickName) {
        Show(btAttention, false);
        Show(btUnfollow, false);
        Show(btAttack, false);
        return;
    }
    const bool followed = mgr->InAttentionList(_dat.playerId);
    Show(btAttention, !followed);
    Show(btUnfollow, followed);
}

void EHomeAttentionItem::BtAttentionCallback() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    // The limit is checked before the buttons swap, so a refused follow leaves the row unchanged.
    if (!mgr || mgr->LackOfAttentionList()) return;
    Show(btAttention, false);
    Show(btUnfollow, true);
    // This call comes last because adding the entry raises the event that rebuilds the list; the
    // row is not touched after it.
    home_follow::Follow(_dat);
}

void EHomeAttentionItem::BtUnfollowCallback() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    Show(btAttention, true);
    Show(btUnfollow, false);
    // As with following, the buttons are swapped first and the list is changed last.
    home_follow::Unfollow(_dat.playerId);
}

void EHomeAttentionItem::BtAttackCallback() {
    HomeRaid::Start(*this, _dat.playerId, _dat.nickName, HomeRaid::TicketCheck::BeforeAnyRequest);
}

void EHomeAttentionItem::Start() {
    using Self = EHomeAttentionItem;
    if (btAttention) UGUIEventListener::Get(*btAttention)->onPointerClickNoParameter.AddListener(this, &Self::BtAttentionCallback);
    if (btUnfollow) UGUIEventListener::Get(*btUnfollow)->onPointerClickNoParameter.AddListener(this, &Self::BtUnfollowCallback);
    if (btAttack) UGUIEventListener::Get(*btAttack)->onPointerClickNoParameter.AddListener(this, &Self::BtAttackCallback);
}

void EHomeAttentionItem::RegisterTemplate() {
    eng::Resources::RegisterTemplate(kTemplate, [] {
        using namespace widgets;
        eng::GameObject* root = eng::CreateUIObject("EHomeAttentionItem", nullptr);
        eng::RectTransform::Of(*root).set_sizeDelta({940.f, 150.f});
        Picture(*root, {0.18f, 0.22f, 0.32f, 1.f});
        auto* item = root->AddComponent<EHomeAttentionItem>();
        eng::Transform& r = root->transform();
        eng::GameObject* lv = Rect(r, "Lv", {110.f, 110.f}, {-400.f, 0.f});
        Picture(*lv, {0.95f, 0.75f, 0.25f, 1.f});
        item->textLv = Label(*Fill(lv->transform(), "textLv"), 44, eng::TextAnchor::MiddleCenter, {0.1f, 0.1f, 0.15f, 1.f});
        item->textNickName = Label(*Rect(r, "textNickName", {420.f, 100.f}, {-95.f, 0.f}), 40, eng::TextAnchor::MiddleLeft);
        // Follow and unfollow share one position and size, since Set and the callbacks show one of
        // them at a time.
        item->btAttention = WordButton(r, "btAttention", {180.f, 90.f}, {220.f, 0.f}, home_words::kFollow,
                                       {0.2f, 0.6f, 0.3f, 1.f}, 34);
        item->btUnfollow = WordButton(r, "btUnfollow", {180.f, 90.f}, {220.f, 0.f}, home_words::kUnfollow,
                                      home_widgets::kGrey, 34);
        item->btAttack = WordButton(r, "btAttack", {160.f, 90.f}, {390.f, 0.f}, home_words::kRaid, home_widgets::kRed, 34);
        return root;
    });
}
