// Any text as a room file (resources/LevelData/<room>.xml), built through the room builder the
// floor build calls, in the booted game. A bad file ends in RoomFileError naming the room and in
// nothing else; a good one gives a Level. Either way the floor build's clean-up takes every
// object the room made.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <unordered_set>
#include <vector>

#include "FuzzSupport.h"
#include "battle/room/Level.h"
#include "battle/room/MapMgr.h"
#include "battle/room/XmlToScene.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::Engine& engine = fuzz::BootGame();
    MapMgr* maps = MapMgr::Instance();
    fuzz::Check(maps != nullptr, "the game has no room builder");
    std::unordered_set<const eng::GameObject*> before;
    for (const auto& o : engine.objects()) before.insert(o.get());

    fuzz::WriteResource("LevelData/fuzz_room.xml", fuzz::AsText(data, size));
    const eng::GameObject* built = nullptr;
    try {
        Level* level = maps->Load("fuzz_room");
        fuzz::Check(level != nullptr, "a room built without error has no Level");
        built = &level->gameObject();
    } catch (const RoomFileError& e) {
        fuzz::Check(std::string(e.what()).find("fuzz_room") != std::string::npos, "a room error does not name the room");
    } catch (const std::exception& e) {
        fuzz::Fail("a room file ended in another error than RoomFileError", e.what());
    }
    // The new objects' topmost new ancestors go, as a scene swap takes them.
    std::vector<eng::GameObject*> made;
    for (const auto& o : engine.objects()) {
        if (before.count(o.get())) continue;
        const eng::Transform* parent = o->transform().parent();
        if (o.get() != built && (!parent || before.count(&parent->gameObject()))) made.push_back(o.get());
    }
    maps->Clear();
    for (eng::GameObject* o : made) {
        o->SetActive(false);
        engine.Destroy(o);
    }
    engine.Step();
    fuzz::Check(engine.objectCount() <= before.size(), "objects of the room are left in the scene",
                std::to_string(engine.objectCount() - before.size()));
    fuzz::TakeErrorCount();
    return 0;
}
