/*
 * Builds a scoreboard row in code and fills it from one participant's record. Build stores the
 * widgets in the item, and Set can be called again whenever the figures change, since it
 * overwrites the texts and picks the background anew.
 */
#include "online/pvp/EPvpItem.h"

#include "battle/run/GameMgr.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/config/WordTranslation.h"
#include "core/ui/UiWidgets.h"
#include "engine/codec/Text.h"
#include "engine/platform/Log.h"
#include "online/pvp/PvpMgr.h"
#include "player/hero/PvpVirtualPlayerDat.h"

EPvpItem* EPvpItem::Build(eng::Transform& parent, const std::string& name, eng::Vector2 pos) {
    using namespace widgets;
    eng::GameObject* row = Rect(parent, name, {960.f, 110.f}, pos);
    auto* item = row->AddComponent<EPvpItem>();
    eng::Transform& t = row->transform();
    // A new row starts with the background of the other players; Set decides whether it is the
    // player's own.
    item->imageBg = Picture(*row, {0.16f, 0.18f, 0.28f, 1.f}, false, item->bg_other);
    item->dan = Picture(*Rect(t, "Dan", {80.f, 80.f}, {-420.f, 0.f}), {1.f, 1.f, 1.f, 1.f});
    item->textName = Label(*Rect(t, "TextName", {300.f, 50.f}, {-210.f, 22.f}), 32, eng::TextAnchor::MiddleLeft);
    item->textLv = Label(*Rect(t, "TextLv", {300.f, 40.f}, {-210.f, -26.f}), 24, eng::TextAnchor::MiddleLeft,
                         {0.8f, 0.85f, 0.9f, 1.f});
    item->textDan = Label(*Rect(t, "TextDan", {180.f, 50.f}, {60.f, 0.f}), 28);
    item->textKill = Label(*Rect(t, "TextKill", {100.f, 50.f}, {210.f, 0.f}), 34);
    item->textDeath = Label(*Rect(t, "TextDeath", {100.f, 50.f}, {310.f, 0.f}), 34);
    item->textScore = Label(*Rect(t, "TextScore", {100.f, 50.f}, {410.f, 0.f}), 34, eng::TextAnchor::MiddleCenter,
                            {1.f, 0.85f, 0.3f, 1.f});
    return item;
}

void EPvpItem::Set(const PvpVirtualPlayerDat& dat) {
    if (textName) textName->set_text(dat.name);
    // The level is appended to its word, while the fight word is a format text that takes the
    // value in its placeholder.
    if (textLv)
        textLv->set_text(WordTranslation::GetWord(kLevelWord) + std::to_string(dat.lv) + "  " +
                         eng::Format(WordTranslation::GetWord(kFightWord), dat.fightValue));
    if (textKill) textKill->set_text(std::to_string(dat.kill));
    if (textDeath) textDeath->set_text(std::to_string(dat.death));
    if (textScore) textScore->set_text(std::to_string(dat.score));
    const GameMgr* game = GameMgr::Instance();
    // Rows are matched by instanceId, not by name, so two participants with the same name stay
    // distinct. Without a run manager no row counts as the player's own.
    const bool self = game && dat.instanceId == game->selfPlayer_dat.instanceId;
    if (imageBg) imageBg->set_sprite(self ? bg_self : bg_other);

    const DanConfig* row = ConfigLoadMgr::danConfigMgr.GetData(dat.dan);
    // Checked last, so a missing dan row costs only the badge and dan name; the texts and
    // background above are already up to date.
    if (!row) {
        eng::Log::Error("EPvpItem: no DanConfig row for dan ", dat.dan);
        return;
    }
    // Here dan is the badge image of this row, while dat.dan is the number that selected the
    // configuration.
    if (dan) dan->set_sprite("Image/" + std::string(row->icon));
    if (textDan) textDan->set_text(PvpMgr::DanName(*row, dat.star));
}
