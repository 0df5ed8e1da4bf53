/*
 * Keeps one grid cell's item list, its models and its tag objects in step. CreateBaseObj adds an
 * item and its model, ClearBaseObj takes the top one off, and both update the arrow target held by
 * the grid layout. The last entry of each list is the top, which is what baseObj and itemDat read.
 * Adding does not test for room, so callers ask HaveSpace first.
 */
#include "home/EditorBgItem.h"

#include "battle/floor/EMiniMapMgr.h"
#include "battle/room/BaseObject.h"
#include "battle/room/Level.h"
#include "battle/run/GameMgr.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/save/GameDataMgr.h"
#include "engine/platform/Log.h"
#include "engine/scene/Resources.h"
#include "engine/time/Engine.h"
#include "home/HomeEditorLayout.h"

namespace {

bool InRaid() {
    GameMgr* game = GameMgr::Instance();
    return game && game->chapterType == ChapterType::Home;
}

// Integer division picks the thousand block: 1000 to 1999 give 1, while 2000 gives 2.
bool IsMonster(int id) { return id / 1000 == 1; }
bool IsDecoration(int id) { return id / 1000 == 3; }

void Show(const eng::ObjectPtr<eng::GameObject>& obj, bool shown) {
    if (obj) obj->SetActive(shown);
}

}  // namespace

BaseObject* EditorBgItem::baseObj() const {
    return baseObjPool.empty() ? nullptr : baseObjPool.back().get();
}

// The record belongs to the item type, so cells with the same top id reach the same one.
HomeEditEleDat* EditorBgItem::itemDat() const {
    const HomeLayoutDat* top = lastItem();
    GameDataMgr* data = GameDataMgr::Instance();
    return top && data ? &data->GetHomeEditItem(top->id) : nullptr;
}

void EditorBgItem::set_tagColor(TagColor value) {
    _tagColor = value;
    Show(objTag_green, value == TagColor::Green);
    Show(objTag_red, value == TagColor::Red);
    // Only None chooses between the cell markings; green and red leave them as they are. A change
    // made by set_locking therefore shows at the next set_tagColor(None).
    if (value == TagColor::None) {
        Show(objTag_cell_white, _locking);
        Show(objTag_cell, !_locking);
    }
}

bool EditorBgItem::IsRepeat(int p_id) {
    if (!IsDecoration(p_id)) return false;
    const HomeEditorItemConfig* row = ConfigLoadMgr::homeEditorConfigMgr.GetData(p_id);
    // An id without a config row counts as not stackable.
    return row && row->chong == 1;
}

bool EditorBgItem::HaveSpace(int p_id) const {
    switch (_items->size()) {
        case 0: return true;
        // A stackable decoration and a monster differ in IsRepeat and may share; two monsters do
        // not differ and may not.
        case 1: return CanShare(_items->front().id, p_id);
        default: return false;
    }
}

void EditorBgItem::CreateBaseObj(const std::vector<HomeLayoutDat>& p_items) {
    for (const HomeLayoutDat& item : p_items) CreateBaseObj(item);
}

void EditorBgItem::CreateBaseObj(const HomeLayoutDat& p_item) {
    const bool bottom = IsDecoration(p_item.id);
    if (bottom)
        _items->insert(_items->begin(), p_item);
    else
        _items->push_back(p_item);

    const eng::Vector3 at = transform().position();
    if (InRaid() && IsMonster(p_item.id)) {
        EMiniMapMgr* floors = EMiniMapMgr::Instance();
        Level* room = floors ? floors->currentLevel() : nullptr;
        // Falls back to the room this cell sits in when the map manager is absent or has no
        // current room.
        if (!room) room = GetComponentInParent<Level>();
        if (room)
            room->CreateEnemy(p_item, at);
        else
            eng::Log::Error("EditorBgItem: no room to spawn home monster ", p_item.id, " in");
        return;
    }

    const eng::Quaternion turn = IsMonster(p_item.id) ? eng::Quat::Euler(0.f, 180.f, 0.f) : eng::Quat::identity;
    eng::GameObject* model = eng::Resources::Instantiate(HomeEditorLayout::GetItemPath(p_item), at, turn, &transform());
    BaseObject* base = model ? model->GetComponent<BaseObject>() : nullptr;
    if (!base) {
        eng::Log::Error("EditorBgItem: home item ", p_item.id, " has no model with a BaseObject");
        // A model without a BaseObject cannot enter the pool, so ClearBaseObj could never remove
        // it; it is destroyed here.
        if (model) eng::Destroy(model);
    } else if (bottom) {
        baseObjPool.insert(baseObjPool.begin(), base);
    } else {
        baseObjPool.emplace_back(base);
    }
    // Runs after the pool has changed, so the arrow gets the present top. A decoration slid under
    // another model leaves the arrow on that model.
    SetEditState(true);
}

void EditorBgItem::ClearBaseObj() {
    // Cleared before the model is destroyed, so the arrow does not keep following it. In a cell of
    // two, the lower item stays but the arrow is not moved to it.
    if (HomeEditorLayout* layout = _editorLayout.get()) layout->objArrowTarget = nullptr;
    set_tagColor(TagColor::None);
    BaseObject* top = baseObj();
    if (!top) return;
    eng::Destroy(&top->gameObject());
    if (!_items->empty()) _items->pop_back();
    baseObjPool.pop_back();
}

void EditorBgItem::SetEditState(bool p_value) {
    HomeEditorLayout* layout = _editorLayout.get();
    if (!layout) return;
    // An empty cell also ends with a null target, even when p_value is true.
    BaseObject* top = p_value ? baseObj() : nullptr;
    layout->objArrowTarget = top ? &top->gameObject() : nullptr;
}

void EditorBgItem::Start() {
    set_tagColor(TagColor::None);
    if (InRaid()) {
        // Must follow set_tagColor(None), which has just switched one of the two markings on.
        Show(objTag_cell, false);
        Show(objTag_cell_white, false);
    }
}
