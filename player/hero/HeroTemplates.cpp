/*
 * Assembles the hero models and the hero-side projectiles in code and registers a builder for each
 * under its resource path. The "Person/" paths lead to the model builder, which wires up the
 * clips, bodies, weapon places and knife area that Person later switches. The "Weapon/" paths lead
 * to one bullet builder that differs per shot only in name, radius and colour. Small helpers
 * create the child objects and their coloured renderers.
 */
#include "player/hero/HeroTemplates.h"

#include <string>

#include "battle/projectiles/Bullet.h"
#include "battle/projectiles/BulletEffect.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Renderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "player/hero/Person.h"

namespace {

using eng::GameObject;
using eng::Vector3;

// The offset is set once the parent is known, so it counts from the parent and not from the world
// origin.
GameObject* Child(const std::string& name, GameObject& parent, const Vector3& local, bool active = true) {
    GameObject* obj = GameObject::Create(name, &parent.transform(), active);
    obj->transform().set_localPosition(local);
    return obj;
}

eng::Renderer* Mesh(GameObject& obj, const char* material, const eng::Vector4& colour) {
    auto* r = obj.AddComponent<eng::Renderer>();
    r->material.name = material;
    r->material.color = colour;
    return r;
}

// One weapon place: the hand model (with its launch and flash points) and the back model.
Person::WeaponPosition Place(GameObject& weapons, const std::string& name, bool hasBack) {
    Person::WeaponPosition place;
    // The hand model starts inactive, as does the back model below; Person turns on one or the
    // other to suit the animation.
    GameObject* hand = Child(name + "_Forward", weapons, {0.35f, 1.1f, 0.4f}, false);
    Mesh(*hand, "weapon", {0.25f, 0.25f, 0.28f, 1.f});
    place.model_forward = hand;
    // Both points hang under the hand model and move with it. From the model's root the launch
    // point lies at (0.35, 1.1 + 0.1, 0.4 + 0.8) = (0.35, 1.2, 1.2), and the flash point 0.1
    // further ahead.
    place.launchPos = Child("LaunchPos", *hand, {0.f, 0.1f, 0.8f});
    place.flashPos = Child("FlashPos", *hand, {0.f, 0.1f, 0.9f});
    // Without a back model the reference stays empty, which Person's show and hide helper skips.
    if (hasBack) {
        GameObject* back = Child(name + "_Back", weapons, {0.f, 1.3f, -0.3f}, false);
        Mesh(*back, "weapon", {0.25f, 0.25f, 0.28f, 1.f});
        place.model_back = back;
    }
    return place;
}

GameObject* BuildModel(const std::string& model, bool secondBody) {
    GameObject* root = GameObject::Create(model);
    auto* person = root->AddComponent<Person>();
    auto* clips = root->AddComponent<eng::Animation>();
    // A clip that does not loop holds its last pose, so a dead hero stays down after the 1.2 s of
    // "death".
    for (const HeroClip& c : kHeroClips)
        clips->AddClip(std::string(c.name), c.length, c.loop ? eng::WrapMode::Loop : eng::WrapMode::ClampForever);
    clips->defaultClip = "wait01";
    person->ani = clips;
    person->mesh_body = Mesh(*Child("Body", *root, {0.f, 1.f, 0.f}), "body", eng::Vector4(1.f));
    if (secondBody) person->mesh_body_1 = Mesh(*Child("Body_1", *root, {0.f, 1.6f, 0.f}), "body_1", eng::Vector4(1.f));

    GameObject* weapons = Child("Weapons", *root, eng::Vec3::zero);
    Person::Weapon& w = person->weapon;
    w.buQiang = Place(*weapons, "BuQiang", true);
    w.chongFengQiang = Place(*weapons, "ChongFengQiang", true);
    w.juJiQiang = Place(*weapons, "JuJiQiang", true);
    w.tanShePao = Place(*weapons, "TanShePao", true);
    w.junDao = Place(*weapons, "JunDao", true);
    w.jingZi = Place(*weapons, "JingZi", false);
    // The knife's reach: a disc of 1.2 whose centre lies 1 ahead of the hero, so an enemy
    // within the knife range of 2 is inside it.
    GameObject* swing = GameObject::Create("KnifeSwing", &w.junDao.model_forward->transform(), false);
    swing->set_tag("player_knife");
    // The offsets cancel to (0, 0, 0.4 + 0.6) = (0, 0, 1) from the root, so the reach runs from
    // 0.2 behind the hero to 2.2 ahead. Moving the hand model moves this area too, and the offset
    // has to change with it.
    swing->transform().set_localPosition({-0.35f, -1.1f, 0.6f});  // the hand sits at (0.35, 1.1, 0.4)
    auto* reach = swing->AddComponent<eng::SphereCollider>();
    reach->isTrigger = true;
    reach->radius = 1.2f;
    // Person turns this object on for each strike and off again after it. As a child of the
    // knife's hand model it can touch something only while the knife is in hand.
    person->knifeSwing = swing;
    return root;
}

// A hero-side projectile: a small trigger tagged "player_bullet" with the element colours.
GameObject* BuildBullet(const std::string& name, float radius, const eng::Vector4& colour) {
    GameObject* root = GameObject::Create(name);
    root->set_tag("player_bullet");
    auto* body = root->AddComponent<eng::SphereCollider>();
    body->isTrigger = true;
    // The trigger takes the full radius and the solid core half of it: the cannon's 0.45 gives a
    // core of 0.225.
    body->radius = radius;
    // A small solid core meets walls and obstacles: the rebound and the return need that contact.
    root->AddComponent<eng::SphereCollider>()->radius = radius * 0.5f;
    Mesh(*root, "bullet", colour);
    GameObject* colours = Child("Colours", *root, eng::Vec3::zero);
    auto* effect = root->AddComponent<BulletEffect>();
    effect->red = Child("Red", *colours, eng::Vec3::zero);
    effect->blue = Child("Blue", *colours, eng::Vec3::zero);
    effect->yellow = Child("Yellow", *colours, eng::Vec3::zero);
    effect->purple = Child("Purple", *colours, eng::Vec3::zero);
    auto* bullet = root->AddComponent<Bullet>();
    bullet->bulletEffect = effect;
    return root;
}

}  // namespace

// The paths can be instantiated from this call on, so it belongs before the first hero model or
// shot.
void RegisterHeroTemplates() {
    for (int hero = 0; hero <= 2; ++hero) {
        const std::string model = "Hero_" + std::to_string(hero);
        // The builder may run long after the loop, so it keeps its own copies of the name and
        // index. Only hero 1 gets the second body part.
        eng::Resources::RegisterTemplate("Person/" + model, [model, hero] { return BuildModel(model, hero == 1); });
    }
    struct Shot {
        const char* name;
        float radius;
        eng::Vector4 colour;
    };
    static const Shot kShots[] = {
        {"Bullet_BuQiang", 0.25f, {1.f, 0.9f, 0.4f, 1.f}},   {"Bullet_ChongFengQiang", 0.2f, {1.f, 0.7f, 0.3f, 1.f}},
        {"Bullet_JuJiQiang", 0.3f, {0.6f, 0.9f, 1.f, 1.f}},  {"Bullet_TanShePao", 0.45f, {1.f, 0.4f, 0.2f, 1.f}},
        {"Missile_Fire", 0.5f, {1.f, 0.3f, 0.1f, 1.f}},      {"Missile_Lighting", 0.5f, {1.f, 1.f, 0.3f, 1.f}},
        {"Missile_Frost", 0.5f, {0.5f, 0.8f, 1.f, 1.f}},     {"Missile_Venom", 0.5f, {0.8f, 0.3f, 1.f, 1.f}},
        {"Ray_of_light", 0.25f, {1.f, 1.f, 0.8f, 1.f}},
    };
    for (const Shot& s : kShots) {
        // The builder holds this copy by value; its `name` points at a string literal, which lives
        // as long as the program.
        const Shot shot = s;
        eng::Resources::RegisterTemplate(std::string("Weapon/") + shot.name,
                                         [shot] { return BuildBullet(shot.name, shot.radius, shot.colour); });
    }
}
