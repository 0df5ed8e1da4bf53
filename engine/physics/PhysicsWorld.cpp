#include <algorithm>
#include <array>
#include <cmath>
#include <exception>

#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/platform/GuardedCall.h"
#include "engine/platform/Log.h"

namespace eng {

namespace physics_detail {
// One Box2D body per GameObject, shared by all of its colliders.
struct Body {
    b2Body* b2 = nullptr;
    GameObject* object = nullptr;
    std::vector<Collider*> colliders;
    b2Vec2 start{0.f, 0.f};   // position before this step's move
    b2Vec2 target{0.f, 0.f};  // position the Transform asks for
    float moved = 0.f;        // distance covered in this step
    float minExtent = 0.f;    // smallest footprint size, decides whether a move needs a sweep
    int layer = 0;
    size_t index = 0;
    bool isStatic = false;
    bool hasController = false;
    bool hasSolid = false;
    bool navWalked = false;  // a collider walksNavMesh: its moves are not swept against statics
    bool sweeps = false;  // moved far enough in this step to be swept for the pairs met on the way
    bool fresh = true;   // not stepped yet: its first step places it
    bool placed = false; // placed in this step rather than swept
    uint32_t seen = 0;   // the last query that looked at it
    bool badPose = false; // its Transform was not finite at the last step (reported once)
    // Footprint bounds at the body's place, and over this step's move (the pair search's key).
    b2AABB box{{0.f, 0.f}, {0.f, 0.f}};
    b2AABB swept{{0.f, 0.f}, {0.f, 0.f}};
    std::vector<b2AABB> fixtureBoxes;  // each fixture's bounds at the body's place, in list order
};
}  // namespace physics_detail

using physics_detail::Body;

namespace {

constexpr float kMinSize = 1e-3f;        // footprints thinner than this take part in nothing
constexpr float kMaxRayLength = 1.0e4f;  // rays of unbounded length stop here
constexpr float kWriteBackEpsilon = 1e-4f;
constexpr float kFar = 1.0e30f;  // bounds of a body without fixtures

bool Overlap(const b2AABB& a, const b2AABB& b) {
    return a.lowerBound.x <= b.upperBound.x && b.lowerBound.x <= a.upperBound.x &&
           a.lowerBound.y <= b.upperBound.y && b.lowerBound.y <= a.upperBound.y;
}

// The segment p1 + t·(p2 - p1), 0 <= t <= maxFraction, meets the box (a start inside counts).
bool SegmentMeets(const b2AABB& box, const b2Vec2& p1, const b2Vec2& p2, float maxFraction) {
    float t0 = 0.f, t1 = maxFraction;
    const b2Vec2 d = p2 - p1;
    for (int axis = 0; axis < 2; ++axis) {
        const float o = axis == 0 ? p1.x : p1.y;
        const float v = axis == 0 ? d.x : d.y;
        const float lo = axis == 0 ? box.lowerBound.x : box.lowerBound.y;
        const float hi = axis == 0 ? box.upperBound.x : box.upperBound.y;
        if (std::fabs(v) < 1e-12f) {
            if (o < lo || o > hi) return false;
            continue;
        }
        float a = (lo - o) / v, b = (hi - o) / v;
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    return true;
}

Collider* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }
Body* BodyOf(b2Body* b) { return reinterpret_cast<Body*>(b->GetUserData().pointer); }

template <class F>
void Guard(const char* what, const Component& c, F&& f) {
    GuardedCall(std::forward<F>(f), what, c);
}

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// World position on the plane and yaw of a Transform, in Box2D terms (x, y) = (X, Z); false
// (and nothing set) for a pose that is not finite.
bool PoseOf(const Transform& t, b2Vec2& pos, float& angle) {
    const Vector3 p = t.position();
    const Quaternion q = t.rotation();
    const Vector3 r = q * Vec3::right;
    const Vector3 f = q * Vec3::forward;
    // The body's x axis is the object's right, its y axis the object's forward.
    const float a = r.x * r.x + r.z * r.z >= f.x * f.x + f.z * f.z ? std::atan2(r.z, r.x) : std::atan2(-f.x, f.z);
    if (!std::isfinite(p.x) || !std::isfinite(p.z) || !std::isfinite(a)) return false;
    pos.Set(p.x, p.z);
    angle = a;
    return true;
}

int LayerIndex(int layer) { return layer >= 0 && layer < PhysicsWorld::kLayerCount ? layer : 0; }

float AngleGap(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 2.f * b2_pi);
    return d > b2_pi ? 2.f * b2_pi - d : d;
}

}  // namespace

// ---- state -----------------------------------------------------------------------------------

struct PhysicsWorld::Impl : b2ContactFilter, b2QueryCallback {
    enum class Kind : uint8_t { Enter, Stay, Exit };

    // A touching pair; `a` has the lower instance id.
    struct Pair {
        Collider* a = nullptr;
        Collider* b = nullptr;
        int ida = 0, idb = 0;
        bool trigger = false;
        bool fromSweep = false;
        bool dropped = false;
        int count = 0;
        b2Vec2 points[2]{};
        float separations[2]{};
        b2Vec2 normal{0.f, 0.f};  // from a toward b
    };
    // A change found by the last step, pointing at its pair: in `previous` for an exit, in
    // `pairs` for an enter or a stay. Neither list is resized while the events are told.
    struct Event {
        Kind kind;
        uint32_t index;
        float movedA, movedB;
    };

    b2World world{b2Vec2(0.f, 0.f)};
    std::vector<std::unique_ptr<Body>> bodies;
    std::array<uint32_t, kLayerCount> matrix{};
    std::vector<Pair> pairs;    // touching at the end of the last step, sorted by key
    std::vector<Pair> previous; // touching the step before, kept while its exits are told
    std::vector<Pair> scratch;  // being collected
    struct SortKey {
        uint64_t key;   // ida, idb in signed order
        uint32_t sub;   // trigger, then fromSweep
        uint32_t index; // into scratch
    };
    std::vector<SortKey> keys;
    std::vector<SortKey> keysTmp;  // the radix sort's other buffer
    std::vector<Pair> sorted;
    std::vector<Event> events;
    std::vector<b2Fixture*> found;  // query results
    std::vector<Collider*> pending; // registered since the last flush: settings may follow
    // Every body, kept sorted by the low x of its swept bounds from step to step (nearly sorted
    // already, so an insertion sort restores it cheaply) for the pair search.
    std::vector<Body*> order;
    struct SweepEntry {
        float x0, x1, y0, y1;  // swept bounds
        int layer;
        bool isStatic;
        Body* body;
    };
    std::vector<SweepEntry> sweepList;  // `order`'s bodies for the pair search
    std::vector<std::unique_ptr<Body>> spareBodies;  // destroyed bodies kept for reuse
    // Pairs ended by a destruction, told to the survivors; used as a stack, since a survivor's
    // callback may destroy another collider at once.
    std::vector<Pair> endedStack;
    // Queries find moving bodies through a uniform grid over their bounds, built on the first
    // query after anything moved, appeared or went (Box2D's tree holds the static ones only).
    struct MoverGrid {
        float x0 = 0.f, z0 = 0.f, x1 = 0.f, z1 = 0.f;  // bounds of every mover
        float cell = 1.f, inv = 1.f;
        int nx = 0, nz = 0;                          // 0: no movers
        std::vector<uint32_t> start;                 // per cell, into `items`; one more at the end
        std::vector<Body*> items;
    } grid;
    bool gridDirty = true;
    uint32_t queryStamp = 0;  // marks bodies already seen by the query under way
    bool delivering = false;
    bool dropPending = false;  // pairs marked dropped while delivering, erased once it ends
    // Solid fixtures of static bodies: few, so moving bodies test them without the broad phase.
    std::vector<b2Fixture*> staticSolids;
    bool staticsDirty = false;

    Impl() {
        matrix.fill(0xFFFFFFFFu);
        world.SetContactFilter(this);
        world.SetAllowSleeping(false);
    }

    bool Collide(int la, int lb) const { return (matrix[static_cast<size_t>(la)] >> lb) & 1u; }

    // b2ContactFilter: the layer matrix decides.
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        return Collide(BodyOf(fa->GetBody())->layer, BodyOf(fb->GetBody())->layer);
    }
    // b2QueryCallback: gathers fixtures into `found`.
    bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        return true;
    }

    static bool KeyLess(const Pair& x, const Pair& y) {
        if (x.ida != y.ida) return x.ida < y.ida;
        if (x.idb != y.idb) return x.idb < y.idb;
        return x.trigger < y.trigger;
    }
    static bool KeyEqual(const Pair& x, const Pair& y) {
        return x.ida == y.ida && x.idb == y.idb && x.trigger == y.trigger;
    }

    // ---- bodies and fixtures ----

    static Collider::Footprint FootprintOf(const Collider& c) {
        Collider::Footprint fp;
        const Vector3 signedScale = c.transform().lossyScale();
        const Vector3 s = glm::abs(signedScale);
        fp.x = c.center.x * signedScale.x;
        fp.z = c.center.z * signedScale.z;
        fp.trigger = c.isTrigger && !c.controller_;
        auto valid = [](float v) { return v >= kMinSize && std::isfinite(v); };
        switch (c.shape()) {
            case ColliderShape::Sphere: {
                const float r = static_cast<const SphereCollider&>(c).radius * std::max({s.x, s.y, s.z});
                if (valid(r)) {
                    fp.kind = Collider::Footprint::Circle;
                    fp.radius = r;
                }
                break;
            }
            case ColliderShape::Box: {
                const Vector3& size = static_cast<const BoxCollider&>(c).size;
                const float hx = std::fabs(size.x) * s.x * 0.5f;
                const float hz = std::fabs(size.z) * s.z * 0.5f;
                if (valid(hx) && valid(hz)) {
                    fp.kind = Collider::Footprint::Box;
                    fp.hx = hx;
                    fp.hz = hz;
                }
                break;
            }
            case ColliderShape::Capsule: {
                if (c.controller_) {
                    const float r = static_cast<const CharacterController&>(c).radius * std::max(s.x, s.z);
                    if (valid(r)) {
                        fp.kind = Collider::Footprint::Circle;
                        fp.radius = r;
                    }
                    break;
                }
                const auto& cap = static_cast<const CapsuleCollider&>(c);
                float r = 0.f, along = 0.f;
                if (cap.direction == 0) {
                    r = cap.radius * std::max(s.y, s.z);
                    along = std::fabs(cap.height) * s.x * 0.5f - r;
                } else if (cap.direction == 2) {
                    r = cap.radius * std::max(s.x, s.y);
                    along = std::fabs(cap.height) * s.z * 0.5f - r;
                } else {
                    r = cap.radius * std::max(s.x, s.z);
                }
                if (!valid(r) || !std::isfinite(along)) break;
                fp.radius = r;
                if (along >= kMinSize) {
                    fp.kind = Collider::Footprint::Stadium;
                    fp.hx = along;
                    fp.alongZ = cap.direction == 2;
                } else {
                    fp.kind = Collider::Footprint::Circle;
                }
                break;
            }
        }
        if (!std::isfinite(fp.x) || !std::isfinite(fp.z)) fp.kind = Collider::Footprint::None;
        if (fp.kind == Collider::Footprint::None) fp = Collider::Footprint{};
        return fp;
    }

    void DestroyFixtures(Collider& c) {
        if (c.fixtureCount_ > 0 && c.body_->isStatic) staticsDirty = true;
        for (int i = 0; i < c.fixtureCount_; ++i) {
            c.body_->b2->DestroyFixture(c.fixtures_[static_cast<size_t>(i)]);
            c.fixtures_[static_cast<size_t>(i)] = nullptr;
        }
        c.fixtureCount_ = 0;
    }

    void BuildFixtures(Collider& c, const Collider::Footprint& fp) {
        DestroyFixtures(c);
        c.applied_ = fp;
        if (c.body_->isStatic) staticsDirty = true;
        b2FixtureDef def;
        def.density = 1.f;
        def.friction = 0.f;
        def.restitution = 0.f;
        def.isSensor = fp.trigger;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        auto add = [&](const b2Shape& shape) {
            def.shape = &shape;
            c.fixtures_[static_cast<size_t>(c.fixtureCount_++)] = c.body_->b2->CreateFixture(&def);
        };
        const b2Vec2 offset(fp.x, fp.z);
        switch (fp.kind) {
            case Collider::Footprint::None:
                break;
            case Collider::Footprint::Circle: {
                b2CircleShape circle;
                circle.m_p = offset;
                circle.m_radius = fp.radius;
                add(circle);
                break;
            }
            case Collider::Footprint::Box: {
                b2PolygonShape box;
                box.SetAsBox(fp.hx, fp.hz, offset, 0.f);
                add(box);
                break;
            }
            case Collider::Footprint::Stadium: {
                const b2Vec2 axis = fp.alongZ ? b2Vec2(0.f, fp.hx) : b2Vec2(fp.hx, 0.f);
                b2PolygonShape box;
                if (fp.alongZ)
                    box.SetAsBox(fp.radius, fp.hx, offset, 0.f);
                else
                    box.SetAsBox(fp.hx, fp.radius, offset, 0.f);
                add(box);
                b2CircleShape end;
                end.m_radius = fp.radius;
                end.m_p = offset + axis;
                add(end);
                end.m_p = offset - axis;
                add(end);
                break;
            }
        }
    }

    static float ExtentOf(const Collider::Footprint& fp) {
        switch (fp.kind) {
            case Collider::Footprint::Circle:
            case Collider::Footprint::Stadium:
                return fp.radius;
            case Collider::Footprint::Box:
                return std::min(fp.hx, fp.hz);
            case Collider::Footprint::None:
                break;
        }
        return 0.f;
    }

    void RefreshBody(Body& body) {
        bool isStatic = false, hasController = false, hasSolid = false;
        float minExtent = std::numeric_limits<float>::max();
        for (Collider* c : body.colliders) {
            isStatic = isStatic || c->isStatic;
            hasController = hasController || c->controller_;
            if (c->applied_.kind != Collider::Footprint::None) {
                hasSolid = hasSolid || !c->applied_.trigger;
                minExtent = std::min(minExtent, ExtentOf(c->applied_));
            }
        }
        body.hasController = hasController;
        body.hasSolid = hasSolid;
        body.minExtent = minExtent == std::numeric_limits<float>::max() ? 0.f : minExtent;
        if (isStatic != body.isStatic) {
            body.isStatic = isStatic;
            if (isStatic) {
                body.b2->SetType(b2_staticBody);
                body.b2->SetEnabled(true);
            } else {
                body.b2->SetEnabled(false);
                body.b2->SetType(b2_dynamicBody);
            }
            staticsDirty = true;
            gridDirty = true;
        }
    }

    Body* CreateBody(GameObject& g) {
        // Bodies of pooled objects come and go with their activation: a spare is reset and reused.
        std::unique_ptr<Body> body;
        if (spareBodies.empty()) {
            body = std::make_unique<Body>();
        } else {
            body = std::move(spareBodies.back());
            spareBodies.pop_back();
            std::vector<Collider*> colliders = std::move(body->colliders);
            std::vector<b2AABB> boxes = std::move(body->fixtureBoxes);
            *body = Body{};
            colliders.clear();
            body->colliders = std::move(colliders);
            body->fixtureBoxes = std::move(boxes);  // kept for its room; refilled by UpdateBox
        }
        b2BodyDef def;
        def.type = b2_dynamicBody;
        if (!PoseOf(g.transform(), def.position, def.angle)) def.position.SetZero();
        def.fixedRotation = true;
        def.allowSleep = false;
        // Moving bodies stay out of Box2D's broad phase (the pair search below covers them);
        // a body turned static is enabled and joins it for rays, overlaps and sweeps.
        def.enabled = false;
        def.userData.pointer = reinterpret_cast<uintptr_t>(body.get());
        body->object = &g;
        body->layer = LayerIndex(g.layer());
        body->b2 = world.CreateBody(&def);
        body->start = body->target = def.position;
        body->index = bodies.size();
        order.push_back(body.get());
        gridDirty = true;
        bodies.push_back(std::move(body));
        return bodies.back().get();
    }

    void DestroyBody(Body& body) {
        const auto at = std::find(order.begin(), order.end(), &body);
        if (at != order.end()) order.erase(at);
        gridDirty = true;
        world.DestroyBody(body.b2);
        const size_t i = body.index;
        if (i != bodies.size() - 1) {
            std::swap(bodies[i], bodies.back());
            bodies[i]->index = i;
        }
        spareBodies.push_back(std::move(bodies.back()));
        bodies.pop_back();
    }

    // Bounds of the body's footprint where Box2D holds it now.
    static void UpdateBox(Body& body) {
        const b2Transform& xf = body.b2->GetTransform();
        bool any = false;
        body.fixtureBoxes.clear();
        for (b2Fixture* f = body.b2->GetFixtureList(); f; f = f->GetNext()) {
            b2AABB& a = body.fixtureBoxes.emplace_back();
            f->GetShape()->ComputeAABB(&a, xf, 0);
            if (any)
                body.box.Combine(a);
            else
                body.box = a;
            any = true;
        }
        if (!any) {
            // Sorts last and overlaps nothing.
            body.box.lowerBound.Set(kFar, kFar);
            body.box.upperBound.Set(-kFar, -kFar);
        }
        body.swept = body.box;
    }

    // Colliders are registered as soon as they wake, usually before their settings are filled
    // in; the settings and the object's pose are taken again before the next query or step.
    void FlushPending() {
        for (Collider* c : pending) {
            if (!c->body_) continue;
            const Collider::Footprint fp = FootprintOf(*c);
            if (!(fp == c->applied_)) BuildFixtures(*c, fp);
            RefreshBody(*c->body_);
            if (c->body_->fresh) {
                b2Vec2 pos;
                float angle = 0.f;
                if (PoseOf(c->body_->object->transform(), pos, angle)) c->body_->b2->SetTransform(pos, angle);
            }
            UpdateBox(*c->body_);
            gridDirty = true;
        }
        pending.clear();
    }

    // ---- the step ----

    // Moves every body to where its Transform asks, solid bodies swept against static solid ones
    // (stopping at them and sliding along them); a body stopped short hands its position back.
    void Sync() {
        for (auto& bp : bodies) {
            Body& body = *bp;
            Transform& t = body.object->transform();
            const int layer = LayerIndex(body.object->layer());
            body.layer = layer;
            bool refresh = false;
            bool isStatic = false;
            bool navWalked = false;
            for (Collider* c : body.colliders) {
                isStatic = isStatic || c->isStatic;
                navWalked = navWalked || c->walksNavMesh;
                const Collider::Footprint fp = FootprintOf(*c);
                if (!(fp == c->applied_)) {
                    BuildFixtures(*c, fp);
                    refresh = true;
                }
            }
            if (refresh || isStatic != body.isStatic) RefreshBody(body);
            body.navWalked = navWalked;

            float angle = 0.f;
            body.start = body.b2->GetPosition();
            if (!PoseOf(t, body.target, angle)) {
                // Left where it was, with one report per body.
                if (!body.badPose)
                    Log::Error("'", body.object->name(), "' has a position that is not a number; its colliders stay put");
                body.badPose = true;
                body.target = body.start;
                body.placed = true;
                body.moved = 0.f;
                continue;
            }
            body.badPose = false;
            const float asked = (body.target - body.start).Length();
            body.placed = body.fresh || asked > kTeleportDistance;
            body.fresh = false;
            const bool angleChanged = AngleGap(angle, body.b2->GetAngle()) > 1e-6f;
            b2Vec2 end = body.target;
            if (!body.isStatic && !body.placed && !body.hasController && !body.navWalked && body.hasSolid &&
                asked > 0.f) {
                if (angleChanged) body.b2->SetTransform(body.start, angle);
                end = SweepSolid(body, body.start, body.target);
            }
            body.moved = (end - body.start).Length();
            if (body.moved > 0.f || angleChanged) body.b2->SetTransform(end, angle);
            if ((end - body.target).LengthSquared() > kWriteBackEpsilon * kWriteBackEpsilon) {
                const Vector3 wp = t.position();
                t.set_position(Vector3(end.x, wp.y, end.y));
            }
        }
    }

    void RefreshStatics() {
        if (!staticsDirty) return;
        staticsDirty = false;
        staticSolids.clear();
        for (auto& b : bodies) {
            if (!b->isStatic) continue;
            for (b2Fixture* f = b->b2->GetFixtureList(); f; f = f->GetNext())
                if (!f->IsSensor()) staticSolids.push_back(f);
        }
    }

    // Static solid fixtures near the move of `body` from `from` by `d`, into `found`.
    void GatherStaticSolids(Body& body, const b2Vec2& from, const b2Vec2& d) {
        const b2Rot q = body.b2->GetTransform().q;
        b2AABB box;
        bool any = false;
        for (b2Fixture* f = body.b2->GetFixtureList(); f; f = f->GetNext()) {
            if (f->IsSensor()) continue;
            b2AABB a0, a1;
            f->GetShape()->ComputeAABB(&a0, b2Transform(from, q), 0);
            f->GetShape()->ComputeAABB(&a1, b2Transform(from + d, q), 0);
            a0.Combine(a1);
            if (any)
                box.Combine(a0);
            else
                box = a0;
            any = true;
        }
        found.clear();
        if (!any) return;
        RefreshStatics();
        if (staticSolids.size() <= 64) {
            for (b2Fixture* g : staticSolids)
                if (b2TestOverlap(box, g->GetAABB(0)) && Collide(body.layer, BodyOf(g->GetBody())->layer))
                    found.push_back(g);
            return;
        }
        world.QueryAABB(this, box);
        std::erase_if(found, [&](b2Fixture* g) {
            return g->IsSensor() || !BodyOf(g->GetBody())->isStatic || !Collide(body.layer, BodyOf(g->GetBody())->layer);
        });
    }

    b2Vec2 SweepSolid(Body& body, const b2Vec2& start, const b2Vec2& target) {
        constexpr float kBackOff = 0.004f;  // keeps a stopped body inside the touching band, clear of the cast's start
        const b2Rot q = body.b2->GetTransform().q;
        b2Vec2 pos = start;
        b2Vec2 rest = target - start;
        for (int iter = 0; iter < 3 && rest.LengthSquared() > 1e-12f; ++iter) {
            GatherStaticSolids(body, pos, rest);
            if (found.empty()) return pos + rest;
            float best = 1.f;
            b2Vec2 normal(0.f, 0.f);
            const b2Transform xf(pos, q);
            for (b2Fixture* f = body.b2->GetFixtureList(); f; f = f->GetNext()) {
                if (f->IsSensor()) continue;
                for (b2Fixture* g : found) {
                    b2DistanceProxy pa, pb;
                    pa.Set(g->GetShape(), 0);
                    pb.Set(f->GetShape(), 0);
                    b2DistanceInput din;
                    din.proxyA = pa;
                    din.proxyB = pb;
                    din.transformA = g->GetBody()->GetTransform();
                    din.transformB = xf;
                    din.useRadii = false;
                    b2SimplexCache cache;
                    cache.count = 0;
                    b2DistanceOutput dout;
                    b2Distance(&dout, &cache, &din);
                    if (dout.distance < pa.m_radius + pb.m_radius) {
                        // Already touching: only a move into it is held back; one sunk in
                        // deeper than its rounding is let out.
                        if (dout.distance < 1e-6f) continue;
                        const b2Vec2 n = (1.f / dout.distance) * (dout.pointB - dout.pointA);
                        if (b2Dot(rest, n) < -1e-6f * rest.Length()) {
                            best = 0.f;
                            normal = n;
                        }
                        continue;
                    }
                    b2ShapeCastInput in;
                    in.proxyA = pa;
                    in.proxyB = pb;
                    in.transformA = din.transformA;
                    in.transformB = xf;
                    in.translationB = rest;
                    b2ShapeCastOutput out;
                    if (b2ShapeCast(&out, &in) && out.lambda < best) {
                        best = out.lambda;
                        normal = out.normal;
                    }
                }
            }
            if (best >= 1.f) return pos + rest;
            pos += best * rest;
            if (best > 0.f) pos += kBackOff * normal;
            b2Vec2 left = (1.f - best) * rest;
            const float into = b2Dot(left, normal);
            if (into < 0.f) left -= into * normal;  // keep the part along the surface
            rest = left;
        }
        return pos;
    }

    void AddPair(Collider* ca, Collider* cb, bool trigger, bool fromSweep, int count, const b2Vec2* points,
                 const float* seps, b2Vec2 normal) {
        Pair p;
        p.trigger = trigger;
        p.fromSweep = fromSweep;
        p.count = count;
        for (int i = 0; i < count; ++i) {
            p.points[i] = points[i];
            p.separations[i] = seps[i];
        }
        if (ca->GetInstanceID() > cb->GetInstanceID()) {
            std::swap(ca, cb);
            normal = -normal;
        }
        p.a = ca;
        p.b = cb;
        p.ida = ca->GetInstanceID();
        p.idb = cb->GetInstanceID();
        p.normal = normal;
        scratch.push_back(p);
    }

    // The pairs touching at the new positions, and those that met only during this step's move,
    // from one sort-and-sweep over every body's swept bounds. Touching pairs are judged as Box2D
    // judges its contacts (overlap tests for triggers, manifolds for solids); a body that moved
    // more than half its smallest extent is also swept along its path against the other side
    // (moving too, or standing), so a fast body passing through a thin trigger gets its enter and
    // its exit. Moves against static solids were swept in Sync and are not cast again.
    void FindPairs() {
        scratch.clear();
        gridDirty = true;
        for (Body* b : order) {
            UpdateBox(*b);
            const b2Vec2 d = b->b2->GetPosition() - b->start;
            b->sweeps = !b->isStatic && !b->placed && d.Length() > 0.5f * b->minExtent &&
                        b->b2->GetFixtureList() != nullptr;
            if (b->sweeps) {
                b2AABB from = b->box;
                from.lowerBound -= d;
                from.upperBound -= d;
                b->swept.Combine(from);
            }
        }
        for (size_t i = 1; i < order.size(); ++i) {
            Body* b = order[i];
            const float x = b->swept.lowerBound.x;
            size_t j = i;
            for (; j > 0 && order[j - 1]->swept.lowerBound.x > x; --j) order[j] = order[j - 1];
            order[j] = b;
        }
        // The sweep reads a compact copy of what it tests, so passing over a body that is
        // not a candidate touches no body.
        const size_t n = order.size();
        sweepList.resize(n);
        for (size_t i = 0; i < n; ++i) {
            const Body& b = *order[i];
            sweepList[i] = SweepEntry{b.swept.lowerBound.x, b.swept.upperBound.x, b.swept.lowerBound.y,
                                      b.swept.upperBound.y, b.layer, b.isStatic, order[i]};
        }
        for (size_t i = 0; i < n; ++i) {
            const SweepEntry& sa = sweepList[i];
            for (size_t j = i + 1; j < n; ++j) {
                const SweepEntry& sb = sweepList[j];
                if (sb.x0 > sa.x1) break;
                if (sb.y0 > sa.y1 || sa.y0 > sb.y1) continue;
                if (sa.isStatic && sb.isStatic) continue;
                if (!Collide(sa.layer, sb.layer)) continue;
                PairBodies(*sa.body, *sb.body);
            }
        }
    }

    static bool IsMover(const Body& b) { return !b.isStatic && b.b2->GetFixtureList() != nullptr; }

    // Buckets every moving body's bounds into cells of about two bodies each (at most 128 a side).
    void BuildGrid() {
        gridDirty = false;
        MoverGrid& g = grid;
        g.nx = g.nz = 0;
        g.items.clear();
        size_t movers = 0;
        for (const auto& bp : bodies) {
            if (!IsMover(*bp)) continue;
            const b2AABB& a = bp->box;
            if (movers++ == 0) {
                g.x0 = a.lowerBound.x, g.z0 = a.lowerBound.y, g.x1 = a.upperBound.x, g.z1 = a.upperBound.y;
            } else {
                g.x0 = std::min(g.x0, a.lowerBound.x), g.z0 = std::min(g.z0, a.lowerBound.y);
                g.x1 = std::max(g.x1, a.upperBound.x), g.z1 = std::max(g.z1, a.upperBound.y);
            }
        }
        if (movers == 0) return;
        constexpr int kMaxCells = 128;
        const float w = g.x1 - g.x0, h = g.z1 - g.z0;
        g.cell = std::max({std::sqrt(std::max(w * h, 1e-6f) * 2.f / static_cast<float>(movers)), 0.25f,
                           w / static_cast<float>(kMaxCells - 1), h / static_cast<float>(kMaxCells - 1)});
        g.inv = 1.f / g.cell;
        g.nx = std::min(kMaxCells, static_cast<int>(w * g.inv) + 1);
        g.nz = std::min(kMaxCells, static_cast<int>(h * g.inv) + 1);
        g.start.assign(static_cast<size_t>(g.nx * g.nz) + 1, 0);
        auto forCells = [&](const b2AABB& a, auto&& f) {
            const int cx0 = CellX(a.lowerBound.x), cx1 = CellX(a.upperBound.x);
            const int cz0 = CellZ(a.lowerBound.y), cz1 = CellZ(a.upperBound.y);
            for (int z = cz0; z <= cz1; ++z)
                for (int x = cx0; x <= cx1; ++x) f(static_cast<size_t>(z * g.nx + x));
        };
        for (const auto& bp : bodies)
            if (IsMover(*bp)) forCells(bp->box, [&](size_t c) { ++g.start[c + 1]; });
        for (size_t c = 1; c < g.start.size(); ++c) g.start[c] += g.start[c - 1];
        g.items.resize(g.start.back());
        // Filled back to front per cell, so each cell keeps the bodies' order.
        for (auto it = bodies.rbegin(); it != bodies.rend(); ++it)
            if (IsMover(**it)) forCells((*it)->box, [&](size_t c) { g.items[--g.start[c + 1]] = it->get(); });
        // start[c + 1] now holds cell c's first entry; shift back so cell c spans start[c]..start[c + 1].
        for (size_t c = 0; c + 1 < g.start.size(); ++c) g.start[c] = g.start[c + 1];
        g.start.back() = static_cast<uint32_t>(g.items.size());
    }
    int CellX(float x) const { return std::clamp(static_cast<int>((x - grid.x0) * grid.inv), 0, grid.nx - 1); }
    int CellZ(float z) const { return std::clamp(static_cast<int>((z - grid.z0) * grid.inv), 0, grid.nz - 1); }

    // Calls f(body) once for each body listed in cell (x, z) and not yet seen by this query;
    // false when f asked to stop.
    template <class F>
    bool VisitCell(int x, int z, F& f) {
        const size_t c = static_cast<size_t>(z * grid.nx + x);
        for (uint32_t i = grid.start[c], e = grid.start[c + 1]; i < e; ++i) {
            Body& b = *grid.items[i];
            if (b.seen == queryStamp) continue;
            b.seen = queryStamp;
            if (!f(b)) return false;
        }
        return true;
    }
    void NextQuery() {
        if (gridDirty) BuildGrid();
        if (++queryStamp == 0) {
            for (auto& bp : bodies) bp->seen = 0;
            queryStamp = 1;
        }
    }

    // Calls f(body) for the moving bodies whose cells meet `box`, until f answers false.
    template <class F>
    void ForMoversIn(const b2AABB& box, F&& f) {
        NextQuery();
        if (grid.nx == 0 || box.upperBound.x < grid.x0 || box.lowerBound.x > grid.x1 || box.upperBound.y < grid.z0 ||
            box.lowerBound.y > grid.z1)
            return;
        const int cx0 = CellX(box.lowerBound.x), cx1 = CellX(box.upperBound.x);
        const int cz0 = CellZ(box.lowerBound.y), cz1 = CellZ(box.upperBound.y);
        for (int z = cz0; z <= cz1; ++z)
            for (int x = cx0; x <= cx1; ++x)
                if (!VisitCell(x, z, f)) return;
    }

    // Calls f(body) for the moving bodies in the cells the segment p1 + t(p2 - p1) crosses, in
    // order along it, while t stays below maxFraction() and until f answers false.
    template <class F, class M>
    void ForMoversAlong(const b2Vec2& p1, const b2Vec2& p2, M&& maxFraction, F&& f) {
        NextQuery();
        if (grid.nx == 0) return;
        // Where the segment enters and leaves the grid's bounds.
        const b2Vec2 d = p2 - p1;
        float t0 = 0.f, t1 = maxFraction();
        for (int axis = 0; axis < 2; ++axis) {
            const float o = axis == 0 ? p1.x : p1.y, v = axis == 0 ? d.x : d.y;
            const float lo = axis == 0 ? grid.x0 : grid.z0, hi = axis == 0 ? grid.x1 : grid.z1;
            if (std::fabs(v) < 1e-12f) {
                if (o < lo || o > hi) return;
                continue;
            }
            float a = (lo - o) / v, b = (hi - o) / v;
            if (a > b) std::swap(a, b);
            t0 = std::max(t0, a);
            t1 = std::min(t1, b);
            if (t0 > t1) return;
        }
        int x = CellX(p1.x + t0 * d.x), z = CellZ(p1.y + t0 * d.y);
        const int sx = d.x > 0.f ? 1 : d.x < 0.f ? -1 : 0;
        const int sz = d.y > 0.f ? 1 : d.y < 0.f ? -1 : 0;
        constexpr float kNever = std::numeric_limits<float>::infinity();
        auto boundary = [&](int cellIndex, int step, float origin, float dir, float base) {
            if (step == 0) return kNever;
            const float edge = base + static_cast<float>(step > 0 ? cellIndex + 1 : cellIndex) * grid.cell;
            return (edge - origin) / dir;
        };
        float tx = boundary(x, sx, p1.x, d.x, grid.x0), tz = boundary(z, sz, p1.y, d.y, grid.z0);
        const float dtx = sx ? grid.cell / std::fabs(d.x) : kNever, dtz = sz ? grid.cell / std::fabs(d.y) : kNever;
        for (;;) {
            if (!VisitCell(x, z, f)) return;
            const float next = std::min(tx, tz);
            if (next > std::min(t1, maxFraction())) return;
            if (tx <= tz) {
                x += sx;
                tx += dtx;
                if (x < 0 || x >= grid.nx) return;
            } else {
                z += sz;
                tz += dtz;
                if (z < 0 || z >= grid.nz) return;
            }
        }
    }

    // Solid contact data as Box2D computes it for a touching contact: the manifold with the
    // polygon as the first shape. False when the two do not touch.
    static bool Manifold(b2Fixture*& fa, b2Fixture*& fb, b2WorldManifold& wm, int& count) {
        if (fa->GetType() == b2Shape::e_circle && fb->GetType() == b2Shape::e_polygon) std::swap(fa, fb);
        const b2Transform& xa = fa->GetBody()->GetTransform();
        const b2Transform& xb = fb->GetBody()->GetTransform();
        b2Manifold m;
        if (fa->GetType() == b2Shape::e_circle)
            b2CollideCircles(&m, static_cast<const b2CircleShape*>(fa->GetShape()), xa,
                             static_cast<const b2CircleShape*>(fb->GetShape()), xb);
        else if (fb->GetType() == b2Shape::e_circle)
            b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(fa->GetShape()), xa,
                                      static_cast<const b2CircleShape*>(fb->GetShape()), xb);
        else
            b2CollidePolygons(&m, static_cast<const b2PolygonShape*>(fa->GetShape()), xa,
                              static_cast<const b2PolygonShape*>(fb->GetShape()), xb);
        if (m.pointCount <= 0) return false;
        wm.Initialize(&m, xa, fa->GetShape()->m_radius, xb, fb->GetShape()->m_radius);
        count = std::min(m.pointCount, 2);
        return true;
    }

    // The swept body `s` (fixture f, bounds boxF at the end of the step) against `o` (fixture
    // g, bounds boxG): the pair if f's move, relative to g's, meets g. The cast runs only when
    // the bounds f sweeps reach g's (with the cast's own tolerance to spare).
    void SweepPair(Body& s, b2Fixture* f, const b2AABB& boxF, Body& o, b2Fixture* g, const b2AABB& boxG,
                   bool trigger) {
        const b2Transform& xfEnd = s.b2->GetTransform();
        const b2Transform xfStart(s.start, xfEnd.q);
        b2Body* gb = o.b2;
        const bool otherMoves = !o.isStatic && !o.placed;
        const b2Vec2 dOther = otherMoves ? gb->GetPosition() - o.start : b2Vec2(0.f, 0.f);
        const b2Vec2 dSelf = xfEnd.p - s.start;
        const b2Vec2 rel = dSelf - dOther;
        const b2Vec2 lowF = boxF.lowerBound - dSelf, highF = boxF.upperBound - dSelf;
        const b2Vec2 lowG = boxG.lowerBound - dOther, highG = boxG.upperBound - dOther;
        constexpr float kSpare = b2_linearSlop;
        if (std::min(lowF.x, lowF.x + rel.x) > highG.x + kSpare || std::max(highF.x, highF.x + rel.x) < lowG.x - kSpare ||
            std::min(lowF.y, lowF.y + rel.y) > highG.y + kSpare || std::max(highF.y, highF.y + rel.y) < lowG.y - kSpare)
            return;
        b2ShapeCastInput in;
        in.proxyA.Set(g->GetShape(), 0);
        in.proxyB.Set(f->GetShape(), 0);
        in.transformA = b2Transform(otherMoves ? o.start : gb->GetPosition(), gb->GetTransform().q);
        in.transformB = xfStart;
        in.translationB = rel;
        b2ShapeCastOutput out;
        if (!b2ShapeCast(&out, &in) || out.lambda > 1.f) return;
        // Normal out of g toward f; the point lies on g.
        const float sep = 0.f;
        AddPair(ColliderOf(g), ColliderOf(f), trigger, true, trigger ? 0 : 1, &out.point, &sep, out.normal);
    }

    // Fixture bounds come from the step's UpdateBox.
    void PairBodies(Body& a, Body& b) {
        size_t ia = 0;
        for (b2Fixture* fa = a.b2->GetFixtureList(); fa; fa = fa->GetNext(), ++ia) {
            const b2AABB& boxA = a.fixtureBoxes[ia];
            size_t ib = 0;
            for (b2Fixture* fb = b.b2->GetFixtureList(); fb; fb = fb->GetNext(), ++ib) {
                const bool trigger = fa->IsSensor() || fb->IsSensor();
                const b2AABB& boxB = b.fixtureBoxes[ib];
                if (Overlap(boxA, boxB)) {
                    if (trigger) {
                        if (b2TestOverlap(fa->GetShape(), 0, fb->GetShape(), 0, a.b2->GetTransform(),
                                          b.b2->GetTransform())) {
                            AddPair(ColliderOf(fa), ColliderOf(fb), true, false, 0, nullptr, nullptr, b2Vec2(0.f, 0.f));
                            continue;
                        }
                    } else {
                        b2Fixture* x = fa;
                        b2Fixture* y = fb;
                        b2WorldManifold wm;
                        int count = 0;
                        if (Manifold(x, y, wm, count)) {
                            AddPair(ColliderOf(x), ColliderOf(y), false, false, count, wm.points, wm.separations,
                                    wm.normal);
                            continue;
                        }
                    }
                }
                // Not touching at the end: met on the way? One cast per fixture pair.
                const bool pastStatic = !trigger && (a.isStatic || b.isStatic);
                if (pastStatic) continue;
                if (a.sweeps) {
                    const size_t before = scratch.size();
                    SweepPair(a, fa, boxA, b, fb, boxB, trigger);
                    if (scratch.size() != before) continue;
                }
                if (b.sweeps) SweepPair(b, fb, boxB, a, fa, boxA, trigger);
            }
        }
    }

    // Fixtures of moving bodies whose bounds overlap `box`, added to `found` (Box2D's tree
    // holds the static ones only).
    void QueryMovers(const b2AABB& box) {
        ForMoversIn(box, [&](Body& b) {
            if (!Overlap(b.box, box)) return true;
            for (b2Fixture* f = b.b2->GetFixtureList(); f; f = f->GetNext()) {
                b2AABB a;
                f->GetShape()->ComputeAABB(&a, b.b2->GetTransform(), 0);
                if (Overlap(a, box)) found.push_back(f);
            }
            return true;
        });
    }

    // Box2D's ray cast over the moving bodies, with its callback rules: a negative answer
    // skips the fixture, 0 ends the cast, any other value clips the ray to that fraction.
    void RayCastMovers(b2RayCastCallback& cb, const b2Vec2& p1, const b2Vec2& p2, float maxFraction) {
        ForMoversAlong(p1, p2, [&] { return maxFraction; }, [&](Body& b) {
            if (!SegmentMeets(b.box, p1, p2, maxFraction)) return true;
            for (b2Fixture* f = b.b2->GetFixtureList(); f; f = f->GetNext()) {
                b2RayCastInput in;
                in.p1 = p1;
                in.p2 = p2;
                in.maxFraction = maxFraction;
                b2RayCastOutput out;
                if (!f->RayCast(&out, in, 0)) continue;
                const b2Vec2 point = (1.f - out.fraction) * p1 + out.fraction * p2;
                const float v = cb.ReportFixture(f, point, out.normal, out.fraction);
                if (v == 0.f) return false;
                if (v > 0.f) maxFraction = v;
            }
            return true;
        });
    }

    // Orders `keys` by key, then sub, then index. The keys are made in index order, so a stable
    // radix sort (sub first, then the key's bytes from the lowest, skipping bytes every key
    // shares) gives that order without comparing; a few keys are simply sorted.
    void SortKeys() {
        const size_t n = keys.size();
        if (n < 64) {
            std::sort(keys.begin(), keys.end(), [](const SortKey& x, const SortKey& y) {
                if (x.key != y.key) return x.key < y.key;
                if (x.sub != y.sub) return x.sub < y.sub;
                return x.index < y.index;
            });
            return;
        }
        keysTmp.resize(n);
        uint64_t varying = 0;
        uint32_t subs = 0;
        for (const SortKey& k : keys) {
            varying |= k.key ^ keys[0].key;
            subs |= k.sub ^ keys[0].sub;
        }
        std::array<uint32_t, 256> counts;
        auto pass = [&](auto digit) {
            counts.fill(0);
            for (const SortKey& k : keys) ++counts[digit(k)];
            uint32_t at = 0;
            for (uint32_t& c : counts) {
                const uint32_t here = c;
                c = at;
                at += here;
            }
            for (const SortKey& k : keys) keysTmp[counts[digit(k)]++] = k;
            keys.swap(keysTmp);
        };
        if (subs) pass([](const SortKey& k) { return k.sub & 0xFFu; });
        for (int shift = 0; shift < 64; shift += 8)
            if ((varying >> shift) & 0xFFu)
                pass([shift](const SortKey& k) { return static_cast<uint32_t>(k.key >> shift) & 0xFFu; });
    }

    void Diff() {
        // Sorted through small keys (the pairs themselves are large): by KeyLess, then the
        // touching data before the swept, then the order found; the first of each key is kept.
        keys.clear();
        for (size_t i = 0; i < scratch.size(); ++i) {
            const Pair& p = scratch[i];
            const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(p.ida) ^ 0x80000000u) << 32) |
                                 (static_cast<uint32_t>(p.idb) ^ 0x80000000u);
            keys.push_back(SortKey{key, (p.trigger ? 2u : 0u) | (p.fromSweep ? 1u : 0u), static_cast<uint32_t>(i)});
        }
        SortKeys();
        sorted.clear();
        for (const SortKey& k : keys) {
            const Pair& p = scratch[k.index];
            if (!sorted.empty() && KeyEqual(sorted.back(), p)) continue;
            sorted.push_back(p);
        }
        scratch.swap(sorted);
        events.clear();
        size_t i = 0, j = 0;
        while (i < pairs.size() || j < scratch.size()) {
            if (j == scratch.size() || (i < pairs.size() && KeyLess(pairs[i], scratch[j]))) {
                events.push_back(MakeEvent(Kind::Exit, i, pairs[i]));
                ++i;
            } else if (i == pairs.size() || KeyLess(scratch[j], pairs[i])) {
                events.push_back(MakeEvent(Kind::Enter, j, scratch[j]));
                ++j;
            } else {
                events.push_back(MakeEvent(Kind::Stay, j, scratch[j]));
                ++i;
                ++j;
            }
        }
        previous.swap(pairs);
        pairs.swap(scratch);
        scratch.clear();
    }

    // The pairs of a collider that is going. While the events are told the lists keep their
    // size (events point into them), so its pairs are marked, not told, and erased at the end.
    void DropPairsOf(const Collider& c) {
        auto of = [&c](const Pair& p) { return p.a == &c || p.b == &c; };
        if (!delivering) {
            std::erase_if(pairs, of);
            return;
        }
        for (std::vector<Pair>* list : {&pairs, &previous})
            for (Pair& p : *list)
                if (of(p)) p.dropped = true;
        dropPending = true;
    }

    static float MovedOf(const Collider* c) { return c->body_ ? c->body_->moved : 0.f; }

    static Event MakeEvent(Kind k, size_t index, const Pair& p) {
        return Event{k, static_cast<uint32_t>(index), MovedOf(p.a), MovedOf(p.b)};
    }
    Pair& PairOf(const Event& e) { return e.kind == Kind::Exit ? previous[e.index] : pairs[e.index]; }

    static bool Takes(const Collider* c) { return c->body_ && c->fixtureCount_ > 0; }

    // The struck side first, then the striker (see Physics.h).
    static bool AFirst(const Event& e, const Pair& p) {
        if (std::fabs(e.movedA - e.movedB) > 1e-4f) return e.movedA < e.movedB;
        const bool ta = p.a->applied_.trigger, tb = p.b->applied_.trigger;
        if (ta != tb) return !ta;
        return true;
    }

    static uint8_t HookOf(Kind kind, bool trigger) {
        if (kind == Kind::Stay) return trigger ? Component::kTriggerStayHook : Component::kCollisionStayHook;
        return trigger ? Component::kTriggerHook : Component::kCollisionHook;
    }

    void Tell(Collider& self, Collider& other, Kind kind, const Pair& p) {
        GameObject& g = self.gameObject();
        const uint8_t hook = HookOf(kind, p.trigger);
        if (!g.activeInHierarchy() || !(g.hooks() & hook)) return;
        Collision col;
        if (!p.trigger) {
            col.collider = &other;
            col.gameObject = &other.gameObject();
            col.transform = &other.transform();
            if (kind != Kind::Exit) {
                const float y = g.transform().position().y;
                const b2Vec2 n = (&self == p.b) ? p.normal : -p.normal;
                col.contactCount = p.count;
                for (int i = 0; i < p.count; ++i) {
                    auto& cp = col.contacts[static_cast<size_t>(i)];
                    cp.point = Vector3(p.points[i].x, y, p.points[i].y);
                    cp.normal = Vector3(n.x, 0.f, n.y);
                    cp.separation = p.separations[i];
                }
            }
        }
        // Every component of the object hears it, enabled or not, so that a disabled behaviour
        // can switch itself on in response; an object hidden in the hierarchy hears nothing.
        const auto& comps = g.components();
        const size_t n = comps.size();
        for (size_t i = 0; i < n && i < comps.size(); ++i) {
            Component* c = comps[i].get();
            if (!g.activeInHierarchy()) break;
            if (!(c->hooks() & hook)) continue;
            switch (kind) {
                case Kind::Enter:
                    if (p.trigger)
                        Guard("OnTriggerEnter", *c, [&] { c->OnTriggerEnter(other); });
                    else
                        Guard("OnCollisionEnter", *c, [&] { c->OnCollisionEnter(col); });
                    break;
                case Kind::Stay:
                    if (p.trigger)
                        Guard("OnTriggerStay", *c, [&] { c->OnTriggerStay(other); });
                    else
                        Guard("OnCollisionStay", *c, [&] { c->OnCollisionStay(col); });
                    break;
                case Kind::Exit:
                    if (p.trigger)
                        Guard("OnTriggerExit", *c, [&] { c->OnTriggerExit(other); });
                    else
                        Guard("OnCollisionExit", *c, [&] { c->OnCollisionExit(col); });
                    break;
            }
        }
    }

    void Deliver() {
        delivering = true;
        bool anyDropped = false;
        for (size_t e = 0; e < events.size(); ++e) {
            const Event& ev = events[e];
            Pair& pair = PairOf(ev);
            if (pair.dropped) continue;  // a collider of it was destroyed during this delivery
            Collider* a = pair.a;
            Collider* b = pair.b;
            if (ev.kind != Kind::Exit) {
                const bool ok = Takes(a) && Takes(b) &&
                                Collide(LayerIndex(a->gameObject().layer()), LayerIndex(b->gameObject().layer()));
                if (!ok) {
                    if (ev.kind == Kind::Enter) {
                        pair.dropped = true;
                        anyDropped = true;
                    }
                    continue;
                }
            }
            const Kind kind = ev.kind;
            // Most stays (a shot passing through a body) have nobody to hear them.
            const uint8_t hook = HookOf(kind, pair.trigger);
            if (kind == Kind::Stay && !(a->gameObject().hooks() & hook) && !(b->gameObject().hooks() & hook)) continue;
            if (AFirst(ev, pair)) {
                Tell(*a, *b, kind, pair);
                Tell(*b, *a, kind, pair);
            } else {
                Tell(*b, *a, kind, pair);
                Tell(*a, *b, kind, pair);
            }
        }
        delivering = false;
        events.clear();
        previous.clear();
        if (anyDropped || dropPending) std::erase_if(pairs, [](const Pair& p) { return p.dropped; });
        dropPending = false;
    }

    // ---- controller ----

    void MoveController(CharacterController& cc, const Vector3& delta) {
        Transform& t = cc.transform();
        const Vector3 pos = t.position();
        const Vector3 scale = t.lossyScale();
        b2Vec2 bodyPos;
        float angle = 0.f;
        if (!PoseOf(t, bodyPos, angle)) {
            Log::Error("CharacterController.Move on '", cc.name(), "' ignored: its position is not a number");
            return;
        }
        const b2Rot rot(angle);
        const Collider::Footprint fp = FootprintOf(cc);
        const b2Vec2 offset = b2Mul(rot, b2Vec2(fp.x, fp.z));
        b2Vec2 c = bodyPos + offset;
        const b2Vec2 d(delta.x, delta.z);
        const float r = fp.radius;
        const float skin = std::max(cc.skinWidth, 0.f);

        if (fp.kind == Collider::Footprint::Circle && d.LengthSquared() > 0.f) {
            // Solid colliders near the path.
            b2AABB box;
            const b2Vec2 end = c + d;
            const float margin = r + skin + 0.1f;
            box.lowerBound.Set(std::min(c.x, end.x) - margin, std::min(c.y, end.y) - margin);
            box.upperBound.Set(std::max(c.x, end.x) + margin, std::max(c.y, end.y) + margin);
            found.clear();
            world.QueryAABB(this, box);
            QueryMovers(box);
            const int myLayer = LayerIndex(cc.gameObject().layer());
            const Transform& mine = cc.transform();
            std::erase_if(found, [&](b2Fixture* f) {
                if (f->IsSensor()) return true;
                Collider* other = ColliderOf(f);
                if (cc.body_ && f->GetBody() == cc.body_->b2) return true;
                if (other->transform().IsChildOf(mine)) return true;
                return !Collide(myLayer, BodyOf(f->GetBody())->layer);
            });

            // Small sub-moves, each followed by pushing the disc out of what it entered, so a
            // move into a wall at a slant keeps its sliding part.
            const int steps = std::clamp(static_cast<int>(std::ceil(d.Length() / (0.5f * r))), 1, 256);
            const b2Vec2 step = (1.f / static_cast<float>(steps)) * d;
            b2CircleShape disc;
            disc.m_radius = r;
            for (int s = 0; s < steps; ++s) {
                c += step;
                for (int iter = 0; iter < 4; ++iter) {
                    bool pushed = false;
                    for (b2Fixture* f : found) {
                        const b2Transform& xfA = f->GetBody()->GetTransform();
                        const b2Transform xfB(c, b2Rot(0.f));
                        b2Manifold m;
                        const b2Shape* shape = f->GetShape();
                        if (shape->GetType() == b2Shape::e_circle)
                            b2CollideCircles(&m, static_cast<const b2CircleShape*>(shape), xfA, &disc, xfB);
                        else if (shape->GetType() == b2Shape::e_polygon)
                            b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(shape), xfA, &disc, xfB);
                        else
                            continue;
                        if (m.pointCount == 0) continue;
                        b2WorldManifold wm;
                        wm.Initialize(&m, xfA, shape->m_radius, xfB, r);
                        const float sep = wm.separations[0];
                        if (sep >= 0.f) continue;
                        c += (skin - sep) * wm.normal;
                        pushed = true;
                    }
                    if (!pushed) break;
                }
            }
        } else if (d.LengthSquared() > 0.f) {
            c += d;
        }

        // Height: the ground plane y = 0 stops downward moves.
        const float sy = std::fabs(scale.y);
        const float foot = pos.y + cc.center.y * scale.y - std::fabs(cc.height) * sy * 0.5f;
        float newY = pos.y + delta.y;
        if (delta.y < 0.f && foot + delta.y < 0.f) newY = std::max(newY, std::min(pos.y, pos.y - foot));
        cc.grounded_ = foot + (newY - pos.y) <= skin;
        const b2Vec2 p = c - offset;
        t.set_position(Vector3(p.x, newY, p.y));
    }
};

// ---- PhysicsWorld ------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::OnPhysics(float deltaTime) {
    if (!(deltaTime > 0.f) || !std::isfinite(deltaTime)) return;
    Impl& m = *impl_;
    m.pending.clear();  // Sync takes every setting again
    m.Sync();
    // Box2D's tree holds static bodies only, which never pair with each other: this just
    // empties the tree's buffer of moved proxies (placed or enabled statics).
    const_cast<b2ContactManager&>(m.world.GetContactManager()).FindNewContacts();
    m.FindPairs();
    m.Diff();
    m.Deliver();
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) {
        Log::Error("IgnoreLayerCollision: layers must lie in 0-31, got ", layerA, " and ", layerB);
        return;
    }
    Impl& m = *impl_;
    const uint32_t bitA = 1u << layerA, bitB = 1u << layerB;
    auto& rowA = m.matrix[static_cast<size_t>(layerA)];
    auto& rowB = m.matrix[static_cast<size_t>(layerB)];
    const bool was = (rowA & bitB) == 0;
    if (was == ignore) return;
    if (ignore) {
        rowA &= ~bitB;
        rowB &= ~bitA;
    } else {
        rowA |= bitB;
        rowB |= bitA;
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) return false;
    return !impl_->Collide(layerA, layerB);
}

bool PhysicsWorld::LayersCollide(int layerA, int layerB) const { return !GetIgnoreLayerCollision(layerA, layerB); }

int PhysicsWorld::bodyCount() const { return static_cast<int>(impl_->bodies.size()); }
int PhysicsWorld::touchingPairCount() const {
    const auto& pairs = impl_->pairs;
    return static_cast<int>(std::count_if(pairs.begin(), pairs.end(), [](const Impl::Pair& p) { return !p.dropped; }));
}

void PhysicsWorld::Register(Collider& c) {
    if (c.body_) return;
    Impl& m = *impl_;
    GameObject& g = c.gameObject();
    if (g.layer() < 0 || g.layer() >= kLayerCount)
        Log::Error("Collider on '", g.name(), "' has layer ", g.layer(), " outside 0-31; layer 0 is used");
    Body* body = nullptr;
    for (const auto& comp : g.components())
        if (auto* o = dynamic_cast<Collider*>(comp.get()); o && o != &c && o->body_) {
            body = o->body_;
            break;
        }
    if (!body) body = m.CreateBody(g);
    c.world_ = this;
    c.body_ = body;
    body->colliders.push_back(&c);
    m.BuildFixtures(c, m.FootprintOf(c));
    m.RefreshBody(*body);
    m.pending.push_back(&c);
}

void PhysicsWorld::Unregister(Collider& c) {
    if (!c.body_) return;
    Impl& m = *impl_;
    Body* body = c.body_;
    std::erase(m.pending, &c);
    m.DestroyFixtures(c);
    c.applied_ = Collider::Footprint{};
    std::erase(body->colliders, &c);
    c.body_ = nullptr;
    if (body->colliders.empty())
        m.DestroyBody(*body);
    else
        m.RefreshBody(*body);
}

void PhysicsWorld::ColliderDestroyed(Collider& c) {
    Unregister(c);
    Impl& m = *impl_;
    const size_t base = m.endedStack.size();
    for (const auto& p : m.pairs)
        if (!p.dropped && (p.a == &c || p.b == &c)) m.endedStack.push_back(p);
    m.DropPairsOf(c);
    if (m.endedStack.size() == base) return;
    // The survivor hears of the end at once: after this the collider is gone.
    const size_t end = m.endedStack.size();
    for (size_t i = base; i < end; ++i) {
        const Impl::Pair p = m.endedStack[i];
        Collider* other = p.a == &c ? p.b : p.a;
        if (other->gameObject().destroying()) continue;
        m.Tell(*other, c, Impl::Kind::Exit, p);
    }
    m.endedStack.resize(base);
}

void PhysicsWorld::Forget(Collider& c) {
    Unregister(c);
    impl_->DropPairsOf(c);
}

void PhysicsWorld::MoveController(CharacterController& cc, const Vector3& delta) {
    if (!Finite(delta)) {
        Log::Error("CharacterController.Move on '", cc.name(), "' was given a non-finite move");
        return;
    }
    impl_->FlushPending();
    impl_->MoveController(cc, delta);
}

// ---- queries ---------------------------------------------------------------------------------

namespace {
struct RayGather : b2RayCastCallback {
    uint32_t mask = 0;
    bool triggers = false;
    bool all = false;
    bool found = false;
    Collider* best = nullptr;
    b2Vec2 point{}, normal{};
    float fraction = 1.f;
    std::vector<RaycastHit>* out = nullptr;
    float length = 0.f;
    Vector3 origin{}, dir{};

    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float frac) override {
        if (f->IsSensor() && !triggers) return -1.f;
        if (!((mask >> BodyOf(f->GetBody())->layer) & 1u)) return -1.f;
        Collider* c = ColliderOf(f);
        if (all) {
            for (auto& h : *out)
                if (h.collider == c) {
                    if (frac * length < h.distance) h = Make(c, n, frac);
                    return 1.f;
                }
            out->push_back(Make(c, n, frac));
            return 1.f;
        }
        found = true;
        best = c;
        point = p;
        normal = n;
        fraction = frac;
        return frac;
    }
    RaycastHit Make(Collider* c, const b2Vec2& n, float frac) const {
        RaycastHit h;
        h.collider = c;
        h.distance = frac * length;
        h.point = origin + dir * h.distance;
        h.normal = Vector3(n.x, 0.f, n.y);
        return h;
    }
};

// Sets up a ray on the plane; false for a ray that can hit nothing.
bool SetUpRay(RayGather& g, const Vector3& origin, const Vector3& direction, float maxDistance, b2Vec2& p1,
              b2Vec2& p2) {
    if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance) || !(maxDistance > 0.f)) return false;
    const Vector3 dir = Vec3::Normalize(direction);
    const float horizontal = std::sqrt(dir.x * dir.x + dir.z * dir.z);
    if (horizontal < 1e-6f) return false;
    g.length = std::min(maxDistance, kMaxRayLength);
    g.origin = origin;
    g.dir = dir;
    p1.Set(origin.x, origin.z);
    p2.Set(origin.x + dir.x * g.length, origin.z + dir.z * g.length);
    return (p2 - p1).LengthSquared() > 0.f;
}
}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                uint32_t layerMask, bool hitTriggers) {
    RayGather g;
    g.mask = layerMask;
    g.triggers = hitTriggers;
    b2Vec2 p1, p2;
    if (!SetUpRay(g, origin, direction, maxDistance, p1, p2)) return std::nullopt;
    impl_->FlushPending();
    impl_->world.RayCast(&g, p1, p2);
    impl_->RayCastMovers(g, p1, p2, g.found ? g.fraction : 1.f);
    if (!g.found) return std::nullopt;
    return g.Make(g.best, g.normal, g.fraction);
}

namespace {
// Half the collider's height above its centre, in world units.
float HalfHeight(const Collider& c) {
    const Vector3 s = glm::abs(c.transform().lossyScale());
    switch (c.shape()) {
        case ColliderShape::Box: return std::fabs(static_cast<const BoxCollider&>(c).size.y) * s.y * 0.5f;
        case ColliderShape::Sphere: return static_cast<const SphereCollider&>(c).radius * std::max({s.x, s.y, s.z});
        case ColliderShape::Capsule: {
            const auto& cap = static_cast<const CapsuleCollider&>(c);
            return cap.direction == 1 ? std::fabs(cap.height) * s.y * 0.5f : cap.radius * std::max(s.x, s.y);
        }
    }
    return 0.f;
}
}  // namespace

std::optional<RaycastHit> PhysicsWorld::RaycastTop(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                   uint32_t layerMask, bool hitTriggers) {
    if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance) || !(maxDistance > 0.f)) return std::nullopt;
    const Vector3 dir = Vec3::Normalize(direction);
    if (!(dir.y < -1e-6f)) return std::nullopt;
    const float length = std::min(maxDistance, kMaxRayLength);
    const Vector3 end = origin + dir * length;
    b2AABB box;
    box.lowerBound.Set(std::min(origin.x, end.x), std::min(origin.z, end.z));
    box.upperBound.Set(std::max(origin.x, end.x), std::max(origin.z, end.z));
    Impl& m = *impl_;
    m.FlushPending();
    m.found.clear();
    m.world.QueryAABB(&m, box);
    m.QueryMovers(box);
    std::optional<RaycastHit> best;
    for (b2Fixture* f : m.found) {
        if (f->IsSensor() && !hitTriggers) continue;
        if (!((layerMask >> BodyOf(f->GetBody())->layer) & 1u)) continue;
        Collider* c = ColliderOf(f);
        const float top = c->transform().position().y + c->center.y * c->transform().lossyScale().y + HalfHeight(*c);
        const float distance = (top - origin.y) / dir.y;
        if (!(distance >= 0.f) || distance > length || (best && distance >= best->distance)) continue;
        const Vector3 point = origin + dir * distance;
        if (!f->TestPoint(b2Vec2(point.x, point.z))) continue;
        RaycastHit hit;
        hit.collider = c;
        hit.point = point;
        hit.normal = Vector3(0.f, 1.f, 0.f);
        hit.distance = distance;
        best = hit;
    }
    return best;
}

void PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                              uint32_t layerMask, bool hitTriggers, std::vector<RaycastHit>& out) {
    out.clear();
    RayGather g;
    g.mask = layerMask;
    g.triggers = hitTriggers;
    g.all = true;
    g.out = &out;
    b2Vec2 p1, p2;
    if (!SetUpRay(g, origin, direction, maxDistance, p1, p2)) return;
    impl_->FlushPending();
    impl_->world.RayCast(&g, p1, p2);
    impl_->RayCastMovers(g, p1, p2, 1.f);
    std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

void PhysicsWorld::OverlapSphere(const Vector3& center, float radius, uint32_t layerMask, bool hitTriggers,
                                 std::vector<Collider*>& out) {
    out.clear();
    if (!Finite(center) || !(radius >= 0.f) || !std::isfinite(radius)) {
        Log::Error("OverlapSphere needs a finite centre and a radius of 0 or more");
        return;
    }
    Impl& m = *impl_;
    m.FlushPending();
    b2CircleShape disc;
    disc.m_radius = radius;
    const b2Transform xf(b2Vec2(center.x, center.z), b2Rot(0.f));
    b2AABB box;
    disc.ComputeAABB(&box, xf, 0);
    m.found.clear();
    m.world.QueryAABB(&m, box);
    m.QueryMovers(box);
    for (b2Fixture* f : m.found) {
        if (f->IsSensor() && !hitTriggers) continue;
        if (!((layerMask >> BodyOf(f->GetBody())->layer) & 1u)) continue;
        Collider* c = ColliderOf(f);
        if (std::find(out.begin(), out.end(), c) != out.end()) continue;
        if (b2TestOverlap(&disc, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform())) out.push_back(c);
    }
}

// ---- Physics -----------------------------------------------------------------------------------

std::optional<RaycastHit> Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                           uint32_t layerMask, bool hitTriggers) {
    return world().Raycast(origin, direction, maxDistance, layerMask, hitTriggers);
}

std::optional<RaycastHit> Physics::RaycastTop(const Vector3& origin, const Vector3& direction, float maxDistance,
                                              uint32_t layerMask, bool hitTriggers) {
    return world().RaycastTop(origin, direction, maxDistance, layerMask, hitTriggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            uint32_t layerMask, bool hitTriggers) {
    std::vector<RaycastHit> out;
    world().RaycastAll(origin, direction, maxDistance, layerMask, hitTriggers, out);
    return out;
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, uint32_t layerMask,
                                              bool hitTriggers) {
    std::vector<Collider*> out;
    world().OverlapSphere(center, radius, layerMask, hitTriggers, out);
    return out;
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    world().IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) { return world().GetIgnoreLayerCollision(layerA, layerB); }

}  // namespace eng
