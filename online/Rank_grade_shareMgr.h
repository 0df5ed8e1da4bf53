#pragma once
// Hands a share request to the device's native share sheet through the native share component
// linked in `nativeShare` (on the same object under the app root). The shared text is word 453
// followed by the store page address (setting "storeUrl", see SdkSettings.h), set when
// the object starts unless the link already carries a text. No control of the game calls Share
// yet; it is kept for a ranked share button.
#include "engine/platform/NativeShare.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class Rank_grade_shareMgr : public eng::Component {
public:
    static constexpr int kShareTextWord = 453;

    static Rank_grade_shareMgr* Instance() { return _instance.get(); }

    eng::ObjectPtr<eng::NativeShare> nativeShare;

    // Passes the request to the native share component; without one it only logs an error.
    void Share();

    void Start() override;

private:
    static inline eng::ObjectPtr<Rank_grade_shareMgr> _instance;
};
