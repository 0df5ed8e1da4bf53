/*
 * Draws simple lit shapes and camera-facing lines with OpenGL. Init compiles two shader programs
 * and packs the unit shapes into one vertex and index buffer. Each frame, Begin stores the camera
 * and empties the queues, the shape and line calls fill them, and Flush draws solids, then lines,
 * then translucent shapes. Queue calls belong between Begin and Flush, since Begin discards
 * earlier items and both line widths and translucent depths are worked out from its camera. A
 * current GL context is needed for Init, Flush and destruction.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>

#include "engine/render/Gl.h"

namespace eng {
namespace {

// The attribute locations 0 and 1 must match the pointers set in Init. Normals get a matrix of
// their own because uModel would tilt them under uneven scaling.
constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat3 uNormal;
out vec3 vNormal;
void main() {
    vNormal = uNormal * aNormal;
    gl_Position = uViewProj * uModel * vec4(aPos, 1.0);
}
)";
// uLight is the direction the light travels, hence the minus sign. A face turned to the light gets
// 0.35 + 0.65 = 1.0 of its colour, one edge-on to it 0.35, and one turned away 0.35 + 0.15 = 0.5.
constexpr const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
uniform vec4 uColor;
uniform vec3 uLight;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    // Lit from one side with a soft fill from the other, so no face goes black.
    float key = max(dot(n, -uLight), 0.0);
    float fill = max(dot(n, uLight), 0.0) * 0.15;
    fragColor = vec4(uColor.rgb * (0.35 + 0.65 * key + fill), uColor.a);
}
)";
// There is no model matrix: Line already produces world-space corners.
constexpr const char* kLineVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";
constexpr const char* kLineFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// The light comes from above, a little from the front left (a direction the light travels).
const Vector3 kLightDir = glm::normalize(Vector3(0.35f, -1.f, 0.45f));

// Uploaded as raw bytes, so the layout must stay in step with the attribute pointers in Init:
// position at byte 0, normal at byte 12.
struct MeshVertex {
    float px, py, pz;
    float nx, ny, nz;
};

// Returns 0 on failure, which GL never uses for a real shader, and puts the driver's log, cut to
// the buffer size, into error.
unsigned Compile(unsigned type, const char* src, std::string& error) {
    const unsigned s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        error = std::string("shader compile failed: ") + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Returns 0 on failure with error filled in, and leaves no shader or program behind.
unsigned Link(const char* vs, const char* fs, std::string& error) {
    const unsigned v = Compile(GL_VERTEX_SHADER, vs, error);
    if (!v) return 0;
    const unsigned f = Compile(GL_FRAGMENT_SHADER, fs, error);
    if (!f) {
        glDeleteShader(v);
        return 0;
    }
    const unsigned p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // Attached shaders are only marked for deletion here; GL frees them together with the program.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        error = std::string("shader link failed: ") + log;
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

// Appends a cube of side 1 centred on the origin. Corners are not shared between faces, because
// each face needs its own flat normal: 24 vertices and 36 indices.
void AddBox(std::vector<MeshVertex>& v, std::vector<uint16_t>& idx) {
    // Six faces, each with its own normal.
    const float n[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const auto& f : n) {
        const Vector3 normal(f[0], f[1], f[2]);
        // u may be any axis that is not parallel to the normal, or the cross product would vanish.
        // For the top face (0,1,0), u is (1,0,0) and w is (0,0,-1), so the first corner is (-0.5,
        // 0.5, 0.5).
        const Vector3 u = std::fabs(normal.y) > 0.5f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
        const Vector3 w = glm::cross(normal, u);
        // Indices are offset by the vertices already present, since all shapes share one buffer.
        const auto base = static_cast<uint16_t>(v.size());
        const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const auto& c : corners) {
            const Vector3 p = 0.5f * (normal + c[0] * u + c[1] * w);
            v.push_back({p.x, p.y, p.z, normal.x, normal.y, normal.z});
        }
        const uint16_t q[6] = {0, 1, 2, 0, 2, 3};
        for (uint16_t i : q) idx.push_back(static_cast<uint16_t>(base + i));
    }
}

// A sphere of radius 0.5, or its upper half.
void AddSphere(std::vector<MeshVertex>& v, std::vector<uint16_t>& idx, bool upperHalfOnly) {
    constexpr int kSlices = 24;
    constexpr int kStacks = 16;
    // The angle below is still divided by kStacks, so the half stops at ring 8 of 16, which is
    // exactly the equator. It has no closing disc.
    const int stacks = upperHalfOnly ? kStacks / 2 : kStacks;
    const auto base = static_cast<uint16_t>(v.size());
    for (int i = 0; i <= stacks; ++i) {
        const float phi = Mathf::PI * static_cast<float>(i) / kStacks;  // from the top pole down
        // The last column repeats the first, giving 25 vertices per ring, so a + 1 never has to
        // wrap round.
        for (int j = 0; j <= kSlices; ++j) {
            const float theta = 2.f * Mathf::PI * static_cast<float>(j) / kSlices;
            const Vector3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
            v.push_back({0.5f * n.x, 0.5f * n.y, 0.5f * n.z, n.x, n.y, n.z});
        }
    }
    for (int i = 0; i < stacks; ++i)
        for (int j = 0; j < kSlices; ++j) {
            // a is a point on ring i and b the point straight below it, 25 vertices on. For i = 1
            // and j = 2 they are base + 27 and base + 52.
            const auto a = static_cast<uint16_t>(base + i * (kSlices + 1) + j);
            const auto b = static_cast<uint16_t>(a + kSlices + 1);
            const uint16_t q[6] = {a, b, static_cast<uint16_t>(a + 1), static_cast<uint16_t>(a + 1), b,
                                   static_cast<uint16_t>(b + 1)};
            for (uint16_t k : q) idx.push_back(k);
        }
}

// Appends a cylinder of diameter 1 and height 1 along Y: first the side wall, then two caps.
void AddCylinder(std::vector<MeshVertex>& v, std::vector<uint16_t>& idx) {
    constexpr int kSlices = 24;
    auto base = static_cast<uint16_t>(v.size());
    for (int j = 0; j <= kSlices; ++j) {
        const float t = 2.f * Mathf::PI * static_cast<float>(j) / kSlices;
        const float c = std::cos(t), s = std::sin(t);
        // Vertices go in pairs, bottom then top, so step j owns 2j and 2j + 1 and its quad borrows
        // the next pair.
        v.push_back({0.5f * c, -0.5f, 0.5f * s, c, 0, s});
        v.push_back({0.5f * c, 0.5f, 0.5f * s, c, 0, s});
    }
    for (int j = 0; j < kSlices; ++j) {
        const auto a = static_cast<uint16_t>(base + 2 * j);
        const uint16_t q[6] = {a, static_cast<uint16_t>(a + 1), static_cast<uint16_t>(a + 2),
                               static_cast<uint16_t>(a + 2), static_cast<uint16_t>(a + 1),
                               static_cast<uint16_t>(a + 3)};
        for (uint16_t k : q) idx.push_back(k);
    }
    // The caps repeat the rim points because their normals point along Y instead of outwards. Each
    // is a fan round a centre vertex stored at base.
    for (int cap = 0; cap < 2; ++cap) {
        const float y = cap ? 0.5f : -0.5f;
        const float ny = cap ? 1.f : -1.f;
        base = static_cast<uint16_t>(v.size());
        v.push_back({0, y, 0, 0, ny, 0});
        for (int j = 0; j <= kSlices; ++j) {
            const float t = 2.f * Mathf::PI * static_cast<float>(j) / kSlices;
            v.push_back({0.5f * std::cos(t), y, 0.5f * std::sin(t), 0, ny, 0});
        }
        for (int j = 0; j < kSlices; ++j) {
            idx.push_back(base);
            idx.push_back(static_cast<uint16_t>(base + 1 + j));
            idx.push_back(static_cast<uint16_t>(base + 2 + j));
        }
    }
}

glm::mat3 NormalMatrix(const glm::mat4& model, bool& ok) {
    const glm::mat3 m(model);
    const float det = glm::determinant(m);
    ok = std::fabs(det) > 1e-12f && std::isfinite(det);
    return ok ? glm::transpose(glm::inverse(m)) : glm::mat3(1.f);
}

}  // namespace

// Undoes the camera's placement: move by the negated position first, then rotate back. For an
// unrotated camera at (0,0,-10), the world origin lands at z = 10, in front of it.
glm::mat4 ViewMatrix(const CameraView& c) {
    return glm::mat4_cast(glm::inverse(c.rotation)) * glm::translate(glm::mat4(1.f), -c.position);
}

glm::mat4 ProjectionMatrix(const CameraView& c, float aspect) {
    // Keeps near above zero and far beyond near, because the projections divide by their
    // difference and perspective needs a positive near plane.
    const float nearClip = std::max(c.nearClip, 1e-3f);
    const float farClip = std::max(c.farClip, nearClip + 1e-3f);
    // Written as a negation so that NaN is caught as well as zero and negative values.
    if (!(aspect > 0.f)) aspect = 1.f;
    if (c.orthographic) {
        // orthographicSize is half the visible height: size 5 at aspect 1.6 shows 10 units by 16.
        const float h = c.orthographicSize;
        return glm::orthoLH_NO(-h * aspect, h * aspect, -h, h, nearClip, farClip);
    }
    const float fov = Mathf::Clamp(c.fieldOfView, 1.f, 179.f) * Mathf::Deg2Rad;
    return glm::perspectiveLH_NO(fov, aspect, nearClip, farClip);
}

SceneRenderer::~SceneRenderer() {
    // ready_ is set only at the end of Init, so a failed Init, which has already deleted its
    // programs, has nothing released twice.
    if (!ready_) return;
    glDeleteProgram(litProgram_);
    glDeleteProgram(lineProgram_);
    glDeleteBuffers(1, &meshVbo_);
    glDeleteBuffers(1, &meshIbo_);
    glDeleteBuffers(1, &lineVbo_);
    glDeleteVertexArrays(1, &meshVao_);
    glDeleteVertexArrays(1, &lineVao_);
}

bool SceneRenderer::Init(std::string& error) {
    litProgram_ = Link(kLitVertex, kLitFragment, error);
    if (!litProgram_) return false;
    lineProgram_ = Link(kLineVertex, kLineFragment, error);
    if (!lineProgram_) {
        glDeleteProgram(litProgram_);
        return false;
    }
    uViewProj_ = glGetUniformLocation(litProgram_, "uViewProj");
    uModel_ = glGetUniformLocation(litProgram_, "uModel");
    uNormal_ = glGetUniformLocation(litProgram_, "uNormal");
    uColor_ = glGetUniformLocation(litProgram_, "uColor");
    uLight_ = glGetUniformLocation(litProgram_, "uLight");
    uLineViewProj_ = glGetUniformLocation(lineProgram_, "uViewProj");

    std::vector<MeshVertex> verts;
    std::vector<uint16_t> idx;
    // Runs one builder and records which slice of the shared index list it added. The box takes 36
    // indices from 0, so the sphere starts at 36.
    const auto mark = [&](Shape s, auto&& build) {
        MeshRange& r = meshes_[static_cast<int>(s)];
        r.first = static_cast<int>(idx.size());
        build();
        r.count = static_cast<int>(idx.size()) - r.first;
    };
    // All four shapes together make 776 vertices, well inside the 65,536 that 16-bit indices can
    // address. Finer meshes must stay within that limit.
    mark(Shape::Box, [&] { AddBox(verts, idx); });
    mark(Shape::Sphere, [&] { AddSphere(verts, idx, false); });
    mark(Shape::Cylinder, [&] { AddCylinder(verts, idx); });
    mark(Shape::Hemisphere, [&] { AddSphere(verts, idx, true); });

    glGenVertexArrays(1, &meshVao_);
    // The vertex array must be bound first: it records the index buffer binding and the attribute
    // pointers made below, so drawing only has to bind it again.
    glBindVertexArray(meshVao_);
    glGenBuffers(1, &meshVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, meshVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(MeshVertex)), verts.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &meshIbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, meshIbo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint16_t)), idx.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, nx)));

    glGenVertexArrays(1, &lineVao_);
    glBindVertexArray(lineVao_);
    // No storage is allocated yet; Flush does that when the first lines arrive. The pointers stay
    // valid because they refer to the buffer object, which is kept when its storage is replaced.
    glGenBuffers(1, &lineVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(LineVertex),
                          reinterpret_cast<void*>(offsetof(LineVertex, r)));
    glBindVertexArray(0);
    ready_ = true;
    return true;
}

void SceneRenderer::Begin(const CameraView& camera, int width, int height) {
    width_ = width;
    height_ = height;
    float aspect = camera.aspect;
    // The camera's own aspect wins; otherwise the window's is used, 1280 by 720 giving about 1.78.
    // A window of zero height falls back to 1.
    if (!(aspect > 0.f)) aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.f;
    viewProj_ = ProjectionMatrix(camera, aspect) * ViewMatrix(camera);
    cameraPos_ = camera.position;
    cameraForward_ = camera.rotation * Vec3::forward;
    // Flush leaves the queues filled, so they are emptied only here.
    solids_.clear();
    translucent_.clear();
    lines_.clear();
}

void SceneRenderer::Solid(Shape shape, const glm::mat4& model, const Vector4& color) {
    // Depth stays 0 because solids are never sorted; the depth buffer settles what hides what.
    solids_.push_back({shape, model, color, 0.f});
}

void SceneRenderer::Translucent(Shape shape, const glm::mat4& model, const Vector4& color) {
    const Vector3 centre(model[3]);
    // Depth is measured along the view direction, not as straight distance. With the camera at z =
    // -10 looking along +Z, a shape centred at z = 2 gets 12 wherever it sits sideways.
    translucent_.push_back({shape, model, color, glm::dot(centre - cameraPos_, cameraForward_)});
}

void SceneRenderer::Capsule(const glm::mat4& model, Vector3 center, float radius, float height, int axis,
                            const Vector4& color) {
    radius = std::max(radius, 0.f);
    // height covers the rounded ends too. Radius 0.5 and height 2 leave a body of 1, with dome
    // centres 0.5 either side of the middle. A height below the diameter leaves no body, and the
    // two domes form a sphere.
    const float body = std::max(height - 2.f * radius, 0.f);
    // Turn the local Y of the unit shapes onto the capsule's axis.
    glm::mat4 frame = glm::translate(model, center);
    // A quarter turn takes Y to +X here, and to +Z for axis 2. Other values leave the capsule
    // along Y.
    if (axis == 0) frame = glm::rotate(frame, -Mathf::PI / 2.f, Vector3(0, 0, 1));
    if (axis == 2) frame = glm::rotate(frame, Mathf::PI / 2.f, Vector3(1, 0, 0));
    const float d = 2.f * radius;
    if (body > 0.f) Solid(Shape::Cylinder, glm::scale(frame, Vector3(d, body, d)), color);
    const glm::mat4 top = glm::translate(frame, Vector3(0, body / 2.f, 0));
    Solid(Shape::Hemisphere, glm::scale(top, Vector3(d)), color);
    glm::mat4 bottom = glm::translate(frame, Vector3(0, -body / 2.f, 0));
    // A half turn points the second dome downwards.
    bottom = glm::rotate(bottom, Mathf::PI, Vector3(1, 0, 0));
    Solid(Shape::Hemisphere, glm::scale(bottom, Vector3(d)), color);
}

// Queues a flat ribbon of two triangles, turned towards the camera and tapering from widthA to
// widthB.
void SceneRenderer::Line(const Vector3& a, const Vector3& b, float widthA, float widthB, const Vector4& colorA,
                         const Vector4& colorB) {
    const Vector3 dir = b - a;
    const Vector3 mid = (a + b) * 0.5f;
    // Perpendicular to both the line and the view towards its middle. For a line from (0,0,0) to
    // (2,0,0) seen from (1,0,-10), side becomes (0,-1,0), so a width of 0.2 puts the first corners
    // at y = 0.1 and y = -0.1.
    Vector3 side = glm::cross(dir, mid - cameraPos_);
    const float len = glm::length(side);
    // A line of no length, or one pointing straight at the camera, has no sideways direction and
    // is dropped, as is one with NaN coordinates.
    if (!(len > 1e-8f)) return;
    side /= len;
    const Vector3 a0 = a - side * (widthA * 0.5f), a1 = a + side * (widthA * 0.5f);
    const Vector3 b0 = b - side * (widthB * 0.5f), b1 = b + side * (widthB * 0.5f);
    const auto vert = [](const Vector3& p, const Vector4& c) { return LineVertex{p.x, p.y, p.z, c.r, c.g, c.b, c.a}; };
    lines_.push_back(vert(a0, colorA));
    lines_.push_back(vert(a1, colorA));
    lines_.push_back(vert(b1, colorB));
    lines_.push_back(vert(a0, colorA));
    lines_.push_back(vert(b1, colorB));
    lines_.push_back(vert(b0, colorB));
}

// Expects litProgram_ and meshVao_ to be bound and uViewProj and uLight to be set, as Flush does.
void SceneRenderer::DrawItems(const std::vector<Item>& items) {
    for (const Item& it : items) {
        bool ok = false;
        const glm::mat3 normal = NormalMatrix(it.model, ok);
        if (!ok) continue;  // flattened to nothing
        glUniformMatrix4fv(uModel_, 1, GL_FALSE, glm::value_ptr(it.model));
        glUniformMatrix3fv(uNormal_, 1, GL_FALSE, glm::value_ptr(normal));
        glUniform4f(uColor_, it.color.r, it.color.g, it.color.b, it.color.a);
        const MeshRange& r = meshes_[static_cast<int>(it.shape)];
        // With an index buffer bound, the last argument is a byte offset, not an address: the
        // sphere's first index 36 becomes 72.
        glDrawElements(GL_TRIANGLES, r.count, GL_UNSIGNED_SHORT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(r.first) * sizeof(uint16_t)));
    }
}

// Sets the GL state it depends on rather than relying on what earlier drawing left. It does not
// clear the colour or depth buffer.
void SceneRenderer::Flush() {
    if (!ready_) return;
    glViewport(0, 0, width_, height_);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Triangles do not all wind the same way: both cylinder caps use the same fan order, so seen
    // from outside they wind oppositely. Culling would remove some of them.
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);

    glUseProgram(litProgram_);
    glUniformMatrix4fv(uViewProj_, 1, GL_FALSE, glm::value_ptr(viewProj_));
    glUniform3f(uLight_, kLightDir.x, kLightDir.y, kLightDir.z);
    glBindVertexArray(meshVao_);
    DrawItems(solids_);

    // Blended drawing comes after the solids, so there is a finished background to mix with and a
    // depth buffer to hide what lies behind.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (!lines_.empty()) {
        glUseProgram(lineProgram_);
        glUniformMatrix4fv(uLineViewProj_, 1, GL_FALSE, glm::value_ptr(viewProj_));
        glBindVertexArray(lineVao_);
        glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
        const size_t bytes = lines_.size() * sizeof(LineVertex);
        if (bytes > lineCapacity_) {
            // Grows at least twofold so that slowly rising line counts do not reallocate every
            // frame: from 1000 bytes, a need of 1200 gives 2000 and a need of 2500 gives 2500.
            lineCapacity_ = std::max(bytes, lineCapacity_ * 2);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(lineCapacity_), nullptr, GL_STREAM_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), lines_.data());
        // Lines are still hidden by solids but write no depth, so they cannot cut holes in each
        // other or in the translucent shapes drawn next.
        glDepthMask(GL_FALSE);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(lines_.size()));
    }

    if (!translucent_.empty()) {
        // Farthest first, because blending mixes each shape over what is already drawn. Sorting is
        // per shape, by its origin, not per triangle.
        std::sort(translucent_.begin(), translucent_.end(),
                  [](const Item& a, const Item& b) { return a.depth > b.depth; });
        glUseProgram(litProgram_);
        glBindVertexArray(meshVao_);
        glDepthMask(GL_FALSE);
        // Faces lying on a solid one (a sensor on the floor) draw over it instead of flickering.
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Negative values pull the depth slightly towards the viewer.
        glPolygonOffset(-1.f, -1.f);
        DrawItems(translucent_);
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
    // Depth writes must be on again, or a later clear of the depth buffer would have no effect.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glUseProgram(0);
}

}  // namespace eng
