#pragma once
// The not-enough-gold offer: coins for a rewarded video, counted against a daily allowance of
// the screen that asked. Callers offer trunc(price x 1.5) (OfferFor) while their allowance
// lasts, else the plain lack prompt. A watched video lowers the allowance (no event), adds the
// coins, saves, hides the offer and shows the coins in the reward popup; anything else changes
// nothing.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

enum class VideoCoinPosition { EquipUpgrade = 0, TalentUpgrade = 1 };

class UILackOfGoldCoin : public eng::Component {
public:
    static UILackOfGoldCoin* Instance() { return _instance.get(); }

    eng::ObjectPtr<eng::GameObject> btClose;
    eng::ObjectPtr<eng::GameObject> btVideo;
    eng::ObjectPtr<eng::Text> textCount;
    int coinCount = 0;
    VideoCoinPosition videPos = VideoCoinPosition::EquipUpgrade;

    // The coins offered for a price: the whole price x 1.5 in single precision, cut.
    static int OfferFor(int price) { return static_cast<int>(static_cast<float>(price) * 1.5f); }

    void Show(int p_coinCount, VideoCoinPosition p_pos);
    void VideoCallback(bool ok);
    void BtVideoCallback();
    void BtCloseCallback() { gameObject().SetActive(false); }

    void Awake() override;
    void Start() override;

private:
    static inline eng::ObjectPtr<UILackOfGoldCoin> _instance;
};
