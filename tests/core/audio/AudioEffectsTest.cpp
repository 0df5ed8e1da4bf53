// Sounds by name with their per-name pools, the cap of five and the two switches; pooled
// effects with their reuse, rotations and stale pool entries.
#include "support/AppFixture.h"
#include "support/CanvasFixture.h"
#include "core/audio/AudioMgr.h"
#include "core/audio/ButtonAudioPlay.h"
#include "core/effects/EffectItem.h"
#include "core/effects/EffectManager.h"
#include "core/audio/Sound.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Selectable.h"

using namespace app_test;

namespace {

// Drives the sound manager and the effect manager through their public calls, then checks the
// scene objects, pool counts and log they leave behind. The audio tests run in a booted
// application and find pooled players as named children of the manager. The effect tests need only
// a bare harness, one manager and two templates they register themselves. Both halves advance time
// with Step and RunFor, so a pooled object comes back only after a test has run long enough for
// it.
class AudioTest : public AppTest {
protected:
    AudioMgr& audio() { return *AudioMgr::Instance(); }
    // Player objects of that name under the manager.
    std::vector<eng::GameObject*> Players(std::string_view name) {
        std::vector<eng::GameObject*> out;
        // Playing and idle players both match, so the size of the result is the number ever
        // created. The tests take the order of children as the order of creation: players[0] is
        // the oldest.
        for (eng::Transform* t : audio().transform().children())
            if (t->gameObject().name() == name) out.push_back(&t->gameObject());
        return out;
    }
};

}  // namespace

TEST_F(AudioTest, SoundSwitchOffPlaysAndCreatesNothing) {
    ASSERT_TRUE(booted);
    // A stored 1 means off and 0 means on. Writing the preference directly, past the manager's
    // setter, shows that Play obeys the stored value.
    eng::PlayerPrefs::SetInt("audioSwitch", 1);
    audio().Play("Hitted_Body");
    EXPECT_TRUE(Players("Hitted_Body").empty());
    EXPECT_EQ(audio().SoundingCount("Hitted_Body"), 0);
    audio().set_AudioSwitch(0);
    audio().Play("Hitted_Body");
    EXPECT_EQ(Players("Hitted_Body").size(), 1u);

    // The switch is on by now, so it is the unknown name, not the switch, that stops this call.
    audio().Play("NoSuchSound");
    EXPECT_TRUE(Players("NoSuchSound").empty());
    EXPECT_TRUE(h.log().Contains("NoSuchSound"));
}

TEST_F(AudioTest, AtMostFiveOfANameSoundAndTheOldestIsReused) {
    ASSERT_TRUE(booted);
    // Calls 1 to 5 fill the cap and call 6 has to take over a player. The step after each call
    // gives the players different start times, without which no player would be the oldest.
    for (int i = 1; i <= 6; ++i) {
        audio().Play("Hitted_Body");
        EXPECT_LE(audio().SoundingCount("Hitted_Body"), 5) << i;
        h.Step();
    }
    const auto players = Players("Hitted_Body");
    EXPECT_EQ(players.size(), 5u) << "the sixth call reused an idle player";
    EXPECT_EQ(audio().SoundingCount("Hitted_Body"), 5);
    EXPECT_EQ(audio().IdleCount("Hitted_Body"), 0);
    // The reused one is the first, started again from its beginning.
    EXPECT_LT(players[0]->GetComponent<eng::AudioSource>()->time(),
              players[1]->GetComponent<eng::AudioSource>()->time());

    // Handed back after the clip's length (0.3 s) of game time, not before.
    eng::Time::set_timeScale(0.f);
    // Two seconds is far beyond the 0.3 s clip, but at time scale 0 no game time passes, so all
    // five stay in use.
    h.RunFor(2.f);
    EXPECT_EQ(audio().SoundingCount("Hitted_Body"), 5);
    eng::Time::set_timeScale(1.f);
    h.RunFor(0.35f);
    EXPECT_EQ(audio().SoundingCount("Hitted_Body"), 0);
    EXPECT_EQ(audio().IdleCount("Hitted_Body"), 5);
    EXPECT_EQ(Players("Hitted_Body").size(), 5u) << "players are never destroyed";
}

TEST_F(AudioTest, AReusedPlayerKeepsItsFirstVolume) {
    ASSERT_TRUE(booted);
    audio().Play("levelup", 0.3f);
    // The first run has to end here. If the player were still sounding, the second call would
    // create another and the size check would fail.
    h.RunFor(1.3f);
    audio().Play("levelup", 1.f);
    const auto players = Players("levelup");
    ASSERT_EQ(players.size(), 1u);
    EXPECT_FLOAT_EQ(players[0]->GetComponent<eng::AudioSource>()->volume(), 0.3f);
    EXPECT_TRUE(players[0]->GetComponent<eng::AudioSource>()->isPlaying());
}

TEST_F(AudioTest, MusicFollowsItsSwitch) {
    ASSERT_TRUE(booted);
    eng::AudioSource& music = *audio().musicSource();
    EXPECT_EQ(music.clip()->name, "backgroundmusic");
    EXPECT_FLOAT_EQ(music.volume(), 0.8f);
    EXPECT_TRUE(music.loop());

    audio().set_MusicSwitch(1);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(eng::PlayerPrefs::GetInt("ausicSwitch"), 1);
    // With the switch off, a new track is only remembered as the clip. Switching back on then
    // starts that track, not the one that played before.
    audio().PlayBG("example_loop");
    EXPECT_EQ(music.clip()->name, "example_loop");
    EXPECT_FALSE(music.isPlaying());
    audio().set_MusicSwitch(0);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(music.clip()->name, "example_loop");

    // Muting differs from the switch: the source keeps running silently, while StopBG really ends
    // it.
    audio().set_BgMusicMute(true);
    EXPECT_TRUE(music.mute());
    EXPECT_TRUE(music.isPlaying());
    audio().StopBG();
    EXPECT_FALSE(music.isPlaying());
}

TEST_F(AudioTest, ASecondManagerGivesWay) {
    ASSERT_TRUE(booted);
    AudioMgr* first = AudioMgr::Instance();
    eng::GameObject* extra = eng::GameObject::Create("ExtraAudio");
    extra->AddComponent<AudioMgr>();
    // The newcomer gets one frame to withdraw, and its whole root object has to go, not just the
    // component.
    h.Step();
    EXPECT_EQ(AudioMgr::Instance(), first);
    EXPECT_EQ(CountRoots("ExtraAudio"), 0);
}

TEST_F(AudioTest, AButtonWithTheClickSoundPlaysItOncePerClick) {
    ASSERT_TRUE(booted);
    eng::GameObject* bt = eng::CreateUIObject("Bt", &panels().panel_uilogo->transform());
    eng::RectTransform::Of(*bt).set_sizeDelta({200, 100});
    bt->AddComponent<eng::Image>();
    bt->AddComponent<eng::Button>();
    bt->AddComponent<ButtonAudioPlay>();
    h.Step();
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UILogo/Bt"));
    EXPECT_EQ(audio().SoundingCount("Button_Click_Small"), 1);
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UILogo/Bt"));
    // The first click's sound has not been handed back yet, so the two overlap. A click that
    // played twice would give more than 2.
    EXPECT_EQ(audio().SoundingCount("Button_Click_Small"), 2);
}

namespace {

// The effect manager on its own, with test templates: a particle burst of 0.5 s whose template
// is turned 45 degrees, and an animated one whose state lasts 0.25 s.
class EffectTest : public ::testing::Test {
protected:
    // Templates are registered with the "Effect/" prefix, while the tests pass Play the bare name.
    EffectTest() {
        eng::Resources::RegisterTemplate("Effect/TestBurst", [] {
            eng::GameObject* go = eng::GameObject::Create("TestBurst");
            go->transform().set_eulerAngles({0.f, 45.f, 0.f});
            auto* p = go->AddComponent<eng::ParticleEffect>();
            p->duration = 0.5f;
            // With automatic start off, a burst can only be playing because the manager started
            // it.
            p->playOnAwake = false;
            return go;
        });
        eng::Resources::RegisterTemplate("Effect/TestAnim", [] {
            eng::GameObject* go = eng::GameObject::Create("TestAnim");
            go->AddComponent<eng::Animator>()->AddState("Play", 0.25f);
            return go;
        });
        mgr = eng::GameObject::Create("EffectManager")->AddComponent<EffectManager>();
    }
    ~EffectTest() override {
        eng::Resources::UnregisterTemplate("Effect/TestBurst");
        eng::Resources::UnregisterTemplate("Effect/TestAnim");
    }
    static float Yaw(const eng::GameObject* go) { return go->transform().eulerAngles().y; }

    // As a member, the harness exists before the constructor body creates objects and outlives the
    // destructor body that removes the templates.
    test::Harness h;
    EffectManager* mgr = nullptr;
};

}  // namespace

TEST_F(EffectTest, InstancesAreReusedOnceTheirRunHasEnded) {
    eng::GameObject* a = mgr->Play("TestBurst", {1, 0, 0});
    // This head start makes the first burst end before the second, which decides which one is
    // handed out again below.
    h.Step(3);
    eng::GameObject* b = mgr->Play("TestBurst", {2, 0, 0});
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b) << "both play at once";
    EXPECT_TRUE(a->GetComponent<eng::ParticleEffect>()->isPlaying());
    EXPECT_EQ(a->name(), "TestBurst");
    EXPECT_TRUE(a->transform().IsChildOf(mgr->transform()));
    h.RunFor(0.55f);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(mgr->IdleCount("TestBurst"), 2);
    eng::GameObject* c = mgr->Play("TestBurst", {3, 0, 0});
    EXPECT_EQ(c, a) << "the first one returned";
    EXPECT_TRUE(c->activeSelf());
    EXPECT_EQ(c->transform().position(), eng::Vector3(3, 0, 0));

    // An animated effect lasts its state's length.
    eng::GameObject* anim = mgr->Play("TestAnim", {0, 0, 0});
    // The state lasts 0.25 s: at 0.2 s the effect is still active, and at 0.3 s it has been
    // switched off.
    h.RunFor(0.2f);
    EXPECT_TRUE(anim->activeSelf());
    h.RunFor(0.1f);
    EXPECT_FALSE(anim->activeSelf());
}

TEST_F(EffectTest, RotationsKeepTurnOrFollowTheCaller) {
    const eng::Quaternion turned = eng::Quat::Euler(0.f, 120.f, 0.f);
    eng::GameObject* kept = mgr->Play("TestBurst", {0, 0, 0});
    EXPECT_NEAR(Yaw(kept), 45.f, 1e-3f) << "a new instance keeps the template's rotation";
    h.RunFor(0.55f);
    EXPECT_EQ(mgr->Play("TestBurst", {0, 0, 0}, turned), kept);
    EXPECT_NEAR(Yaw(kept), 120.f, 1e-3f);
    h.RunFor(0.55f);
    EXPECT_EQ(mgr->Play("TestBurst", {0, 0, 0}), kept);
    EXPECT_NEAR(Yaw(kept), 120.f, 1e-3f) << "a reused one keeps its last rotation";

    // The previous call left the first instance playing, so this one is new. The flag asks for a
    // random turn, so only its form can be checked: x at 90 and y a whole number. A y of 137.4
    // would leave 0.4 and fail.
    eng::GameObject* random = mgr->Play("TestBurst", {0, 0, 0}, true, &mgr->transform());
    const eng::Vector3 e = random->transform().eulerAngles();
    EXPECT_NEAR(e.x, 90.f, 1e-2f);
    EXPECT_NEAR(e.y - std::round(e.y), 0.f, 1e-2f) << "a whole degree";
    eng::GameObject* both = mgr->Play("TestBurst", {0, 0, 0}, turned, true, &mgr->transform());
    EXPECT_NEAR(Yaw(both), 120.f, 1e-3f);
    EXPECT_NEAR(both->transform().eulerAngles().x, 0.f, 1e-2f) << "the explicit rotation wins";
}

TEST_F(EffectTest, AnIdleInstanceDestroyedWithItsParentIsReplacedWithTheCallersRotation) {
    eng::GameObject* level = eng::GameObject::Create("Level");
    eng::GameObject* first = mgr->Play("TestBurst", {0, 0, 0}, &level->transform());
    ASSERT_TRUE(first->transform().IsChildOf(level->transform()));
    // The finished instance goes idle but stays under the level, so destroying the level takes it
    // along while the pool still lists it.
    h.RunFor(0.55f);
    EXPECT_EQ(mgr->IdleCount("TestBurst"), 1);
    eng::Destroy(level);
    h.Step();

    const eng::Quaternion turned = eng::Quat::Euler(0.f, 200.f, 0.f);
    eng::GameObject* replay = mgr->Play("TestBurst", {5, 0, 5}, turned);
    ASSERT_NE(replay, nullptr);
    EXPECT_EQ(replay->name(), "TestBurst");
    EXPECT_TRUE(replay->activeInHierarchy());
    EXPECT_TRUE(replay->GetComponent<EffectItem>() != nullptr);
    // 200 degrees differs from the template's 45, so this proves the caller's rotation also
    // reaches a replacement instance.
    EXPECT_NEAR(Yaw(replay), 200.f, 1e-3f);
    EXPECT_EQ(mgr->IdleCount("TestBurst"), 0) << "the stale entry is dropped";
}

TEST_F(EffectTest, EmptyOrUnknownNamesPlayNothing) {
    const size_t before = eng::Engine::Current().objectCount();
    eng::GameObject* empty = mgr->Play("", {0, 0, 0});
    // An empty name is no error: the caller gets a plain object without an EffectItem, which
    // accounts for the one extra object. An unknown name returns null and logs the full template
    // path.
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetComponent<EffectItem>(), nullptr);
    EXPECT_EQ(eng::Engine::Current().objectCount(), before + 1);
    EXPECT_EQ(h.log().errors(), 0);
    EXPECT_EQ(mgr->Play("NoSuchEffect", {0, 0, 0}), nullptr);
    EXPECT_TRUE(h.log().Contains("Effect/NoSuchEffect"));
}
