/*
 * Offers to repair the raided home for gold, diamonds, energy balls or a watched video. Each
 * showing works out the three prices from the save data and asks the server for the raid log; when
 * that arrives, an event fills in the row showing a raid. The paid buttons all go through Pay,
 * which checks the balance, sends the repair request and only then takes the price. The video
 * button skips the payment but shares SendRestore and Repaired with it, so both ways end in a save
 * and a hidden panel.
 */
#include "home/UIHomeRestore.h"

#include <string>

#include "core/config/ConfigLoadMgr.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UIPrompt.h"
#include "core/ui/UiWidgets.h"
#include "engine/platform/Log.h"
#include "engine/scene/Resources.h"
#include "home/EHomeInfoItem.h"
#include "home/HomeListWidgets.h"
#include "home/HomeWords.h"
#include "menus/PanelOrder.h"
#include "online/RewardedVideoMgr.h"
#include "online/ServerMgr.h"

namespace {

// A repair button with its price under the label; returns the price text.
eng::Text* PriceButton(eng::Transform& box, const std::string& name, float y, int word, eng::Color colour,
                       eng::ObjectPtr<eng::GameObject>& button, const std::string& name_price) {
    using namespace widgets;
    button = WordButton(box, name, {560.f, 120.f}, {0.f, y}, word, colour, 38);
    if (name_price.empty()) return nullptr;
    // The price stands to the right of the button: the button ends at x = 280 and this text, 200
    // wide around 390, starts at 290.
    return Label(*Rect(box, name_price, {200.f, 80.f}, {390.f, y}), 40, eng::TextAnchor::MiddleLeft);
}

void Toast(PromptType type) {
    if (UIPrompt* prompt = UIPrompt::Instance()) prompt->Show(type);
}

}  // namespace

int UIHomeRestore::DiamondPrice(const std::vector<HomeDat>& p_homeDats) {
    float s = 0.f;
    int n = 0;
    for (const HomeDat& home : p_homeDats)
        for (const HomeLayoutDats& cell : home.dat)
            for (const HomeLayoutDat& item : cell.items) {
                // Ids 3000 to 3999, the decorations, add nothing to the price.
                if (item.id / 1000 == 3) continue;
                const HomeEditorItemConfig* row = ConfigLoadMgr::homeEditorConfigMgr.GetData(item.id);
                if (!row) {
                    eng::Log::Error("UIHomeRestore: no HomeEditorItemConfig row for item ", item.id);
                    // An item without a row is left out of the count as well, so it does not add
                    // the flat 0.2 either.
                    continue;
                }
                s += static_cast<float>(item.lv) * 0.3f + static_cast<float>(row->star) * 0.5f;
                ++n;
            }
    return static_cast<int>(s + static_cast<float>(n) * 0.2f);
}

void UIHomeRestore::Awake() {
    _instance = this;
    eng::Transform& box = home_widgets::Dialog(transform(), {1000.f, 1400.f}, home_words::kRepairTitle);
    // A single row is made here and reused for every raid shown; it stays hidden until there is
    // one to show.
    if (eng::GameObject* row = eng::Resources::Instantiate(EHomeInfoItem::kTemplate, &box)) {
        row->set_name("logInfo");
        eng::RectTransform::Of(*row).set_anchoredPosition({0.f, 400.f});
        logInfo = row->GetComponent<EHomeInfoItem>();
        row->SetActive(false);
    }
    textGoldPrice = PriceButton(box, "btGold", 160.f, home_words::kRepairGold, {0.75f, 0.6f, 0.15f, 1.f}, btGold,
                                "textGoldPrice");
    textDiamondPrice = PriceButton(box, "btDiamond", 0.f, home_words::kRepairDiamond, {0.25f, 0.5f, 0.8f, 1.f},
                                   btDiamond, "textDiamondPrice");
    textEnertyCount = PriceButton(box, "btEnergy", -160.f, home_words::kRepairEnergy, {0.55f, 0.3f, 0.7f, 1.f},
                                  btEnergy, "textEnertyCount");
    PriceButton(box, "btFree", -320.f, home_words::kRepairVideo, {0.2f, 0.6f, 0.3f, 1.f}, btFree, "");
    btClose = widgets::WordButton(box, "btClose", {320.f, 100.f}, {0.f, -590.f}, home_words::kClose, home_widgets::kGrey);
}

void UIHomeRestore::Start() {
    UGUIEventListener::Get(*btClose)->onPointerClickNoParameter.AddListener(this, &UIHomeRestore::BtCloseCallback);
    UGUIEventListener::Get(*btGold)->onPointerClickNoParameter.AddListener(this, &UIHomeRestore::BtGoldCallback);
    UGUIEventListener::Get(*btDiamond)->onPointerClickNoParameter.AddListener(this, &UIHomeRestore::BtDiamondCallback);
    UGUIEventListener::Get(*btEnergy)->onPointerClickNoParameter.AddListener(this, &UIHomeRestore::BtEnergyCallback);
    UGUIEventListener::Get(*btFree)->onPointerClickNoParameter.AddListener(this, &UIHomeRestore::BtFreeCallback);
    ServerMgr::eventHomeChallenglogs.AddListener(this, &UIHomeRestore::EventHomeChallenglogsCallback, true);
}

void UIHomeRestore::OnEnable() {
    RaiseOverMainMenu(gameObject());
    if (ServerMgr* server = ServerMgr::Instance()) server->DownLoadHomeLog();
    const GameDataMgr* mgr = GameDataMgr::Instance();
    if (mgr) {
        _diamondPrice = DiamondPrice(mgr->gameData.homeDats);
        const ExpConfig* level = ConfigLoadMgr::expConfigMgr.GetData(mgr->gameData.homeLv());
        if (!level) eng::Log::Error("UIHomeRestore: no ExpConfig row for home level ", mgr->gameData.homeLv());
        _goldPrice = level ? level->homeRestoreCoin : 0;
        // The energy price is a share of the gold price, so the home level sets both, and a
        // missing level row makes both 0.
        _price = _goldPrice / kEnergyShare;
    }
    if (textDiamondPrice) textDiamondPrice->set_text("x" + std::to_string(_diamondPrice));
    if (textGoldPrice) textGoldPrice->set_text("x" + std::to_string(_goldPrice));
    if (textEnertyCount) textEnertyCount->set_text("x" + std::to_string(_price));
    // Hides the raid from the last showing; the log event turns the row on again if it finds a
    // match.
    if (logInfo) logInfo->gameObject().SetActive(false);
}

void UIHomeRestore::EventHomeChallenglogsCallback() {
    const ServerMgr* server = ServerMgr::Instance();
    const GameDataMgr* mgr = GameDataMgr::Instance();
    if (!server || !mgr || !logInfo) return;
    for (const ChallengeLog& log : server->homeChallenglogs) {
        // Passes over entries under the player's own nickname and those whose result is not 0. The
        // first one left is shown and the search ends; with none left, the row stays as it is.
        if (log.nickName == mgr->gameData.nickName || log.result != 0) continue;
        logInfo->Set(log);
        logInfo->gameObject().SetActive(true);
        return;
    }
}

bool UIHomeRestore::SendRestore() {
    ServerMgr* server = ServerMgr::Instance();
    // Without network nothing goes out (the NetError toast), so nothing may be spent.
    return server && server->HomeRestore();
}

void UIHomeRestore::Repaired() {
    if (GameDataMgr* mgr = GameDataMgr::Instance()) mgr->Save(false);
    gameObject().SetActive(false);
}

// The two member pointers choose the currency, so gold, diamonds and energy balls share one
// sequence. A balance equal to the price is enough: 500 coins pay a price of 500 and leave 0,
// while 499 only bring up the p_lack toast and send nothing.
void UIHomeRestore::Pay(int (GameData::*p_get)() const, void (GameData::*p_set)(int), int p_price, PromptType p_lack) {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    GameData& data = mgr->gameData;
    if ((data.*p_get)() < p_price) {
        Toast(p_lack);
        return;
    }
    // Sent before the price is taken: if no request goes out, the balance is untouched and the
    // panel stays open for another try.
    if (!SendRestore()) return;
    (data.*p_set)((data.*p_get)() - p_price);
    // Must follow the deduction, because it saves the game data and the record has to hold the
    // reduced balance.
    Repaired();
}

void UIHomeRestore::BtGoldCallback() { Pay(&GameData::coin, &GameData::set_coin, _goldPrice, PromptType::LackOfCoin); }

void UIHomeRestore::BtDiamondCallback() {
    Pay(&GameData::diamond, &GameData::set_diamond, _diamondPrice, PromptType::LackOfDiamond);
}

void UIHomeRestore::BtEnergyCallback() {
    Pay(&GameData::energyBall, &GameData::set_energyBall, _price, PromptType::LackOfEnergyBall);
}

void UIHomeRestore::BtFreeCallback() {
    // The callback comes when the video is over, and the panel may be gone by then; self is tested
    // before the member call for that reason.
    RewardedVideoMgr::ShowRewardedVideo([this, self = eng::ObjectPtr<UIHomeRestore>(this)](bool value) {
        if (self) VideoCallback(value);
    });
}

void UIHomeRestore::VideoCallback(bool p_value) {
    eng::Log::Info("video:", p_value ? "true" : "false");
    // A video that reports false or a request that does not go out changes nothing and leaves the
    // panel open.
    if (!p_value || !SendRestore()) return;
    Repaired();
}
