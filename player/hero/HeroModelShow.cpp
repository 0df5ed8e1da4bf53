/*
 * Shows the current role's model in the menu and rebuilds it each time the role event fires. The
 * start routine waits for the login before it subscribes, and the listener then swaps the model
 * under this holder. The listener is removed on destruction only if the wait got as far as adding
 * it.
 */
#include "player/hero/HeroModelShow.h"

#include "core/app/Global.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/save/GameDataMgr.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/time/Engine.h"
#include "player/hero/Person.h"

eng::Routine HeroModelShow::StartUp() {
    if (!Global::AlreadyLogin) co_await eng::WaitUntil([] { return Global::AlreadyLogin; });
    _subscribed = true;
    GameDataMgr::eventRole.AddListener(this, &HeroModelShow::EventRoleID, true);
}

void HeroModelShow::OnDestroy() {
    if (_subscribed) GameDataMgr::eventRole.RemoveListener(this, &HeroModelShow::EventRoleID);
}

void HeroModelShow::EventRoleID() {
    GameDataMgr* data = GameDataMgr::Instance();
    if (!data) return;
    const int skinId = data->gameData.RoleSkinGet(data->gameData.roleID());
    const RoleSkinConfig* row = ConfigLoadMgr::skinConfigMgr.GetData(skinId);
    // An unknown skin returns before the destroy, so the model already shown stays.
    if (!row) {
        eng::Log::Error("HeroModelShow: no RoleSkinConfig row ", skinId);
        return;
    }
    if (mPerson) eng::Destroy(&mPerson->gameObject());
    // Cleared before the instantiation, so a failure there leaves no reference to the destroyed
    // model.
    mPerson = nullptr;
    eng::GameObject* model =
        eng::Resources::Instantiate("Person/" + std::string(row->model), transform().position(), eng::Quat::identity, &transform());
    if (!model) return;
    mPerson = model->GetComponent<Person>();
    if (!mPerson) return;
    mPerson->SetSkin(row->id);
    mPerson->PlayAnimation(PersonAnimation::waitUI);
}
