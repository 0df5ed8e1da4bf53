/*
 * Awake builds an empty layout once, and each OnEnable fills it from the saved past-season fields.
 * OnEnable also parses that dan's rewards into _goods, the list that BtGetCallback credits later,
 * so the icons and the payment come from the same data. The take button depends on its order: the
 * ladder is reset first, then the season is recorded, then everything is saved, and the upload
 * comes last.
 */
#include "online/pvp/UISeasonEnd.h"

#include <span>
#include <string>

#include "core/config/ConfigLoadMgr.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/GoodsItem.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UiWidgets.h"
#include "engine/codec/Text.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/time/Engine.h"
#include "engine/ui/Layout.h"
#include "menus/PanelOrder.h"
#include "online/UIPVP.h"
#include "online/pvp/PvpMgr.h"

void UISeasonEnd::Awake() {
    BuildTree();
    RaiseOverMainMenu(gameObject());
    // Wired at once: the panel may be tapped in the frame after it first shows.
    UGUIEventListener::Get(*btGet)->onPointerClickNoParameter.AddListener(this, &UISeasonEnd::BtGetCallback);
}

void UISeasonEnd::BuildTree() {
    using namespace widgets;
    eng::Transform& t = transform();
    Picture(*Fill(t, "Bg"), {0.f, 0.f, 0.f, 0.8f}, true);
    eng::GameObject* box = Rect(t, "Box", {900.f, 1100.f});
    Picture(*box, {0.12f, 0.14f, 0.22f, 1.f}, true);
    eng::Transform& b = box->transform();
    textTitle = Label(*Rect(b, "TextTitle", {860.f, 80.f}, {0.f, 460.f}), 40, eng::TextAnchor::MiddleCenter,
                      {1.f, 0.85f, 0.3f, 1.f});
    imageDan = Picture(*Rect(b, "ImageDan", {240.f, 240.f}, {0.f, 260.f}), {1.f, 1.f, 1.f, 1.f});
    textDan = Label(*Rect(b, "TextDan", {600.f, 60.f}, {0.f, 110.f}), 38);
    objStarx3 = Rect(b, "ObjStarx3", {400.f, 100.f}, {0.f, 20.f});
    startParent = Rect(objStarx3->transform(), "StartParent", {400.f, 100.f});
    // The icons land at x = -110, 0 and 110. OnEnable switches them by child index, so startParent
    // must hold nothing but the stars, in this order.
    for (int i = 0; i < kStarIcons; ++i)
        Picture(*Rect(startParent->transform(), "Star" + std::to_string(i), {90.f, 90.f},
                      {-110.f + 110.f * static_cast<float>(i), 0.f}),
                {1.f, 0.85f, 0.2f, 1.f}, false, "Image/pvp_star");
    // Takes the same place in the box as objStarx3; OnEnable shows one of the two and hides the
    // other.
    objStarx1 = Rect(b, "ObjStarx1", {400.f, 100.f}, {0.f, 20.f});
    Picture(*Rect(objStarx1->transform(), "Star", {90.f, 90.f}, {-60.f, 0.f}), {1.f, 0.85f, 0.2f, 1.f}, false,
            "Image/pvp_star");
    textStarCount = Label(*Rect(objStarx1->transform(), "TextStarCount", {160.f, 80.f}, {60.f, 0.f}), 44,
                          eng::TextAnchor::MiddleLeft);
    textTitle_reward = Label(*Rect(b, "TextTitle_reward", {860.f, 60.f}, {0.f, -90.f}), 34);
    goodsP = Rect(b, "GoodsP", {800.f, 180.f}, {0.f, -230.f});
    auto* grid = goodsP->AddComponent<eng::HorizontalLayoutGroup>();
    grid->spacing = 20.f;
    grid->childAlignment = eng::TextAnchor::MiddleCenter;
    btGet = WordButton(b, "BtGet", {360.f, 120.f}, {0.f, -440.f}, kGetWord);
}

void UISeasonEnd::OnEnable() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    const GameData& data = mgr->gameData;
    const DanConfig* row = ConfigLoadMgr::danConfigMgr.GetData(data.lastSeasonDan);
    // A missing row does not stop the panel: the badge stays as it was, the dan name is empty, the
    // three-icon display is used and there are no rewards, but the take button still works.
    if (!row) eng::Log::Error("UISeasonEnd: no DanConfig row for dan ", data.lastSeasonDan);
    if (row && imageDan) imageDan->set_sprite("Image/" + std::string(row->icon));
    // With lastSeasonStar 2, icons 0 and 1 are lit and icon 2 is off; 3 or more light all three.
    if (startParent)
        for (int i = 0; i < startParent->transform().childCount(); ++i)
            startParent->transform().GetChild(i)->gameObject().SetActive(i < data.lastSeasonStar);
    if (textStarCount) textStarCount->set_text("x" + std::to_string(data.pvp_star()));
    const std::string danName = row ? PvpMgr::DanName(*row, data.lastSeasonStar) : std::string();
    if (textDan) textDan->set_text(danName);
    if (textTitle) textTitle->set_text(eng::Format(kTitleText, danName));
    if (textTitle_reward) textTitle_reward->set_text(eng::Format(kRewardTitleText, data.lastSeason));
    const bool top = row && row->id >= PvpMgr::kTopDan;
    if (objStarx3) objStarx3->SetActive(!top);
    if (objStarx1) objStarx1->SetActive(top);

    if (goodsP) {
        // The children are collected first and destroyed in a second loop, so changes to the child
        // list cannot disturb the walk over it. Without this clearing, icons from an earlier
        // showing would pile up beside the new ones.
        std::vector<eng::ObjectPtr<eng::GameObject>> old;
        for (eng::Transform* child : goodsP->transform().children()) old.emplace_back(&child->gameObject());
        for (auto& child : old) eng::Destroy(child.get());
    }
    // Replaced at each showing, even without goodsP, because the take button pays from this list
    // and not from the icons.
    _goods = row ? UIPVP::ParseRewards(row->rewards) : std::vector<GoodsDat>{};
    if (goodsP)
        for (const GoodsDat& g : _goods)
            if (eng::GameObject* icon = eng::Resources::Instantiate(GoodsItem::kTemplate, &goodsP->transform()))
                if (auto* item = icon->GetComponent<GoodsItem>()) item->Set(g);
}

void UISeasonEnd::BtGetCallback() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    // Without a record nothing is credited and the panel stays open, so the reward can still be
    // taken.
    if (!mgr) return;
    GameData& data = mgr->gameData;
    data.set_pvp_ticket(data.pvp_ticket() + kTicketPrize);
    data.set_pvp_dan(1);
    data.set_pvp_star(1);
    // Pays the list parsed when the panel was shown. Parsing here would give the rewards of dan 1,
    // as the ladder has just been reset, though lastSeasonDan still holds the old dan until
    // SaveLastInfo.
    mgr->GetGoods(std::span<const GoodsDat>(_goods));
    PvpMgr* pvp = PvpMgr::Instance();
    // lastSeason = the season in force, with the reset dan and stars as the past season's.
    if (pvp) pvp->SaveLastInfo();
    // One save after all the changes keeps the tickets, the rewards, the reset ladder and the new
    // lastSeason together in the stored record.
    mgr->Save(false);
    gameObject().SetActive(false);
    if (pvp) pvp->SaveDatToRank();
}
