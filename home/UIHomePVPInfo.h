#pragma once
// The raid log panel (panel_uihomepvpinfo): one EHomeInfoItem per entry of
// ServerMgr::homeChallenglogs, newest first, rebuilt each time the panel is shown from the list
// downloaded last. Close hides the panel and downloads the log again.
#include "core/ui/VerticalLayoutGroupCustom.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

class UIHomePVPInfo : public eng::Component {
public:
    static UIHomePVPInfo* Instance() { return _instance.get(); }

    eng::ObjectPtr<eng::GameObject> btClose;
    eng::ObjectPtr<VerticalLayoutGroupCustom> layoutVertical;

    void BtCloseCallback();

    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    static inline eng::ObjectPtr<UIHomePVPInfo> _instance;
};
