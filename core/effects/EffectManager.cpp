/*
 * Plays effects by name and reuses finished instances. The short Play forms fill in defaults and
 * call the full one, which takes the oldest idle instance or builds one from its template and
 * attaches an EffectItem. That item calls Recycle when its time is up, which files the instance
 * under its object's name for the next Play. RegisterTemplates supplies the templates, so it has
 * to run before the effects it lists are first played.
 */
#include "core/effects/EffectManager.h"

#include <cmath>

#include "core/effects/EffectItem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/codec/Json.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"

// The marker is compared by value, so a caller who asks for exactly this rotation also gets
// "keep".
bool EffectManager::IsKeep(const eng::Quaternion& q) { return q == KeepRotation(); }

eng::GameObject* EffectManager::Play(std::string_view name, const eng::Vector3& position) {
    return Play(name, position, KeepRotation(), false, &transform());
}

eng::GameObject* EffectManager::Play(std::string_view name, const eng::Vector3& position,
                                     const eng::Quaternion& rotation) {
    return Play(name, position, rotation, false, &transform());
}

eng::GameObject* EffectManager::Play(std::string_view name, const eng::Vector3& position, eng::Transform* parent) {
    return Play(name, position, KeepRotation(), false, parent);
}

eng::GameObject* EffectManager::Play(std::string_view name, const eng::Vector3& position, bool randomAngle,
                                     eng::Transform* parent) {
    return Play(name, position, KeepRotation(), randomAngle, parent);
}

eng::GameObject* EffectManager::Play(std::string_view name, const eng::Vector3& position,
                                     const eng::Quaternion& rotation, bool randomAngle, eng::Transform* parent) {
    // The same empty object is returned while the manager's own object is being destroyed;
    // position and parent are not applied to it.
    if (name.empty() || gameObject().destroying()) return eng::GameObject::Create();

    auto idle = _effectPool.find(name);
    if (idle == _effectPool.end() || idle->second.empty()) {
        eng::GameObject* go = eng::Resources::Instantiate(_effectPath + std::string(name));
        if (!go) return nullptr;
        // Recycle reads this name back as the pool key, so an instance renamed while playing would
        // be filed under the wrong effect.
        go->set_name(std::string(name));
        go->transform().set_position(position);
        if (randomAngle) go->transform().set_eulerAngles({90.f, static_cast<float>(eng::Random::Range(0, 360)), 0.f});
        go->transform().SetParent(parent, true);
        // Set after the random turn, which is how an explicit rotation wins over it.
        if (!IsKeep(rotation)) go->transform().set_rotation(rotation);
        auto* item = go->AddComponent<EffectItem>();
        // A particle effect is preferred to an animator. An object with neither still goes through
        // Play, with length 0, so it is recycled too.
        if (auto* particle = go->GetComponent<eng::ParticleEffect>()) item->Init(*particle);
        else if (auto* animator = go->GetComponent<eng::Animator>()) item->Init(*animator);
        else item->Play();
        return go;
    }

    IdleList& list = idle->second;
    // Advancing head takes the oldest instance without shifting the vector; the used slot stays
    // behind until the list is cleared or compacted.
    EffectItem* item = list.items[list.head++].get();
    if (list.empty()) {
        list.items.clear();
        list.head = 0;
    }
    // Each retry has used up one slot, so the recursion ends at the latest when the list is empty
    // and a new instance is built.
    if (!item) {
        // Destroyed with a former parent while idle: dropped, and the play goes on with the
        // next idle instance or a new one, with the caller's own rotation.
        return Play(name, position, rotation, randomAngle, parent);
    }
    eng::GameObject& go = item->gameObject();
    go.transform().set_position(position);
    if (randomAngle) go.transform().set_eulerAngles({90.f, static_cast<float>(eng::Random::Range(0, 360)), 0.f});
    go.transform().SetParent(parent, true);
    if (!IsKeep(rotation)) go.transform().set_rotation(rotation);
    // Recycle left the object switched off, so it is switched on before playing. The item still
    // holds its particle effect or animator, so Play is enough here.
    go.SetActive(true);
    item->Play();
    return &go;
}

void EffectManager::Recycle(EffectItem& item) {
    item.gameObject().SetActive(false);
    const std::string& name = item.gameObject().name();
    auto idle = _effectPool.find(name);
    if (idle == _effectPool.end()) idle = _effectPool.emplace(name, IdleList()).first;
    IdleList& list = idle->second;
    // Taken slots are dropped once they are half the list, so it never grows past twice its idle count.
    if (list.head > 0 && list.head * 2 >= list.items.size()) {
        // With 6 slots and head at 3, the three taken ones are erased and three idle ones remain;
        // with 5 slots and head at 2 nothing moves yet. Waiting for half keeps the shifting rare.
        list.items.erase(list.items.begin(), list.items.begin() + static_cast<std::ptrdiff_t>(list.head));
        list.head = 0;
    }
    list.items.emplace_back(&item);
}

// Counts slots not yet taken, including those whose instance was destroyed while idle, since Play
// notices that only on taking them.
int EffectManager::IdleCount(std::string_view name) const {
    const auto it = _effectPool.find(name);
    return it == _effectPool.end() ? 0 : static_cast<int>(it->second.size());
}

bool EffectManager::RegisterTemplates() {
    const auto text = eng::Resources::LoadText("Effect/effects");
    if (!text) {
        eng::Log::Error("EffectManager: the effect list resources/Effect/effects.json is missing");
        return false;
    }
    auto doc = eng::ParseJson(*text);
    if (!doc || !doc->is_object() || !doc->contains("effects") || !(*doc)["effects"].is_array()) {
        eng::Log::Error("EffectManager: resources/Effect/effects.json holds no \"effects\" array");
        return false;
    }
    // One bad entry does not stop the rest: the valid ones are still registered, and the result is
    // false.
    bool ok = true;
    for (const auto& e : (*doc)["effects"]) {
        // The tests run left to right, so a value is read only after its key and type are
        // confirmed.
        const bool valid = e.is_object() && e.contains("name") && e["name"].is_string() &&
                           !e["name"].get<std::string>().empty() && e.contains("duration") &&
                           e["duration"].is_number() && std::isfinite(e["duration"].get<double>()) &&
                           e["duration"].get<double>() >= 0.0;
        if (!valid) {
            eng::Log::Error("EffectManager: an entry of resources/Effect/effects.json needs a \"name\" and a "
                            "\"duration\" of 0 or more seconds; left out");
            ok = false;
            continue;
        }
        const std::string name = e["name"].get<std::string>();
        const float duration = e["duration"].get<float>();
        // Name and duration are captured by value because the factory can run after the loop
        // variables and the parsed document are gone.
        eng::Resources::RegisterTemplate("Effect/" + name, [name, duration] {
            eng::GameObject* go = eng::GameObject::Create(name);
            auto* particle = go->AddComponent<eng::ParticleEffect>();
            particle->duration = duration;
            // EffectItem::Play starts the effect, so it must not also start by itself.
            particle->playOnAwake = false;
            return go;
        });
    }
    return ok;
}
