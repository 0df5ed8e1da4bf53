/*
 * Plays a sound at the start, then hides itself and opens the roulette at its own position when a
 * "Player" enters.
 */
#include "battle/characters/LotteryModel.h"

#include "battle/characters/RoomCharacter.h"
#include "battle_ui/lottery/UILottery.h"
#include "core/audio/AudioMgr.h"
#include "engine/scene/GameObject.h"

void LotteryModel::Start() {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->Play("EventUI_Show");
}

void LotteryModel::OnTriggerEnter(eng::Collider& other) {
    if (!gameObject().activeSelf() || !room_character::Accepts(other, false)) return;
    gameObject().SetActive(false);
    UILottery* lottery = UILottery::Instance();
    // Without an instance the component is taken from the panel in the UI table.
    if (!lottery) {
        if (UIMgr* ui = UIMgr::Instance())
            if (ui->ui.panel_uilottery) lottery = ui->ui.panel_uilottery->GetComponent<UILottery>();
    }
    if (lottery) lottery->Show(LotteryType::LuckyOther, transform().position());
}
