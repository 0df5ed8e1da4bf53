#pragma once
// An enemy kind whose family does not attack yet: it runs only its row of the kind table. When it
// starts it makes the row's set-up (death clip speed, ring and shadow, bar, base fields,
// hitAudio; no projectile record and no attack routine); each frame BaseUpdate unless the row says
// the kind has no update or moves itself; contacts go to Hit unless the row says none. Each
// family's own class replaces it on that family's templates.
#include "enemies/EnemySkeleton.h"

class TableKind : public Enemy {
public:
    const EnemyKind* row = nullptr;  // set by the template

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
};
