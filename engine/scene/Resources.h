#pragma once
// Object templates by resource path ("Enemy/Spider01", "Effect/Hit") and text resources
// from the resources folder ("Config/SkillConfig" reads Config/SkillConfig.xml).
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Math.h"

namespace eng {

class GameObject;
class Transform;

class Resources {
public:
    // Builds the template's root object (and its children and components). It runs inside a
    // build scope: nothing wakes until the copy is placed and parented.
    using Factory = std::function<GameObject*()>;

    static void RegisterTemplate(std::string path, Factory factory);
    static void UnregisterTemplate(std::string_view path);
    static bool HasTemplate(std::string_view path);

    // A new copy of the template at a world position and rotation, under `parent` if given.
    // An unknown path logs an error and returns null.
    static GameObject* Instantiate(std::string_view path, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent = nullptr);
    // A new copy keeping the template's own local pose, under `parent` if given.
    static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
    // A copy of a live object (see Engine::Clone), placed like the above.
    static GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent = nullptr);
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

    // Text of a resource by path without extension (.xml, .txt, .json and no extension are
    // tried in that order), or nothing if it does not exist or cannot be read.
    static std::optional<std::string> LoadText(std::string_view path);
    // The same text in a buffer of its own that is not cleared before the read, so that a
    // parser may write into it where it lies: `size` bytes followed by `nulBytes` NUL bytes
    // (at least one).
    struct TextBuffer {
        std::unique_ptr<char[]> bytes;
        size_t size = 0;
    };
    static std::optional<TextBuffer> LoadTextBuffer(std::string_view path, size_t nulBytes = 1);
    static bool Exists(std::string_view path);
};

}  // namespace eng
