#pragma once
// Which class each panel object of the panel table carries. Every subsystem that owns panels
// registers its classes in one function of its own folder (RegisterMenuPanels in menus/, ...);
// the game's set-up calls them all before the "Main" scene is built. A panel field that nobody
// registers keeps a stand-in: a start-up panel then hides itself like a real one would.
// Registering a field again replaces its class.
//
// Show by name: a panel class may also register how it is shown with one whole-number argument
// (its kind, page or mode), so a screen can open a panel whose class it does not include.
// Show(name, arg) runs it and is false, with nothing done, while no class registered that name.
#include <functional>
#include <string>
#include <string_view>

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

    using ShowAction = std::function<void(int)>;
    static void RegisterShow(std::string name, ShowAction show);
    static bool Show(std::string_view name, int arg);
};
