#pragma once
// The synthesis result: the three consumed pieces swing, fly together into the new piece, and
// a card shows what changed. The panel table activates it once at start-up: it saves its three
// items' positions, binds a click anywhere on itself to BtCloseCallback, becomes the instance
// and hides.
//
// Set(slots), then a routine:
//   1. shown, card hidden, both effects stopped; the target id is slot 0's nextId and the target
//      level slot 0's level; the three items shown with the slots' ids at their saved places;
//      the target hidden; closing blocked, the close hint hidden;
//   2. each item swings between -5 and 5 degrees (0.02 s a way, looping); 1 s;
//   3. the first effect; every item moves onto the target in 0.2 s and hides on arrival; 0.3 s;
//   4. the second effect; the target shows the new piece with a punch of its scale over 1 s; the
//      card: colour word and colour by the new colour, then the name; lv1 / lv2 the maxLv of the
//      consumed and the new id; the stat title by kind (251 weapon and gloves, 175 clothes, 176
//      pet); "+" and the main stat of each id at the target level; a new-skill line with the
//      last skill of the new id when its list is not empty, its colour is 4 or lower and its
//      first entry is not "0"; 2 s;
//   5. closable, the close hint shown.
// Clicks before step 5 (3.3 s) do nothing.
#include <array>

#include "engine/anim/ParticleEffect.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

class EquipItem;
class EquipItem_Box;

class UIEquipSynthAni : public eng::Component {
public:
    static constexpr float kSwingDegrees = 5.f;
    static constexpr float kSwingStep = 0.02f;

    static UIEquipSynthAni* Instance() { return _instance.get(); }

    // ---- scene links ----
    std::array<eng::ObjectPtr<eng::ParticleEffect>, 2> particles;
    std::array<eng::ObjectPtr<EquipItem_Box>, 3> items;
    eng::ObjectPtr<EquipItem_Box> targetItem;
    eng::ObjectPtr<eng::GameObject> objProperty, objNewProperty, objClose;
    eng::ObjectPtr<eng::Text> textEquipName, lv1, lv2, propertyTitle, property1, property2, newProperty;

    // ---- state ----
    std::array<eng::Vector3, 3> poss{};
    bool canNotClose = false;
    int targetEquipId = 0;
    int targetLv = 1;

    void Set(const std::array<EquipItem*, 3>& p_items);
    void MoveEnd(EquipItem_Box& item);
    void BtCloseCallback();

    void Awake() override;
    void Start() override;

private:
    void BuildTree();
    void FillCard(int consumedId);
    eng::Routine Play(int consumedId);

    std::array<eng::Tween, 3> _swings;  // each item's swing, ended when it arrives

    static inline eng::ObjectPtr<UIEquipSynthAni> _instance;
};
