#pragma once
// The box info panel, opened from the store's tip button: what each box holds. Its close button
// hides it.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

class UIBoxIntro : public eng::Component {
public:
    eng::ObjectPtr<eng::GameObject> btClose;

    void BtCloseCallback() { gameObject().SetActive(false); }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
};
