/*
 * Boots the game once through a static initialiser, runs two frames and drops the error lines
 * logged so far, so the first input starts counting from zero.
 */
#include "FuzzSupport.h"

#include "core/config/ConfigLoadMgr.h"
#include "engine/time/Engine.h"
#include "game/SetUpGame.h"

namespace fuzz {

eng::Engine& BootGame() {
    eng::Engine& engine = Engine();
    static const bool booted = [&] {
        SetUpGame();
        if (!engine.LoadScene("Main") || !ConfigLoadMgr::failedTable().empty())
            Fail("the game does not start on its shipped data", ConfigLoadMgr::failedError());
        engine.RunFrames(2);
        TakeErrorCount();
        return true;
    }();
    (void)booted;
    return engine;
}

}  // namespace fuzz
