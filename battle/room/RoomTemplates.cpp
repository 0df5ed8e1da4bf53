#include "battle/room/RoomTemplates.h"

#include <functional>
#include <string>

#include "battle/characters/Devil.h"
#include "battle/characters/Dr_LiLi.h"
#include "battle/characters/EquipGirl.h"
#include "battle/characters/Grandmaster.h"
#include "battle/characters/LotteryModel.h"
#include "battle/room/BaseObject.h"
#include "battle/room/Door.h"
#include "battle/room/DoorSide.h"
#include "battle/room/EnemyPos.h"
#include "battle/room/Exit.h"
#include "battle/room/Obstacle.h"
#include "battle/room/PersonPos.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Renderer.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "home/HomeEditorLayout.h"

namespace {

using eng::GameObject;
using eng::Vector3;

GameObject* Child(GameObject& parent, const char* name, const Vector3& localPosition = Vector3(0.f)) {
    GameObject* g = GameObject::Create(name, &parent.transform());
    g->transform().set_localPosition(localPosition);
    return g;
}

eng::BoxCollider* Box(GameObject& g, const Vector3& size, bool isStatic, bool trigger) {
    auto* b = g.AddComponent<eng::BoxCollider>();
    b->size = size;
    b->isStatic = isStatic;
    b->isTrigger = trigger;
    return b;
}

void Sprite(GameObject& g, const char* sprite) { g.AddComponent<eng::SpriteRenderer>()->sprite = sprite; }

// A wall piece one unit long, scaled by the room file: a static solid that also cuts the
// navigation mesh. `tag` says which way it runs.
std::function<GameObject*()> Wall(const char* tag) {
    return [tag] {
        GameObject* g = GameObject::Create("Wall");
        g->set_tag(tag);
        Box(*g, Vector3(1.f, 3.f, 1.f), true, false);
        g->AddComponent<eng::NavMeshObstacle>()->size = Vector3(1.f, 3.f, 1.f);
        Sprite(*g, "Texture/room_wall");
        return g;
    };
}

// The light over a door: blinks while it opens, steady once open.
GameObject* DoorLight(GameObject& door) {
    GameObject* light = Child(door, "lightFlash", Vector3(0.f, 3.5f, 0.f));
    Sprite(*light, "Texture/door_light");
    auto* animator = light->AddComponent<eng::Animator>();
    animator->AddState("blink", 0.5f, true);
    return light;
}

// A trigger the hero walks into. A dummy (the direction this door does not lead) has no area
// and so takes part in no contact.
GameObject* DoorEnd(GameObject& door, const char* name, const Vector3& at, bool dummy) {
    GameObject* end = Child(door, name, at);
    Box(*end, dummy ? Vector3(0.f) : Vector3(3.f, 3.f, 1.f), false, true);
    return end;
}

// Up and down doors sit in a gap of 3 in the top or bottom wall. The top door's panel lifts
// and its two leaves slide apart (the leaves are what blocks the gap); the bottom door's panel
// shrinks away. Each leads one way only: outwards.
GameObject* MakeDoor(bool top) {
    GameObject* g = GameObject::Create(top ? "DoorUp" : "DoorDown");
    auto* d = g->AddComponent<Door>();
    const float out = top ? 1.f : -1.f;
    d->isDoor_down = !top;
    d->door = Child(*g, "door");
    Sprite(*d->door, "Texture/door_panel");
    if (top) {
        d->doorLeft = Child(*g, "doorLeft", Vector3(-0.75f, 0.f, 0.f));
        Box(*d->doorLeft, Vector3(1.5f, 3.f, 0.6f), true, false);
        d->doorRight = Child(*g, "doorRight", Vector3(0.75f, 0.f, 0.f));
        Box(*d->doorRight, Vector3(1.5f, 3.f, 0.6f), true, false);
    } else {
        Box(*d->door, Vector3(3.f, 3.f, 0.6f), true, false);
        Child(*d->door, "frame");  // hidden as the panel shrinks
    }
    d->lightFlash = DoorLight(*g);
    d->end_up = DoorEnd(*g, "end_up", Vector3(0.f, 0.f, 1.5f * out), !top);
    d->end_down = DoorEnd(*g, "end_down", Vector3(0.f, 0.f, 1.5f * out), top);
    d->arrowUp = Child(*g, "arrowUp", Vector3(0.f, 0.1f, -2.f * out));
    Sprite(*d->arrowUp, "Texture/door_arrow");
    d->arrowDown = Child(*g, "arrowDown", Vector3(0.f, 0.1f, -1.f * out));
    Sprite(*d->arrowDown, "Texture/door_arrow");
    // A hero coming through this door stands just inside the room.
    d->heroPoint_up = Child(*g, "heroPoint_up", Vector3(0.f, 0.f, -2.5f * out));
    d->heroPoint_down = Child(*g, "heroPoint_down", Vector3(0.f, 0.f, -2.5f * out));
    return g;
}

// Side doors sit in a gap of 3 in the left or right wall; the closed door blocks it.
GameObject* MakeDoorSide(bool left) {
    GameObject* g = GameObject::Create(left ? "DoorLeft" : "DoorRight");
    auto* d = g->AddComponent<DoorSide>();
    const float out = left ? -1.f : 1.f;
    d->left = left;
    d->door = Child(*g, "door");
    Box(*d->door, Vector3(0.6f, 3.f, 3.f), true, false);
    Sprite(*d->door, "Texture/door_side");
    d->prompt = Child(*g, "prompt", Vector3(-1.f * out, 2.5f, 0.f));
    Sprite(*d->prompt, "Texture/door_prompt");
    d->end = Child(*g, "end", Vector3(1.5f * out, 0.f, 0.f));
    Box(*d->end, Vector3(1.f, 3.f, 3.f), false, true);
    d->heroPoint = Child(*g, "heroPoint", Vector3(-2.5f * out, 0.f, 0.f));
    return g;
}

GameObject* MakeExit() {
    GameObject* g = GameObject::Create("Exit");
    auto* e = g->AddComponent<Exit>();
    auto* clips = g->AddComponent<eng::Animation>();
    clips->AddClip("open", 0.7f, eng::WrapMode::Once);
    clips->AddClip("wait", 1.f, eng::WrapMode::Loop);
    clips->defaultClip = "open";
    e->door = clips;
    e->doorEffect = Child(*g, "doorEffect");
    Sprite(*e->doorEffect, "Texture/portal_glow");
    e->doorCollider = Box(*g, Vector3(2.f, 3.f, 2.f), false, true);
    Sprite(*g, "Texture/portal");
    return g;
}

// A destructible obstacle: the BaseObject root carries the obstacle, its solid footprint and
// its hole in the navigation mesh; the two crack looks are children.
std::function<GameObject*()> MakeObstacle(const char* name, int hp, const Vector3& size) {
    return [name, hp, size] {
        GameObject* g = GameObject::Create(name);
        g->AddComponent<BaseObject>();
        auto* o = g->AddComponent<Obstacle>();
        o->hp = hp;
        Box(*g, size, true, false);
        g->AddComponent<eng::NavMeshObstacle>()->size = size;
        Sprite(*g, "Texture/obstacle");
        o->fracture1 = Child(*g, "fracture1");
        Sprite(*o->fracture1, "Texture/obstacle_crack1");
        o->fracture2 = Child(*g, "fracture2");
        Sprite(*o->fracture2, "Texture/obstacle_crack2");
        return g;
    };
}

// A solid block that shots cannot break (pillars, rocks).
GameObject* MakeBlock() {
    GameObject* g = GameObject::Create("Block");
    Box(*g, Vector3(1.f, 2.f, 1.f), true, false);
    g->AddComponent<eng::NavMeshObstacle>()->size = Vector3(1.f, 2.f, 1.f);
    Sprite(*g, "Texture/block");
    return g;
}

template <class T>
std::function<GameObject*()> Character(const char* name, float radius) {
    return [name, radius] {
        GameObject* g = GameObject::Create(name);
        auto* s = g->AddComponent<eng::SphereCollider>();
        s->radius = radius;
        s->isTrigger = true;
        g->AddComponent<T>();
        Sprite(*g, (std::string("Texture/character_") + name).c_str());
        return g;
    };
}

}  // namespace

void RegisterRoomTemplates() {
    using eng::Resources;
    Resources::RegisterTemplate("Room/WallX", Wall("borderX"));
    Resources::RegisterTemplate("Room/WallZ", Wall("borderZ"));
    Resources::RegisterTemplate("Room/Floor", [] {
        GameObject* g = GameObject::Create("Floor");
        g->AddComponent<eng::NavMeshSurface>()->size = Vector3(1.f, 0.f, 1.f);
        Sprite(*g, "Texture/room_floor");
        return g;
    });
    Resources::RegisterTemplate("Room/Decor", [] {
        GameObject* g = GameObject::Create("Decor");
        Sprite(*g, "Texture/room_decor");
        return g;
    });
    Resources::RegisterTemplate("Room/Block", MakeBlock);
    Resources::RegisterTemplate("Room/Crate", MakeObstacle("Crate", 10, Vector3(1.f, 1.f, 1.f)));
    Resources::RegisterTemplate("Room/Barrel", MakeObstacle("Barrel", 5, Vector3(0.8f, 1.f, 0.8f)));
    Resources::RegisterTemplate("Room/DoorUp", [] { return MakeDoor(true); });
    Resources::RegisterTemplate("Room/DoorDown", [] { return MakeDoor(false); });
    Resources::RegisterTemplate("Room/DoorLeft", [] { return MakeDoorSide(true); });
    Resources::RegisterTemplate("Room/DoorRight", [] { return MakeDoorSide(false); });
    Resources::RegisterTemplate("Room/Exit", MakeExit);
    Resources::RegisterTemplate("Room/EnemyPos", [] {
        GameObject* g = GameObject::Create("EnemyPos");
        g->AddComponent<EnemyPos>();
        return g;
    });
    Resources::RegisterTemplate("Room/PersonPos", [] {
        GameObject* g = GameObject::Create("PersonPos");
        g->AddComponent<PersonPos>();
        return g;
    });
    Resources::RegisterTemplate("Room/HomeGrid", HomeEditorLayout::CreateGrid);
    Resources::RegisterTemplate("Room/EquipGirl", Character<EquipGirl>("EquipGirl", 1.5f));
    Resources::RegisterTemplate("Enemy/Devil", Character<Devil>("Devil", 1.5f));
    Resources::RegisterTemplate("Enemy/Grandmaster", Character<Grandmaster>("Grandmaster", 1.5f));
    Resources::RegisterTemplate("Enemy/Dr_LiLi", Character<Dr_LiLi>("Dr_LiLi", 1.5f));
    Resources::RegisterTemplate("Enemy/Lottery", Character<LotteryModel>("Lottery", 1.5f));
}
