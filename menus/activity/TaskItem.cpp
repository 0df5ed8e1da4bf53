/*
 * Fills one task row from the saved record, which holds a task id and its progress per index, and
 * from the config row of that id; a bad index or an unknown id leaves the row as it was.
 */
#include "menus/activity/TaskItem.h"

#include "core/config/ConfigLoadMgr.h"
#include "core/config/WordTranslation.h"
#include "core/save/GameDataMgr.h"
#include "engine/codec/Text.h"
#include "engine/platform/Log.h"

void TaskItem::Set(int taskIndex) {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr || taskIndex < 0 || taskIndex >= GameData::kTaskCount) return;
    const GameData& data = mgr->gameData;
    const TaskConfig* row = ConfigLoadMgr::taskConfigMgr.GetData(data.tasksId[taskIndex]);
    if (!row) {
        eng::Log::Warning("TaskItem: no TaskConfig row ", data.tasksId[taskIndex]);
        return;
    }
    const int progress = data.tasksPrograss[taskIndex];
    if (textTask) textTask->set_text(WordTranslation::GetWord(row->tip_wordId));
    if (textPrograss) textPrograss->set_text(eng::Format("{0}/{1}", progress, row->count));
    // With a goal of 5, progress 5 and 7 are both done.
    const bool done = progress >= row->count;
    if (textPrograss)
        if (eng::Transform* box = textPrograss->transform().parent()) box->gameObject().SetActive(!done);
    if (objFinish) objFinish->SetActive(done);
}
