#pragma once
// The equipment details: a piece's name, description, colour grade, level out of its maximum,
// main stat with the next level's gain, pet bonus, equipment skills and upgrade price. It wears
// the piece, takes it off and upgrades it. The panel table activates it once at start-up: it
// becomes the instance, binds its buttons and hides.
//
// Show(piece), in order: 1. the piece, its row, the upgrade row of its level; 2. take-off shown
// for a worn piece, else wear; 3. the icon, name, tip, "<174>：lv/maxLv", colour word; 4. the
// kind's material (id, count now, name) and stat label (word + "+"); other kinds empty the
// label and name and keep the material; 5. below maxLv: the next level's row, the material
// icon, the price block shown, both buttons at x -170, "<name>：", "{have}/{need}", the coin
// price; else the block hidden and both buttons at x 0; 6. label + main stat, with
// "(<color=#00ff00>+gain</color>)" when a next row exists; 7. a pet adds a line: word 500
// (petPlus 1) or 499, with "+" and the bonus, and the same gain; 8. one line per skill id of
// the row's list other than "0"; 9. shown. A piece or level without its row shows what it
// can, offers no upgrade and logs.
//
// Wear: scroll reset, the panel closes; weapon and clothes go to their slot; gloves and pets to
// the first free slot of their pair, else the slot chooser opens; then, in every case, the hero
// takes the weapon its model holds and the record is saved. Take-off: back to the pool, the
// weapon, save, close.
// Upgrade, with the price of the current level: coins short -> the not-enough-gold offer for
// trunc(price x 1.5) while today's offers last, else the lack toast; material short (count read
// at the last Show) -> toast 337; else the particle, "levelup", coins down, GetGoods(material,
// -n), lv + 1, the EquipUpgrade task step, Show again, the hero's weapon, eventUseEquip then
// eventGetEquip, save, analytics 144 once and 145. The panel stays open on the new level.
#include <optional>

#include "core/config/Configs.h"
#include "core/save/EquipDat.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

class EquipItem;

class UIEquipProperty : public eng::Component {
public:
    static constexpr float kButtonX = -170.f;
    static constexpr int kWordLevel = 174, kWordPetAtkBonus = 500, kWordPetHpBonus = 499;

    static UIEquipProperty* Instance() { return _instance.get(); }

    // ---- scene links ----
    eng::ObjectPtr<eng::ParticleEffect> particle;
    eng::ObjectPtr<eng::ScrollRect> scroll;
    eng::ObjectPtr<EquipItem> equip;
    eng::ObjectPtr<eng::GameObject> objUpgrade;
    eng::ObjectPtr<eng::GameObject> btClose, btUse, btDemount, btUpgrade;
    eng::ObjectPtr<eng::Text> textName, textColour, textTip, textLv, text_materialName, text_materialCount,
        text_upgradePrice, text_property;
    eng::ObjectPtr<eng::Image> image_materialIcon;

    // ---- state while shown ----
    EquipDat dat;
    std::optional<EquipConfig> config;
    std::optional<EquipUpgradeConfig> upgradeConfig, nextUpgradeConfig;
    int hasMaterialCount = 0;
    int materialId = 0;

    void Show(const EquipDat& p_dat);
    void Close();
    void BtCloseCallback() { Close(); }
    void BtUseCallback();
    void BtDemountCallback();
    void BtUpgradeCallback();

    void Awake() override;
    void Start() override;

private:
    void BuildTree();

    static inline eng::ObjectPtr<UIEquipProperty> _instance;
};
