#include "player/PlayerParts.h"

#include "core/app/MainScene.h"
#include "player/ActorDataParts.h"
#include "player/hero/HeroRig.h"
#include "player/hero/HeroTemplates.h"

void RegisterPlayerParts() {
    RegisterHeroTemplates();
    RegisterAppRootPart("HeroRig", BuildHeroRig);
    RegisterActorDataParts();  // keep last: it equips the actors built by the parts before it
}
