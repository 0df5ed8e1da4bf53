/*
 * Builds the object templates for the enemy kinds and for the projectiles and effects they use.
 * RegisterEnemyParts files a builder function per table row under its resource name; when run,
 * BuildKind picks the builder that matches the row's name. The usual path is BuildBody for the
 * root and model, AddKind to put the kind's component on the root and link it, then muzzles, lines
 * or hurting volumes that are hung on the body and stored in the component. Bullet fields receive
 * resource names, not objects, so a name used here must also be registered.
 */
#include "enemies/EnemyParts.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "battle/projectiles/EnemyAttack.h"
#include "battle/projectiles/WarningLIneEnable.h"
#include "core/world/MaterialFlash.h"
#include "enemies/EnemyKinds.h"
#include "enemies/TableKind.h"
#include "enemies/gunners/WanderingGunners.h"
#include "enemies/flyers/Flyers.h"
#include "enemies/heavy/HeavyWeaponGunners.h"
#include "enemies/hunter/Tracer.h"
#include "enemies/melee/MeleeChasers.h"
#include "enemies/hoppers/Hoppers.h"
#include "enemies/arena/ArenaParts.h"
#include "enemies/fortress/FortressParts.h"
#include "enemies/emplacements/Emplacements.h"
#include "enemies/cabin/Supply05.h"
#include "enemies/patterns/PatternBosses.h"
#include "core/world/EnableAutoDestroy.h"
#include "battle/projectiles/FallingStone_Unit.h"
#include "engine/audio/AudioSource.h"
#include "engine/anim/LineRenderer.h"
#include "engine/anim/Renderer.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"

namespace {

using eng::GameObject;
using eng::Vector3;
using eng::WrapMode;

// ---- clips ----

constexpr KindClip kDeath{"death", 1.0f, WrapMode::ClampForever};
// Looping clips suit states of open length; those marked Once below end by themselves, after 0.6 s
// for a shot and 0.8 s for a strike.
constexpr KindClip kRunning{"running", 0.8f, WrapMode::Loop};
constexpr KindClip kWait{"wait", 1.2f, WrapMode::Loop};
constexpr KindClip kShoot{"shoot", 0.6f, WrapMode::Once};
constexpr KindClip kShoot01{"shoot01", 0.6f, WrapMode::Once};
constexpr KindClip kAttack{"attack", 0.8f, WrapMode::Once};

// The array sizes are deduced, so a clip can be added to a list without changing a count. The
// lists sit at namespace scope because KindClips returns spans into them, which would dangle over
// local arrays.
constexpr std::array kGunnerClips{kDeath, kRunning, kWait, kShoot, kShoot01};
// Differs from the gunner list only in the last entry: a 1.2 s "launch" in place of "shoot01".
constexpr std::array kTurretClips{kDeath, kRunning, kWait, kShoot, KindClip{"launch", 1.2f, WrapMode::Once}};
constexpr std::array kHeavyClips{kDeath, kRunning, kWait, kShoot, kShoot01, KindClip{"takeoff", 1.0f, WrapMode::Once},
                                 KindClip{"drop", 0.8f, WrapMode::Once}};
constexpr std::array kChaserClips{kDeath, kRunning, kWait, kShoot, kAttack};
constexpr std::array kHopperClips{kDeath,
                                  kRunning,
                                  kWait,
                                  kShoot,
                                  kAttack,
                                  KindClip{"jump", 0.8f, WrapMode::Once},
                                  KindClip{"jump_left", 0.8f, WrapMode::Once},
                                  KindClip{"jump_right", 0.8f, WrapMode::Once},
                                  KindClip{"drop", 0.8f, WrapMode::Once}};
constexpr std::array kFlyerClips{kDeath, kRunning, kWait, kShoot, kAttack};
// There is no "running" clip here, nor in the Fortress list. "open" and "close" clamp at their
// end, so the pose reached is held instead of springing back.
constexpr std::array kEmplacementClips{kDeath, kWait, kShoot, KindClip{"open", 0.5f, WrapMode::ClampForever},
                                       KindClip{"close", 0.5f, WrapMode::ClampForever}};
constexpr std::array kPatternBossClips{kDeath,   kRunning, kWait, kShoot, kShoot01,
                                       KindClip{"call", 1.0f, WrapMode::Once},
                                       KindClip{"rotate", 1.0f, WrapMode::Loop}};
// "shoot01" and "shoot1" are two separate clips, 0.6 s and 0.8 s long, and "rotation" here is not
// the "rotate" of the pattern bosses. Clips are told apart by these strings, so code that plays
// one has to use the spelling of its own family's list.
constexpr std::array kArenaBossClips{kDeath,
                                     kRunning,
                                     kWait,
                                     kShoot,
                                     kShoot01,
                                     KindClip{"shoot1", 0.8f, WrapMode::Once},
                                     KindClip{"shoot2", 0.8f, WrapMode::Once},
                                     KindClip{"jump", 0.8f, WrapMode::Once},
                                     KindClip{"drop", 0.8f, WrapMode::Once},
                                     KindClip{"rotation", 1.0f, WrapMode::Loop}};
constexpr std::array kHunterClips{kDeath, kRunning, kWait, kShoot, kAttack, KindClip{"aoao", 1.0f, WrapMode::Once}};
constexpr std::array kFortressClips{kDeath,
                                    kWait,
                                    kShoot,
                                    KindClip{"start", 2.0f, WrapMode::Once},
                                    KindClip{"attack01", 1.0f, WrapMode::Once},
                                    KindClip{"attack02", 1.0f, WrapMode::Once},
                                    KindClip{"attack03", 1.0f, WrapMode::Once},
                                    KindClip{"attack03_to_wait", 0.5f, WrapMode::Once}};

// Maps a family to its shared list. The switch has a case for each of the ten families and no
// default, which lets a compiler warn when a new family is added without a list.
std::span<const KindClip> FamilyClips(EnemyFamily f) {
    switch (f) {
        case EnemyFamily::WanderingGunners: return kGunnerClips;
        case EnemyFamily::HeavyWeaponGunners: return kHeavyClips;
        case EnemyFamily::MeleeChasers: return kChaserClips;
        case EnemyFamily::Hoppers: return kHopperClips;
        case EnemyFamily::Flyers: return kFlyerClips;
        case EnemyFamily::Emplacements: return kEmplacementClips;
        case EnemyFamily::PatternBosses: return kPatternBossClips;
        case EnemyFamily::ArenaBosses: return kArenaBossClips;
        case EnemyFamily::HunterElite: return kHunterClips;
        case EnemyFamily::FortressBoss: return kFortressClips;
    }
    // Reached only for a value outside the enumeration; it gives the same list that KindClips uses
    // for an unknown name.
    return kGunnerClips;
}

// ---- the body every kind shares ----

// Widest hurting radius of the projectile templates below, and a margin.
constexpr float kShotClearance = 0.5f + 0.2f;

// The two objects that builders hang parts on. The root carries the collider, the agent and the
// kind's component; the model carries what is drawn and animated. These are plain pointers, so
// copying a Body copies no object.
struct Body {
    GameObject* root;
    GameObject* model;
};

// Makes what the kinds have in common from the row alone. No enemy component is added here, so a
// caller still has to add one and run LinkBase, which finds the parts made here again by their
// type.
Body BuildBody(const EnemyKind& row) {
    GameObject* root = GameObject::Create(std::string(row.name));
    root->set_tag("enemy");
    const Vector3 size = row.shape.size;
    auto* box = root->AddComponent<eng::BoxCollider>();
    box->size = size;
    // Half the height as centre puts the bottom of the box on the root's origin: a soldier box 2
    // high gets centre 1 and reaches from 0 to 2.
    box->center = Vector3(0.f, size.y * 0.5f, 0.f);
    box->walksNavMesh = true;
    // Rows without an agent, such as "Supply01", skip this, and LinkBase then finds none to store
    // in the component.
    if (row.agent) {
        auto* agent = root->AddComponent<eng::NavMeshAgent>();
        agent->updateRotation = false;
        agent->speed = row.moveSpeed;
        // The agent starts switched off, so it has no hold on the body until other code enables
        // it.
        agent->set_enabled(false);
    }
    GameObject* model = GameObject::Create("model", &root->transform());
    auto* ani = model->AddComponent<eng::Animation>();
    // Goes through KindClips rather than the row's family, so that the exception for Turret01
    // applies here as well.
    for (const KindClip& c : KindClips(row.name)) ani->AddClip(std::string(c.name), c.length, c.wrap);
    auto* mesh = model->AddComponent<eng::Renderer>();
    mesh->material.name = std::string(row.name);
    mesh->material.color = eng::Vector4(0.88f, 0.22f, 0.2f, 1.f);
    auto* flash = model->AddComponent<MaterialFlash>();
    flash->mesh = mesh;
    // MaterialFlash compares the body's current material with its own one to decide the next step,
    // so the two must differ. Here they differ in name and in colour, red against white.
    flash->flashM.name = "flash";
    flash->flashM.color = eng::Vector4(1.f);
    return {root, model};
}

// Links the base's template fields of the kind's component.
void LinkBase(Enemy& e, const Body& b) {
    // Has to run after BuildBody, as it looks the parts up by type: animation and flash on the
    // model, the agent on the root.
    e.ani = b.model->GetComponent<eng::Animation>();
    e.agent = b.root->GetComponent<eng::NavMeshAgent>();
    e.materialF = b.model->GetComponent<MaterialFlash>();
}

// A muzzle in front of the body at chest height, far enough out that a shot made there does not
// touch its own shooter's box.
GameObject* Muzzle(const Body& b, const EnemyKind& row, std::string name, float yaw = 0.f, float side = 0.f) {
    // The muzzle hangs on the model and moves with it, which lifts the flyers' muzzles by the same
    // height as their model.
    GameObject* p = GameObject::Create(std::move(name), &b.model->transform());
    const Vector3 size = row.shape.size;
    // The larger side of the footprint counts, because a yaw can send the muzzle out over either
    // side. A soldier box 1 wide gives 0.5 + 0.7 = 1.2, a boss box 2.5 wide gives 1.95.
    const float out = 0.5f * std::max(size.x, size.z) + kShotClearance;
    const eng::Quaternion turn = eng::Quat::Euler(0.f, yaw, 0.f);
    // Side shift and distance are turned together, then the height is added unturned. At yaw 0 a
    // soldier's muzzle lies at (side, 1.1, 1.2); at yaw 180 it lies just as far behind the body.
    p->transform().set_localPosition(turn * Vector3(side, 0.f, out) + Vector3(0.f, size.y * 0.55f, 0.f));
    // The same turn is given to the muzzle itself, so its z axis points away from the body and a
    // shot along it leaves outward.
    p->transform().set_localRotation(turn);
    return p;
}

// A warning line drawn in its own space, hidden until the kind shows it.
eng::LineRenderer* WarningLine(const Body& b, std::string name) {
    GameObject* obj = GameObject::Create(std::move(name), &b.root->transform(), false);
    auto* line = obj->AddComponent<eng::LineRenderer>();
    // Points are read in the line's own space, so the line moves and turns with the object it is
    // parented to.
    line->useWorldSpace = false;
    line->startWidth = line->endWidth = 0.12f;
    line->color = eng::Vector4(1.f, 0.15f, 0.1f, 0.8f);
    return line;
}

// Adds the component and links its base fields in one step. Kind has to derive from Enemy, or
// LinkBase can't take it. The typed pointer comes back so that the builder can fill the fields
// that belong to this kind alone.
template <class Kind>
Kind* AddKind(const Body& b) {
    auto* k = b.root->template AddComponent<Kind>();
    LinkBase(*k, b);
    return k;
}

// ---- the gunners ----

template <class Kind>
GameObject* WarnedGunner(const EnemyKind& row, int lines) {
    Body b = BuildBody(row);
    Kind* k = AddKind<Kind>(b);
    k->bullet = std::string(kEnemyBullet);
    k->warningBullet = std::string(kWarningProbe);
    k->lanchPoint = Muzzle(b, row, "lanchPoint");
    k->warningLine = WarningLine(b, "warningLine");
    // The check runs at compile time. A kind without a warningLine2 field drops the block, so the
    // builder still compiles for it and the lines argument has no effect. General is built with 3
    // and gets two further lines; the other two kinds are built with 1.
    if constexpr (requires { k->warningLine2; }) {
        if (lines == 3) {
            k->warningLine1 = WarningLine(b, "warningLine1");
            k->warningLine2 = WarningLine(b, "warningLine2");
        }
    }
    return b.root;
}

GameObject* BuildJiGuang(const EnemyKind& row) {
    Body b = BuildBody(row);
    auto* k = AddKind<Soldiers01_jiGuang>(b);
    k->bullet = std::string(kEnemyBullet);
    GameObject* muzzle = Muzzle(b, row, "lanchPoint");
    k->lanchPoint = muzzle;
    // A fixed line straight ahead of the muzzle that grows to full length in 1 s when shown.
    eng::LineRenderer* line = WarningLine(b, "warningLine");
    // WarningLine created the object under the root. The false keeps its local position while the
    // parent changes, so the line starts at the muzzle instead of staying at its old place in the
    // world.
    line->gameObject().transform().SetParent(&muzzle->transform(), false);
    // Local z is the muzzle's forward direction, so the line runs 18 units straight ahead and
    // needs no aiming of its own.
    line->SetPositions(std::array{Vector3(0.f), Vector3(0.f, 0.f, 18.f)});
    line->gameObject().AddComponent<WarningLIneEnable>();
    k->warningLine = line;
    return b.root;
}

// One builder for the gunners that need just a muzzle and a shot. The caller chooses the
// projectile: the tornado for Scorpion, the arcing shell for both heavy artillery gunners.
template <class Kind>
GameObject* SingleMuzzle(const EnemyKind& row, std::string_view bullet) {
    Body b = BuildBody(row);
    Kind* k = AddKind<Kind>(b);
    k->bullet = std::string(bullet);
    k->lanchPoint = Muzzle(b, row, "lanchPoint");
    return b.root;
}

GameObject* BuildFire(const EnemyKind& row) {
    Body b = BuildBody(row);
    auto* k = AddKind<Soldiers01_fire>(b);
    GameObject* muzzle = Muzzle(b, row, "lanchPoint");
    k->lanchPoint = muzzle;
    // The flame: a hurting volume ahead of the muzzle.
    GameObject* fire = GameObject::Create("fire", &b.root->transform());
    fire->set_tag("enemy_bullet");
    // The volume is 3.2 long, so a shift of half that makes it begin at the muzzle. For this
    // soldier box the muzzle lies at z 1.2, the centre at 2.8, and the flame reaches from 1.2 to
    // 4.4. The muzzle's position is local to the model and this one to the root; they agree
    // because the model sits at the root's origin.
    fire->transform().set_localPosition(muzzle->transform().localPosition() + Vector3(0.f, 0.f, 1.6f));
    auto* volume = fire->AddComponent<eng::BoxCollider>();
    volume->isTrigger = true;
    volume->size = Vector3(1.2f, 1.f, 3.2f);
    fire->AddComponent<EnemyAttack>();
    auto* look = fire->AddComponent<eng::Renderer>();
    look->material.color = eng::Vector4(1.f, 0.5f, 0.1f, 0.6f);
    k->fire = fire;
    return b.root;
}

GameObject* BuildGuardA(const EnemyKind& row) {
    Body b = BuildBody(row);
    auto* k = AddKind<Guard_A>(b);
    k->bullet = std::string(kEnemyShell);
    // Both face straight ahead from 0.35 left and right of the middle, so their shots run
    // parallel, 0.7 apart.
    k->lanchPoints = {Muzzle(b, row, "lanchPoint0", 0.f, -0.35f), Muzzle(b, row, "lanchPoint1", 0.f, 0.35f)};
    return b.root;
}

GameObject* BuildTurret(const EnemyKind& row) {
    Body b = BuildBody(row);
    auto* k = AddKind<Turret01>(b);
    k->bullet = std::string(kTurretBullet);
    // The yaws are 0, 90, 180 and 270 degrees. The turret's box is square, 1.5 by 1.5, so each
    // muzzle keeps the same clearance of 0.7 from its side.
    for (int i = 0; i < 4; ++i)
        k->lanchPoints.push_back(Muzzle(b, row, "lanchPoint" + std::to_string(i), 90.f * static_cast<float>(i)));
    return b.root;
}

GameObject* BuildBBall(const EnemyKind& row) {
    Body b = BuildBody(row);
    auto* k = AddKind<B_ball>(b);
    k->lanchPoint = Muzzle(b, row, "lanchPoint");
    // The ball in the hand; its colliders come on only on the thrown copy.
    GameObject* ball = GameObject::Create("ball", &b.model->transform());
    ball->set_tag("enemy_bullet");
    ball->transform().set_localPosition(Vector3(0.45f, row.shape.size.y * 0.5f, 0.2f));
    // The trigger is wider than the solid sphere, 0.35 against 0.2, so a thrown ball touches with
    // its hurting part before its solid part is stopped.
    auto* hurt = ball->AddComponent<eng::SphereCollider>();
    hurt->isTrigger = true;
    hurt->radius = 0.35f;
    hurt->set_enabled(false);
    auto* solid = ball->AddComponent<eng::SphereCollider>();
    solid->radius = 0.2f;
    solid->set_enabled(false);
    // The component gets an object from its own body here, not a resource name as with the
    // bullets.
    k->ball = ball;
    return b.root;
}

// ---- the heavy-weapon gunners, the flyers and the Hunter ----

// Numbered muzzles "<prefix>0".. side by side across the front, all facing ahead.
template <class Points>
void SideMuzzles(const Body& b, const EnemyKind& row, Points& points, const char* prefix, int count, float spread,
                 float yawStep = 0.f) {
    for (int i = 0; i < count; ++i) {
        // f runs from -0.5 to 0.5 and is doubled below. Four muzzles with spread 0.6 land at -0.6,
        // -0.2, 0.2 and 0.6. A single one takes 0, the middle, which also avoids a division by
        // zero.
        const float f = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) - 0.5f : 0.f;
        // yawStep is the turn of the outermost muzzles, not the step between neighbours: two
        // muzzles with 20 face -20 and 20, and four with 30 face -30, -10, 10 and 30. Only with
        // the default of 0 do they face ahead in parallel. New muzzles are appended, so the list
        // should start out empty.
        points.push_back(Muzzle(b, row, prefix + std::to_string(i), yawStep * f * 2.f, spread * f * 2.f));
    }
}

// Shared by the three armoured cars, which are each built with four muzzles and the missile;
// differences in how they fire belong in their components.
template <class Car>
GameObject* BuildMissileCar(const EnemyKind& row, int muzzles) {
    Body b = BuildBody(row);
    auto* k = AddKind<Car>(b);
    k->bullet = std::string(kEnemyMissile);
    SideMuzzles(b, row, k->lanchPoints, "lanchPoint", muzzles, 0.6f);
    return b.root;
}

template <class Walker>
GameObject* BuildMarbles4(const EnemyKind& row) {
    Body b = BuildBody(row);
    auto* k = AddKind<Walker>(b);
    k->bullet = std::string(kEnemyBullet);
    // Despite its singular name, lanchPoint is a list in these kinds. It gets two muzzles, 0.35 to
    // each side and turned 20 degrees outward.
    SideMuzzles(b, row, k->lanchPoint, "lanchPoint", 2, 0.35f, 20.f);
    return b.root;
}

// Gets a falling-stone unit instead of a muzzle. The unit holds the stone's template name and the
// ground marker, while the enemy holds only the unit.
GameObject* BuildCommand(const EnemyKind& row) {
    Body b = BuildBody(row);
    auto* k = AddKind<Command>(b);
    GameObject* unitObj = GameObject::Create("fallingStone", &b.root->transform());
    auto* unit = unitObj->AddComponent<FallingStone_Unit>();
    unit->bullet = std::string(kFallingStone);
    // The ground marker, parked under the floor until a strike shows it.
    GameObject* marker = GameObject::Create("targetEffect", &unitObj->transform());
    marker->transform().set_localPosition(Vector3(0.f, -1.f, 0.f));
    auto* look = marker->AddComponent<eng::Renderer>();
    look->material.name = "atkTarget";
    look->material.color = eng::Vector4(1.f, 0.2f, 0.1f, 0.6f);
    unit->targetEffect = marker;
    k->fallingStone = unit;
    return b.root;
}

GameObject* BuildCockroach(const EnemyKind& row) {
    Body b = BuildBody(row);
    auto* k = AddKind<Cockroach>(b);
    // Two shots share one muzzle; the big one has twice the radii of the other, 0.6 and 0.3
    // against 0.3 and 0.15.
    k->bullet = std::string(kEnemyBullet);
    k->bigBullet = std::string(kEnemyBigBullet);
    k->lanchPoint = Muzzle(b, row, "lanchPoint");
    return b.root;
}

// A laser on a muzzle: the beam line from the muzzle along its z, and the hurting volume of
// length 1 along z that the kind scales to the beam's length.
template <class Kind>
void Laser(Kind* k, GameObject* muzzle) {
    // Works for a kind with the fields _laser and laserCollider. What is seen and what hurts are
    // two separate objects under the muzzle, so the kind has to update both when the beam's length
    // changes.
    GameObject* beam = GameObject::Create("laser", &muzzle->transform());
    auto* line = beam->AddComponent<eng::LineRenderer>();
    line->useWorldSpace = false;
    line->startWidth = line->endWidth = 0.25f;
    line->color = eng::Vector4(1.f, 0.2f, 0.9f, 1.f);
    // Two equal points make a beam of no length, so nothing shows until the kind moves the end
    // point.
    line->SetPositions(std::array{Vector3(0.f), Vector3(0.f)});
    k->_laser = line;
    GameObject* hurt = GameObject::Create("laserCollider", &muzzle->transform());
    hurt->set_tag("enemy_bullet");
    auto* box = hurt->AddComponent<eng::BoxCollider>();
    box->isTrigger = true;
    box->size = Vector3(0.3f, 1.f, 1.f);
    // A centre at half the length makes the box start at the muzzle and end at z 1. Scaling z to 6
    // then stretches it from 0 to 6; with a centre of 0 it would also grow backwards, into the
    // shooter.
    box->center = Vector3(0.f, 0.f, 0.5f);
    hurt->AddComponent<EnemyAttack>();
    // Zero scale leaves the volume without extent, so it has no reach before the kind scales it
    // up.
    hurt->transform().set_localScale(Vector3(0.f));
    k->laserCollider = hurt;
}

GameObject* BuildFly01(const EnemyKind& row) {
    Body b = BuildBody(row);
    auto* k = AddKind<Fly01>(b);
    GameObject* muzzle = Muzzle(b, row, "lanchPoint");
    Laser(k, muzzle);
    eng::LineRenderer* warn = WarningLine(b, "warningLine");
    warn->gameObject().transform().SetParent(&muzzle->transform(), false);
    // The length is read from the component, so AddKind has to come first; a change of that
    // field's default changes the warning with it.
    warn->SetPositions(std::array{Vector3(0.f), Vector3(0.f, 0.f, k->_laserFixedLength)});
    // This kind keeps the line's object, where the kinds of WarnedGunner keep the LineRenderer
    // itself.
    k->warningLine = &warn->gameObject();
    return b.root;
}

GameObject* BuildJiGuangAbandon(const EnemyKind& row) {
    Body b = BuildBody(row);
    auto* k = AddKind<Soldiers01_jiGuang_abandon>(b);
    GameObject* muzzle = Muzzle(b, row, "lanchPoint");
    k->lanchPoint = muzzle;
    Laser(k, muzzle);
    return b.root;
}

// Flyers: the model hovers above the body, so that lowering it to height 0 reads as a fall.
constexpr float kFlyHeight = 1.5f;

template <class Flyer>
Body FlyerBody(const EnemyKind& row) {
    Body b = BuildBody(row);
    // Only the model is lifted. The collider stays on the root at floor level, where ground shots
    // can still meet it, while muzzles hang on the model and rise by 1.5 with it.
    b.model->transform().set_localPosition(Vector3(0.f, kFlyHeight, 0.f));
    return b;
}

// For flyers whose template needs neither a muzzle nor a bullet name: Octopus01 and its Prime.
template <class Flyer>
GameObject* BuildFlyer(const EnemyKind& row) {
    Body b = FlyerBody<Flyer>(row);
    AddKind<Flyer>(b);
    return b.root;
}

template <class Flyer>
GameObject* BuildVolleyFlyer(const EnemyKind& row, int muzzles) {
    Body b = FlyerBody<Flyer>(row);
    auto* k = AddKind<Flyer>(b);
    k->bullet = std::string(kEnemyBullet);
    // The fan opens 40 degrees to each side: three muzzles face -40, 0 and 40, while two face -40
    // and 40 with none straight ahead.
    SideMuzzles(b, row, k->launchPoints, "launchPoint", muzzles, 0.8f, 40.f);
    return b.root;
}

GameObject* BuildVulture(const EnemyKind& row) {
    Body b = FlyerBody<Vulture_boss>(row);
    auto* k = AddKind<Vulture_boss>(b);
    k->bullet_1 = std::string(kEnemyBullet);
    k->bullet_2 = std::string(kEnemyBullet);
    // The middle muzzle comes first and the outer two follow, 1 unit to each side. SideMuzzles
    // fills its lists from one side to the other instead, so code that picks a muzzle by index
    // must know which order it has.
    k->launchPoints = {Muzzle(b, row, "launchPoint0"), Muzzle(b, row, "launchPoint1", 0.f, -1.f),
                       Muzzle(b, row, "launchPoint2", 0.f, 1.f)};
    return b.root;
}

GameObject* BuildTracer(const EnemyKind& row) {
    Body b = BuildBody(row);
    auto* k = AddKind<Tracer>(b);
    k->bullet = std::string(kEnemyMissile);
    SideMuzzles(b, row, k->lanchPoints, "lanchPoint", 2, 1.f);
    // The knife: a hurting area ahead of the body, shown only while it strikes.
    GameObject* knife = GameObject::Create("attakEffect", &b.root->transform());
    knife->set_tag("enemy_bullet");
    // Half the body's depth plus half the area's: 1.25 + 1.2 = 2.45 for this row's box. With a
    // length of 2.4 the area reaches from 1.25, the body's front face, to 3.65.
    knife->transform().set_localPosition(Vector3(0.f, 0.5f, 0.5f * row.shape.size.z + 1.2f));
    auto* area = knife->AddComponent<eng::BoxCollider>();
    area->isTrigger = true;
    area->size = Vector3(3.f, 1.f, 2.4f);
    knife->AddComponent<EnemyAttack>()->Init(k);
    auto* look = knife->AddComponent<eng::Renderer>();
    look->material.color = eng::Vector4(0.9f, 0.9f, 1.f, 0.5f);
    k->attakEffect = knife;
    b.root->AddComponent<eng::AudioSource>();
    return b.root;
}

// ---- the melee chasers and splitters ----

// A kind with nothing on its template but the body (the spiders also name their trail mark).
template <class Kind>
GameObject* BuildPlain(const EnemyKind& row) {
    Body b = BuildBody(row);
    auto* k = AddKind<Kind>(b);
    // Tested at compile time: a kind without a firePrefab field skips the assignment. The name
    // given is the one SpiderFireMark is registered under.
    if constexpr (requires { k->firePrefab; }) k->firePrefab = std::string(kSpiderFire);
    return b.root;
}

GameObject* BuildRazor(const EnemyKind& row) {
    Body b = BuildBody(row);
    auto* k = AddKind<Razor>(b);
    // Two blades at its sides that hurt the hero on touch, like its body.
    for (float side : {-1.f, 1.f}) {
        GameObject* blade = GameObject::Create(side < 0.f ? "blade_L" : "blade_R", &b.model->transform());
        blade->set_tag("enemy");
        // The blades are centred 0.7 out and 0.3 wide, so they cover 0.55 to 0.85, just clear of
        // the body box, whose side is at 0.5. As children of the model they follow its movement.
        blade->transform().set_localPosition(Vector3(side * 0.7f, row.shape.size.y * 0.5f, 0.3f));
        auto* box = blade->AddComponent<eng::BoxCollider>();
        box->isTrigger = true;
        box->size = Vector3(0.3f, 0.4f, 1.2f);
        k->colliders_weap.push_back(box);
    }
    return b.root;
}

// A fire mark of the spiders' trail: a hurting patch on the floor.
GameObject* SpiderFireMark() {
    GameObject* root = GameObject::Create("SpiderFire");
    root->set_tag("enemy_bullet");
    auto* hurt = root->AddComponent<eng::SphereCollider>();
    // Being a trigger, the patch lets bodies walk onto it instead of stopping them at its edge.
    hurt->isTrigger = true;
    hurt->radius = 0.4f;
    root->AddComponent<EnemyAttack>();
    auto* look = root->AddComponent<eng::Renderer>();
    look->material.name = "fire_mark";
    look->material.color = eng::Vector4(1.f, 0.45f, 0.1f, 0.7f);
    return root;
}

// ---- the hoppers ----

// The hit collider a hopper switches off in the air: its body's box.
eng::BoxCollider* BodyBox(const Body& b) { return b.root->GetComponent<eng::BoxCollider>(); }

// Serves both heavy-armour hoppers. The muzzles are stored in order of yaw, so index 0 faces -60
// degrees, index 3 straight ahead, since -60 + 3 * 20 is 0, and index 6 faces 60.
template <class Armor>
GameObject* BuildHeavyArmor(const EnemyKind& row) {
    Body b = BuildBody(row);
    auto* k = AddKind<Armor>(b);
    k->boxCollider = BodyBox(b);
    k->bullet = std::string(kEnemyBullet);
    // Seven muzzles fanned over 120 degrees.
    for (int i = 0; i < 7; ++i)
        k->lanchPoints.push_back(Muzzle(b, row, "lanchPoint" + std::to_string(i), -60.f + 20.f * static_cast<float>(i)));
    return b.root;
}

GameObject* BuildMarbles3(const EnemyKind& row) {
    Body b = BuildBody(row);
    auto* k = AddKind<Marbles_3>(b);
    k->bullet = std::string(kEnemyBullet);
    k->lanchPoint = Muzzle(b, row, "lanchPoint");
    // The hands form a list of their own, left at index 0 and right at 1, apart from the middle
    // muzzle in lanchPoint.
    k->lanchPoints_hand = {Muzzle(b, row, "hand_L", 0.f, -0.6f), Muzzle(b, row, "hand_R", 0.f, 0.6f)};
    return b.root;
}

GameObject* BuildGouki(const EnemyKind& row) {
    Body b = BuildBody(row);
    auto* k = AddKind<Gouki>(b);
    k->boxCollider = BodyBox(b);
    k->bullet = std::string(kEnemyBullet);
    k->bulletWave = std::string(kGoukiWave);
    // In spite of its plural name this field holds one muzzle, not a list.
    k->lanchPoints = Muzzle(b, row, "lanchPoints");
    return b.root;
}

// ---- the emplacements, the cabin core and the pattern bosses ----

template <class Launcher>
GameObject* BuildLauncher(const EnemyKind& row) {
    Body b = BuildBody(row);
    auto* k = AddKind<Launcher>(b);
    k->lanchPoint = Muzzle(b, row, "lanchPoint");
    k->mCollider = b.root->GetComponent<eng::BoxCollider>();
    // The fields a kind has decide its shots, tested in this order at compile time. A bulletFire
    // field brings the fixed shot and the missile; otherwise a bigBullet field brings the ordinary
    // bullet and the shell; a kind with neither gets the fixed shot alone. A kind with both would
    // take the first branch and leave bigBullet unset.
    if constexpr (requires { k->bulletFire; }) {
        k->bullet = std::string(kFixedShot);
        k->bulletFire = std::string(kEnemyMissile);
    } else if constexpr (requires { k->bigBullet; }) {
        k->bullet = std::string(kEnemyBullet);
        k->bigBullet = std::string(kEnemyShell);
    } else {
        k->bullet = std::string(kFixedShot);
    }
    return b.root;
}

GameObject* BuildSupply02(const EnemyKind& row) {
    Body b = BuildBody(row);
    auto* k = AddKind<Supply02>(b);
    // No muzzle is made, as both of this kind's templates belong on the floor: the mark, with a
    // time of 2.2 s, and the strike, with 0.4 s.
    k->bullet = std::string(kStrike);
    k->lightTag = std::string(kLightTag);
    return b.root;
}

GameObject* BuildSupply03(const EnemyKind& row) {
    Body b = BuildBody(row);
    auto* k = AddKind<Supply03>(b);
    k->bullet = std::string(kEnemyBullet);
    // Nine muzzles 40 degrees apart, from 0 to 320, close the full circle: 9 times 40 is 360, so
    // no direction is doubled.
    for (int i = 0; i < 9; ++i)
        k->lanchPoints.push_back(Muzzle(b, row, "lanchPoint" + std::to_string(i), 40.f * static_cast<float>(i)));
    return b.root;
}

// A fixed aim line straight ahead of the muzzle, hidden until the kind shows it.
GameObject* AimLine(const Body& b, GameObject* muzzle, std::string name) {
    // The same line as in BuildJiGuang, but without the component that grows it, so it has its
    // full length as soon as it is shown.
    eng::LineRenderer* line = WarningLine(b, std::move(name));
    line->gameObject().transform().SetParent(&muzzle->transform(), false);
    line->SetPositions(std::array{Vector3(0.f), Vector3(0.f, 0.f, 18.f)});
    return &line->gameObject();
}

GameObject* BuildSupply06(const EnemyKind& row) {
    Body b = BuildBody(row);
    auto* k = AddKind<Supply06>(b);
    k->bullet = std::string(kEnemyBullet);
    GameObject* muzzle = Muzzle(b, row, "lanchPoint");
    k->lanchPoint = muzzle;
    k->objWarningLine = AimLine(b, muzzle, "objWarningLine");
    return b.root;
}

// The lightning hazard's rail: no collider (it takes no hits and blocks nothing), a flat strip
// that the room file stretches by its scale.
GameObject* BuildLine(const EnemyKind& row) {
    // Does not go through BuildBody, which would add a box. The row's shape and agent flag
    // therefore play no part for this kind.
    GameObject* root = GameObject::Create(std::string(row.name));
    root->set_tag("enemy");
    GameObject* model = GameObject::Create("model", &root->transform());
    // The flattening sits on the model, which leaves the root's own scale free for the room to
    // set.
    model->transform().set_localScale(Vector3(1.f, 0.05f, 1.f));
    auto* ani = model->AddComponent<eng::Animation>();
    for (const KindClip& c : KindClips(row.name)) ani->AddClip(std::string(c.name), c.length, c.wrap);
    auto* look = model->AddComponent<eng::Renderer>();
    look->material.name = "Line";
    look->material.color = eng::Vector4(0.4f, 0.6f, 1.f, 0.5f);
    // Only the animation is linked, by hand. LinkBase is not used, because this object has neither
    // an agent nor a MaterialFlash to find.
    root->AddComponent<Line>()->ani = ani;
    return root;
}

template <class Boss>
GameObject* BuildMarblesBoss(const EnemyKind& row, int muzzles) {
    Body b = BuildBody(row);
    auto* k = AddKind<Boss>(b);
    k->bullet = std::string(kEnemyBullet);
    // The first boss has four muzzles, about -1, -0.33, 0.33 and 1 across, facing -30, -10, 10 and
    // 30 degrees. The second has two, at the ends of the same fan.
    SideMuzzles(b, row, k->lanchPoint, "lanchPoint", muzzles, 1.f, 30.f);
    if constexpr (requires { k->bullet_1; }) k->bullet_1 = std::string(kEnemyShell);
    return b.root;
}

GameObject* BuildSoldiersBoss(const EnemyKind& row) {
    Body b = BuildBody(row);
    auto* k = AddKind<Soldiers01_Boss>(b);
    k->bullet = std::string(kEnemyBullet);
    GameObject* muzzle = Muzzle(b, row, "lanchPoint");
    k->lanchPoint = muzzle;
    k->warningLine = AimLine(b, muzzle, "warningLine");
    return b.root;
}

GameObject* BuildCommandBoss(const EnemyKind& row) {
    Body b = BuildBody(row);
    auto* k = AddKind<Command_boss>(b);
    k->bullet = std::string(kEnemyBullet);
    k->lanchPoint = Muzzle(b, row, "lanchPoint");
    // The five units hang under one parent, so the whole pattern can be moved by moving a single
    // object.
    GameObject* parent = GameObject::Create("fallingStones_parent", &b.root->transform());
    // Five strikes: one on the spot and four round it, landing one after another.
    const Vector3 offsets[] = {{0.f, 0.f, 0.f}, {2.5f, 0.f, 0.f}, {-2.5f, 0.f, 0.f}, {0.f, 0.f, 2.5f}, {0.f, 0.f, -2.5f}};
    // The count has to match the offsets above; a larger one would read past the end of the array.
    for (int i = 0; i < 5; ++i) {
        GameObject* unitObj = GameObject::Create("fallingStone" + std::to_string(i), &parent->transform());
        unitObj->transform().set_localPosition(offsets[i]);
        auto* unit = unitObj->AddComponent<FallingStone_Unit>();
        unit->bullet = std::string(kFallingStone);
        // The delays are 1.0, 1.2, 1.4, 1.6 and 1.8 s, in the order of the offsets, so the middle
        // strike comes first and the last one 0.8 s later.
        unit->delay = 1.f + 0.2f * static_cast<float>(i);
        GameObject* marker = GameObject::Create("targetEffect", &unitObj->transform());
        marker->transform().set_localPosition(Vector3(0.f, -1.f, 0.f));
        auto* look = marker->AddComponent<eng::Renderer>();
        look->material.name = "atkTarget";
        look->material.color = eng::Vector4(1.f, 0.2f, 0.1f, 0.6f);
        unit->targetEffect = marker;
        k->fallingStones.push_back(unit);
    }
    k->fallingStones_parent = parent;
    return b.root;
}

template <class Boss>
GameObject* BuildArtilleryBoss(const EnemyKind& row, std::string_view shot) {
    Body b = BuildBody(row);
    auto* k = AddKind<Boss>(b);
    // The shot goes to bigBullet when the kind has that field and to bullet otherwise. A kind with
    // both gets only bigBullet set here.
    if constexpr (requires { k->bigBullet; })
        k->bigBullet = std::string(shot);
    else
        k->bullet = std::string(shot);
    k->lanchPoint = Muzzle(b, row, "lanchPoint");
    return b.root;
}

// The kinds of the emplacements, the cabin core and the pattern bosses, or null for another.
GameObject* BuildStandingKind(const EnemyKind& row) {
    // The names are compared whole, so the order of the tests does not matter, even where one name
    // begins with another.
    const std::string_view n = row.name;
    if (n == D_Artillery_2::kName) return BuildLauncher<D_Artillery_2>(row);
    if (n == D_Artillery_1::kName) return BuildLauncher<D_Artillery_1>(row);
    if (n == D_Artillery_2_boss_2::kName) return BuildLauncher<D_Artillery_2_boss_2>(row);
    if (n == D_Artillery_2_boss_3::kName) return BuildLauncher<D_Artillery_2_boss_3>(row);
    if (n == Supply01::kName) return BuildPlain<Supply01>(row);
    if (n == Supply02::kName) return BuildSupply02(row);
    if (n == Supply03::kName) return BuildSupply03(row);
    if (n == Supply05::kName) return BuildPlain<Supply05>(row);
    if (n == Supply06::kName) return BuildSupply06(row);
    if (n == Line::kName) return BuildLine(row);
    if (n == Marbles_4_boss::kName) return BuildMarblesBoss<Marbles_4_boss>(row, 4);
    if (n == Marbles_4_boss_2::kName) return BuildMarblesBoss<Marbles_4_boss_2>(row, 2);
    if (n == Scorpion_boss::kName) return BuildArtilleryBoss<Scorpion_boss>(row, kTornadoBullet);
    if (n == Soldiers01_Boss::kName) return BuildSoldiersBoss(row);
    if (n == Command_boss::kName) return BuildCommandBoss(row);
    if (n == Heavy_artillery01_boss::kName) return BuildArtilleryBoss<Heavy_artillery01_boss>(row, kFixedShot);
    if (n == Heavy_artillery02_boss::kName) return BuildArtilleryBoss<Heavy_artillery02_boss>(row, kEnemyBullet);
    if (n == Heavy_artillery02_boss_2::kName) return BuildArtilleryBoss<Heavy_artillery02_boss_2>(row, kEnemyShell);
    return nullptr;
}

// ---- the arena bosses and the Fortress (their parts: enemies/arena, enemies/fortress) ----

GameObject* BuildBoss(const EnemyKind& row) {
    // Other families are turned away before BuildBody runs, so a null result leaves no half-built
    // object behind.
    if (row.family != EnemyFamily::ArenaBosses && row.family != EnemyFamily::FortressBoss) return nullptr;
    Body b = BuildBody(row);
    Enemy* k = row.family == EnemyFamily::FortressBoss ? AddFortress(row, *b.root, *b.model)
                                                      : AddArenaBoss(row, *b.root, *b.model);
    // A null from either function leaves the body without an enemy component, so the table-driven
    // one steps in.
    if (!k) k = AddKind<TableKind>(b);
    // Needed for the components from the arena and Fortress code, which did not pass through
    // AddKind. For a TableKind added just above it only repeats the same links.
    LinkBase(*k, b);
    // A TableKind carries a pointer to its row. The cast catches one whichever path made it and
    // leaves other components alone.
    if (auto* t = dynamic_cast<TableKind*>(k)) t->row = &row;
    return b.root;
}

// Tries the named kinds first, then the two helpers, then the generic body. A new kind with its
// own component needs a line here, or in a helper, besides its table row; without one it still
// gets a body and a table-driven component.
GameObject* BuildKind(const EnemyKind& row) {
    const std::string_view n = row.name;
    if (n == Soldiers01_jian::kName) return WarnedGunner<Soldiers01_jian>(row, 1);
    if (n == Soldiers01_jian_Prime::kName) return WarnedGunner<Soldiers01_jian_Prime>(row, 1);
    if (n == General::kName) return WarnedGunner<General>(row, 3);
    if (n == Soldiers01_jiGuang::kName) return BuildJiGuang(row);
    if (n == Scorpion::kName) return SingleMuzzle<Scorpion>(row, kTornadoBullet);
    if (n == Soldiers01_fire::kName) return BuildFire(row);
    if (n == Guard_A::kName) return BuildGuardA(row);
    if (n == Heavy_artillery01::kName) return SingleMuzzle<Heavy_artillery01>(row, kEnemyShell);
    if (n == Heavy_artillery01_Prime::kName) return SingleMuzzle<Heavy_artillery01_Prime>(row, kEnemyShell);
    if (n == Turret01::kName) return BuildTurret(row);
    if (n == B_ball::kName) return BuildBBall(row);
    if (n == Armored_car01::kName) return BuildMissileCar<Armored_car01>(row, 4);
    if (n == Armored_car01_Prime::kName) return BuildMissileCar<Armored_car01_Prime>(row, 4);
    if (n == Armored_car01_Prime2::kName) return BuildMissileCar<Armored_car01_Prime2>(row, 4);
    if (n == Marbles_4::kName) return BuildMarbles4<Marbles_4>(row);
    if (n == Marbles_4_Prime::kName) return BuildMarbles4<Marbles_4_Prime>(row);
    if (n == Command::kName) return BuildCommand(row);
    if (n == Cockroach::kName) return BuildCockroach(row);
    if (n == Fly01::kName) return BuildFly01(row);
    if (n == Soldiers01_jiGuang_abandon::kName) return BuildJiGuangAbandon(row);
    if (n == Octopus01::kName) return BuildFlyer<Octopus01>(row);
    if (n == Octopus01_Prime::kName) return BuildFlyer<Octopus01_Prime>(row);
    if (n == Octopus01_boss::kName) return BuildVolleyFlyer<Octopus01_boss>(row, 3);
    if (n == Bumblebee::kName) return BuildVolleyFlyer<Bumblebee>(row, 2);
    if (n == Vulture_boss::kName) return BuildVulture(row);
    if (n == Tracer::kName) return BuildTracer(row);
    if (n == Spider01_division_Prime::kName) return BuildPlain<Spider01_division_Prime>(row);
    if (n == Spider01_division_boss::kName) return BuildPlain<Spider01_division_boss>(row);
    if (n == Spider01_division::kName) return BuildPlain<Spider01_division>(row);
    if (n == Husky::kName) return BuildPlain<Husky>(row);
    if (n == Husky_Prime::kName) return BuildPlain<Husky_Prime>(row);
    if (n == Husky_Boss::kName) return BuildPlain<Husky_Boss>(row);
    if (n == HuskyBig::kName) return BuildPlain<HuskyBig>(row);
    if (n == Lizard::kName) return BuildPlain<Lizard>(row);
    if (n == Spear::kName) return BuildPlain<Spear>(row);
    if (n == Razor::kName) return BuildRazor(row);
    if (n == Guard_B::kName) return BuildPlain<Guard_B>(row);
    if (n == Heavy_armor01::kName) return BuildHeavyArmor<Heavy_armor01>(row);
    if (n == Heavy_armor01_Prime::kName) return BuildHeavyArmor<Heavy_armor01_Prime>(row);
    if (n == Marbles_1::kName) return BuildPlain<Marbles_1>(row);
    if (n == Marbles_2::kName) return BuildPlain<Marbles_2>(row);
    if (n == Marbles_3::kName) return BuildMarbles3(row);
    if (n == Weights::kName) return BuildPlain<Weights>(row);
    if (n == Gouki::kName) return BuildGouki(row);
    // Each helper returns null for a row that is not its own, which passes the row on to the next
    // step.
    if (GameObject* standing = BuildStandingKind(row)) return standing;
    if (GameObject* boss = BuildBoss(row)) return boss;
    Body b = BuildBody(row);
    // The component keeps the row's address, so the row has to outlive it. Rows of the static
    // table do; a row made on the caller's stack would not.
    AddKind<TableKind>(b)->row = &row;
    return b.root;
}

// ---- projectiles ----

GameObject* Projectile(std::string name, float hurtRadius, float solidRadius, bool withAttack) {
    GameObject* root = GameObject::Create(std::move(name));
    root->set_tag("enemy_bullet");
    auto* hurt = root->AddComponent<eng::SphereCollider>();
    hurt->isTrigger = true;
    hurt->radius = hurtRadius;
    // A solid radius of 0 means no second collider, so nothing solid stops the projectile. Where
    // there is one it is smaller than the trigger, 0.15 against 0.3 for the bullet, so the hurting
    // sphere makes contact first.
    if (solidRadius > 0.f) root->AddComponent<eng::SphereCollider>()->radius = solidRadius;
    // With the flag the attack value is preset to 50. Without it the template has no EnemyAttack
    // of its own, and one has to come from elsewhere, as with the ball of the Line.
    if (withAttack) root->AddComponent<EnemyAttack>()->mAttack = 50;
    return root;
}

// Each entry pairs a resource name with a function that builds a new object on each call.
// Projectile takes the hurting radius, the solid radius and whether an attack is included, in that
// order.
void RegisterProjectiles() {
    eng::Resources::RegisterTemplate(std::string(kEnemyBullet), [] { return Projectile("Bullet", 0.3f, 0.15f, false); });
    // The arc flies over walls: no solid body.
    eng::Resources::RegisterTemplate(std::string(kEnemyShell), [] { return Projectile("Shell", 0.5f, 0.f, false); });
    // The same radii as the ordinary bullet, but with an attack already on the template.
    eng::Resources::RegisterTemplate(std::string(kTurretBullet),
                                     [] { return Projectile("TurretBullet", 0.3f, 0.15f, true); });
    // It crosses obstacles, so it carries a trigger only.
    eng::Resources::RegisterTemplate(std::string(kTornadoBullet),
                                     [] { return Projectile("TornadoBullet", 0.45f, 0.f, true); });
    // The missile flies its arc over walls: no solid body.
    eng::Resources::RegisterTemplate(std::string(kEnemyMissile), [] { return Projectile("Missile", 0.6f, 0.f, false); });
    eng::Resources::RegisterTemplate(std::string(kEnemyBigBullet),
                                     [] { return Projectile("BigBullet", 0.6f, 0.3f, false); });
    // The falling stone hurts through its own attack; its unit moves it.
    eng::Resources::RegisterTemplate(std::string(kFallingStone), [] { return Projectile("FallingStone", 0.8f, 0.f, true); });
    // The probe hurts nobody and only meets solids.
    eng::Resources::RegisterTemplate(std::string(kWarningProbe), [] {
        // Put together by hand, because Projectile would give it the "enemy_bullet" tag and a
        // hurting trigger.
        GameObject* probe = GameObject::Create("WarningProbe");
        probe->AddComponent<eng::SphereCollider>()->radius = 0.1f;
        probe->AddComponent<eng::Renderer>()->set_enabled(false);  // never drawn
        return probe;
    });
}

// The emplacements' shot, strike, floor mark, lightning ball and the cabin core's wreck.
void RegisterStandingParts() {
    eng::Resources::RegisterTemplate(std::string(kFixedShot), [] { return Projectile("FixedShot", 0.3f, 0.15f, true); });
    // A strike bursts on the floor for a moment; a mark shows the spot until the strike.
    eng::Resources::RegisterTemplate(std::string(kStrike), [] {
        GameObject* strike = Projectile("Strike", 1.f, 0.f, true);
        strike->AddComponent<EnableAutoDestroy>()->hideTime = 0.4f;
        auto* look = strike->AddComponent<eng::Renderer>();
        look->material.color = eng::Vector4(1.f, 0.6f, 0.1f, 0.8f);
        return strike;
    });
    eng::Resources::RegisterTemplate(std::string(kLightTag), [] {
        // Has no collider and no tag, so the mark can be seen but not touched.
        GameObject* mark = GameObject::Create("LightTag");
        mark->AddComponent<EnableAutoDestroy>()->hideTime = 2.2f;
        auto* look = mark->AddComponent<eng::Renderer>();
        look->material.name = "atkTarget";
        look->material.color = eng::Vector4(1.f, 0.2f, 0.1f, 0.6f);
        return mark;
    });
    // The ball hurts through the EnemyAttack its Line adds.
    eng::Resources::RegisterTemplate(std::string(Line::kBall), [] {
        GameObject* ball = Projectile("LightningElemental", 0.5f, 0.f, false);
        auto* look = ball->AddComponent<eng::Renderer>();
        look->material.color = eng::Vector4(0.6f, 0.8f, 1.f, 1.f);
        return ball;
    });
    eng::Resources::RegisterTemplate(std::string(Supply05::kWreck), [] {
        // Only something to look at: without a collider it neither blocks the way nor takes hits.
        GameObject* wreck = GameObject::Create("Supply05_B");
        auto* look = wreck->AddComponent<eng::Renderer>();
        look->material.name = "Supply05_B";
        look->material.color = eng::Vector4(0.3f, 0.3f, 0.3f, 1.f);
        return wreck;
    });
}

}  // namespace

// Gives the clips for a kind's name as a view of a list that lives for the whole run. BuildBody
// and BuildLine both take their clips from here.
std::span<const KindClip> KindClips(std::string_view kind) {
    // Turret01 belongs to the gunner family, so this test has to come before the family lookup;
    // otherwise it would get "shoot01" and lack "launch".
    if (kind == Turret01::kName) return kTurretClips;
    const EnemyKind* row = FindEnemyKind(kind);
    // An unknown name is no error here: it gets the gunner list, so the result has clips in any
    // case.
    return FamilyClips(row ? row->family : EnemyFamily::WanderingGunners);
}

void RegisterEnemyParts() {
    // The loop variable must stay a reference. The lambda captures it by reference and runs after
    // the loop has moved on, so it has to lead to the table's own row; with a copy it would refer
    // to a local that no longer exists.
    for (const EnemyKind& row : EnemyKinds())
        eng::Resources::RegisterTemplate("Enemy/" + std::string(row.name), [&row] { return BuildKind(row); });
    RegisterProjectiles();
    // The function itself is passed, since it takes no arguments and returns the new object, just
    // like the lambdas.
    eng::Resources::RegisterTemplate(std::string(kSpiderFire), SpiderFireMark);
    // Gouki's ground wave: a wide low trigger that crosses obstacles.
    eng::Resources::RegisterTemplate(std::string(kGoukiWave), [] { return Projectile("Wave", 1.2f, 0.f, false); });
    RegisterStandingParts();
    RegisterArenaProjectiles();
}
