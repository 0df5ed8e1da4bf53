/*
 * Creates the battle's standing objects under the app root and links them. The run manager comes
 * first because the actors are stored in its fields, and the hero comes before the camera that
 * targets it. The main camera and the HUD panel must already be under the root; if one is missing,
 * an error is logged and the rest is still built.
 */
#include "battle/run/BattleRig.h"

#include "battle/floor/EMiniMapMgr.h"
#include "battle/room/MapMgr.h"
#include "battle/run/GameCamera.h"
#include "battle/run/GameMgr.h"
#include "engine/physics/CharacterController.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "player/hero/PersonController.h"
#include "player/pvp/VirtualPersonController.h"

namespace {

// An inactive actor is created that way rather than switched off later, so it is not active while
// its components are added.
eng::GameObject* MakeActor(const char* name, eng::Transform& parent, bool active) {
    eng::GameObject* actor = eng::GameObject::Create(name, &parent, active);
    actor->set_tag("Player");
    actor->AddComponent<eng::CharacterController>();
    return actor;
}

}  // namespace

// Each call creates a new set without looking for an existing one, so call it once per root.
void BuildBattleRig(eng::GameObject& root) {
    eng::Transform& t = root.transform();
    auto* run = eng::GameObject::Create("GameMgr", &t)->AddComponent<GameMgr>();
    eng::GameObject::Create("MapMgr", &t)->AddComponent<MapMgr>();

    eng::GameObject* hero = MakeActor("Player", t, true);
    auto* heroCtrl = hero->AddComponent<PersonController>();
    heroCtrl->mController = hero->GetComponent<eng::CharacterController>();
    run->player1_controller = heroCtrl;
    // These point at the manager's own fields, so the loop below writes straight into them. Slot
    // and name are paired by index; both arrays must keep the same order and length.
    eng::ObjectPtr<VirtualPersonController>* opponents[] = {&run->virtualPlayer1_controller,
                                                            &run->virtualPlayer2_controller,
                                                            &run->virtualPlayer3_controller};
    const char* names[] = {"VirtualPlayer1", "VirtualPlayer2", "VirtualPlayer3"};
    for (size_t i = 0; i < 3; ++i) *opponents[i] = MakeActor(names[i], t, false)->AddComponent<VirtualPersonController>();

    eng::GameObject* rig = eng::GameObject::Create("GameCamera", &t);
    eng::GameObject* holder = eng::GameObject::Create("CameraP", &rig->transform());
    // The offset belongs to the holder, and the camera sits at the holder's origin, so the home
    // raid's sway can move the holder without touching the rig.
    holder->transform().set_localPosition(GameCamera::kCameraLocal);
    auto* camera = rig->AddComponent<GameCamera>();
    camera->target = hero;
    camera->objCameraP = holder;
    camera->effect_sand = eng::GameObject::Create("Effect_Sand", &rig->transform(), false);
    camera->effect_sand_red = eng::GameObject::Create("Effect_Sand_Red", &rig->transform(), false);
    if (eng::Transform* main = t.Find("Main Camera")) {
        main->SetParent(&holder->transform(), true);
        main->set_localPosition({0.f, 0.f, 0.f});
    } else {
        eng::Log::Error("BuildBattleRig: the app root has no Main Camera");
    }

    if (eng::Transform* hud = t.Find("Canvas/Panel_UIGame")) EMiniMapMgr::Build(*hud);
    else eng::Log::Error("BuildBattleRig: the canvas has no Panel_UIGame");
}
