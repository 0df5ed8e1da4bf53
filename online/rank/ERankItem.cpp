/*
 * Builds and fills one row of the ranked board. Build creates the widgets on a frame from
 * rank_row, and Set can be called again on the same row to show another player. Set takes its
 * record by non-const reference because it writes the clamped dan back, so the caller's copy
 * changes as well.
 */
#include "online/rank/ERankItem.h"

#include <algorithm>

#include "core/app/Global.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/config/WordTranslation.h"
#include "core/ui/UiWidgets.h"
#include "engine/codec/Text.h"
#include "engine/platform/Log.h"
#include "online/pvp/PvpMgr.h"
#include "online/rank/RankDat.h"
#include "online/rank/RankRow.h"

ERankItem* ERankItem::Build(eng::Transform& parent, const std::string& name, eng::Vector2 pos) {
    using namespace widgets;
    eng::GameObject* row = rank_row::Frame(parent, name, pos);
    auto* item = row->AddComponent<ERankItem>();
    eng::Transform& t = row->transform();
    item->imageBg = row->GetComponent<eng::Image>();
    item->imageBg->set_sprite(item->bg_other);
    item->objOne = rank_row::FirstMark(t);
    item->textRank = rank_row::RankText(t);
    item->dan = Picture(*Rect(t, "Dan", {90.f, 90.f}, {-300.f, 0.f}), {1.f, 1.f, 1.f, 1.f});
    item->textName = Label(*Rect(t, "TextName", {300.f, 50.f}, {-90.f, 24.f}), 32, eng::TextAnchor::MiddleLeft);
    item->textLv = Label(*Rect(t, "TextLv", {300.f, 40.f}, {-90.f, -26.f}), 24, eng::TextAnchor::MiddleLeft,
                         {0.8f, 0.85f, 0.9f, 1.f});
    item->textDan = Label(*Rect(t, "TextDan", {200.f, 50.f}, {190.f, 0.f}), 28);
    item->textScore = Label(*Rect(t, "TextScore", {120.f, 50.f}, {380.f, 0.f}), 34, eng::TextAnchor::MiddleCenter,
                            {1.f, 0.85f, 0.3f, 1.f});
    item->textKill = Label(*Rect(t, "TextKill", {1.f, 1.f}, {0.f, 0.f}, {0.5f, 0.5f}, false), 20);
    item->textDeath = Label(*Rect(t, "TextDeath", {1.f, 1.f}, {0.f, 0.f}, {0.5f, 0.5f}, false), 20);
    return item;
}

void ERankItem::Set(RankDat& p_dat) {
    if (objOne) objOne->SetActive(p_dat.rank == 1);
    if (textRank) textRank->set_text(std::to_string(p_dat.rank));
    if (textName) textName->set_text(p_dat.username);
    if (textLv) textLv->set_text(eng::Format(WordTranslation::GetWord(kFightWord), p_dat.combat));
    // A dan of 9 becomes 6 and a dan of 0 becomes 1. This must precede the config lookup and also
    // the score below, whose equality test would miss a dan above the top.
    p_dat.dan = std::clamp(p_dat.dan, 1, PvpMgr::kTopDan);
    if (const DanConfig* row = ConfigLoadMgr::danConfigMgr.GetData(p_dat.dan)) {
        if (dan) dan->set_sprite("Image/" + std::string(row->icon));
        if (textDan) textDan->set_text(PvpMgr::DanName(*row, p_dat.star));
    } else {
        // The badge and the dan name keep what they showed before; the score and the background
        // are still updated.
        eng::Log::Error("ERankItem: no DanConfig row for dan ", p_dat.dan);
    }
    // At dan 6 a star value of 17 shows as "x17"; at a lower dan the value passes through
    // StarCountShow first.
    const int shown = p_dat.dan == PvpMgr::kTopDan ? p_dat.star : PvpMgr::StarCountShow(p_dat.star);
    if (textScore) textScore->set_text("x" + std::to_string(shown));
    // The empty check comes first because a row without an account would otherwise match an empty
    // cached account and be marked as the player's own.
    const bool self = !p_dat.userID.empty() && p_dat.userID == Global::accountCache();
    if (imageBg) imageBg->set_sprite(self ? bg_self : bg_other);
}
