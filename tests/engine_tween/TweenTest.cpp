#include <cmath>
#include <vector>

#include "support/EngineFixture.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenService.h"
#include "support/VectorExpect.h"

using namespace eng;

namespace {
// Tweens land within a looser tolerance than plain transform maths.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) { test::ExpectNear(a, b, eps); }

class TweenTest : public test::EngineTest {
protected:
    Transform& NewTransform(const char* name = "target") { return GameObject::Create(name)->transform(); }
    TweenService& service() { return engine->Service<TweenService>(); }
};

// Makes a tween in its first Update and notes the frame its tween completes in.
struct Maker : Component {
    Transform* target = nullptr;
    bool noteCompletion = true;  // off when the maker dies first: the call would reach a dead maker
    int64_t madeIn = -1, completedIn = -1;
    void Update() override {
        if (madeIn >= 0) return;
        madeIn = Time::frameCount();
        Tween t = Tween::LocalMoveX(*target, 1.f, 0.5f);
        if (noteCompletion) t.OnComplete([this] { completedIn = Time::frameCount(); });
    }
};
}  // namespace

TEST(Easing, EndpointsAndShapes) {
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_FLOAT_EQ(Evaluate(static_cast<Ease>(e), 0.f), 0.f) << e;
        EXPECT_FLOAT_EQ(Evaluate(static_cast<Ease>(e), 1.f), 1.f) << e;
        EXPECT_FLOAT_EQ(Evaluate(static_cast<Ease>(e), -1.f), 0.f) << e;  // clamped
        EXPECT_FLOAT_EQ(Evaluate(static_cast<Ease>(e), 2.f), 1.f) << e;
    }
    struct Case {
        Ease ease;
        float t, expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.5f, 0.5f},    {Ease::InQuart, 0.5f, 0.0625f},    {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},   {Ease::OutQuint, 0.5f, 0.96875f},  {Ease::InOutQuint, 0.75f, 0.984375f},
        {Ease::InSine, 0.5f, 0.29289322f}, {Ease::OutSine, 0.5f, 0.70710678f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},    {Ease::OutExpo, 0.5f, 0.96875f},   {Ease::InOutExpo, 0.5f, 0.5f},
        {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f}, {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::InOutElastic, 0.5f, 0.5f},
    };
    for (const Case& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease);
    // Elastic curves overshoot past the end value.
    float peak = 0.f;
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, Evaluate(Ease::OutElastic, i / 100.f));
    EXPECT_GT(peak, 1.f);
}

TEST_F(TweenTest, TimeCountsFromTheFrameAfterTheTweenWasMade) {
    Transform& t = NewTransform();
    int completions = 0;
    Tween h = Tween::LocalMove(t, {0, 10, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    EXPECT_TRUE(h.IsActive());
    EXPECT_TRUE(Tween::IsTweening(t));
    Step(15);
    ExpectNear(t.localPosition(), {0, 5, 0});
    Step(14);
    EXPECT_EQ(completions, 0);
    Step(1);
    ExpectNear(t.localPosition(), {0, 10, 0}, 1e-6f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(h.IsActive());
    EXPECT_FALSE(Tween::IsTweening(t));
    Step(5);
    EXPECT_EQ(completions, 1);

    // Made inside a frame: 0.5 s later is 30 frames later, like a routine wait.
    Maker* m = GameObject::Create("maker")->AddComponent<Maker>();
    m->target = &NewTransform("other");
    Step(40);
    ASSERT_GE(m->madeIn, 0);
    EXPECT_EQ(m->completedIn, m->madeIn + 30);
}

TEST_F(TweenTest, WorldLocalRelativeAndSingleAxisMoves) {
    Transform& parent = NewTransform("parent");
    parent.set_position({10, 0, 0});
    Transform& child = GameObject::Create("child", &parent)->transform();
    Tween::Move(child, {12, 0, 0}, 0.2f);
    Transform& lifted = NewTransform("lifted");
    lifted.set_localPosition({0, 5, 0});
    Tween::LocalMove(lifted, {0, 100, 0}, 0.2f).SetRelative();
    // A one-axis move leaves the other axes to other code.
    Transform& walker = NewTransform("walker");
    Tween::MoveY(walker, 3.f, 0.2f).SetEase(Ease::Linear);
    for (int i = 0; i < 12; ++i) {
        walker.Translate({1, 0, 0}, Space::World);
        Step();
    }
    ExpectNear(child.localPosition(), {2, 0, 0});
    ExpectNear(lifted.localPosition(), {0, 105, 0});
    ExpectNear(walker.position(), {12, 3, 0});
}

TEST_F(TweenTest, RotationsShortWayBeyond360AndWholeTurns) {
    // Fast: from yaw 0 to yaw 270 turns -90 degrees.
    Transform& fast = NewTransform("fast");
    Tween::Rotate(fast, {0, 270, 0}, 1.f).SetEase(Ease::Linear);
    // Beyond 360: two whole turns.
    Transform& wind = NewTransform("wind");
    Tween::LocalRotate(wind, {0, 720, 0}, 1.f, RotateMode::Beyond360).SetEase(Ease::Linear);
    // A relative whole turn looping for ever, as a spinning coin.
    Transform& coin = NewTransform("coin");
    coin.set_localEulerAngles({0, 30, 0});
    Tween::LocalRotate(coin, {0, 360, 0}, 2.f, RotateMode::Beyond360)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(-1);
    auto yaw = [](const Quaternion& q, float expected) {
        EXPECT_NEAR(Mathf::DeltaAngle(expected, Quat::EulerAngles(q).y), 0.f, 0.05f) << expected;
    };
    Step(15);
    yaw(wind.localRotation(), 180.f);
    Step(15);
    yaw(fast.rotation(), 315.f);
    yaw(wind.localRotation(), 0.f);  // one whole turn done
    Step(15);
    yaw(wind.localRotation(), 180.f);  // 540
    Step(15);
    yaw(fast.rotation(), 270.f);
    Step(90);  // 2.5 s into the coin's loops: a quarter of a turn into the second one
    yaw(coin.localRotation(), 120.f);
    EXPECT_TRUE(Tween::IsTweening(coin));
}

TEST_F(TweenTest, PunchAndShakeReturnToTheStartAndLeaveGameRollsAlone) {
    Transform& marker = NewTransform("marker");
    marker.set_localPosition({1, 2, 3});
    Tween::PunchPosition(marker, {1, 1, 1}, 0.2f);
    Transform& cam = NewTransform("camera");
    cam.set_localEulerAngles({10, 20, 0});
    const Quaternion camStart = cam.localRotation();
    Tween::ShakeRotation(cam, {0, 0, 0.8f}, 1.f);

    Random::InitState(77);
    const uint32_t expected = Random::NextU32();
    Random::InitState(77);
    Step();
    const Vector3 first = marker.localPosition() - Vector3(1, 2, 3);
    EXPECT_GT(first.x, 0.f);  // the first swing goes the punch's way, on every axis alike
    ExpectNear(first, Vector3(first.x), 1e-5f);
    float maxPunch = 0.f, maxRoll = 0.f;
    for (int i = 0; i < 70; ++i) {
        Step();
        maxPunch = std::max(maxPunch, std::fabs(marker.localPosition().x - 1.f));
        const Quaternion off = glm::inverse(camStart) * cam.localRotation();
        ExpectNear(off * Vec3::forward, Vec3::forward, 1e-5f);  // rolls about its own Z only
        maxRoll = std::max(maxRoll, Quat::Angle(camStart, cam.localRotation()));
    }
    EXPECT_LE(maxPunch, 1.f);
    EXPECT_GT(maxPunch, 0.1f);
    EXPECT_GT(maxRoll, 0.05f);
    EXPECT_LE(maxRoll, 0.8f + 1e-3f);
    ExpectNear(marker.localPosition(), {1, 2, 3}, 1e-6f);
    EXPECT_LT(Quat::Angle(cam.localRotation(), camStart), 1e-3f);
    EXPECT_FALSE(Tween::IsTweening(cam));
    EXPECT_EQ(Random::NextU32(), expected);
}

TEST_F(TweenTest, ValueTweensCallEveryStepAndEndWithTheirTarget) {
    std::vector<float> mask;
    Tween::Value(226.f, 4000.f, 0.5f, [&](float v) { mask.push_back(v); }).SetEase(Ease::Linear);
    Vector4 colour(0.f);
    Tween::Value(Vector4(1, 1, 1, 1), Vector4(1, 0, 0, 0), 0.5f, [&](const Vector4& c) { colour = c; });
    Vector3 offset(0.f);
    Tween::Value(Vector3(0.f), Vector3(2, 4, 6), 0.25f, [&](const Vector3& v) { offset = v; });
    Step(31);
    ASSERT_EQ(mask.size(), 30u);  // one per frame
    EXPECT_NEAR(mask[14], 226.f + (4000.f - 226.f) / 2.f, 0.5f);
    EXPECT_FLOAT_EQ(mask.back(), 4000.f);
    EXPECT_EQ(colour, Vector4(1, 0, 0, 0));
    EXPECT_EQ(offset, Vector3(2, 4, 6));

    // A value tween bound to an object stops calling once the object is gone.
    struct Panel : Component {
        float alpha = 1.f;
    };
    Panel* panel = GameObject::Create("panel")->AddComponent<Panel>();
    int steps = 0;
    bool completed = false;
    Tween fade = Tween::Value(1.f, 0.f, 1.f, [&steps, panel](float a) {
                         panel->alpha = a;
                         ++steps;
                     })
                     .SetTarget(*panel)
                     .OnComplete([&] { completed = true; });
    Step(10);
    EXPECT_TRUE(Tween::IsTweening(*panel));
    Destroy(&panel->gameObject());
    const int before = steps;
    Step(60);
    EXPECT_EQ(steps, before);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(TweenTest, PathsBySpeedFacingAlongThePathAndSmoothCurves) {
    Transform& shot = NewTransform("shot");
    bool landed = false;
    // 4 along +Z then 3 along +X: 7 units at 7 per second.
    Tween::Path(shot, {{0, 0, 4}, {3, 0, 4}}, 7.f)
        .SetSpeedBased()
        .SetOrientToPath()
        .SetEase(Ease::Linear)
        .OnComplete([&] { landed = true; });
    Step(30);
    ExpectNear(shot.position(), {0, 0, 3.5f});
    ExpectNear(shot.forward(), Vec3::forward);
    Step(24);
    ExpectNear(shot.position(), {2.3f, 0, 4});
    ExpectNear(shot.forward(), Vec3::right);
    EXPECT_FALSE(landed);
    Step(6);
    ExpectNear(shot.position(), {3, 0, 4}, 1e-5f);
    EXPECT_TRUE(landed);

    // A smooth arc through a raised midpoint passes through it and ends at the last point.
    Transform& lob = NewTransform("lob");
    Tween::Path(lob, {{2, 2, 0}, {4, 0, 0}}, 1.f, PathType::CatmullRom).SetEase(Ease::Linear);
    float nearest = 1e9f;
    for (int i = 0; i < 60; ++i) {
        Step();
        nearest = std::min(nearest, Vec3::Distance(lob.position(), {2, 2, 0}));
    }
    EXPECT_LT(nearest, 0.1f);
    ExpectNear(lob.position(), {4, 0, 0}, 1e-5f);

    EXPECT_FALSE(Tween::Path(lob, {}, 1.f).IsActive());
    EXPECT_EQ(log.errors(), 1);
}

TEST_F(TweenTest, DelayYoyoAndEndlessLoops) {
    Transform& yoyo = NewTransform("yoyo");
    int yoyoDone = 0;
    Tween::LocalMoveX(yoyo, 1.f, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++yoyoDone; });
    Transform& restart = NewTransform("restart");
    Tween::LocalMoveX(restart, 1.f, 0.5f).SetEase(Ease::Linear).SetLoops(-1);
    Transform& late = NewTransform("late");
    Tween::LocalMoveX(late, 1.f, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f).SetRelative();
    // Where the delayed tween starts from is taken after its delay.
    Step(15);
    EXPECT_NEAR(yoyo.localPosition().x, 0.5f, 1e-4f);
    late.set_localPosition({10, 0, 0});
    Step(15);
    EXPECT_NEAR(yoyo.localPosition().x, 1.f, 1e-4f);
    EXPECT_NEAR(late.localPosition().x, 10.f, 1e-6f);
    Step(15);
    EXPECT_NEAR(yoyo.localPosition().x, 0.5f, 1e-4f);  // on the way back
    EXPECT_NEAR(restart.localPosition().x, 0.5f, 1e-4f);
    EXPECT_NEAR(late.localPosition().x, 10.5f, 1e-4f);
    Step(15);
    EXPECT_NEAR(yoyo.localPosition().x, 0.f, 1e-5f);
    EXPECT_EQ(yoyoDone, 1);
    EXPECT_NEAR(late.localPosition().x, 11.f, 1e-5f);
    Step(10);
    EXPECT_NEAR(restart.localPosition().x, 10.f / 30.f, 1e-3f);
    EXPECT_TRUE(Tween::IsTweening(restart));

    // Speed-based with an endless yoyo: 4 units at 2 per second, there and back.
    Transform& ball = NewTransform("ball");
    Tween::Move(ball, {4, 0, 0}, 2.f).SetSpeedBased().SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Step(120);
    EXPECT_NEAR(ball.position().x, 4.f, 1e-3f);
    Step(60);
    EXPECT_NEAR(ball.position().x, 2.f, 1e-3f);
    Step(60);
    EXPECT_NEAR(ball.position().x, 0.f, 1e-3f);
}

TEST_F(TweenTest, FrozenAtTimeScaleZeroUnlessUnscaled) {
    Transform& scaled = NewTransform("scaled");
    Transform& unscaled = NewTransform("unscaled");
    Transform& delayed = NewTransform("delayed");
    Tween::Scale(scaled, 2.f, 0.5f).SetEase(Ease::Linear);
    Tween::Scale(unscaled, 2.f, 0.5f).SetEase(Ease::Linear).SetUnscaled();
    Tween::Scale(delayed, 2.f, 0.1f).SetDelay(0.2f).SetUnscaled(false);
    Time::set_timeScale(0.f);
    Step(60);
    ExpectNear(scaled.localScale(), Vec3::one, 1e-6f);
    ExpectNear(delayed.localScale(), Vec3::one, 1e-6f);
    ExpectNear(unscaled.localScale(), {2, 2, 2}, 1e-6f);
    Time::set_timeScale(1.f);
    Step(15);
    ExpectNear(scaled.localScale(), {1.5f, 1.5f, 1.5f});
    EXPECT_TRUE(Tween::IsTweening(delayed));
}

TEST_F(TweenTest, KillWhereItIsOrAtTheEnd) {
    Transform& a = NewTransform("a");
    Transform& b = NewTransform("b");
    int aDone = 0, bDone = 0;
    Tween ha = Tween::LocalMoveX(a, 1.f, 1.f).SetEase(Ease::Linear).OnComplete([&] { ++aDone; });
    Tween::LocalMoveX(b, 1.f, 1.f).SetEase(Ease::Linear).OnComplete([&] { ++bDone; });
    Tween::Scale(b, 3.f, 1.f).OnComplete([&] { ++bDone; });
    Step(30);
    ha.Kill();
    EXPECT_FALSE(ha.IsActive());
    EXPECT_EQ(Tween::Kill(b.gameObject(), true), 2);  // an object's kill takes its transform's tweens
    ExpectNear(b.localPosition(), {1, 0, 0}, 1e-6f);
    ExpectNear(b.localScale(), {3, 3, 3}, 1e-6f);
    EXPECT_EQ(bDone, 2);
    Step(60);
    EXPECT_NEAR(a.localPosition().x, 0.5f, 1e-4f);
    EXPECT_EQ(aDone, 0);
    ha.Kill(true);  // a dead handle does nothing
    EXPECT_EQ(aDone, 0);

    // Completing a tween that is still in its delay takes its start and end then.
    Transform& c = NewTransform("c");
    c.set_localPosition({5, 0, 0});
    int cDone = 0;
    Tween::LocalMove(c, {1, 0, 0}, 1.f).SetRelative().SetDelay(3.f).OnComplete([&] { ++cDone; });
    EXPECT_EQ(Tween::Kill(c, true), 1);
    ExpectNear(c.localPosition(), {6, 0, 0}, 1e-6f);
    EXPECT_EQ(cDone, 1);
    EXPECT_EQ(Tween::Kill(c), 0);
}

TEST_F(TweenTest, CallsMayKillAndMakeTweens) {
    Transform& t = NewTransform();
    int done = 0;
    std::vector<float> xs;
    // Completing itself from its own step call completes once.
    Tween self;
    self = Tween::LocalMoveX(t, 1.f, 1.f).SetEase(Ease::Linear).OnUpdate([&] {
        if (t.localPosition().x > 0.25f) self.Kill(true);
    });
    self.OnComplete([&] {
        ++done;
        // Chain the next move on the same target from the completion.
        Tween::LocalMoveX(t, 0.f, 0.1f).OnUpdate([&] { xs.push_back(t.localPosition().x); });
    });
    Step(25);
    EXPECT_EQ(done, 1);
    ASSERT_FALSE(xs.empty());
    EXPECT_FLOAT_EQ(xs.front(), 1.f);  // the chained move starts where the first one was completed
    EXPECT_FLOAT_EQ(xs.back(), 0.f);
    EXPECT_FALSE(Tween::IsTweening(t));
}

TEST_F(TweenTest, DestroyedTargetsEndSilentlyAndMakersDoNotOwnTweens) {
    Transform& doomed = NewTransform("doomed");
    bool completed = false;
    Tween h = Tween::Move(doomed, {5, 0, 0}, 1.f).OnComplete([&] { completed = true; });
    Tween::ShakeScale(doomed, 1.f, 1.f);
    Step(10);
    Destroy(&doomed.gameObject());
    EXPECT_FALSE(h.IsActive());
    Step(70);
    EXPECT_FALSE(completed);
    EXPECT_EQ(service().activeCount(), 0u);

    // The tween a component starts keeps going after the component's object is destroyed.
    Maker* m = GameObject::Create("maker")->AddComponent<Maker>();
    Transform& target = NewTransform("survivor");
    m->target = &target;
    m->noteCompletion = false;
    Step(2);
    Destroy(&m->gameObject());
    Step(40);
    EXPECT_NEAR(target.localPosition().x, 1.f, 1e-6f);
    EXPECT_EQ(log.errors(), 0);
}

TEST_F(TweenTest, BadSettingsAreReportedAndRunSafely) {
    Transform& t = NewTransform();
    Tween bad = Tween::LocalMoveX(t, 2.f, -1.f);
    EXPECT_EQ(log.errors(), 1);
    Tween::PunchScale(t, Vec3::one, 0.5f).SetSpeedBased();
    Tween::Scale(t, 2.f, 1.f).SetTarget(t.gameObject());
    Tween::Move(t, Vec3::one, 0.f).SetSpeedBased();  // speed 0
    Step();
    EXPECT_EQ(log.errors(), 4);
    EXPECT_NEAR(t.localPosition().x, 1.f, 1e-6f);  // the zero-duration moves jumped to their ends
    EXPECT_FALSE(bad.IsActive());
}

TEST_F(TweenTest, FinishedRecordsAreReused) {
    std::vector<Transform*> ts;
    for (int i = 0; i < 50; ++i) ts.push_back(&NewTransform());
    for (Transform* t : ts) Tween::LocalMoveX(*t, 1.f, 0.1f);
    Step(10);
    const size_t pool = service().poolSize();
    EXPECT_EQ(pool, 50u);
    EXPECT_EQ(service().activeCount(), 0u);
    for (Transform* t : ts) Tween::LocalMoveX(*t, 0.f, 0.1f).SetLoops(3, LoopType::Yoyo);
    Step(40);
    EXPECT_EQ(service().poolSize(), pool);
}

TEST_F(TweenTest, KillAndIsTweeningReachExactlyTheTargetsTweens) {
    // Enough targets to grow the target index several times; killing every third one moves
    // entries around inside it, and the rest must still be found.
    std::vector<Transform*> ts;
    for (int i = 0; i < 300; ++i) {
        ts.push_back(&NewTransform());
        Tween::LocalMoveX(*ts.back(), 1.f, 10.f);
        if (i % 2 == 0) Tween::Scale(*ts.back(), 2.f, 10.f);
    }
    Step();
    for (size_t i = 0; i < ts.size(); i += 3) EXPECT_EQ(Tween::Kill(*ts[i]), i % 2 == 0 ? 2 : 1) << i;
    Step();  // the killed records go back to the pool
    for (size_t i = 0; i < ts.size(); ++i) EXPECT_EQ(Tween::IsTweening(*ts[i]), i % 3 != 0) << i;
    // Reused records belong to their new targets only.
    for (size_t i = 0; i < ts.size(); i += 3) Tween::LocalMoveY(*ts[i], 1.f, 10.f);
    for (size_t i = 1; i < ts.size(); i += 3) EXPECT_EQ(Tween::Kill(*ts[i]), i % 2 == 0 ? 2 : 1) << i;
    for (size_t i = 0; i < ts.size(); ++i) EXPECT_EQ(Tween::IsTweening(*ts[i]), i % 3 != 1) << i;

    // A value tween moved from one target to another answers to the last one.
    GameObject& first = *GameObject::Create("first");
    GameObject& second = *GameObject::Create("second");
    Tween::Value(0.f, 1.f, 1.f, [](float) {}).SetTarget(first).SetTarget(second);
    EXPECT_FALSE(Tween::IsTweening(first));
    EXPECT_EQ(Tween::Kill(first), 0);
    EXPECT_EQ(Tween::Kill(second), 1);
}

TEST_F(TweenTest, KillingAnObjectCompletesInOrderOfMaking) {
    // Value tweens filed under the object late and out of order, and a move of its transform
    // made between them: completions come in the order the tweens were made.
    GameObject& g = *GameObject::Create("panel");
    std::vector<int> done;
    Tween v1 = Tween::Value(0.f, 1.f, 1.f, [](float) {}).OnComplete([&] { done.push_back(1); });
    Tween::LocalMoveX(g.transform(), 1.f, 1.f).OnComplete([&] {
        done.push_back(2);
        Tween::Scale(g.transform(), 2.f, 1.f);  // made by a completion: left running
    });
    Tween v3 = Tween::Value(0.f, 1.f, 1.f, [](float) {}).OnComplete([&] { done.push_back(3); });
    v3.SetTarget(g);
    v1.SetTarget(g);
    EXPECT_EQ(Tween::Kill(g, true), 3);
    EXPECT_EQ(done, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(Tween::IsTweening(g.transform()));

    // A completion that kills the same target again takes the rest; each is killed once.
    Transform& t = NewTransform("again");
    int silent = 0;
    Tween::LocalMoveX(t, 1.f, 1.f).OnComplete([&] { silent = Tween::Kill(t); });
    Tween::LocalMoveY(t, 1.f, 1.f).OnComplete([&] { ADD_FAILURE() << "killed without completion"; });
    Tween::LocalMoveZ(t, 1.f, 1.f).OnComplete([&] { ADD_FAILURE() << "killed without completion"; });
    EXPECT_EQ(Tween::Kill(t, true), 1);
    EXPECT_EQ(silent, 2);
    EXPECT_FALSE(Tween::IsTweening(t));
}
