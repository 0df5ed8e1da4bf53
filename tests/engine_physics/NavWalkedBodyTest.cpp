// Bodies that game code walks along navigation paths are not stopped by static solids; their
// contacts are still reported.
#include "PhysicsTestSupport.h"

using namespace eng;
using namespace ptest;

namespace {
class NavWalkedBodyTest : public test::EngineTest {};
}  // namespace

TEST_F(NavWalkedBodyTest, PassesStaticSolidsAndStillHearsThem) {
    GameObject* wall = MakeBox("wall", Vector3(2.f, 0.f, 0.f), Vector3(0.2f, 2.f, 40.f), true, false);
    auto* wl = wall->AddComponent<ContactLog>();
    GameObject* walker = MakeBall("walker", Vector3(0.f), 0.3f, false);
    walker->GetComponent<SphereCollider>()->walksNavMesh = true;
    walker->AddComponent<Mover>()->velocity = Vector3(3.f, 0.f, 0.f);
    GameObject* plain = MakeBall("plain", Vector3(0.f, 0.f, 5.f), 0.3f, false);
    plain->AddComponent<Mover>()->velocity = Vector3(3.f, 0.f, 0.f);
    RunFor(1.5f);
    EXPECT_GT(walker->transform().position().x, 4.f) << "taken where it was set";
    EXPECT_LT(plain->transform().position().x, 1.75f) << "an ordinary body is still held";
    EXPECT_GE(wl->hitEnter, 2) << "both touched the wall";

    // A copy keeps the setting.
    GameObject* copy = Engine::Current().Clone(*walker, nullptr);
    EXPECT_TRUE(copy->GetComponent<SphereCollider>()->walksNavMesh);
}
