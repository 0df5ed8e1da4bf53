#include "player/pvp/VirtualPlayerRig.h"

#include "battle/bars/HeroHPBar.h"
#include "battle/run/GameMgr.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "player/pvp/VirtualPersonController.h"

namespace {

// Opponents walk a little slower than the hero runs.
constexpr float kAgentSpeed = 6.f;

}  // namespace

void BuildVirtualPlayerRig(eng::GameObject& root) {
    eng::Transform* canvas = root.transform().Find("Canvas");
    for (VirtualPersonController* opponent : root.GetComponentsInChildren<VirtualPersonController>(true)) {
        if (!opponent->agent) {
            auto* agent = opponent->gameObject().AddComponent<eng::NavMeshAgent>();
            agent->speed = kAgentSpeed;
            agent->set_enabled(false);
            opponent->agent = agent;
        }
        // Over the HUD like the hero's, under the pause, revive and settlement panels.
        if (!opponent->hpbar && canvas) opponent->hpbar = HeroHPBar::CreateOverHud(*canvas);
    }
}
