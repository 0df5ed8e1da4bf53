// The capture point of a real ranked floor, driven by stand-in participants.
#include <gtest/gtest.h>

#include <vector>

#include "support/RankedFixture.h"
#include "battle/pvp/ScoreBar_tower.h"
#include "battle_ui/hud/UIGame.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/config/WordTranslation.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ranked_test {
namespace {

class SignalTowerTest : public RankedTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(booted);
        ASSERT_TRUE(StartMatch());
        StopOpponents();
        ASSERT_NE(SignalTower::Instance(), nullptr) << "the ranked floor's centre room has the tower";
        a = MakeFake("A");
        b = MakeFake("B");
    }
    // A holder of -1 becomes id 0, which is what the tower reports while nobody holds it.
    int Id(int who) const { return who < 0 ? 0 : (who == 0 ? a : b).id(); }
    // Knows no "nobody": whatever is not 0 gives B, so a step that moves somebody must name 0 or
    // 1.
    const Fake& Who(int who) const { return who == 0 ? a : b; }

    Fake a, b;
};

enum class Op { Enter, Leave, ExitRange, Wait };
// The state, holder and scores are what must hold after the operation. Scores are totals since the
// script began, not gains of the step.
struct Step {
    Op op;
    int who;  // 0 A, 1 B; the wait's seconds below
    float seconds;
    TowerState state;
    int holder;  // -1 nobody
    int scoreA, scoreB;
};
struct Script {
    const char* name;
    std::vector<Step> steps;
};

// All scripts run on the same tower, one after the other. A wrong step is reported and the script
// goes on, while a failed reset between scripts stops the test, because later expectations would
// mean nothing.
TEST_F(SignalTowerTest, StateTable) {
    using S = TowerState;
    // Times add up across steps. In the first script 4.9 + 0.2 s passes the 5 s capture and leaves
    // about 0.1 s over; 1.8 s more makes 1.9 and no point, 0.2 more makes 2.1 and the first point,
    // and 4 more makes 6.1 and the third. In the second, 2 s before the contest and 2.9 after it
    // make 4.9, so the frozen 10 s count for nothing.
    const Script scripts[] = {
        {"capture in 5 s, then a point every 2 s, also after leaving",
         {{Op::Enter, 0, 0, S::Occupying, 0, 0, 0},
          {Op::Wait, 0, 4.9f, S::Occupying, 0, 0, 0},
          {Op::Wait, 0, 0.2f, S::Occupy, 0, 0, 0},
          {Op::Leave, 0, 0, S::Occupy, 0, 0, 0},
          {Op::Wait, 0, 1.8f, S::Occupy, 0, 0, 0},
          {Op::Wait, 0, 0.2f, S::Occupy, 0, 1, 0},
          {Op::Wait, 0, 4.f, S::Occupy, 0, 3, 0}}},
        {"two in range freeze the capture and the scoring",
         {{Op::Enter, 0, 0, S::Occupying, 0, 0, 0},
          {Op::Wait, 0, 2.f, S::Occupying, 0, 0, 0},
          {Op::Enter, 1, 0, S::Occupying, 0, 0, 0},
          {Op::Wait, 0, 10.f, S::Occupying, 0, 0, 0},
          {Op::Leave, 1, 0, S::Occupying, 0, 0, 0},
          {Op::Wait, 0, 2.9f, S::Occupying, 0, 0, 0},
          {Op::Wait, 0, 0.2f, S::Occupy, 0, 0, 0},
          {Op::Enter, 1, 0, S::Occupy, 0, 0, 0},
          {Op::Wait, 0, 10.f, S::Occupy, 0, 0, 0},
          {Op::Leave, 0, 0, S::CleanOccupy, 1, 0, 0}}},
        {"a challenger alone cleans for 3 s, then captures in 5 s",
         {{Op::Enter, 0, 0, S::Occupying, 0, 0, 0},
          {Op::Wait, 0, 5.1f, S::Occupy, 0, 0, 0},
          {Op::Leave, 0, 0, S::Occupy, 0, 0, 0},
          {Op::Wait, 0, 2.f, S::Occupy, 0, 1, 0},
          {Op::Enter, 1, 0, S::CleanOccupy, 1, 1, 0},
          {Op::Wait, 0, 2.9f, S::CleanOccupy, 1, 1, 0},
          {Op::Wait, 0, 0.2f, S::Occupying, 1, 1, 0},
          {Op::Wait, 0, 5.1f, S::Occupy, 1, 1, 0},
          {Op::Wait, 0, 2.1f, S::Occupy, 1, 1, 1}}},
        {"a challenger leaving mid-clean leaves the tower neutral: the old claim is lost",
         {{Op::Enter, 0, 0, S::Occupying, 0, 0, 0},
          {Op::Wait, 0, 5.1f, S::Occupy, 0, 0, 0},
          {Op::Leave, 0, 0, S::Occupy, 0, 0, 0},
          {Op::Enter, 1, 0, S::CleanOccupy, 1, 0, 0},
          {Op::Wait, 0, 1.f, S::CleanOccupy, 1, 0, 0},
          {Op::Leave, 1, 0, S::None, -1, 0, 0},
          {Op::Wait, 0, 6.f, S::None, -1, 0, 0}}},
        {"a newcomer alone restarts a capture under way for itself",
         {{Op::Enter, 0, 0, S::Occupying, 0, 0, 0},
          {Op::Wait, 0, 3.f, S::Occupying, 0, 0, 0},
          {Op::Enter, 1, 0, S::Occupying, 0, 0, 0},
          {Op::Leave, 0, 0, S::Occupying, 1, 0, 0},
          {Op::Wait, 0, 4.9f, S::Occupying, 1, 0, 0},
          {Op::Wait, 0, 0.2f, S::Occupy, 1, 0, 0}}},
        {"leaving by death or respawn counts as leaving",
         {{Op::Enter, 0, 0, S::Occupying, 0, 0, 0},
          {Op::Wait, 0, 5.1f, S::Occupy, 0, 0, 0},
          {Op::Enter, 1, 0, S::Occupy, 0, 0, 0},
          {Op::ExitRange, 0, 0, S::CleanOccupy, 1, 0, 0},
          {Op::ExitRange, 1, 0, S::None, -1, 0, 0}}},
    };
    for (const Script& script : scripts) {
        SCOPED_TRACE(script.name);
        // A fresh tower state for each script.
        for (const Fake* f : {&a, &b}) tower().ExitRange(f->id());
        // Occupy outlasts its holder's leaving, so the two exits above are not enough. The one who
        // does not hold enters alone, which starts a cleaning, and leaving in the middle of it
        // drops the claim.
        if (tower().currentState() == TowerState::Occupy) {  // a held tower goes neutral through a cleaning left
            const Fake& other = tower().currentOccupyPlayer() == a.id() ? b : a;
            Enter(other);
            Leave(other);
        }
        // Points belong to participants and stay when the tower goes neutral. The first script
        // ends with A at 3, and the next one expects A to start from 0.
        tower().scoreRecord.clear();
        ASSERT_EQ(tower().currentState(), TowerState::None);
        ASSERT_EQ(tower().currentOccupyPlayer(), 0);
        int n = 0;
        for (const Step& s : script.steps) {
            switch (s.op) {
                case Op::Enter: Enter(Who(s.who)); break;
                case Op::Leave: Leave(Who(s.who)); break;
                case Op::ExitRange: tower().ExitRange(Who(s.who).id()); break;
                case Op::Wait: Seconds(s.seconds); break;
            }
            EXPECT_EQ(tower().currentState(), s.state) << "step " << n;
            // From the start of a cleaning the challenger is already reported as the holder, not
            // the one whose claim is being cleaned away.
            EXPECT_EQ(tower().currentOccupyPlayer(), Id(s.holder)) << "step " << n;
            EXPECT_EQ(tower().Score(a.id()), s.scoreA) << "step " << n;
            EXPECT_EQ(tower().Score(b.id()), s.scoreB) << "step " << n;
            ++n;
        }
    }
}

TEST_F(SignalTowerTest, HealsTheOneInRangeOnlyWhileItIsAloneInTheWholeRoom) {
    // Being a person of the room and standing in the range are separate facts, and healing needs
    // both, so the test sets each by itself.
    towerRoom().AddPerson(a.person);
    Enter(a);
    // A heal gives 50 and comes once a second. The extra 0.05 s keeps the checks clear of the
    // exact second: one heal by 1.05 s, the second by 2.05 s.
    Seconds(1.05f);
    EXPECT_EQ(a.person->property()->hp(), 550);
    Seconds(1.f);
    EXPECT_EQ(a.person->property()->hp(), 600);
    // Somebody else in the room, outside the range: no more healing.
    towerRoom().AddPerson(b.person);
    // Long enough for about three more heals, so an unchanged 600 is no accident of timing.
    Seconds(3.f);
    EXPECT_EQ(a.person->property()->hp(), 600);
    // In range but not a person of the tower's room: none either.
    towerRoom().RemovePerson(b.person);
    towerRoom().RemovePerson(a.person);
    Seconds(3.f);
    EXPECT_EQ(a.person->property()->hp(), 600);
    // Two in range: contested, nobody heals.
    towerRoom().AddPerson(a.person);
    Enter(b);
    Seconds(3.f);
    EXPECT_EQ(a.person->property()->hp(), 600);
}

TEST_F(SignalTowerTest, NothingMovesAtTimeScaleZero) {
    Enter(a);
    Seconds(5.1f);
    ASSERT_EQ(tower().currentState(), TowerState::Occupy);
    const float timer = tower().timer();
    eng::Time::set_timeScale(0.f);
    // At normal speed ten seconds would bring five points. The timer is compared exactly because
    // not even a small step may be added to it.
    Seconds(10.f);
    EXPECT_EQ(tower().timer(), timer);
    EXPECT_EQ(tower().Score(a.id()), 0);
    eng::Time::set_timeScale(1.f);
    // The capture left about 0.1 s on the way to the first point, and it survives the pause, so
    // these 2 s pass the 2 s mark once.
    Seconds(2.f);
    EXPECT_EQ(tower().Score(a.id()), 1);
}

TEST_F(SignalTowerTest, OneHundredEndsTheMatchAtOnceAndOnlyOnce) {
    Enter(a);
    Seconds(5.1f);
    ASSERT_EQ(tower().currentState(), TowerState::Occupy);
    // Planted just below the limit, since scoring up to it at a point every 2 s would take over
    // three minutes.
    tower().scoreRecord[a.id()] = 99;
    Seconds(2.f);
    EXPECT_EQ(tower().Score(a.id()), 100);
    EXPECT_TRUE(tower().ended());
    EXPECT_FALSE(tower().gameObject().activeSelf()) << "the tower hides";
    EXPECT_TRUE(run().inTheSettlement);
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uipvpsettlement));
    // Nothing scores or ends the match again.
    run().inTheSettlement = false;
    // The flag and the panel are put back by hand, otherwise a second end of the match would look
    // the same as the first.
    panels().panel_uipvpsettlement->SetActive(false);
    // A is still the holder and would get 5 points here, so a score that stays at 100 shows that
    // the ended tower refuses the bonus.
    tower().QTEScoreAdd();
    EXPECT_EQ(tower().Score(a.id()), 100);
    EXPECT_FALSE(run().inTheSettlement);
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uipvpsettlement));
}

TEST_F(SignalTowerTest, TheQuickTimeBonusGivesTheHolderFiveAndMayOvershoot) {
    // Nobody holding: nobody scores, and no entry for "nobody" appears.
    tower().QTEScoreAdd();
    // Looks at the record itself, because Score also gives 0 for an id without an entry and could
    // not tell the difference.
    EXPECT_TRUE(tower().scoreRecord.empty());
    int changes = 0;
    ListenerOwner counter;
    SignalTower::SCORE_CHANG.AddListener(&counter, "count", [&changes] { ++changes; });
    Enter(a);  // capturing counts as holding for the bonus
    tower().QTEScoreAdd();
    EXPECT_EQ(tower().Score(a.id()), 5);
    // The listener was added after the bonus without a holder, so this one change is A's bonus;
    // starting a capture raises none.
    EXPECT_EQ(changes, 1);
    // 96 + 5 = 101: the bonus is not cut to the limit, and passing 100 ends the match just as
    // reaching it does.
    tower().scoreRecord[a.id()] = 96;
    tower().QTEScoreAdd();
    EXPECT_EQ(tower().Score(a.id()), 101);
    EXPECT_TRUE(tower().ended());
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uipvpsettlement));
}

TEST_F(SignalTowerTest, TheHerosFirstCaptureStoresTheHintKeyAndTheNextMatchHidesTheHint) {
    // Stored preferences outlive a match, so a key left from before would hide the hint. The tower
    // SetUp built may have seen that key, hence the new match below.
    eng::PlayerPrefs::DeleteKey(SignalTower::teachSave);
    ASSERT_TRUE(StartMatch());  // a fresh tower while the key is absent
    StopOpponents();
    a = MakeFake("A2");  // the floor build swept the first ones away
    b = MakeFake("B2");
    ASSERT_TRUE(tower().objTeach->activeSelf());
    // An opponent's capture stores nothing and shows word 446.
    Enter(a);
    Seconds(5.1f);
    EXPECT_FALSE(eng::PlayerPrefs::HasKey(SignalTower::teachSave));
    EXPECT_EQ(TowerBar::Instance()->textTip->text(), WordTranslation::GetWord(SignalTower::kOtherHoldWord));
    Enter(b);  // cleaning, then leaving: neutral again
    tower().ExitRange(a.id());
    Leave(b);
    // On a tower still held by A the hero would first have to clean for 3 s, and the 5.1 s below
    // would not be enough for its capture.
    ASSERT_EQ(tower().currentState(), TowerState::None);
    // The hero's capture stores the key and shows word 386, in the hero's colour.
    eng::Collider* heroBody = hero().gameObject().GetComponent<eng::Collider>();
    ASSERT_NE(heroBody, nullptr);
    // The hero's collider is handed to the range directly, so the hero need not walk to the centre
    // room.
    tower().RangeTriggerEnter(*heroBody);
    EXPECT_TRUE(TowerBar::Instance()->bar_blue->gameObject().activeSelf());
    EXPECT_FALSE(TowerBar::Instance()->bar_red->gameObject().activeSelf());
    Seconds(5.1f);
    EXPECT_EQ(eng::PlayerPrefs::GetInt(SignalTower::teachSave), 1);
    EXPECT_EQ(TowerBar::Instance()->textTip->text(), WordTranslation::GetWord(SignalTower::kSelfHoldWord));
    tower().ExitRange(hero().gameObject().GetInstanceID());

    ASSERT_TRUE(StartMatch());
    EXPECT_FALSE(tower().objTeach->activeSelf());
}

TEST_F(SignalTowerTest, TheBarFollowsItsTargetAndParksWithoutOne) {
    TowerBar& bar = *TowerBar::Instance();
    EXPECT_EQ(bar.target(), &tower().transform());
    EXPECT_FALSE(bar.gameObject().activeSelf()) << "hidden until somebody stands in range";
    Enter(a);
    EXPECT_TRUE(bar.gameObject().activeSelf());
    EXPECT_TRUE(bar.bar_red->gameObject().activeSelf()) << "an opponent's colour";
    // A target near the camera: the bar follows it sideways.
    eng::GameObject* mark = eng::GameObject::Create("Mark");
    mark->transform().set_position(hero().transform().position());
    bar.Show(&mark->transform(), 2.f, 0.5f);
    h.Step();
    const eng::Vector3 first = bar.transform().localPosition();
    // A parked bar stands at a height of 3100, so anything below 3000 means it is following its
    // target.
    EXPECT_LT(first.y, 3000.f);
    mark->transform().set_position(hero().transform().position() + eng::Vector3(3.f, 0.f, 0.f));
    h.Step();
    EXPECT_GT(bar.transform().localPosition().x, first.x + 1.f);
    // The target gone: parked high above the canvas.
    eng::Destroy(mark);
    h.Step(2);
    EXPECT_EQ(bar.transform().localPosition(), eng::Vector3(0.f, 3100.f, 0.f));
}

}  // namespace
}  // namespace ranked_test

namespace ranked_test {
namespace {

TEST_F(SignalTowerTest, AScoreRowShowsItsParticipantItsScoreAndWhetherItHolds) {
    UIGame& hud = *UIGame::Instance();
    // Stops the test unless there are exactly four rows, since the loop below indexes them without
    // a further check.
    ASSERT_EQ(hud.scoreBars.size(), 4u);
    // The order must match the rows: the hero first, then the three opponents. The later checks
    // rely on row 0 being the hero's.
    const PvpVirtualPlayerDat* dats[] = {&run().selfPlayer_dat, &run().virtualPlayer1_dat, &run().virtualPlayer2_dat,
                                         &run().virtualPlayer3_dat};
    std::vector<ScoreBar_tower*> rows;
    for (size_t i = 0; i < 4; ++i) {
        ScoreBar_tower* row = hud.scoreBars[i]->GetComponent<ScoreBar_tower>();
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(row->gameObject().activeInHierarchy()) << "shown in ranked play";
        ASSERT_NE(row->targetPlayer, nullptr) << i;
        EXPECT_EQ(row->targetPlayer->GetInstanceID(), dats[i]->instanceId);
        EXPECT_EQ(row->nickName->text(), dats[i]->name);
        EXPECT_EQ(row->image_head->sprite(), "Image/" + std::string(ConfigLoadMgr::roleConfigMgr.GetData(dats[i]->roleID)->headIcon));
        EXPECT_EQ(row->score->text(), "0/100");
        EXPECT_FALSE(row->bar_occupy->gameObject().activeSelf());
        rows.push_back(row);
    }
    // The hero steps into the range: its row carries the mark, and its points show.
    tower().RangeTriggerEnter(*hero().gameObject().GetComponent<eng::Collider>());
    // The mark appears as soon as the capture starts; no 5 s wait is needed.
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(rows[i]->bar_occupy->gameObject().activeSelf(), i == 0) << i;
    // Writes the record directly, then lets the bonus announce the change: 41 + 5 = 46, shown as
    // "46/100" and a bar filled to 0.46.
    tower().scoreRecord[run().selfPlayer_dat.instanceId] = 41;
    tower().QTEScoreAdd();
    EXPECT_EQ(rows[0]->score->text(), "46/100");
    EXPECT_FLOAT_EQ(rows[0]->bar->fillAmount(), 0.46f);
    EXPECT_EQ(rows[1]->score->text(), "0/100") << "a participant without an entry keeps its row";
    // Another holder takes the mark away.
    tower().ExitRange(run().selfPlayer_dat.instanceId);
    Enter(a);
    EXPECT_FALSE(rows[0]->bar_occupy->gameObject().activeSelf());
}

}  // namespace
}  // namespace ranked_test
