/*
 * Fills a scrolling list with one row per raid the server object holds. Awake builds the dialog
 * and Start wires its close button, while every showing clears the list and fills it again, so the
 * panel keeps no log data of its own.
 */
#include "home/UIHomePVPInfo.h"

#include "core/ui/UGUIEventListener.h"
#include "engine/scene/Resources.h"
#include "home/EHomeInfoItem.h"
#include "home/HomeListWidgets.h"
#include "home/HomeWords.h"
#include "menus/PanelOrder.h"
#include "online/ServerMgr.h"

void UIHomePVPInfo::Awake() {
    _instance = this;
    eng::Transform& box = home_widgets::Dialog(transform(), {1000.f, 1500.f}, home_words::kRaidLogTitle);
    layoutVertical = home_widgets::ScrollList(box, {960.f, 1180.f}, {0.f, 10.f});
    btClose = widgets::WordButton(box, "btClose", {320.f, 100.f}, {0.f, -670.f}, home_words::kClose, home_widgets::kGrey);
}

void UIHomePVPInfo::Start() {
    UGUIEventListener::Get(*btClose)->onPointerClickNoParameter.AddListener(this, &UIHomePVPInfo::BtCloseCallback);
}

void UIHomePVPInfo::OnEnable() {
    RaiseOverMainMenu(gameObject());
    if (!layoutVertical) return;
    eng::Transform& list = layoutVertical->transform();
    // Without this, each showing would add its rows below those of the last one.
    home_widgets::ClearRows(list);
    if (const ServerMgr* server = ServerMgr::Instance())
        for (const ChallengeLog& log : server->homeChallenglogs)
            if (eng::GameObject* row = eng::Resources::Instantiate(EHomeInfoItem::kTemplate, &list))
                if (auto* item = row->GetComponent<EHomeInfoItem>()) item->Set(log);
    layoutVertical->RefreshRectTransformSize();
}

void UIHomePVPInfo::BtCloseCallback() {
    gameObject().SetActive(false);
    // Rows are built only in OnEnable, so what this download brings is seen at the next showing.
    if (ServerMgr* server = ServerMgr::Instance()) server->DownLoadHomeLog();
}
