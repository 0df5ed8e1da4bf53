// The matching panel: the reveal's timeline from showing to the match, the price taken only
// when the match starts, a cancel that takes and sends nothing, the practice opponents' names,
// the slots, and the seconds counter that runs in real time.
#include <string>
#include <tuple>
#include <vector>

#include "core/config/ConfigLoadMgr.h"
#include "core/config/WordTranslation.h"
#include "engine/codec/Text.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/SDKEventMgr.h"
#include "online/pvp/EMatchingItem.h"
#include "LadderFixture.h"

namespace ladder_test {
namespace {

// Drives the matching panel frame by frame and checks what a search shows, takes and sends. A case
// sets the kind of match and the tickets, activates the panel, then steps the game until the match
// starts, or stops part way to look at the slots and the counter. The kind and the time scale are
// global settings, so the tests set them before the panel is activated. The helpers look objects
// up by path, which ties the cases to the names in the panel's hierarchy.
class UIPvpMatchingTest : public LadderTest {
protected:
    // Tickets of the integration cases: the limit, so that none regenerates meanwhile.
    const int limit = GameDataMgr::Instance()->ticketLimit;
    // Shows the panel for a match of that kind; the seconds until the match started (the panel
    // hidden, the run a ranked one), or -1 after 12 s.
    float ShowAndTimeTheStart(PvpModel model) {
        // Set before the panel is activated, so that the search does not run with the kind an
        // earlier showing left behind.
        PvpMgr::pvpModel = model;
        panels().panel_uimatching->SetActive(true);
        // That is 720 steps at 60 a second, well past the longest wait of 8 s, so reaching the end
        // means that no match started and not that it was slow.
        for (int frame = 1; frame <= 12 * 60; ++frame) {
            h.Step();
            // Both conditions are needed: a cancel hides the panel too, and the run's type alone
            // does not show that the panel has closed. A start seen at frame 186 gives 3.1 s.
            if (!UIObject::IsShown(panels().panel_uimatching) && run().chapterType == ChapterType::PVP)
                return static_cast<float>(frame) / 60.f;
        }
        return -1.f;
    }
    static std::string TextOf(const std::string& path) {
        eng::GameObject* go = test::Harness::Find(path);
        return go && go->GetComponent<eng::Text>() ? go->GetComponent<eng::Text>()->text() : "<none>";
    }
    // False for a missing object as well as for a hidden one, and also when just a parent is
    // hidden. A negative check therefore depends on the path being spelled exactly.
    static bool Active(const std::string& path) {
        eng::GameObject* go = test::Harness::Find(path);
        return go && go->activeInHierarchy();
    }
    // The opponents as made: name, hero, skin and stars of each.
    std::vector<std::tuple<std::string, int, int, int>> Opponents() {
        // Values are copied out, because the next showing fills the same three records and the
        // earlier set must survive for the comparison.
        std::vector<std::tuple<std::string, int, int, int>> out;
        for (const PvpVirtualPlayerDat* d : {&run().virtualPlayer1_dat, &run().virtualPlayer2_dat, &run().virtualPlayer3_dat})
            out.emplace_back(d->name, d->roleID, d->skinID, d->star);
        return out;
    }
};

TEST_F(UIPvpMatchingTest, ARankedSearchTakesThreeToEightSecondsAndChargesAtTheStart) {
    ASSERT_TRUE(booted);
    std::vector<float> lengths;
    // Fixed seeds make a failure repeatable, while three of them give the drawn wait a chance to
    // differ.
    for (uint32_t seed : {1u, 7u, 42u}) {
        SCOPED_TRACE(seed);
        h.SetSeed(seed);
        data().set_pvp_ticket(2);
        data().set_ticket(limit);
        // Settled before the saves are counted, so that a save caused by the two setters above is
        // not taken for one of the match.
        ASSERT_TRUE(Settle());
        const int saves = Saves();
        const float seconds = ShowAndTimeTheStart(PvpModel::Normal);
        EXPECT_GE(seconds, 3.f);
        // Three frames, 0.05 s, are allowed on top of the upper limit because the start is noticed
        // in whole steps.
        EXPECT_LE(seconds, 8.f + 3.f / 60.f);
        lengths.push_back(seconds);
        EXPECT_EQ(run().currentChapter(), UIPvpMatching::kPvpChapter);
        EXPECT_EQ(data().pvp_ticket(), 1);
        // The plain tickets stay whole, since a ranked ticket was there to pay with.
        EXPECT_EQ(data().ticket(), limit);
        EXPECT_TRUE(eng::PlayerPrefs::HasKey(SDKEventMgr::EventName(UIPvpMatching::kRankedEvent)));
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Saves() - saves, 1);
        Global::Instance()->ReturnMain();
        h.RunFor(1.5f);
    }
    // Fails just when all three lengths agree; 4, 4 and 6 s would pass, as two seeds may well draw
    // the same wait.
    EXPECT_FALSE(lengths[0] == lengths[1] && lengths[1] == lengths[2]) << "the waits are drawn";
}

TEST_F(UIPvpMatchingTest, APracticeSearchTakesThreePointOneSecondsNamesTheOpponentsAndCostsThreeTickets) {
    ASSERT_TRUE(booted);
    data().set_pvp_ticket(2);
    data().set_ticket(limit);
    PvpMgr::pvpModel = PvpModel::Test;
    panels().panel_uimatching->SetActive(true);
    EXPECT_FALSE(Active(std::string(kMatching) + "ObjSearchText")) << "ranked only";
    // Long enough to pass the reveal at 0.1 s, yet far from the start at 3.1 s, so the slots can
    // be read while the tickets are still whole.
    h.RunFor(0.15f);
    // All three opponents are shown 0.1 s after the player, the cancel button gone with them.
    for (int slot = 2; slot <= 4; ++slot) {
        const std::string p = std::string(kMatching) + "Slots/P" + std::to_string(slot) + "/";
        // Slots count from 1 with the player in the first, so slot 2 carries opponent number 1 and
        // slot 4 number 3.
        EXPECT_EQ(TextOf(p + "TextName"), eng::Format(WordTranslation::GetWord(447), slot - 1));
        EXPECT_FALSE(Active(p + "Loading"));
        EXPECT_TRUE(Active(p + "Dan"));
    }
    EXPECT_FALSE(Active(std::string(kMatching) + "BtCannel"));
    EXPECT_EQ(data().ticket(), limit) << "nothing is taken before the start";
    // Hiding the panel ends this first search. The timed one below has to begin again from zero,
    // or it would come out about 0.15 s short.
    panels().panel_uimatching->SetActive(false);

    const float seconds = ShowAndTimeTheStart(PvpModel::Test);
    EXPECT_NEAR(seconds, 3.1f, 3.f / 60.f);
    EXPECT_EQ(data().ticket(), limit - 3);
    EXPECT_EQ(data().pvp_ticket(), 2) << "a practice match never takes a ranked ticket";
    EXPECT_TRUE(eng::PlayerPrefs::HasKey("pvptrain"));
    // The event is sent with a delay, so the count is read after it. One and not two shows that
    // the abandoned first showing sent nothing.
    h.RunFor(SDKEventMgr::kSendDelay + 0.1f);
    EXPECT_EQ(SocialCount("pvptrain times"), 1);
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("rankingmatchplayer"));
}

TEST_F(UIPvpMatchingTest, TheEntryPriceByKindAndTickets) {
    ASSERT_TRUE(booted);
    struct Case {
        PvpModel model;
        int pvpTicket, ticket;
        int pvpTicketAfter, ticketAfter;
    } cases[] = {
        {PvpModel::Normal, 2, 10, 1, 10},
        {PvpModel::Normal, 1, 10, 0, 10},
        {PvpModel::Normal, 0, 10, 0, 5},
        {PvpModel::Test, 2, 10, 2, 7},
        {PvpModel::Test, 0, 3, 0, 0},
    };
    // A ranked match takes one ranked ticket if there is one, and otherwise five plain ones: 0 and
    // 10 become 0 and 5. Practice takes three plain tickets even when ranked ones are at hand: 2
    // and 10 become 2 and 7. The last case pays with exactly what is left, 3 to 0.
    for (const Case& c : cases) {
        data().set_pvp_ticket(c.pvpTicket);
        data().set_ticket(c.ticket);
        UIPvpMatching::ChargeEntry(data(), c.model);
        EXPECT_EQ(data().pvp_ticket(), c.pvpTicketAfter) << static_cast<int>(c.model) << " " << c.pvpTicket;
        EXPECT_EQ(data().ticket(), c.ticketAfter) << static_cast<int>(c.model) << " " << c.pvpTicket;
    }
}

TEST_F(UIPvpMatchingTest, ACancelTakesSendsAndSavesNothingAndTheNextShowingMakesNewOpponents) {
    ASSERT_TRUE(booted);
    data().set_pvp_ticket(2);
    data().set_ticket(limit);
    ASSERT_TRUE(Settle());
    const int saves = Saves();
    PvpMgr::pvpModel = PvpModel::Normal;
    panels().panel_uimatching->SetActive(true);
    h.Step();
    EXPECT_TRUE(Active(std::string(kMatching) + "ObjSearchText"));
    const auto first = Opponents();
    ASSERT_TRUE(Active(std::string(kMatching) + "BtCannel"));
    ASSERT_TRUE(h.Click(std::string(kMatching) + "BtCannel"));
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uimatching));

    // Longer than the longest search of 8 s, so a timer that outlived the cancel would have
    // started the match by now.
    h.RunFor(10.f);
    ASSERT_TRUE(Settle());
    EXPECT_NE(run().chapterType, ChapterType::PVP) << "no match started";
    EXPECT_EQ(data().pvp_ticket(), 2);
    EXPECT_EQ(data().ticket(), limit);
    EXPECT_EQ(Saves(), saves);
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("rankingmatchplayer"));

    panels().panel_uimatching->SetActive(true);
    h.Step();
    // One differing field in one opponent is enough, as the whole list of names, heroes, skins and
    // stars is compared.
    EXPECT_NE(Opponents(), first);
    panels().panel_uimatching->SetActive(false);
}

TEST_F(UIPvpMatchingTest, SlotsWaitThenShowSkinDanAndTheRawStars) {
    ASSERT_TRUE(booted);
    SetLadder(3, 8);
    PvpMgr::pvpModel = PvpModel::Normal;
    eng::Time::set_timeScale(0.f);  // the reveal holds; the slots stay as first set
    panels().panel_uimatching->SetActive(true);
    h.Step();
    const std::string p1 = std::string(kMatching) + "Slots/P1/";
    const std::string p2 = std::string(kMatching) + "Slots/P2/";
    EXPECT_TRUE(Active(p2 + "Loading"));
    EXPECT_FALSE(Active(p2 + "Dan"));
    // The object stays active while waiting and just its text component is off, so Active() would
    // not tell the two states apart.
    EXPECT_FALSE(test::Harness::Find(p2 + "TextName")->GetComponent<eng::Text>()->enabled());
    EXPECT_FALSE(test::Harness::Find(p2 + "Role")->GetComponent<eng::Image>()->enabled());

    EXPECT_FALSE(Active(p1 + "Loading"));
    EXPECT_EQ(TextOf(p1 + "TextName"), "Ann");
    const PvpVirtualPlayerDat& self = run().selfPlayer_dat;
    const RoleSkinConfig* skin = ConfigLoadMgr::skinConfigMgr.GetData(self.skinID);
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(test::Harness::Find(p1 + "Role")->GetComponent<eng::Image>()->sprite(), "Image/" + std::string(skin->icon));
    const DanConfig* dan = ConfigLoadMgr::danConfigMgr.GetData(3);
    EXPECT_EQ(test::Harness::Find(p1 + "Dan/ImageDan")->GetComponent<eng::Image>()->sprite(), "Image/" + std::string(dan->icon));
    EXPECT_EQ(TextOf(p1 + "Dan/TextDan"), PvpMgr::DanName(*dan, 8));
    // Eight stars light every icon: the raw count, not the three-icon count (2).
    for (int i = 0; i < EMatchingItem::kStarIcons; ++i) EXPECT_TRUE(Active(p1 + "Dan/Stars/Star" + std::to_string(i)));

    // An opponent with 2 stars lights two of them.
    auto* item = test::Harness::Find(p2)->GetComponent<EMatchingItem>();
    // A copy, so that changing the stars leaves the run's own opponent as it was drawn.
    PvpVirtualPlayerDat two = run().virtualPlayer1_dat;
    two.star = 2;
    item->SetRole(two);
    // The icons are numbered from 0: two stars light Star0 and Star1, and Star2 is the first dark
    // one.
    EXPECT_TRUE(Active(p2 + "Dan/Stars/Star1"));
    EXPECT_FALSE(Active(p2 + "Dan/Stars/Star2"));
    EXPECT_TRUE(test::Harness::Find(p2 + "TextName")->GetComponent<eng::Text>()->enabled());
    panels().panel_uimatching->SetActive(false);
}

TEST_F(UIPvpMatchingTest, TheCounterTicksEachRealSecondAtTimeScaleZeroThenShowsFound) {
    ASSERT_TRUE(booted);
    PvpMgr::pvpModel = PvpModel::Normal;
    eng::Time::set_timeScale(0.f);
    panels().panel_uimatching->SetActive(true);
    const std::string counter = std::string(kMatching) + "TextTime";
    eng::Transform& scale = test::Harness::Find(counter)->transform();
    EXPECT_EQ(TextOf(counter), "0");
    EXPECT_FLOAT_EQ(scale.localScale().x, 1.3f);
    h.Step(30);
    EXPECT_LT(scale.localScale().x, 1.3f) << "the pulse ignores the time scale";
    EXPECT_GT(scale.localScale().x, 0.8f);
    // With the 30 steps before, this makes 62, two frames past the first second. The later checks
    // at 122 and 182 steps keep the same margin, so none falls right on a tick.
    h.Step(32);
    EXPECT_EQ(TextOf(counter), "1");
    h.Step(60);
    EXPECT_EQ(TextOf(counter), "2");
    h.Step(60);
    EXPECT_EQ(TextOf(counter), "3");
    EXPECT_TRUE(Active(std::string(kMatching) + "Slots/P2/Loading")) << "the reveal waits in game time";

    eng::Time::set_timeScale(1.f);
    ASSERT_TRUE(StepUntil([&] { return !matching().searching(); }, 6.f));
    // The found word may come up to a second after the search has ended, hence a limit just above
    // one second.
    ASSERT_TRUE(StepUntil([&] { return TextOf(counter) == WordTranslation::GetWord(UIPvpMatching::kFoundWord); }, 1.1f));
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uimatching));
    EXPECT_GT(matching().time(), 3);
}

}  // namespace
}  // namespace ladder_test
