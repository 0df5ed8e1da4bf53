#pragma once
// The equipment tab of the main menu. Built so far: its wear effect, played after every wear.
#include "engine/anim/ParticleEffect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class UIWeapon : public eng::Component {
public:
    static UIWeapon* Instance() { return _instance.get(); }

    eng::ObjectPtr<eng::ParticleEffect> particleEquip;

    void EquipUseParticle() {
        if (particleEquip) particleEquip->Play();
    }

    void Awake() override { _instance = this; }

private:
    static inline eng::ObjectPtr<UIWeapon> _instance;
};
