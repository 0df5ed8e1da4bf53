/*
 * Steps the engine through particle effects, lines and lightning bolts and checks their playing
 * state and end points. Times are counted in steps of 1/60 s, so 30 steps are half a second.
 * Positions are compared in world space after the object has been moved and turned.
 */
#include "support/EngineFixture.h"
#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleEffect.h"
#include "support/VectorExpect.h"

using namespace eng;

namespace {
using test::ExpectNear;

class EffectsAndLinesTest : public test::EngineTest {
protected:
    // Turns playOnAwake off for tests that call Play themselves. It is on by default, which the
    // flame further down relies on.
    ParticleEffect* Effect(const char* name, Transform* parent, bool shown = true) {
        GameObject* g = GameObject::Create(name, parent, shown);
        auto* p = g->AddComponent<ParticleEffect>();
        p->playOnAwake = false;
        return p;
    }
};
}  // namespace

TEST_F(EffectsAndLinesTest, EffectsPlayWithTheirChildrenForTheirDuration) {
    ParticleEffect* hit = Effect("hit", nullptr);
    ParticleEffect* spark = Effect("spark", &hit->transform());
    ParticleEffect* hidden = Effect("hidden", &hit->transform(), false);
    // Smoke hangs under spark, not under hit, so it shows that Play and Stop reach deeper than
    // direct children.
    ParticleEffect* smoke = Effect("smoke", &spark->transform());
    smoke->loop = true;
    hit->duration = 0.5f;
    hit->Play();
    EXPECT_TRUE(hit->isPlaying());
    EXPECT_TRUE(spark->isPlaying());
    EXPECT_TRUE(smoke->isPlaying());
    EXPECT_FALSE(hidden->isPlaying());
    // 30 steps make 0.5 s, exactly the duration given to hit.
    Step(30);
    EXPECT_FALSE(hit->isPlaying());
    EXPECT_TRUE(spark->isPlaying());  // its own duration is 1 s
    Step(30);
    EXPECT_FALSE(spark->isPlaying());
    EXPECT_TRUE(smoke->isPlaying());
    // The stop travels down to smoke even though hit and spark have already run out.
    hit->Stop();
    EXPECT_FALSE(smoke->isPlaying());

    // With playOnAwake an effect starts afresh each time it is shown and stops when hidden.
    GameObject* fire = GameObject::Create("fire");
    auto* flame = fire->AddComponent<ParticleEffect>();
    flame->loop = true;
    // No Play call was made: adding the component to a shown object started it.
    EXPECT_TRUE(flame->isPlaying());
    Step(20);
    fire->SetActive(false);
    EXPECT_FALSE(flame->isPlaying());
    fire->SetActive(true);
    EXPECT_TRUE(flame->isPlaying());
    // 20 steps had been played before hiding, so a time of 0 means a restart, not a resume.
    EXPECT_FLOAT_EQ(flame->time(), 0.f);
}

TEST_F(EffectsAndLinesTest, LinePointsInLocalOrWorldSpace) {
    GameObject* g = GameObject::Create("warning");
    g->transform().set_position({10, 0, 0});
    g->transform().set_rotation(Quat::Euler(0, 90, 0));
    auto* line = g->AddComponent<LineRenderer>();
    line->useWorldSpace = false;
    const Vector3 pts[] = {{0, 0, 0}, {0, 0, 2}, {1, 0, 2}};
    line->SetPositions(pts);
    EXPECT_EQ(line->positionCount(), 3);
    // A yaw of 90 degrees turns local +z into world +x: (0, 0, 2) becomes (2, 0, 0), and adding
    // the position (10, 0, 0) gives (12, 0, 0).
    ExpectNear(line->WorldPosition(1), {12, 0, 0});
    // The flag only changes how the stored points are read; the points themselves are not
    // converted.
    line->useWorldSpace = true;
    ExpectNear(line->WorldPosition(1), {0, 0, 2});

    // Three points have indexes 0 to 2. This call and the negative count each log one error and
    // leave the points as they were.
    line->SetPosition(3, {9, 9, 9});
    line->set_positionCount(-1);
    EXPECT_EQ(log.errors(), 2);
    EXPECT_EQ(line->positionCount(), 3);
    line->set_positionCount(0);
    EXPECT_EQ(line->positionCount(), 0);

    // A laser's end is local: it turns with its object.
    auto* laser = g->AddComponent<LaserLine>();
    laser->SetStartAndEndPoints({0, 0, 0}, {0, 0, 5});
    ExpectNear(laser->worldStart(), {10, 0, 0});
    ExpectNear(laser->worldEnd(), {15, 0, 0});
}

TEST_F(EffectsAndLinesTest, LightningFollowsItsEndsAndOutlivesThem) {
    GameObject* hero = GameObject::Create("hero");
    GameObject* enemy = GameObject::Create("enemy");
    enemy->transform().set_position({5, 0, 0});
    auto* bolt = GameObject::Create("bolt")->AddComponent<LightningLine>();
    bolt->set_start(&hero->transform());
    bolt->set_target(&enemy->transform());
    Step();
    enemy->transform().set_position({6, 0, 1});
    // No step has run since the enemy moved, so the position is read live from the target.
    ExpectNear(bolt->targetPosition(), {6, 0, 1});
    Step();
    Destroy(enemy);
    // The target turns null at once, with no step in between, while the bolt keeps the last place
    // it saw, (6, 0, 1).
    EXPECT_EQ(bolt->target(), nullptr);
    ExpectNear(bolt->targetPosition(), {6, 0, 1});
    ExpectNear(bolt->startPosition(), {0, 0, 0});
    // One more step with the target gone has to pass without touching the destroyed object.
    Step();
}
