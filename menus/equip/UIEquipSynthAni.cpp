/*
 * Plays the result of a synthesis: three tiles swing, fly together and give way to the new piece
 * and its card. Set copies what it needs from the slots, resets whatever an earlier run left and
 * starts Play, which paces the steps with timed waits. The flights end in MoveEnd, and FillCard
 * compares the consumed row with the new one. The record is not changed here. canNotClose holds
 * off the closing click until Play has reached its end.
 */
#include "menus/equip/UIEquipSynthAni.h"

#include <string>
#include <vector>

#include "core/config/ConfigLoadMgr.h"
#include "core/config/WordTranslation.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UiWidgets.h"
#include "engine/codec/Text.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "menus/equip/EquipItem.h"
#include "menus/store/EquipItem_Box.h"

namespace {

constexpr int kWordArrow = 2761, kWordNewSkill = 2762, kWordTapToClose = 2763;
constexpr float kTileSize = 170.f;

// The card's title words by the stat of each kind.
int StatTitleWord(int kind) {
    switch (kind) {
        case 1:
        case 3: return 251;
        case 2: return 175;
        case 4: return 176;
        default: return 0;
    }
}

// Gives 0 when either row is missing, so the card shows "+0" instead of reading through a null
// pointer.
int MainStat(const EquipConfig* row, const EquipUpgradeConfig* upgrade) {
    return row && upgrade ? GameDataMgr::GetEquipProperty(*row, *upgrade, 1) : 0;
}

}  // namespace

// ---------------------------------------------------------------- set-up

void UIEquipSynthAni::Awake() {
    _instance = this;
    BuildTree();
}

void UIEquipSynthAni::BuildTree() {
    using namespace widgets;
    eng::Transform& root = transform();
    // A click anywhere on the panel reaches its own picture.
    Picture(gameObject(), {0.f, 0.f, 0.f, 0.85f}, true);
    for (int i = 0; i < 2; ++i) {
        eng::GameObject* effect = Rect(root, "Particle" + std::to_string(i), {10.f, 10.f}, {0.f, 420.f});
        particles[static_cast<size_t>(i)] = effect->AddComponent<eng::ParticleEffect>();
        // The effects must stay still until Play starts them at their own moments, hence no
        // automatic start and an explicit stop.
        particles[static_cast<size_t>(i)]->playOnAwake = false;
        particles[static_cast<size_t>(i)]->Stop();
    }
    for (int i = 0; i < 3; ++i) {
        eng::GameObject* tile = Rect(root, "Item" + std::to_string(i), {kTileSize, kTileSize},
                                     {(static_cast<float>(i) - 1.f) * 300.f, 650.f});
        items[static_cast<size_t>(i)] = EquipItem_Box::Build(*tile, kTileSize);
    }
    eng::GameObject* target = Rect(root, "TargetItem", {kTileSize, kTileSize}, {0.f, 420.f});
    targetItem = EquipItem_Box::Build(*target, kTileSize);
    target->SetActive(false);

    objProperty = Rect(root, "ObjProperty", {860.f, 640.f}, {0.f, -200.f});
    Picture(*objProperty, {0.14f, 0.16f, 0.24f, 0.98f});
    eng::Transform& card = objProperty->transform();
    textEquipName = Label(*Rect(card, "TextEquipName", {800.f, 130.f}, {0.f, 230.f}), 44);
    lv1 = Label(*Rect(card, "Lv1", {200.f, 60.f}, {-200.f, 90.f}), 40);
    WordLabel(*Rect(card, "ArrowLv", {160.f, 60.f}, {0.f, 90.f}), kWordArrow, 40);
    lv2 = Label(*Rect(card, "Lv2", {200.f, 60.f}, {200.f, 90.f}), 40, eng::TextAnchor::MiddleCenter, {0.3f, 1.f, 0.3f, 1.f});
    propertyTitle = Label(*Rect(card, "PropertyTitle", {800.f, 60.f}, {0.f, 10.f}), 38);
    property1 = Label(*Rect(card, "Property1", {200.f, 60.f}, {-200.f, -60.f}), 40);
    WordLabel(*Rect(card, "ArrowProperty", {160.f, 60.f}, {0.f, -60.f}), kWordArrow, 40);
    property2 = Label(*Rect(card, "Property2", {200.f, 60.f}, {200.f, -60.f}), 40, eng::TextAnchor::MiddleCenter,
                      {0.3f, 1.f, 0.3f, 1.f});
    objNewProperty = Rect(card, "ObjNewProperty", {800.f, 140.f}, {0.f, -200.f});
    WordLabel(*Rect(objNewProperty->transform(), "Title", {800.f, 50.f}, {0.f, 40.f}), kWordNewSkill, 34);
    newProperty = Label(*Rect(objNewProperty->transform(), "NewProperty", {800.f, 70.f}, {0.f, -25.f}), 36,
                        eng::TextAnchor::MiddleCenter, {1.f, 0.85f, 0.3f, 1.f});
    objProperty->SetActive(false);
    objClose = Rect(root, "ObjClose", {600.f, 60.f}, {0.f, -700.f});
    WordLabel(*objClose, kWordTapToClose, 34, eng::TextAnchor::MiddleCenter, {0.8f, 0.8f, 0.8f, 1.f});
    objClose->SetActive(false);
}

// Records the resting place of each tile once, before any flight has moved it. Set puts the tiles
// back to these positions, so this has to run before the first Set. The panel then hides until a
// synthesis shows it.
void UIEquipSynthAni::Start() {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]) poss[i] = items[i]->transform().localPosition();
    UGUIEventListener::Get(gameObject())->onPointerClickNoParameter.AddListener(this, &UIEquipSynthAni::BtCloseCallback);
    _instance = this;
    gameObject().SetActive(false);
}

// ---------------------------------------------------------------- the animation

void UIEquipSynthAni::Set(const std::array<EquipItem*, 3>& p_items) {
    // Only slot 0 is required, as it supplies the id, the result and the level. The other two just
    // supply pictures, and a null one leaves its tile unfilled.
    if (!p_items[0] || !p_items[0]->config()) {
        eng::Log::Error("UIEquipSynthAni.Set: the first slot shows no known piece");
        return;
    }
    // 1.
    gameObject().SetActive(true);
    // Ends a Play that is still waiting. Otherwise the old run would go on in the middle of the
    // new one and clear canNotClose too early.
    StopAllCoroutines();
    equip::SetShown(objProperty, false);
    for (const auto& effect : particles)
        if (effect) effect->Stop(true);
    // The result and its level are kept as plain numbers, so the steps that run seconds later do
    // not depend on what the slots show by then.
    targetEquipId = p_items[0]->config()->nextId;
    targetLv = p_items[0]->dat().lv;
    for (size_t i = 0; i < items.size(); ++i) {
        EquipItem_Box* tile = items[i].get();
        if (!tile) continue;
        // The swing repeats without end and has to be stopped through its handle. Both kills come
        // before the position is reset, as a flight still running would pull the tile away again.
        _swings[i].Kill();
        eng::Tween::Kill(tile->transform());
        tile->gameObject().SetActive(true);  // a tile starts empty each time it is shown
        if (p_items[i]) tile->SetEquip(p_items[i]->dat().equipId);
        tile->transform().set_localPosition(poss[i]);
    }
    if (targetItem) targetItem->gameObject().SetActive(false);
    canNotClose = true;
    equip::SetShown(objClose, false);
    StartCoroutine(Play(p_items[0]->dat().equipId));
}

// Timeline from the start: swing until 1.0 s, flight until 1.2 s, new piece and card at 1.3 s,
// closing allowed at 3.3 s. The consumed id is passed by value, so it stays valid across the
// waits.
eng::Routine UIEquipSynthAni::Play(int consumedId) {
    // 2.
    for (size_t i = 0; i < items.size(); ++i)
        if (EquipItem_Box* tile = items[i].get()) {
            // Each tile starts at one extreme and the yoyo loop carries it to the other and back,
            // which makes the swing symmetric about the upright position.
            tile->transform().set_localEulerAngles({0.f, 0.f, -kSwingDegrees});
            _swings[i] = eng::Tween::LocalRotate(tile->transform(), {0.f, 0.f, kSwingDegrees}, kSwingStep)
                             .SetLoops(-1, eng::LoopType::Yoyo);
        }
    co_await eng::WaitForSeconds(1.f);
    // 3.
    if (particles[0]) particles[0]->Play();
    if (targetItem) {
        // World coordinates, to match Tween::Move, unlike the local positions kept in poss.
        const eng::Vector3 to = targetItem->transform().position();
        for (const auto& tile : items)
            if (tile)
                eng::Tween::Move(tile->transform(), to, 0.2f)
                    .SetEase(eng::Ease::Linear)
                    .OnComplete([self = eng::ObjectPtr<UIEquipSynthAni>(this), moved = tile] {
                        if (UIEquipSynthAni* panel = self.get())
                            if (EquipItem_Box* t = moved.get()) panel->MoveEnd(*t);
                    });
    }
    // Slightly longer than the 0.2 s flight, so the tiles have time to arrive and be hidden by
    // MoveEnd before the new piece appears in the same place.
    co_await eng::WaitForSeconds(0.3f);
    // 4.
    if (particles[1]) particles[1]->Play();
    if (targetItem) {
        targetItem->gameObject().SetActive(true);
        targetItem->SetEquip(targetEquipId);
        eng::Tween::PunchScale(targetItem->transform(), {0.3f, 0.3f, 0.3f}, 1.f);
    }
    equip::SetShown(objProperty, true);
    FillCard(consumedId);
    co_await eng::WaitForSeconds(2.f);
    // 5.
    canNotClose = false;
    equip::SetShown(objClose, true);
}

// Compares the two equipment rows. The new row is required, and without it no text is written; a
// missing consumed row shows as level 0 and "+0".
void UIEquipSynthAni::FillCard(int consumedId) {
    const EquipConfig* consumed = ConfigLoadMgr::equipConfigMgr.GetData(consumedId);
    const EquipConfig* made = ConfigLoadMgr::equipConfigMgr.GetData(targetEquipId);
    if (!made) {
        eng::Log::Error("UIEquipSynthAni: no equipment row ", targetEquipId);
        return;
    }
    if (textEquipName) {
        struct Grade {
            eng::Color colour;
            int word;
        };
        static const Grade kGrades[] = {
            {{1.f, 1.f, 1.f, 1.f}, 244}, {{0.f, 1.f, 0.f, 1.f}, 245}, {{0.f, 0.4f, 1.f, 1.f}, 246},
            {{1.f, 0.f, 1.f, 1.f}, 247}, {{1.f, 0.f, 1.f, 1.f}, 248}, {{1.f, 1.f, 0.f, 1.f}, 249},
        };
        std::string grade;
        // Colours start at 1 and the table at 0: colour 4 reads entry 3, word 247. Colours 4 and 5
        // look alike and differ only in their word. Outside 1 to 6 the label keeps its former
        // colour and the line above the name stays empty.
        if (made->colour >= 1 && made->colour <= 6) {
            const Grade& g = kGrades[made->colour - 1];
            textEquipName->set_color(g.colour);
            grade = WordTranslation::GetWord(g.word);
        }
        textEquipName->set_text(grade + "\n" + WordTranslation::GetWord(made->name_wordId));
    }
    // These are the level limits of the two rows, not the level of the piece, which is targetLv.
    if (lv1) lv1->set_text(std::to_string(consumed ? consumed->maxLv : 0));
    if (lv2) lv2->set_text(std::to_string(made->maxLv));
    if (const int word = StatTitleWord(made->kind); word != 0 && propertyTitle)
        propertyTitle->set_text(WordTranslation::GetWord(word));
    // One upgrade row serves both stats, so the difference on the card comes from the equipment
    // rows alone and not from a change of level.
    const EquipUpgradeConfig* upgrade = ConfigLoadMgr::equipUpgradeConfigMgr.GetData(targetLv);
    if (!upgrade) eng::Log::Error("UIEquipSynthAni: no upgrade row for level ", targetLv);
    if (property1) property1->set_text("+" + std::to_string(MainStat(consumed, upgrade)));
    if (property2) property2->set_text("+" + std::to_string(MainStat(made, upgrade)));
    // The new skill: the last of the list, for colours up to 4 with a list that is not "0".
    const std::vector<std::string> skills = made->skill.empty() ? std::vector<std::string>{} : eng::Split(made->skill, ',');
    const EquipSkillConfig* skill = nullptr;
    // For example, the list "12,15,18" at colour 3 shows skill 18, while the same list at colour 5
    // shows none.
    if (!skills.empty() && made->colour <= 4 && skills.front() != "0") {
        const auto id = eng::ParseInt(skills.back());
        skill = id.ok() ? ConfigLoadMgr::equipSkillConfigMgr.GetData(*id) : nullptr;
        if (!skill) eng::Log::Error("UIEquipSynthAni: equipment ", made->id, " names no skill \"", skills.back(), "\"");
    }
    // A null skill, whether by rule or because its id could not be resolved, hides the whole
    // block, so text from an earlier synthesis is not seen.
    equip::SetShown(objNewProperty, skill != nullptr);
    if (skill && newProperty) newProperty->set_text(WordTranslation::GetWord(skill->tip_wordId));
}

void UIEquipSynthAni::MoveEnd(EquipItem_Box& item) {
    // The tile is matched by address to find its swing, which would otherwise keep turning a
    // hidden tile.
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].get() == &item) _swings[i].Kill();
    item.gameObject().SetActive(false);
}

void UIEquipSynthAni::BtCloseCallback() {
    // Clicks made during the animation are dropped, not remembered, so closing takes a new click
    // after Play has finished.
    if (canNotClose) return;
    gameObject().SetActive(false);
}
