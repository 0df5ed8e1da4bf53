#pragma once
// The reward popup: lists goods just granted (or, once, the skills that a newly unlocked
// chapter adds) and closes on a tap anywhere. Closing the skills of chapter 2 in normal mode
// grants the starter equipment and shows it. The callers grant the goods they show.
#include <span>
#include <string>
#include <vector>

#include "core/save/GoodsDat.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

class UIGoodsPrompt : public eng::Component {
public:
    static UIGoodsPrompt* Instance() { return _instance.get(); }

    // The starter equipment, granted once with the close of chapter 2's skills.
    static constexpr int kStarterEquipment[] = {2002, 2031, 2049, 2055, 2085, 2091};

    std::string goodsPrefab = "UI/GoodsItem";  // template of the icons
    eng::ObjectPtr<eng::GameObject> goodsParent;  // the icons' container, laid out by it
    eng::ObjectPtr<eng::Text> title;
    bool _unlockSkill = false;  // the popup shows the skills of a newly unlocked chapter

    // Opens the popup with those goods (lists and arrays alike).
    void Show(std::span<const GoodsDat> goods);
    // Opens the popup with the skills whose unlock chapter is the current mode's unlocked one.
    void UnLockNewSkill();
    // The tap anywhere on the popup.
    void Close();

    void Awake() override;
    void Start() override;

private:
    void Open(const std::string& titleText);
    void BuildTree();

    static inline eng::ObjectPtr<UIGoodsPrompt> _instance;
};
