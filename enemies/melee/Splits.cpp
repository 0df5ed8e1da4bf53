/*
 * Builds one child of a splitting enemy: the configuration row names the template, the chapter
 * type picks the room and the level, and the child is configured before it is handed back. A
 * caller must test the result, because a missing row or a template without an enemy gives null
 * after a log line.
 */
#include "enemies/melee/Splits.h"

#include <string>

#include "battle/floor/EMiniMapItem.h"
#include "battle/room/Level.h"
#include "battle/run/GameMgr.h"
#include "core/config/ConfigLoadMgr.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"

namespace splits {
namespace {

// With no GameMgr the run counts as Normal, which leads to the current room and level -1.
ChapterType RunKind() {
    GameMgr* run = GameMgr::Instance();
    return run ? run->chapterType : ChapterType::Normal;
}

Level* CurrentRoom(const Enemy& parent) {
    EMiniMapItem* item = Enemy::CurrentRoomItem();
    if (item && item->levelDat) return item->levelDat.get();
    return parent._level();
}

}  // namespace

Enemy* Child(Enemy& parent, std::string_view rowId, bool parentRoomInHome) {
    const EnemyConfig* row = ConfigLoadMgr::enemyConfigMgr.GetData(std::string(rowId));
    if (!row) {
        eng::Log::Error("split of '", parent.name(), "': no EnemyConfig row '", std::string(rowId), "'");
        return nullptr;
    }
    const ChapterType kind = RunKind();
    const bool home = kind == ChapterType::Home;
    // && binds before ||, so PVP takes the parent's room whatever the flag says, and Home only
    // with the flag set.
    Level* room = kind == ChapterType::PVP || (home && parentRoomInHome) ? parent._level() : CurrentRoom(parent);
    const eng::Vector3 at = parent.GetCirclePos(3.f);
    eng::GameObject* go = eng::Resources::Instantiate("Enemy/" + std::string(row->name), at, eng::Quat::identity,
                                                      room ? &room->transform() : nullptr);
    Enemy* child = go ? go->GetComponent<Enemy>() : nullptr;
    if (!child) {
        eng::Log::Error("split of '", parent.name(), "': template 'Enemy/", row->name, "' carries no enemy");
        return nullptr;
    }
    child->ConfigInit(room, std::string(row->id), home ? parent.enemyLv : -1);
    return child;
}

}  // namespace splits
