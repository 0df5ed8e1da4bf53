/*
 * Keeps a ground ring or shadow under a moving target and reuses those whose target has gone.
 * SetHalo takes an idle halo of the wanted type or instantiates a new one, LateUpdate follows the
 * target, and Leave returns the halo to the idle list of its type.
 */
#include "battle/bars/Halo.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/time/Engine.h"

Halo* Halo::SetHalo(eng::GameObject* p_target, int p_type, float p_size) {
    const char* path = p_type == 1 ? "Other/halo_enemy" : p_type == 0 ? "Other/halo_shadow" : nullptr;
    if (!path || !p_target) return nullptr;
    const eng::Vector3 at = p_target->transform().position();
    const eng::Vector3 ground(at.x, 0.f, at.z);
    Halo* halo = nullptr;
    auto& idle = _idle[static_cast<size_t>(p_type)];
    // Entries that are gone, being destroyed or active again are dropped from the list on the way
    // to a usable one.
    while (!halo && !idle.empty()) {
        Halo* kept = idle.back().get();
        idle.pop_back();
        if (kept && !kept->gameObject().destroying() && !kept->gameObject().activeSelf()) halo = kept;
    }
    if (halo) {
        halo->transform().set_position(ground);
    } else {
        eng::GameObject* obj = eng::Resources::Instantiate(path, ground, eng::Quat::identity);
        if (!obj) return nullptr;
        halo = obj->GetComponent<Halo>();
        if (!halo) halo = obj->AddComponent<Halo>();
        // Set only on a new halo: the idle lists are kept by type, so a reused one already has the
        // right value.
        halo->_type = p_type;
    }
    halo->transform().set_localScale(eng::Vector3(p_size));
    halo->target = p_target;
    halo->gameObject().SetActive(true);
    return halo;
}

void Halo::LateUpdate() {
    if (!target || target->destroying()) {
        Leave();
        return;
    }
    const eng::Vector3 p = target->transform().position();
    transform().set_position(eng::Vector3(p.x, 0.f, p.z));
}

void Halo::Leave() {
    target = nullptr;
    eng::GameObject& g = gameObject();
    g.SetActive(false);
    eng::Engine::Current().Renew(g);  // handles to this life read as none, as after a destroy
    // The entry is made after Renew; made earlier, it would read as none too and SetHalo would
    // discard it.
    _idle[static_cast<size_t>(_type)].emplace_back(this);
}
