#pragma once
// Draws the 3-D view: shaded primitives (box, sphere, cylinder, capsule) under one directional
// light, camera-facing ribbons for lines, and translucent spheres for effects. Calls queue
// their shapes; Flush draws them (opaque, then lines, then translucent far to near).
// Queues keep their memory between frames.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/scene/Math.h"

namespace eng {

enum class Shape : uint8_t { Box, Sphere, Cylinder, Hemisphere };

// A camera in the game's convention: +Z forward, Y up, X right; fov is vertical, in degrees.
struct CameraView {
    Vector3 position{0.f};
    Quaternion rotation{1.f, 0.f, 0.f, 0.f};
    float fieldOfView = 60.f;
    float nearClip = 0.3f;
    float farClip = 1000.f;
    bool orthographic = false;
    float orthographicSize = 5.f;  // half the view's height in world units
    float aspect = 0.f;            // width over height; 0 takes the viewport's
};
glm::mat4 ViewMatrix(const CameraView& c);
glm::mat4 ProjectionMatrix(const CameraView& c, float aspect);

class SceneRenderer {
public:
    SceneRenderer() = default;
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Compiles the shaders and builds the meshes; needs a current GL context.
    bool Init(std::string& error);

    // The view covers the whole drawable, `width` x `height` pixels.
    void Begin(const CameraView& camera, int width, int height);
    // Unit shapes: the box has side 1, the sphere and hemisphere radius 0.5, the cylinder radius
    // 0.5 and height 1 along Y, all centred on the origin; `model` places and sizes them.
    void Solid(Shape shape, const glm::mat4& model, const Vector4& color);
    void Translucent(Shape shape, const glm::mat4& model, const Vector4& color);
    // A capsule along `axis` (0 X, 1 Y, 2 Z) in the local space of `model`.
    void Capsule(const glm::mat4& model, Vector3 center, float radius, float height, int axis, const Vector4& color);
    // A flat ribbon `width` wide from a to b, turned to face the camera.
    void Line(const Vector3& a, const Vector3& b, float widthA, float widthB, const Vector4& colorA,
              const Vector4& colorB);
    void Flush();

private:
    struct Item {
        Shape shape;
        glm::mat4 model;
        Vector4 color;
        float depth;
    };
    struct LineVertex {
        float x, y, z;
        float r, g, b, a;
    };
    struct MeshRange {
        int first = 0;
        int count = 0;
    };
    void DrawItems(const std::vector<Item>& items);

    bool ready_ = false;
    unsigned litProgram_ = 0, lineProgram_ = 0;
    unsigned meshVao_ = 0, meshVbo_ = 0, meshIbo_ = 0;
    unsigned lineVao_ = 0, lineVbo_ = 0;
    size_t lineCapacity_ = 0;
    int uViewProj_ = -1, uModel_ = -1, uNormal_ = -1, uColor_ = -1, uLight_ = -1;
    int uLineViewProj_ = -1;
    MeshRange meshes_[4];

    glm::mat4 viewProj_{1.f};
    Vector3 cameraPos_{0.f};
    Vector3 cameraForward_{0.f, 0.f, 1.f};
    int width_ = 0;
    int height_ = 0;
    std::vector<Item> solids_;
    std::vector<Item> translucent_;
    std::vector<LineVertex> lines_;
};

}  // namespace eng
