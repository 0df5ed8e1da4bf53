// A ranked opponent's shots: the hero's volley with the opponent as its source (opponents fire no
// missiles).
#include "player/hero/HeroVolley.h"
#include "player/pvp/VirtualPersonController.h"

void VirtualPersonController::Shoot() { hero_volley::Shoot(*this, mPerson, "VirtualPersonController"); }
