/*
 * Opens a box: draws its results from weighted pools, grants them, then plays them out as tiles
 * flying from the box model into a grid of slots. OpenBox runs these steps in that order, so the
 * animation only displays what the player already has. Reveal is a coroutine that launches the
 * tiles, and MoveEnd or MoveEnd_Goods fills the slot when each one lands. The back button first
 * skips a running reveal to its end state and only then closes. Flying tiles are tracked in
 * _moving and landed goods icons in clearObjs, so that both can be destroyed when the reveal is
 * cut short.
 */
#include "menus/store/UIBoxOpen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/audio/AudioMgr.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/config/WordTranslation.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/GoodsItem.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UiWidgets.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Resources.h"
#include "engine/time/Engine.h"
#include "engine/tween/Tween.h"
#include "menus/PanelOrder.h"
#include "menus/store/EquipItem_Box.h"

namespace {

constexpr int kWordBack = 2713;
constexpr float kSlotSize = 150.f;
// A model stands at the first position while its box opens and slides 1150 units down to the
// second when the reveal ends.
const eng::Vector3 kModelShown{0.f, -350.f, -125.f};
const eng::Vector3 kModelGone{0.f, -1500.f, -125.f};

// The colour of a single result's caption; false for a colour that leaves it as it was.
bool CaptionColour(int colour, eng::Color& out) {
    switch (colour) {
        case 1: out = {1.f, 1.f, 1.f, 1.f}; return true;
        case 2: out = {0.f, 1.f, 0.f, 1.f}; return true;
        case 3: out = {0.f, 0.4f, 1.f, 1.f}; return true;
        case 4:
        case 5: out = {1.f, 0.f, 1.f, 1.f}; return true;
        case 6: out = {1.f, 1.f, 0.f, 1.f}; return true;
        default: return false;
    }
}

// Builds a plain coloured box model whose integer parameter "state" starts at 0; Reveal sets it to
// 1 for the opening and to -1 at the end.
eng::Animator* Model(eng::Transform& parent, const char* name, eng::Color color) {
    eng::GameObject* go = widgets::Rect(parent, name, {420.f, 420.f});
    widgets::Picture(*go, color);
    auto* animator = go->AddComponent<eng::Animator>();
    animator->AddState("Idle", 0.f, true);
    animator->AddParameter("state", eng::AnimatorParameterType::Int, 0.f);
    go->transform().set_localPosition(kModelShown);
    return animator;
}

}  // namespace

// ---------------------------------------------------------------- pools

void UIBoxOpen::BoxPool::Add(int id, int colour, int weight) {
    // A row without weight can never be drawn, so it is left out; a pool that is not empty thus
    // has a positive total.
    if (weight <= 0) return;
    // Each entry stores the running total up to and including itself: weights 5, 3 and 2 give ends
    // 5, 8 and 10.
    entries_.push_back({id, colour, size() + weight});
}

int UIBoxOpen::BoxPool::Count(int id) const {
    // Sums the weight held by an id: each entry's weight is its end minus the end of the entry
    // before it.
    int n = 0, start = 0;
    for (const Entry& e : entries_) {
        if (e.id == id) n += e.end - start;
        start = e.end;
    }
    return n;
}

bool UIBoxOpen::BoxPool::HoldsColourOtherThan(int colour) const {
    return std::any_of(entries_.begin(), entries_.end(), [colour](const Entry& e) { return e.colour != colour; });
}

// Picks the first entry whose end lies above the rolled place. With ends 5, 8 and 10, places 0 to
// 4 give the first entry, 5 to 7 the second, and 8 and 9 the third. The pool must not be empty,
// which DrawResults ensures through CanDraw.
const UIBoxOpen::BoxPool::Entry& UIBoxOpen::BoxPool::Draw(const Roll& roll) const {
    const int place = std::clamp(roll(size()), 0, size() - 1);
    return *std::upper_bound(entries_.begin(), entries_.end(), place,
                             [](int p, const Entry& e) { return p < e.end; });
}

void UIBoxOpen::BuildPools(std::span<const EquipConfig> rows) {
    // Cleared first, so that building again does not enter the rows twice.
    for (BoxPool* pool : {&boxPool_gold, &boxPool_obsidian, &boxPool_obsidian_purple, &boxPool_white}) pool->Clear();
    for (const EquipConfig& row : rows) {
        const int w = row.lotteryRatio;
        // A row can enter two pools with the same weight. Colours 5 and 6 enter none, so no box
        // draws them.
        switch (row.colour) {
            case 1:
                boxPool_gold.Add(row.id, row.colour, w);
                boxPool_white.Add(row.id, row.colour, w);
                break;
            case 2:
                boxPool_gold.Add(row.id, row.colour, w);
                boxPool_obsidian.Add(row.id, row.colour, w);
                break;
            case 3: boxPool_obsidian.Add(row.id, row.colour, w); break;
            case 4:
                boxPool_obsidian.Add(row.id, row.colour, w);
                boxPool_obsidian_purple.Add(row.id, row.colour, w);
                break;
            default: break;
        }
    }
    _poolsBuilt = true;
}

bool UIBoxOpen::CanDraw(int p_type) const {
    switch (p_type) {
        case 0: return !boxPool_gold.empty();
        case 1: return !boxPool_obsidian.empty();
        // Box 2 needs both pools, since a grid without a purple takes one from the purple pool.
        case 2: return !boxPool_obsidian.empty() && !boxPool_obsidian_purple.empty();
        case -1: return !boxPool_white.empty();
        default: return true;
    }
}

// Takes its randomness only through roll, where roll(n) stands for a place from 0 to n - 1;
// results outside that range are clamped. An empty list means that the box has nothing to give.
std::vector<int> UIBoxOpen::DrawResults(int p_type, const Roll& roll) const {
    std::vector<int> results;
    if (!CanDraw(p_type)) return results;
    switch (p_type) {
        case 0: results.push_back(boxPool_gold.Draw(roll).id); break;
        case 1: results.push_back(boxPool_obsidian.Draw(roll).id); break;
        case 2: {
            results.resize(kGridSlots);
            int purples = 0;
            // Without another colour in the pool a redraw could never end: the draw then stays.
            const bool canAvoidPurple = boxPool_obsidian.HoldsColourOtherThan(kPurple);
            // Fills the slots one by one and redraws a purple once the cap is passed. With purples
            // equal to kPurpleCap, the next purple raises the count above the cap and is thrown
            // away, and so is each later one, until another colour comes up. Rejected draws are
            // counted too, which does no harm, as the count is only compared with the cap and with
            // zero.
            for (int slot = 0; slot < kGridSlots; ++slot) {
                for (;;) {
                    const BoxPool::Entry& e = boxPool_obsidian.Draw(roll);
                    results[static_cast<size_t>(slot)] = e.id;
                    if (e.colour == kPurple) ++purples;
                    if (purples > kPurpleCap && e.colour == kPurple && canAvoidPurple) continue;
                    break;
                }
            }
            // Guarantees at least one purple: a grid without any has one random slot overwritten
            // from the purple pool.
            if (purples == 0) {
                const int slot = std::clamp(roll(kGridSlots), 0, kGridSlots - 1);
                results[static_cast<size_t>(slot)] = boxPool_obsidian_purple.Draw(roll).id;
            }
            break;
        }
        case -1: {
            // Each entry of boxPool_skin is a number of chips. A positive entry, say 3, gives a
            // list of three kSkinChip ids, one per flying tile; any other entry gives one white
            // piece instead.
            const int index = std::clamp(roll(static_cast<int>(boxPool_skin.size())), 0,
                                         static_cast<int>(boxPool_skin.size()) - 1);
            const int chips = boxPool_skin[static_cast<size_t>(index)];
            if (chips > 0) results.assign(static_cast<size_t>(chips), kSkinChip);
            else results.push_back(boxPool_white.Draw(roll).id);
            break;
        }
        default: break;
    }
    return results;
}

// ---------------------------------------------------------------- opening

bool UIBoxOpen::OpenBox(int p_type) {
    if (!_poolsBuilt) BuildPools(ConfigLoadMgr::equipConfigMgr.list);
    // Checked before anything changes, so a refused box plays no sound, grants nothing and leaves
    // the panel as it was.
    if (!CanDraw(p_type)) {
        eng::Log::Error("UIBoxOpen.OpenBox: the equipment table gives box ", p_type, " nothing to draw");
        return false;
    }
    if (AudioMgr* audio = AudioMgr::Instance()) audio->Play("boxopen", 0.7f);
    StopReveal();
    // Box 0 shows box_y, box -1 box_h, and boxes 1 and 2 share box_p.
    eng::Animator* shown = p_type == 0 ? box_y.get() : p_type == -1 ? box_h.get() : box_p.get();
    for (eng::Animator* model : {box_y.get(), box_p.get(), box_h.get()})
        if (model) model->gameObject().SetActive(model == shown);
    if (shown) {
        // An earlier reveal may have left this model at kModelGone or still sliding there, so it
        // is put back and its tween killed.
        shown->transform().set_localPosition(kModelShown);
        eng::Tween::Kill(shown->transform());
    }
    if (textEquipName) textEquipName->set_text("");
    gameObject().SetActive(true);
    positionIndex = 0;

    std::vector<int> results = DrawResults(p_type, [](int n) { return eng::Random::Index(n); });
    // Granted before the reveal starts, so skipping or replacing the animation cannot cost the
    // player anything.
    Grant(p_type, results);
    StartCoroutine(Reveal(std::move(results)));
    return p_type >= -1 && p_type <= 2;
}

void UIBoxOpen::Grant(int p_type, const std::vector<int>& results) {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr || results.empty()) return;
    switch (p_type) {
        case 0:
        case 1: mgr->GetEquip(results.front(), 1); break;
        case 2: mgr->GetEquip(results); break;
        case -1:
            // Chips come as one id repeated, so the length of the list is the amount and one
            // GetGoods call covers them all.
            if (results.front() == kSkinChip) mgr->GetGoods(kSkinChip, static_cast<int>(results.size()));
            else mgr->GetEquip(results.front(), 1);
            break;
        default: break;
    }
}

// A box opened while another is still revealed: that reveal stops, its flying tiles go and the
// slots are hidden, so the new reveal shows them empty again.
void UIBoxOpen::StopReveal() {
    StopAllCoroutines();
    for (auto* list : {&_moving, &clearObjs}) {
        for (auto& obj : *list)
            if (obj) eng::Destroy(obj.get());
        list->clear();
    }
    // Hiding matters because a slot empties itself in OnEnable, which needs a real change from
    // inactive to active.
    for (int i = 0; i < kGridSlots; ++i)
        if (eng::GameObject* slot = Slot(i)) slot->SetActive(false);
}

// A single result's caption: equipment shows its colour word and name in its colour, goods none.
void UIBoxOpen::Caption(int id) {
    if (!textEquipName) return;
    // The first digit of an id tells its kind here and in the reveal: 1 for goods, 2 for
    // equipment.
    if (std::to_string(id).front() == '1') {
        textEquipName->set_text("");
        return;
    }
    const EquipConfig* row = ConfigLoadMgr::equipConfigMgr.GetData(id);
    if (!row) return;
    textEquipName->set_text(WordTranslation::EquipColor(row->colour) + "\n" + WordTranslation::GetWord(row->name_wordId));
    eng::Color colour;
    if (CaptionColour(row->colour, colour)) textEquipName->set_color(colour);
}

// Launches one tile every 0.2 seconds, each flying for 0.4, so several are in the air at once.
// Apart from the frame wait, ten results take 1 + 10 x 0.2 + 1 + 0.6 = 4.6 seconds and a single
// one takes 2.8. The list is taken by value because the coroutine outlives the call that started
// it.
eng::Routine UIBoxOpen::Reveal(std::vector<int> results) {
    // SkipReveal needs the results after this coroutine, and its own copy of them, has been
    // stopped.
    _results = results;
    const bool several = results.size() > 1;
    // A single result uses slot 0 alone; several show the whole grid, with unused slots left
    // empty.
    for (int i = 0; i < kGridSlots; ++i)
        if (eng::GameObject* slot = Slot(i)) slot->SetActive(several || i == 0);
    co_await eng::WaitForEndOfFrame();
    eng::Animator* model = curAni();
    if (model) model->SetInteger("state", 1);
    co_await eng::WaitForSeconds(1.f);

    // The landing callbacks run later, when the panel or the tile may be gone, so they hold object
    // pointers and test both before use.
    eng::ObjectPtr<UIBoxOpen> self(this);
    for (const int id : results) {
        const std::string text = std::to_string(id);
        eng::GameObject* slot = Slot(positionIndex);
        const eng::Vector3 from = creatPoint ? creatPoint->transform().position() : transform().position();
        // A result beyond the last slot has nowhere to fly, so its tile stays at the starting
        // point.
        const eng::Vector3 to = slot ? slot->transform().position() : from;
        eng::GameObject* tile = nullptr;
        if (text.front() == '1') {
            tile = eng::Resources::Instantiate(goodsTemplate, from, eng::Quaternion(1.f, 0.f, 0.f, 0.f), &transform());
            if (GoodsItem* item = tile ? tile->GetComponent<GoodsItem>() : nullptr) {
                item->Set(GoodsDat(id, 1));
                // The tile remembers its slot, because positionIndex will have moved on by the
                // time it lands.
                item->tempId = positionIndex;
                eng::ObjectPtr<GoodsItem> ref(item);
                eng::Tween::Move(tile->transform(), to, 0.4f).SetEase(eng::Ease::Linear).OnComplete([self, ref] {
                    if (self && ref) self->MoveEnd_Goods(*ref);
                });
            }
            if (!several) Caption(id);
        } else if (text.front() == '2') {
            tile = eng::Resources::Instantiate(equipTemplate, from, eng::Quaternion(1.f, 0.f, 0.f, 0.f), &transform());
            if (EquipItem_Box* box = tile ? tile->GetComponent<EquipItem_Box>() : nullptr) {
                box->SetEquip(id);
                box->tempId = positionIndex;
                eng::ObjectPtr<EquipItem_Box> ref(box);
                eng::Tween::Move(tile->transform(), to, 0.4f).SetEase(eng::Ease::Linear).OnComplete([self, ref] {
                    if (self && ref) self->MoveEnd(*ref);
                });
            }
            if (!several) Caption(id);
        }
        if (tile) {
            _moving.emplace_back(tile);
            tile->transform().set_localScale(eng::Vector3(0.1f));
            eng::Tween::Scale(tile->transform(), several ? 1.f : 1.5f, 0.3f);
            // Slot 0 is scaled to match the tile, 1.5 for a single result. It is set back to 1 for
            // several, since an earlier single result may have left it enlarged.
            if (eng::GameObject* first = Slot(0)) first->transform().set_localScale(eng::Vector3(several ? 1.f : 1.5f));
        }
        ++positionIndex;
        co_await eng::WaitForSeconds(0.2f);
    }

    if (model) model->SetInteger("state", -1);
    // The last tile has 0.2 seconds left to fly at this point, so it lands well before the model
    // leaves.
    co_await eng::WaitForSeconds(1.f);
    if (model) {
        eng::Tween::LocalMove(model->transform(), kModelGone, 0.5f);
        // Slightly longer than the 0.5 second slide, so the model is hidden only after it has
        // gone. Its deactivation also tells BtBackCallback that the reveal is over.
        co_await eng::WaitForSeconds(0.6f);
        model->gameObject().SetActive(false);
    }
}

void UIBoxOpen::PunchSlot(int index) {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->Play("equipget");
    if (eng::GameObject* slot = Slot(index)) eng::Tween::PunchScale(slot->transform(), eng::Vector3(0.3f), 1.f);
}

// The slot takes over the display and the flying tile is destroyed. A tile whose id had no
// equipment row carries no config, and its slot then stays empty.
void UIBoxOpen::MoveEnd(EquipItem_Box& tile) {
    PunchSlot(tile.tempId);
    if (eng::GameObject* slot = Slot(tile.tempId))
        if (EquipItem_Box* box = slot->GetComponent<EquipItem_Box>(); box && tile.config) box->SetEquip(tile.config->id);
    // Drops the tile from the list before destroying it, along with entries whose object is
    // already gone.
    std::erase_if(_moving, [&](const eng::ObjectPtr<eng::GameObject>& o) { return !o || o.get() == &tile.gameObject(); });
    eng::Destroy(&tile.gameObject());
}

// Unlike equipment, the flying goods icon itself stays over the slot, which shows just the empty
// glow. It moves from _moving to clearObjs, where closing the panel finds it.
void UIBoxOpen::MoveEnd_Goods(GoodsItem& item) {
    PunchSlot(item.tempId);
    if (eng::GameObject* slot = Slot(item.tempId))
        if (EquipItem_Box* box = slot->GetComponent<EquipItem_Box>()) box->SetEquip(-1);
    std::erase_if(_moving, [&](const eng::ObjectPtr<eng::GameObject>& o) { return !o || o.get() == &item.gameObject(); });
    clearObjs.emplace_back(&item.gameObject());
}

// ---------------------------------------------------------------- leaving

eng::Animator* UIBoxOpen::curAni() const {
    // Falls through to box_h even when that model is inactive, so callers that need a visible
    // model must test activeSelf themselves.
    if (box_y && box_y->gameObject().activeSelf()) return box_y.get();
    if (box_p && box_p->gameObject().activeSelf()) return box_p.get();
    return box_h.get();
}

// Slots are the grid's children in creation order; an index outside them, or a missing grid, gives
// null.
eng::GameObject* UIBoxOpen::Slot(int index) const {
    if (!grid || index < 0 || index >= grid->transform().childCount()) return nullptr;
    return &grid->transform().GetChild(index)->gameObject();
}

// The reveal jumps to its end, as it would have ended: every result in its slot, goods icons over
// theirs, the caption of a single result, the model gone. The goods were granted at the opening.
void UIBoxOpen::SkipReveal() {
    // Stopped first, so that no further tile is launched while the lists are being emptied.
    StopAllCoroutines();
    for (auto* list : {&_moving, &clearObjs}) {
        for (auto& obj : *list)
            if (obj) {
                eng::Tween::Kill(obj->transform());
                eng::Destroy(obj.get());
            }
        list->clear();
    }
    const bool several = _results.size() > 1;
    for (int i = 0; i < kGridSlots; ++i)
        if (eng::GameObject* slot = Slot(i)) {
            // A landing punch may be changing the slot's scale, so it is ended before the final
            // scale is written.
            eng::Tween::Kill(slot->transform());
            slot->transform().set_localScale(eng::Vector3(i == 0 && !several ? 1.5f : 1.f));
            // Must come before the fill below, because activating a slot empties it.
            slot->SetActive(several || i == 0);
        }
    // Goes through every result, landed or not; a slot that was already filled gets the same piece
    // again and looks unchanged.
    for (size_t i = 0; i < _results.size(); ++i) {
        const int id = _results[i];
        const int index = static_cast<int>(i);
        eng::GameObject* slot = Slot(index);
        EquipItem_Box* box = slot ? slot->GetComponent<EquipItem_Box>() : nullptr;
        const char lead = std::to_string(id).front();
        if (lead == '2' && box) {
            box->SetEquip(id);
        } else if (lead == '1' && slot) {
            if (box) box->SetEquip(-1);
            eng::GameObject* icon = eng::Resources::Instantiate(goodsTemplate, slot->transform().position(),
                                                                eng::Quaternion(1.f, 0.f, 0.f, 0.f), &transform());
            if (GoodsItem* item = icon ? icon->GetComponent<GoodsItem>() : nullptr) {
                item->Set(GoodsDat(id, 1));
                item->tempId = index;
                icon->transform().set_localScale(eng::Vector3(several ? 1.f : 1.5f));
                // Registered like a landed icon, so that leaving or opening another box destroys
                // it.
                clearObjs.emplace_back(icon);
            }
        }
        if (!several) Caption(id);
    }
    positionIndex = static_cast<int>(_results.size());
    if (eng::Animator* model = curAni(); model && model->gameObject().activeSelf()) {
        eng::Tween::Kill(model->transform());
        model->SetInteger("state", -1);
        // With the model inactive, the next tap on the back button closes the panel.
        model->gameObject().SetActive(false);
    }
}

void UIBoxOpen::BtBackCallback() {
    // During the reveal the first tap skips to its end; the next one leaves.
    eng::Animator* model = curAni();
    // An active model means that the reveal is still running: both Reveal and SkipReveal end by
    // deactivating it.
    if (model && model->gameObject().activeSelf()) {
        SkipReveal();
        return;
    }
    for (auto& obj : clearObjs)
        if (obj) eng::Destroy(obj.get());
    clearObjs.clear();
    gameObject().SetActive(false);
    if (GameDataMgr* mgr = GameDataMgr::Instance()) mgr->Save(false);
}

// ---------------------------------------------------------------- life

void UIBoxOpen::Awake() {
    _instance = this;
    BuildTree();
}

void UIBoxOpen::Start() {
    gameObject().SetActive(false);
    UGUIEventListener::Get(*btBack)->onPointerClickNoParameter.AddListener(this, &UIBoxOpen::BtBackCallback);
    // Either this or the first OpenBox builds the pools, whichever comes first; the flag keeps the
    // other from repeating the work.
    if (!_poolsBuilt) BuildPools(ConfigLoadMgr::equipConfigMgr.list);
}

void UIBoxOpen::OnEnable() { RaiseOverMainMenu(gameObject()); }

void UIBoxOpen::OnDestroy() {
    // Cleared only when it still points here, so destroying an old panel does not unregister a
    // newer one.
    if (_instance.get() == this) _instance = nullptr;
}

void UIBoxOpen::BuildTree() {
    using namespace widgets;
    eng::Transform& root = transform();
    Picture(*Fill(root, "Bg"), {0.f, 0.f, 0.f, 0.88f}, true);

    grid = Rect(root, "Grid", {5 * 180.f, 2 * 180.f}, {0.f, 420.f});
    // Lays the slots out in rows of five, 180 apart: slot 0 sits at x -360, y 90, and slot 7 at x
    // 0, y -90. Slot(i) relies on this creation order.
    for (int i = 0; i < kGridSlots; ++i) {
        const float x = (static_cast<float>(i % 5) - 2.f) * 180.f;
        const float y = i < 5 ? 90.f : -90.f;
        EquipItem_Box::Build(*Rect(grid->transform(), "Slot" + std::to_string(i), {kSlotSize, kSlotSize}, {x, y}),
                             kSlotSize);
    }
    textEquipName = Label(*Rect(root, "TextEquipName", {900.f, 140.f}, {0.f, 120.f}), 48);

    box_y = Model(root, "box_y", {1.f, 0.78f, 0.2f, 1.f});
    box_p = Model(root, "box_p", {0.35f, 0.2f, 0.5f, 1.f});
    box_h = Model(root, "box_h", {0.3f, 0.8f, 0.9f, 1.f});
    creatPoint = Rect(root, "CreatPoint", {10.f, 10.f}, {0.f, -300.f});

    btBack = WordButton(root, "btBack", {360.f, 120.f}, {0.f, -800.f}, kWordBack);
}
