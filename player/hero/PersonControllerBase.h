#pragma once
// What every hero actor shares (the player's hero and the ranked opponents): the in-run level
// and experience with their change events, the links to the actor's skills, magic, ranked
// record and stats, and the heal. No virtual operations: each derived actor carries its own
// frame, shot and damage code.
//
// Experience: setting `exp` higher than it is first stores in `expCache` the part above the
// threshold of the current level (InGameExpConfig row `lv`), or 0 when it does not exceed it;
// a lower or equal value leaves `expCache` alone (the HUD levels up by setting `exp` to 0 and
// the next skill pick hands the cache back). A missing row for `lv` leaves the cache at 0 and
// logs. Then the value is stored and `eventExp` raised.
#include <memory>

#include "core/events/FreeEventListener.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class MagicMgr;
class Property;
struct PvpVirtualPlayerDat;
class SkillMgr;

class PersonControllerBase : public eng::Component {
public:
    PersonControllerBase();
    ~PersonControllerBase() override;

    // ---- links ----
    // Free skill picks still granted by ranked revives (3 at run start).
    int reviveUpgradeTimes = 0;
    eng::ObjectPtr<MagicMgr> magicInstance;
    eng::ObjectPtr<SkillMgr> mSkillMgr;
    // Set by the run manager before a ranked run; null otherwise.
    PvpVirtualPlayerDat* pvpVirtualDat = nullptr;

    // ---- level and experience ----
    FreeEventListener eventExp;
    FreeEventListener eventLv;
    int expCache() const { return _expCache; }
    int exp() const { return _exp; }
    void set_exp(int value);
    int lv() const { return _lv; }
    void set_lv(int value);

    // True from room entry until the actor takes damage (an uninjured boss room brings the devil).
    bool noInjury = false;

    // ---- stats ----
    // Null until the actor has made its stats (the hero: once the player is logged in).
    Property* property() const { return _property.get(); }
    void set_property(std::shared_ptr<Property> value) { _property = std::move(value); }

    // Sound "RecoverHP", effect "HealOnce" 4.5 above the actor, with `p_prompt` a green "+N"
    // text (size 60) 4 above; then hp + p_hp through the clamping setter. Nothing at all while
    // hp is 0 or less: a dead actor waiting for its revive panel stays dead.
    void RecoverHp(int p_hp, bool p_prompt);

protected:
    int _expCache = 0;
    int _exp = 0;
    int _lv = 1;
    std::shared_ptr<Property> _property;
};
