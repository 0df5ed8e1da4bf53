#pragma once
// Shared by the store tests: the booted app with the store page, the box panel and a few
// helpers to read what a box gave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/GameDataMgr.h"
#include "engine/platform/AdService.h"
#include "engine/platform/PlayerPrefs.h"
#include "menus/store/UIBoxOpen.h"
#include "menus/store/UIStore.h"
#include "online/SDKEventMgr.h"
#include "support/AppFixture.h"

namespace store_test {

constexpr const char* kStorePath = "Global/Canvas/Panel_UIMain/Pages/Content/Page0/Scroll/Content/";
constexpr const char* kBoxPath = "Global/Canvas/Panel_UIBoxOpen/";

class StoreTest : public app_test::AppTest {
protected:
    StoreTest() { eng::AdService::Get().rewardedVideo.delaySeconds = 0.2f; }

    UIStore& store() { return *UIStore::Instance(); }
    UIBoxOpen& box() { return *UIBoxOpen::Instance(); }
    int pieces() { return static_cast<int>(data().equipDatPool.size()); }
    // The analytics event was sent once already (its once-per-install mark is set).
    static bool SentOnce(int index) { return eng::PlayerPrefs::HasKey(SDKEventMgr::EventName(index)); }
    // Runs the box reveal to its end.
    void FinishReveal() { h.RunFor(5.f); }
    void Video(eng::RewardedVideoOutcome outcome) { eng::AdService::Get().rewardedVideo.outcome = outcome; }
    // Brings the store page into view through its tab.
    void ShowStore() {
        ASSERT_TRUE(h.Click("Global/Canvas/Panel_UIMain/DownBanner/btBox"));
        h.RunFor(1.f);
    }
};

// A roll that hands out a script of values, one per call; running past its end fails the test.
struct ScriptedRoll {
    std::vector<int> values;
    size_t next = 0;
    UIBoxOpen::Roll Fn() {
        return [this](int n) {
            if (next >= values.size()) {
                ADD_FAILURE() << "the draw asked for more rolls than scripted";
                return 0;
            }
            const int v = values[next++];
            EXPECT_LT(v, n) << "roll " << next - 1;
            return v;
        };
    }
    bool used() const { return next == values.size(); }
};

inline EquipConfig Row(int id, int colour, int ratio) {
    EquipConfig row;
    row.id = id;
    row.colour = colour;
    row.lotteryRatio = ratio;
    return row;
}

}  // namespace store_test
