#pragma once
// The leaderboard panel (panel_uirank): the ranked board and four home boards (home level,
// highest guard level, raids won, defences won). It starts hidden: it sets Instance, wires its
// tabs and hides itself when it first starts.
//
// Show(kind) activates the panel and switches the ranked tab (Pvp) or the home tab (any home
// kind) off and on again, so its handler runs even when the tab was on already. The home tab
// opens the first home sub-tab that is on (home level, guard level, raids, defences), so a home
// board reopens on the sub-tab chosen last, whatever kind Show was given.
//
// SwitchRank(kind): the pinned own rows hidden, the list's rows destroyed, the home sub-tabs
// shown for a home kind only, then getRankList for the current account and the kind, with the
// loading panel. A board reply (RankDat.h reads it): the board's list and own row cleared; on
// code "1" one row per element in the server's order, the own row pinned and filled when its
// rank is above 0, and the list's size recomputed 0.2 s later. Only the reply of the last
// selection is shown: an earlier one (another board, or the same one asked again) is dropped,
// so rows of two replies never mix. Nothing is cached between showings.
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Toggle.h"
#include "online/rank/RankDat.h"

class EHomeRankItem;
class ERankItem;
class VerticalLayoutGroupCustom;

class UIRank : public eng::Component {
public:
    static UIRank* Instance() { return _instance.get(); }

    eng::ObjectPtr<eng::Toggle> togPvp, togHome;
    eng::ObjectPtr<eng::Toggle> togHomeLv, togHomeEleLv, togHomeAttackWin, togHomeDefenseWin;
    eng::ObjectPtr<eng::GameObject> objToggle_home;
    eng::ObjectPtr<ERankItem> itemSelf;
    eng::ObjectPtr<EHomeRankItem> itemHomeSelf;
    eng::ObjectPtr<eng::GameObject> itemParent, btBack;
    eng::ObjectPtr<VerticalLayoutGroupCustom> verticalLayout;

    const std::vector<RankDat>& rankList() const { return _rankList; }
    const std::vector<HomeRankDat>& homeRankList() const { return _homeRankList; }
    const std::optional<RankDat>& self() const { return _self; }
    const std::optional<HomeRankDat>& homeSelf() const { return _homeSelf; }
    // The board selected last, and the number of that selection (its reply's `request`).
    RankKind kind() const { return _kind; }
    int request() const { return _request; }

    void Show(RankKind p_kind);
    void SwitchRank(RankKind p_kind);
    void BtBackCallback();

    // The replies, for the selection numbered `request`.
    void OnRankReply(int request, const std::string& reply);
    void OnHomeRankReply(int request, const std::string& reply);

    void Awake() override;
    void Start() override;

private:
    void BuildTree();
    void ClearRows();
    void WireTab(eng::Toggle* tab, RankKind kind);
    void OnHomeTab(bool on);
    void RefreshLayout();

    std::vector<RankDat> _rankList;
    std::vector<HomeRankDat> _homeRankList;
    std::optional<RankDat> _self;
    std::optional<HomeRankDat> _homeSelf;
    RankKind _kind = RankKind::Pvp;
    int _request = 0;
    static inline eng::ObjectPtr<UIRank> _instance;
};
