#pragma once
// The star-protection offer (panel_uipvpbaostar), opened by the ranked page at the end of its
// star-loss animation. The video button plays a rewarded video (log "video:" True/False); once
// watched the panel hides, the star comes back (PvpMgr::AddStar, with promotion when it fills
// the dan), the page plays the gain (UIPVP::CheckDanAnimation) and analytics 109 (once) and 110
// go out. An unwatched video leaves the offer open; close refuses it for good.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

class UIPvpBaoStar : public eng::Component {
public:
    static constexpr int kTitleWord = 3113, kTextWord = 3114, kVideoWord = 3115, kCloseWord = 3110;
    static constexpr int kVideoEvent = 109, kVideoTimesEvent = 110;

    eng::ObjectPtr<eng::GameObject> btVideo, btClose;

    void BtVideoCallback();
    void BtCloseCallback() { gameObject().SetActive(false); }
    void VideoFinished(bool ok);

    void Awake() override;
};
