#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include "engine/nav/NavMeshSurface.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"

namespace eng {

namespace {

// Cells: between 0.1 and 0.15 across, fitted so the agent radius is a whole
// number of cells when it can be (the mesh then keeps exactly that far from floor edges); 0.05 high.
constexpr float kMinCell = 0.1f;
constexpr float kMaxCell = 0.15f;
constexpr float kCellHeight = 0.05f;
constexpr double kMaxCells = 4.0e6;  // the grid is coarsened beyond this
constexpr float kAgentHeight = 2.f;
constexpr float kAgentClimb = 0.4f;
constexpr float kMaxSimplificationError = 0.9f;  // under a cell, so eroded corners do not pull whole edges in
constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 256;
constexpr int kMaxAround = 256;
constexpr int kMaxNodes = 4096;
// Tiles are this many cells square. An obstacle piece's bounds (as the tile cache computes them)
// are kept under a tile across, so a piece touches at most 4 tiles.
constexpr int kTileCells = 48;
// The tile cache queues at most 64 obstacle requests and 64 tiles to rebuild (beyond that it
// drops them); requests go in batches that overflow neither (Batch).
constexpr int kCacheQueue = 64;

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
struct LayerSetFree {
    void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};
struct NavMeshFree {
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
};
struct QueryFree {
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
};
struct TileCacheFree {
    void operator()(dtTileCache* p) const { dtFreeTileCache(p); }
};

// Scratch memory of one tile build: handed out in order from one buffer and dropped at once when
// the next tile starts. What does not fit is taken from the heap and the buffer grows to fit
// next time, so steady rebuilds allocate nothing.
struct ScratchAlloc : dtTileCacheAlloc {
    std::vector<unsigned char> buffer = std::vector<unsigned char>(size_t{1} << 18);
    size_t used = 0;
    size_t wanted = 0;
    std::vector<void*> overflow;

    ~ScratchAlloc() override { reset(); }
    void reset() override {
        for (void* p : overflow) std::free(p);
        overflow.clear();
        if (wanted > buffer.size()) buffer.resize(wanted);
        used = 0;
        wanted = 0;
    }
    void* alloc(const size_t size) override {
        const size_t aligned = (size + 15) & ~size_t{15};
        wanted += aligned;
        if (used + aligned <= buffer.size()) {
            void* p = buffer.data() + used;
            used += aligned;
            return p;
        }
        void* p = std::malloc(size);
        if (p) overflow.push_back(p);
        return p;
    }
    void free(void*) override {}
};

// The layers are kept as they are: they are small, and a rebuild then skips the unpacking.
struct PlainLayers : dtTileCacheCompressor {
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override {
        if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(compressed, buffer, static_cast<size_t>(bufferSize));
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override {
        if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(buffer, compressed, static_cast<size_t>(compressedSize));
        *bufferSize = compressedSize;
        return DT_SUCCESS;
    }
};

// Walkable polygons pass the query filter; nothing else does, nor islands under kMinIsland that
// lie wholly inside one tile (the rest of an island that reaches a tile's edge is kept).
constexpr float kMinIsland = 0.25f;  // square units

struct PolyFlags : dtTileCacheMeshProcess {
    std::vector<int> part, stack, members;

    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override {
        const int n = params->polyCount, nvp = params->nvp;
        for (int i = 0; i < n; ++i) polyFlags[i] = polyAreas[i] == DT_TILECACHE_WALKABLE_AREA ? 1 : 0;
        part.assign(static_cast<size_t>(n), 0);
        const float cellArea = params->cs * params->cs;
        for (int first = 0; first < n; ++first) {
            if (part[static_cast<size_t>(first)]) continue;
            part[static_cast<size_t>(first)] = 1;
            stack.assign(1, first);
            members.clear();
            float area = 0.f;
            bool open = false;
            while (!stack.empty()) {
                const int p = stack.back();
                stack.pop_back();
                members.push_back(p);
                const unsigned short* poly = &params->polys[static_cast<size_t>(p) * 2 * static_cast<size_t>(nvp)];
                int nv = 0;
                while (nv < nvp && poly[nv] != DT_TILECACHE_NULL_IDX) ++nv;
                for (int k = 0; k < nv; ++k) {
                    const unsigned short* a = &params->verts[3 * poly[k]];
                    const unsigned short* b = &params->verts[3 * poly[(k + 1) % nv]];
                    area += (static_cast<float>(a[0]) * b[2] - static_cast<float>(b[0]) * a[2]) * 0.5f;
                    const unsigned short nei = poly[nvp + k];
                    if (nei == DT_TILECACHE_NULL_IDX) continue;
                    if (nei & 0x8000) {
                        open = true;  // a portal to the next tile
                        continue;
                    }
                    if (!part[nei]) {
                        part[nei] = 1;
                        stack.push_back(nei);
                    }
                }
            }
            if (!open && std::fabs(area) * cellArea < kMinIsland)
                for (int p : members) polyFlags[p] = 0;
        }
    }
};

void ToArray(const Vector3& v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}
Vector3 FromArray(const float* a) { return Vector3(a[0], a[1], a[2]); }

unsigned NextPow2(unsigned v) {
    unsigned p = 1;
    while (p < v) p <<= 1;
    return p;
}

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
    bool operator==(const FloorQuad&) const = default;
};

namespace {

// A floor as a quad on the plane, with its corners in the world.
struct Quad {
    FloorQuad plan;
    Vector3 corners[4];
};

// One tile cache obstacle: an upright box turned by `yaw`, or an upright cylinder (`yaw` unused).
// Obstacles are cut out after the tiles' erosion, so each one is cut grown by the agent radius.
struct Piece {
    bool cylinder = false;
    float center[3] = {0.f, 0.f, 0.f};  // a cylinder's base
    float half[3] = {0.f, 0.f, 0.f};    // a cylinder's radius in half[0], its height in half[1]
    float yaw = 0.f;
    dtObstacleRef ref = 0;

    bool Same(const Piece& o) const {
        return cylinder == o.cylinder && yaw == o.yaw && std::equal(center, center + 3, o.center) &&
               std::equal(half, half + 3, o.half);
    }
};

// The cells of a build and how the tiles lie on them.
struct Grid {
    float bmin[3], bmax[3];
    float cs = kMinCell;
    int width = 0, height = 0;  // in cells
    int tilesX = 0, tilesZ = 0;
    int walkableHeight = 0, walkableClimb = 0, walkableRadius = 0, border = 0;
    int maxLayers = 1;  // the most layers a tile has
    float tileSize() const { return static_cast<float>(kTileCells) * cs; }
    // Obstacle pieces are cut into parts no larger than this (half extents), see kTileCells.
    float maxPieceHalf() const { return 0.95f * tileSize() / (2.f * 1.42f); }
    // The tiles a piece's bounds reach, as the tile cache finds them (a box's bounds are its
    // circumscribed square), clamped to the grid; false when none.
    bool Tiles(const Piece& p, int& x0, int& x1, int& z0, int& z1) const {
        const float r = p.cylinder ? p.half[0] : 1.42f * std::max(p.half[0], p.half[2]);
        const float tw = tileSize();
        x0 = std::max(0, static_cast<int>(std::floor((p.center[0] - r - bmin[0]) / tw)));
        x1 = std::min(tilesX - 1, static_cast<int>(std::floor((p.center[0] + r - bmin[0]) / tw)));
        z0 = std::max(0, static_cast<int>(std::floor((p.center[2] - r - bmin[2]) / tw)));
        z1 = std::min(tilesZ - 1, static_cast<int>(std::floor((p.center[2] + r - bmin[2]) / tw)));
        return x0 <= x1 && z0 <= z1;
    }
};

// Feeds obstacle requests to the tile cache in batches that fit its queues: at most 64 requests,
// and tiles to rebuild (counted as the tile columns the pieces reach times the most layers of a
// tile) within its list of 64. A full batch is run to the end before the next one starts.
class Batch {
public:
    Batch(dtTileCache& cache, dtNavMesh& mesh, const Grid& g, std::vector<unsigned>& stamps)
        : cache_(cache), mesh_(mesh), g_(g), stamps_(stamps) {
        stamps_.assign(static_cast<size_t>(g.tilesX) * static_cast<size_t>(g.tilesZ), 0u);
    }
    bool Add(Piece& p) {
        if (!Room(p)) return false;
        return dtStatusSucceed(p.cylinder ? cache_.addObstacle(p.center, p.half[0], p.half[1], &p.ref)
                                          : cache_.addBoxObstacle(p.center, p.half, p.yaw, &p.ref));
    }
    bool Remove(const Piece& p) { return Room(p) && dtStatusSucceed(cache_.removeObstacle(p.ref)); }
    // Runs the cache until every queued request and tile rebuild is done.
    bool Finish() {
        requests_ = columns_ = 0;
        ++id_;
        bool upToDate = false;
        while (!upToDate)
            if (dtStatusFailed(cache_.update(0.f, &mesh_, &upToDate))) return false;
        return true;
    }

private:
    // Makes room for the piece's request in this batch, finishing it first when full.
    bool Room(const Piece& p) {
        int x0, x1, z0, z1;
        const bool reaches = g_.Tiles(p, x0, x1, z0, z1);
        int fresh = 0;
        for (int z = z0; reaches && z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) fresh += stamps_[Column(x, z)] != id_ ? 1 : 0;
        if (requests_ + 1 > kCacheQueue || (columns_ + fresh) * g_.maxLayers > kCacheQueue) {
            if (!Finish()) return false;
            fresh = reaches ? (x1 - x0 + 1) * (z1 - z0 + 1) : 0;
        }
        for (int z = z0; reaches && z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) stamps_[Column(x, z)] = id_;
        columns_ += fresh;
        ++requests_;
        return true;
    }
    size_t Column(int x, int z) const { return static_cast<size_t>(z) * static_cast<size_t>(g_.tilesX) + static_cast<size_t>(x); }

    dtTileCache& cache_;
    dtNavMesh& mesh_;
    const Grid& g_;
    std::vector<unsigned>& stamps_;
    unsigned id_ = 1;
    int requests_ = 0, columns_ = 0;
};

}  // namespace

struct NavMeshService::Impl {
    std::unique_ptr<dtTileCache, TileCacheFree> cache;
    std::unique_ptr<dtNavMesh, NavMeshFree> mesh;
    std::unique_ptr<dtNavMeshQuery, QueryFree> query;
    ScratchAlloc scratchAlloc;
    PlainLayers layers;
    PolyFlags polyFlags;
    dtQueryFilter filter;
    float radius = 0.f;
    int polys = 0;
    std::vector<NavMeshSurface*> surfaces;
    std::vector<NavMeshObstacle*> obstacles;
    std::vector<FloorQuad> floors;
    Grid grid;
    std::vector<Piece> pieces;  // in the tile cache
    // Scratch of the builds and updates.
    std::vector<Quad> quads;
    std::vector<Piece> wanted;
    std::vector<char> kept;
    std::vector<unsigned> stamps;
    std::vector<unsigned char> layerHeights, layerAreas, layerCons;
    std::vector<dtPolyRef> pathPolys = std::vector<dtPolyRef>(kMaxPathPolys);
    std::vector<dtPolyRef> around = std::vector<dtPolyRef>(kMaxAround);
    std::vector<float> straight = std::vector<float>(kMaxCorners * 3);
    NavMeshPath scratch;
    bool requested = false;
    bool updateRequested = false;
    float requestedRadius = 0.f;

    void Clear() {
        query.reset();
        mesh.reset();
        cache.reset();
        pieces.clear();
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

    void GatherFloors(float* bmin, float* bmax);
    void GatherPieces(const Grid& g, float agentRadius, std::vector<Piece>& out) const;
    std::unique_ptr<rcCompactHeightfield, CompactFree> Walkable(BuildContext& ctx, const Grid& g, const float* tmin,
                                                               int sx, int sz, bool& ok);
    bool BuildLayers(BuildContext& ctx, Grid& g, int tx, int tz, std::vector<std::pair<unsigned char*, int>>& out);
    int CutLayer(const rcCompactHeightfield& chf, const Grid& g, int tx, int tz,
                 std::vector<std::pair<unsigned char*, int>>& out);
    int CountPolys() const;
    // Counts the built mesh's polygons; an empty mesh is warned of and cleared (false).
    bool Recount(float agentRadius);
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

void NavMeshService::RequestUpdate(float agentRadius) {
    impl_->updateRequested = true;
    impl_->requestedRadius = agentRadius;
}

bool NavMeshService::buildRequested() const { return impl_->requested || impl_->updateRequested; }

void NavMeshService::OnInput() {
    Impl& m = *impl_;
    if (!m.requested && !m.updateRequested) return;
    const bool whole = m.requested;
    m.requested = m.updateRequested = false;
    if (whole) Build(m.requestedRadius);
    else Update(m.requestedRadius);
}

// Floors as quads on the plane with their heights, and their bounds.
void NavMeshService::Impl::GatherFloors(float* bmin, float* bmax) {
    quads.clear();
    for (int i = 0; i < 3; ++i) bmin[i] = 1e30f, bmax[i] = -1e30f;
    for (NavMeshSurface* s : surfaces) {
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
}

// The obstacles as tile cache pieces, each footprint grown by the agent radius: a box becomes
// itself grown along each of its axes plus a cylinder at each corner (together exactly the area
// within the radius of it), a cylinder a wider cylinder. Every piece covers the grid's whole
// height, as an obstacle cuts the floor whatever its height. Large pieces are cut into parts.
void NavMeshService::Impl::GatherPieces(const Grid& g, float agentRadius, std::vector<Piece>& out) const {
    out.clear();
    const float yMid = 0.5f * (g.bmin[1] + g.bmax[1]), yHalf = 0.5f * (g.bmax[1] - g.bmin[1]) + 1.f;
    const float limit = g.maxPieceHalf();
    // An upright box at (cx, cz) with half extents a along (ux, uz) and b across it.
    auto box = [&](float cx, float cz, float ux, float uz, float a, float b) {
        if (!(a > 0.f) || !(b > 0.f)) return;
        const int na = static_cast<int>(std::ceil(a / limit)), nb = static_cast<int>(std::ceil(b / limit));
        const float pa = a / static_cast<float>(na), pb = b / static_cast<float>(nb);
        // The tile cache turns a box by -yaw from the x axis.
        const float yaw = std::atan2(-uz, ux);
        for (int i = 0; i < na; ++i)
            for (int j = 0; j < nb; ++j) {
                const float da = -a + (2.f * static_cast<float>(i) + 1.f) * pa;
                const float db = -b + (2.f * static_cast<float>(j) + 1.f) * pb;
                Piece p;
                p.center[0] = cx + ux * da - uz * db;
                p.center[1] = yMid;
                p.center[2] = cz + uz * da + ux * db;
                p.half[0] = pa, p.half[1] = yHalf, p.half[2] = pb;
                p.yaw = yaw;
                out.push_back(p);
            }
    };
    auto cylinder = [&](float cx, float cz, float r) {
        if (!(r > 0.f)) return;
        if (r <= 2.f * limit / 1.42f) {
            Piece p;
            p.cylinder = true;
            p.center[0] = cx, p.center[1] = yMid - yHalf, p.center[2] = cz;
            p.half[0] = r, p.half[1] = 2.f * yHalf;
            out.push_back(p);
            return;
        }
        // Too wide for one piece: slabs across it, each as wide as the disc over its span.
        const int n = static_cast<int>(std::ceil(2.f * r / (0.5f * limit)));
        const float step = 2.f * r / static_cast<float>(n);
        for (int i = 0; i < n; ++i) {
            const float z0 = -r + static_cast<float>(i) * step, z1 = z0 + step;
            const float zn = z0 <= 0.f && z1 >= 0.f ? 0.f : std::min(std::fabs(z0), std::fabs(z1));
            box(cx, cz + 0.5f * (z0 + z1), 1.f, 0.f, std::sqrt(std::max(r * r - zn * zn, 0.f)), 0.5f * step);
        }
    };
    const float R = agentRadius;
    for (const NavMeshObstacle* o : obstacles) {
        const Transform& t = o->transform();
        if (o->shape == NavMeshObstacle::Shape::Cylinder) {
            const Vector3 c = t.TransformPoint(o->center);
            const Vector3 s = glm::abs(t.lossyScale());
            const float r = std::fabs(o->radius) * std::max(s.x, s.z);
            if (!Finite(c) || !std::isfinite(r)) continue;
            cylinder(c.x, c.z, r + R);
            continue;
        }
        const Vector3 h = glm::abs(o->size) * 0.5f;
        const Vector3 c = t.TransformPoint(o->center);
        const Vector3 ex = t.TransformPoint(o->center + Vector3(h.x, 0.f, 0.f)) - c;
        const Vector3 ez = t.TransformPoint(o->center + Vector3(0.f, 0.f, h.z)) - c;
        if (!Finite(c) || !Finite(ex) || !Finite(ez)) continue;
        // The footprint on the plane, bounded along its first axis (exact for a box turned about y).
        Vector2 u(ex.x, ex.z), w(ez.x, ez.z);
        if (glm::length(u) > 1e-6f) u = glm::normalize(u);
        else if (glm::length(w) > 1e-6f) u = Vector2(w.y, -w.x) / glm::length(w);
        else continue;
        const Vector2 v(-u.y, u.x);
        const float a = std::fabs(glm::dot(Vector2(ex.x, ex.z), u)) + std::fabs(glm::dot(w, u));
        const float b = std::fabs(glm::dot(Vector2(ex.x, ex.z), v)) + std::fabs(glm::dot(w, v));
        if (!(a > 1e-6f) || !(b > 1e-6f)) continue;
        box(c.x, c.z, u.x, u.y, a + R, b);
        if (R <= 0.f) continue;
        box(c.x, c.z, u.x, u.y, a, b + R);
        for (const float sa : {-1.f, 1.f})
            for (const float sb : {-1.f, 1.f})
                cylinder(c.x + sa * a * u.x + sb * b * v.x, c.z + sa * a * u.y + sb * b * v.y, R);
    }
}

// The floors' walkable cells in `sx` x `sz` cells from `tmin` (on the grid's lattice), eroded by
// the agent radius; null when no floor reaches them.
std::unique_ptr<rcCompactHeightfield, CompactFree> NavMeshService::Impl::Walkable(BuildContext& ctx, const Grid& g,
                                                                                const float* tmin, int sx, int sz,
                                                                                bool& ok) {
    ok = true;
    const float cs = g.cs, ch = kCellHeight;
    const float tmax[3] = {tmin[0] + static_cast<float>(sx) * cs, g.bmax[1], tmin[2] + static_cast<float>(sz) * cs};
    std::unique_ptr<rcHeightfield, HeightfieldFree> hf(rcAllocHeightfield());
    std::unique_ptr<rcCompactHeightfield, CompactFree> chf;
    ok = hf && rcCreateHeightfield(&ctx, *hf, sx, sz, tmin, tmax, cs, ch);
    if (!ok) return chf;

    // A cell is walkable when its centre lies on a floor. Level floors fill their cells directly;
    // sloped ones go through Recast's rasteriser, pulled in by half a cell because it takes every
    // cell a triangle touches.
    bool any = false;
    for (const Quad& q : quads) {
        float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
        for (int i = 0; i < 4; ++i) {
            lo[0] = std::min(lo[0], q.plan.x[i]), hi[0] = std::max(hi[0], q.plan.x[i]);
            lo[1] = std::min(lo[1], q.plan.z[i]), hi[1] = std::max(hi[1], q.plan.z[i]);
        }
        if (hi[0] < tmin[0] || lo[0] > tmax[0] || hi[1] < tmin[2] || lo[1] > tmax[2]) continue;
        any = true;
        if (std::fabs(q.plan.a) < 1e-5f && std::fabs(q.plan.b) < 1e-5f) {
            const int x0 = std::max(0, static_cast<int>(std::floor((lo[0] - tmin[0]) / cs)));
            const int x1 = std::min(sx - 1, static_cast<int>(std::floor((hi[0] - tmin[0]) / cs)));
            const int z0 = std::max(0, static_cast<int>(std::floor((lo[1] - tmin[2]) / cs)));
            const int z1 = std::min(sz - 1, static_cast<int>(std::floor((hi[1] - tmin[2]) / cs)));
            const float v = (q.plan.c - tmin[1]) / ch;
            const int smin = std::clamp(static_cast<int>(std::floor(v)), 0, RC_SPAN_MAX_HEIGHT - 1);
            const int smax = std::clamp(static_cast<int>(std::ceil(v)), smin + 1, RC_SPAN_MAX_HEIGHT);
            for (int z = z0; z <= z1; ++z)
                for (int x = x0; x <= x1; ++x) {
                    const float px = tmin[0] + (static_cast<float>(x) + 0.5f) * cs;
                    const float pz = tmin[2] + (static_cast<float>(z) + 0.5f) * cs;
                    if (!q.plan.Contains(px, pz)) continue;
                    if (!rcAddSpan(&ctx, *hf, x, z, static_cast<unsigned short>(smin), static_cast<unsigned short>(smax),
                                   RC_WALKABLE_AREA, g.walkableClimb))
                        return ok = false, std::move(chf);
                }
            continue;
        }
        float verts[12];
        for (int i = 0; i < 4; ++i) {
            const Vector3& c = q.corners[i];
            const Vector3& next = q.corners[(i + 1) % 4];
            const Vector3& prev = q.corners[(i + 3) % 4];
            const Vector2 u(next.x - c.x, next.z - c.z), w(prev.x - c.x, prev.z - c.z);
            const float lu = glm::length(u), lw = glm::length(w);
            Vector2 shift(0.f);
            if (lu > cs) shift += u * (0.5f * cs / lu);
            if (lw > cs) shift += w * (0.5f * cs / lw);
            verts[3 * i] = c.x + shift.x;
            verts[3 * i + 1] = q.plan.Height(c.x + shift.x, c.z + shift.y);
            verts[3 * i + 2] = c.z + shift.y;
        }
        const int tris[6] = {0, 2, 1, 0, 3, 2};
        const unsigned char areas[2] = {RC_WALKABLE_AREA, RC_WALKABLE_AREA};
        if (!rcRasterizeTriangles(&ctx, verts, 4, tris, areas, 2, *hf, g.walkableClimb)) return ok = false, std::move(chf);
    }
    if (!any) return chf;
    rcFilterLowHangingWalkableObstacles(&ctx, g.walkableClimb, *hf);
    rcFilterWalkableLowHeightSpans(&ctx, g.walkableHeight, *hf);
    chf.reset(rcAllocCompactHeightfield());
    ok = chf && rcBuildCompactHeightfield(&ctx, g.walkableHeight, g.walkableClimb, *hf, *chf);
    hf.reset();
    ok = ok && (g.walkableRadius == 0 || rcErodeWalkableArea(&ctx, g.walkableRadius, *chf));
    if (!ok) chf.reset();
    return chf;
}

// The walkable layers of one tile, through Recast's layers: its floors rasterised with a border
// around it wide enough for the erosion. For floors stacked over one another.
bool NavMeshService::Impl::BuildLayers(BuildContext& ctx, Grid& g, int tx, int tz,
                                       std::vector<std::pair<unsigned char*, int>>& out) {
    const int size = kTileCells + 2 * g.border;
    const float tmin[3] = {g.bmin[0] + static_cast<float>(tx * kTileCells - g.border) * g.cs, g.bmin[1],
                           g.bmin[2] + static_cast<float>(tz * kTileCells - g.border) * g.cs};
    bool ok = true;
    auto chf = Walkable(ctx, g, tmin, size, size, ok);
    if (!chf) return ok;
    std::unique_ptr<rcHeightfieldLayerSet, LayerSetFree> lset(rcAllocHeightfieldLayerSet());
    if (!lset || !rcBuildHeightfieldLayers(&ctx, *chf, g.border, g.walkableHeight, *lset)) return false;
    g.maxLayers = std::max(g.maxLayers, lset->nlayers);
    for (int i = 0; i < lset->nlayers; ++i) {
        const rcHeightfieldLayer& layer = lset->layers[i];
        dtTileCacheLayerHeader header;
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        header.ty = tz;
        header.tlayer = i;
        dtVcopy(header.bmin, layer.bmin);
        dtVcopy(header.bmax, layer.bmax);
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int dataSize = 0;
        if (dtStatusFailed(dtBuildTileCacheLayer(&layers, &header, layer.heights, layer.areas, layer.cons, &data, &dataSize)))
            return false;
        out.emplace_back(data, dataSize);
    }
    return true;
}

// The layer of one tile cut from the whole grid's cells when each cell has at most one span, as
// Recast's layers would give it: 1 when cut (or the tile is empty), 0 when its heights do not fit
// one layer (the tile then goes through BuildLayers), -1 on failure.
int NavMeshService::Impl::CutLayer(const rcCompactHeightfield& chf, const Grid& g, int tx, int tz,
                                   std::vector<std::pair<unsigned char*, int>>& out) {
    const int x0 = tx * kTileCells, z0 = tz * kTileCells;
    const int x1 = std::min(x0 + kTileCells, chf.width), z1 = std::min(z0 + kTileCells, chf.height);
    int hmin = std::numeric_limits<int>::max(), hmax = -1;
    for (int z = z0; z < z1; ++z)
        for (int x = x0; x < x1; ++x) {
            const rcCompactCell& c = chf.cells[x + z * chf.width];
            if (c.count == 0 || chf.areas[c.index] == RC_NULL_AREA) continue;
            const int y = chf.spans[c.index].y;
            hmin = std::min(hmin, y);
            hmax = std::max(hmax, y);
        }
    if (hmax < 0) return 1;
    if (hmax - hmin >= 255) return 0;
    constexpr int n = kTileCells * kTileCells;
    layerHeights.assign(n, 0xff);
    layerAreas.assign(n, RC_NULL_AREA);
    layerCons.assign(n, 0);
    int minx = kTileCells, maxx = 0, minz = kTileCells, maxz = 0;
    for (int z = z0; z < z1; ++z)
        for (int x = x0; x < x1; ++x) {
            const rcCompactCell& c = chf.cells[x + z * chf.width];
            if (c.count == 0 || chf.areas[c.index] == RC_NULL_AREA) continue;
            const rcCompactSpan& s = chf.spans[c.index];
            const int lx = x - x0, lz = z - z0, idx = lx + lz * kTileCells;
            minx = std::min(minx, lx), maxx = std::max(maxx, lx);
            minz = std::min(minz, lz), maxz = std::max(maxz, lz);
            layerHeights[idx] = static_cast<unsigned char>(s.y - hmin);
            layerAreas[idx] = chf.areas[c.index];
            // Walkable neighbours: inside the tile a connection, beyond it a portal (its height
            // raised to the neighbour's, so both sides of the border meet).
            unsigned char con = 0, portal = 0;
            for (int dir = 0; dir < 4; ++dir) {
                if (rcGetCon(s, dir) == RC_NOT_CONNECTED) continue;
                const int ax = x + rcGetDirOffsetX(dir), az = z + rcGetDirOffsetY(dir);
                const int ai = static_cast<int>(chf.cells[ax + az * chf.width].index) + rcGetCon(s, dir);
                if (chf.areas[ai] == RC_NULL_AREA) continue;
                if (ax >= x0 && az >= z0 && ax < x0 + kTileCells && az < z0 + kTileCells) {
                    con |= static_cast<unsigned char>(1 << dir);
                    continue;
                }
                portal |= static_cast<unsigned char>(1 << dir);
                const int ay = chf.spans[ai].y;
                if (ay > hmin) layerHeights[idx] = std::max(layerHeights[idx], static_cast<unsigned char>(ay - hmin));
            }
            layerCons[idx] = static_cast<unsigned char>(portal << 4 | con);
        }
    dtTileCacheLayerHeader header;
    header.magic = DT_TILECACHE_MAGIC;
    header.version = DT_TILECACHE_VERSION;
    header.tx = tx;
    header.ty = tz;
    header.tlayer = 0;
    header.bmin[0] = g.bmin[0] + static_cast<float>(x0) * g.cs;
    header.bmin[1] = g.bmin[1] + static_cast<float>(hmin) * kCellHeight;
    header.bmin[2] = g.bmin[2] + static_cast<float>(z0) * g.cs;
    header.bmax[0] = header.bmin[0] + static_cast<float>(kTileCells) * g.cs;
    header.bmax[1] = g.bmin[1] + static_cast<float>(hmax) * kCellHeight;
    header.bmax[2] = header.bmin[2] + static_cast<float>(kTileCells) * g.cs;
    header.width = header.height = static_cast<unsigned char>(kTileCells);
    header.minx = static_cast<unsigned char>(minx);
    header.maxx = static_cast<unsigned char>(maxx);
    header.miny = static_cast<unsigned char>(minz);
    header.maxy = static_cast<unsigned char>(maxz);
    header.hmin = static_cast<unsigned short>(hmin);
    header.hmax = static_cast<unsigned short>(hmax);
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (dtStatusFailed(dtBuildTileCacheLayer(&layers, &header, layerHeights.data(), layerAreas.data(), layerCons.data(),
                                             &data, &dataSize)))
        return -1;
    out.emplace_back(data, dataSize);
    return 1;
}

int NavMeshService::Impl::CountPolys() const {
    int n = 0;
    const dtNavMesh* nav = mesh.get();
    for (int i = 0; nav && i < nav->getMaxTiles(); ++i)
        if (const dtMeshTile* tile = nav->getTile(i); tile->header) n += tile->header->polyCount;
    return n;
}

bool NavMeshService::Impl::Recount(float agentRadius) {
    polys = CountPolys();
    if (polys > 0) return true;
    Log::Warning("NavMeshSurface::Build: nothing is walkable for agents of radius ", agentRadius,
                 "; the navigation mesh is empty");
    Clear();
    return false;
}

bool NavMeshService::Build(float agentRadius) {
    Impl& m = *impl_;
    if (!std::isfinite(agentRadius) || agentRadius < 0.f) {
        Log::Error("NavMeshSurface::Build: the agent radius must be a finite value of 0 or more, got ", agentRadius);
        return false;
    }

    Grid g;
    m.GatherFloors(g.bmin, g.bmax);
    if (m.quads.empty()) {
        Log::Warning("NavMeshSurface::Build: no walkable floor is active; the navigation mesh is empty");
        m.Clear();
        m.radius = agentRadius;
        return false;
    }

    float cs = kMinCell;
    if (agentRadius > 0.f) cs = std::clamp(agentRadius / std::ceil(agentRadius / kMaxCell - 1e-3f), kMinCell, kMaxCell);
    const float pad = 2.f * cs;
    g.bmin[0] -= pad, g.bmin[2] -= pad, g.bmax[0] += pad, g.bmax[2] += pad;
    g.bmin[1] -= 1.f;
    g.bmax[1] += kAgentHeight + 1.f;
    const double area = static_cast<double>(g.bmax[0] - g.bmin[0]) * static_cast<double>(g.bmax[2] - g.bmin[2]);
    if (area / (static_cast<double>(cs) * cs) > kMaxCells) cs = static_cast<float>(std::sqrt(area / kMaxCells));
    g.cs = cs;
    rcCalcGridSize(g.bmin, g.bmax, cs, &g.width, &g.height);
    g.tilesX = (g.width + kTileCells - 1) / kTileCells;
    g.tilesZ = (g.height + kTileCells - 1) / kTileCells;
    g.walkableHeight = static_cast<int>(std::ceil(kAgentHeight / kCellHeight));
    g.walkableClimb = static_cast<int>(std::floor(kAgentClimb / kCellHeight));
    g.walkableRadius = static_cast<int>(std::ceil(agentRadius / cs - 1e-3f));
    g.border = g.walkableRadius + 3;

    auto fail = [](const char* step) {
        Log::Error("NavMeshSurface::Build failed at ", step, "; the previous mesh is kept");
        return false;
    };
    if (kTileCells + 2 * g.border > 255) return fail("the tiles (the agent radius is too large)");

    // The floors' layers, tile by tile.
    BuildContext ctx;
    std::vector<std::pair<unsigned char*, int>> tiles;
    auto freeTiles = [&tiles] {
        for (auto& [data, size] : tiles) dtFree(data);
    };
    // Floors that lie side by side (no cell has two) are made walkable and eroded once for the
    // whole grid and cut into tiles; stacked ones go through Recast's layers tile by tile.
    bool ok = true;
    auto whole = m.Walkable(ctx, g, g.bmin, g.width, g.height, ok);
    if (!ok) return fail("the walkable cells");
    bool stacked = false;
    for (int i = 0; whole && !stacked && i < whole->width * whole->height; ++i) stacked = whole->cells[i].count > 1;
    if (stacked) whole.reset();
    for (int tz = 0; tz < g.tilesZ; ++tz)
        for (int tx = 0; tx < g.tilesX; ++tx) {
            const int cut = whole ? m.CutLayer(*whole, g, tx, tz, tiles) : 0;
            if (cut < 0 || (cut == 0 && !m.BuildLayers(ctx, g, tx, tz, tiles))) {
                freeTiles();
                return fail("the tile layers");
            }
        }
    whole.reset();

    const unsigned tileBits = static_cast<unsigned>(std::countr_zero(NextPow2(static_cast<unsigned>(std::max<size_t>(tiles.size(), 1)))));
    if (tileBits > 14) {
        freeTiles();
        return fail("the tiles (the mesh is too large)");
    }
    m.GatherPieces(g, agentRadius, m.wanted);

    std::unique_ptr<dtTileCache, TileCacheFree> cache(dtAllocTileCache());
    dtTileCacheParams tcp;
    std::memset(&tcp, 0, sizeof(tcp));
    dtVcopy(tcp.orig, g.bmin);
    tcp.cs = cs;
    tcp.ch = kCellHeight;
    tcp.width = kTileCells;
    tcp.height = kTileCells;
    tcp.walkableHeight = kAgentHeight;
    tcp.walkableRadius = agentRadius;
    tcp.walkableClimb = static_cast<float>(g.walkableClimb) * kCellHeight;
    tcp.maxSimplificationError = kMaxSimplificationError;
    tcp.maxTiles = static_cast<int>(1u << tileBits);
    tcp.maxObstacles = static_cast<int>(std::min<size_t>(std::max<size_t>(2 * m.wanted.size(), 256), 0xfff0));
    if (!cache || dtStatusFailed(cache->init(&tcp, &m.scratchAlloc, &m.layers, &m.polyFlags))) {
        freeTiles();
        return fail("the tile cache");
    }

    dtNavMeshParams nmp;
    std::memset(&nmp, 0, sizeof(nmp));
    dtVcopy(nmp.orig, g.bmin);
    nmp.tileWidth = g.tileSize();
    nmp.tileHeight = g.tileSize();
    nmp.maxTiles = tcp.maxTiles;
    nmp.maxPolys = 1 << (22 - tileBits);
    std::unique_ptr<dtNavMesh, NavMeshFree> mesh(dtAllocNavMesh());
    if (!mesh || dtStatusFailed(mesh->init(&nmp))) {
        freeTiles();
        return fail("the Detour mesh");
    }
    for (size_t i = 0; i < tiles.size(); ++i)
        if (dtStatusFailed(cache->addTile(tiles[i].first, tiles[i].second, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
            for (size_t j = i; j < tiles.size(); ++j) dtFree(tiles[j].first);
            return fail("the tile cache");
        }
    tiles.clear();

    // The obstacles, in tile order so that few tiles are built twice (a tile touched by two
    // batches is), then the tiles no obstacle touches.
    auto tileOf = [&g](const Piece& p) {
        return std::floor((p.center[2] - g.bmin[2]) / g.tileSize()) * static_cast<float>(g.tilesX) +
               std::floor((p.center[0] - g.bmin[0]) / g.tileSize());
    };
    std::sort(m.wanted.begin(), m.wanted.end(), [&](const Piece& a, const Piece& b) { return tileOf(a) < tileOf(b); });
    Batch batch(*cache, *mesh, g, m.stamps);
    for (Piece& p : m.wanted)
        if (!batch.Add(p)) return fail("the obstacles");
    if (!batch.Finish()) return fail("the tiles");
    std::vector<dtCompressedTileRef> touched;
    for (int i = 0; i < cache->getObstacleCount(); ++i) {
        const dtTileCacheObstacle* ob = cache->getObstacle(i);
        if (ob->state == DT_OBSTACLE_EMPTY) continue;
        for (int k = 0; k < ob->ntouched; ++k) touched.push_back(ob->touched[k]);
    }
    std::sort(touched.begin(), touched.end());
    for (int i = 0; i < cache->getTileCount(); ++i) {
        const dtCompressedTile* tile = cache->getTile(i);
        if (!tile->header) continue;
        const dtCompressedTileRef ref = cache->getTileRef(tile);
        if (std::binary_search(touched.begin(), touched.end(), ref)) continue;
        if (dtStatusFailed(cache->buildNavMeshTile(ref, mesh.get()))) return fail("the tiles");
    }

    std::unique_ptr<dtNavMeshQuery, QueryFree> query(dtAllocNavMeshQuery());
    if (!query || dtStatusFailed(query->init(mesh.get(), kMaxNodes))) return fail("the Detour query");
    m.cache = std::move(cache);
    m.mesh = std::move(mesh);
    m.query = std::move(query);
    m.pieces.swap(m.wanted);
    m.floors.clear();
    for (const Quad& q : m.quads) m.floors.push_back(q.plan);
    m.grid = g;
    m.radius = agentRadius;
    return m.Recount(agentRadius);
}

bool NavMeshService::Update(float agentRadius) {
    Impl& m = *impl_;
    if (!m.cache || agentRadius != m.radius) return Build(agentRadius);
    float bmin[3], bmax[3];
    m.GatherFloors(bmin, bmax);
    bool sameFloors = m.quads.size() == m.floors.size();
    for (size_t i = 0; sameFloors && i < m.quads.size(); ++i) sameFloors = m.quads[i].plan == m.floors[i];
    if (!sameFloors) return Build(agentRadius);

    // Pieces that stay keep their place in the cache; the others go and the new ones come, a
    // batch at a time, each batch rebuilding the tiles it touches.
    m.GatherPieces(m.grid, agentRadius, m.wanted);
    m.kept.assign(m.pieces.size(), 0);
    size_t fresh = 0;
    for (Piece& p : m.wanted) {
        p.ref = 0;
        for (size_t j = 0; j < m.pieces.size(); ++j)
            if (!m.kept[j] && m.pieces[j].Same(p)) {
                m.kept[j] = 1;
                p.ref = m.pieces[j].ref;
                break;
            }
        fresh += p.ref == 0 ? 1 : 0;
    }
    Batch batch(*m.cache, *m.mesh, m.grid, m.stamps);
    bool ok = true;
    for (size_t j = 0; ok && j < m.pieces.size(); ++j)
        if (!m.kept[j]) ok = batch.Remove(m.pieces[j]);
    for (size_t i = 0; ok && fresh > 0 && i < m.wanted.size(); ++i)
        if (m.wanted[i].ref == 0) ok = batch.Add(m.wanted[i]);
    ok = ok && batch.Finish();
    // Out of room for obstacles or a tile that would not build: start afresh.
    if (!ok) return Build(agentRadius);
    m.pieces.swap(m.wanted);
    return m.Recount(agentRadius);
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
        // The search stops in the polygon it judged nearest by its entry point; a neighbour
        // within reach of the end may come nearer. The polygons around the end, as far as the
        // best point so far and connected to it, are tried, and the path is led to the best one.
        const dtPolyRef last = m.pathPolys[static_cast<size_t>(count - 1)];
        dtPolyRef best = last;
        float reachable[3];
        if (dtStatusFailed(m.query->closestPointOnPoly(last, end, reachable, nullptr))) return false;
        float bestDist = dtVdist(reachable, end);
        int around = 0;
        if (bestDist > 1e-4f &&
            dtStatusSucceed(m.query->findPolysAroundCircle(last, end, bestDist, &m.filter, m.around.data(), nullptr,
                                                           nullptr, &around, kMaxAround)))
            for (int i = 0; i < around; ++i) {
                float p[3];
                const dtPolyRef ref = m.around[static_cast<size_t>(i)];
                if (dtStatusFailed(m.query->closestPointOnPoly(ref, end, p, nullptr))) continue;
                if (const float d = dtVdist(p, end); d < bestDist - 1e-4f) {
                    bestDist = d;
                    best = ref;
                    dtVcopy(reachable, p);
                }
            }
        rcVcopy(end, reachable);
        if (best != last &&
            (dtStatusFailed(m.query->findPath(startRef, best, start, end, &m.filter, m.pathPolys.data(), &count,
                                              kMaxPathPolys)) ||
             count == 0))
            return false;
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

// A straight slide: along the move until a border of the mesh, then along that border with what
// is left of the move, a few times over. (Detour's own moveAlongSurface takes a border edge that
// is linked to the next tile over part of its length for an open one.)
std::optional<Vector3> NavMeshService::MoveAlongSurface(const Vector3& from, const Vector3& to) {
    Impl& m = *impl_;
    float pos[3];
    dtPolyRef ref = m.Nearest(from, pos);
    if (!ref || !Finite(to)) return std::nullopt;
    float rest[3] = {to.x - pos[0], 0.f, to.z - pos[2]};
    for (int bend = 0; bend < 4 && dtVlen(rest) > 1e-5f; ++bend) {
        float target[3], normal[3], t = 0.f;
        dtVadd(target, pos, rest);
        int n = 0;
        if (dtStatusFailed(m.query->raycast(ref, pos, target, &m.filter, &t, normal, m.pathPolys.data(), &n,
                                            kMaxPathPolys)) ||
            n == 0)
            break;
        ref = m.pathPolys[static_cast<size_t>(n - 1)];
        if (t >= 1.f) {
            dtVcopy(pos, target);
            break;
        }
        // Stop a hair short of the border, and keep the part of the rest that runs along it.
        const float len = dtVlen(rest);
        const float reached = std::max(t - 1e-3f / len, 0.f);
        float hit[3];
        dtVmad(hit, pos, rest, reached);
        dtVmad(rest, rest, rest, -reached);
        normal[1] = 0.f;
        if (dtVlenSqr(normal) > 0.f) {
            dtVnormalize(normal);
            dtVmad(rest, rest, normal, -dtVdot(rest, normal));
        }
        dtVcopy(pos, hit);
    }
    float h = pos[1];
    if (dtStatusSucceed(m.query->getPolyHeight(ref, pos, &h))) pos[1] = h;
    return m.OnFloor(FromArray(pos));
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
void NavMeshSurface::RequestUpdate(float agentRadius) { NavMesh::service().RequestUpdate(agentRadius); }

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
