/*
 * Builds the match result panel in code and settles the match each time the panel is enabled.
 * Settle fills _goodsList, credits it, ranks the participants and moves the ladder, using the rows
 * and buttons that BuildTree made in Awake. The credit is given on showing, so the take button and
 * the close area merely leave, while a watched video credits the same list a second time. _doubled
 * and _leaving, cleared on each showing, stop a repeated tap from leaving or crediting twice.
 */
#include "online/pvp/UIPVPSettlement.h"

#include <span>
#include <utility>

#include "battle/pvp/SignalTower.h"
#include "battle/run/GameMgr.h"
#include "core/app/Global.h"
#include "core/audio/AudioMgr.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/GoodsItem.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UIGoodsPrompt.h"
#include "core/ui/UiWidgets.h"
#include "engine/platform/Log.h"
#include "engine/scene/Resources.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Layout.h"
#include "online/RewardedVideoMgr.h"
#include "online/pvp/EPvpItem.h"
#include "online/pvp/PvpMgr.h"
#include "player/hero/PersonController.h"
#include "player/stats/Property.h"

namespace {
constexpr int kTitleWord = 2857;
constexpr int kWinWord = 2853;
constexpr int kKillWord = 2854, kDeathWord = 2855, kScoreWord = 2856;
constexpr int kGetWord = 2106, kDoubleWord = 2107, kCloseTipWord = 2763;

void Show(const eng::ObjectPtr<eng::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void UIPVPSettlement::Awake() { BuildTree(); }

void UIPVPSettlement::BuildTree() {
    using namespace widgets;
    eng::Transform& t = transform();
    // The close area: the whole panel, under everything else.
    eng::GameObject* bg = Fill(t, "Bg");
    Picture(*bg, {0.04f, 0.05f, 0.1f, 0.94f}, true);
    UGUIEventListener::Get(*bg)->onPointerClickNoParameter.AddListener(this, &UIPVPSettlement::BtCloseCallback);

    WordLabel(*Rect(t, "Title", {900.f, 110.f}, {0.f, 700.f}), kTitleWord, 64, eng::TextAnchor::MiddleCenter,
              {1.f, 0.85f, 0.3f, 1.f});
    objWinTag = Rect(t, "ObjWinTag", {600.f, 130.f}, {kBannerStartX, kBannerY});
    Picture(*objWinTag, {0.85f, 0.55f, 0.1f, 1.f});
    WordLabel(*Rect(objWinTag->transform(), "Text", {580.f, 120.f}), kWinWord, 72);

    eng::GameObject* board = Rect(t, "Board", {960.f, 560.f}, {0.f, 110.f});
    eng::GameObject* header = Rect(board->transform(), "Header", {960.f, 50.f}, {0.f, 255.f});
    WordLabel(*Rect(header->transform(), "Kill", {100.f, 50.f}, {210.f, 0.f}), kKillWord, 24);
    WordLabel(*Rect(header->transform(), "Death", {100.f, 50.f}, {310.f, 0.f}), kDeathWord, 24);
    WordLabel(*Rect(header->transform(), "Score", {100.f, 50.f}, {410.f, 0.f}), kScoreWord, 24);
    // Row centres lie at y 170, 50, -70 and -190, under the header at 255; item 0 is the top row,
    // so Settle gives it the first place.
    for (size_t i = 0; i < items.size(); ++i)
        items[i] = EPvpItem::Build(board->transform(), "Item" + std::to_string(i),
                                   {0.f, 170.f - 120.f * static_cast<float>(i)});

    goodsParent = Rect(t, "Goods", {900.f, 220.f}, {0.f, -330.f});
    auto* grid = goodsParent->AddComponent<eng::GridLayoutGroup>();
    grid->cellSize = {180.f, 180.f};
    grid->spacing = {20.f, 20.f};

    btGet = WordButton(t, "BtGet", {400.f, 130.f}, {-230.f, -560.f}, kGetWord);
    btGetDouble = WordButton(t, "BtGetDouble", {400.f, 130.f}, {230.f, -560.f}, kDoubleWord, {0.85f, 0.55f, 0.1f, 1.f});
    UGUIEventListener::Get(*btGet)->onPointerClickNoParameter.AddListener(this, &UIPVPSettlement::BtGetCallback);
    UGUIEventListener::Get(*btGetDouble)
        ->onPointerClickNoParameter.AddListener(this, &UIPVPSettlement::BtDoubleCallback);
    btCloseTip = Rect(t, "BtCloseTip", {700.f, 60.f}, {0.f, -670.f});
    WordLabel(*btCloseTip, kCloseTipWord, 32, eng::TextAnchor::MiddleCenter, {0.8f, 0.85f, 0.9f, 1.f});
}

// ---- the ranking ----

int UIPVPSettlement::RankKey(const PvpVirtualPlayerDat& dat) { return dat.score * 100 + dat.kill * 10; }

// Each pass carries the smallest remaining key to the end, so three passes fully order four
// entries; a longer list could need more. Keys 10, 20, 30, 40 become 20, 30, 40, 10, then 30, 40,
// 20, 10, then 40, 30, 20, 10.
void UIPVPSettlement::SortByKey(std::vector<PvpVirtualPlayerDat*>& dats) {
    for (int pass = 0; pass < kRankPasses; ++pass) {
        bool swapped = false;
        // Comparing i + 1 with the size keeps an empty list out of the loop; size() - 1 would wrap
        // to a huge unsigned value.
        for (size_t i = 0; i + 1 < dats.size(); ++i)
            if (RankKey(*dats[i]) < RankKey(*dats[i + 1])) {
                std::swap(dats[i], dats[i + 1]);
                swapped = true;
            }
        if (!swapped) break;
    }
}

// The pointers refer to GameMgr's own records, so the tower's scores are written into those and
// the result is valid only while GameMgr lives. A participant without an entry keeps the score it
// had. The player is listed first and ties keep their order, so a shared best key, say 10020 for
// 100 points and 2 kills, places the player first.
std::vector<PvpVirtualPlayerDat*> UIPVPSettlement::RankParticipants(GameMgr& game) {
    std::vector<PvpVirtualPlayerDat*> dats = {&game.selfPlayer_dat, &game.virtualPlayer1_dat, &game.virtualPlayer2_dat,
                                              &game.virtualPlayer3_dat};
    if (const SignalTower* tower = SignalTower::Instance())
        for (PvpVirtualPlayerDat* dat : dats)
            if (auto it = tower->scoreRecord.find(dat->instanceId); it != tower->scoreRecord.end()) dat->score = it->second;
    SortByKey(dats);
    return dats;
}

// ---- showing ----

void UIPVPSettlement::AddGoods(int p_id, int p_count) {
    for (GoodsDat& g : _goodsList)
        if (g.goodId == p_id) {
            g.count += p_count;
            return;
        }
    if (p_count > 0) _goodsList.emplace_back(p_id, p_count);
}

// Enabling the panel credits the goods and moves the ladder, so it must be shown once per match.
// The flags are cleared because Leave hides the panel without destroying it; left set, they would
// block the buttons at the next showing.
void UIPVPSettlement::OnEnable() {
    _doubled = false;
    _leaving = false;
    // 1.
    eng::Time::set_timeScale(0.f);
    Settle();
}

void UIPVPSettlement::OnDisable() { eng::Time::set_timeScale(1.f); }

void UIPVPSettlement::BuildGoods() {
    _goodsList.clear();
    GameMgr* game = GameMgr::Instance();
    PersonController* hero = game ? game->player1_controller.get() : nullptr;
    if (hero) {
        const Property* stats = hero->property();
        // The division comes first, so only full hundreds count: 257 coins gain 20 and become 277,
        // 99 gain nothing. The hero's own coins are raised, so a second call would add the perk
        // again.
        if (stats && stats->coinAdd10) hero->set_coin(hero->coin() + hero->coin() / 100 * 10);
        if (hero->coin() > 0) AddGoods(kCoin, hero->coin());
        // The index is inclusive: at 1, drops 0 and 1 are given. The cast keeps the comparison
        // signed, so a negative index gives none.
        for (size_t j = 0; j < hero->willEquips.size(); ++j)
            if (static_cast<int>(j) <= hero->getEquipIndex) AddGoods(hero->willEquips[j], 1);
        for (size_t j = 0; j < hero->willMaterials.size(); ++j)
            if (static_cast<int>(j) <= hero->getMaterialIndex) AddGoods(hero->willMaterials[j], 1);
    }
    // Outside the hero check, so the list has an entry even without a hero.
    AddGoods(kSkinChip, 1);
}

void UIPVPSettlement::ShowGoods() {
    if (!goodsParent) return;
    eng::Transform& parent = goodsParent->transform();
    // Outside a frame a destroy takes effect at once, so the children are listed first.
    std::vector<eng::ObjectPtr<eng::GameObject>> old;
    for (eng::Transform* child : parent.children()) old.emplace_back(&child->gameObject());
    for (auto& child : old) eng::Destroy(child.get());
    for (const GoodsDat& g : _goodsList)
        if (eng::GameObject* icon = eng::Resources::Instantiate(GoodsItem::kTemplate, &parent))
            if (auto* item = icon->GetComponent<GoodsItem>()) item->Set(g);
}

void UIPVPSettlement::Settle() {
    GameMgr* game = GameMgr::Instance();
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!game || !mgr) {
        eng::Log::Error("UIPVPSettlement: no match to settle");
        return;
    }
    GameData& data = mgr->gameData;
    PersonController* hero = game->player1_controller.get();
    // 2.-3.
    BuildGoods();
    ShowGoods();
    // 4.
    Show(btGetDouble, true);
    // The close hint is hidden for the same 2 s, so during them the double button is the only way
    // on.
    StartCoroutine(HideAWhile(btGet));
    // 5.
    mgr->GetGoods(std::span<const GoodsDat>(_goodsList));
    // 6.
    StartCoroutine(HideAWhile(btCloseTip));
    // 7.
    _dats = RankParticipants(*game);
    for (size_t i = 0; i < items.size() && i < _dats.size(); ++i)
        if (items[i]) items[i]->Set(*_dats[i]);
    // 8.
    if (game->chapterType == ChapterType::PVP) {
        game->ClearVirtualPlayer();
        game->chapterType = ChapterType::Normal;
        // Has to precede the ladder change below: AddStar and RemoveStar upload a combat value
        // taken from the hero's hpLimit and attack, which would otherwise still hold the match's
        // bonus.
        if (Property* stats = hero ? hero->property() : nullptr) stats->CalcProperty();
    }
    // 9.
    _win = hero && !_dats.empty() && _dats[0]->instanceId == hero->gameObject().GetInstanceID();
    // Read from pvpModel, since chapterType has already been set back to Normal above.
    const bool ranked = PvpMgr::pvpModel == PvpModel::Normal;
    PvpMgr* ladder = PvpMgr::Instance();
    // Becomes true only when the ladder saved the record itself; the goods were credited earlier,
    // so that save includes them.
    bool saved = false;
    AudioMgr* audio = AudioMgr::Instance();
    if (_win) {
        if (ranked && ladder) saved = ladder->AddStar();
        data.faillTimes = 0;
        StartCoroutine(WinEffect());
        if (audio) audio->Play("win");
    } else {
        if (ranked && ladder) saved = ladder->RemoveStar();
        Show(objWinTag, false);
        data.faillTimes += 1;
        if (audio) audio->Play("fail");
    }
    if (!saved) mgr->Save(false);
}

// The target is taken by value because the coroutine outlives the call; a reference could dangle
// after the wait. A scaled wait would never end at time scale 0.
eng::Routine UIPVPSettlement::HideAWhile(eng::ObjectPtr<eng::GameObject> target) {
    Show(target, false);
    co_await eng::WaitForSecondsRealtime(kHiddenSeconds);
    Show(target, true);
}

eng::Routine UIPVPSettlement::WinEffect() {
    if (!objWinTag) co_return;
    objWinTag->SetActive(true);
    eng::Transform& banner = objWinTag->transform();
    // After an earlier win the banner rests at x 0, perhaps with its tween unfinished; the tween
    // is stopped first so that it cannot move the banner again after the reset.
    eng::Tween::Kill(banner);
    banner.set_localPosition({kBannerStartX, kBannerY, 0.f});
    co_await eng::WaitForSecondsRealtime(kBannerDelay);
    if (AudioMgr* audio = AudioMgr::Instance()) audio->Play("congratulations");
    if (objWinTag) eng::Tween::LocalMoveX(objWinTag->transform(), 0.f, kBannerMove).SetEase(eng::Ease::Linear).SetUnscaled();
}

// ---- leaving ----

void UIPVPSettlement::Leave() {
    _leaving = true;
    // Hiding runs OnDisable, which sets the time scale back to 1, so it comes before the return to
    // the menu.
    gameObject().SetActive(false);
    if (Global* app = Global::Instance()) app->ReturnMain();
}

void UIPVPSettlement::BtGetCallback() {
    if (_leaving) return;
    Leave();
}

void UIPVPSettlement::BtCloseCallback() {
    // The hint doubles as the gate: while it is hidden, a stray tap on the full-panel background
    // cannot dismiss the result.
    if (_leaving || !btCloseTip || !btCloseTip->activeSelf()) return;
    Leave();
}

void UIPVPSettlement::BtDoubleCallback() {
    // A tap while a video plays would replace its callback and lose the reward.
    if (_doubled || _leaving || RewardedVideoMgr::looking()) return;
    // Holds an ObjectPtr and not a bare this, because the panel may be destroyed before the video
    // ends.
    RewardedVideoMgr::ShowRewardedVideo([self = eng::ObjectPtr<UIPVPSettlement>(this)](bool ok) {
        if (UIPVPSettlement* panel = self.get()) panel->VideoFinished(ok);
    });
}

void UIPVPSettlement::VideoFinished(bool ok) {
    eng::Log::Info("video:", ok ? "True" : "False");
    if (!ok || _doubled || _leaving || !gameObject().activeInHierarchy()) return;
    _doubled = true;
    Leave();
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    mgr->GetGoods(std::span<const GoodsDat>(_goodsList));
    mgr->Save(false);
    // Doubled only after the credit, for the popup's display. With 50 coins, the showing gave 50
    // and the line above gives 50 more, 100 in all; doubling before GetGoods would make it 150.
    for (GoodsDat& g : _goodsList) g.count *= 2;
    if (UIGoodsPrompt* popup = UIGoodsPrompt::Instance()) popup->Show(std::span<const GoodsDat>(_goodsList));
}
