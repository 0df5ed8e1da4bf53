/*
 * Keeps the experience, level and healing rules of an actor. The setters store their value before
 * sending the event, so listeners read the new state, and set_exp keeps what exceeds the level's
 * need in _expCache for PersonController::EventSkillSelect to pay back.
 */
#include "player/hero/PersonControllerBase.h"

#include <string>

#include "battle_ui/hud/UIHudTextMgr.h"
#include "core/audio/AudioMgr.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/effects/EffectManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/Transform.h"
#include "player/hero/PvpVirtualPlayerDat.h"
#include "player/stats/Property.h"

PersonControllerBase::PersonControllerBase() = default;
PersonControllerBase::~PersonControllerBase() = default;

void PersonControllerBase::set_exp(int value) {
    // Only a rise recomputes the leftover; setting 0 must keep it, or EventSkillSelect would find
    // nothing to pay back.
    if (value > _exp) {
        const InGameExpConfig* row = ConfigLoadMgr::inGameExpConfigMgr.GetData(_lv);
        if (!row) {
            eng::Log::Error("PersonControllerBase: no InGameExpConfig row for level ", _lv);
            _expCache = 0;
        } else {
            // With a need of 100, 130 leaves 30 and exactly 100 leaves 0.
            _expCache = value > row->exp ? value - row->exp : 0;
        }
    }
    _exp = value;
    eventExp.SendEvent();
}

void PersonControllerBase::set_lv(int value) {
    _lv = value;
    if (pvpVirtualDat) pvpVirtualDat->lv = value;
    eventLv.SendEvent();
}

void PersonControllerBase::RecoverHp(int p_hp, bool p_prompt) {
    if (!_property || _property->hp() <= 0) return;  // no heal lifts a dead actor before its revive
    const eng::Vector3 at = transform().position();
    if (AudioMgr* audio = AudioMgr::Instance()) audio->Play("RecoverHP");
    if (EffectManager* fx = EffectManager::Instance()) fx->Play("HealOnce", at + eng::Vector3(0.f, 4.5f, 0.f));
    if (p_prompt)
        if (UIHudTextMgr* hud = UIHudTextMgr::Instance())
            hud->CreateText(at + eng::Vector3(0.f, 4.f, 0.f), "+" + std::to_string(p_hp), HudColor::green, 60);
    // The prompt shows p_hp as passed in, not the measured change.
    _property->set_hp(_property->hp() + p_hp);
}
