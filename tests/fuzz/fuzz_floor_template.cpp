// Any text as a floor template file (resources/MiniMap/<name>.xml), registered the way the game
// registers its templates at start-up. A refused file registers nothing; an accepted one builds
// a floor whose items all link to items of the same floor, and whose objects all go again.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "battle/floor/EMiniMap.h"
#include "battle/floor/EMiniMapItem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/time/Engine.h"

namespace {
constexpr const char* kName = "fuzz_floor";
constexpr const char* kPath = "MiniMap/fuzz_floor";
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::Engine& engine = fuzz::Engine();
    const size_t before = engine.objectCount();
    const bool registered = EMiniMap::RegisterTemplate(kName, std::string(fuzz::AsText(data, size)));
    fuzz::Check(registered == eng::Resources::HasTemplate(kPath), "the template's registration does not match the answer");
    if (registered) {
        eng::GameObject* root = eng::Resources::Instantiate(kPath);
        fuzz::Check(root != nullptr, "a registered floor does not build");
        auto* map = root->GetComponent<EMiniMap>();
        fuzz::Check(map != nullptr && !map->items.empty(), "a built floor has no items");
        for (const auto& item : map->items) {
            fuzz::Check(static_cast<bool>(item), "a floor item is gone");
            fuzz::Check(!item->roomID.empty() && !item->mapID.empty(), "a floor item has no room");
            for (const EMiniMapItem* link : {item->link.up.get(), item->link.down.get(), item->link.left.get(),
                                             item->link.right.get()}) {
                if (!link) continue;
                const bool onFloor = std::any_of(map->items.begin(), map->items.end(),
                                                 [&](const auto& other) { return other.get() == link; });
                fuzz::Check(onFloor, "a floor item links outside its floor");
            }
        }
        root->SetActive(false);
        engine.Destroy(root);
        engine.Step();
        eng::Resources::UnregisterTemplate(kPath);
    }
    fuzz::Check(engine.objectCount() == before, "objects of the floor are left in the scene");
    fuzz::TakeErrorCount();
    return 0;
}
