#pragma once
// The daily gift: seven fixed goods for one rewarded video. On a watched video the whole list is
// granted and shown in one reward popup, gift_geted is set, the record saved, the panel hidden,
// and analytics 87 (once per install) and 88 sent. Any other answer changes nothing. The world
// map hides the gift button once it is taken; the panel itself does not check.
#include <vector>

#include "core/save/GoodsDat.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

class UIGift : public eng::Component {
public:
    eng::ObjectPtr<eng::GameObject> btClose, btGet, goodsParent;
    const char* goodsTemplate = "UI/GoodsItem";
    std::vector<GoodsDat> goodsList;

    void BtGetCallback();
    void GiftVideoCallback(bool p_result);
    void BtCloseCallback() { gameObject().SetActive(false); }

    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    void BuildTree();
};
