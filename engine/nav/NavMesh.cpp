#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include "engine/nav/NavMeshSurface.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"

namespace eng {

namespace {

// Cells: between 0.1 and 0.15 across, fitted so the agent radius is a whole
// number of cells when it can be (the mesh then keeps exactly that far from obstacles); 0.05 high.
constexpr float kMinCell = 0.1f;
constexpr float kMaxCell = 0.15f;
constexpr float kCellHeight = 0.05f;
constexpr double kMaxCells = 4.0e6;  // the grid is coarsened beyond this
constexpr float kAgentHeight = 2.f;
constexpr float kAgentClimb = 0.4f;
constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 256;
constexpr int kMaxNodes = 4096;

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Recast reports build problems through its context.
class BuildContext : public rcContext {
public:
    BuildContext() : rcContext(true) {}

protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category == RC_LOG_ERROR) Log::Error("Navigation mesh build: ", std::string_view(msg, static_cast<size_t>(len)));
    }
};

struct HeightfieldFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactFree {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourFree {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshFree {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct NavMeshFree {
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
};
struct QueryFree {
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
};

void ToArray(const Vector3& v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}
Vector3 FromArray(const float* a) { return Vector3(a[0], a[1], a[2]); }

}  // namespace

float NavMeshPath::Length() const {
    float len = 0.f;
    for (size_t i = 1; i < corners.size(); ++i) len += Vec3::Distance(corners[i - 1], corners[i]);
    return len;
}

// A floor of the last build: its corners on the plane and its height as y = a·x + b·z + c.
struct FloorQuad {
    float x[4], z[4];
    float a, b, c;

    bool Contains(float px, float pz) const {
        int sign = 0;
        for (int i = 0; i < 4; ++i) {
            const int j = (i + 1) % 4;
            const float cross = (x[j] - x[i]) * (pz - z[i]) - (z[j] - z[i]) * (px - x[i]);
            if (std::fabs(cross) < 1e-6f) continue;
            const int s = cross > 0.f ? 1 : -1;
            if (sign != 0 && s != sign) return false;
            sign = s;
        }
        return true;
    }
    float Height(float px, float pz) const { return a * px + b * pz + c; }
};

struct NavMeshService::Impl {
    std::unique_ptr<dtNavMesh, NavMeshFree> mesh;
    std::unique_ptr<dtNavMeshQuery, QueryFree> query;
    dtQueryFilter filter;
    float radius = 0.f;
    int polys = 0;
    std::vector<NavMeshSurface*> surfaces;
    std::vector<NavMeshObstacle*> obstacles;
    std::vector<FloorQuad> floors;
    std::vector<dtPolyRef> pathPolys = std::vector<dtPolyRef>(kMaxPathPolys);
    std::vector<float> straight = std::vector<float>(kMaxCorners * 3);
    NavMeshPath scratch;
    bool requested = false;
    float requestedRadius = 0.f;

    void Clear() {
        query.reset();
        mesh.reset();
        polys = 0;
        floors.clear();
    }

    // Recast's heights lie up to a cell above the surface; points on the mesh take the height of
    // the floor under them (the one nearest in height where floors stack).
    Vector3 OnFloor(Vector3 p) const {
        float best = std::numeric_limits<float>::max();
        float y = p.y;
        for (const FloorQuad& f : floors) {
            if (!f.Contains(p.x, p.z)) continue;
            const float h = f.Height(p.x, p.z);
            if (std::fabs(h - p.y) < best) {
                best = std::fabs(h - p.y);
                y = h;
            }
        }
        if (best <= 2.f * kCellHeight) p.y = y;
        return p;
    }

    dtPolyRef Nearest(const Vector3& p, float* nearest) const {
        if (!query || !Finite(p)) return 0;
        float center[3], ext[3] = {kSnapHorizontal, kSnapVertical, kSnapHorizontal};
        ToArray(p, center);
        dtPolyRef ref = 0;
        if (dtStatusFailed(query->findNearestPoly(center, ext, &filter, &ref, nearest))) return 0;
        return ref;
    }
};

NavMeshService::NavMeshService() : impl_(std::make_unique<Impl>()) {}
NavMeshService::~NavMeshService() = default;

bool NavMeshService::hasMesh() const { return impl_->query != nullptr; }
float NavMeshService::agentRadius() const { return impl_->radius; }
int NavMeshService::polygonCount() const { return impl_->polys; }

void NavMeshService::AddSurface(NavMeshSurface& s) {
    if (std::find(impl_->surfaces.begin(), impl_->surfaces.end(), &s) == impl_->surfaces.end())
        impl_->surfaces.push_back(&s);
}
void NavMeshService::RemoveSurface(NavMeshSurface& s) { std::erase(impl_->surfaces, &s); }
void NavMeshService::AddObstacle(NavMeshObstacle& o) {
    if (std::find(impl_->obstacles.begin(), impl_->obstacles.end(), &o) == impl_->obstacles.end())
        impl_->obstacles.push_back(&o);
}
void NavMeshService::RemoveObstacle(NavMeshObstacle& o) { std::erase(impl_->obstacles, &o); }

// ---- build ---------------------------------------------------------------------------------------

void NavMeshService::RequestBuild(float agentRadius) {
    impl_->requested = true;
    impl_->requestedRadius = agentRadius;
}

bool NavMeshService::buildRequested() const { return impl_->requested; }

void NavMeshService::OnInput() {
    if (!impl_->requested) return;
    impl_->requested = false;
    Build(impl_->requestedRadius);
}

bool NavMeshService::Build(float agentRadius) {
    Impl& m = *impl_;
    if (!std::isfinite(agentRadius) || agentRadius < 0.f) {
        Log::Error("NavMeshSurface::Build: the agent radius must be a finite value of 0 or more, got ", agentRadius);
        return false;
    }

    // Floors as quads on the plane with their heights.
    struct Quad {
        FloorQuad plan;
        Vector3 corners[4];
    };
    std::vector<Quad> quads;
    float bmin[3] = {1e30f, 1e30f, 1e30f}, bmax[3] = {-1e30f, -1e30f, -1e30f};
    for (NavMeshSurface* s : m.surfaces) {
        const float hx = std::fabs(s->size.x) * 0.5f, hz = std::fabs(s->size.z) * 0.5f;
        if (!(hx > 0.f) || !(hz > 0.f)) continue;
        const Transform& t = s->transform();
        const Vector3 c = s->center;
        const Vector3 local[4] = {{c.x - hx, c.y, c.z - hz}, {c.x + hx, c.y, c.z - hz}, {c.x + hx, c.y, c.z + hz},
                                  {c.x - hx, c.y, c.z + hz}};
        Quad q;
        bool ok = true;
        for (int i = 0; i < 4; ++i) {
            q.corners[i] = t.TransformPoint(local[i]);
            ok = ok && Finite(q.corners[i]);
            q.plan.x[i] = q.corners[i].x;
            q.plan.z[i] = q.corners[i].z;
        }
        // Plane through the corners; a floor standing on its edge has none and is left out.
        const Vector3 n = Vec3::Cross(q.corners[1] - q.corners[0], q.corners[3] - q.corners[0]);
        if (!ok || Vec3::Magnitude(n) < 1e-12f || std::fabs(n.y) < 1e-6f * Vec3::Magnitude(n)) continue;
        q.plan.a = -n.x / n.y;
        q.plan.b = -n.z / n.y;
        q.plan.c = q.corners[0].y - q.plan.a * q.corners[0].x - q.plan.b * q.corners[0].z;
        for (const Vector3& w : q.corners) {
            bmin[0] = std::min(bmin[0], w.x), bmin[1] = std::min(bmin[1], w.y), bmin[2] = std::min(bmin[2], w.z);
            bmax[0] = std::max(bmax[0], w.x), bmax[1] = std::max(bmax[1], w.y), bmax[2] = std::max(bmax[2], w.z);
        }
        quads.push_back(q);
    }
    if (quads.empty()) {
        Log::Warning("NavMeshSurface::Build: no walkable floor is active; the navigation mesh is empty");
        m.Clear();
        m.radius = agentRadius;
        return false;
    }

    float cs = kMinCell;
    if (agentRadius > 0.f) cs = std::clamp(agentRadius / std::ceil(agentRadius / kMaxCell - 1e-3f), kMinCell, kMaxCell);
    const float pad = 2.f * cs;
    bmin[0] -= pad, bmin[2] -= pad, bmax[0] += pad, bmax[2] += pad;
    bmin[1] -= 1.f;
    bmax[1] += kAgentHeight + 1.f;
    const double area = static_cast<double>(bmax[0] - bmin[0]) * static_cast<double>(bmax[2] - bmin[2]);
    if (area / (static_cast<double>(cs) * cs) > kMaxCells) cs = static_cast<float>(std::sqrt(area / kMaxCells));

    rcConfig cfg;
    std::memset(&cfg, 0, sizeof(cfg));
    cfg.cs = cs;
    cfg.ch = kCellHeight;
    rcVcopy(cfg.bmin, bmin);
    rcVcopy(cfg.bmax, bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    cfg.walkableSlopeAngle = 60.f;
    cfg.walkableHeight = static_cast<int>(std::ceil(kAgentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(kAgentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(agentRadius / cfg.cs - 1e-3f));
    cfg.maxEdgeLen = static_cast<int>(12.f / cfg.cs);
    cfg.maxSimplificationError = 0.9f;  // under a cell, so eroded corners do not pull whole edges in
    cfg.minRegionArea = static_cast<int>(std::ceil(0.25f / (cs * cs)));  // islands under 0.25 square units go
    cfg.mergeRegionArea = static_cast<int>(std::ceil(4.f / (cs * cs)));
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;

    BuildContext ctx;
    std::unique_ptr<rcHeightfield, HeightfieldFree> hf(rcAllocHeightfield());
    std::unique_ptr<rcCompactHeightfield, CompactFree> chf(rcAllocCompactHeightfield());
    std::unique_ptr<rcContourSet, ContourFree> cset(rcAllocContourSet());
    std::unique_ptr<rcPolyMesh, PolyMeshFree> pmesh(rcAllocPolyMesh());
    auto fail = [](const char* step) {
        Log::Error("NavMeshSurface::Build failed at ", step, "; the previous mesh is kept");
        return false;
    };
    if (!hf || !chf || !cset || !pmesh) return fail("allocation");
    if (!rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return fail("the height field");

    // A cell is walkable when its centre lies on a floor. Level floors fill their cells directly;
    // sloped ones go through Recast's rasteriser, pulled in by half a cell because it takes every
    // cell a triangle touches.
    std::vector<float> verts;
    std::vector<int> tris;
    for (const Quad& q : quads) {
        if (std::fabs(q.plan.a) < 1e-5f && std::fabs(q.plan.b) < 1e-5f) {
            float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
            for (int i = 0; i < 4; ++i) {
                lo[0] = std::min(lo[0], q.plan.x[i]), hi[0] = std::max(hi[0], q.plan.x[i]);
                lo[1] = std::min(lo[1], q.plan.z[i]), hi[1] = std::max(hi[1], q.plan.z[i]);
            }
            const int x0 = std::max(0, static_cast<int>((lo[0] - cfg.bmin[0]) / cs));
            const int x1 = std::min(cfg.width - 1, static_cast<int>((hi[0] - cfg.bmin[0]) / cs));
            const int z0 = std::max(0, static_cast<int>((lo[1] - cfg.bmin[2]) / cs));
            const int z1 = std::min(cfg.height - 1, static_cast<int>((hi[1] - cfg.bmin[2]) / cs));
            const float v = (q.plan.c - cfg.bmin[1]) / cfg.ch;
            const int smin = std::clamp(static_cast<int>(std::floor(v)), 0, RC_SPAN_MAX_HEIGHT - 1);
            const int smax = std::clamp(static_cast<int>(std::ceil(v)), smin + 1, RC_SPAN_MAX_HEIGHT);
            for (int z = z0; z <= z1; ++z)
                for (int x = x0; x <= x1; ++x) {
                    const float px = cfg.bmin[0] + (static_cast<float>(x) + 0.5f) * cs;
                    const float pz = cfg.bmin[2] + (static_cast<float>(z) + 0.5f) * cs;
                    if (!q.plan.Contains(px, pz)) continue;
                    if (!rcAddSpan(&ctx, *hf, x, z, static_cast<unsigned short>(smin), static_cast<unsigned short>(smax),
                                   RC_WALKABLE_AREA, cfg.walkableClimb))
                        return fail("rasterizing the floors");
                }
            continue;
        }
        const int base = static_cast<int>(verts.size() / 3);
        for (int i = 0; i < 4; ++i) {
            const Vector3& c = q.corners[i];
            const Vector3& next = q.corners[(i + 1) % 4];
            const Vector3& prev = q.corners[(i + 3) % 4];
            const Vector2 u(next.x - c.x, next.z - c.z), w(prev.x - c.x, prev.z - c.z);
            const float lu = glm::length(u), lw = glm::length(w);
            Vector2 shift(0.f);
            if (lu > cs) shift += u * (0.5f * cs / lu);
            if (lw > cs) shift += w * (0.5f * cs / lw);
            verts.insert(verts.end(), {c.x + shift.x, q.plan.Height(c.x + shift.x, c.z + shift.y), c.z + shift.y});
        }
        tris.insert(tris.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
    if (!tris.empty()) {
        const int ntris = static_cast<int>(tris.size() / 3);
        const std::vector<unsigned char> areas(static_cast<size_t>(ntris), RC_WALKABLE_AREA);
        if (!rcRasterizeTriangles(&ctx, verts.data(), static_cast<int>(verts.size() / 3), tris.data(), areas.data(),
                                  ntris, *hf, cfg.walkableClimb))
            return fail("rasterizing the floors");
    }
    std::vector<FloorQuad> floors;
    for (const Quad& q : quads) floors.push_back(q.plan);
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf))
        return fail("the compact height field");
    hf.reset();

    // Obstacles: their footprints become unwalkable before the erosion, so the mesh keeps the
    // agent radius from them as from the floor's edges.
    for (NavMeshObstacle* o : m.obstacles) {
        const Transform& t = o->transform();
        float poly[3 * 16];
        int n = 0;
        if (o->shape == NavMeshObstacle::Shape::Box) {
            const Vector3 c = o->center, h = glm::abs(o->size) * 0.5f;
            const Vector3 local[4] = {{c.x - h.x, c.y, c.z - h.z}, {c.x - h.x, c.y, c.z + h.z},
                                      {c.x + h.x, c.y, c.z + h.z}, {c.x + h.x, c.y, c.z - h.z}};
            for (const Vector3& l : local) ToArray(t.TransformPoint(l), poly + 3 * n++);
        } else {
            const Vector3 c = t.TransformPoint(o->center);
            const Vector3 s = glm::abs(t.lossyScale());
            const float r = std::fabs(o->radius) * std::max(s.x, s.z);
            for (int i = 0; i < 16; ++i) {
                const float a = static_cast<float>(i) * (2.f * Mathf::PI / 16.f);
                // Corners on a circle a little larger than r, so the polygon's edges do not cut inside it.
                const float rr = r / std::cos(Mathf::PI / 16.f);
                ToArray(Vector3(c.x + rr * std::cos(a), c.y, c.z + rr * std::sin(a)), poly + 3 * n++);
            }
        }
        bool ok = true;
        for (int i = 0; i < 3 * n; ++i) ok = ok && std::isfinite(poly[i]);
        if (!ok) continue;
        rcMarkConvexPolyArea(&ctx, poly, n, cfg.bmin[1] - 1.f, cfg.bmax[1] + 1.f, RC_NULL_AREA, *chf);
    }
    if (cfg.walkableRadius > 0 && !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return fail("the erosion");
    if (!rcBuildRegionsMonotone(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return fail("the regions");
    if (!rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) return fail("the contours");
    if (!rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return fail("the polygons");
    if (pmesh->npolys == 0) {
        Log::Warning("NavMeshSurface::Build: nothing is walkable for agents of radius ", agentRadius,
                     "; the navigation mesh is empty");
        m.Clear();
        m.radius = agentRadius;
        return false;
    }
    for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? 1 : 0;

    dtNavMeshCreateParams params;
    std::memset(&params, 0, sizeof(params));
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    // No detail mesh: the floors are flat, Detour triangulates the polygons itself, and heights
    // are taken from the floors (OnFloor).
    params.walkableHeight = kAgentHeight;
    params.walkableRadius = agentRadius;
    params.walkableClimb = static_cast<float>(cfg.walkableClimb) * cfg.ch;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return fail("the Detour data (the mesh may be too large)");
    std::unique_ptr<dtNavMesh, NavMeshFree> mesh(dtAllocNavMesh());
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return fail("the Detour mesh");
    }
    std::unique_ptr<dtNavMeshQuery, QueryFree> query(dtAllocNavMeshQuery());
    if (!query || dtStatusFailed(query->init(mesh.get(), kMaxNodes))) return fail("the Detour query");
    m.query = std::move(query);
    m.mesh = std::move(mesh);
    m.floors = std::move(floors);
    m.radius = agentRadius;
    m.polys = pmesh->npolys;
    return true;
}

// ---- queries ---------------------------------------------------------------------------------

bool NavMeshService::CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path) {
    Impl& m = *impl_;
    path.Clear();
    float start[3], end[3];
    const dtPolyRef startRef = m.Nearest(from, start);
    const dtPolyRef endRef = m.Nearest(to, end);
    if (!startRef || !endRef) return false;
    int count = 0;
    const dtStatus st =
        m.query->findPath(startRef, endRef, start, end, &m.filter, m.pathPolys.data(), &count, kMaxPathPolys);
    if (dtStatusFailed(st) || count == 0) return false;
    const bool partial = m.pathPolys[static_cast<size_t>(count - 1)] != endRef || dtStatusDetail(st, DT_PARTIAL_RESULT);
    if (partial) {
        float reachable[3];
        if (dtStatusSucceed(m.query->closestPointOnPoly(m.pathPolys[static_cast<size_t>(count - 1)], end, reachable,
                                                        nullptr)))
            rcVcopy(end, reachable);
    }
    int corners = 0;
    if (dtStatusFailed(m.query->findStraightPath(start, end, m.pathPolys.data(), count, m.straight.data(), nullptr,
                                                 nullptr, &corners, kMaxCorners)) ||
        corners == 0)
        return false;
    path.corners.reserve(static_cast<size_t>(corners));
    for (int i = 0; i < corners; ++i)
        path.corners.push_back(m.OnFloor(FromArray(&m.straight[static_cast<size_t>(3 * i)])));
    path.status = partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
    return true;
}

std::optional<NavMeshHit> NavMeshService::SamplePosition(const Vector3& point, float maxDistance) {
    Impl& m = *impl_;
    if (!m.query || !Finite(point) || !(maxDistance >= 0.f)) return std::nullopt;
    const float d = std::min(maxDistance, 1e4f);
    // Recast's heights lie up to a cell above the floor: look that much higher too.
    float center[3], ext[3] = {d, d + 2.f * kCellHeight, d}, nearest[3];
    ToArray(point, center);
    dtPolyRef ref = 0;
    if (dtStatusFailed(m.query->findNearestPoly(center, ext, &m.filter, &ref, nearest)) || !ref) return std::nullopt;
    NavMeshHit hit;
    hit.position = m.OnFloor(FromArray(nearest));
    hit.distance = Vec3::Distance(hit.position, point);
    if (hit.distance > maxDistance) return std::nullopt;
    return hit;
}

std::optional<Vector3> NavMeshService::Place(const Vector3& point) {
    float nearest[3];
    if (!impl_->Nearest(point, nearest)) return std::nullopt;
    return impl_->OnFloor(FromArray(nearest));
}

std::optional<Vector3> NavMeshService::MoveAlongSurface(const Vector3& from, const Vector3& to) {
    Impl& m = *impl_;
    float start[3];
    const dtPolyRef ref = m.Nearest(from, start);
    if (!ref || !Finite(to)) return std::nullopt;
    float end[3] = {to.x, start[1], to.z}, result[3];
    dtPolyRef visited[16];
    int nvisited = 0;
    if (dtStatusFailed(m.query->moveAlongSurface(ref, start, end, &m.filter, result, visited, &nvisited, 16)))
        return std::nullopt;
    if (nvisited > 0) {
        float h = result[1];
        if (dtStatusSucceed(m.query->getPolyHeight(visited[nvisited - 1], result, &h))) result[1] = h;
    }
    return m.OnFloor(FromArray(result));
}

std::optional<Vector3> NavMeshService::RandomReachablePoint(const Vector3& from, float radius, float minDistance,
                                                            int maxTries) {
    Impl& m = *impl_;
    if (!m.query || !Finite(from) || !(radius > 0.f) || !std::isfinite(radius)) return std::nullopt;
    for (int i = 0; i < maxTries; ++i) {
        const glm::vec2 u = Random::insideUnitCircle() * radius;
        const Vector3 p(from.x + u.x, from.y, from.z + u.y);
        if (glm::length(u) < minDistance) continue;
        if (CalculatePath(from, p, m.scratch) && m.scratch.status == NavMeshPathStatus::Complete)
            return m.scratch.corners.back();
    }
    return std::nullopt;
}

bool NavMeshService::PathExists(const Vector3& from, const Vector3& to) {
    return CalculatePath(from, to, impl_->scratch) && impl_->scratch.status == NavMeshPathStatus::Complete;
}

// ---- markers -------------------------------------------------------------------------------------

bool NavMeshSurface::Build(float agentRadius) { return NavMesh::service().Build(agentRadius); }
void NavMeshSurface::RequestBuild(float agentRadius) { NavMesh::service().RequestBuild(agentRadius); }

void NavMeshSurface::OnEnable() { NavMesh::service().AddSurface(*this); }
void NavMeshSurface::OnDisable() {
    if (auto* s = Engine::Current().FindService<NavMeshService>()) s->RemoveSurface(*this);
}
NavMeshSurface::~NavMeshSurface() {
    if (Engine* e = Engine::TryCurrent())
        if (auto* s = e->FindService<NavMeshService>()) s->RemoveSurface(*this);
}
NavMeshObstacle::~NavMeshObstacle() {
    if (Engine* e = Engine::TryCurrent())
        if (auto* s = e->FindService<NavMeshService>()) s->RemoveObstacle(*this);
}

void NavMeshObstacle::OnEnable() { NavMesh::service().AddObstacle(*this); }
void NavMeshObstacle::OnDisable() {
    if (auto* s = Engine::Current().FindService<NavMeshService>()) s->RemoveObstacle(*this);
}

}  // namespace eng
