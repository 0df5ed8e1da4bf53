// Room fixtures: doors that open 2 + 0.8 s after the clear (at once in a hidden room), side doors
// at 2 s, the exit's trigger at 0.7 s, the re-arm closing them, door triggers leading to the
// next room, and obstacles that crack and break.
#include "RoomFixture.h"

#include "battle/room/BaseObject.h"
#include "battle/room/Door.h"
#include "battle/room/DoorSide.h"
#include "battle/room/Exit.h"
#include "battle/room/Obstacle.h"
#include "core/audio/AudioMgr.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMesh.h"

using room_test::Obj;
using room_test::RoomTest;
using room_test::Scene;

namespace {

// Builds small rooms from XML, runs game time over them and compares door, exit and obstacle state
// with the expected moments. A test adds a map row, builds a room under the same id, usually
// brings the hero in and lets a second pass, and only then looks up the fixtures and clears the
// room. Times are counted from that clear, so the successive Run calls add up. Obstacles are hit
// by calling their trigger handler directly, with plain tagged objects standing for the bullets.
class RoomFixturesTest : public RoomTest {
protected:
    // A room with the test room's doors, a left and a right side door and the exit.
    Level* DoorRoom(const std::string& id) {
        // The row carries the id that the room XML uses. Its "-1" means there is nobody to defeat,
        // so a test reaches the cleared state without a fight.
        AddMap(id, "-1");
        return Build(room_test::RoomXml(id, 1,
                                        Obj("DoorLeft", "Room/DoorLeft", -10, 0, 0) + Obj("DoorRight", "Room/DoorRight", 10, 0, 0) +
                                            Obj("Exit", "Room/Exit", 0, 0, 11)));
    }
    // The path must name an existing object, because the result of Find is dereferenced straight
    // away. A missing Door component comes back as null instead, which the first test asserts
    // against.
    static Door* DoorOf(Level& level, const char* path) {
        return level.transform().Find(path)->gameObject().GetComponent<Door>();
    }
    static DoorSide* SideOf(Level& level, const char* path) {
        return level.transform().Find(path)->gameObject().GetComponent<DoorSide>();
    }
    // Positions relative to the parent keep the expected slides plain offsets, wherever the room
    // itself stands.
    static eng::Vector3 Local(const eng::ObjectPtr<eng::GameObject>& g) { return g->transform().localPosition(); }
};

}  // namespace

TEST_F(RoomFixturesTest, DoorsOpenTwoPlusPointEightSecondsAfterTheClear) {
    Level* level = DoorRoom("doors_open");
    ASSERT_NE(level, nullptr);
    Enter(*level, eng::Vector3(0.f, 0.f, -11.f));
    Run(1.f);  // the groups are found and shown: the hero is inside
    Door* top = DoorOf(*level, "qiang/DoorUp");
    Door* bottom = DoorOf(*level, "qiang/DoorDown");
    DoorSide* left = SideOf(*level, "DoorLeft");
    DoorSide* right = SideOf(*level, "DoorRight");
    Exit* exit = level->transform().Find("Exit")->gameObject().GetComponent<Exit>();
    ASSERT_TRUE(top && bottom && left && right && exit);

    // Entry points registered by the doors.
    EXPECT_TRUE(top->isTopDoor());
    EXPECT_FALSE(bottom->isTopDoor());
    // The comparisons are of object identity, so a point at the same place that belongs to another
    // door would not pass.
    EXPECT_EQ(level->heroPoints.pointUp.get(), top->heroPoint_up.get());
    EXPECT_EQ(level->heroPoints.pointDown.get(), bottom->heroPoint_down.get());
    EXPECT_EQ(level->heroPoints.pointLeft.get(), left->heroPoint.get());
    EXPECT_EQ(level->heroPoints.pointRight.get(), right->heroPoint.get());
    EXPECT_FALSE(top->end_down->activeSelf());
    EXPECT_TRUE(top->end_up->activeSelf());
    EXPECT_FALSE(exit->doorCollider->enabled());
    // Taken before the clear: the open positions below are offsets from these, and the re-arm has
    // to bring the leaves back to them.
    const eng::Vector3 leftClosed = Local(top->doorLeft), rightClosed = Local(top->doorRight);

    // Sampled before the clear, so that the later check measures only what the opening adds.
    const int doorSounds = AudioMgr::Instance()->SoundingCount("door_open");
    level->CreateEnemy();  // "-1": cleared at once
    ASSERT_TRUE(level->pass);
    EXPECT_TRUE(top->lightFlash->activeSelf()) << "the light blinks";
    EXPECT_TRUE(exit->doorEffect->activeSelf());

    // 0.65 s and then 0.1 s more give 0.75 s, one check on each side of the 0.7 s mark. Checking
    // exactly at the mark would leave the result to frame rounding.
    Run(0.65f);
    EXPECT_FALSE(exit->doorCollider->enabled());
    Run(0.1f);
    EXPECT_TRUE(exit->doorCollider->enabled()) << "the exit takes heroes 0.7 s after the clear";

    // 0.65 + 0.1 + 1.15 = 1.9 s, still short of the 2 s opening: side doors must be standing and
    // the top leaf must not have moved at all.
    Run(1.15f);  // 1.9 s
    EXPECT_TRUE(left->door->activeSelf());
    EXPECT_NEAR3(Local(top->doorLeft), leftClosed, 1e-4f);
    EXPECT_FALSE(top->arrowUp->activeSelf());
    Run(0.15f);  // 2.05 s
    EXPECT_FALSE(left->door->activeSelf()) << "side doors open at 2 s";
    EXPECT_TRUE(left->prompt->activeSelf());
    EXPECT_FALSE(right->door->activeSelf());
    EXPECT_TRUE(top->end_down->activeSelf());
    EXPECT_TRUE(top->arrowUp->activeSelf());
    EXPECT_GT(AudioMgr::Instance()->SoundingCount("door_open"), doorSounds) << "the hero is the room's first person";
    // A leaf travels 2 to negative x in 0.8 s. Only 0.05 s into the slide it must have covered
    // less than 1.9, which rules out a jump to the open position.
    EXPECT_GT(Local(top->doorLeft).x, leftClosed.x - 1.9f) << "still sliding";
    Run(0.8f);  // 2.85 s
    // 2.85 s lies just past 2 + 0.8 = 2.8 s, so from here on the end positions are compared and no
    // longer a movement.
    EXPECT_NEAR3(Local(top->doorLeft), leftClosed - eng::Vector3(2.f, 0.f, 0.f), 1e-3f);
    EXPECT_NEAR3(Local(top->doorRight), rightClosed + eng::Vector3(2.f, 0.f, 0.f), 1e-3f);
    EXPECT_NEAR3(Local(top->door), eng::Vector3(0.f, 3.3f, 0.f), 1e-3f);
    // The two wall doors open differently: the top one parts its leaves and lifts its middle piece
    // to 3.3, while the bottom one shrinks its piece to nothing in x and z and hides that piece's
    // first child.
    EXPECT_NEAR3(bottom->door->transform().localScale(), eng::Vector3(0.f, 0.1f, 0.f), 1e-3f);
    EXPECT_FALSE(bottom->door->transform().GetChild(0)->gameObject().activeSelf());
    // Steady means that the Animator is off; the light object itself is only hidden by the re-arm
    // further down.
    EXPECT_FALSE(top->lightFlash->GetComponent<eng::Animator>()->enabled()) << "the light is steady";

    // The ranked re-arm closes everything but the exit.
    level->levelReset.SendEvent();
    EXPECT_NEAR3(Local(top->doorLeft), leftClosed, 1e-4f);
    EXPECT_NEAR3(bottom->door->transform().localScale(), eng::Vector3(1.f), 1e-4f);
    EXPECT_TRUE(bottom->door->transform().GetChild(0)->gameObject().activeSelf());
    EXPECT_FALSE(top->lightFlash->activeSelf());
    EXPECT_FALSE(top->arrowUp->activeSelf());
    EXPECT_TRUE(top->end_down->activeSelf()) << "end_down keeps its state";
    EXPECT_TRUE(left->door->activeSelf());
    EXPECT_FALSE(left->prompt->activeSelf());
    EXPECT_TRUE(exit->doorCollider->enabled());
}

TEST_F(RoomFixturesTest, ARoomClearedWhileHiddenOpensItsWallDoorsAtOnceAndSilently) {
    Level* level = DoorRoom("doors_hidden");
    Run(1.f);  // nobody inside: the groups are hidden
    Door* top = DoorOf(*level, "qiang/DoorUp");
    // This is what the test stands on: with the door active in the hierarchy, the timed opening
    // would be exercised instead of the immediate one.
    ASSERT_FALSE(top->gameObject().activeInHierarchy());
    const eng::Vector3 leftClosed = Local(top->doorLeft);
    const int doorSounds = AudioMgr::Instance()->SoundingCount("door_open");
    // The checks follow without a frame in between, so the leaves must reach their end positions
    // inside this call. The light goes straight to its steady state, shown with its Animator off.
    level->PassLevel_virtualPerson();
    EXPECT_NEAR3(Local(top->doorLeft), leftClosed - eng::Vector3(2.f, 0.f, 0.f), 1e-4f);
    EXPECT_NEAR3(Local(top->door), eng::Vector3(0.f, 3.3f, 0.f), 1e-4f);
    EXPECT_TRUE(top->end_down->activeSelf());
    EXPECT_TRUE(top->lightFlash->activeSelf());
    EXPECT_FALSE(top->lightFlash->GetComponent<eng::Animator>()->enabled());
    // 3 s is longer than the whole timed opening of 2.8 s, so a sound that had merely been delayed
    // would be counted too.
    Run(3.f);
    EXPECT_EQ(AudioMgr::Instance()->SoundingCount("door_open"), doorSounds);
}

// The local z decides the side, not the name: the object called DoorUp at z 0 registers the lower
// entry point and leaves the upper one empty.
TEST_F(RoomFixturesTest, DoorSidesAndLeavesFollowThePlacement) {
    // A door at local z exactly 0 is a bottom door; a lone left leaf slides 3.
    AddMap("doors_zero", "-1");
    Level* level = Build(Scene("doors_zero", Obj("qiang", "", 0, 0, 0, Obj("DoorUp", "Room/DoorUp", 0, 0, 0))));
    Door* door = DoorOf(*level, "qiang/DoorUp");
    EXPECT_FALSE(door->isTopDoor());
    EXPECT_FALSE(level->heroPoints.pointUp);
    EXPECT_EQ(level->heroPoints.pointDown.get(), door->heroPoint_down.get());

    eng::GameObject* lone = eng::Resources::Instantiate("Room/DoorUp", eng::Vector3(0.f, 0.f, 5.f), eng::Quat::identity,
                                                        &level->transform());
    Door* loneDoor = lone->GetComponent<Door>();
    // The right leaf goes before the first frame after the instantiation, so the door meets that
    // frame with a left leaf only.
    eng::Destroy(loneDoor->doorRight.get());
    h.Step();
    // The slide grows from 2 to 3 when there is no second leaf. The room has not been cleared, so
    // the leaf's present position is still the closed one.
    EXPECT_NEAR3(loneDoor->openPosLeft(), loneDoor->doorLeft->transform().localPosition() - eng::Vector3(3.f, 0.f, 0.f), 1e-4f);
}

TEST_F(RoomFixturesTest, WalkingThroughAnOpenDoorLeadsToTheNextRoom) {
    ASSERT_TRUE(EnterFirstRoom(1));
    Level* start = room();
    // Needed for what follows: the doors open on the clear, so a room that had not passed would
    // keep the hero in.
    ASSERT_TRUE(start->pass) << "the start room has no enemies";
    Run(3.f);
    Door* top = start->transform().Find("qiang/DoorUp")->gameObject().GetComponent<Door>();
    ASSERT_NE(top, nullptr);
    // The hero is placed at the doorway's end_up object instead of being walked there. The two
    // steps let the contact be noticed before the room change is awaited.
    hero().transform().set_position(top->end_up->transform().position());
    h.Step(2);
    ASSERT_TRUE(WaitForRoom());
    EXPECT_EQ(floors().roomIndex(), 1);
    EXPECT_NE(room(), start);
    ASSERT_TRUE(room()->heroPoints.pointDown);
    // Multiplying by (1, 0, 1) drops the height, so only the place on the ground counts. Leaving
    // through the top door brings the hero to the lower entry point of the next room.
    EXPECT_NEAR3(hero().transform().position() * eng::Vector3(1.f, 0.f, 1.f),
                 room()->heroPoints.pointDown->transform().position() * eng::Vector3(1.f, 0.f, 1.f), 0.05f);
}

TEST_F(RoomFixturesTest, ObstaclesCrackAndBreak) {
    AddMap("obstacles", "-1");
    Level* level = Build(Scene("obstacles", Obj("zhangai", "", 0, 0, 0, Obj("crate", "Room/Crate", 3, 0, 3))));
    Enter(*level, eng::Vector3(0.f, 0.f, -11.f));
    Run(1.f);
    eng::GameObject* crate = &level->transform().Find("zhangai/crate")->gameObject();
    Obstacle* obstacle = crate->GetComponent<Obstacle>();
    ASSERT_NE(obstacle, nullptr);
    ASSERT_NE(crate->GetComponent<BaseObject>(), nullptr);
    EXPECT_FLOAT_EQ(obstacle->maxHp(), 10.f);
    eng::GameObject* shot = eng::GameObject::Create("shot");
    shot->set_tag("player_bullet");
    auto* shotCollider = shot->AddComponent<eng::SphereCollider>();
    eng::GameObject* stone = eng::GameObject::Create("stone");
    stone->set_tag("enemy_bullet");
    auto* stoneCollider = stone->AddComponent<eng::SphereCollider>();

    obstacle->OnTriggerEnter(*stoneCollider);
    EXPECT_EQ(obstacle->hp, 10) << "only hero shots count";
    auto& nav = eng::Engine::Current().Service<eng::NavMeshService>();
    // With 10 hp the first crack shows from the 5th hit (5 hp left) and gives way to the second at
    // the 8th (2 hp left). The two are never shown together, and no new nav mesh is requested
    // while the crate still stands.
    for (int hit = 1; hit <= 9; ++hit) {
        SCOPED_TRACE(hit);
        obstacle->OnTriggerEnter(*shotCollider);
        EXPECT_EQ(obstacle->hp, 10 - hit);
        EXPECT_EQ(obstacle->fracture1->activeSelf(), hit >= 5 && hit < 8);
        EXPECT_EQ(obstacle->fracture2->activeSelf(), hit >= 8);
        EXPECT_FALSE(nav.buildRequested());
    }
    // The ObjectPtr turns false once its object is destroyed, so it can be tested after the break.
    // The raw obstacle and crate pointers must not be used after the next hit.
    eng::ObjectPtr<Obstacle> watched = obstacle;
    obstacle->OnTriggerEnter(*shotCollider);  // the 10th (outside a frame the destruction is at once)
    EXPECT_TRUE(nav.buildRequested());
    h.Step();
    EXPECT_FALSE(watched);
    EXPECT_EQ(level->transform().Find("zhangai/crate"), nullptr) << "the BaseObject's object is gone";

    // One hp: both cracks and the break, each with its effect, in the same hit.
    eng::GameObject* weak = eng::Resources::Instantiate("Room/Crate", eng::Vector3(-3.f, 0.f, 3.f), eng::Quat::identity,
                                                        &level->transform().Find("zhangai")->gameObject().transform());
    // One hit now takes the crate from 1 hp to 0, past both crack thresholds at once. Neither
    // crack may be skipped on the way to the break.
    weak->GetComponent<Obstacle>()->hp = 1;
    h.Step();
    // Effects of the first crate may still be showing, so the check uses the difference.
    const int effects = CountShown("SmallExplosionFire");
    weak->GetComponent<Obstacle>()->OnTriggerEnter(*shotCollider);
    EXPECT_EQ(CountShown("SmallExplosionFire") - effects, 3);

    // The home editor's obstacles take no damage.
    eng::GameObject* editorCrate = eng::Resources::Instantiate("Room/Crate", eng::Vector3(0.f, 0.f, 8.f), eng::Quat::identity,
                                                               &level->transform());
    h.Step();
    run().chapterType = ChapterType::HomeEditor;
    // This is the same shot collider that damaged the other crates, so the run kind alone explains
    // the unchanged hp.
    editorCrate->GetComponent<Obstacle>()->OnTriggerEnter(*shotCollider);
    EXPECT_EQ(editorCrate->GetComponent<Obstacle>()->hp, 10);
    // The kind was set directly, without starting a run, so it is put back the same way.
    run().chapterType = ChapterType::Normal;
}
