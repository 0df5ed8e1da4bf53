/*
 * Builds and runs the magic that circles an actor. Create makes a root with separate orbits for
 * balls, swords and shield, and ShowMagic later switches single objects on. Two rotations are kept
 * apart: MagicOrbit turns the orbit objects, while Layout sets the fixed angles of the pivots
 * below them, so a new layout does not disturb the spin. LateUpdate carries the whole tree to the
 * target, and ClearMagic returns it to the state between runs.
 */
#include "player/magic/MagicMgr.h"

#include <array>
#include <string>

#include "battle/run/GameMgr.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Transform.h"
#include "player/hero/PersonController.h"
#include "player/magic/MagicBullet.h"
#include "player/magic/MagicOrbit.h"
#include "player/stats/Property.h"

namespace {

// Local turns about the vertical axis of a list of 1..4 entries, by its count.
constexpr std::array<std::array<float, 4>, 4> kTurns = {{
    {0.f, 0.f, 0.f, 0.f},
    {0.f, 90.f, 0.f, 0.f},
    {0.f, 120.f, 240.f, 0.f},
    {0.f, 45.f, 90.f, 135.f},
}};

// With the collider radius of 0.5, balls sweep the band from 1.5 to 2.5 units and swords the one
// from 2.5 to 3.5, so the two rings meet without overlapping.
constexpr float kBallRadius = 2.f;
constexpr float kSwordRadius = 3.f;
constexpr float kMagicHeight = 1.f;

// Accepts an empty link, so a holder that lacks some of its objects still works.
void SetShown(const eng::ObjectPtr<eng::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

// One orbiting ball or sword: a pivot whose two opposite arms each carry a trigger collider and
// the element's magic mark, so that the four turns of a full list spread eight arms evenly.
eng::GameObject* MakeMagic(const std::string& name, MagicType type, float radius, eng::Transform* orbit) {
    // The pivot stays at the centre and starts switched off. Turning it swings both arms round the
    // actor, and switching it on or off takes both colliders with it.
    eng::GameObject* pivot = eng::GameObject::Create(name, orbit, false);
    for (float side : {1.f, -1.f}) {
        eng::GameObject* arm = eng::GameObject::Create(name + (side > 0 ? "_A" : "_B"), &pivot->transform());
        arm->transform().set_localPosition(eng::Vector3(side * radius, kMagicHeight, 0.f));
        auto* col = arm->AddComponent<eng::SphereCollider>();
        col->isTrigger = true;
        col->radius = 0.5f;
        arm->AddComponent<MagicBullet>()->mType = type;
    }
    return pivot;
}

}  // namespace

MagicMgr* MagicMgr::Create(eng::Transform* parent) {
    eng::GameObject* root = eng::GameObject::Create("MagicMgr", parent);
    auto* mgr = root->AddComponent<MagicMgr>();

    // Balls take 2 s for a round (360 / 180) and swords 3 s the other way (360 / 120).
    eng::GameObject* ballOrbit = eng::GameObject::Create("BallOrbit", &root->transform());
    ballOrbit->AddComponent<MagicOrbit>()->degreesPerSecond = 180.f;
    eng::GameObject* swordOrbit = eng::GameObject::Create("SwordOrbit", &root->transform());
    swordOrbit->AddComponent<MagicOrbit>()->degreesPerSecond = -120.f;

    mgr->fireBall = MakeMagic("FireBall", MagicType::Fire, kBallRadius, &ballOrbit->transform());
    mgr->iceBall = MakeMagic("IceBall", MagicType::Ice, kBallRadius, &ballOrbit->transform());
    mgr->thunderBall = MakeMagic("ThunderBall", MagicType::Thunder, kBallRadius, &ballOrbit->transform());
    mgr->venomBall = MakeMagic("VenomBall", MagicType::Venom, kBallRadius, &ballOrbit->transform());
    mgr->fireSword = MakeMagic("FireSword", MagicType::Fire, kSwordRadius, &swordOrbit->transform());
    mgr->iceSword = MakeMagic("IceSword", MagicType::Ice, kSwordRadius, &swordOrbit->transform());
    mgr->thunderSword = MakeMagic("ThunderSword", MagicType::Thunder, kSwordRadius, &swordOrbit->transform());
    mgr->venomSword = MakeMagic("VenomSword", MagicType::Venom, kSwordRadius, &swordOrbit->transform());

    // The shield circles close to the actor on its own orbit.
    eng::GameObject* shieldOrbit = eng::GameObject::Create("Shield", &root->transform(), false);
    // The shield's orbit object is itself what ShowMagic switches, so unlike the balls and swords
    // it has no pivot and joins no layout list. A round takes 1.5 s.
    shieldOrbit->AddComponent<MagicOrbit>()->degreesPerSecond = 240.f;
    eng::GameObject* plate = eng::GameObject::Create("ShieldPlate", &shieldOrbit->transform());
    plate->transform().set_localPosition(eng::Vector3(0.f, kMagicHeight, 1.2f));
    mgr->shield = shieldOrbit;

    mgr->protectStar = eng::GameObject::Create("ProtectStar", &root->transform(), false);
    mgr->protectStar->transform().set_localPosition(eng::Vector3(0.f, 3.f, 0.f));
    mgr->fireRange = eng::GameObject::Create("FireRange", &root->transform(), false);
    mgr->thunderRange = eng::GameObject::Create("ThunderRange", &root->transform(), false);
    return mgr;
}

// The call-now argument also makes ClearMagic run at start, which sets the auras from the hero's
// stats without waiting for a run to end.
void MagicMgr::Start() { GameMgr::eventEndGame.AddListener(this, &MagicMgr::ClearMagic, true); }

// Done in LateUpdate so that movement made in this frame's Update is already included. Without a
// target the holder stays where it is.
void MagicMgr::LateUpdate() {
    if (eng::GameObject* t = target.get()) transform().set_position(t->transform().position());
}

void MagicMgr::set_protect(bool on) { SetShown(protectStar, on); }

// Expects an id once between two calls of ClearMagic, since a repeated one is appended again and
// counts as a further entry in the layout. The swords do not follow the element order of the
// balls: 32 is thunder and 34 is fire. An id outside 27 to 35 changes nothing.
void MagicMgr::ShowMagic(int p_skillId) {
    eng::ObjectPtr<eng::GameObject> obj;
    std::vector<eng::ObjectPtr<eng::GameObject>>* list = nullptr;
    switch (p_skillId) {
        case 27: obj = fireBall, list = &_balls; break;
        case 28: obj = iceBall, list = &_balls; break;
        case 29: obj = thunderBall, list = &_balls; break;
        case 30: obj = venomBall, list = &_balls; break;
        case 31: obj = shield; break;
        case 32: obj = thunderSword, list = &_swords; break;
        case 33: obj = iceSword, list = &_swords; break;
        case 34: obj = fireSword, list = &_swords; break;
        case 35: obj = venomSword, list = &_swords; break;
        default: return;
    }
    SetShown(obj, true);
    // The shield leaves the list null, so it is shown without being laid out.
    if (list) list->push_back(obj);
    Layout(_balls);
    Layout(_swords);
}

// Entries are turned in the order they were gained, and the whole list is set again because the
// spacing depends on the count. With three entries the pivots stand at 0, 120 and 240 degrees;
// their opposite arms fall at 180, 300 and 60, which leaves an arm every 60 degrees.
void MagicMgr::Layout(std::vector<eng::ObjectPtr<eng::GameObject>>& list) {
    const size_t n = list.size();
    // The turn table has rows for 1 to 4 entries only, so this test also guards the index n - 1
    // below.
    if (n < 1 || n > 4) return;
    for (size_t i = 0; i < n; ++i)
        if (eng::GameObject* g = list[i].get())
            g->transform().set_localRotation(eng::Quat::AngleAxis(kTurns[n - 1][i], eng::Vec3::up));
}

// The auras are left out of the hiding loop because they follow equipment perks and not skills
// picked in the run. Without a hero or stats they keep their present state.
void MagicMgr::ClearMagic() {
    for (auto* obj : {&fireBall, &iceBall, &thunderBall, &venomBall, &shield, &fireSword, &iceSword, &thunderSword,
                      &venomSword, &protectStar})
        SetShown(*obj, false);
    // Emptied together with the hiding, or the next ShowMagic would space its object as if the
    // hidden ones were still there.
    _balls.clear();
    _swords.clear();
    GameMgr* game = GameMgr::Instance();
    PersonController* hero = game ? game->player1_controller.get() : nullptr;
    if (Property* p = hero ? hero->property() : nullptr) {
        SetShown(fireRange, p->rangeFire);
        SetShown(thunderRange, p->rangeThunder);
    }
}
