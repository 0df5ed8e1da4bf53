/*
 * Drives a hero model: its clips, the weapon models in hand or on the back, the knife's hit area,
 * the skin and the weapon type in use. PlayAnimation ties these together, setting the weapon
 * models that suit an animation along with its clip and opening the hit area for a strike. After
 * the login the component listens for equipment changes, and EquipUse turns the worn item into the
 * weapon type that decides which gun is shown and which weapon data a shot uses.
 */
#include "player/hero/Person.h"

#include <algorithm>
#include <string_view>

#include "battle/run/GameMgr.h"
#include "core/app/Global.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/save/GameDataMgr.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Renderer.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "player/hero/HeroModelShow.h"
#include "player/hero/PersonController.h"
#include "player/hero/SkinTextures.h"
#include "player/hero/WeaponMgr.h"
#include "player/stats/Property.h"

namespace {

void SetShown(const eng::ObjectPtr<eng::GameObject>& obj, bool shown) {
    if (obj) obj->SetActive(shown);
}

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

// ---- Person.WeaponPosition ----

void Person::WeaponPosition::Use() {
    // If the hand model is out, the call that showed it has already put the back model away, so
    // repeated shots change nothing.
    if (model_forward && model_forward->activeSelf()) return;
    SetShown(model_forward, true);
    SetShown(model_back, false);
}

void Person::WeaponPosition::NoUse() {
    SetShown(model_forward, false);
    SetShown(model_back, true);
}

void Person::WeaponPosition::Hide() {
    SetShown(model_forward, false);
    SetShown(model_back, false);
}

// ---- Person.Weapon ----

Person::WeaponPosition* Person::Weapon::GetWeapon() {
    switch (useZhuangBei) {
        case ZhuangBei::BuQiang: return &buQiang;
        case ZhuangBei::ChongFengQiang: return &chongFengQiang;
        case ZhuangBei::JuJiQiang: return &juJiQiang;
        case ZhuangBei::TanShePao: return &tanShePao;
    }
    // A type outside the four guns gives null, and the methods below then move only the knife.
    return nullptr;
}

void Person::Weapon::SetYuanCheng() {
    // With a gun in hand the knife is hidden entirely and not put on the back, whereas SetJinZhan
    // does put the gun on the back.
    junDao.Hide();
    if (WeaponPosition* w = GetWeapon()) w->Use();
}

void Person::Weapon::SetJinZhan() {
    junDao.Use();
    if (WeaponPosition* w = GetWeapon()) w->NoUse();
}

void Person::Weapon::NoUse() {
    junDao.NoUse();
    if (WeaponPosition* w = GetWeapon()) w->NoUse();
}

void Person::Weapon::Hide() {
    // Covers all six places and not just the current one, because GetWeapon no longer finds the
    // previous gun once useZhuangBei has changed.
    for (WeaponPosition* w : {&buQiang, &chongFengQiang, &juJiQiang, &tanShePao, &junDao, &jingZi}) w->Hide();
}

// ---- Person ----

void Person::PlayAnimation(PersonAnimation a) {
    eng::Animation* clips = ani.get();
    switch (a) {
        case PersonAnimation::running:
            weapon.NoUse();
            if (clips) clips->Play("running");
            break;
        case PersonAnimation::waitUI:
            if (clips) {
                if (gameObject().name().find("Poison") != std::string::npos)
                    if (eng::AnimationState* s = clips->GetClip("uiwait")) s->speed = 0.5f;
                clips->Play("uiwait");
            }
            weapon.NoUse();
            break;
        case PersonAnimation::wait01:
            // The attack cycle asks for this on each frame without a target; without the return
            // the cross-fade would begin anew every time.
            if (_lastAnimation == PersonAnimation::wait01) return;  // never restarts itself
            weapon.SetYuanCheng();
            if (clips) {
                if (eng::AnimationState* s = clips->GetClip("wait01")) s->speed = 1.f;
                clips->CrossFade("wait01");
            }
            break;
        case PersonAnimation::wait02:
            weapon.NoUse();
            if (clips) {
                clips->Play("wait02");
                clips->PlayQueued("wait03");
            }
            break;
        case PersonAnimation::wait03:
            weapon.NoUse();
            if (clips) clips->Play("wait03");
            break;
        case PersonAnimation::shoot01:
            weapon.SetYuanCheng();
            if (clips) clips->Play("shoot01");
            break;
        case PersonAnimation::shoot02:
            weapon.SetYuanCheng();
            if (clips) clips->CrossFade("shoot02");
            break;
        case PersonAnimation::attack01:
        case PersonAnimation::attack02:
            weapon.SetJinZhan();
            if (clips) {
                clips->Stop();  // "attack" stops every other clip and starts from its beginning
                clips->Play("attack");
            }
            Swing();
            break;
        case PersonAnimation::death:
            weapon.Hide();
            if (clips) clips->Play("death");
            break;
        default:
            return;  // a value above 9 plays nothing
    }
    // Reached only when an animation was started. Anything played in between therefore lets wait01
    // start again, while an unknown value leaves the record as it was.
    _lastAnimation = a;
}

void Person::Swing() {
    if (!knifeSwing) return;
    // The hit area is out for the swing only, so each strike is a new contact for whatever
    // stands in reach.
    knifeSwing->SetActive(true);
    // A strike during an open swing starts the countdown afresh; without the cancel, the earlier
    // call would close the new swing too soon.
    CancelInvoke("EndSwing");
    Invoke("EndSwing", kSwingTime);
}

void Person::EndSwing() {
    if (knifeSwing) knifeSwing->SetActive(false);
}

// Invoke and CancelInvoke go by this name, so it must match the string used in Swing and be
// registered before the first strike.
void Person::Awake() { RegisterInvoke("EndSwing", &Person::EndSwing); }

// The speed is stored on the clip, so both strikes share one value and it lasts until set again.
// PlayAnimation puts wait01 back to 1 whenever it starts that clip. Animations not listed here are
// ignored.
void Person::AnimationSpeed(PersonAnimation a, float speed) {
    std::string_view clip;
    switch (a) {
        case PersonAnimation::running: clip = "running"; break;
        case PersonAnimation::wait01: clip = "wait01"; break;
        case PersonAnimation::shoot01: clip = "shoot01"; break;
        case PersonAnimation::attack01:
        case PersonAnimation::attack02: clip = "attack"; break;
        case PersonAnimation::death: clip = "death"; break;
        default: return;
    }
    if (!ani) return;
    if (eng::AnimationState* s = ani->GetClip(clip)) s->speed = speed;
}

const WeaponDat* Person::weaponDat() const {
    WeaponMgr* mgr = WeaponMgr::Instance();
    return mgr ? mgr->Get(weapon.useZhuangBei) : nullptr;
}

void Person::SetSkin(int p_skinId) {
    const RoleSkinConfig* row = ConfigLoadMgr::skinConfigMgr.GetData(p_skinId);
    if (!row) {
        eng::Log::Error("Person: no RoleSkinConfig row ", p_skinId);
        return;
    }
    const std::string path = "Texture/" + std::string(row->texture);
    // Both lookups come before any change, so an unknown skin or texture leaves the old look
    // whole.
    const eng::Vector4* colour = SkinTextures::Find(row->texture);
    if (!colour) {
        eng::Log::Error("Person: no texture ", path);
        return;
    }
    auto apply = [&](eng::Renderer& r) {
        for (const char* slot : {"_MainTex", "_1st_ShadeMap", "_HighColor_Tex"}) r.material.SetTexture(slot, path);
        r.material.color = *colour;
    };
    if (mesh_body) apply(*mesh_body);
    if (mesh_body_1) {
        apply(*mesh_body_1);
        // Set in both directions, so the second body part comes back when a later skin uses
        // another texture.
        mesh_body_1->gameObject().SetActive(row->texture.find("Sukura_02") == std::string::npos);
    }
}

void Person::EquipUse() {
    GameDataMgr* data = GameDataMgr::Instance();
    if (!data) return;
    const auto& slot = data->gameData.equipUsed[0];
    // An empty slot means BuQiang, but an id found in none of the four lists leaves the current
    // type unchanged.
    if (!slot) {
        weapon.useZhuangBei = ZhuangBei::BuQiang;
    } else {
        const int id = slot->equipId;
        if (Contains(weaponIds_BuQiang, id)) weapon.useZhuangBei = ZhuangBei::BuQiang;
        else if (Contains(weaponIds_ChongFengQiang, id)) weapon.useZhuangBei = ZhuangBei::ChongFengQiang;
        else if (Contains(weaponIds_JuJiQiang, id)) weapon.useZhuangBei = ZhuangBei::JuJiQiang;
        else if (Contains(weaponIds_TanShePao, id)) weapon.useZhuangBei = ZhuangBei::TanShePao;
    }
    // The order matters: Hide clears every place, including the former gun's, and NoUse then shows
    // the current gun and the knife on the back. The other way round nothing would be left
    // visible.
    weapon.Hide();
    weapon.NoUse();
    // The player's hero's stats follow the weapon its own model holds.
    GameMgr* gm = GameMgr::Instance();
    PersonController* hero = gm ? gm->player1_controller.get() : nullptr;
    if (hero && hero->property() && hero->mPerson)
        hero->property()->set_weapon(hero->mPerson->weapon.useZhuangBei);
}

void Person::RandomWeapon() {
    // The draw is cast straight to the enum, so the guns depend on its numeric values. Unlike
    // EquipUse, this leaves the player's stats alone.
    weapon.useZhuangBei = static_cast<ZhuangBei>(eng::Random::Range(0, 4));
    weapon.Hide();
    weapon.NoUse();
}

void Person::EventEquipUseCallback() {
    // Only the menu's model and the player's hero's model follow the worn equipment.
    if (!GetComponentInParent<HeroModelShow>() && !GetComponentInParent<PersonController>()) return;
    EquipUse();
}

void Person::Start() { StartCoroutine(StartUp()); }

eng::Routine Person::StartUp() {
    if (ani) {
        // At double speed the 0.4 s shot and strike clips last 0.2 s; running at 1.5 takes 0.8 /
        // 1.5, about 0.53 s per loop.
        if (eng::AnimationState* s = ani->GetClip("shoot01")) s->speed = 2.f;
        if (eng::AnimationState* s = ani->GetClip("attack")) s->speed = 2.f;
        if (eng::AnimationState* s = ani->GetClip("running")) s->speed = 1.5f;
    }
    // Subscribing calls the listener at once, so the wait keeps the worn equipment from being read
    // before the login.
    if (!Global::AlreadyLogin) co_await eng::WaitUntil([] { return Global::AlreadyLogin; });
    // Set only after the wait, so a model destroyed before the login does not remove a listener it
    // never added.
    _subscribed = true;
    GameDataMgr::eventUseEquip.AddListener(this, &Person::EventEquipUseCallback, true);
}

void Person::OnDestroy() {
    if (_subscribed) GameDataMgr::eventUseEquip.RemoveListener(this, &Person::EventEquipUseCallback);
}
