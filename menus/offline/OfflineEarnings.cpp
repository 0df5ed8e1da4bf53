/*
 * Adds coins and materials to the record's pending list according to the time since each was last
 * added. Ticker repeats Tick, which measures coins and materials with separate timestamps and
 * passes what is due to AddOfflineGoods, where entries are merged by goods id and listeners are
 * told.
 */
#include "menus/offline/OfflineEarnings.h"

#include <algorithm>

#include "core/save/GameDataMgr.h"
#include "core/ui/UIMgr.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"

namespace {

GameData* Data() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    return mgr ? &mgr->gameData : nullptr;
}

bool LogoShown() {
    UIMgr* ui = UIMgr::Instance();
    return ui && UIObject::IsShown(ui->ui.panel_uilogo);
}

}  // namespace

int OfflineEarnings::earningUnit() {
    const GameData* data = Data();
    // Levels 0 and 1 both give 2 coins a minute; level 3 gives 6.
    return 2 * std::max(data ? data->talentLv[kIncomeTalent] : 0, 1);
}

bool OfflineEarnings::isOpen() {
    const GameData* data = Data();
    return !data || data->talentLv[kIncomeTalent] >= 0;
}

void OfflineEarnings::AddOfflineGoods(int goodsId, int count) {
    GameData* data = Data();
    if (!data) return;
    auto& list = data->offlineDats;
    auto it = std::find_if(list.begin(), list.end(), [goodsId](const GoodsDat& g) { return g.goodId == goodsId; });
    if (it != list.end()) {
        it->count += count;
    } else if (count > 0) {
        // A new entry needs a positive count, while an existing one takes any count as it is.
        list.emplace_back(goodsId, count);
    }
    eventAddOfflineEarning.SendEvent();
}

void OfflineEarnings::AddOfflineMatrial(int n) {
    // Each unit is drawn separately, so n = 3 can give three different materials, and the event is
    // sent three times.
    for (int i = 0; i < n; ++i) AddOfflineGoods(kMaterials[eng::Random::Index(4)], 1);
}

void OfflineEarnings::Tick() {
    GameData* data = Data();
    if (!data) return;
    const eng::DateTime now = eng::Clock::Now();
    // Returns before either timestamp is touched.
    if ((now - data->last_getOfflineEarnings_time).TotalHours() >= kCapHours) return;
    const double minutes = (now - data->last_calcOfflineCoin_time).TotalMinutes();
    if (minutes > 1.0) {
        data->last_calcOfflineCoin_time = now;
        // Truncated after the multiplication, so part minutes count: 1.5 minutes at 2 a minute pay
        // 3 coins.
        AddOfflineGoods(kCoin, static_cast<int>(minutes * earningUnit()));
    }
    const double hours = (now - data->last_calcOfflineMatrial_time).TotalHours();
    if (hours > 1.0) {
        data->last_calcOfflineMatrial_time = now;
        // 2.5 hours pay 2 materials; the timestamp is already at now, so the half hour is not
        // carried over.
        AddOfflineMatrial(static_cast<int>(hours));
    }
}

eng::Routine OfflineEarnings::Ticker() {
    co_await eng::WaitForSeconds(1.f);
    for (;;) {
        if (LogoShown()) co_await eng::WaitWhile(LogoShown);
        Tick();
        co_await eng::WaitForSecondsRealtime(kTickSeconds);
    }
}
