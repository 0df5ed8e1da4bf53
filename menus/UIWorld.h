#pragma once
// The world-map page of the main menu. Built so far: the number of playable chapters and the
// display of the current chapter's page.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

class UIWorld : public eng::Component {
public:
    static inline int totalChapterCount = 6;  // playable chapters

    static UIWorld* Instance() { return _instance.get(); }

    // The chapter pages, chapter 1 first.
    std::vector<eng::ObjectPtr<eng::GameObject>> chapterPages;

    // Shows only the page of GameData.currentChapter, at rotation zero.
    void RefreshShowChapter();

    void Awake() override { _instance = this; }

private:
    static inline eng::ObjectPtr<UIWorld> _instance;
};
