/*
 * Edits the cabins of a home by drag and drop between the stock bars and the cells of the grid.
 * SelectItem arms a stock entry, Update turns the pointer into Press, Drag and Release, and
 * Release places the item or puts a lifted one back. _selectedItem_inCell is the item in hand;
 * _selectedItem_ui is set beside it only when the item comes from a bar. _lastMapIndex names the
 * cabin that SaveHomeDat writes the grid to, so a cabin switch has to save before changing it.
 */
#include "home/UIHomeEditor.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battle/room/BaseObject.h"
#include "battle/room/Level.h"
#include "battle/run/GameMgr.h"
#include "core/app/Global.h"
#include "core/audio/AudioMgr.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/config/WordTranslation.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/HorizontalLayoutGroupCustom.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UiWidgets.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Resources.h"
#include "engine/time/Engine.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollRect.h"
#include "home/EHomeEditorItem.h"
#include "home/EditorBgItem.h"
#include "home/HomeEditorLayout.h"
#include "home/HomeItemWidgets.h"
#include "menus/UITeach.h"
#include "player/hero/PersonController.h"

namespace {

// Words of the editor's own labels.
constexpr int kWordBack = 3150;
constexpr int kWordSave = 3151;
constexpr int kWordClear = 3152;
constexpr int kWordShop = 3153;
constexpr int kWordTest = 3154;
constexpr int kWordDelete = 3155;
constexpr int kWordAffirm = 3156;

// Cells whose first guard is a monster, over all cabins, and their highest stock level.
void CountGuards(GameDataMgr& dataMgr) {
    GameData& data = dataMgr.gameData;
    // With no guard in any cabin the record gets a count of 0 and a level of 1, because maxLv
    // starts at 1 and is only ever raised.
    int count = 0, maxLv = 1;
    for (const HomeDat& cabin : data.homeDats)
        for (const HomeLayoutDats& cell : cabin.dat) {
            const int guard = cell.ContainsGuard();
            // A negative result means the cell holds no guard; it must not reach HomeEditItemLv as
            // an item id.
            if (guard < 0) continue;
            ++count;
            maxLv = std::max(maxLv, dataMgr.HomeEditItemLv(guard));
        }
    data.guardCount = count;
    data.guardMaxLv = maxLv;
}

HomeDat& Cabin(GameData& data, int index) {
    // Grows the list so that the index exists: with one cabin stored, index 2 resizes it to three
    // and leaves cabin 1 default-made. The index must not be negative. A later resize can move the
    // cabins, so the returned reference is for immediate use.
    if (static_cast<int>(data.homeDats.size()) <= index) data.homeDats.resize(static_cast<size_t>(index) + 1);
    return data.homeDats[static_cast<size_t>(index)];
}

// The scroll view of a bar: the content's grandparent.
eng::GameObject* ScrollOf(HorizontalLayoutGroupCustom* bar) {
    // Relies on the nesting made in BuildTree, scroll view over viewport over content; another
    // level between them would make ShowBar switch the wrong object.
    eng::Transform* viewport = bar ? bar->transform().parent() : nullptr;
    eng::Transform* scroll = viewport ? viewport->parent() : nullptr;
    return scroll ? &scroll->gameObject() : nullptr;
}

void ShowBar(HorizontalLayoutGroupCustom* bar, bool show) {
    // The scroll view is switched rather than the content, so the bar's background goes with it
    // and stops covering the other two bars in the same place.
    if (eng::GameObject* scroll = ScrollOf(bar)) scroll->SetActive(show);
    if (bar) bar->RefreshRectTransformSize();
}

}  // namespace

// ---------------------------------------------------------------- set-up

void UIHomeEditor::Awake() {
    _instance = this;
    BuildTree();
}

void UIHomeEditor::BuildTree() {
    using namespace widgets;
    // Most widgets are built only while their link is still empty, so a link that is already set
    // keeps its object. The tabs and bars below have no such test and are added on each call,
    // which is why this runs once, from Awake.
    eng::Transform& root = transform();
    const eng::Color grey{0.3f, 0.33f, 0.4f, 1.f};
    // The grid shows through the panel: only the bars and the buttons take the pointer. The
    // tutorial explains editing over the bar area (objEdit, under the bars).
    if (!objEdit) {
        objEdit = Rect(root, "objEdit", {1060.f, 360.f}, {0.f, -740.f});
        Picture(*objEdit, {0.f, 0.f, 0.f, 0.01f}, true);
    }
    if (!btBack) btBack = WordButton(root, "btBack", {170.f, 100.f}, {-440.f, 870.f}, kWordBack, grey, 34);
    if (!dropMap) {
        eng::GameObject* drop = Rect(root, "dropMap", {260.f, 100.f}, {-210.f, 870.f});
        Picture(*drop, {0.2f, 0.25f, 0.4f, 1.f}, true);
        dropMap = drop->AddComponent<eng::Dropdown>();
        dropMap->captionText = Label(*Rect(drop->transform(), "Label", {240.f, 90.f}), 36);
    }
    if (!btClear) btClear = WordButton(root, "btClear", {170.f, 100.f}, {20.f, 870.f}, kWordClear, grey, 34);
    if (!btShop) btShop = WordButton(root, "btShop", {170.f, 100.f}, {210.f, 870.f}, kWordShop, {0.7f, 0.5f, 0.2f, 1.f}, 34);
    if (!btSave) btSave = WordButton(root, "btSave", {170.f, 100.f}, {400.f, 870.f}, kWordSave, {0.2f, 0.6f, 0.3f, 1.f}, 34);
    if (!btTest) btTest = WordButton(root, "btTest", {170.f, 100.f}, {400.f, 750.f}, kWordTest, {0.6f, 0.3f, 0.3f, 1.f}, 34);

    if (!objDelete) {
        objDelete = Rect(root, "objDelete", {320.f, 100.f}, {0.f, 0.f}, {0.5f, 0.5f}, false);
        btDelete = WordButton(objDelete->transform(), "btDelete", {150.f, 90.f}, {-80.f, 0.f}, kWordDelete,
                              {0.8f, 0.25f, 0.25f, 1.f}, 32);
        btAffirm = WordButton(objDelete->transform(), "btAffirm", {150.f, 90.f}, {80.f, 0.f}, kWordAffirm,
                              {0.2f, 0.6f, 0.3f, 1.f}, 32);
    }

    // The bar selectors and the three bars, each a horizontal scroll view.
    eng::GameObject* tabs = Rect(root, "Toggles", {1040.f, 100.f}, {0.f, -640.f});
    auto* group = tabs->AddComponent<eng::ToggleGroup>();
    // The four arrays are read with the same index, so their order must agree: 0 monsters, 1
    // facilities, 2 decorations. RefreshEditItem uses that bar order too when it turns an item id
    // into a bar.
    const int words[3] = {home_widgets::kWordMonsters, home_widgets::kWordFacilities, home_widgets::kWordDecorations};
    const char* kinds[3] = {"monstor", "facility", "garniture"};
    eng::ObjectPtr<eng::Toggle>* toggles[3] = {&toggle_monstor, &toggle_facility, &toggle_garniture};
    eng::ObjectPtr<HorizontalLayoutGroupCustom>* bars[3] = {&layoutHorizontal_monstor, &layoutHorizontal_facility,
                                                            &layoutHorizontal_garniture};
    for (int i = 0; i < 3; ++i) {
        // The tabs are spaced 340 apart around the centre: i = 0 gives x = -340, i = 1 gives 0 and
        // i = 2 gives 340.
        eng::GameObject* tab = WordButton(tabs->transform(), std::string("toggle_") + kinds[i], {320.f, 90.f},
                                          {(static_cast<float>(i) - 1.f) * 340.f, 0.f}, words[i], {0.18f, 0.2f, 0.3f, 1.f}, 34);
        auto* toggle = tab->AddComponent<eng::Toggle>();
        toggle->graphic = Picture(*Rect(tab->transform(), "On", {320.f, 10.f}, {0.f, -42.f}), {0.95f, 0.7f, 0.2f, 1.f});
        toggle->set_isOn(i == 0);
        toggle->graphic->set_enabled(i == 0);  // the mark was given after the toggle woke
        toggle->set_group(group);
        *toggles[i] = toggle;

        // All three scroll views share one position, so just one of them is meant to be active at
        // a time; Start and the toggle callbacks see to that.
        eng::GameObject* scroll = Rect(root, std::string("Scroll_") + kinds[i], {1060.f, 220.f}, {0.f, -810.f});
        Picture(*scroll, {0.08f, 0.1f, 0.16f, 0.9f}, true);
        auto* view = scroll->AddComponent<eng::ScrollRect>();
        view->vertical = false;
        eng::GameObject* viewport = Fill(scroll->transform(), "Viewport");
        viewport->AddComponent<eng::RectMask2D>();
        eng::GameObject* content = Rect(viewport->transform(), "Content", {0.f, 200.f}, {10.f, 0.f}, {0.f, 0.5f});
        // Anchor and pivot both sit at the left middle, so the content keeps its left edge and
        // grows to the right as entries widen it.
        eng::RectTransform::Of(*content).set_pivot({0.f, 0.5f});
        auto* bar = content->AddComponent<HorizontalLayoutGroupCustom>();
        bar->spacing = 12.f;
        bar->childAlignment = eng::TextAnchor::MiddleLeft;
        view->viewport = &eng::RectTransform::Of(*viewport);
        view->content = &eng::RectTransform::Of(*content);
        *bars[i] = bar;
    }

    if (!teachMask) {
        teachMask = Fill(root, "teachMask", false);
        Picture(*teachMask, {0.f, 0.f, 0.f, 0.5f}, true);
    }
}

void UIHomeEditor::Start() {
    // Takes the link by reference and skips an empty one, so a button that was never made costs
    // only its own handler.
    auto hook = [this](eng::ObjectPtr<eng::GameObject>& bt, void (UIHomeEditor::*handler)()) {
        if (bt) UGUIEventListener::Get(*bt)->onPointerClickNoParameter.AddListener(this, handler);
    };
    hook(btBack, &UIHomeEditor::BtBackCallback);
    hook(btSave, &UIHomeEditor::BtSaveCallback);
    hook(btClear, &UIHomeEditor::BtClearCallback);
    hook(btDelete, &UIHomeEditor::BtDeleteCallback);
    hook(btAffirm, &UIHomeEditor::BtAffirmCallback);
    hook(btShop, &UIHomeEditor::BtShopCallback);
    hook(btTest, &UIHomeEditor::BtTestCallback);
    if (toggle_monstor) toggle_monstor->onValueChanged.AddListener(this, &UIHomeEditor::ToggleMonstorCallback);
    if (toggle_facility) toggle_facility->onValueChanged.AddListener(this, &UIHomeEditor::ToggleFacilityCallback);
    if (toggle_garniture) toggle_garniture->onValueChanged.AddListener(this, &UIHomeEditor::ToggleGarnitureCallback);
    if (dropMap) dropMap->onValueChanged.AddListener(this, &UIHomeEditor::DropdownMapCallback);
    // The toggles got their first state in BuildTree, before these listeners existed, so no
    // callback has hidden the other bars. The bars are therefore set by hand here, matching the
    // first tab being on.
    ShowBar(layoutHorizontal_monstor.get(), true);
    ShowBar(layoutHorizontal_facility.get(), false);
    ShowBar(layoutHorizontal_garniture.get(), false);
}

void UIHomeEditor::OnEnable() {
    // Each showing starts at cabin 0, the same one RefreshDropdown selects. The two must agree, or
    // the next save would store the grid under another cabin.
    _lastMapIndex = 0;
    const UIMgr* ui = UIMgr::Instance();
    // The mask stays only while the tutorial panel is on show; without a UIMgr it is hidden as
    // well.
    if (teachMask && !(ui && UIObject::IsShown(ui->ui.panel_uiteach))) teachMask->SetActive(false);
    if (PersonController* hero = GameMgr::PlayerHero()) hero->ClearPartners();
    if (objDelete) objDelete->SetActive(false);
    RefreshEditItem();
    RefreshDropdown();
}

// The options by the home level's cabin count, the first cabin chosen without calling the
// handler: the grid already shows it, and a switch would save and rebuild it.
void UIHomeEditor::RefreshDropdown() {
    if (!dropMap) return;
    dropMap->ClearOptions();
    const GameDataMgr* dataMgr = GameDataMgr::Instance();
    const ExpConfig* row = dataMgr ? ConfigLoadMgr::expConfigMgr.GetData(dataMgr->gameData.homeLv()) : nullptr;
    // The count decides the labels: 1 gives the first cabin, 2 adds the second and 3 adds the
    // fixed text kCabin3. With no config row the count is 0 and the list stays empty.
    const int cabins = row ? row->homeRoomCount : 0;
    std::vector<std::string> labels;
    if (cabins >= 1 && cabins <= 3) labels.push_back(WordTranslation::GetWord(kCabinWord1));
    if (cabins >= 2 && cabins <= 3) labels.push_back(WordTranslation::GetWord(kCabinWord2));
    if (cabins == 3) labels.emplace_back(kCabin3);
    dropMap->AddOptions(labels);
    dropMap->SetValueWithoutNotify(0);
    dropMap->RefreshShownValue();
}

// ---------------------------------------------------------------- bars and stock

HomeEditorLayout* UIHomeEditor::Grid() {
    // Looked up anew on each call instead of being kept, since the level and its grid can be
    // absent. Callers have to handle null.
    GameMgr* game = GameMgr::Instance();
    Level* room = game ? game->homeEditorLevel.get() : nullptr;
    return room ? room->editorLayout.get() : nullptr;
}

void UIHomeEditor::RefreshEditItem() {
    HorizontalLayoutGroupCustom* bars[3] = {layoutHorizontal_monstor.get(), layoutHorizontal_facility.get(),
                                            layoutHorizontal_garniture.get()};
    for (HorizontalLayoutGroupCustom* bar : bars) {
        if (!bar) continue;
        // Iterates over a copy of the child list, because destroying entries can change the live
        // one. Each entry is hidden first, so it is out of sight whenever the destruction takes
        // effect.
        for (eng::Transform* child : std::vector<eng::Transform*>(bar->transform().children())) {
            child->gameObject().SetActive(false);
            eng::Destroy(&child->gameObject());
        }
    }
    GameDataMgr* dataMgr = GameDataMgr::Instance();
    if (dataMgr)
        for (const HomeEditorItemConfig& row : ConfigLoadMgr::homeEditorConfigMgr.list) {
            const HomeEditEleDat dat = dataMgr->GetHomeEditItem(row.id);
            if (dat.count <= 0) continue;
            // The thousands of the id choose the bar: 1005 gives 1 and bars[0], 3010 gives 3 and
            // bars[2]. An id such as 4001 has no bar and is skipped.
            const int kind = row.id / 1000;
            HorizontalLayoutGroupCustom* bar = kind >= 1 && kind <= 3 ? bars[kind - 1] : nullptr;
            if (!bar) continue;
            eng::GameObject* go = eng::Resources::Instantiate(EHomeEditorItem::kTemplate, &bar->transform());
            if (auto* entry = go ? go->GetComponent<EHomeEditorItem>() : nullptr) entry->Set(row, this, dat);
        }
    for (HorizontalLayoutGroupCustom* bar : bars)
        if (bar) bar->RefreshRectTransformSize();
}

void UIHomeEditor::SelectItem(EHomeEditorItem* p_item) {
    const HomeEditEleDat* dat = p_item ? p_item->dat() : nullptr;
    if (!dat) return;
    // Sets both selection members together. Press reads the first as an item already in hand, and
    // Release reads the second as a sign that stock must be paid for it.
    _selectedItem_inCell = HomeLayoutDat(dat->id, dat->lv);
    _selectedItem_ui = p_item;
}

void UIHomeEditor::RefreshItemCount(int p_value) {
    EHomeEditorItem* entry = _selectedItem_ui.get();
    HomeEditEleDat* dat = entry ? entry->dat() : nullptr;
    if (!dat) return;
    dat->count += p_value;
    entry->RefreshHomeDat();
    // Only a count that has run out rebuilds the bars, which drops the entry; otherwise its own
    // refresh is enough. The rebuild destroys the entry, so it must not be used after this.
    if (dat->count <= 0) RefreshEditItem();
}

void UIHomeEditor::SaveHomeDat(bool p_showPrompt) {
    GameDataMgr* dataMgr = GameDataMgr::Instance();
    if (!dataMgr) return;
    // Without a grid the stored cabin stays as it was, but the guards are still counted and the
    // record is still saved.
    if (HomeEditorLayout* grid = Grid())
        Cabin(dataMgr->gameData, _lastMapIndex) = HomeEditorLayout::ToHomeDat(grid->GetMapDat());
    // Runs after the cabin is stored and before Save, so the guard figures written out belong to
    // the layout written with them.
    CountGuards(*dataMgr);
    dataMgr->Save(p_showPrompt);
}

void UIHomeEditor::ClearDeleteState() {
    if (objDelete) objDelete->SetActive(false);
    // The cell's colour and edit state are reset while the link still points at it; clearing the
    // link first would leave the cell marked.
    if (EditorBgItem* cell = _editorBgCell_delete.get()) {
        cell->set_tagColor(TagColor::None);
        cell->SetEditState(false);
    }
    _editorBgCell_delete = nullptr;
}

bool UIHomeEditor::ReturnTopItem(EditorBgItem& cell) {
    const HomeLayoutDat* top = cell.lastItem();
    if (!top) return false;
    // The id is copied before ClearBaseObj, because top points into the cell and may no longer be
    // valid once the item is removed.
    const int id = top->id;
    const size_t before = cell.items().size();
    cell.ClearBaseObj();
    // Only an item that really left the cell goes back into stock.
    if (cell.items().size() >= before) return false;
    if (GameDataMgr* dataMgr = GameDataMgr::Instance()) ++dataMgr->GetHomeEditItem(id).count;
    return true;
}

// ---------------------------------------------------------------- buttons

void UIHomeEditor::BtDeleteCallback() {
    EditorBgItem* cell = _editorBgCell_delete.get();
    if (!cell) return;
    ReturnTopItem(*cell);
    _editorBgCell_delete = nullptr;
    _editorBgCell_last = nullptr;
    // Rebuilt after the item is back in stock, so an id whose count rose from 0 to 1 gets its bar
    // entry again.
    RefreshEditItem();
    ClearDeleteState();
}

void UIHomeEditor::BtAffirmCallback() { ClearDeleteState(); }

void UIHomeEditor::BtClearCallback() {
    if (HomeEditorLayout* grid = Grid())
        for (const auto& cell : grid->cells)
            if (cell)
                for (int pass = 0; pass < 2; ++pass) ReturnTopItem(*cell);
    _editorBgCell_delete = nullptr;
    _editorBgCell_last = nullptr;
    RefreshEditItem();
    ClearDeleteState();
    SaveHomeDat(false);
}

void UIHomeEditor::BtShopCallback() {
    GameDataMgr* dataMgr = GameDataMgr::Instance();
    // Stores the layout in the record before the shop opens, but neither counts the guards nor
    // calls Save; that is left to the next SaveHomeDat.
    if (HomeEditorLayout* grid = Grid(); grid && dataMgr)
        Cabin(dataMgr->gameData, _lastMapIndex) = HomeEditorLayout::ToHomeDat(grid->GetMapDat());
    if (UIMgr* ui = UIMgr::Instance(); ui && ui->ui.panel_uihomepvpshop) ui->ui.panel_uihomepvpshop->SetActive(true);
}

void UIHomeEditor::BtSaveCallback() { SaveHomeDat(true); }

void UIHomeEditor::BtBackCallback() {
    SaveHomeDat(false);
    gameObject().SetActive(false);
    if (Global* global = Global::Instance()) global->ReturnMain();
}

void UIHomeEditor::BtTestCallback() {
    // Saving first puts the layout now on the grid into homeDats, which is what the test run is
    // given below.
    SaveHomeDat(false);
    gameObject().SetActive(false);
    GameMgr* game = GameMgr::Instance();
    GameDataMgr* dataMgr = GameDataMgr::Instance();
    if (!game || !dataMgr) return;
    // The home test flag, cabin count and layouts are all set before StartGame, so they are in
    // place when the chapter starts.
    game->isHomeTest = true;
    if (const ExpConfig* row = ConfigLoadMgr::expConfigMgr.GetData(dataMgr->gameData.homeLv()))
        game->currentHomeRoomCount = row->homeRoomCount;
    game->currentHomeDats = dataMgr->gameData.homeDats;
    game->StartGame(kTestChapter, ChapterType::Home);
}

// Each toggle reports its own state, so changing tabs takes two calls: the tab going off hides its
// bar and the one coming on shows its own.
void UIHomeEditor::ToggleMonstorCallback(bool p_value) { ShowBar(layoutHorizontal_monstor.get(), p_value); }
void UIHomeEditor::ToggleFacilityCallback(bool p_value) { ShowBar(layoutHorizontal_facility.get(), p_value); }
void UIHomeEditor::ToggleGarnitureCallback(bool p_value) { ShowBar(layoutHorizontal_garniture.get(), p_value); }

void UIHomeEditor::DropdownMapCallback(int p_value) {
    // Must come before _lastMapIndex changes: the grid still holds the old cabin, and saving
    // afterwards would write that layout over the newly chosen one.
    SaveHomeDat(false);
    _lastMapIndex = p_value;
    if (objDelete) objDelete->SetActive(false);
    _editorBgCell_delete = nullptr;
    GameDataMgr* dataMgr = GameDataMgr::Instance();
    if (!dataMgr) return;
    std::vector<HomeDat>& cabins = dataMgr->gameData.homeDats;
    if (p_value >= static_cast<int>(cabins.size())) cabins.emplace_back();
    HomeEditorLayout* grid = Grid();
    if (grid && p_value >= 0 && p_value <= 2 && p_value < static_cast<int>(cabins.size()))
        grid->SetMapDat(cabins[static_cast<size_t>(p_value)].dat, p_value);
}

// ---------------------------------------------------------------- drag and drop

void UIHomeEditor::Update() {
    // Press comes first, so Drag already runs in the frame of the press. Release comes before Drag
    // and clears the item, so nothing is dragged after a drop. Drag reads _selectedItem_inCell
    // without a test of its own and depends on the check here.
    if (eng::Input::GetMouseButtonDown(0)) Press();
    if (eng::Input::GetMouseButtonUp(0)) Release();
    if (_isPress && _selectedItem_inCell) Drag();
}

std::optional<eng::Vector3> UIHomeEditor::PointerHit() {
    const eng::Camera* camera = eng::Camera::main();
    // No camera and no hit both give an empty result, which Press and Drag take as a reason to do
    // nothing in that frame.
    if (!camera) return std::nullopt;
    const eng::Ray ray = camera->ScreenPointToRay(eng::Input::mousePosition());
    const auto hit = eng::Physics::RaycastTop(ray.origin, ray.direction, kRayLength, kRayMask, true);
    if (!hit) return std::nullopt;
    return hit->point;
}

void UIHomeEditor::ShowDeleteUnder(const eng::Vector3& world) {
    if (!objDelete) return;
    if (!objDelete->activeSelf()) objDelete->SetActive(true);
    // The panel is a UI object while the cell is in the world, so the point is shifted by
    // kDeleteOffset in world space and then converted.
    if (const UIMgr* ui = UIMgr::Instance())
        eng::RectTransform::Of(*objDelete).set_anchoredPosition(ui->WorldToUIPos(world - kDeleteOffset));
}

void UIHomeEditor::Select(EditorBgItem& cell) {
    // From here on this is the cell that Delete and Affirm act on, and the one whose next press
    // lifts its item instead of selecting it.
    _editorBgCell_delete = &cell;
    cell.set_tagColor(TagColor::Green);
    cell.SetEditState(true);
    ShowDeleteUnder(cell.transform().position());
}

void UIHomeEditor::Press() {
    // An item already in hand means the press landed on a bar entry. This test has to precede the
    // ClickOnUI one, which would otherwise end the press because the pointer is over the UI.
    if (_selectedItem_inCell) {
        // A bar entry's pointer-down armed a new item in this frame's UI events.
        ClearDeleteState();
        // A stock item has no home cell. Clearing this keeps Release from falling back to the cell
        // of an earlier drag.
        _editorBgCell_last = nullptr;
        _editorBgCell = nullptr;
        _isPress = true;
        if (_obj) eng::Destroy(_obj.get());
        _obj = eng::Resources::Instantiate(HomeEditorLayout::GetItemPath(*_selectedItem_inCell));
        EHomeEditorItem* entry = _selectedItem_ui.get();
        if (_objIcon) eng::Destroy(_objIcon.get());
        _objIcon = entry && entry->icon ? eng::Resources::Instantiate(entry->icon->gameObject(), &transform()) : nullptr;
        // The icon copy follows the drag over the UI, so it must not catch the pointer itself.
        if (_objIcon)
            if (auto* image = _objIcon->GetComponent<eng::Image>()) image->set_raycastTarget(false);
        return;
    }
    const UIMgr* ui = UIMgr::Instance();
    if (ui && ui->ClickOnUI()) return;
    HomeEditorLayout* grid = Grid();
    if (!grid) return;
    const std::optional<eng::Vector3> hit = PointerHit();
    if (!hit) return;
    for (const auto& ptr : grid->cells) {
        EditorBgItem* cell = ptr.get();
        if (!cell || cell->items().empty()) continue;
        if (eng::Vec3::Distance(*hit, cell->transform().position()) >= kPickRadius) continue;
        // Picking up takes two presses: the first on a cell only selects it and shows the buttons,
        // the second on the same cell goes on to lift the item.
        if (cell != _editorBgCell_delete.get()) {
            _selectedItem_inCell.reset();
            if (EditorBgItem* old = _editorBgCell_delete.get()) old->set_tagColor(TagColor::None);
            Select(*cell);
            continue;
        }
        // The selected cell again: lift its top item.
        _selectedItem_inCell = *cell->lastItem();
        if (_obj) eng::Destroy(_obj.get());
        if (BaseObject* model = cell->baseObj())
            _obj = eng::Resources::Instantiate(model->gameObject(), model->transform().position(),
                                               model->transform().rotation());
        _editorBgCell = cell;
        _editorBgCell_last = cell;
        cell->ClearBaseObj();
        grid->objArrowTarget = _obj;
        _isPress = true;
        return;
    }
}

void UIHomeEditor::Release() {
    // Off the grid Drag leaves no target, so a lifted item falls back to the cell it came from.
    // For a stock item the last cell was cleared in Press, so it is simply let go and its count
    // stays the same.
    if (!_editorBgCell && _editorBgCell_last) _editorBgCell = _editorBgCell_last;
    EditorBgItem* target = _editorBgCell.get();
    if (target && _selectedItem_inCell) {
        target->set_tagColor(TagColor::None);
        const HomeLayoutDat item = *_selectedItem_inCell;
        if (target->HaveSpace(item.id) && !target->locking()) {
            target->CreateBaseObj(item);
            // Stock is charged only for an item from a bar; one moved from cell to cell was paid
            // for when first placed. This must run before ClearDrag, which drops the entry it
            // works on.
            if (_selectedItem_ui) RefreshItemCount(-1);
            Select(*target);
        } else if (!_selectedItem_ui && _editorBgCell_last) {
            EditorBgItem& home = *_editorBgCell_last;
            home.CreateBaseObj(item);
            _editorBgCell = &home;
            Select(home);
        }
    }
    ClearDrag();
}

void UIHomeEditor::ClearDrag() {
    // Every release ends here, placed or not, and both selection members are emptied together. A
    // leftover _selectedItem_inCell would make the next press count as a bar press.
    _isPress = false;
    _selectedItem_ui = nullptr;
    _selectedItem_inCell.reset();
    if (_obj) eng::Destroy(_obj.get());
    _obj = nullptr;
    if (_objIcon) eng::Destroy(_objIcon.get());
    _objIcon = nullptr;
}

void UIHomeEditor::Drag() {
    HomeEditorLayout* grid = Grid();
    if (!grid) return;
    const std::optional<eng::Vector3> hit = PointerHit();
    // With no hit the frame is skipped and the last target cell is kept, so a release right then
    // still drops the item there.
    if (!hit) return;
    if (_obj) _obj->transform().set_position(*hit);
    const eng::Vector3 at = _obj ? _obj->transform().position() : *hit;
    EditorBgItem* found = nullptr;
    for (const auto& ptr : grid->cells) {
        EditorBgItem* cell = ptr.get();
        if (!cell) continue;
        // The first cell within kPickRadius wins and the model snaps to its centre. Later cells go
        // on to the reset below even when they are near, so no more than one cell is coloured as
        // the target.
        if (!found && eng::Vec3::Distance(at, cell->transform().position()) < kPickRadius) {
            found = cell;
            if (_obj) _obj->transform().set_position(cell->transform().position());
            const bool refused = !cell->HaveSpace(_selectedItem_inCell->id) || cell->locking();
            const TagColor tag = refused ? TagColor::Red : TagColor::Green;
            // Colour and sound change only when the tag does: resting on a green cell stays
            // silent, while moving on to a full one turns that red and plays kWrongMoveSound once.
            if (cell->tagColor() != tag) {
                cell->set_tagColor(tag);
                if (AudioMgr* audio = AudioMgr::Instance()) audio->Play(refused ? kWrongMoveSound : kMoveSound);
            }
            continue;
        }
        if (cell->tagColor() != TagColor::None) cell->set_tagColor(TagColor::None);
    }
    // Null when no cell is near, which is what lets Release fall back to the item's home cell.
    _editorBgCell = found;
    const UIMgr* ui = UIMgr::Instance();
    const eng::Vector3 model = _obj ? _obj->transform().position() : at;
    if (objDelete && objDelete->activeSelf()) ShowDeleteUnder(model);
    if (_objIcon) {
        const bool overUi = ui && ui->ClickOnUI();
        // The icon stands in for the model while the pointer is over the UI and is hidden over the
        // grid. SetActive is called only when that changes.
        if (_objIcon->activeSelf() != overUi) _objIcon->SetActive(overUi);
        if (overUi) eng::RectTransform::Of(*_objIcon).set_anchoredPosition(ui->WorldToUIPos(model));
    }
}
