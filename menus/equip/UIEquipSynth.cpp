/*
 * Runs the panel that merges three pieces of one equipment id into the next one. Each showing runs
 * Rebuild, which reads the saved record and fills equips, equipsCount and the list items. A pick
 * goes through SelectEquip, a short flight and MoveEnd; UnSelectEquip takes it back, and
 * BtSynthCallback changes the record, rebuilds the list and starts the animation. A slot counts as
 * filled while its tile is active, so hiding a tile empties the slot although its piece data stays
 * readable. onlyLook and t_installIndex link a pick to its landing, which assumes one flight at a
 * time.
 */
#include "menus/equip/UIEquipSynth.h"

#include <algorithm>
#include <utility>

#include "core/config/ConfigLoadMgr.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UiWidgets.h"
#include "engine/platform/Log.h"
#include "engine/scene/Resources.h"
#include "engine/time/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Layout.h"
#include "menus/equip/EquipItem.h"
#include "menus/equip/EquipKinds.h"
#include "menus/equip/UIEquipSynthAni.h"

using equip::SetShown;
using equip::Shown;

namespace {

constexpr int kWordTitle = 2758, kWordSynth = 2759, kWordBack = 2760;
constexpr float kListWidth = 1050.f;

void ShowItem(const eng::ObjectPtr<EquipItem>& item, bool show) {
    if (item) item->gameObject().SetActive(show);
}
// Visibility is the occupancy test of a slot. A hidden tile still answers dat() with its last
// piece, so test this before trusting that data. A null link counts as empty.
bool ItemShown(const eng::ObjectPtr<EquipItem>& item) { return item && item->gameObject().activeSelf(); }

}  // namespace

// ---------------------------------------------------------------- set-up

void UIEquipSynth::Awake() {
    _instance = this;
    BuildTree();
}

void UIEquipSynth::BuildTree() {
    using namespace widgets;
    eng::Transform& root = transform();
    Picture(*Fill(root, "Bg"), {0.07f, 0.09f, 0.15f, 0.98f}, true);
    WordLabel(*Rect(root, "Title", {900.f, 90.f}, {0.f, 850.f}), kWordTitle, 54);
    // The three slots stand at x -300, 0 and 300. They start hidden, which means empty.
    for (int i = 0; i < 3; ++i) {
        eng::GameObject* slot = Rect(root, "Slot" + std::to_string(i), {EquipItem::kSize, EquipItem::kSize},
                                     {(static_cast<float>(i) - 1.f) * 300.f, 620.f});
        equip_pos[static_cast<size_t>(i)] = EquipItem::Build(*slot);
        slot->SetActive(false);
    }
    btSynth = WordButton(root, "btSynth", {340.f, 120.f}, {0.f, 420.f}, kWordSynth, {0.85f, 0.55f, 0.15f, 1.f});
    btSynth->SetActive(false);

    eng::GameObject* view = Rect(root, "Scroll", {kListWidth + 20.f, 1100.f}, {0.f, -220.f});
    Picture(*view, {0.f, 0.f, 0.f, 0.25f}, true);
    view->AddComponent<eng::RectMask2D>();
    eng::GameObject* list = Rect(view->transform(), "Content", {kListWidth, kContentBase}, {0.f, 0.f}, {0.5f, 1.f});
    // With the pivot at the top edge, a change of height in Rebuild extends the list downwards and
    // leaves the first row in place.
    eng::RectTransform::Of(*list).set_pivot({0.5f, 1.f});
    auto* grid = list->AddComponent<eng::GridLayoutGroup>();
    grid->cellSize = {EquipItem::kSize, EquipItem::kSize};
    // The gap is the row pitch less the tile size, so tile plus gap is exactly kRowHeight, the
    // same step Rebuild uses for the content height.
    grid->spacing = {kRowHeight - EquipItem::kSize, kRowHeight - EquipItem::kSize};
    grid->constraint = eng::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = kPerRow;
    grid->childAlignment = eng::TextAnchor::UpperCenter;
    content = &eng::RectTransform::Of(*list);
    equipParent = list;
    scroll = view->AddComponent<eng::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;

    btBack = WordButton(root, "btBack", {300.f, 110.f}, {0.f, -860.f}, kWordBack, {0.35f, 0.35f, 0.4f, 1.f});
}

void UIEquipSynth::Start() {
    // A second Start would add the listeners again, and one click would then run its callback
    // twice.
    if (_started) return;
    _started = true;
    if (btSynth)
        UGUIEventListener::Get(*btSynth)->onPointerClickNoParameter.AddListener(this, &UIEquipSynth::BtSynthCallback);
    if (btBack) UGUIEventListener::Get(*btBack)->onPointerClickNoParameter.AddListener(this, &UIEquipSynth::BtBackCallback);
}

void UIEquipSynth::OnEnable() { Rebuild(); }

// ---------------------------------------------------------------- list

int UIEquipSynth::SortKey(const EquipDat& dat) const {
    const EquipConfig* row = ConfigLoadMgr::equipConfigMgr.GetData(dat.equipId);
    const auto it = equipsCount.find(dat.equipId);
    const int copies = it == equipsCount.end() ? 0 : it->second;
    const int kind = row ? row->kind : 0;
    const int colour = row ? row->colour : 0;
    return (100 - copies) * 10000 + kind * 2000 + (10 - colour) * 200 + dat.lv + dat.equipId;
}

void UIEquipSynth::Sort0(std::vector<EquipDat>& list) const {
    // Stable by key: the order of a bubble sort that swaps only on a strictly greater key.
    std::vector<std::pair<int, EquipDat>> keyed;
    keyed.reserve(list.size());
    // std::move is just a cast here. SortKey has returned its number before the pair takes the
    // piece over, so the key is read from intact data.
    for (EquipDat& dat : list) keyed.emplace_back(SortKey(dat), std::move(dat));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (size_t i = 0; i < list.size(); ++i) list[i] = std::move(keyed[i].second);
}

void UIEquipSynth::Rebuild() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    const GameData& data = mgr->gameData;
    // 1.
    onlyLook = false;
    SetShown(btSynth, false);
    for (const auto& slot : equip_pos) ShowItem(slot, false);
    if (scroll) scroll->set_normalizedPosition({0.f, 1.f});
    // 2.
    equipsCount.clear();
    equips.clear();
    items.clear();
    // 3. Pooled pieces, then worn ones.
    auto candidate = [this](const EquipDat& dat) {
        // A piece without a row, or whose nextId is 0, is neither listed nor counted. Counting
        // here keeps equipsCount in step with equips.
        const EquipConfig* row = ConfigLoadMgr::equipConfigMgr.GetData(dat.equipId);
        if (!row || row->nextId == 0) return;
        equips.push_back(dat);
        ++equipsCount[dat.equipId];
    };
    // The sort is stable, so this order decides ties: of two pieces with equal keys, the pooled
    // one is listed before the worn one.
    for (const EquipDat& dat : data.equipDatPool) candidate(dat);
    for (int i = 0; i < 6; ++i)
        if (const auto& worn = data.equipUsed[static_cast<size_t>(i)]) candidate(*worn);
    // 4.
    if (equipParent)
        for (eng::Transform* child : std::vector<eng::Transform*>(equipParent->transform().children())) {
            // The loop walks a copy of the child list, so removing children cannot disturb it.
            // Each item is hidden first and is out of sight whenever its destruction takes place.
            child->gameObject().SetActive(false);
            eng::Destroy(&child->gameObject());
        }
    Sort0(equips);
    // 5.
    if (content) {
        // The division drops the remainder, and kContentBase covers the last, partly filled row.
        // 12 pieces give 2 * 215 + 210 = 640; 10 pieces also give 640; an empty list gives 210.
        const int rows = static_cast<int>(equips.size()) / kPerRow;
        content->set_sizeDelta({content->sizeDelta().x, static_cast<float>(rows) * kRowHeight + kContentBase});
    }
    // 6.
    if (!equipParent) return;
    for (const EquipDat& dat : equips) {
        eng::GameObject* go = eng::Resources::Instantiate(itemTemplate, &equipParent->transform());
        EquipItem* item = go ? go->GetComponent<EquipItem>() : nullptr;
        if (!item) continue;
        go->set_name("Item" + std::to_string(items.size()));  // named by place in the list
        item->SetEquip(dat);
        // The counts span pooled and worn pieces together, so two in the pool and one worn are
        // enough for the mark.
        SetShown(item->tip_synth, equipsCount[dat.equipId] > 2);
        items.emplace_back(item);
    }
}

// ---------------------------------------------------------------- picks

void UIEquipSynth::SelectEquip(EquipItem& item) {
    // 1.
    t_installIndex = -1;
    // The search takes the lowest hidden slot, not the one after the last pick. If slot 1 was
    // emptied while 0 and 2 are shown, the next piece goes to slot 1.
    int slot = -1;
    for (int i = 0; i < 3 && slot == -1; ++i)
        if (!ItemShown(equip_pos[static_cast<size_t>(i)])) slot = i;
    if (slot == -1 || !equip_pos[static_cast<size_t>(slot)]) return;
    // 2.
    t_installIndex = slot;
    // Remembered so that UnSelectEquip can clear the mark on the list item, whichever tile it is
    // called with.
    equip_pos_item_cache[static_cast<size_t>(slot)] = &item;
    eng::GameObject* go = eng::Resources::Instantiate(itemTemplate, &transform());
    if (EquipItem* copy = go ? go->GetComponent<EquipItem>() : nullptr) {
        // The copy flies on the canvas from the list item to the slot, drawn above both.
        auto& rect = eng::RectTransform::Of(*go);
        const eng::Vector2 panelCentre = equip::CanvasCentre(gameObject());
        // Both ends of the flight are canvas centres taken relative to the panel's centre, because
        // the copy is a child of the panel and not of the list or the slot.
        rect.set_anchoredPosition(equip::CanvasCentre(item.gameObject()) - panelCentre);
        copy->SetEquip(item.dat());
        onlyLook = true;
        const eng::Vector2 to = equip::CanvasCentre(equip_pos[static_cast<size_t>(slot)]->gameObject()) - panelCentre;
        // The callback holds object pointers instead of raw ones and resolves them on arrival, so
        // it does nothing if the panel or the copy has gone meanwhile.
        eng::Tween::LocalMove(go->transform(), {to.x, to.y, 0.f}, kMoveTime)
            .SetEase(eng::Ease::Linear)
            .OnComplete([self = eng::ObjectPtr<UIEquipSynth>(this), moved = eng::ObjectPtr<EquipItem>(copy)] {
                UIEquipSynth* panel = self.get();
                EquipItem* c = moved.get();
                if (panel && c) panel->MoveEnd(*c);
            });
    }
    SetShown(item.selected_synth, true);
    // 3. The first pick decides the id of the other two.
    if (slot == 0)
        for (const auto& other : items)
            if (other && other->dat().equipId != item.dat().equipId) SetShown(other->ban_synth, true);
}

// Fills the slot that SelectEquip left in t_installIndex and lets clicks through again. The piece
// is read from the copy, so this must happen before the copy is destroyed. The button appears when
// this landing leaves no slot hidden.
void UIEquipSynth::MoveEnd(EquipItem& copy) {
    onlyLook = false;
    if (t_installIndex >= 0 && t_installIndex < 3)
        if (const auto& slot = equip_pos[static_cast<size_t>(t_installIndex)]) {
            slot->gameObject().SetActive(true);
            slot->SetEquip(copy.dat());
        }
    copy.gameObject().SetActive(false);
    eng::Destroy(&copy.gameObject());
    bool full = true;
    for (const auto& slot : equip_pos) full = full && ItemShown(slot);
    if (full) SetShown(btSynth, true);
}

void UIEquipSynth::UnSelectEquip(EquipItem& item) {
    // Matching goes by the piece's own id string, not by equipId, since the filled slots share one
    // equipId and could not be told apart by it.
    const std::string id = item.dat().id;
    for (int i = 0; i < 3; ++i) {
        const auto& slot = equip_pos[static_cast<size_t>(i)];
        if (!ItemShown(slot) || slot->dat().id != id) continue;
        ShowItem(slot, false);
        if (EquipItem* picked = equip_pos_item_cache[static_cast<size_t>(i)].get()) SetShown(picked->selected_synth, false);
        // Slot 0 set the id that the bans were built on. Without it the other picks have no
        // reference, so bans, marks and slots are reset together. Emptying slot 1 or 2 leaves the
        // bans in place.
        if (i == 0) {
            // Every pick goes with the first one.
            for (const auto& listItem : items)
                if (listItem) {
                    SetShown(listItem->ban_synth, false);
                    SetShown(listItem->selected_synth, false);
                }
            for (const auto& s : equip_pos) ShowItem(s, false);
        }
        break;
    }
    // Outside the loop, so the button also hides when no slot matched.
    SetShown(btSynth, false);
}

// ---------------------------------------------------------------- synthesis

void UIEquipSynth::BtSynthCallback() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    // Checked again at the click: all three slots must be filled before the record is touched.
    for (const auto& slot : equip_pos)
        if (!ItemShown(slot)) return;
    const EquipDat first = equip_pos[0]->dat();
    const EquipConfig* row = ConfigLoadMgr::equipConfigMgr.GetData(first.equipId);
    const int nextId = row ? row->nextId : 0;
    // Nothing is consumed when the result would not exist.
    if (nextId == 0 || !ConfigLoadMgr::equipConfigMgr.JudgeHasData(nextId)) {
        eng::Log::Error("UIEquipSynth: equipment ", first.equipId, " synthesises into no known piece (", nextId, ")");
        return;
    }
    // 1.
    SetShown(btSynth, false);
    // 2.
    const std::array<EquipDat, 3> consumed = {equip_pos[0]->dat(), equip_pos[1]->dat(), equip_pos[2]->dat()};
    for (const EquipDat& dat : consumed) mgr->RemoveEquip(dat);
    // 3. The other two levels are lost.
    mgr->GetEquip(nextId, first.lv);
    // 4.
    mgr->DoTasks(TaskType::EquipSynth, 1);
    mgr->Save(false);
    // 5.
    Rebuild();
    // 6.
    if (UIEquipSynthAni* ani = UIEquipSynthAni::Instance()) {
        std::array<EquipItem*, 3> slots{};
        // Rebuild has hidden these tiles but not destroyed or refilled them, so the animation can
        // still read the consumed pieces from them.
        for (size_t i = 0; i < 3; ++i) slots[i] = equip_pos[i].get();
        ani->Set(slots);
    }
}
