// A whole ranked match, headless: the hero stays in its start room while the opponents clear
// their rooms, walk to the capture point, capture it and score, until a score of 100 ends it.
#include <gtest/gtest.h>

#include <vector>

#include "battle/bars/HeroHPBar.h"
#include "support/RankedFixture.h"

namespace ranked_test {
namespace {

class RankedArenaTest : public RankedTest {};

TEST_F(RankedArenaTest, AnOpponentCapturesTheTowerScoresAndAHundredEndsTheMatch) {
    ASSERT_TRUE(booted);
    ASSERT_TRUE(StartMatch());
    ASSERT_NE(SignalTower::Instance(), nullptr);
    EMiniMapItem* start = floors().miniMapItem();
    const int heroId = hero().gameObject().GetInstanceID();

    // Until an opponent holds the tower and has scored.
    int holder = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            SignalTower& t = tower();
            holder = t.currentOccupyPlayer();
            return t.currentState() == TowerState::Occupy && holder != 0 && holder != heroId && t.Score(holder) >= 1;
        },
        600.f))
        << "no opponent captured the tower and scored";
    EXPECT_EQ(floors().miniMapItem(), start) << "the hero never left its start room";

    // Near the end. The two other opponents leave the floor, so that nobody contests the
    // holder's last points: 98, 99 two seconds on, and 100 two seconds later ends the match.
    for (int i = 0; i < 3; ++i) {
        VirtualPersonController* v = Opponent(i);
        if (v->gameObject().GetInstanceID() == holder) continue;
        tower().ExitRange(v->gameObject().GetInstanceID());
        v->set_currentMapItem(nullptr);
        v->gameObject().SetActive(false);
    }
    tower().scoreRecord[holder] = 98;
    ASSERT_TRUE(StepUntil([&] { return tower().Score(holder) == 99; }, 2.5f));
    EXPECT_FALSE(run().inTheSettlement);
    ASSERT_TRUE(StepUntil([&] { return tower().Score(holder) >= 100; }, 2.5f));
    EXPECT_EQ(tower().Score(holder), 100);
    EXPECT_TRUE(tower().ended());
    EXPECT_FALSE(tower().gameObject().activeSelf());
    EXPECT_TRUE(run().inTheSettlement);
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uipvpsettlement)) << "the ranked settlement";
}

// Every participant's overhead bar is drawn over the battle HUD and under the panels that cover
// the match, as the hero's is.
TEST_F(RankedArenaTest, EveryParticipantsBarStandsOverTheHudAndUnderThePanelsOverTheMatch) {
    ASSERT_TRUE(booted);
    ASSERT_TRUE(StartMatch());
    eng::Transform* canvas = &panels().panel_uigame->transform().parent()->gameObject().transform();
    const int hud = panels().panel_uigame->transform().GetSiblingIndex();
    const struct {
        const char* name;
        int index;
    } over[] = {{"revive", panels().panel_uirevive_pvp->transform().GetSiblingIndex()},
                {"pause", panels().panel_uipause_pvp->transform().GetSiblingIndex()},
                {"settlement", panels().panel_uipvpsettlement->transform().GetSiblingIndex()},
                {"curtain", canvas->Find("BlackBan")->GetSiblingIndex()}};
    std::vector<HeroHPBar*> bars{hero().hpbar.get()};
    for (int i = 0; i < 3; ++i) bars.push_back(Opponent(i)->hpbar.get());
    for (size_t b = 0; b < bars.size(); ++b) {
        ASSERT_NE(bars[b], nullptr) << "participant " << b;
        const eng::Transform& t = bars[b]->transform();
        ASSERT_EQ(t.parent(), canvas) << "participant " << b;
        EXPECT_GT(t.GetSiblingIndex(), hud) << "participant " << b;
        for (const auto& o : over) EXPECT_LT(t.GetSiblingIndex(), o.index) << "participant " << b << " over the " << o.name;
    }
}

}  // namespace
}  // namespace ranked_test
