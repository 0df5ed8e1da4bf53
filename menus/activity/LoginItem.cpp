/*
 * Fills one day's login-reward cell and pays its goods on click. Set looks up the reward row,
 * keeps it in _config and draws the cell from the saved login day and claimed flag. The click pays
 * from that same row, so it does nothing until Set has found one.
 */
#include "menus/activity/LoginItem.h"

#include <string>

#include "core/config/ConfigLoadMgr.h"
#include "core/config/WordTranslation.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UIGoodsPrompt.h"
#include "engine/codec/Text.h"
#include "engine/platform/Log.h"

void LoginItem::Start() {
    if (!self) self = &gameObject();
    if (!_wired) {
        _wired = true;
        UGUIEventListener::Get(*self)->onPointerClickNoParameter.AddListener(this, &LoginItem::OnClickCallback);
    }
}

void LoginItem::Set(int p_day) {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    const GameData& data = mgr->gameData;
    day = p_day;
    if (textDay) textDay->set_text(eng::Format(WordTranslation::GetWord(171), day));
    // The row is the cell's day shifted by loginDay_Week: day 3 with an offset of 7 reads row 10.
    _config = ConfigLoadMgr::loginRewardCongigMgr.GetData(day + data.loginDay_Week);
    if (!_config) {
        eng::Log::Warning("LoginItem: no LoginRewardConfig row ", day + data.loginDay_Week);
    } else {
        if (textCount) textCount->set_text(std::to_string(_config->count));
        if (icon) {
            const std::string id = std::to_string(_config->goodsId);
            // The id's first digit picks the table: 1 for goods, 2 for equipment; other ids keep
            // the sprite already set.
            if (id[0] == '1') {
                if (_config->goodsId == 1002 && _config->count > kLargeDiamondCount) {
                    icon->set_sprite("Store/diamond_04");
                } else if (const GoodsConfig* goods = ConfigLoadMgr::goodsConfigMgr.GetData(_config->goodsId)) {
                    icon->set_sprite("Goods/" + std::string(goods->icon));
                }
            } else if (id[0] == '2') {
                if (const EquipConfig* equip = ConfigLoadMgr::equipConfigMgr.GetData(_config->goodsId))
                    icon->set_sprite("Equip/" + std::string(equip->icon));
            }
            icon->SetNativeSize();
        }
    }
    const bool today = day == data.loginDay;
    if (ani) ani->set_enabled(today);
    if (canGet) canGet->SetActive(today);
    if (bg_bright) bg_bright->SetActive(today);
    if (!today) transform().set_localScale({1.f, 1.f, 1.f});
    // With loginDay 3, days 1 and 2 count as claimed whether or not they were collected, day 3
    // follows the flag, and day 4 is unclaimed.
    const bool claimed = day < data.loginDay || (today && data.loginRewardGeted());
    if (objGeted) objGeted->SetActive(claimed);
    // Must follow the today check above, which switches canGet on even when today's reward is
    // already taken.
    if (claimed && canGet) canGet->SetActive(false);
}

void LoginItem::OnClickCallback() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr || !_config) return;
    GameData& data = mgr->gameData;
    if (day != data.loginDay || data.loginRewardGeted()) return;
    // Set before the goods are granted, so another click during the grant returns early.
    data.set_loginRewardGeted(true);
    mgr->GetGoods(_config->goodsId, _config->count);
    if (UIGoodsPrompt* prompt = UIGoodsPrompt::Instance()) {
        const GoodsDat goods[] = {GoodsDat{_config->goodsId, _config->count}};
        prompt->Show(goods);
    }
    mgr->Save(false);
}
