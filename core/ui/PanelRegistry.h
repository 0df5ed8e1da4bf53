#pragma once
// Which class each panel object of the panel table carries. Every subsystem that owns panels
// registers its classes in one function of its own folder (RegisterMenuPanels in menus/, ...);
// the game's set-up calls them all before the "Main" scene is built. A panel field that nobody
// registers keeps a stand-in: a start-up panel then hides itself like a real one would.
// Registering a field again replaces its class.
#include <functional>

#include "core/ui/UIMgr.h"
#include "engine/scene/GameObject.h"

class PanelRegistry {
public:
    using Field = UIObject::Panel UIObject::*;
    using AddClass = std::function<void(eng::GameObject&)>;

    static void Register(Field field, AddClass add);
    template <class T>
    static void Register(Field field) {
        Register(field, [](eng::GameObject& panel) { panel.AddComponent<T>(); });
    }
    // Puts the registered class on the panel object; false when the field has none.
    static bool AddPanelClass(eng::GameObject& panel, Field field);
};
