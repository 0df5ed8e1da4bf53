#include "battle/bars/Halo.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/time/Engine.h"

Halo* Halo::SetHalo(eng::GameObject* p_target, int p_type, float p_size) {
    const char* path = p_type == 1 ? "Other/halo_enemy" : p_type == 0 ? "Other/halo_shadow" : nullptr;
    if (!path || !p_target) return nullptr;
    const eng::Vector3 at = p_target->transform().position();
    eng::GameObject* obj = eng::Resources::Instantiate(path, eng::Vector3(at.x, 0.f, at.z), eng::Quat::identity);
    if (!obj) return nullptr;
    obj->transform().set_localScale(eng::Vector3(p_size));
    Halo* halo = obj->GetComponent<Halo>();
    if (!halo) halo = obj->AddComponent<Halo>();
    halo->target = p_target;
    return halo;
}

void Halo::LateUpdate() {
    if (!target || target->destroying()) {
        eng::Destroy(&gameObject());
        return;
    }
    const eng::Vector3 p = target->transform().position();
    transform().set_position(eng::Vector3(p.x, 0.f, p.z));
}
