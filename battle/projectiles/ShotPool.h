#pragma once
// Projectiles fired from a template (and the hurting marks enemies leave), pooled per template
// path so a busy room makes and destroys no objects per shot.
//   - Take: an idle shot of that template, readied as if newly made (Engine::Renew: new ids,
//     handles to its last flight read as none, components wake and start again), its template
//     settings restored (tag, layer, scale, which components are on, collider sizes, the enemy
//     attack's values, a hero bullet's settings and element colours, its parts' active flags)
//     and placed; or, with none idle, a new copy of the template.
//   - Release: where a pooled shot would be destroyed, it is retired instead (at the end of the
//     frame, in turn with the frame's destructions, or after a delay as Destroy's; Engine::Retire):
//     its tweens are killed and it waits switched off for the next Take of its template. A shot
//     whose make-up changed in flight (parts, components other than its template's and its
//     mover, a BulletMovement, Enemy_Bullet01 or Enemy_BulletTornado) is destroyed instead, and
//     so is any shot not taken from the pool.
// Only templates made of sphere colliders, an EnemyAttack or a hero Bullet (with its colours and
// renderers) and at most a few child parts are pooled; others are made and destroyed per shot as
// before. The pool lives on its own root object, made on first use; a scene swap discards it
// with its idle shots.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "battle/projectiles/Bullet.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

class Enemy;
class PooledShot;

class ShotPool : public eng::Component {
public:
    static eng::GameObject* Take(std::string_view path, const eng::Vector3& position, const eng::Quaternion& rotation);
    static void Release(eng::GameObject& shot, float delay = 0.f);

    // Idle shots of that template (0 without a pool).
    static int IdleCount(std::string_view path);

private:
    friend class PooledShot;
    static ShotPool* Instance(bool make);
    void Park(PooledShot& shot);

    // Idle shots by template; a shot destroyed while idle takes itself off.
    std::map<std::string, std::vector<PooledShot*>, std::less<>> _idle;
    static inline eng::ObjectPtr<ShotPool> _instance;
};

// On each pooled shot: its template path and the template's settings, restored on reuse.
class PooledShot : public eng::Component {
public:
    const std::string& path() const { return _path; }

    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ShotPool;
    static constexpr size_t kMaxColliders = 4;
    static constexpr size_t kMaxParts = 8;  // child objects, at any depth
    struct ColliderSettings {
        float radius = 0.f;
        eng::Vector3 center{0.f};
        bool isTrigger = false, isStatic = false, walksNavMesh = false;
    };

    // Notes the template's settings; false when the shot cannot be pooled.
    bool Record(std::string_view path);
    void Restore();
    // Still made of its template's parts (plus its movement).
    bool Reusable() const;
    // Notes the child objects under t, depth first; false when they cannot be pooled.
    bool RecordParts(eng::Transform& t);
    int PartOf(const eng::GameObject* g) const;  // index in _parts, or -1
    // The children under t are the recorded parts from `next` on, with their component counts.
    bool SameParts(const eng::Transform& t, size_t& next) const;

    std::string _path;
    std::string _tag;
    int _layer = 0;
    eng::Vector3 _scale{1.f};
    size_t _componentCount = 0;  // the template's, with this one
    uint32_t _enabled = 0;       // bit i: component i enabled
    std::array<ColliderSettings, kMaxColliders> _colliders{};
    size_t _colliderCount = 0;
    int _attack = 0;
    float _maxHpRatio = 0.f;
    eng::ObjectPtr<Enemy> _attackEnemy;
    // A hero bullet's settings, and its element colours' parts (index into _parts, or -1).
    BulletSettings _bullet;
    int _bulletAttack = 0;
    bool _bulletOwnEffect = false;  // its bulletEffect is the shot's own
    std::array<int, 4> _colourParts{-1, -1, -1, -1};
    struct Part {
        eng::GameObject* object = nullptr;
        size_t components = 0;
        bool active = true;
    };
    std::array<Part, kMaxParts> _parts{};
    size_t _partCount = 0;
    bool _retiring = false;
    bool _parked = false;
};
