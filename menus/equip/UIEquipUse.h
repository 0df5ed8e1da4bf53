#pragma once
// The slot chooser: opened when a glove or a pet is worn while both slots of its pair are
// taken. It lifts the equipment tab's two slot items of that pair above its dim background,
// marked with tip_replace; a click on one of them wears the cached piece there (EquipItem's
// click). Close() hides the marks on all four pair items, puts them back where they came from
// and hides the chooser; a click on the background only closes. The panel table activates it
// once at start-up: it becomes the instance, binds the background and hides.
// The pair items are the tab's slots 2, 3 (gloves) and 4, 5 (pets), linked at the first Show
// when not set.
#include <array>
#include <optional>

#include "core/config/Configs.h"
#include "core/save/EquipDat.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

class EquipItem;

class UIEquipUse : public eng::Component {
public:
    static UIEquipUse* Instance() { return _instance.get(); }

    std::optional<EquipDat> equipCache;  // the piece to wear
    std::array<eng::ObjectPtr<EquipItem>, 2> kind3, kind4;
    eng::ObjectPtr<eng::GameObject> btBg;
    eng::ObjectPtr<eng::GameObject> equipParent;  // where the pair items live, found at the first show

    // Opens the chooser for a piece of kind 3 or 4.
    void Show(const EquipDat& p_dat, const EquipConfig& p_config);
    void Close();
    void OnClickCallback() { Close(); }

    void Awake() override;
    void Start() override;

private:
    static inline eng::ObjectPtr<UIEquipUse> _instance;
};
