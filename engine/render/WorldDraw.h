#pragma once
// Turns the scene's objects into shapes for the SceneRenderer: colliders as shaded primitives of
// their shape and size coloured by the object's role, lines and lasers as ribbons, playing
// particle effects as fading translucent spheres, a model with no collider as a box of its
// size (a sprite as a flat card). Hidden objects are left out.
#include <string_view>

#include "engine/scene/Math.h"

namespace eng {

class Engine;
class SceneRenderer;

enum class WorldRole { Hero, Enemy, HeroShot, EnemyShot, Wall, Pickup, Door, Exit, Floor, Other };

// The role of an object from its tag, else from words in its name.
WorldRole RoleOf(std::string_view tag, std::string_view name);
Vector4 RoleColor(WorldRole role);

// Queues every drawable object of the engine (SceneRenderer::Begin has set the view).
void QueueWorld(const Engine& engine, SceneRenderer& renderer);

}  // namespace eng
