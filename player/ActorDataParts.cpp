/*
 * Registers three named parts of the app root, each as a function that receives the root object
 * and builds or equips something under it.
 */
#include "player/ActorDataParts.h"

#include "core/app/MainScene.h"
#include "engine/scene/GameObject.h"
#include "player/hero/PersonControllerBase.h"
#include "player/magic/LightingMgr.h"
#include "player/skills/SkillMgr.h"
#include "player/stats/TalentCtrl.h"

void RegisterActorDataParts() {
    RegisterAppRootPart("TalentCtrl", [](eng::GameObject& root) {
        eng::GameObject::Create("TalentCtrl", &root.transform())->AddComponent<TalentCtrl>();
    });
    RegisterAppRootPart("LightingMgr", [](eng::GameObject& root) { LightingMgr::Create(&root.transform()); });
    RegisterAppRootPart("ActorSkills", [](eng::GameObject& root) {
        // The `true` takes in inactive objects as well, so actors that are built hidden get their
        // skills too.
        for (PersonControllerBase* actor : root.GetComponentsInChildren<PersonControllerBase>(true))
            SkillMgr::AttachTo(*actor);
    });
}
