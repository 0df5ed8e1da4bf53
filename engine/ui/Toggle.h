#pragma once
// An on/off switch, alone or in a group where at most one is on.
#include <vector>

#include "engine/ui/Selectable.h"

namespace eng {

class Toggle;

// Keeps at most one of its toggles on. Unless switching off is allowed, the one that is on stays
// on when the player presses it again or code switches it off.
class ToggleGroup : public UIBehaviour {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void set_allowSwitchOff(bool on) { allowSwitchOff_ = on; }

    // Switches every other member off, telling their listeners or not.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Members in the order they joined.
    const std::vector<ObjectPtr<Toggle>>& toggles() const { return toggles_; }

private:
    friend class Toggle;
    void Register(Toggle& t);
    void Unregister(Toggle& t);
    std::vector<ObjectPtr<Toggle>> toggles_;
    bool allowSwitchOff_ = false;
};

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UIEvent<bool> onValueChanged;
    // The check mark, enabled while the toggle is on. A mark given after the toggle woke is
    // brought in line at its start and by every setting of the value, changed or not.
    ObjectPtr<Graphic> graphic;

    bool isOn() const { return isOn_; }
    // Calls onValueChanged when the value changes, and also when a group refuses to switch
    // its only toggle off (with true), so switching off and on again always calls it.
    void set_isOn(bool on) { Set(on, true); }
    // The same without calling any listener, of this toggle or of the group's others.
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* group() const { return group_.get(); }
    // Joining while on switches the group's other members off.
    void set_group(ToggleGroup* g);

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    // The check mark follows the value from the start, also when it was linked after the
    // toggle was added (a switch built off would otherwise show on until first changed).
    void Awake() override { UpdateGraphic(); }
    void OnEnable() override { UpdateGraphic(); }
    void Start() override { UpdateGraphic(); }
    void OnDestroy() override;

private:
    void Set(bool on, bool notify);
    void UpdateGraphic();
    bool isOn_ = false;
    ObjectPtr<ToggleGroup> group_;
};

}  // namespace eng
