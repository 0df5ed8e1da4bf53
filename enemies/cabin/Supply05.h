#pragma once
// The cabin core of a home raid (configured id "53"): one in every cabin, at the raided home's
// level. No routine, an empty per-frame update, a bar without its level text.
//
// Contact: only a hero bullet ("player_bullet") counts; the knife and magic leave it whole. After
// the hit, with c the new hp and m hpMax (as floats):
//   m·0.5 > c > m·0.25   crack "crack_01", bomb limit 1
//   c < m·0.25           crack "crack_02", bomb limit 3
//   both: the main camera's rotation shakes by (0, 0, 1.1) for 0.8 s; while `bombCount` is below
//   the limit, one bomb: "SpikyExplosionFire_big" and the crack (random angle, under the room)
//   at the current room's position + (i, 0.1, j), i in [-4, 4), j in [-8, 8); bombCount + 1.
//   otherwise (c >= m·0.5, or exactly m·0.25): a shake of (0, 0, 0.8) for 1 s.
//
// Death, however it comes (a bullet, a burn or venom tick, a chain or a death bomb), and once:
// the wreck "Enemy/Supply05_B" at the core's position, no parent; then, in a raid, when the core
// is in the raid's last cabin (currentHomeRoomCount = roomIndex + 1), GameMgr::PassHomeLevel.
#include <string_view>

#include "enemies/EnemySkeleton.h"

class Supply05 : public Enemy {
public:
    static constexpr std::string_view kName = "Supply05";
    static constexpr std::string_view kWreck = "Enemy/Supply05_B";
    int bombCount = 0;  // floor bombs set off so far

    void Start() override;
    void Update() override {}
    void OnTriggerEnter(eng::Collider& other) override;

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
    void Crack(std::string_view crack, int limit);
    static void ShakeCamera(float strength, float seconds);
};
