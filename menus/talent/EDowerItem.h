#pragma once
// One talent cell of the talent panel: its highlight, its level text and the not-yet-owned
// mark. The panel gives it its id when the panel first starts; a tap opens or closes the
// talent's info bubble.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UIDower;

class EDowerItem : public eng::Component {
public:
    eng::ObjectPtr<eng::Image> icon_light;
    eng::ObjectPtr<eng::Text> textLv;
    eng::ObjectPtr<eng::GameObject> mark;
    eng::ObjectPtr<UIDower> dowerUI;
    int id = 0;

    void SetLight(bool on) {
        if (icon_light) icon_light->gameObject().SetActive(on);
    }
    bool lit() const { return icon_light && icon_light->gameObject().activeSelf(); }
    void OnClick();

    void Start() override;
};
