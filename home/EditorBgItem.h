#pragma once
// One cell of a cabin grid (HomeEditorLayout): the items stacked in it, bottom first, with
// their models, the four tag objects (green, red, plain cell marking, locked cell marking) and
// the stacking rule.
//
// A cell holds zero, one or two items. Two items share a cell exactly when one of them is a
// stackable decoration (a 3000-3999 row with chong 1) and the other is not (HaveSpace).
//
// CreateBaseObj of one item:
//   1. a decoration (3000-3999) goes to the bottom (index 0), anything else on top;
//   2. in a home raid a monster (1000-1999) is spawned by the current room (Level::CreateEnemy
//      at the cell's world position) and gets no model; nothing else happens for it;
//   3. otherwise its model "LevelPrefab/home/" + model is made at the cell's world position
//      under the cell, a monster turned 180 degrees about the vertical axis; its BaseObject
//      goes to baseObjPool at the same index as the item went;
//   4. the grid's arrow follows the cell's top model.
// ClearBaseObj: the arrow target cleared, tag None; a top model is destroyed with the last
// entries of items and baseObjPool; an empty cell stays as it is.
// Start (the frame after creation): tag None; in a home raid both cell markings are hidden.
//
// The item list is shared: the grid hands it out through GetMapDat, so a layout taken from the
// grid follows the cell's later edits until the grid is rebuilt.
#include <memory>
#include <vector>

#include "core/save/HomeDat.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "home/TagColor.h"

class BaseObject;
class HomeEditorLayout;
class HomeEditEleDat;

// One cell's item list, bottom first, as the cell and the layouts taken from it share it.
using CellItems = std::shared_ptr<std::vector<HomeLayoutDat>>;

class EditorBgItem : public eng::Component {
public:
    // ---- scene links (the cell template) ----
    eng::ObjectPtr<eng::GameObject> objTag_green, objTag_red, objTag_cell, objTag_cell_white;

    // ---- state ----
    bool locking() const { return _locking; }
    void set_locking(bool value) { _locking = value; }
    std::vector<eng::ObjectPtr<BaseObject>> baseObjPool;  // models, in the order of items
    const std::vector<HomeLayoutDat>& items() const { return *_items; }
    const CellItems& sharedItems() const { return _items; }
    // The top item, or null for an empty cell.
    const HomeLayoutDat* lastItem() const { return _items->empty() ? nullptr : &_items->back(); }
    // The top model, or null.
    BaseObject* baseObj() const;
    // The stock record of the top item (GameDataMgr::GetHomeEditItem), or null for an empty
    // cell or without a data manager. Valid until the stock list changes.
    HomeEditEleDat* itemDat() const;
    TagColor tagColor() const { return _tagColor; }
    void set_tagColor(TagColor value);

    // ---- the stacking rule ----
    // A stackable decoration.
    static bool IsRepeat(int p_id);
    // Whether an item of `p_addedId` may join a cell whose only item is `p_presentId`.
    static bool CanShare(int p_presentId, int p_addedId) { return IsRepeat(p_presentId) != IsRepeat(p_addedId); }
    bool HaveSpace(int p_id) const;

    // ---- items ----
    void CreateBaseObj(const HomeLayoutDat& p_item);
    void CreateBaseObj(const std::vector<HomeLayoutDat>& p_items);
    void ClearBaseObj();
    // True points the grid's arrow at the top model; false takes the arrow away.
    void SetEditState(bool p_value);
    void SetHomeEditorLayout(HomeEditorLayout* p_layout) { _editorLayout = p_layout; }
    HomeEditorLayout* editorLayout() const { return _editorLayout.get(); }

    void Start() override;

private:
    bool _locking = false;
    CellItems _items = std::make_shared<std::vector<HomeLayoutDat>>();
    eng::ObjectPtr<HomeEditorLayout> _editorLayout;
    TagColor _tagColor = TagColor::None;
};
