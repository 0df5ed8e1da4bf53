/*
 * Puts the magic tag on its object when the component starts.
 */
#include "player/magic/MagicBullet.h"

#include "engine/scene/GameObject.h"

void MagicBullet::Start() { gameObject().set_tag(kTag); }
