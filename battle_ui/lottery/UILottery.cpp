#include "battle_ui/lottery/UILottery.h"

#include "battle/floor/EMiniMapMgr.h"
#include "core/audio/AudioMgr.h"
#include "engine/scene/GameObject.h"

void UILottery::Start() {
    if (!_shownOnce) gameObject().SetActive(false);
}

void UILottery::Show(LotteryType p_type, const eng::Vector3& p_pos) {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->Play("EventUI_Show");
    _shownOnce = true;
    gameObject().SetActive(true);
    _lotteryPos = p_pos;
    EMiniMapMgr* floors = EMiniMapMgr::Instance();
    _type = floors && floors->roomIndex() == 0 ? LotteryType::Lucky1 : p_type;
}
