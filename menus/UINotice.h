#pragma once
// The server-notice banner of the world map: the server's news text scrolls from right to left
// at 100 units per second of game time and starts again at startX once it has passed endX
// (minus unitX per character, minus 290). Show(true) unfolds it (scale y 0 -> 1 in 0.2 s, arrow
// up); Show(false) folds it (scale y -> 0 in 0.3 s, arrow down) and hides it 0.2 s later; a fold
// while that hide is pending only stops the running scale tween.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

class UINotice : public eng::Component {
public:
    static constexpr float kScrollSpeed = 100.f;
    static constexpr float kTailX = 290.f;

    eng::ObjectPtr<eng::Text> textNotice;
    eng::ObjectPtr<eng::GameObject> noticeArrow;  // its vertical scale: 1 open, -1 folded
    int startX = 290;
    int unitX = 45;
    float endX = -kTailX;

    void Show(bool open);
    void Hide() { gameObject().SetActive(false); }
    void EventNoticeCallback();

    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void SetTextX(float x);
    bool _subscribed = false;
};
