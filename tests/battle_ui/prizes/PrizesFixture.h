#pragma once
// The booted game with a run's hero and its offer pools but no floor (so the roulette shows the
// wheel it is asked for), with helpers for the roulette and the seller panels.
#include <algorithm>
#include <filesystem>

#include "battle_ui/endofrun/EndOfRunFixture.h"
#include "battle/floor/EMiniMapMgr.h"
#include "battle_ui/lottery/UILottery.h"
#include "battle_ui/seller/UIWeaponGirl.h"
#include "core/config/ConfigLoadMgr.h"
#include "engine/platform/Random.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace prizes_test {

class PrizesTest : public endofrun_test::EndOfRunTest {
protected:
    PrizesTest() {
        eng::Random::InitState(33);
        // Without a floor the roulette has no room count and shows the wheel it is asked for.
        if (EMiniMapMgr* floors = EMiniMapMgr::Instance()) eng::Destroy(&floors->gameObject());
        h.Step();
    }

    UILottery& lottery() { return *panels().panel_uilottery->GetComponent<UILottery>(); }
    GameData& data() { return GameDataMgr::Instance()->gameData; }
    bool LotteryShown() { return Shown(panels().panel_uilottery); }
    // The wheel's z angle, in [0, 360).
    float PanAngle() {
        float z = std::fmod(lottery().objPan->transform().localEulerAngles().z, 360.f);
        return z < 0.f ? z + 360.f : z;
    }
    // Clicks the spin button and lets the result routine run to its end (5.2 s of real time).
    void SpinToEnd() {
        lottery().BtLotteryCallback();
        h.RunFor(5.3f);
    }
    // Replaces the special wheel's rows by (goods, count, weight) triples.
    void SpecialRows(std::initializer_list<std::array<int, 3>> rows) {
        auto& table = ConfigLoadMgr::lotteryConfigMgr;
        table.Clear();
        int id = 1;
        for (const auto& r : rows) {
            LotteryConfig row;
            row.id = id++;
            row.goodId = r[0];
            row.count = r[1];
            row.lotteryRatio = r[2];
            table.Add(row);
        }
    }
    static std::filesystem::path SaveFile() { return GameDataMgr::GetDataPath() / GameDataMgr::Instance()->dataFileName; }
};

}  // namespace prizes_test
