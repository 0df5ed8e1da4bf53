// The pause panel: time scale, the taken skills' slots, the sound toggle, continue.
#include <gtest/gtest.h>

#include <vector>

#include "battle_ui/HudFixture.h"
#include "battle_ui/pause/UIPause.h"
#include "core/audio/AudioMgr.h"
#include "player/skills/SkillMgr.h"

namespace hud_test {
namespace {

// Opens and closes the pause panel by its active flag and checks its effect on state it shares
// with the game: the time scale, the hero's list of taken skills and the audio switches. The panel
// reads that state again at each opening, so the tests change it while the panel is closed and
// then reopen. A frame is stepped between opening and the first click.
class UIPauseTest : public HudTest {
protected:
    UIPause& pause() { return *panels().panel_uipause->GetComponent<UIPause>(); }
    void Open() { panels().panel_uipause->SetActive(true); }
    void Close() { panels().panel_uipause->SetActive(false); }
    // The slot is the parent of the skill's image, so its flag is the one that hides the whole
    // slot.
    bool SlotShown(size_t i) { return pause().skills[i]->transform().parent()->gameObject().activeSelf(); }
};

TEST_F(UIPauseTest, OpeningStopsTheGameAndClosingRestartsIt) {
    // The second round shows that stopping and restarting is not tied to the first opening.
    for (int i = 0; i < 2; ++i) {
        Open();
        EXPECT_EQ(eng::Time::timeScale(), 0.f);
        Close();
        EXPECT_EQ(eng::Time::timeScale(), 1.f);
    }
    Open();
    h.Step();
    EXPECT_TRUE(h.Click("Global/Canvas/Panel_UIPause/Box/btContinue"));
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uipause));
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
}

TEST_F(UIPauseTest, SlotsShowTheTakenSkillsInOrderAndHideTheRest) {
    ASSERT_TRUE(hero().mSkillMgr);
    // A reference to the hero's own list: edits here are what the panel shows next.
    std::vector<int>& taken = hero().mSkillMgr->getSkill;

    taken.clear();
    Open();
    for (size_t i = 0; i < UIPause::kSlotCount; ++i) EXPECT_FALSE(SlotShown(i)) << i;
    Close();

    // A skill taken twice fills two slots, here 0 and 2.
    taken = {5, 9, 5};
    Open();
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(SlotShown(i)) << i;
        EXPECT_EQ(pause().skills[i]->sprite(), SkillMgr::GetSprite(taken[i])) << i;
    }
    for (size_t i = 3; i < UIPause::kSlotCount; ++i) EXPECT_FALSE(SlotShown(i)) << i;
    Close();

    // More skills than slots: the first 28 show.
    taken.assign(30, 0);
    // Ids run from 1 to 20 and wrap, so slot 19 shows 20, slot 20 shows 1 and the last slot, 27,
    // shows 8.
    for (int i = 0; i < 30; ++i) taken[static_cast<size_t>(i)] = i % 20 + 1;
    Open();
    for (size_t i = 0; i < UIPause::kSlotCount; ++i) {
        EXPECT_TRUE(SlotShown(i)) << i;
        EXPECT_EQ(pause().skills[i]->sprite(), SkillMgr::GetSprite(taken[i])) << i;
    }
    Close();
    taken.clear();
}

TEST_F(UIPauseTest, TheSoundToggleFollowsTheSwitchAtEachOpeningAndLeavesTheMusicAlone) {
    AudioMgr& audio = *AudioMgr::Instance();
    audio.set_MusicSwitch(0);
    audio.set_AudioSwitch(1);  // effects off
    Open();
    // The toggle is inverted against the sound: on means muted, matching a switch value of 1.
    EXPECT_TRUE(pause().btSound->isOn());
    Close();

    audio.set_AudioSwitch(0);  // the settings switched effects on meanwhile
    Open();
    EXPECT_FALSE(pause().btSound->isOn());
    EXPECT_EQ(audio.AudioSwitch(), 0);  // setting the toggle did not call its handler

    h.Step();
    EXPECT_TRUE(h.Click("Global/Canvas/Panel_UIPause/Box/btSound"));
    EXPECT_TRUE(pause().btSound->isOn());
    EXPECT_EQ(audio.AudioSwitch(), 1);
    EXPECT_TRUE(h.Click("Global/Canvas/Panel_UIPause/Box/btSound"));
    EXPECT_EQ(audio.AudioSwitch(), 0);
    EXPECT_EQ(audio.MusicSwitch(), 0);
    Close();
}

}  // namespace
}  // namespace hud_test
