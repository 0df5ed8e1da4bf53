/*
 * Creates one child object per wrapper under the given root and attaches its component, with the
 * sharing object carrying two components that are linked here.
 */
#include "online/SdkWrappers.h"

#include "engine/platform/NativeShare.h"
#include "engine/scene/GameObject.h"
#include "online/AdvertMgr.h"
#include "online/AttributionMgr.h"
#include "online/InterstitialMgr.h"
#include "online/Rank_grade_shareMgr.h"
#include "online/SocialMgr.h"

void AddSdkWrappers(eng::Transform& appRoot) {
    eng::GameObject::Create("AttributionMgr", &appRoot)->AddComponent<AttributionMgr>();
    eng::GameObject::Create("SocialMgr", &appRoot)->AddComponent<SocialMgr>();
    eng::GameObject::Create("AdvertMgr", &appRoot)->AddComponent<AdvertMgr>();
    eng::GameObject::Create("InterstitialMgr", &appRoot)->AddComponent<InterstitialMgr>();
    eng::GameObject* share = eng::GameObject::Create("Rank_grade_shareMgr", &appRoot);
    auto* native = share->AddComponent<eng::NativeShare>();
    // The native component is added first so its pointer exists to be stored; the assignment
    // happens only after AddComponent has returned.
    share->AddComponent<Rank_grade_shareMgr>()->nativeShare = native;
}
