/*
 * Builds the cells of one cabin from its stored layout and reads the edited items back. SetMapDat
 * first fixes the home level and the row count, because the cell building reads both as state
 * instead of taking them as arguments. The cells vector then links building and reading: slot i
 * stands for entry i of the layout, and a slot whose template failed stays null, so later entries
 * never shift. CreateGrid assembles the objects around the layout, and Update moves only the
 * arrow.
 */
#include "home/HomeEditorLayout.h"

#include "battle/floor/EMiniMapMgr.h"
#include "battle/room/Level.h"
#include "battle/run/GameCamera.h"
#include "battle/run/GameMgr.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/config/WordTranslation.h"
#include "core/save/GameDataMgr.h"
#include "engine/anim/Renderer.h"
#include "engine/codec/Text.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "engine/scene/Resources.h"
#include "engine/time/Engine.h"
#include "engine/ui/TextMesh.h"
#include "player/hero/PersonController.h"

namespace {

// Without a GameMgr the run counts as Normal, so the steps tied to a raid are skipped.
ChapterType RunKind() {
    GameMgr* game = GameMgr::Instance();
    return game ? game->chapterType : ChapterType::Normal;
}

}  // namespace

// ---------------------------------------------------------------- rules

int HomeEditorLayout::Rows(int p_homeLv, int p_roomIndex) {
    const ExpConfig* row = ConfigLoadMgr::expConfigMgr.GetData(p_homeLv);
    if (!row) return kRows;
    // With homeRoomCount 3 and homeCellCount 5, index 2 gets 5 rows while indexes 0 and 1 get the
    // full 12. The index is zero-based and the count is not, hence the + 1.
    return p_roomIndex + 1 == row->homeRoomCount ? row->homeCellCount : kRows;
}

int HomeEditorLayout::ShownHomeLv() {
    GameMgr* game = GameMgr::Instance();
    // The home on show may belong to another player, so in these two run kinds its level must not
    // come from the player's own record. Level 1 stands in when there is no record either.
    if (game && (game->chapterType == ChapterType::Home || game->chapterType == ChapterType::HomeEditor))
        return game->currentHomeLv;
    GameDataMgr* data = GameDataMgr::Instance();
    return data ? data->gameData.homeLv() : 1;
}

eng::Vector3 HomeEditorLayout::CellPosition(int p_index) const {
    const int column = p_index % cellCount.x;
    const int row = p_index / cellCount.x;
    const float x = cellSize.x / 2.f - cellSize.x * static_cast<float>(cellCount.x) / 2.f +
                    cellSize.x * static_cast<float>(column);
    return {x, 0.f, -cellSize.y * static_cast<float>(row)};
}

std::string HomeEditorLayout::GetItemPath(const HomeEditorItemConfig& p_config) {
    return std::string(kItemFolder).append(p_config.model);
}

std::string HomeEditorLayout::GetItemPath(const HomeLayoutDat& p_item) {
    const HomeEditorItemConfig* row = ConfigLoadMgr::homeEditorConfigMgr.GetData(p_item.id);
    // An unknown id gives an empty path, so a caller can tell it from a real one, which starts
    // with kItemFolder.
    if (!row) {
        eng::Log::Error("HomeEditorLayout: home item ", p_item.id, " has no HomeEditorItemConfig row");
        return {};
    }
    return GetItemPath(*row);
}

// ---------------------------------------------------------------- building

void HomeEditorLayout::SetMapDat(const std::vector<HomeLayoutDats>& p_dat, int p_roomIndex) {
    if (RunKind() == ChapterType::Home) {
        EMiniMapMgr* floors = EMiniMapMgr::Instance();
        Level* room = floors ? floors->currentLevel() : nullptr;
        // When the floor manager has no current level, the room this layout hangs under is used;
        // with neither, the core is not spawned and the build goes on.
        if (!room) room = GetComponentInParent<Level>();
        if (room) room->CreateSupply05();
    }
    // Built once and kept, so dat can refer to it or to the argument without copying a layout.
    static const std::vector<HomeLayoutDats> kEmpty(kCells);
    const std::vector<HomeLayoutDats>& dat = p_dat.empty() ? kEmpty : p_dat;

    // The level and the row count must be set before CreateCell, which uses them for the
    // positions, the locks and the label text.
    _homeLv = ShownHomeLv();
    cellCount = {kColumns, Rows(_homeLv, p_roomIndex)};

    DeleteOldCell();
    CreateCell();

    for (int i = 0; i < kCells; ++i) {
        EditorBgItem* cell = cells[i].get();
        if (!cell) continue;
        cell->SetHomeEditorLayout(this);
        // A layout with fewer than 96 entries leaves the remaining cells without items.
        if (i < static_cast<int>(dat.size()) && !dat[i].items.empty()) {
            cell->CreateBaseObj(dat[i].items);
            cell->SetEditState(false);
        }
    }

    if (PersonController* hero = GameMgr::PlayerHero()) {
        hero->transform().set_position(transform().position() - eng::Vector3(0.f, 0.f, kHeroBehind));
        hero->gameObject().SetActive(false);
    }
    // Comes after the hero has been moved, because the camera takes its place from there; it is
    // reset even when there is no hero.
    if (GameCamera* camera = GameCamera::Instance()) camera->ResetPosition(nullptr);
}

void HomeEditorLayout::DeleteOldCell() {
    // A copy of the child list, so destroying objects cannot disturb the walk over it.
    const std::vector<eng::Transform*> children = transform().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) eng::Destroy(&(*it)->gameObject());
}

void HomeEditorLayout::CreateCell() {
    // Hidden on every rebuild, since the new cabin may have no locked cell or the run may be a
    // raid.
    if (textMesh) textMesh->gameObject().SetActive(false);
    // All slots exist as null before the loop, so a failed template leaves a gap at its own index
    // and drops the pointers of the previous build at the same time.
    cells.assign(kCells, nullptr);
    const bool raid = RunKind() == ChapterType::Home;
    bool labelPlaced = false;
    for (int i = 0; i < kCells; ++i) {
        eng::GameObject* obj = eng::Resources::Instantiate(kCellTemplate, &transform());
        EditorBgItem* cell = obj ? obj->GetComponent<EditorBgItem>() : nullptr;
        if (!cell) {
            eng::Log::Error("HomeEditorLayout: the cell template ", kCellTemplate, " has no EditorBgItem");
            continue;
        }
        obj->transform().set_localPosition(CellPosition(i));
        cells[i] = cell;
        // Cells are numbered row by row, so the locked ones form one block at the end: with 5 open
        // rows, 40 to 95 are locked. A full cabin gives 96 and locks none.
        const bool locked = i >= cellCount.x * cellCount.y;
        cell->set_locking(locked);
        // The first locked cell that could be created carries the label; the flag keeps later ones
        // from moving it.
        if (locked && !labelPlaced && !raid) {
            PlaceLockLabel(*cell);
            labelPlaced = true;
        }
    }
}

void HomeEditorLayout::PlaceLockLabel(const EditorBgItem& cell) {
    eng::TextMesh* label = textMesh.get();
    if (!label) return;
    for (const ExpConfig& row : ConfigLoadMgr::expConfigMgr.list) {
        // Both tests are needed: with 5 rows at level 3, a level 4 row that also has 5 is passed
        // over, and a level 5 row with 7 puts 5 in the text.
        if (row.homeCellCount > cellCount.y && row.id > _homeLv) {
            label->text = eng::Format(WordTranslation::GetWord(kLockWord), row.id);
            break;
        }
    }
    // The cell must already be placed, as its world z is read here. The shift of 0.5 stays within
    // the cell's half depth of 0.75, on the side of the last open row.
    label->transform().set_position(eng::Vector3(0.f, 0.f, cell.transform().position().z + 0.5f));
    label->gameObject().SetActive(true);
}

std::vector<CellItems> HomeEditorLayout::GetMapDat() const {
    std::vector<CellItems> map;
    map.reserve(cells.size());
    // The lists are the cells' own, so a change made through the result reaches the cell. A
    // missing cell contributes a fresh empty list to keep the index equal to the cell number.
    for (const auto& cell : cells)
        map.push_back(cell ? cell->sharedItems() : std::make_shared<std::vector<HomeLayoutDat>>());
    return map;
}

HomeDat HomeEditorLayout::ToHomeDat(const std::vector<CellItems>& p_map) {
    HomeDat home;
    home.dat.reserve(p_map.size());
    for (const CellItems& items : p_map) {
        HomeLayoutDats cell;
        // Copies the items by value, so edits made in the cells afterwards do not reach the
        // record; a null list becomes an empty cell.
        if (items) cell.items = *items;
        home.dat.push_back(std::move(cell));
    }
    return home;
}

void HomeEditorLayout::Update() {
    eng::GameObject* arrow = objArrow.get();
    if (!arrow) return;
    eng::GameObject* target = objArrowTarget.get();
    if (target) {
        if (!arrow->activeSelf()) arrow->SetActive(true);
        arrow->transform().set_position(target->transform().position());
    } else if (arrow->activeSelf()) {
        arrow->SetActive(false);
    }
}

// ---------------------------------------------------------------- the grid object

eng::GameObject* HomeEditorLayout::CreateGrid() {
    eng::GameObject* root = eng::GameObject::Create("HomeGrid");
    eng::GameObject* layoutObj = eng::GameObject::Create("layout", &root->transform());
    auto* layout = layoutObj->AddComponent<HomeEditorLayout>();

    // The arrow: a marker standing over the selected item.
    eng::GameObject* arrow = eng::GameObject::Create("arrow", &root->transform(), false);
    eng::GameObject* mark = eng::GameObject::Create("mark", &arrow->transform());
    // The height sits on the child because Update overwrites the position of the arrow itself; 2.2
    // puts the mark above the item.
    mark->transform().set_localPosition(eng::Vector3(0.f, 2.2f, 0.f));
    mark->transform().set_localScale(eng::Vector3(0.35f, 0.6f, 0.35f));
    mark->AddComponent<eng::Renderer>()->material.color = eng::Vector4(1.f, 0.85f, 0.2f, 1.f);
    layout->objArrow = arrow;

    eng::GameObject* label = eng::GameObject::Create("lockLabel", &root->transform(), false);
    auto* text = label->AddComponent<eng::TextMesh>();
    text->lineHeight = 0.7f;
    text->color = eng::Vector4(1.f, 0.9f, 0.55f, 1.f);
    layout->textMesh = text;

    // The surface under the whole grid (12 x 18 from row 0 down), for the pointer ray only.
    eng::GameObject* surface = eng::GameObject::Create("surface", &root->transform());
    surface->set_layer(kSurfaceLayer);
    // Rows have their centres from z 0 to -16.5, so the middle is -8.25. The 18 deep box then
    // reaches from 0.75 to -17.25, the outer edges of the first and last row, and 12 is 8 columns
    // of 1.5. A change to the cell size or the counts has to be repeated here.
    surface->transform().set_localPosition(eng::Vector3(0.f, 0.f, -8.25f));
    auto* box = surface->AddComponent<eng::BoxCollider>();
    box->size = eng::Vector3(12.f, 0.1f, 18.f);
    box->isTrigger = true;
    box->isStatic = true;
    return root;
}
