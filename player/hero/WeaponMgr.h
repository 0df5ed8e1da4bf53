#pragma once
// The scene's table of weapon, skill-missile and light-ray templates (paths of object
// templates), one WeaponDat per weapon type. Instance is set when it starts.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "player/hero/WeaponDat.h"
#include "player/stats/ZhuangBei.h"

class WeaponMgr : public eng::Component {
public:
    static WeaponMgr* Instance() { return _instance.get(); }

    std::string missile_fire;
    std::string missile_lighting;
    std::string missile_frost;
    std::string missile_venom;
    std::string ray_of_light;
    WeaponDat buQiang;
    WeaponDat chongFengQiang;
    WeaponDat juJiQiang;
    WeaponDat tanSHePao;

    // The entry of a weapon type; null for a value outside the four.
    const WeaponDat* Get(ZhuangBei type) const;
    // The missile template of a missile type 1 (fire) to 4 (venom); empty for another.
    const std::string& Missile(int type) const;

    // The shipped templates (registered by the player side's parts).
    void SetDefaults();

    void Awake() override;
    void Start() override { _instance = this; }
    void OnDestroy() override;

private:
    static inline eng::ObjectPtr<WeaponMgr> _instance;
};
