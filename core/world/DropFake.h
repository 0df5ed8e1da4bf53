#pragma once
// The scattered coin and diamond pictures of Global.SetDropCoin / SetDropDiamond: a picture
// that hops up from where it was placed and goes away. It grants nothing.
#include "engine/scene/Component.h"

class DropFake : public eng::Component {
public:
    float riseHeight = 1.5f;  // units of the hop
    float lifeTime = 0.6f;    // game seconds until it is removed

    void Start() override;

    // Registers the templates "Other/CoinFake" and "Other/DiamondFake".
    static void RegisterTemplates();
};
