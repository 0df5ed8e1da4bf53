/*
 * Fills one reward card from a config row and slides it to a new place, reporting the end of the
 * slide through onMoveEnd.
 */
#include "menus/rewards/ELevelReward.h"

#include "core/config/Configs.h"
#include "core/config/WordTranslation.h"
#include "core/save/GameDataMgr.h"
#include "engine/codec/Text.h"
#include "engine/tween/Tween.h"

void ELevelReward::Set(const LevelRewardConfig& row) {
    // Keeps the address only, so the row must outlive the card.
    config = &row;
    if (chapterNumber) chapterNumber->set_text(eng::Format(WordTranslation::GetWord(351), row.id / 1000));
    if (floorNumber) floorNumber->set_text(std::to_string(row.id % 1000));
    GameDataMgr* mgr = GameDataMgr::Instance();
    // Row ids pack chapter * 1000 + floor, so chapter 2 with floor 15 passed gives 2015, and row
    // 2020 is still ahead.
    const int progress = mgr ? mgr->gameData.unlockChapter() * 1000 + mgr->gameData.passFloor() : 0;
    const bool ahead = progress < row.id;
    if (bg) {
        bg->set_sprite(ahead ? bg_dark : bg_light);
        bg->set_color(ahead ? eng::Color{0.3f, 0.3f, 0.35f, 1.f} : eng::Color{0.95f, 0.8f, 0.4f, 1.f});
    }
}

void ELevelReward::MoveTo(const eng::Vector3& pos, float seconds) {
    // The tween may outlive the card; the checked pointer then makes its completion do nothing.
    eng::ObjectPtr<ELevelReward> self(this);
    eng::Tween::LocalMove(transform(), pos, seconds).SetEase(eng::Ease::Linear).OnComplete([self] {
        if (self) self->MoveEnd();
    });
}

void ELevelReward::MoveEnd() {
    if (onMoveEnd) onMoveEnd(*this);
}
