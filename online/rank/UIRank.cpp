/*
 * Shows one of five leaderboards, chosen by a main tab and, for homes, a sub-tab. Awake builds the
 * tree and Start wires the tabs; from then on a tab turning on leads to SwitchRank, which empties
 * the list and sends a numbered request. The reply handlers compare that number with the current
 * one before FillBoard turns the reply into rows. Ranked and home boards keep separate lists and
 * own rows but share the same list content object and layout.
 */
#include "online/rank/UIRank.h"

#include "core/app/Global.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UiWidgets.h"
#include "core/ui/VerticalLayoutGroupCustom.h"
#include "engine/time/Engine.h"
#include "engine/ui/ScrollRect.h"
#include "menus/PanelOrder.h"
#include "online/ServerMgr.h"
#include "online/rank/EHomeRankItem.h"
#include "online/rank/ERankItem.h"

namespace {

constexpr int kTitleWord = 3101, kBackWord = 3102;
constexpr int kPvpTabWord = 2205, kHomeTabWord = 2204;
constexpr eng::Color kTabColor{0.2f, 0.25f, 0.4f, 1.f};
constexpr eng::Color kTabOnColor{0.95f, 0.7f, 0.2f, 1.f};

eng::Toggle* Tab(eng::Transform& parent, const std::string& name, eng::Vector2 size, eng::Vector2 pos, int word,
                 eng::ToggleGroup& group, bool on) {
    using namespace widgets;
    eng::GameObject* go = Rect(parent, name, size, pos);
    Picture(*go, kTabColor, true);
    // The highlight is a child picture that fills the tab, handed to the toggle as its graphic, so
    // the plain tab colour behind it never has to change.
    eng::GameObject* mark = Fill(go->transform(), "Checkmark");
    auto* check = Picture(*mark, kTabOnColor);
    WordLabel(*Rect(go->transform(), "Text", {size.x - 10.f, size.y - 10.f}), word, 30);
    auto* toggle = go->AddComponent<eng::Toggle>();
    toggle->graphic = check;
    // Set without notifying, so giving a tab its first state does not count as a selection.
    toggle->SetIsOnWithoutNotify(on);
    toggle->set_group(&group);
    return toggle;
}

// A board reply into the board's list and own row, the rows under `parent` and the pinned own
// row; false when the reply is no board (it stays empty).
template <class Row, class Item>
bool FillBoard(const std::string& reply, std::vector<Row>& list, std::optional<Row>& self, eng::Transform& parent,
               Item* selfItem) {
    list.clear();
    self.reset();
    auto board = ReadRankBoard<Row>(reply);
    if (!board) return false;
    list = std::move(board->rows);
    self = std::move(board->self);
    // Rows are named by list position, Item0, Item1 and so on, not by the rank in the data.
    for (size_t i = 0; i < list.size(); ++i) Item::Build(parent, "Item" + std::to_string(i))->Set(list[i]);
    // With a rank of 0 or below the pinned row stays hidden, as ClearRows left it, though the
    // parsed value is still kept in `self`.
    if (self && self->rank > 0 && selfItem) {
        selfItem->gameObject().SetActive(true);
        selfItem->Set(*self);
    }
    return true;
}

}  // namespace

void UIRank::Awake() {
    BuildTree();
    RaiseOverMainMenu(gameObject());
}

// The main tabs and the home sub-tabs each have a group of their own, so moving between ranked and
// home leaves the chosen sub-tab as it was.
void UIRank::BuildTree() {
    using namespace widgets;
    eng::Transform& t = transform();
    Picture(*Fill(t, "Bg"), {0.04f, 0.05f, 0.1f, 0.96f}, true);
    WordLabel(*Rect(t, "Title", {900.f, 100.f}, {0.f, 820.f}), kTitleWord, 60, eng::TextAnchor::MiddleCenter,
              {1.f, 0.85f, 0.3f, 1.f});

    eng::GameObject* tabs = Rect(t, "Tabs", {1000.f, 100.f}, {0.f, 700.f});
    auto* mainGroup = tabs->AddComponent<eng::ToggleGroup>();
    togPvp = Tab(tabs->transform(), "TogPvp", {480.f, 90.f}, {-250.f, 0.f}, kPvpTabWord, *mainGroup, true);
    togHome = Tab(tabs->transform(), "TogHome", {480.f, 90.f}, {250.f, 0.f}, kHomeTabWord, *mainGroup, false);

    objToggle_home = Rect(t, "ObjToggle_home", {1000.f, 80.f}, {0.f, 600.f});
    auto* homeGroup = objToggle_home->AddComponent<eng::ToggleGroup>();
    eng::Transform& sub = objToggle_home->transform();
    togHomeLv = Tab(sub, "TogHomeLv", {240.f, 70.f}, {-375.f, 0.f}, EHomeRankItem::kLvWord, *homeGroup, true);
    togHomeEleLv = Tab(sub, "TogHomeEleLv", {240.f, 70.f}, {-125.f, 0.f}, EHomeRankItem::kMaxEleLvWord, *homeGroup, false);
    togHomeAttackWin =
        Tab(sub, "TogHomeAttackWin", {240.f, 70.f}, {125.f, 0.f}, EHomeRankItem::kAttackWinWord, *homeGroup, false);
    togHomeDefenseWin =
        Tab(sub, "TogHomeDefenseWin", {240.f, 70.f}, {375.f, 0.f}, EHomeRankItem::kDefenseWinWord, *homeGroup, false);
    // Hidden to match the main group, which starts on the ranked tab.
    objToggle_home->SetActive(false);

    // The list scrolls up and down; its content grows with the rows.
    eng::GameObject* view = Rect(t, "List", {1000.f, 1040.f}, {0.f, 10.f});
    Picture(*view, {0.f, 0.f, 0.f, 0.2f}, true);
    view->AddComponent<eng::RectMask2D>();
    itemParent = Rect(view->transform(), "Content", {1000.f, 0.f}, {0.f, 0.f}, {0.5f, 1.f});
    // The pivot is on the top edge, so the content, which starts with height 0, grows downwards
    // from the top of the view.
    eng::RectTransform::Of(*itemParent).set_pivot({0.5f, 1.f});
    verticalLayout = itemParent->AddComponent<VerticalLayoutGroupCustom>();
    verticalLayout->spacing = 10.f;
    verticalLayout->childAlignment = eng::TextAnchor::UpperCenter;
    auto* scroll = view->AddComponent<eng::ScrollRect>();
    scroll->content = &eng::RectTransform::Of(*itemParent);
    scroll->horizontal = false;

    // The two pinned rows share one position, so at most one may be visible; ClearRows hides both
    // before each request.
    itemSelf = ERankItem::Build(t, "ItemSelf", {0.f, -620.f});
    itemSelf->gameObject().SetActive(false);
    itemHomeSelf = EHomeRankItem::Build(t, "ItemHomeSelf", {0.f, -620.f});
    itemHomeSelf->gameObject().SetActive(false);

    btBack = WordButton(t, "BtBack", {320.f, 110.f}, {0.f, -800.f}, kBackWord, {0.6f, 0.25f, 0.2f, 1.f});
}

// Instance() returns nothing until this has run. The first tab states were set silently, so wiring
// the tabs requests no board; the first request comes with a later tab change, such as the one
// Show makes.
void UIRank::Start() {
    _instance = this;
    UGUIEventListener::Get(*btBack)->onPointerClickNoParameter.AddListener(this, &UIRank::BtBackCallback);
    WireTab(togPvp.get(), RankKind::Pvp);
    // This tab stands for four boards, so it cannot be wired to one fixed kind: OnHomeTab looks up
    // the sub-tab when it is turned on.
    if (togHome)
        togHome->onValueChanged.AddListener(static_cast<const eng::Object*>(this), [this](bool on) { OnHomeTab(on); });
    WireTab(togHomeLv.get(), RankKind::HomeLv);
    WireTab(togHomeEleLv.get(), RankKind::HomeEleLv);
    WireTab(togHomeAttackWin.get(), RankKind::HomeAttackWin);
    WireTab(togHomeDefenseWin.get(), RankKind::HomeDefenseWin);
    gameObject().SetActive(false);
}

void UIRank::WireTab(eng::Toggle* tab, RankKind kind) {
    if (!tab) return;
    tab->onValueChanged.AddListener(static_cast<const eng::Object*>(this), [this, kind](bool on) {
        // Changing tabs also notifies the one that goes off; acting on that too would request the
        // board being left.
        if (on) SwitchRank(kind);
    });
}

// Selects the board of the first sub-tab that is on. If none is on, nothing is requested and the
// rows on screen stay.
void UIRank::OnHomeTab(bool on) {
    if (!on) return;
    const std::pair<eng::Toggle*, RankKind> subTabs[] = {{togHomeLv.get(), RankKind::HomeLv},
                                                         {togHomeEleLv.get(), RankKind::HomeEleLv},
                                                         {togHomeAttackWin.get(), RankKind::HomeAttackWin},
                                                         {togHomeDefenseWin.get(), RankKind::HomeDefenseWin}};
    for (const auto& [tab, kind] : subTabs)
        if (tab && tab->isOn()) {
            SwitchRank(kind);
            return;
        }
}

void UIRank::Show(RankKind p_kind) {
    gameObject().SetActive(true);
    // Only ranked or not matters here. The board is requested by the tab's own handler, so a
    // missing tab leaves the panel open without a new request.
    eng::Toggle* tab = p_kind == RankKind::Pvp ? togPvp.get() : togHome.get();
    if (!tab) return;
    tab->set_isOn(false);
    tab->set_isOn(true);
}

void UIRank::BtBackCallback() { gameObject().SetActive(false); }

void UIRank::ClearRows() {
    // Both pinned rows are hidden, whichever board comes next, because the one left showing may
    // belong to the other type.
    if (itemSelf) itemSelf->gameObject().SetActive(false);
    if (itemHomeSelf) itemHomeSelf->gameObject().SetActive(false);
    if (!itemParent) return;
    // Outside a frame a destroy takes effect at once, so the children are listed first.
    std::vector<eng::ObjectPtr<eng::GameObject>> rows;
    for (eng::Transform* child : itemParent->transform().children()) rows.emplace_back(&child->gameObject());
    for (auto& row : rows) eng::Destroy(row.get());
}

// Clears the row objects but not the stored lists: rankList() and homeRankList() keep their last
// contents until a reply for their own type arrives, so read the one that matches kind().
void UIRank::SwitchRank(RankKind p_kind) {
    _kind = p_kind;
    // Raised before anything is sent, so replies still on the way become outdated: after
    // selections 4 and 5, the reply to 4 no longer equals _request and is dropped.
    const int request = ++_request;
    // 1.
    ClearRows();
    // 2.
    if (objToggle_home) objToggle_home->SetActive(p_kind != RankKind::Pvp);
    // 3.
    ServerMgr* server = ServerMgr::Instance();
    // Without a server the panel stays on an empty list, with the kind and request number already
    // moved on.
    if (!server) return;
    const std::string url =
        ServerMgr::Url(HttpFunction::RankDownload, {Global::accountCache(), static_cast<int>(p_kind)});
    // The request is the same for both; only the handler differs, since ranked and home rows are
    // parsed into different types.
    if (p_kind == RankKind::Pvp)
        server->HTTP_ConnectionServer(url, *this, [this, request](const std::string& r) { OnRankReply(request, r); }, true);
    else
        server->HTTP_ConnectionServer(url, *this, [this, request](const std::string& r) { OnHomeRankReply(request, r); },
                                      true);
}

void UIRank::OnRankReply(int request, const std::string& reply) {
    // The order of the tests matters: FillBoard clears the stored list first, so an outdated reply
    // must be turned away before it is called.
    if (request == _request && itemParent && FillBoard(reply, _rankList, _self, itemParent->transform(), itemSelf.get()))
        RefreshLayout();
}

void UIRank::OnHomeRankReply(int request, const std::string& reply) {
    // The layout is refreshed only after rows were built; a reply that is no board leaves the home
    // list cleared and the content size as it was.
    if (request == _request && itemParent &&
        FillBoard(reply, _homeRankList, _homeSelf, itemParent->transform(), itemHomeSelf.get()))
        RefreshLayout();
}

void UIRank::RefreshLayout() {
    if (verticalLayout) verticalLayout->RefreshRectTransformSize();
}
