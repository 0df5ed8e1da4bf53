/*
 * Runs the summoned dog's whole life as one coroutine that OnEnable starts and OnDisable stops.
 * Targets and bullet set-up come from AllyTurn.
 */
#include "player/allies/Dog.h"

#include "battle/bars/Halo.h"
#include "battle/enemy/Enemy.h"
#include "battle/projectiles/Bullet.h"
#include "engine/anim/Animation.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "player/allies/AllyTurn.h"
#include "player/pets/CompanionShot.h"

// Enabling again starts Logic from its opening wait, but _shootTimes is not reset, so only the
// turns still left are played.
void Dog::OnEnable() { StartCoroutine(Logic()); }

void Dog::OnDisable() { StopAllCoroutines(); }

eng::Routine Dog::Logic() {
    Halo::SetHalo(&gameObject(), 1, kHaloSize);
    Halo::SetHalo(&gameObject(), 0, kHaloSize);
    co_await eng::WaitForSeconds(kOpeningWait);
    while (_shootTimes > 0) {
        // Counted before looking for an enemy, so an empty turn is used up too.
        --_shootTimes;
        if (ani) ani->Play("wait");
        if (Enemy* enemy = AllyTurn::PickEnemy()) {
            shooting = true;
            // The enemy is not used after this point, as it may be gone after a wait; the bullets
            // follow the launch point's rotation.
            CompanionShot::Face(transform(), enemy->transform().position());
            if (ani) ani->Play("shoot");
            co_await eng::WaitForSeconds(kAimWait);
            for (int i = 0; i < kShots; ++i) {
                const eng::Transform& at = lanchPoint ? lanchPoint->transform() : transform();
                eng::GameObject* obj = eng::Resources::Instantiate(bullet, at.position(), at.rotation());
                if (Bullet* shot = obj ? obj->GetComponent<Bullet>() : nullptr)
                    AllyTurn::SetUpShot(*shot, personSource.get());
                else
                    eng::Log::Error("Dog: the shot template \"", bullet, "\" gives no bullet");
                // Follows every shot, even a failed one, so an attack lasts 0.5 + 3 * 0.2 = 1.1 s.
                co_await eng::WaitForSeconds(kAfterShot);
            }
            if (ani) ani->Play("wait");
        }
        if (_shootTimes <= 0) {
            eng::Destroy(&gameObject());
            co_return;
        }
        co_await eng::WaitForSeconds(fireCD);
        shooting = false;
    }
}
