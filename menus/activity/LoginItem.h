#pragma once
// One day of the seven-day login row: its day, the reward's count and icon, the bright animated
// look on the day that can be claimed, the claimed mark. A press claims the day when it is today's
// and not yet claimed: the reward is granted, shown and saved.
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct LoginRewardConfig;

class LoginItem : public eng::Component {
public:
    static constexpr int kLargeDiamondCount = 1000;  // above this the big diamond pile shows

    eng::ObjectPtr<eng::Text> textDay, textCount;
    eng::ObjectPtr<eng::Image> icon;
    eng::ObjectPtr<eng::GameObject> bg_bright, objGeted, canGet;
    eng::ObjectPtr<eng::Animator> ani;
    eng::ObjectPtr<eng::GameObject> self;  // the item's button
    int day = 1;

    const LoginRewardConfig* config() const { return _config; }
    void Set(int p_day);
    void OnClickCallback();

    void Start() override;

private:
    const LoginRewardConfig* _config = nullptr;
    bool _wired = false;
};
