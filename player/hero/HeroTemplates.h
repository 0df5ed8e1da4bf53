#pragma once
// The hero side's object templates:
//   "Person/Hero_0".."Person/Hero_2"  the hero models of RoleSkinConfig: a Person with the
//       clips "running", "uiwait", "wait01", "wait02", "wait03", "shoot01", "shoot02",
//       "attack", "death", a body (and for Hero_1 a second body part), and the six weapon
//       places with hand and back models; each gun's hand model holds "LaunchPos" and
//       "FlashPos", the knife's holds "KnifeSwing", its trigger tagged "player_knife";
//   "Weapon/Bullet_" + type  the four weapon types' bullets (trigger, tag "player_bullet");
//   "Weapon/Missile_Fire", "_Lighting", "_Frost", "_Venom"  the skill missiles (lobbed);
//   "Weapon/Ray_of_light"  the light-ray shot.
// Each bullet carries the element colours (BulletEffect). The skin textures "Texture/" + name
// are the list in resources/Texture/textures.json.
#include <string_view>

void RegisterHeroTemplates();

// Clip lengths of the hero models, seconds.
struct HeroClip {
    std::string_view name;
    float length;
    bool loop;
};
inline constexpr HeroClip kHeroClips[] = {
    {"running", 0.8f, true}, {"uiwait", 2.f, true},    {"wait01", 1.5f, true},
    {"wait02", 2.f, false},  {"wait03", 2.f, true},    {"shoot01", 0.4f, false},
    {"shoot02", 0.4f, false}, {"attack", 0.4f, false}, {"death", 1.2f, false},
};
