/*
 * Decides from the engine's destroy cause whether the copy may be made; with no current engine the
 * answer is no, and an empty template name skips the question.
 */
#include "battle/projectiles/DestroyCreate.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/time/Engine.h"

bool DestroyCreate::DestroyedInPlay() {
    const eng::Engine* engine = eng::Engine::TryCurrent();
    return engine && engine->destroyCause() == eng::DestroyCause::Destroy;
}

void DestroyCreate::OnDestroy() {
    if (obj.empty() || !DestroyedInPlay()) return;
    eng::Vector3 pos = transform().position();
    pos.y = 0.f;
    if (eng::GameObject* copy = eng::Resources::Instantiate(obj, pos, eng::Quat::identity)) copy->SetActive(true);
}
