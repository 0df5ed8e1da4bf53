/*
 * Fills one scroll list from two sources: the followed players in the save record and the single
 * player a nickname search returns. Awake builds the widgets, and Start connects the buttons, the
 * field and eventAttention to their handlers. A search goes from BtSearchCallback to the server
 * and comes back in ServerSearchCallback, where ReadPlayer checks the data before a row is made.
 * Both sources clear and refill layoutVertical, so whichever ran last decides what the panel
 * shows.
 */
#include "home/UIHomeAttention.h"

#include "core/app/Global.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UIPrompt.h"
#include "core/ui/UiWidgets.h"
#include "engine/codec/Json.h"
#include "engine/platform/Log.h"
#include "engine/scene/Resources.h"
#include "home/EHomeAttentionItem.h"
#include "home/HomeListWidgets.h"
#include "home/HomeWords.h"
#include "menus/PanelOrder.h"
#include "menus/settings/SettingsWidgets.h"
#include "online/ServerMgr.h"
#include "online/ServerReply.h"

namespace {

void Toast(PromptType type) {
    if (UIPrompt* prompt = UIPrompt::Instance()) prompt->Show(type);
}

}  // namespace

void UIHomeAttention::Awake() {
    _instance = this;
    eng::Transform& box = home_widgets::Dialog(transform(), {1000.f, 1500.f}, home_words::kFollowTitle);
    inputNickname = settings_widgets::Input(box, "inputNickname", home_words::kNicknameHint, 560.f, false, -130.f, 640.f);
    btSearch = widgets::WordButton(box, "btSearch", {220.f, 110.f}, {340.f, 560.f}, home_words::kSearch);
    layoutVertical = home_widgets::ScrollList(box, {960.f, 1040.f}, {0.f, -30.f});
    btClose = widgets::WordButton(box, "btClose", {320.f, 100.f}, {0.f, -670.f}, home_words::kClose, home_widgets::kGrey);
}

void UIHomeAttention::Start() {
    // A follow change rebuilds the whole list, so it also replaces a search result that is on show
    // at that moment.
    GameDataMgr::eventAttention.AddListener(this, &UIHomeAttention::RefreshList);
    if (inputNickname) inputNickname->onValueChanged.AddListener(this, &UIHomeAttention::InputNicknameChanged);
    UGUIEventListener::Get(*btSearch)->onPointerClickNoParameter.AddListener(this, &UIHomeAttention::BtSearchCallback);
    UGUIEventListener::Get(*btClose)->onPointerClickNoParameter.AddListener(this, &UIHomeAttention::BtCloseCallback);
}

void UIHomeAttention::OnEnable() {
    RaiseOverMainMenu(gameObject());
    RefreshList();
}

void UIHomeAttention::AddRow(const AttentionDataInfo& p_info) {
    if (eng::GameObject* row = eng::Resources::Instantiate(EHomeAttentionItem::kTemplate, &layoutVertical->transform()))
        if (auto* item = row->GetComponent<EHomeAttentionItem>()) item->Set(p_info);
}

void UIHomeAttention::RefreshList() {
    if (!layoutVertical) return;
    home_widgets::ClearRows(layoutVertical->transform());
    if (const GameDataMgr* mgr = GameDataMgr::Instance())
        for (const AttentionDataInfo& info : mgr->gameData.attentionDataInfos) AddRow(info);
    // The resize runs after the last row is added and also when there were none, so the scroll
    // height matches the new content.
    layoutVertical->RefreshRectTransformSize();
}

void UIHomeAttention::InputNicknameChanged(const std::string& p_text) {
    // Text that is only partly typed leaves the rows alone; emptying the field is how the user
    // gets from a search result back to the followed players.
    if (p_text.empty()) RefreshList();
}

void UIHomeAttention::BtSearchCallback() {
    const std::string nickName = inputNickname ? inputNickname->text() : std::string();
    if (nickName.empty()) {
        Toast(PromptType::NicknameIsNull);
        return;
    }
    ServerMgr* server = ServerMgr::Instance();
    if (!server) return;
    // The nickname is put into the URL here, so typing on while the request runs does not change
    // what is searched.
    server->HTTP_ConnectionServer(ServerMgr::Url(HttpFunction::SearchPlayer, {nickName, Global::Platform()}), *this,
                                  [this](const std::string& reply) { ServerSearchCallback(reply); }, true);
}

void UIHomeAttention::ServerSearchCallback(const std::string& p_reply) {
    auto reply = ServerReply::Parse(p_reply, "UIHomeAttention.ServerSearchCallback");
    if (!reply) return;
    if (!reply->CodeIs("0")) {
        Toast(PromptType::AccountNoExist);
        return;
    }
    auto json = reply->Json("data");
    if (!json) return;
    auto found = ReadPlayer(*json);
    if (!found || !layoutVertical) return;
    // The rows are cleared only once the player has been read, so a malformed reply leaves the
    // previous list standing.
    home_widgets::ClearRows(layoutVertical->transform());
    AddRow(*found);
    layoutVertical->RefreshRectTransformSize();
}

std::optional<AttentionDataInfo> UIHomeAttention::ReadPlayer(const nlohmann::json& p_json) {
    // Returns std::nullopt, which converts to the empty optional, so each check can log its reason
    // and leave in one statement.
    const auto fail = [](const char* why) {
        eng::Log::Error("UIHomeAttention.ServerSearchCallback: ", why);
        return std::nullopt;
    };
    if (!p_json.is_object()) return fail("the found player is no JSON object");
    const auto id = p_json.find("playerId");
    const auto name = p_json.find("nickName");
    const auto lv = p_json.find("homeLv");
    // All three lookups are compared with end() before one is dereferenced, since an end iterator
    // must not be read.
    if (id == p_json.end() || name == p_json.end() || lv == p_json.end()) return fail("a member of the player is missing");
    auto playerId = eng::JsonAsInt64(*id);
    auto homeLv = eng::JsonAsInt32(*lv);
    if (!playerId || !homeLv || !name->is_string()) return fail("a member of the player is malformed");
    AttentionDataInfo info;
    info.playerId = *playerId;
    info.nickName = name->get<std::string>();
    info.homeLv = *homeLv;
    return info;
}
