#pragma once
// The visible hero: a model object ("Person/" + model name) under its actor. It plays the
// actor's animations over the model's clips, shows which weapon is in hand or on the back,
// wears the skin texture and takes its weapon type from the worn weapon. The same model serves
// the player's hero, the ranked opponents and the main menu's hero (HeroModelShow).
//
// Start-up (a routine): "shoot01" and "attack" at speed 2, "running" at 1.5; once the player is
// logged in, GameDataMgr.eventUseEquip is heard with the immediate call. Only a model under a
// HeroModelShow or under the player's hero follows it (EquipUse); opponents' models ignore it.
//
// PlayAnimation: `running`, `waitUI`, `wait02`, `wait03` stow both weapons; `wait01` (never
// restarted by itself: a second ask in a row does nothing), `shoot01`, `shoot02` put the gun in
// hand; `attack01`, `attack02` the knife, with a fresh swing of its hit area; `death` hides all.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "player/stats/ZhuangBei.h"

namespace eng {
class Animation;
class GameObject;
class Renderer;
class Transform;
}  // namespace eng
class WeaponDat;

enum class PersonAnimation : int {
    running = 0,
    waitUI = 1,
    wait01 = 2,
    wait02 = 3,
    wait03 = 4,
    shoot01 = 5,
    shoot02 = 6,
    attack01 = 7,
    attack02 = 8,
    death = 9,
};

class Person : public eng::Component {
public:
    // One weapon's place on the model: in hand, on the back (optional), muzzle and flash points.
    class WeaponPosition {
    public:
        eng::ObjectPtr<eng::GameObject> model_forward;
        eng::ObjectPtr<eng::GameObject> model_back;
        eng::ObjectPtr<eng::GameObject> launchPos;
        eng::ObjectPtr<eng::GameObject> flashPos;

        // In hand: shows the hand model (nothing when already shown) and hides the back one.
        void Use();
        // Stowed: hand model hidden, back model shown.
        void NoUse();
        void Hide();
    };

    // The six weapon places and the current weapon type.
    class Weapon {
    public:
        WeaponPosition buQiang, chongFengQiang, juJiQiang, tanShePao, junDao, jingZi;
        ZhuangBei useZhuangBei = ZhuangBei::BuQiang;

        // The place of the current type; null for a value outside the four.
        WeaponPosition* GetWeapon();
        void SetYuanCheng();
        void SetJinZhan();
        void NoUse();
        void Hide();
    };

    // ---- template links ----
    eng::ObjectPtr<eng::Renderer> mesh_body;
    eng::ObjectPtr<eng::Renderer> mesh_body_1;
    eng::ObjectPtr<eng::Animation> ani;
    // The knife's hit area (trigger tagged "player_knife"), out for kSwingTime at each strike.
    eng::ObjectPtr<eng::GameObject> knifeSwing;
    Weapon weapon;

    static inline const std::vector<int> weaponIds_BuQiang{2001, 2002, 2003, 2004, 2005, 2006};
    static inline const std::vector<int> weaponIds_ChongFengQiang{2007, 2008, 2009, 2010, 2011, 2012};
    static inline const std::vector<int> weaponIds_JuJiQiang{2013, 2014, 2015, 2016, 2017, 2018};
    static inline const std::vector<int> weaponIds_TanShePao{2019, 2020, 2021, 2022, 2023, 2024};

    // Seconds the knife's hit area stays out per swing.
    static constexpr float kSwingTime = 0.2f;

    // ---- operations ----
    void PlayAnimation(PersonAnimation a);
    // Speed of the clip behind `running`, `wait01`, `shoot01`, `attack01`/`attack02` or `death`.
    void AnimationSpeed(PersonAnimation a, float speed);
    // The WeaponMgr entry of the current type; null without a WeaponMgr or for another value.
    const WeaponDat* weaponDat() const;
    // Texture "Texture/" + the RoleSkinConfig row's texture on the body's three slots.
    void SetSkin(int p_skinId);
    // The weapon type from the worn weapon (slot 0); then the player's hero's stats take it.
    void EquipUse();
    // Ranked opponents: a random type.
    void RandomWeapon();
    void EventEquipUseCallback();
    PersonAnimation lastAnimation() const { return _lastAnimation; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    eng::Routine StartUp();
    void Swing();
    void EndSwing();

    PersonAnimation _lastAnimation = PersonAnimation::running;
    bool _subscribed = false;
};
