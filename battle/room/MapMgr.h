#pragma once
// The one entry point that builds rooms from room files (XmlToScene): the floor build and the
// home scene call Load. It remembers the last room loaded.
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class Level;

class MapMgr : public eng::Component {
public:
    static MapMgr* Instance() { return _instance.get(); }

    // Builds the room of room file `p_map` (errors: XmlToScene::LoadScene) and remembers it.
    Level* Load(std::string_view p_map);
    // Destroys the remembered room's object and forgets it.
    void Clear();
    Level* cache() const { return _cache.get(); }

    void Awake() override { _instance = this; }

private:
    eng::ObjectPtr<Level> _cache;
    static inline eng::ObjectPtr<MapMgr> _instance;
};
