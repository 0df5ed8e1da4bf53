#pragma once
// Every visual effect, played by name: the object template "Effect/" + name. A played instance
// runs once and returns to a pool kept per name; the next play of that name reuses an idle
// instance. Instances are named after their effect, which is their pool key.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

class EffectItem;

class EffectManager : public eng::Component {
public:
    static EffectManager* Instance() { return _instance.get(); }

    const std::string _effectPath = "Effect/";
    // Passed as a rotation it means: keep the rotation the instance already has.
    static eng::Quaternion KeepRotation() { return eng::Quat::Euler(0.1f, 0.1f, 0.1f); }

    // Under the manager, keeping the instance's rotation.
    eng::GameObject* Play(std::string_view name, const eng::Vector3& position);
    // Under the manager, with that rotation.
    eng::GameObject* Play(std::string_view name, const eng::Vector3& position, const eng::Quaternion& rotation);
    // Under the parent, keeping the rotation.
    eng::GameObject* Play(std::string_view name, const eng::Vector3& position, eng::Transform* parent);
    // Under the parent; with randomAngle a turn to (90, k, 0), k a whole degree 0 to 359.
    eng::GameObject* Play(std::string_view name, const eng::Vector3& position, bool randomAngle,
                          eng::Transform* parent);
    // The full form. An empty name plays nothing and returns a new, empty object; a name with no
    // template plays nothing and returns null (the template lookup reports it). An explicit
    // rotation wins over the random turn.
    eng::GameObject* Play(std::string_view name, const eng::Vector3& position, const eng::Quaternion& rotation,
                          bool randomAngle, eng::Transform* parent);

    // Takes an instance back: switched off and appended to its name's idle list.
    void Recycle(EffectItem& item);

    int IdleCount(std::string_view name) const;

    // Registers an "Effect/" template for every entry of the text resource "Effect/effects"
    // ({"effects": [{"name": ..., "duration": seconds}]}): a particle effect of that duration.
    static bool RegisterTemplates();

    void Awake() override { _instance = this; }

private:
    static bool IsKeep(const eng::Quaternion& q);

    // Idle instances of one name, oldest first: taken from `head`, returned at the back.
    struct IdleList {
        std::vector<eng::ObjectPtr<EffectItem>> items;
        size_t head = 0;
        bool empty() const { return head == items.size(); }
        size_t size() const { return items.size() - head; }
    };
    std::map<std::string, IdleList, std::less<>> _effectPool;
    static inline eng::ObjectPtr<EffectManager> _instance;
};
