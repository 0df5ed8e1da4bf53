#include "player/PlayerParts.h"

#include "core/app/MainScene.h"
#include "player/ActorDataParts.h"
#include "player/hero/HeroRig.h"
#include "player/hero/HeroTemplates.h"
#include "player/pets/PartnerTemplates.h"
#include "player/pvp/VirtualPlayerRig.h"

void RegisterPlayerParts() {
    RegisterHeroTemplates();
    RegisterAppRootPart("HeroRig", BuildHeroRig);
    RegisterAppRootPart("VirtualPlayerRig", BuildVirtualPlayerRig);
    RegisterPartnerTemplates();
    RegisterActorDataParts();  // keep last: it equips the actors built by the parts before it
}
