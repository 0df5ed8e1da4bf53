#pragma once
// The holder of a hero actor's orbiting magic: four elemental balls, four elemental swords and
// a shield granted by skills 27..35, the protection star of skill 14, and the fire and thunder
// auras of the equipment perks rangeFire and rangeThunder.
//
// ShowMagic(id) switches the id's object on and appends it to its list (balls or swords), then
// lays out both lists, balls first: a list of 1..4 entries takes the local turns about the
// vertical axis 0 | 0, 90 | 0, 120, 240 | 0, 45, 90, 135 by its count (each ball and sword is
// two-armed, so four look even); a list of another length stays as it is.
// ClearMagic hides the balls, swords, shield and star, empties both lists, then shows each aura
// while the player's hero's stats hold its perk. It hears GameMgr::eventEndGame with call-now.
// Every frame the holder moves to its target's position, keeping its own rotation.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class MagicMgr : public eng::Component {
public:
    // ---- links (scene set-up) ----
    eng::ObjectPtr<eng::GameObject> target;  // the actor followed (its object)
    eng::ObjectPtr<eng::GameObject> fireBall, iceBall, thunderBall, venomBall;
    eng::ObjectPtr<eng::GameObject> fireSword, iceSword, thunderSword, venomSword;
    eng::ObjectPtr<eng::GameObject> shield;
    eng::ObjectPtr<eng::GameObject> protectStar;
    eng::ObjectPtr<eng::GameObject> fireRange, thunderRange;

    // ---- operations ----
    void ShowMagic(int p_skillId);
    void ClearMagic();
    // Shows or hides the protection star.
    void set_protect(bool on);

    const std::vector<eng::ObjectPtr<eng::GameObject>>& balls() const { return _balls; }
    const std::vector<eng::ObjectPtr<eng::GameObject>>& swords() const { return _swords; }

    void Start() override;
    void LateUpdate() override;

    // Builds a holder with all its magic objects (the "Magic/MagicMgr" template's body).
    static MagicMgr* Create(eng::Transform* parent);

private:
    static void Layout(std::vector<eng::ObjectPtr<eng::GameObject>>& list);

    std::vector<eng::ObjectPtr<eng::GameObject>> _balls;
    std::vector<eng::ObjectPtr<eng::GameObject>> _swords;
};
