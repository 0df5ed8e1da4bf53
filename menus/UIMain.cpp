#include "menus/UIMain.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void UIMain::Awake() {
    _instance = this;
    if (!tip_newEquip) {
        eng::GameObject* tip = eng::CreateUIObject("tip_newEquip", &transform());
        auto& rect = eng::RectTransform::Of(*tip);
        rect.set_sizeDelta({30.f, 30.f});
        tip->AddComponent<eng::Image>()->set_color({1.f, 0.f, 0.f, 1.f});
        tip_newEquip = tip;
    }
    tip_newEquip->SetActive(false);
}
