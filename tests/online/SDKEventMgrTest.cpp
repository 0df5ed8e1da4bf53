// Analytics by index: the video events also go to the attribution wrapper with marks of its
// own, everything reaches the social SDK 2 s of scaled time later in send order, and the
// play-time counter sends its two events once.
#include <string>
#include <vector>

#include "engine/platform/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "online/AttributionMgr.h"
#include "online/SDKEventMgr.h"
#include "SdkEventsFixture.h"

using namespace online_test;

namespace {

class SDKEventMgrTest : public SdkEventsTest {
protected:
    SDKEventMgr& sdk() { return *SDKEventMgr::Instance(); }
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(SDKEventMgrTest, EachIndexAndRepeatReachesTheSdksTwoSecondsLater) {
    ASSERT_TRUE(booted);
    struct Case {
        int index;
        bool repeat;
        Names social;       // after the event is sent twice
        Names attribution;
    };
    const Case cases[] = {
        {38, false, {"Share"}, {}},
        {82, true, {"Revive times", "Revive times"}, {}},
        {16, false, {"video 1times"}, {"video 1times"}},
        {26, true, {"video 15dayP", "video 15dayP"}, {"video 15dayP", "video 15dayP"}},
        {26, false, {"video 15dayP"}, {"video 15dayP"}},  // repeated sends set no mark
        {151, true, {"Total Video times", "Total Video times"}, {}},
        {27, false, {"DAU 600s"}, {}},  // 27 is outside the attribution range
        {233, false, {"skipTeachLevel"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        Mark();
        sdk().SendEvent(c.index, c.repeat);
        sdk().SendEvent(c.index, c.repeat);
        h.RunFor(1.9f);
        EXPECT_TRUE(SentSinceMark().empty());
        h.RunFor(0.2f);
        EXPECT_EQ(Events("social"), c.social);
        EXPECT_EQ(Events("attribution"), c.attribution);
    }
    EXPECT_TRUE(h.log().Contains("打点：Share"));
}

TEST_F(SDKEventMgrTest, EventsArriveInSendOrderAndNotWhileTimeStands) {
    ASSERT_TRUE(booted);
    eng::Time::set_timeScale(0.f);
    sdk().SendEvent(0, true);
    h.RunFor(0.5f);
    sdk().SendEvent(82, true);
    sdk().SendEvent(17, true);
    sdk().SendEvent(1, true);
    h.RunFor(5.f);
    EXPECT_TRUE(SentSinceMark().empty()) << "scaled time stands still";
    eng::Time::set_timeScale(1.f);
    h.RunFor(2.1f);
    EXPECT_EQ(Events("social"), (Names{"Chapter1", "Revive times", "video 5times", "Chapter2"}));
    EXPECT_EQ(Events("attribution"), Names{"video 5times"});
}

TEST_F(SDKEventMgrTest, AttributionMarksStayApartFromTheAnalyticsMarks) {
    ASSERT_TRUE(booted);
    // The analytics mark of 17 is already set (sent on an earlier run): attribution still gets
    // it once, under its own mark; the social SDK does not.
    eng::PlayerPrefs::SetInt("video 5times", 1);
    for (int i = 0; i < 3; ++i) sdk().SendEvent(17, false);
    h.RunFor(2.1f);
    EXPECT_EQ(Events("attribution"), Names{"video 5times"});
    EXPECT_TRUE(Events("social").empty());
    EXPECT_TRUE(eng::PlayerPrefs::HasKey(std::string(AttributionMgr::kMarkPrefix) + "video 5times"));

    // The other way round: the attribution mark of 18 is set, the analytics one is not.
    Mark();
    eng::PlayerPrefs::SetInt(std::string(AttributionMgr::kMarkPrefix) + "video 10times", 1);
    sdk().SendEvent(18, false);
    sdk().SendEvent(18, false);
    h.RunFor(2.1f);
    EXPECT_TRUE(Events("attribution").empty());
    EXPECT_EQ(Events("social"), Names{"video 10times"});
}

TEST_F(SDKEventMgrTest, AnIndexOutsideTheTableIsAnErrorAndSendsNothing) {
    ASSERT_TRUE(booted);
    for (int index : {-1, 9, 175, 229, SDKEventMgr::kEventCount}) {
        SCOPED_TRACE(index);
        h.log().Clear();
        sdk().SendEvent(index, false);
        EXPECT_EQ(h.log().errors(), 1);
    }
    h.RunFor(2.1f);
    EXPECT_TRUE(SentSinceMark().empty());
}

TEST_F(SDKEventMgrTest, PlayTimeSendsItsTwoEventsOnceAndStandsWithTime) {
    ASSERT_TRUE(booted);
    int& seconds = data().activeTime_every;

    seconds = 597;
    h.RunFor(3.05f);  // through 600
    EXPECT_GE(seconds, 600);
    EXPECT_LE(seconds, 601);
    h.RunFor(2.1f);
    EXPECT_EQ(Events("social"), Names{"DAU 600s"});

    // A counter passing 600 again (a new day) sends nothing on this install.
    seconds = 598;
    h.RunFor(4.1f);
    EXPECT_EQ(Events("social"), Names{"DAU 600s"});

    eng::Time::set_timeScale(0.f);
    seconds = 1799;
    h.RunFor(3.f);
    EXPECT_EQ(seconds, 1799) << "no play time while the game stands";
    eng::Time::set_timeScale(1.f);
    h.RunFor(3.1f);
    h.RunFor(2.1f);
    EXPECT_EQ(Events("social"), (Names{"DAU 600s", "DAU 1800s"}));

    // Above 1800 nothing goes out again, even with the marks cleared.
    Mark();
    eng::PlayerPrefs::DeleteKey("DAU 600s");
    eng::PlayerPrefs::DeleteKey("DAU 1800s");
    seconds = 1801;
    h.RunFor(5.f);
    EXPECT_GE(seconds, 1805);
    EXPECT_TRUE(SentSinceMark().empty());
}
