/*
 * Hands out shots by template path and takes them back, so that one object serves many flights.
 * Take pops an idle shot, or makes a copy and lets PooledShot record its settings; Release retires
 * it, and the switch-off that follows reaches PooledShot::OnDisable, which parks it in the pool's
 * list. Record and Restore are two halves of one contract: whatever a flight may change has to be
 * noted by the first and written back by the second. The idle lists hold raw pointers, so a parked
 * shot has to remove itself when it is destroyed.
 */
#include "battle/projectiles/ShotPool.h"

#include "battle/enemy/Enemy.h"
#include "battle/projectiles/BulletEffect.h"
#include "battle/projectiles/BulletMovement.h"
#include "battle/projectiles/EnemyAttack.h"
#include "battle/projectiles/Enemy_Bullet01.h"
#include "battle/projectiles/Enemy_BulletTornado.h"
#include "engine/anim/Renderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/time/Engine.h"
#include "engine/tween/Tween.h"

// Only Take passes true. Release, IdleCount and the PooledShot callbacks merely look, so returning
// or destroying a shot never creates a pool.
ShotPool* ShotPool::Instance(bool make) {
    if (!_instance && make) _instance = eng::GameObject::Create("ShotPool")->AddComponent<ShotPool>();
    return _instance.get();
}

eng::GameObject* ShotPool::Take(std::string_view path, const eng::Vector3& position, const eng::Quaternion& rotation) {
    if (path.empty()) return nullptr;
    ShotPool* pool = Instance(true);
    if (pool && !pool->gameObject().destroying()) {
        auto idle = pool->_idle.find(path);
        while (idle != pool->_idle.end() && !idle->second.empty()) {
            PooledShot* shot = idle->second.back();
            idle->second.pop_back();
            // Cleared as soon as the shot leaves the list, so that OnDestroy does not look for it
            // there.
            shot->_parked = false;
            // A shot that is being destroyed, or that was switched on while idle, is dropped from
            // the list and the next one is tried.
            if (shot->gameObject().destroying() || shot->gameObject().activeSelf()) continue;
            eng::GameObject& g = shot->gameObject();
            // The order matters: Renew ends the old handles, so Restore has to write its handles
            // afterwards, and SetActive comes last so that the shot is switched on with its
            // settings and its place already set.
            eng::Engine::Current().Renew(g);
            shot->Restore();
            g.transform().set_position(position);
            g.transform().set_rotation(rotation);
            g.SetActive(true);
            return &g;
        }
    }
    eng::GameObject* g = eng::Resources::Instantiate(path, position, rotation);
    if (g && pool) {
        auto* shot = g->AddComponent<PooledShot>();
        // When the template cannot be pooled, only the PooledShot is removed; the object itself is
        // still returned and used as an ordinary one.
        if (!shot->Record(path)) eng::Destroy(shot);
    }
    return g;
}

void ShotPool::Release(eng::GameObject& shot, float delay) {
    PooledShot* pooled = shot.GetComponent<PooledShot>();
    if (pooled && pooled->_retiring) return;  // already on its way back
    // Release looks the pool up without making one: with no pool left there is nowhere to park, so
    // the shot is destroyed after the same delay.
    if (!pooled || !Instance(false) || !pooled->Reusable()) {
        eng::Destroy(&shot, delay);
        return;
    }
    // A delayed return is marked when it comes (the shot may go back sooner).
    if (delay <= 0.f) pooled->_retiring = true;
    eng::Engine::Current().Retire(&shot, delay);
}

int ShotPool::IdleCount(std::string_view path) {
    ShotPool* pool = Instance(false);
    if (!pool) return 0;
    const auto it = pool->_idle.find(path);
    if (it == pool->_idle.end()) return 0;
    return static_cast<int>(it->second.size());
}

void ShotPool::Park(PooledShot& shot) {
    auto idle = _idle.find(shot.path());
    // The list for a path is made when its first shot is parked; until then Take finds nothing and
    // makes copies.
    if (idle == _idle.end()) idle = _idle.emplace(shot.path(), std::vector<PooledShot*>()).first;
    idle->second.push_back(&shot);
    shot._parked = true;
}

// ---- PooledShot ----

void PooledShot::OnDisable() {
    // Being switched off in flight is not a return. It counts as one when Release set _retiring,
    // or when the engine reports the object as retiring, which covers delayed returns, for which
    // Release leaves the flag unset.
    if (!_retiring && !gameObject().retiring()) return;
    // Reset here, or the guard in Release would ignore the shot's next return.
    _retiring = false;
    eng::Tween::Kill(gameObject());
    if (ShotPool* pool = ShotPool::Instance(false); pool && Reusable())
        pool->Park(*this);
    else
        eng::Destroy(&gameObject());  // changed since it was sent back: not kept
}

// Takes the raw pointer out of the idle list, which would otherwise dangle. A shot in flight is in
// no list and has nothing to undo.
void PooledShot::OnDestroy() {
    if (!_parked) return;
    _parked = false;
    ShotPool* pool = ShotPool::Instance(false);
    if (!pool) return;
    if (auto idle = pool->_idle.find(_path); idle != pool->_idle.end()) std::erase(idle->second, this);
}

// Runs right after this component is added, so _componentCount includes it and a movement added
// later gets the index after the recorded ones. False means that some part of the shot could not
// be put back by Restore.
bool PooledShot::Record(std::string_view path) {
    eng::GameObject& g = gameObject();
    _partCount = 0;
    if (!RecordParts(g.transform())) return false;
    _path = std::string(path);
    _tag = g.tag();
    _layer = g.layer();
    _scale = g.transform().localScale();
    _componentCount = g.components().size();
    // Each component takes one bit of the 32-bit _enabled; at most 31 recorded ones leave the
    // mover's index, 31, inside the word too.
    if (_componentCount > 31) return false;
    _enabled = 0;
    _colliderCount = 0;
    for (size_t i = 0; i < _componentCount; ++i) {
        eng::Component* c = g.components()[i].get();
        // With components 0, 1 and 3 switched on, _enabled becomes binary 1011, that is 11.
        if (c->enabled()) _enabled |= 1u << i;
        // This component is none of the kinds tested below, so without the skip its own presence
        // would make every template fail.
        if (c == this) continue;
        if (auto* sphere = dynamic_cast<eng::SphereCollider*>(c)) {
            // Colliders are stored in component order, and Restore counts through them in the same
            // order.
            if (_colliderCount == kMaxColliders) return false;
            _colliders[_colliderCount++] = ColliderSettings{sphere->radius, sphere->center, sphere->isTrigger,
                                                            sphere->isStatic, sphere->walksNavMesh};
        } else if (auto* attack = dynamic_cast<EnemyAttack*>(c)) {
            _attack = attack->mAttack;
            _maxHpRatio = attack->maxHpRatio;
            _attackEnemy = attack->enemy;
        } else if (auto* bullet = dynamic_cast<Bullet*>(c)) {
            _bullet = *bullet;
            _bulletAttack = bullet->attack();
            _bulletOwnEffect = bullet->bulletEffect && &bullet->bulletEffect->gameObject() == &g;
            // An effect on another object is refused, because Restore can only point the bullet at
            // a BulletEffect on the shot itself.
            if (bullet->bulletEffect && !_bulletOwnEffect) return false;
        } else if (auto* fx = dynamic_cast<BulletEffect*>(c)) {
            const eng::ObjectPtr<eng::GameObject>* colours[] = {&fx->red, &fx->blue, &fx->yellow, &fx->purple};
            for (size_t k = 0; k < 4; ++k) {
                _colourParts[k] = PartOf(colours[k]->get());
                if (*colours[k] && _colourParts[k] < 0) return false;  // a colour outside the shot
            }
        } else if (!dynamic_cast<eng::Renderer*>(c)) {
            // Nothing is recorded for other kinds of component, so a reused shot could carry their
            // changes into its next flight.
            return false;
        }
    }
    return true;
}

// A parent is noted before its children: A with child A1, followed by B, gives A, A1, B. SameParts
// depends on this order.
bool PooledShot::RecordParts(eng::Transform& t) {
    for (eng::Transform* child : t.children()) {
        if (_partCount == kMaxParts) return false;
        eng::GameObject& part = child->gameObject();
        for (const auto& c : part.components())
            if (!dynamic_cast<eng::Renderer*>(c.get())) return false;  // only looks ride along
        _parts[_partCount++] = Part{&part, part.components().size(), part.activeSelf()};
        if (!RecordParts(*child)) return false;
    }
    return true;
}

// A null object gives -1 as well, since recorded parts are never null; Record tells an unset
// colour from a foreign one by testing the handle.
int PooledShot::PartOf(const eng::GameObject* g) const {
    for (size_t i = 0; i < _partCount; ++i)
        if (_parts[i].object == g) return static_cast<int>(i);
    return -1;
}

// Walks in the order of RecordParts, with next carried through the recursion. It compares object
// identity and component count, so a swapped, reordered or extended part fails. True only means
// that the parts found match; a missing last part shows up in the count that Reusable compares.
bool PooledShot::SameParts(const eng::Transform& t, size_t& next) const {
    for (const eng::Transform* child : t.children()) {
        if (next == _partCount) return false;
        const Part& part = _parts[next++];
        if (&child->gameObject() != part.object || part.object->components().size() != part.components) return false;
        if (!SameParts(*child, next)) return false;
    }
    return true;
}

bool PooledShot::Reusable() const {
    const eng::GameObject& g = gameObject();
    size_t parts = 0;
    if (!SameParts(g.transform(), parts) || parts != _partCount) return false;
    const auto& comps = g.components();
    // One extra component is allowed: with 4 recorded, 4 or 5 pass, and a fifth has to be last in
    // the list and one of the three movers below.
    if (comps.size() < _componentCount || comps.size() > _componentCount + 1) return false;
    if (comps.size() == _componentCount) return true;
    const eng::Component* mover = comps.back().get();
    return dynamic_cast<const BulletMovement*>(mover) || dynamic_cast<const Enemy_Bullet01*>(mover) ||
           dynamic_cast<const Enemy_BulletTornado*>(mover);
}

// Writes the recorded settings back while the shot is still switched off. It relies on the
// component order checked by Reusable before parking, because both the enabled bits and the
// colliders are matched by position.
void PooledShot::Restore() {
    eng::GameObject& g = gameObject();
    if (g.tag() != _tag) g.set_tag(_tag);
    g.set_layer(_layer);
    g.transform().set_localScale(_scale);
    size_t collider = 0;
    const auto& comps = g.components();
    for (size_t i = 0; i < comps.size(); ++i) {
        eng::Component* c = comps[i].get();
        // The movement (after the template's parts) is switched on; Fire binds its record.
        c->set_enabled(i >= _componentCount || (_enabled >> i) & 1u);
        if (auto* sphere = dynamic_cast<eng::SphereCollider*>(c); sphere && collider < _colliderCount) {
            const ColliderSettings& s = _colliders[collider++];
            sphere->radius = s.radius;
            sphere->center = s.center;
            sphere->isTrigger = s.isTrigger;
            sphere->isStatic = s.isStatic;
            sphere->walksNavMesh = s.walksNavMesh;
        } else if (auto* attack = dynamic_cast<EnemyAttack*>(c)) {
            attack->mAttack = _attack;
            attack->maxHpRatio = _maxHpRatio;
            attack->enemy = _attackEnemy;
        } else if (auto* bullet = dynamic_cast<Bullet*>(c)) {
            bullet->Rearm(_bullet, _bulletAttack);
            // Handles into the shot's last life read as none: they point at this life's parts.
            bullet->bulletEffect = _bulletOwnEffect ? g.GetComponent<BulletEffect>() : nullptr;
        } else if (auto* fx = dynamic_cast<BulletEffect*>(c)) {
            eng::ObjectPtr<eng::GameObject>* colours[] = {&fx->red, &fx->blue, &fx->yellow, &fx->purple};
            for (size_t k = 0; k < 4; ++k)
                *colours[k] = _colourParts[k] < 0 ? nullptr : _parts[static_cast<size_t>(_colourParts[k])].object;
        }
    }
    // These flags are the parts' own; with the root still off, nothing shows until Take switches
    // it on.
    for (size_t i = 0; i < _partCount; ++i) _parts[i].object->SetActive(_parts[i].active);
}
