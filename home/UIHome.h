#pragma once
// The home page, page 3 of the main menu: the own boat and rival boats on a sea map, the own
// home's state and protection, and the buttons to the home's other panels.
//
// RefreshHomeDat (the menu turning to page 3, btBack): word 591 with today's raid energy; the
// own boat (icon, tag scale, cabins word 588, guard cells word 589); the raid log download;
// the rival tag and info box hidden; RefreshBoats(0).
// RefreshBoats(type): nothing during the 1 s cooldown; else the cooldown, the rival tag and
// info hidden, the boats placed at random, getHomeData sent (forceUpdate = type, with the
// loading panel), the sweep image visible for type 1, every rival slot hidden. The reply fills
// slot i from entry i when its homeLv is above 0 (homes failing HomeCheck come as empty
// entries); other slots are parked at (0, -5000). Then the sweep line runs from y 1200 to
// -1500 in 2 s (linear) and each slot shows while the line is below it, top down; at the end
// the sweep image hides. A bad reply leaves every rival slot hidden.
// Placement: the own boat at a random point, then each slot redrawn while closer than 400 to
// the own boat or 300 to another slot (parked slots at (0, 5000) count); a point is whole x in
// [-300, 300), y in [-1150, 1150). Draws per slot are bounded: the last one stands.
// Own home: on eventHomeState the editor mark, the fire and a tilted boat while homeState is 1,
// and the repair panel opened by itself once per damaged spell, only while page 3 is current;
// on eventHomeProtectState the protect button greyed and the mark and time shown while
// homeProtectState > 0.
// While shown (each showing, after 1 s and the logo screen): every 3 s of real time the
// home state and protection are polled without the loading panel, and every second of real
// time the protection counts down by one ("{0}:{1}:{2}", no leading zeros).
// Sea change: newSeaAni (set by the home level bar at a sea-change level) opens the cloud when
// the page shows. The return to the menu after a raid takes the level back by one while the
// change waits (newSeaAni, or the cloud not yet covering) and marks seaLevelLowered; the cloud
// raises it again only then, so the level after the cloud is the one the raid reached.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/HomeDat.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/HomeInfo.h"

class EHomeOtherItem;
class GraySprite;

class UIHome : public eng::Component {
public:
    static UIHome* Instance() { return _instance.get(); }

    // ---- the sea map ----
    static constexpr int kSlotCount = 6;
    static constexpr int kFieldHalfWidth = 300;
    static constexpr int kFieldHalfHeight = 1150;
    static constexpr float kSelfSpacing = 400.f;
    static constexpr float kOtherSpacing = 300.f;
    static constexpr int kMaxDraws = 64;  // per slot; the last draw stands
    static constexpr float kParkedY = 5000.f;
    static constexpr float kEmptyY = -5000.f;
    static constexpr float kSweepFrom = 1200.f;
    static constexpr float kSweepTo = -1500.f;
    static constexpr float kSweepSeconds = 2.f;
    // ---- timings ----
    static constexpr float kRefreshCooldown = 1.f;
    static constexpr float kRoutineDelay = 1.f;
    static constexpr float kPollSeconds = 3.f;
    static constexpr float kDamagedTilt = -30.f;
    static constexpr int kRaidChapter = 3001;

    // ---- sea-change road ----
    bool newSeaAni = false;
    bool seaLevelLowered = false;  // the return took the level back; the cloud gives it again
    bool seaCloudWaiting = false;  // the cloud is open and has not covered the sea yet
    // The return to the menu after a raid: true while the sea change waits for its cloud.
    bool SeaChangeWaiting() const { return newSeaAni || seaCloudWaiting; }

    bool restorePrompt = true;

    // ---- scene links ----
    eng::ObjectPtr<eng::GameObject> btBack, btCtrl, btTest, btShop, btInfo, btAttack, btAttention, btUnfollow, btRank,
        btMap, btRefresh, btProtect, btAttentionList;
    std::vector<eng::ObjectPtr<eng::GameObject>> bgs;
    eng::ObjectPtr<GraySprite> gray_protect;
    eng::ObjectPtr<eng::GameObject> objBoat_self;
    eng::ObjectPtr<eng::Image> boatIcon_self;
    eng::ObjectPtr<eng::GameObject> objTag_self, objShadow_self, objFire_self, objProtect_self;
    eng::ObjectPtr<eng::GameObject> objTag_other, objInfo_other, objTip_Ctrl, objF5Image, objVideoTag_F5;
    eng::ObjectPtr<eng::Text> boatRoomCount_self, boatEnemyCount_self, boatRoomCount_other, boatEnemyCount_other,
        textEnergyLimt, textProtectTime;
    std::vector<eng::ObjectPtr<EHomeOtherItem>> objBoat_others;
    eng::ObjectPtr<eng::GameObject> seaMap;  // the boats' parent

    // ---- operations ----
    void RefreshHomeDat();
    void RefreshBoats(int p_type);
    void BtVideoRefreshCallback();
    void SeletOtherBoat(EHomeOtherItem* p_item, const HomeInfo& p_info);
    bool refreshCD() const { return _refreshCD; }

    static eng::Vector3 GetTargetTagSize(std::string_view p_iconName);
    static int GetEnemyCount(const std::vector<HomeDat>& p_dats);
    // "{0}:{1}:{2}": the hours component, minutes and seconds, without leading zeros.
    static std::string ProtectTimeText(int64_t p_seconds);
    // A random point of the field (x, y, 0).
    static eng::Vector3 RandomPoint();
    // The spacing test of a drawn point: at least 400 from the own boat and 300 from every
    // other slot (exactly those distances pass).
    static bool FarEnough(const eng::Vector3& p_point, const eng::Vector3& p_self,
                          const std::vector<eng::Vector3>& p_others);
    // A home panel that opens over the menu comes before the main menu in the panel table: it
    // moves to just above the main menu, so it is drawn and tapped over the page.
    static void RaiseAboveMainMenu(eng::Transform& p_panel);
    // The getHomeData reply (the request's callback).
    void OnHomeDataReply(const std::string& p_reply);

    // ---- buttons ----
    void BtBackCallback();
    void BtCtrlCallback();
    void BtProtectCallback();
    void BtShopCallback();
    void BtInfoCallback();
    void BtAttentionListCallback();
    void BtRankCallback();
    void BtMapCallback();
    void BtAttackCallback();
    void BtAttentionCallback();
    void BtUnfollowCallback();
    void BtSeaCallback();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void BuildTree();
    void BuildSelfBoat(eng::Transform& sea);
    void BuildOtherInfo(eng::Transform& sea);
    void BuildButtons(eng::Transform& page);
    void SetSelfRoomInfo();
    void RandomBoatPos();
    void Sweep();
    void HideOtherInfo();
    void ClearRefreshCD() { _refreshCD = false; }
    void EventHomeState();
    void EventHomeProtectState();
    void EventFreeF5();
    void VideoRefreshCallback(bool ok);
    eng::Routine PollHomeState();
    eng::Routine ProtectCountdown();
    static eng::Routine WaitForLogo();

    bool _refreshCD = false;
    bool _subscribed = false;
    static inline eng::ObjectPtr<UIHome> _instance;
};
