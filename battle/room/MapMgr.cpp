/*
 * Load replaces the remembered room without destroying the earlier one, so Clear reaches only the
 * newest.
 */
#include "battle/room/MapMgr.h"

#include "battle/room/Level.h"
#include "battle/room/XmlToScene.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"

Level* MapMgr::Load(std::string_view p_map) {
    _cache = XmlToScene::LoadScene(p_map);
    return _cache.get();
}

void MapMgr::Clear() {
    if (Level* level = _cache.get()) eng::Engine::Current().Destroy(&level->gameObject());
    _cache = nullptr;
}
