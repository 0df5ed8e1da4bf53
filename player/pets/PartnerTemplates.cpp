/*
 * Builds each companion in code as a tree of game objects and registers the builders under the
 * paths by which they are instantiated. Small helpers make the shared parts (child, mesh, animated
 * model, shot, beam), and each builder then links those parts into the fields of its component.
 * The pets share one function template, to which Partner03 adds a beam; the drone and the dog are
 * put together separately, without an agent or a body box.
 */
#include "player/pets/PartnerTemplates.h"

#include <string>

#include "battle/projectiles/Bullet.h"
#include "battle/projectiles/BulletEffect.h"
#include "core/app/MainScene.h"
#include "engine/anim/Animation.h"
#include "engine/anim/LineRenderer.h"
#include "engine/anim/Renderer.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "player/allies/Dog.h"
#include "player/allies/UAV.h"
#include "player/pets/Partner01.h"
#include "player/pets/Partner02.h"
#include "player/pets/Partner03.h"
#include "player/pets/Partner04.h"
#include "player/pets/PartnerMgr.h"

namespace {

using eng::GameObject;
using eng::Vector3;
using eng::Vector4;

constexpr float kWaitClip = 1.f;
// As long as Partner::kAimWait, so a pet's clip reaches its end just as its Attack begins.
constexpr float kShootClip = 0.5f;
constexpr float kPetSpeed = 6.f;
constexpr float kLaunchHeight = 0.6f;
constexpr float kDroneHeight = 1.6f;

// `local` is an offset in the parent's space, so the child moves and turns with the parent;
// `active` false makes a child that starts hidden.
GameObject* Child(const std::string& name, GameObject& parent, const Vector3& local, bool active = true) {
    GameObject* obj = GameObject::Create(name, &parent.transform(), active);
    obj->transform().set_localPosition(local);
    return obj;
}

void Mesh(GameObject& obj, const std::string& material, const Vector4& colour) {
    auto* r = obj.AddComponent<eng::Renderer>();
    r->material.name = material;
    r->material.color = colour;
}

// The model child with the two clips.
eng::Animation* Model(GameObject& root, const std::string& material, const Vector4& colour) {
    GameObject* model = Child("model", root, Vector3(0.f, 0.4f, 0.f));
    Mesh(*model, material, colour);
    auto* clips = model->AddComponent<eng::Animation>();
    clips->AddClip("wait", kWaitClip, eng::WrapMode::Loop);
    // Holds the last pose when the clip is over, until "wait" is played again; a kind whose attack
    // outlasts the clip stays in that pose.
    clips->AddClip("shoot", kShootClip, eng::WrapMode::ClampForever);
    clips->defaultClip = "wait";
    return clips;
}

// A hero-side shot: a trigger tagged "player_bullet", a small solid core that meets walls, the
// element colours.
GameObject* BuildShot(const std::string& name, float radius, const Vector4& colour) {
    GameObject* root = GameObject::Create(name);
    root->set_tag("player_bullet");
    auto* body = root->AddComponent<eng::SphereCollider>();
    body->isTrigger = true;
    body->radius = radius;
    // The solid core has half the trigger's radius. For a radius of 0.4 the core is 0.2, so the
    // trigger overlaps a wall by up to 0.2 before the core meets it.
    root->AddComponent<eng::SphereCollider>()->radius = radius * 0.5f;
    Mesh(*root, "bullet", colour);
    GameObject* colours = Child("Colours", *root, eng::Vec3::zero);
    // The four colour children are empty objects that hang under one node and serve as handles for
    // the effect.
    auto* effect = root->AddComponent<BulletEffect>();
    effect->red = Child("Red", *colours, eng::Vec3::zero);
    effect->blue = Child("Blue", *colours, eng::Vec3::zero);
    effect->yellow = Child("Yellow", *colours, eng::Vec3::zero);
    effect->purple = Child("Purple", *colours, eng::Vec3::zero);
    root->AddComponent<Bullet>()->bulletEffect = effect;
    return root;
}

// The beam under `parent`: a laser line of length 0 and a hidden trigger box (tagged
// "player_bullet", carrying a static bullet) that reaches from the origin along +z as far as
// its z scale.
struct Beam {
    eng::LaserLine* line;
    GameObject* collider;
    // One bullet serves every beam of its companion, so its attack and flags have to be set again
    // for each beam, as Partner03::Attack does through SetUpShot.
    Bullet* carrier;
};
// The returned pointers refer to parts in the tree of `parent`; the caller links them into its own
// component.
Beam BuildBeam(GameObject& parent, const Vector4& colour) {
    GameObject* laser = Child("Laser", parent, eng::Vec3::zero);
    auto* line = laser->AddComponent<eng::LaserLine>();
    line->SetStartAndEndPoints(eng::Vec3::zero, eng::Vec3::zero);
    line->lineWidth = 0.3f;
    line->color = colour;
    // Created inactive, so the trigger touches nothing until an attack shows it.
    GameObject* collider = Child("LaserCollider", parent, eng::Vec3::zero, false);
    collider->set_tag("player_bullet");
    // The zero z scale agrees with the line's zero length; both are the reach of a beam that has
    // not started.
    collider->transform().set_localScale(Vector3(1.f, 1.f, 0.f));
    auto* box = collider->AddComponent<eng::BoxCollider>();
    box->isTrigger = true;
    box->size = Vector3(0.6f, 1.f, 1.f);
    // With size 1 and centre 0.5 the box spans z from 0 to 1, so the scale is the reach: 50 covers
    // 0 to 50. Centred on 0 it would also grow backwards, from -25 to 25.
    box->center = Vector3(0.f, 0.f, 0.5f);
    auto* carrier = collider->AddComponent<Bullet>();
    carrier->isStatic = true;
    return {line, collider, carrier};
}

// Kind has to derive from Partner, whose links are filled in here. `name` names both the root and
// the model's material. `shot` may be empty for a kind that never reads `bullet`: Partner01 takes
// its template from the weapon table and Partner03 uses its beam.
template <class Kind>
GameObject* BuildPet(const std::string& name, const Vector4& colour, const std::string& shot) {
    GameObject* root = GameObject::Create(name);
    auto* box = root->AddComponent<eng::BoxCollider>();
    box->size = Vector3(0.8f);
    // A box of 0.8 centred 0.4 up spans heights 0 to 0.8, so it stands on the root's origin,
    // centred where the model sits.
    box->center = Vector3(0.f, 0.4f, 0.f);
    box->walksNavMesh = true;
    auto* agent = root->AddComponent<eng::NavMeshAgent>();
    agent->speed = kPetSpeed;
    agent->angularSpeed = 720.f;
    auto* pet = root->AddComponent<Kind>();
    pet->mCollider = box;
    pet->agent = agent;
    pet->ani = Model(*root, name, colour);
    pet->bullet = shot;
    pet->lanchPoint = Child("lanchPoint", *root, Vector3(0.f, kLaunchHeight, 0.5f));
    return root;
}

GameObject* BuildPartner03() {
    GameObject* root = BuildPet<Partner03>("Partner03", Vector4(0.4f, 0.8f, 1.f, 1.f), "");
    auto* pet = root->GetComponent<Partner03>();
    // Hung under the launch point, so the beam starts there and turns with the pet.
    const Beam beam = BuildBeam(*pet->lanchPoint, Vector4(0.4f, 0.9f, 1.f, 1.f));
    pet->_laser = beam.line;
    pet->laserCollider = beam.collider;
    pet->bulletScr = beam.carrier;
    return root;
}

GameObject* BuildDrone() {
    GameObject* root = GameObject::Create("UAV");
    auto* drone = root->AddComponent<UAV>();
    GameObject* body = Child("body", *root, Vector3(0.f, kDroneHeight, 0.f));
    Mesh(*body, "UAV", Vector4(0.7f, 0.7f, 0.75f, 1.f));
    auto* clips = body->AddComponent<eng::Animation>();
    clips->AddClip("wait", kWaitClip, eng::WrapMode::Loop);
    clips->AddClip("shoot", kShootClip, eng::WrapMode::ClampForever);
    clips->defaultClip = "wait";
    drone->ani = clips;
    // The launch child sits at the body's height and 0.4 in front of it, so the beam leaves ahead
    // of the drone.
    const Beam beam = BuildBeam(*Child("launch", *root, Vector3(0.f, kDroneHeight, 0.4f)), Vector4(1.f, 0.3f, 0.3f, 1.f));
    drone->_laser = beam.line;
    drone->laserCollider = beam.collider;
    drone->bulletScr = beam.carrier;
    return root;
}

GameObject* BuildDog() {
    GameObject* root = GameObject::Create("Dog");
    auto* dog = root->AddComponent<Dog>();
    dog->ani = Model(*root, "Dog", Vector4(0.6f, 0.45f, 0.3f, 1.f));
    // A lookup key: it has to match the path registered for the dog's shot below, or no shot can
    // be made from it.
    dog->bullet = "Partner/Bullet_Dog";
    dog->lanchPoint = Child("lanchPoint", *root, Vector3(0.f, kLaunchHeight, 0.6f));
    return root;
}

}  // namespace

// Passes on builder functions, not finished objects. The paths are a contract with the callers: a
// pet's path is "Partner/" plus its partnerName, and the shot paths given to BuildPet reappear
// here letter for letter.
void RegisterPartnerTemplates() {
    using eng::Resources;
    Resources::RegisterTemplate("Partner/Partner01", [] {
        return BuildPet<Partner01>("Partner01", Vector4(1.f, 0.6f, 0.2f, 1.f), "");
    });
    Resources::RegisterTemplate("Partner/Partner02", [] {
        return BuildPet<Partner02>("Partner02", Vector4(0.5f, 0.9f, 0.4f, 1.f), "Partner/Bullet_Partner02");
    });
    // Fits without a lambda because it takes no arguments; the plain pets need one to bind their
    // name, colour and shot.
    Resources::RegisterTemplate("Partner/Partner03", BuildPartner03);
    Resources::RegisterTemplate("Partner/Partner04", [] {
        return BuildPet<Partner04>("Partner04", Vector4(0.3f, 0.6f, 0.3f, 1.f), "Partner/Bullet_Partner04");
    });
    Resources::RegisterTemplate("Partner/UAV", BuildDrone);
    Resources::RegisterTemplate("Partner/Dog", BuildDog);
    Resources::RegisterTemplate("Partner/Bullet_Partner02",
                                [] { return BuildShot("Bullet_Partner02", 0.2f, Vector4(0.6f, 1.f, 0.5f, 1.f)); });
    Resources::RegisterTemplate("Partner/Bullet_Partner04",
                                [] { return BuildShot("Bullet_Partner04", 0.4f, Vector4(1.f, 0.5f, 0.2f, 1.f)); });
    Resources::RegisterTemplate("Partner/Bullet_Dog",
                                [] { return BuildShot("Bullet_Dog", 0.2f, Vector4(1.f, 0.9f, 0.6f, 1.f)); });
    RegisterAppRootPart("PartnerMgr", [](GameObject& root) {
        GameObject::Create("PartnerMgr", &root.transform())->AddComponent<PartnerMgr>();
    });
}
