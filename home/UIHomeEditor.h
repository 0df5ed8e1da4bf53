#pragma once
// The home layout editor (panel_uihomeeditor), over the home editor scene: a dropdown picks the
// cabin, three bars list the items in stock (monsters, facilities, decorations), and the player
// drags items from a bar onto the cabin grid (GameMgr::homeEditorLevel's editorLayout), taps a
// placed item to select it, taps it again to lift and move it, deletes it back into stock,
// clears the cabin, opens the home shop, saves, test-raids the own home or goes back.
//
// Each frame, three steps in this order (the UI's pointer events run before them, so a bar
// entry's pointer-down arms a drag in the same frame):
//   1. press: an armed bar item starts a drag (selection dropped, a model follows the pointer,
//      with a copy of the entry's icon over the UI); otherwise a tap that is not over the UI
//      casts a ray from the main camera (100 units, layer 15 top faces) and visits the cells in
//      order: an occupied cell within 1.0 of the hit that is not selected takes the selection
//      (green, the arrow, objDelete under it; a later tapped cell takes it over), the selected
//      one lifts its top item instead and the tap ends there;
//   2. release: with no drop target the cell a lifted item came from is the target; a target
//      that is unlocked and has space takes the item (a bar item leaves the stock) and becomes
//      the selection; a refused lifted item goes back onto its own cell, a refused bar item
//      stays in stock; the dragged model and icon go away;
//   3. drag: the same ray moves the model; the first cell within 1.0 snaps it and becomes the
//      target, red when refused (locked or no space) and green otherwise, with a sound only
//      when its tag changes; every other cell goes back to no tag. No hit changes nothing, so a
//      release then drops on the cell last highlighted.
// Stock changes stay in memory; the grid reaches the save record's cabin at Save, Back, Test,
// Clear, a cabin switch (the cabin left) and Shop (without writing), and SaveHomeDat writes the
// record with guardCount (cells holding a monster) and guardMaxLv (their highest stock level,
// at least 1).
#include <cstdint>
#include <optional>
#include <string>

#include "core/save/HomeDat.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"

class EditorBgItem;
class EHomeEditorItem;
class HomeEditorLayout;
class HorizontalLayoutGroupCustom;

class UIHomeEditor : public eng::Component {
public:
    static constexpr int kCabinWord1 = 610;
    static constexpr int kCabinWord2 = 611;
    static inline const char* const kCabin3 = "船舱3";
    static constexpr int kTestChapter = 3001;
    static constexpr float kRayLength = 100.f;
    static constexpr uint32_t kRayMask = 1u << 15;  // the surface under the grid
    static constexpr float kPickRadius = 1.f;
    static inline const eng::Vector3 kDeleteOffset{0.f, 0.f, 1.6f};  // objDelete under the cell
    static inline const char* const kMoveSound = "jiayuan_move";
    static inline const char* const kWrongMoveSound = "jiayuan_movewrong";

    static UIHomeEditor* Instance() { return _instance.get(); }

    // ---- scene links ----
    eng::ObjectPtr<eng::GameObject> teachMask, objEdit, objDelete;
    eng::ObjectPtr<eng::GameObject> btBack, btSave, btClear, btDelete, btAffirm, btShop, btTest;
    eng::ObjectPtr<HorizontalLayoutGroupCustom> layoutHorizontal_monstor, layoutHorizontal_facility,
        layoutHorizontal_garniture;
    eng::ObjectPtr<eng::Toggle> toggle_monstor, toggle_facility, toggle_garniture;
    eng::ObjectPtr<eng::Dropdown> dropMap;

    // ---- operations ----
    // Arms a drag of a new item of the entry's type at its stock level.
    void SelectItem(EHomeEditorItem* p_item);
    // Adds to the stock of the dragged entry's type; the bars are rebuilt when it reaches 0.
    void RefreshItemCount(int p_value);
    void RefreshEditItem();
    void SaveHomeDat(bool p_showPrompt);
    void ClearDeleteState();

    // ---- handlers ----
    void BtBackCallback();
    void BtSaveCallback();
    void BtClearCallback();
    void BtDeleteCallback();
    void BtAffirmCallback();
    void BtShopCallback();
    void BtTestCallback();
    void ToggleMonstorCallback(bool p_value);
    void ToggleFacilityCallback(bool p_value);
    void ToggleGarnitureCallback(bool p_value);
    void DropdownMapCallback(int p_value);

    // ---- what the frame step works on (read by tests) ----
    const std::optional<HomeLayoutDat>& selectedItem_inCell() const { return _selectedItem_inCell; }
    int lastMapIndex() const { return _lastMapIndex; }
    bool isPress() const { return _isPress; }
    EditorBgItem* selectedCell() const { return _editorBgCell_delete.get(); }
    eng::GameObject* draggedModel() const { return _obj.get(); }
    eng::GameObject* draggedIcon() const { return _objIcon.get(); }
    // The cabin grid of the editor scene, or null while there is none.
    static HomeEditorLayout* Grid();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void BuildTree();
    void RefreshDropdown();
    void Press();
    void Release();
    void Drag();
    // The layer-15 point under the pointer, if the ray meets the surface.
    static std::optional<eng::Vector3> PointerHit();
    void Select(EditorBgItem& cell);
    void ShowDeleteUnder(const eng::Vector3& world);
    // Removes the top item of the cell back into stock; false for an empty cell.
    static bool ReturnTopItem(EditorBgItem& cell);
    void ClearDrag();

    std::optional<HomeLayoutDat> _selectedItem_inCell;
    eng::ObjectPtr<EHomeEditorItem> _selectedItem_ui;
    int _lastMapIndex = 0;
    bool _isPress = false;
    eng::ObjectPtr<eng::GameObject> _obj;
    eng::ObjectPtr<eng::GameObject> _objIcon;
    eng::ObjectPtr<EditorBgItem> _editorBgCell;         // drop target
    eng::ObjectPtr<EditorBgItem> _editorBgCell_delete;  // the selected cell
    eng::ObjectPtr<EditorBgItem> _editorBgCell_last;    // where a lifted item came from

    static inline eng::ObjectPtr<UIHomeEditor> _instance;
};
