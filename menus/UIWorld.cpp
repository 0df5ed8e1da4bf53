#include "menus/UIWorld.h"

#include "core/save/GameDataMgr.h"

void UIWorld::RefreshShowChapter() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    const size_t shown = static_cast<size_t>(mgr->gameData.currentChapter - 1);
    for (size_t i = 0; i < chapterPages.size(); ++i) {
        eng::GameObject* page = chapterPages[i].get();
        if (!page) continue;
        page->SetActive(i == shown);
        if (i == shown) page->transform().set_localRotation(eng::Quaternion(1.f, 0.f, 0.f, 0.f));
    }
}
