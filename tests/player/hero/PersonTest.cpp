// The hero model (animations, weapons in hand and on the back, skins, weapon type from the worn
// weapon), the menu model, the shipped templates and the target marker.
#include <gtest/gtest.h>

#include <string>

#include "HeroFixture.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Renderer.h"
#include "engine/scene/Resources.h"
#include "player/hero/AttackTarget.h"
#include "player/hero/HeroModelShow.h"
#include "player/hero/SkinTextures.h"
#include "player/hero/WeaponMgr.h"

namespace hero_test {
namespace {

using PersonTest = HeroTest;

// Checks the hero's model from the shipped templates up to its behaviour in play. The first two
// tests go through the config tables and templates, so a row without its asset fails here and not
// in a run. The next ones change the worn weapon, the hero or the skin through the player's record
// and its events, and read the result from the model and the stats. The rest call the model and
// the target marker directly.
TEST_F(PersonTest, EveryShippedSkinHasItsModelAndTextureAndEveryWeaponTemplateResolves) {
    ASSERT_TRUE(booted);
    // Walks the whole table, so a newly added skin is covered without touching the test.
    for (const RoleSkinConfig& skin : ConfigLoadMgr::skinConfigMgr.list) {
        EXPECT_TRUE(eng::Resources::HasTemplate("Person/" + std::string(skin.model))) << "skin " << skin.id;
        EXPECT_NE(SkinTextures::Find(skin.texture), nullptr) << "skin " << skin.id;
    }
    for (const RoleConfig& role : ConfigLoadMgr::roleConfigMgr.list)
        EXPECT_TRUE(eng::Resources::HasTemplate("Person/" + std::string(role.model))) << "hero " << role.id;
    WeaponMgr* w = WeaponMgr::Instance();
    ASSERT_NE(w, nullptr);
    // These paths are complete template names, used as they stand.
    for (const std::string* path : {&w->missile_fire, &w->missile_lighting, &w->missile_frost, &w->missile_venom,
                                    &w->ray_of_light, &w->buQiang.projectileParticle,
                                    &w->chongFengQiang.projectileParticle, &w->juJiQiang.projectileParticle,
                                    &w->tanSHePao.projectileParticle})
        EXPECT_TRUE(eng::Resources::HasTemplate(*path)) << *path;
    // The effect names are stored without their folder, so it is put in front here, unlike the
    // paths above.
    for (const WeaponDat* d : {&w->buQiang, &w->chongFengQiang, &w->juJiQiang, &w->tanSHePao})
        for (const std::string* fx : {&d->impactParticle, &d->muzzleParticle})
            EXPECT_TRUE(eng::Resources::HasTemplate("Effect/" + *fx)) << *fx;
}

TEST_F(PersonTest, AHeroModelCarriesItsClipsWeaponPlacesAndKnife) {
    ASSERT_TRUE(booted);
    for (const char* name : {"Person/Hero_0", "Person/Hero_1", "Person/Hero_2"}) {
        // A fresh copy for each name, so the template itself is checked and not the model the hero
        // already wears.
        eng::GameObject* obj = eng::Resources::Instantiate(name);
        ASSERT_NE(obj, nullptr) << name;
        Person* p = obj->GetComponent<Person>();
        ASSERT_NE(p, nullptr);
        // There is one attack clip; the test of the clip speeds below reaches it through attack02.
        for (const char* clip : {"running", "uiwait", "wait01", "wait02", "wait03", "shoot01", "shoot02", "attack", "death"})
            EXPECT_TRUE(p->ani->HasClip(clip)) << name << " " << clip;
        for (Person::WeaponPosition* w : {&p->weapon.buQiang, &p->weapon.chongFengQiang, &p->weapon.juJiQiang,
                                          &p->weapon.tanShePao}) {
            // The four guns each need a model in hand, one on the back and a launch point, since
            // any of them can become the one in use.
            EXPECT_TRUE(w->model_forward && w->model_back && w->launchPos) << name;
        }
        // An ASSERT, because the next two lines go through this pointer.
        ASSERT_TRUE(p->knifeSwing);
        EXPECT_EQ(p->knifeSwing->tag(), "player_knife");
        // Being under the knife in hand, the hit area moves along with it.
        EXPECT_TRUE(p->knifeSwing->transform().IsChildOf(p->weapon.junDao.model_forward->transform()));
        // Removed at once, so that the copies do not pile up in the scene.
        eng::Destroy(obj);
    }
}

TEST_F(PersonTest, TheHeroModelFollowsTheSelectedSkinAndTheWornWeapon) {
    ASSERT_TRUE(booted);
    ASSERT_TRUE(hero().mPerson);
    EXPECT_TRUE(model().transform().IsChildOf(hero().transform()));
    // Goes from the selected hero to that hero's chosen skin, the same way the model has to find
    // it.
    const RoleSkinConfig* skin = ConfigLoadMgr::skinConfigMgr.GetData(data().RoleSkinGet(data().roleID()));
    EXPECT_EQ(model().mesh_body->material.GetTexture("_MainTex"), "Texture/" + std::string(skin->texture));
    // Both slots carry the skin; changing one alone would leave the old look in the highlights.
    EXPECT_EQ(model().mesh_body->material.GetTexture("_HighColor_Tex"), "Texture/" + std::string(skin->texture));

    struct Case {
        int equipId;  // 0: nothing worn
        ZhuangBei type;
        float attackSpeed;
    };
    // Each case differs in type from the one before, so a missed update shows. The empty slot
    // comes last and proves that the default type and 3.5 come back once a weapon is taken off.
    for (const Case c : {Case{2015, ZhuangBei::JuJiQiang, 2.f}, Case{2020, ZhuangBei::TanShePao, 1.5f},
                         Case{2008, ZhuangBei::ChongFengQiang, 5.f}, Case{0, ZhuangBei::BuQiang, 3.5f}}) {
        data().equipUsed[0].reset();
        if (c.equipId) data().equipUsed[0] = EquipDat(c.equipId, 1);
        // One event has to reach both the model, which changes the weapon type, and the stats,
        // which change the attack speed and with it the fire delay: for 2015 that is 0.2 / 2 =
        // 0.1.
        GameDataMgr::eventUseEquip.SendEvent();
        EXPECT_EQ(model().weapon.useZhuangBei, c.type) << c.equipId;
        EXPECT_FLOAT_EQ(stats().attackSpeed, c.attackSpeed) << c.equipId;
        EXPECT_FLOAT_EQ(hero().fireCD_ft, 0.2f / c.attackSpeed);
    }
    // A hero change rebuilds the model.
    const eng::GameObject* old = &model().gameObject();
    data()._roleSkinInUse = {0, 100, 200};  // as the log-in normalisation leaves it
    // The skin is chosen before the hero changes, so that the new model is built with it.
    data().RoleSkinSet(1, 101);
    data().set_roleID(1);  // raises eventRole
    h.Step();
    ASSERT_TRUE(hero().mPerson);
    EXPECT_NE(&model().gameObject(), old);
    // Only the start of the name is compared, so whatever follows the template's name does not
    // matter.
    EXPECT_EQ(model().gameObject().name().rfind("Hero_1", 0), 0u) << model().gameObject().name();
    EXPECT_EQ(model().mesh_body->material.GetTexture("_MainTex"), "Texture/Hero_1_01");
}

TEST_F(PersonTest, OnlyTheHeroAndMenuModelsFollowTheWornEquipment) {
    ASSERT_TRUE(booted);
    // A model that belongs neither to the hero nor to the menu, as an opponent's would.
    eng::GameObject* loose = eng::Resources::Instantiate("Person/Hero_2");
    eng::GameObject* holder = eng::GameObject::Create("MenuHero");
    auto* show = holder->AddComponent<HeroModelShow>();
    // Gives the menu object its frames to make the model; it is not there right after
    // AddComponent.
    h.Step(2);
    ASSERT_TRUE(show->mPerson) << "the menu model is made once logged in";
    EXPECT_EQ(show->mPerson->lastAnimation(), PersonAnimation::waitUI);
    Person* opponent = loose->GetComponent<Person>();
    // A different type from the JuJiQiang of item 2015, so that following the event by mistake
    // would show.
    opponent->weapon.useZhuangBei = ZhuangBei::TanShePao;
    data().equipUsed[0] = EquipDat(2015, 1);
    GameDataMgr::eventUseEquip.SendEvent();
    EXPECT_EQ(opponent->weapon.useZhuangBei, ZhuangBei::TanShePao);
    EXPECT_EQ(show->mPerson->weapon.useZhuangBei, ZhuangBei::JuJiQiang);
    EXPECT_EQ(model().weapon.useZhuangBei, ZhuangBei::JuJiQiang);
}

TEST_F(PersonTest, WaitOneNeverRestartsItselfAndSpeedsGoToTheirClips) {
    ASSERT_TRUE(booted);
    Person& p = model();
    p.PlayAnimation(PersonAnimation::running);
    p.PlayAnimation(PersonAnimation::wait01);
    eng::AnimationState* wait = p.ani->GetClip("wait01");
    // A mark on the clip: really starting it sets the speed back to 1, so a speed still at 3
    // proves that nothing was started.
    wait->speed = 3.f;
    p.PlayAnimation(PersonAnimation::wait01);
    EXPECT_FLOAT_EQ(wait->speed, 3.f) << "the second ask does nothing at all";
    // With another animation in between, wait01 is no longer the last one and starts anew.
    p.PlayAnimation(PersonAnimation::shoot01);
    p.PlayAnimation(PersonAnimation::wait01);
    EXPECT_FLOAT_EQ(wait->speed, 1.f);
    p.AnimationSpeed(PersonAnimation::attack02, 0.5f);
    // attack02 has no clip of that name; its speed goes to the one called attack.
    EXPECT_FLOAT_EQ(p.ani->GetClip("attack")->speed, 0.5f);
    p.AnimationSpeed(PersonAnimation::wait02, 9.f);  // no clip of its own: nothing
    EXPECT_FLOAT_EQ(p.ani->GetClip("wait02")->speed, 1.f);
    p.PlayAnimation(PersonAnimation::death);
    // Death takes away the gun in hand, the gun on the back and the knife, so the body lies there
    // without weapons.
    EXPECT_FALSE(p.weapon.GetWeapon()->model_forward->activeSelf());
    EXPECT_FALSE(p.weapon.GetWeapon()->model_back->activeSelf());
    EXPECT_FALSE(p.weapon.junDao.model_forward->activeSelf());
    p.PlayAnimation(static_cast<PersonAnimation>(10));
    EXPECT_EQ(p.lastAnimation(), PersonAnimation::death) << "a value above 9 plays nothing";
}

TEST_F(PersonTest, AnUnknownSkinChangesNothingAndLogs) {
    ASSERT_TRUE(booted);
    // A copy of the name, so that it cannot change along with the material.
    const std::string before = model().mesh_body->material.GetTexture("_MainTex");
    h.log().Clear();
    model().SetSkin(9999);
    EXPECT_EQ(model().mesh_body->material.GetTexture("_MainTex"), before);
    // The message must name the id that was asked for, so that the bad row can be found from the
    // log.
    EXPECT_NE(h.log().text().find("9999"), std::string::npos);
}

TEST_F(PersonTest, RandomWeaponDrawsAllFourTypes) {
    ASSERT_TRUE(booted);
    bool seen[4] = {};
    // With equal odds, the chance that 200 draws miss one of the four types is about 4 x 0.75^200,
    // far too small to fail by luck.
    for (int i = 0; i < 200; ++i) {
        model().RandomWeapon();
        // Uses the type as an index, so the four types must have the values 0 to 3.
        seen[static_cast<int>(model().weapon.useZhuangBei)] = true;
        // GetWeapon goes by the type just drawn, so this checks that the new gun, and not the last
        // one, is on the back.
        EXPECT_TRUE(model().weapon.GetWeapon()->model_back->activeSelf());
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2] && seen[3]);
}

TEST_F(PersonTest, TheTargetMarkerStandsOnItsTargetAndParksOnce) {
    ASSERT_TRUE(booted);
    AttackTarget* marker = AttackTarget::Instance();
    ASSERT_NE(marker, nullptr);
    eng::GameObject* target = eng::GameObject::Create("Target");
    target->transform().set_position({3.f, 0.f, 4.f});
    // The marker reads the target in its own frame, so a step is needed before its position can be
    // checked.
    marker->target = target;
    h.Step();
    EXPECT_EQ(marker->transform().position(), eng::Vector3(3.f, 0.f, 4.f));
    // Without a target the marker is not hidden but moved far below the floor, to y = -100.
    marker->target = nullptr;
    h.Step();
    EXPECT_EQ(marker->transform().position(), eng::Vector3(0.f, -100.f, 0.f));
    // Shifted sideways by hand at the parking height: a marker that was parked again in each frame
    // would jump back to x = 0, z = 0.
    marker->transform().set_position({7.f, -100.f, 1.f});
    h.Step();
    EXPECT_EQ(marker->transform().position(), eng::Vector3(7.f, -100.f, 1.f)) << "parked: not moved every frame";
    marker->Shake();
    h.Step(3);
    // The shake moves the marker's first child, not the marker, so it does not disturb the
    // position taken from the target. Three frames, 0.05 s, fall in the middle of it.
    EXPECT_NE(marker->transform().GetChild(0)->localPosition(), eng::Vec3::zero);
    h.RunFor(0.3f);
    // After 0.35 s in all the child is back at exactly zero, so repeated shakes cannot make it
    // drift.
    EXPECT_EQ(marker->transform().GetChild(0)->localPosition(), eng::Vec3::zero);
}

}  // namespace
}  // namespace hero_test
