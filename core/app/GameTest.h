#pragma once
// A developer component with two shortcuts on the save record; nothing in the game calls them.
#include "engine/platform/Device.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class GameTest : public eng::Component {
public:
    static GameTest* Instance() { return _instance.get(); }

    eng::SystemLanguage language = eng::SystemLanguage::Chinese;
    int lv_home = 1;
    int enemyTest = -1;

    // Unlocks the next chapter of the current mode (within the playable chapters) with no floor
    // passed, and lifts the mode's best chapter to the current one. Does not save.
    void UnlockNextChapter();
    // Saves the record without the toast.
    void Apply();

    void Awake() override;

private:
    static inline eng::ObjectPtr<GameTest> _instance;
};
