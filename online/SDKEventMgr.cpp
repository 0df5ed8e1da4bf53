/*
 * Turns numeric event indices into named analytics events and sends them after a delay. SendEvent
 * looks the name up, offers events in one index range to the attribution wrapper, applies the
 * once-per-install mark and starts SendLater, which hands the name to SocialMgr.
 * RewardedVideoMgr::CountClose sends its video counts through here. Awake also starts
 * CountPlayTime, an endless one-second loop that adds to the saved play time and sends an event at
 * two totals.
 */
#include "online/SDKEventMgr.h"

#include "core/save/GameDataMgr.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "online/AttributionMgr.h"
#include "online/SocialMgr.h"

namespace {
// One row of the sparse source list. The index is what callers pass; the name is what is sent and
// also the key of the stored mark.
struct NamedEvent {
    int index;
    const char* name;
};

// A name is also a preference key, so renaming an event lets it go out once more on installs that
// had already sent it, and two rows with the same name would share one mark. Indices 9 to 15, 175
// to 178 and 229 to 232 have no row, so sending one of them only logs an error.
constexpr NamedEvent kNamedEvents[] = {
    {0, "Chapter1"}, {1, "Chapter2"}, {2, "Chapter3"}, {3, "Chapter4"}, {4, "Day1retention"},
    {5, "Day3retention"}, {6, "Day7retention"}, {7, "Day15retention"}, {8, "Day30retention"},
    {16, "video 1times"}, {17, "video 5times"}, {18, "video 10times"}, {19, "video 20times"},
    {20, "video 20timesP"}, {21, "video 1day"}, {22, "video 2day"}, {23, "video 5day"}, {24, "video 10day"},
    {25, "video 15day"}, {26, "video 15dayP"}, {27, "DAU 600s"}, {28, "DAU 1800s"}, {29, "LoginDay 5times"},
    {30, "LoginDay 10times"}, {31, "PVP Silver"}, {32, "PVP Gold"}, {33, "PVP Platinum"}, {34, "PVP Diamond"},
    {35, "PVP King"}, {36, "activities times"}, {37, "activities peopleNumber"}, {38, "Share"},
    {39, "Skin box times"}, {40, "Skin box"}, {41, "Poison"}, {42, "Caesar"}, {43, "Supply Box"},
    {44, "Elite Supply Box"}, {45, "Elite Supply Box x10"}, {46, "Supply Box times"},
    {47, "Elite Supply Box times"}, {48, "Elite Supply Box x10 times"}, {49, "Skin Marco Captain Ralf"},
    {50, "Skin Marco Rain forest"}, {51, "Skin Marco Hawaii"}, {52, "Skin Marco Mafia"},
    {53, "Skin Marco Vampire"}, {54, "Skin Marco Cyberpunk"}, {55, "Blood Bar player"},
    {56, "Blood Bar Distortion"}, {57, "Footprint Spatter"}, {58, "Footprint Distortion"},
    {59, "Skin Poison Sea shepherd"}, {60, "Skin Poison Camouflage"}, {61, "Skin Poison Nano"},
    {62, "Blood Bar Poison Player"}, {63, "Blood Bar Poison Distortion"}, {64, "Footprint Poison Spatter"},
    {65, "Footprint Poison Distortion"}, {66, "Skin Caesar Nature guardian"}, {67, "Skin Caesar Rain forest"},
    {68, "Skin Caesar Black or white"}, {69, "Blood Bar Caesar Player"}, {70, "Blood Bar Caesar Distortion"},
    {71, "Footprint Caesar Spatter"}, {72, "Footprint Caesar Distortion"}, {73, "Coins 960"},
    {74, "Coins 2880"}, {75, "Coins 8640"}, {76, "Coins 960 times"}, {77, "Coins 2880 times"},
    {78, "Coins 8640 times"}, {79, "Buying Energy"}, {80, "Buying Energy times"}, {81, "Revive"},
    {82, "Revive times"}, {83, "Change"}, {84, "Change times"}, {85, "Restart"}, {86, "Restart times"},
    {87, "Video Daily gift"}, {88, "Video Daily gift times"}, {89, "Video Stage award x2"},
    {90, "Video Stage award x2 times"}, {91, "Video Heart"}, {92, "Video Heart times"}, {93, "Video Revive"},
    {94, "Video Revive times"}, {95, "Video Draw"}, {96, "Video Draw times"}, {97, "Video Robot"},
    {98, "Video Robot times"}, {99, "Video Gift box"}, {100, "Video Gift box times"},
    {101, "Video Elite gift box"}, {102, "Video Elite gift box times"}, {103, "Video Skin chip box"},
    {104, "Video Skin chip box times"}, {105, "Video Up talent"}, {106, "Video Up talent times"},
    {107, "Video Up weapon"}, {108, "Video Up weapon times"}, {109, "Video Save star"},
    {110, "Video Save star times"}, {111, "ep1lv1"}, {112, "ep1lv2"}, {113, "ep1lv3"}, {114, "ep1lv4"},
    {115, "ep1lv5"}, {116, "playerlv1"}, {117, "playerlv2"}, {118, "playerlv3"}, {119, "playerlv4"},
    {120, "playerlv5"}, {121, "playerlv6"}, {122, "playerlv7"}, {123, "playerlv8"}, {124, "playerlv9"},
    {125, "playerlv10"}, {126, "rankingmatchplayer"}, {127, "ep2lv1"}, {128, "ep2lv2"}, {129, "ep2lv3"},
    {130, "ep2lv4"}, {131, "ep3lv1"}, {132, "ep3lv2"}, {133, "ep4lv1"}, {134, "ep4lv2"}, {135, "ep4lv3"},
    {136, "ep4lv4"}, {137, "strong"}, {138, "strong times"}, {139, "talentlv1"}, {140, "talentlv5"},
    {141, "talentlv10"}, {142, "talentlv15"}, {143, "talentlv20"}, {144, "weapon"}, {145, "weapon times"},
    {146, "pvptrain"}, {147, "pvptrain times"}, {148, "offlineaward"}, {149, "offlineaward times"},
    {150, "helpstage"}, {151, "Total Video times"}, {152, "Dep1lv1"}, {153, "Dep1lv2"}, {154, "Dep1lv3"},
    {155, "Dep1lv4"}, {156, "Dep2lv1"}, {157, "Dep2lv2"}, {158, "Dep2lv3"}, {159, "Dep2lv4"},
    {160, "Dep3lv1"}, {161, "Dep3lv2"}, {162, "Dep4lv1"}, {163, "Dep4lv2"}, {164, "Dep4lv3"},
    {165, "Dep4lv4"}, {166, "DChapter1"}, {167, "DChapter2"}, {168, "DChapter3"}, {169, "DChapter4"},
    {170, "Base Ship"}, {171, "Base Ship times"}, {172, "Base Ship 1"}, {173, "Base Ship 2"},
    {174, "Base Ship 3"}, {179, "Energy ball 10"}, {180, "Energy ball 10 times"}, {181, "Energy ball 60"},
    {182, "Energy ball 60 times"}, {183, "Energy ball 200"}, {184, "Energy ball 200 times"}, {185, "ep5lv1"},
    {186, "ep5lv2"}, {187, "ep5lv3"}, {188, "ep5lv4"}, {189, "ep5lv5"}, {190, "ep6lv1"}, {191, "ep6lv2"},
    {192, "ep6lv3"}, {193, "ep6lv4"}, {194, "ep6lv5"}, {195, "Hardep1lv1"}, {196, "Hardep1lv2"},
    {197, "Hardep1lv3"}, {198, "Hardep1lv4"}, {199, "Hardep1lv5"}, {200, "Hardep2lv1"}, {201, "Hardep2lv2"},
    {202, "Hardep2lv3"}, {203, "Hardep2lv4"}, {204, "Hardep2lv5"}, {205, "Hardep3lv1"}, {206, "Hardep3lv2"},
    {207, "Hardep3lv3"}, {208, "Hardep3lv4"}, {209, "Hardep3lv5"}, {210, "Hardep4lv1"}, {211, "Hardep4lv2"},
    {212, "Hardep4lv3"}, {213, "Hardep4lv4"}, {214, "Hardep4lv5"}, {215, "Hardep5lv1"}, {216, "Hardep5lv2"},
    {217, "Hardep5lv3"}, {218, "Hardep5lv4"}, {219, "Hardep5lv5"}, {220, "visitor"}, {221, "scanvideo"},
    {222, "scanvideotime"}, {223, "console"}, {224, "consoletime"}, {225, "baseshop"}, {226, "baseshoptime"},
    {227, "baseshopbug"}, {228, "baseshopbugtime"}, {233, "skipTeachLevel"},
};

// The table by index; the slots that nothing sends stay empty.
const std::array<std::string_view, SDKEventMgr::kEventCount>& Events() {
    // Built once, on the first call, and shared afterwards. The views point at string literals, so
    // they stay valid for the whole run.
    static const auto table = [] {
        std::array<std::string_view, SDKEventMgr::kEventCount> t{};
        // The index is used unchecked, so kEventCount must be larger than the highest index in the
        // list, which is 233. If two rows had the same index, the later one would win.
        for (const NamedEvent& e : kNamedEvents) t[static_cast<size_t>(e.index)] = e.name;
        return t;
    }();
    return table;
}
}  // namespace

// Returns an empty view both for an index outside the table and for a slot without a row, so
// callers need just one test.
std::string_view SDKEventMgr::EventName(int index) {
    // The range is checked before the cast, because a negative index would turn into a huge
    // size_t.
    if (index < 0 || index >= kEventCount) return {};
    return Events()[static_cast<size_t>(index)];
}

void SDKEventMgr::Awake() {
    _instance = this;
    // The loop runs as a coroutine of this object, so play time is counted only while the object
    // lives.
    StartCoroutine(CountPlayTime());
}

// With repeat true the event goes out on every call; with repeat false it goes out once per
// install. The choice is passed on to the attribution wrapper, which keeps its own marks.
void SDKEventMgr::SendEvent(int index, bool repeat) {
    const std::string_view name = EventName(index);
    if (name.empty()) {
        eng::Log::Error("SDKEventMgr: no analytics event at index ", index);
        return;
    }
    // Both ends of the range are included. This block does not return, so an event in the range
    // goes to both services. It also stands before the mark check below: an event already marked
    // for analytics still reaches the wrapper, which decides by its own mark. For "video 1times"
    // that mark would be "attribution#video 1times", while the one below is the bare name.
    if (index >= kFirstAttributionEvent && index <= kLastAttributionEvent) {
        if (AttributionMgr* attribution = AttributionMgr::Instance()) attribution->SendEvent(name, repeat);
        else eng::Log::Warning("SDKEventMgr: no attribution wrapper for the event ", name);
    }
    if (!repeat) {
        // Leaves before the coroutine starts, so a repeated one-time event costs only the lookup.
        if (eng::PlayerPrefs::HasKey(name)) return;
        // Set when the event is requested, not when it is sent, so a second call during the delay
        // finds the mark and stops.
        eng::PlayerPrefs::SetInt(name, 1);
    }
    // The name is copied into the coroutine, which then depends on no view. Several events can
    // wait at once, each in a coroutine of its own.
    StartCoroutine(SendLater(std::string(name)));
}

eng::Routine SDKEventMgr::SendLater(std::string name) {
    // This waits in scaled time, so events are held back while the time scale is 0.
    co_await eng::WaitForSeconds(kSendDelay);
    SocialMgr::LogAppEvent(name);
}

// Counts seconds of scaled time, so a stretch with the time scale at 0 adds nothing.
eng::Routine SDKEventMgr::CountPlayTime() {
    for (;;) {
        co_await eng::WaitForSeconds(1.f);
        GameDataMgr* mgr = GameDataMgr::Instance();
        // Without a data manager this second is not counted, and the loop tries again after the
        // next one.
        if (!mgr) continue;
        // The total lives in the game data, not in this object, so a new instance goes on from the
        // value found there. Nothing in this loop sets it back to 0.
        const int seconds = ++mgr->gameData.activeTime_every;
        // Equality is enough because the total grows by 1: going from 599 it reaches 600 exactly
        // once. A total that is already at 700 when counting starts skips this event and can still
        // reach the one at 1800.
        if (seconds == 600) SendEvent(kPlayTimeEvent600, false);
        else if (seconds == 1800) SendEvent(kPlayTimeEvent1800, false);
    }
}
