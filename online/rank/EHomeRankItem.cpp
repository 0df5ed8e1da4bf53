/*
 * Builds a leaderboard row, fills it from a HomeRankDat and lets its look button open that
 * player's home. The row keeps its own copy of the data because the button acts later than Set:
 * BtLookCallback takes the playerId from the copy, and OnHomeReply puts the downloaded cabins into
 * it before starting the preview.
 */
#include "online/rank/EHomeRankItem.h"

#include "battle/run/GameMgr.h"
#include "core/config/WordTranslation.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UiWidgets.h"
#include "home/HomeInfo.h"
#include "online/ServerMgr.h"
#include "online/rank/RankRow.h"

namespace {

std::string Labelled(int word, int value) { return WordTranslation::GetWord(word) + "：" + std::to_string(value); }

}  // namespace

EHomeRankItem* EHomeRankItem::Build(eng::Transform& parent, const std::string& name, eng::Vector2 pos) {
    using namespace widgets;
    eng::GameObject* row = rank_row::Frame(parent, name, pos);
    auto* item = row->AddComponent<EHomeRankItem>();
    eng::Transform& t = row->transform();
    // Relies on rank_row::Frame having put an Image on the row, since the pointer is used at once
    // on the next line.
    item->imageBg = row->GetComponent<eng::Image>();
    // The neutral background is a starting state; Set chooses again for each player shown.
    item->imageBg->set_sprite(item->bg_other);
    item->objOne = rank_row::FirstMark(t);
    item->textRank = rank_row::RankText(t);
    item->textName = Label(*Rect(t, "TextName", {260.f, 50.f}, {-230.f, 30.f}), 32, eng::TextAnchor::MiddleLeft);
    item->textLv = Label(*Rect(t, "TextLv", {260.f, 36.f}, {-230.f, -26.f}), 24, eng::TextAnchor::MiddleLeft);
    item->textMaxEleLv = Label(*Rect(t, "TextMaxEleLv", {230.f, 36.f}, {40.f, 30.f}), 24, eng::TextAnchor::MiddleLeft);
    item->textEleCount = Label(*Rect(t, "TextEleCount", {230.f, 36.f}, {40.f, -26.f}), 24, eng::TextAnchor::MiddleLeft);
    item->textAttackWin = Label(*Rect(t, "TextAttackWin", {200.f, 36.f}, {260.f, 30.f}), 24, eng::TextAnchor::MiddleLeft);
    item->textDefenseWin =
        Label(*Rect(t, "TextDefenseWin", {200.f, 36.f}, {260.f, -26.f}), 24, eng::TextAnchor::MiddleLeft);
    item->btLook = WordButton(t, "BtLook", {120.f, 80.f}, {430.f, 0.f}, kLookWord, {0.2f, 0.5f, 0.8f, 1.f}, 28);
    UGUIEventListener::Get(*item->btLook)->onPointerClickNoParameter.AddListener(item, &EHomeRankItem::BtLookCallback);
    return item;
}

void EHomeRankItem::Set(const HomeRankDat& p_dat) {
    // Copies the whole record, so cabins downloaded for a player shown earlier are replaced too; a
    // row fresh from the board has none.
    _row = p_dat;
    if (objOne) objOne->SetActive(_row.rank == 1);
    if (textRank) textRank->set_text(std::to_string(_row.rank));
    if (textName) textName->set_text(_row.username);
    if (textLv) textLv->set_text(Labelled(kLvWord, _row.homeLevel));
    if (textMaxEleLv) textMaxEleLv->set_text(Labelled(kMaxEleLvWord, _row.maxGuardLevel));
    if (textAttackWin) textAttackWin->set_text(Labelled(kAttackWinWord, _row.assaultSucceedNumber));
    if (textDefenseWin) textDefenseWin->set_text(Labelled(kDefenseWinWord, _row.defendSucceedNumber));
    if (textEleCount) textEleCount->set_text(Labelled(kEleCountWord, _row.guardNumber));
    GameDataMgr* mgr = GameDataMgr::Instance();
    // A row whose playerId was absent holds the default 0. Without the test for 0, such a row
    // would be marked as the player's own whenever the local id is also 0.
    const bool self = mgr && _row.playerId != 0 && _row.playerId == mgr->gameData.playerId;
    if (imageBg) imageBg->set_sprite(self ? bg_self : bg_other);
}

void EHomeRankItem::BtLookCallback() {
    ServerMgr* server = ServerMgr::Instance();
    if (!server) return;
    server->HTTP_ConnectionServer(ServerMgr::Url(HttpFunction::GetUnitHomeDat, {_row.playerId}), *this,
                                  [this](const std::string& reply) { OnHomeReply(reply); }, true);
}

void EHomeRankItem::OnHomeReply(const std::string& p_reply) {
    auto home = OtherHomeInfo::ReadOtherHomeDataReply(p_reply);
    // Leaves before _row is touched, so a failed download keeps the row as it was and the button
    // can be pressed again.
    if (!home) return;
    _row.homeDats = std::move(home->homeDats);
    // The preview therefore receives at least one cabin, a default one when the home has none.
    if (_row.homeDats.empty()) _row.homeDats.emplace_back();
    if (GameMgr* game = GameMgr::Instance()) game->StartPreviewHome(_row.homeDats, _row.homeLevel);
}
