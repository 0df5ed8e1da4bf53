// The world-object components: the hit blink, trigger relays, the height floor and the
// developer shortcuts on the save record.
#include <filesystem>

#include "support/AppFixture.h"
#include "core/world/EnableResetHeight.h"
#include "core/app/GameTest.h"
#include "core/world/MaterialFlash.h"
#include "core/world/TriggerEventListener.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "menus/UIWorld.h"

using namespace app_test;

namespace {

// gtest builds a new fixture object for each test, so every test below gets its own harness.
// Nothing here boots the game; the shortcuts test at the end uses AppTest for that.
class WorldTest : public ::testing::Test {
protected:
    test::Harness h;
};

// Shifts the transform by velocity times the frame's delta, so the distance covered depends on the
// time run and not on the number of frames.
struct Mover : eng::Component {
    eng::Vector3 velocity{0.f};
    void Update() override { transform().Translate(velocity * eng::Time::deltaTime(), eng::Space::World); }
};

}  // namespace

// The counts follow from 0.1 s being 6 frames: own material through frame 5, flash at frame 6, own
// again at 12, and the flag clears itself at 18.
TEST_F(WorldTest, FlashShowsTheFlashMaterialForOneStepOfTheBlink) {
    eng::GameObject* model = eng::GameObject::Create("Model");
    auto* body = model->AddComponent<eng::Renderer>();
    body->material.name = "skin";
    auto* arm = eng::GameObject::Create("Arm", &model->transform())->AddComponent<eng::Renderer>();
    arm->material.name = "arm";
    auto* flash = model->AddComponent<MaterialFlash>();
    flash->mesh = body;
    flash->mesh_other = {arm};
    flash->flashM.name = "flash";
    h.Step();

    flash->set_flash(true);
    h.Step(5);
    EXPECT_EQ(body->material.name, "skin");
    h.Step(1);  // 0.1 s
    EXPECT_EQ(body->material.name, "flash");
    EXPECT_EQ(arm->material.name, "flash");
    h.Step(6);  // 0.2 s
    EXPECT_EQ(body->material.name, "skin");
    EXPECT_EQ(arm->material.name, "arm");
    EXPECT_TRUE(flash->flash());
    h.Step(6);  // 0.3 s
    EXPECT_FALSE(flash->flash());

    // Ending a blink early puts the own materials back.
    flash->set_flash(true);
    h.Step(6);
    EXPECT_EQ(body->material.name, "flash");
    // No step follows before the checks, so the setter itself must restore both renderers, not the
    // next update.
    flash->set_flash(false);
    EXPECT_EQ(body->material.name, "skin");
    EXPECT_EQ(arm->material.name, "arm");
}

TEST_F(WorldTest, TriggerListenerHandsContactsToItsCallbacks) {
    eng::GameObject* zone = eng::GameObject::Create("Zone");
    auto* box = zone->AddComponent<eng::BoxCollider>();
    box->isTrigger = true;
    box->isStatic = true;
    int enter = 0, stay = 0, exit = 0;
    TriggerEventListener* listener = TriggerEventListener::Get(*zone);
    // A second Get on the same object must return the existing listener; a new one would not carry
    // the callbacks set below.
    EXPECT_EQ(TriggerEventListener::Get(*zone), listener);
    listener->mTriggerEnter = [&](eng::Collider& other) {
        ++enter;
        EXPECT_EQ(other.name(), "Ball");
    };
    listener->mTriggerStay = [&](eng::Collider&) { ++stay; };
    listener->mTriggerExit = [&](eng::Collider&) { ++exit; };
    // A second zone whose listener has no callbacks ignores its contacts.
    eng::GameObject* quiet = eng::GameObject::Create("Quiet");
    quiet->transform().set_position({0.f, 0.f, 3.f});
    auto* quietBox = quiet->AddComponent<eng::BoxCollider>();
    quietBox->isTrigger = true;
    quietBox->isStatic = true;
    TriggerEventListener::Get(*quiet);

    eng::GameObject* ball = eng::GameObject::Create("Ball");
    ball->transform().set_position({-2.f, 0.f, 0.f});
    ball->AddComponent<eng::SphereCollider>()->radius = 0.25f;
    ball->AddComponent<Mover>()->velocity = {3.f, 0.f, 0.f};
    // At 3 units a second for 1.5 s the ball goes from x = -2 to 2.5, right through the zone at
    // the origin, which gives one enter, some stays and one exit.
    h.RunFor(1.5f);
    EXPECT_EQ(enter, 1);
    EXPECT_GT(stay, 0);
    EXPECT_EQ(exit, 1);
    // The same run again, but along z = 3 through the quiet zone. The count staying at 1 shows
    // that the first zone is missed.
    ball->transform().set_position({-2.f, 0.f, 3.f});
    h.RunFor(1.5f);
    EXPECT_EQ(enter, 1);
}

TEST_F(WorldTest, HeightFloorLiftsOnlyWhatSinksBelowIt) {
    eng::GameObject* low = eng::GameObject::Create("Low");
    low->transform().set_position({2.f, 0.5f, -1.f});
    low->AddComponent<EnableResetHeight>();
    eng::GameObject* high = eng::GameObject::Create("High");
    high->transform().set_position({0.f, 1.5f, 0.f});
    high->AddComponent<EnableResetHeight>();
    h.Step();
    // The floor is y = 1: 0.5 is raised to 1 while x and z keep their values, and 1.5 is left
    // alone.
    EXPECT_EQ(low->transform().position(), eng::Vector3(2.f, 1.f, -1.f));
    EXPECT_EQ(high->transform().position().y, 1.5f);
}

TEST_F(AppTest, DeveloperShortcutsUnlockTheNextChapterAndSave) {
    ASSERT_TRUE(booted);
    eng::GameObject* dev = eng::GameObject::Create("Dev");
    GameTest* test = dev->AddComponent<GameTest>();
    EXPECT_EQ(GameTest::Instance(), test);
    EXPECT_EQ(h.log().errors(), 0);
    // The first instance logged no error; adding a second one is what must log that several test
    // scripts exist.
    dev->AddComponent<GameTest>();
    EXPECT_TRUE(h.log().Contains("存在多个测试脚本"));

    // Chapter 2 is both current and the highest unlocked, so the call opens 3, sets the passed
    // floors back to 0 and raises maxPassChapter from 1 to 2.
    data().set_unlockChapter(2);
    data().set_passFloor(4);
    data().currentChapter = 2;
    data().maxPassChapter = 1;
    test->UnlockNextChapter();
    EXPECT_EQ(data().unlockChapter(), 3);
    EXPECT_EQ(data().passFloor(), 0);
    EXPECT_EQ(data().maxPassChapter, 2);

    // With the last chapter already unlocked the call must change nothing: passFloor stays 4 and
    // is not reset as above.
    data().set_unlockChapter(UIWorld::totalChapterCount);
    data().set_passFloor(4);
    test->UnlockNextChapter();
    EXPECT_EQ(data().unlockChapter(), UIWorld::totalChapterCount) << "no chapter beyond the last";
    EXPECT_EQ(data().passFloor(), 4);

    // Checked after two unlock calls, so this also shows that unlocking alone changes the record
    // in memory and that Apply writes the file.
    EXPECT_FALSE(std::filesystem::exists(h.dataDir() / "Save.dat"));
    test->Apply();
    EXPECT_TRUE(std::filesystem::exists(h.dataDir() / "Save.dat"));
}
