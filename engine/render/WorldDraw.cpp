/*
 * Walks the engine's object list once a frame and turns what each active object carries into draw
 * calls on the SceneRenderer. Enabled components are handled first, one by one: colliders by
 * shape, lines, lasers, bolts and effects each in their own way. Only then is the model itself
 * considered, as a fallback for objects that no collider stands for. Colours come mostly from a
 * role guessed from tag and name, with a flashing model's colour taking over. Nothing is
 * remembered between frames, so even the jitter of a bolt is worked out afresh from the frame
 * count and the object's identity.
 */
#include "engine/render/WorldDraw.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/anim/Renderer.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"

namespace eng {
namespace {

// Only the haystack is lowered, so a needle with a capital letter never matches. An empty needle
// matches everything.
bool ContainsNoCase(std::string_view hay, std::string_view needle) {
    if (needle.size() > hay.size()) return false;
    for (size_t i = 0; i + needle.size() <= hay.size(); ++i) {
        size_t k = 0;
        // The cast to unsigned char matters because tolower is undefined for negative values,
        // which plain char can give for non-ASCII text.
        while (k < needle.size() &&
               std::tolower(static_cast<unsigned char>(hay[i + k])) == static_cast<unsigned char>(needle[k]))
            ++k;
        if (k == needle.size()) return true;
    }
    return false;
}

// Words that mark a role when the tag does not; lower case.
struct RoleWord {
    std::string_view word;
    WorldRole role;
};
// Order decides when several words fit: "Coin Door" is a Door because that row comes before coin.
// The array size must equal the number of rows, since a spare row would hold an empty word, match
// any text and yield Hero, the enum's zero value.
constexpr std::array<RoleWord, 15> kRoleWords{{
    {"door", WorldRole::Door},     {"exit", WorldRole::Exit},     {"portal", WorldRole::Exit},
    {"border", WorldRole::Wall},   {"wall", WorldRole::Wall},     {"obstacle", WorldRole::Wall},
    {"pickup", WorldRole::Pickup}, {"coin", WorldRole::Pickup},   {"gold", WorldRole::Pickup},
    {"pill", WorldRole::Pickup},   {"goods", WorldRole::Pickup},  {"drop", WorldRole::Pickup},
    {"enemy", WorldRole::Enemy},   {"floor", WorldRole::Floor},   {"ground", WorldRole::Floor},
}};

// Composed so that a point is scaled first, then rotated, then moved. Being built from three
// separate parts, the matrix can't carry shear from a rotated child under an unevenly scaled
// parent.
glm::mat4 WorldMatrix(const Transform& t) {
    glm::mat4 m = glm::translate(glm::mat4(1.f), t.position());
    m *= glm::mat4_cast(t.rotation());
    return glm::scale(m, t.lossyScale());
}

// A hidden renderer on the object hides its shape too.
const Renderer* FindRenderer(const GameObject& go) {
    // Takes the first renderer even if it isn't showing; the caller asks visible() itself.
    for (const auto& c : go.components())
        if (auto* r = dynamic_cast<const Renderer*>(c.get())) return r;
    return nullptr;
}

// Starts at the parent, so the object's own colliders don't count here; QueueWorld tracks those in
// hasCollider. Disabled colliders are passed over.
bool HasColliderAbove(const GameObject& go) {
    for (const Transform* t = go.transform().parent(); t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (dynamic_cast<const Collider*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

void QueueCollider(const Collider& col, const glm::mat4& world, const Vector4& color, bool faint,
                   SceneRenderer& out) {
    const auto put = [&](Shape s, const glm::mat4& m) {
        if (faint)
            out.Translucent(s, m, color);
        else
            out.Solid(s, m, color);
    };
    // Tested by type before the switch because a controller carries its own centre, radius and
    // height, and stands along the y axis (index 1).
    if (auto* cc = dynamic_cast<const CharacterController*>(&col)) {
        out.Capsule(world, cc->center, cc->radius, cc->height, 1, color);
        return;
    }
    switch (col.shape()) {
        case ColliderShape::Sphere: {
            const auto& s = static_cast<const SphereCollider&>(col);
            // The sphere primitive is one unit across, so it is scaled by the diameter: radius 0.5
            // gives scale 1. Translating before scaling keeps the centre in the object's own
            // units, untouched by the radius.
            put(Shape::Sphere, glm::scale(glm::translate(world, s.center), Vector3(2.f * s.radius)));
            break;
        }
        case ColliderShape::Box: {
            const auto& b = static_cast<const BoxCollider&>(col);
            put(Shape::Box, glm::scale(glm::translate(world, b.center), b.size));
            break;
        }
        case ColliderShape::Capsule: {
            const auto& c = static_cast<const CapsuleCollider&>(col);
            out.Capsule(world, c.center, c.radius, c.height, std::clamp(c.direction, 0, 2), color);
            break;
        }
    }
}

// A bolt that jumps about a little every few frames.
void QueueLightning(const LightningLine& l, int64_t frame, SceneRenderer& out) {
    const Vector3 a = l.startPosition(), b = l.targetPosition();
    const Vector3 d = b - a;
    const float len = glm::length(d);
    // Written as a negated test so that a NaN length is turned away along with a near-zero one,
    // which couldn't be normalized below.
    if (!(len > 1e-4f)) return;
    // A cross product with up vanishes for a vertical bolt, so one whose y part is at least 0.9 of
    // its length uses right instead. Side and lift then span the plane across the bolt.
    const Vector3 side = Vec3::Normalize(glm::cross(d, std::fabs(d.y) < 0.9f * len ? Vec3::up : Vec3::right));
    const Vector3 lift = Vec3::Normalize(glm::cross(side, d));
    constexpr int kSegments = 6;
    // Integer division gives frames 0 to 2 the same seed, so the shape holds for three frames
    // before it jumps. The instance id keeps bolts alive at the same moment from sharing one
    // shape.
    uint32_t seed = static_cast<uint32_t>(frame / 3) * 2654435761u + static_cast<uint32_t>(l.GetInstanceID());
    const auto jitter = [&] {
        seed = seed * 1664525u + 1013904223u;
        // The top 24 bits of the seed become a number from 0 up to 1, which is then centred on
        // zero and scaled to the segment length. A bolt 6 units long has segments of 1, so each
        // offset stays within 0.15 either way.
        return (static_cast<float>(seed >> 8) / 16777216.f - 0.5f) * 0.3f * len / kSegments;
    };
    Vector3 prev = a;
    for (int i = 1; i <= kSegments; ++i) {
        Vector3 p = a + d * (static_cast<float>(i) / kSegments);
        // The last point gets no jitter, so the bolt ends exactly on its target.
        if (i < kSegments) p += side * jitter() + lift * jitter();
        out.Line(prev, p, l.width, l.width, l.color, l.color);
        prev = p;
    }
}

}  // namespace

// Exact, case-sensitive tags come first, then table words in the tag, and the name only if the tag
// gave nothing. A tag of "Wall" with the name "Coin" is therefore a Wall.
WorldRole RoleOf(std::string_view tag, std::string_view name) {
    if (tag == "Player") return WorldRole::Hero;
    if (tag == "enemy") return WorldRole::Enemy;
    if (tag == "player_bullet" || tag == "player_knife" || tag == "magic") return WorldRole::HeroShot;
    if (tag == "enemy_bullet") return WorldRole::EnemyShot;
    for (const RoleWord& w : kRoleWords)
        if (ContainsNoCase(tag, w.word)) return w.role;
    for (const RoleWord& w : kRoleWords)
        if (ContainsNoCase(name, w.word)) return w.role;
    return WorldRole::Other;
}

Vector4 RoleColor(WorldRole role) {
    switch (role) {
        case WorldRole::Hero: return {0.25f, 0.85f, 0.35f, 1.f};
        case WorldRole::Enemy: return {0.88f, 0.22f, 0.2f, 1.f};
        case WorldRole::HeroShot: return {1.f, 0.92f, 0.25f, 1.f};
        case WorldRole::EnemyShot: return {0.95f, 0.3f, 0.9f, 1.f};
        case WorldRole::Wall: return {0.45f, 0.5f, 0.6f, 1.f};
        case WorldRole::Pickup: return {0.2f, 0.85f, 0.95f, 1.f};
        case WorldRole::Door: return {0.62f, 0.42f, 0.22f, 1.f};
        case WorldRole::Exit: return {0.45f, 0.45f, 1.f, 1.f};
        case WorldRole::Floor: return {0.3f, 0.31f, 0.33f, 1.f};
        case WorldRole::Other: break;
    }
    return {0.75f, 0.75f, 0.72f, 1.f};
}

void QueueWorld(const Engine& engine, SceneRenderer& out) {
    const int64_t frame = engine.time().frameCount;
    for (const auto& owned : engine.objects()) {
        const GameObject& go = *owned;
        if (!go.activeInHierarchy() || go.destroying()) continue;
        const Renderer* renderer = FindRenderer(go);
        const bool hidden = renderer && !renderer->visible();
        // The matrix is built on first use and at most once per object, as many objects never need
        // it.
        bool haveWorld = false;
        glm::mat4 world(1.f);
        const auto worldMatrix = [&]() -> const glm::mat4& {
            if (!haveWorld) world = WorldMatrix(go.transform()), haveWorld = true;
            return world;
        };
        bool hasCollider = false;
        for (const auto& comp : go.components()) {
            const Component* c = comp.get();
            // This check precedes hasCollider, so an object whose only collider is disabled can
            // still be drawn from its model below.
            if (!c->isActiveAndEnabled()) continue;
            if (auto* col = dynamic_cast<const Collider*>(c)) {
                hasCollider = true;
                if (hidden) continue;
                const WorldRole role = RoleOf(go.tag(), go.name());
                Vector4 color = RoleColor(role);
                // A hit blink on the object's model (often a child) shows on its shape.
                const Renderer* model = renderer ? renderer : go.GetComponentInChildren<Renderer>();
                if (model && model->flashing && model->visible()) color = model->flashColor;
                // Trigger volumes nobody plays against (room sensors and the like) stay faint.
                const bool faint = col->isTrigger && role == WorldRole::Other;
                // Set after the flash colour, so a blinking sensor volume stays just as faint.
                if (faint) color.a = 0.15f;
                QueueCollider(*col, worldMatrix(), color, faint, out);
            } else if (auto* line = dynamic_cast<const LineRenderer*>(c)) {
                const int n = line->positionCount();
                // With fewer than two points the body never runs, which also keeps n - 1 from
                // being a zero divisor. Three points with widths from 1 to 3 give segments of 1 to
                // 2 and 2 to 3, so neighbours meet at equal width.
                for (int i = 0; i + 1 < n; ++i) {
                    const float t0 = static_cast<float>(i) / static_cast<float>(n - 1);
                    const float t1 = static_cast<float>(i + 1) / static_cast<float>(n - 1);
                    out.Line(line->WorldPosition(i), line->WorldPosition(i + 1),
                             Mathf::Lerp(line->startWidth, line->endWidth, t0),
                             Mathf::Lerp(line->startWidth, line->endWidth, t1), line->color, line->color);
                }
            } else if (auto* laser = dynamic_cast<const LaserLine*>(c)) {
                out.Line(laser->worldStart(), laser->worldEnd(), laser->lineWidth, laser->lineWidth, laser->color,
                         laser->color);
            } else if (auto* bolt = dynamic_cast<const LightningLine*>(c)) {
                QueueLightning(*bolt, frame, out);
            } else if (auto* fx = dynamic_cast<const ParticleEffect*>(c)) {
                if (!fx->isPlaying()) continue;
                // A puff that swells and fades over one run of the effect.
                const float d = fx->duration > 0.f ? fx->duration : 1.f;
                // A looping effect is held at its midpoint, size 0.9 and alpha 0.275, instead of
                // pulsing. A single run goes from size 0.6 and alpha 0.5 to size 1.2 and alpha
                // 0.05.
                const float t = fx->loop ? 0.5f : Mathf::Clamp01(fx->time() / d);
                const float size = 0.6f + 0.6f * t;
                Vector4 color(1.f, 0.85f, 0.55f, 0.45f * (1.f - t) + 0.05f);
                const glm::mat4 m = glm::scale(worldMatrix(), Vector3(size));
                out.Translucent(Shape::Sphere, m, color);
            }
        }
        // A collider here or on an ancestor already stands for the model, so a box as well would
        // cover it twice.
        if (hasCollider || !renderer || hidden || HasColliderAbove(go)) continue;
        // A model with no collider of its own or above it: a box of its size, or a flat card
        // for a sprite.
        const bool sprite = dynamic_cast<const SpriteRenderer*>(renderer) != nullptr;
        WorldRole role = RoleOf(go.tag(), go.name());
        // A part such as "Body" says nothing by itself, so it takes the role of its topmost
        // ancestor and shares the colour of the whole.
        if (role == WorldRole::Other) {
            const Transform* top = &go.transform();
            while (top->parent()) top = top->parent();
            const GameObject& root = top->gameObject();
            role = RoleOf(root.tag(), root.name());
        }
        Vector4 color = role == WorldRole::Other ? renderer->material.color : RoleColor(role);
        if (renderer->flashing) color = renderer->flashColor;
        if (sprite) {
            // Flattened along the object's own z axis, so the card turns with the object and does
            // not face the camera by itself.
            const glm::mat4 m = glm::scale(worldMatrix(), Vector3(1.f, 1.f, 0.02f));
            if (color.a < 1.f)
                out.Translucent(Shape::Box, m, color);
            else
                out.Solid(Shape::Box, m, color);
        } else {
            // Alpha is forced to 1 because this path queues the box as solid, whatever the
            // material or flash colour holds.
            out.Solid(Shape::Box, worldMatrix(), Vector4(Vector3(color), 1.f));
        }
    }
}

}  // namespace eng
