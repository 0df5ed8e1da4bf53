/*
 * Runs the claim flow of the floor rewards over a row of five reused cards. Open places the cards
 * from the saved claim pointer, and RefreshReward derives goods, texts and buttons from the middle
 * card. A claim passes CanClaim and Claim, then NextLevelReward brings in a free card and slides
 * the row; the end of each slide reaches OnCardMoveEnd, which hides the card that left and
 * refreshes. _curLevelReward, _configIndex, _firstReward and _goods carry the state between these
 * steps and depend on each other.
 */
#include "menus/rewards/UILevelReward.h"

#include <string>
#include <algorithm>
#include <span>
#include <string_view>

#include "core/config/ConfigLoadMgr.h"
#include "core/config/WordTranslation.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/GoodsItem.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UIGoodsPrompt.h"
#include "core/ui/UiWidgets.h"
#include "engine/codec/Text.h"
#include "engine/platform/Log.h"
#include "engine/scene/Resources.h"
#include "engine/time/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Layout.h"
#include "menus/PanelOrder.h"
#include "menus/rewards/ELevelReward.h"
#include "online/RewardedVideoMgr.h"
#include "online/SDKEventMgr.h"

namespace {

// kMiddle and kEnter in the header index these slots, and Open leaves the last slot for parked
// cards, so the three must change together.
constexpr int kSlots = 5;
// At rest at most three cards show, in slots 1 to 3, and a slide adds a fourth, so five are enough
// to have a free one for each entry.
constexpr int kCards = 5;
constexpr float kSlotStep = 300.f;
constexpr int kWordTitle = 2319, kWordGet = 2321, kWordDouble = 2318, kWordBack = 2112;

// "1001,500;1002,20": pairs split on ';', id and count on ','. Bad pairs are logged and skipped.
std::vector<GoodsDat> ParseGoods(std::string_view text) {
    std::vector<GoodsDat> goods;
    size_t start = 0;
    // "1001,500;1002,20" has 16 characters: the first pair ends at 8, the second at 16, and start
    // becomes 17, which ends the loop. Empty text or a trailing ';' yields an empty pair, skipped
    // without a log.
    while (start <= text.size()) {
        const size_t end = std::min(text.find(';', start), text.size());
        const std::string_view pair = text.substr(start, end - start);
        start = end + 1;
        if (pair.empty()) continue;
        const size_t comma = pair.find(',');
        if (comma == std::string_view::npos) {
            eng::Log::Warning("UILevelReward: bad goods pair '", std::string(pair), "'");
            continue;
        }
        auto id = eng::ParseInt(pair.substr(0, comma));
        auto count = eng::ParseInt(pair.substr(comma + 1));
        if (!id || !count) {
            eng::Log::Warning("UILevelReward: bad goods pair '", std::string(pair), "'");
            continue;
        }
        goods.emplace_back(id.value(), count.value());
    }
    return goods;
}

// Uses the encoding of the row ids so that the two compare directly: chapter 3 with floor 7 passed
// gives 3007.
int Progress(const GameData& data) { return data.unlockChapter() * 1000 + data.passFloor(); }

}  // namespace

void UILevelReward::Awake() { BuildTree(); }

void UILevelReward::BuildTree() {
    using namespace widgets;
    Picture(*Fill(transform(), "Bg"), {0.f, 0.f, 0.f, 0.7f}, true);
    eng::GameObject* box = Rect(transform(), "Box", {1000.f, 1200.f});
    Picture(*box, {0.14f, 0.16f, 0.24f, 0.98f});
    eng::Transform& b = box->transform();
    Label(*Rect(b, "Title", {800.f, 90.f}, {0.f, 530.f}), 56)->set_text(WordTranslation::GetWord(kWordTitle));
    eng::GameObject* row = Rect(b, "Row", {1000.f, 360.f}, {0.f, 250.f});
    row->AddComponent<eng::RectMask2D>();
    points.clear();
    // Gives x -600, -300, 0, 300 and 600. The row is 1000 wide, so a card 260 wide at scale 0.7
    // lies wholly outside the mask in slots 0 and 4, where it can appear and vanish unseen.
    for (int i = 0; i < kSlots; ++i) points.emplace_back(kSlotStep * static_cast<float>(i - kMiddle), 0.f, 0.f);
    items.clear();
    for (int i = 0; i < kCards; ++i) {
        eng::GameObject* go = Rect(row->transform(), "Card" + std::to_string(i), {260.f, 320.f});
        auto* card = go->AddComponent<ELevelReward>();
        card->bg = Picture(*go, {0.3f, 0.3f, 0.35f, 1.f});
        card->chapterNumber = Label(*Rect(go->transform(), "Chapter", {240.f, 60.f}, {0.f, 80.f}), 36);
        card->floorNumber = Label(*Rect(go->transform(), "Floor", {240.f, 120.f}, {0.f, -30.f}), 90);
        eng::ObjectPtr<UILevelReward> self(this);
        card->onMoveEnd = [self](ELevelReward& c) {
            if (self) self->OnCardMoveEnd(c);
        };
        items.emplace_back(card);
    }
    tip = Label(*Rect(b, "Tip", {900.f, 60.f}, {0.f, 30.f}), 36);
    goodsP = Rect(b, "Goods", {900.f, 200.f}, {0.f, -120.f});
    auto* layout = goodsP->AddComponent<eng::HorizontalLayoutGroup>();
    layout->spacing = 20.f;
    layout->childAlignment = eng::TextAnchor::MiddleCenter;
    tip_down = Label(*Rect(b, "TipDown", {900.f, 60.f}, {0.f, -290.f}), 34, eng::TextAnchor::MiddleCenter,
                     {0.9f, 0.6f, 0.6f, 1.f});
    btGet = WordButton(b, "btGet", {300.f, 110.f}, {-170.f, -320.f}, kWordGet);
    btDoubleGet = WordButton(b, "btDoubleGet", {300.f, 110.f}, {170.f, -320.f}, kWordDouble, {0.2f, 0.45f, 0.8f, 1.f});
    // Shares its place with the claim buttons and tip_down, so RefreshReward shows just one of
    // these groups.
    objGeted = Rect(b, "Geted", {300.f, 110.f}, {0.f, -320.f});
    Picture(*objGeted, {0.3f, 0.75f, 0.35f, 1.f});
    btBack = WordButton(b, "btBack", {300.f, 100.f}, {0.f, -500.f}, kWordBack, {0.35f, 0.35f, 0.4f, 1.f});
    UGUIEventListener::Get(*btGet)->onPointerClickNoParameter.AddListener(this, &UILevelReward::BtGetCallback);
    UGUIEventListener::Get(*btDoubleGet)->onPointerClickNoParameter.AddListener(this, &UILevelReward::BtDoubleCallback);
    UGUIEventListener::Get(*btBack)->onPointerClickNoParameter.AddListener(this, &UILevelReward::BtBackCallback);
}

void UILevelReward::OnEnable() {
    RaiseOverMainMenu(gameObject());
    Open();
}

void UILevelReward::Open() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    const auto& rows = ConfigLoadMgr::levelRewardConfigMgr.list;
    _curLevelReward = nullptr;
    if (!mgr || rows.empty() || points.size() < static_cast<size_t>(kSlots)) {
        for (auto& card : items)
            if (card) card->gameObject().SetActive(false);
        ShowGet(false);
        if (objGeted) objGeted->SetActive(false);
        if (rows.empty()) eng::Log::Warning("UILevelReward: the floor-reward table is empty");
        return;
    }
    const int claimed = mgr->gameData.passFloorReward_geted();
    // A claimed id that is not in the table counts as no claim, and the row starts from the first
    // reward.
    int k = -1;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].id == claimed) {
            k = static_cast<int>(i);
            break;
        }
    const int count = static_cast<int>(rows.size());
    _firstReward = k < 0;
    // _configIndex is the table index for the first card, start its slot. With index 3 of 10
    // claimed, the first three cards take slots 1 to 3 with rows 3, 4 and 5, so the next reward,
    // row 4, sits in the middle. Before any claim row 0 goes to slot 2 and row 1 to slot 3.
    _configIndex = _firstReward ? 0 : k;
    const int start = _firstReward ? kMiddle : kMiddle - 1;
    int slotLimit = kSlots - 1;
    // With the last row claimed the row stops one card early. (Before any claim a single-row
    // table already shows its row in the middle: only the slot limit drops.)
    if (!_firstReward && k == count - 1) {
        // With the last of 10 rows claimed, rows 8 and 9 take slots 1 and 2, which keeps the
        // claimed reward in the middle. In a table of one row the index becomes -1, and the exists
        // test below hides that card.
        --_configIndex;
        --slotLimit;
    } else if (_firstReward && count == 1) {
        --slotLimit;
    }
    for (size_t i = 0; i < items.size(); ++i) {
        ELevelReward* card = items[i].get();
        if (!card) continue;
        // Stops a slide left from an earlier showing, which would otherwise pull the card away
        // from its new place.
        eng::Tween::Kill(card->transform());
        const int s = start + static_cast<int>(i);
        const int rowIndex = _configIndex + static_cast<int>(i);
        // Cards beyond the limit are parked inactive, ready for NextLevelReward to bring in.
        if (s >= slotLimit) {
            card->transform().set_localPosition(points.back());
            card->gameObject().SetActive(false);
            continue;
        }
        card->transform().set_localPosition(points[s]);
        card->posIndex = s;
        const bool exists = rowIndex >= 0 && rowIndex < count;
        card->gameObject().SetActive(exists);
        if (exists) card->Set(rows[rowIndex]);
        const float scale = s == kMiddle ? 1.f : kSideScale;
        card->transform().set_localScale({scale, scale, scale});
        if (s == kMiddle && exists) _curLevelReward = card;
    }
    RefreshReward();
}

void UILevelReward::ShowGet(bool show) {
    if (btGet) btGet->SetActive(show);
    if (btDoubleGet) btDoubleGet->SetActive(show);
}

void UILevelReward::RefreshReward() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    ELevelReward* card = _curLevelReward.get();
    if (!mgr || !card || !card->config) return;
    const GameData& data = mgr->gameData;
    const int r = card->config->id;
    const std::string line = eng::Format(WordTranslation::GetWord(350), WordTranslation::ChapterName(r / 1000), r % 1000);
    if (tip) tip->set_text(line);
    if (tip_down) tip_down->set_text(line);
    // Loops over a copy of the child list, since destroying a child may change the original.
    if (goodsP)
        for (eng::Transform* child : std::vector<eng::Transform*>(goodsP->transform().children())) {
            child->gameObject().SetActive(false);
            eng::Destroy(&child->gameObject());
        }
    // Parsing again on each refresh also drops the doubled counts VideoCallback leaves in _goods.
    _goods = ParseGoods(data.isHellChapter() == 1 ? card->config->goodsId_hell : card->config->goodsId);
    if (goodsP)
        for (const GoodsDat& g : _goods)
            if (eng::GameObject* go = eng::Resources::Instantiate(goodsPrefab, &goodsP->transform()))
                if (GoodsItem* item = go->GetComponent<GoodsItem>()) item->Set(g);
    // At progress 2007 reward 2010 is still ahead and only its tip shows; from 2010 on it is
    // reached.
    if (Progress(data) < r) {
        if (objGeted) objGeted->SetActive(false);
        ShowGet(false);
        if (tip_down) tip_down->gameObject().SetActive(true);
        return;
    }
    if (tip_down) tip_down->gameObject().SetActive(false);
    // Equality is enough: the middle card is either the one after the claim pointer or, at the
    // table's end, the claimed one itself.
    const bool claimedIt = data.passFloorReward_geted() == r;
    if (objGeted) objGeted->SetActive(claimedIt);
    ShowGet(!claimedIt);
}

// Both claim paths test this at the moment of the claim instead of relying on which buttons show.
bool UILevelReward::CanClaim() const {
    GameDataMgr* mgr = GameDataMgr::Instance();
    const ELevelReward* card = _curLevelReward.get();
    if (!mgr || !card || !card->config) return false;
    const int r = card->config->id;
    return Progress(mgr->gameData) >= r && mgr->gameData.passFloorReward_geted() != r;
}

void UILevelReward::BtGetCallback() {
    if (!CanClaim()) return;
    Claim();
}

// Expects CanClaim to have just succeeded, hence no null checks on the manager or the card.
void UILevelReward::Claim() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    const int r = _curLevelReward->config->id;
    mgr->gameData.set_passFloorReward_geted(r);
    // This call and the prompt get spans into _goods, so both come before RefreshReward, which
    // replaces the vector.
    mgr->GetGoods(std::span<const GoodsDat>(_goods));
    if (UIGoodsPrompt* prompt = UIGoodsPrompt::Instance()) prompt->Show(std::span<const GoodsDat>(_goods));
    // During the slide _curLevelReward is already the next card while _goods still holds the old
    // goods, so the buttons stay hidden until RefreshReward brings the two together.
    ShowGet(false);
    const auto& rows = ConfigLoadMgr::levelRewardConfigMgr.list;
    if (!rows.empty() && rows.back().id == r) {
        RefreshReward();
    } else {
        NextLevelReward();
    }
}

void UILevelReward::NextLevelReward() {
    const auto& rows = ConfigLoadMgr::levelRewardConfigMgr.list;
    // The row to enter is two past the middle one. _configIndex is the middle row if the panel
    // opened before any claim, else the row left of it: 0 gives 0 + 2 = 2, while opening with row
    // 3 claimed gives 3 + 3 = 6. _firstReward therefore keeps its value through later claims until
    // the next Open. Past the table's end no card enters, but the others still slide.
    const int next = _configIndex + (_firstReward ? 2 : 3);
    if (next < static_cast<int>(rows.size()))
        for (auto& ptr : items) {
            ELevelReward* card = ptr.get();
            if (!card || card->gameObject().activeSelf()) continue;
            card->gameObject().SetActive(true);
            card->transform().set_localScale({kSideScale, kSideScale, kSideScale});
            card->transform().set_localPosition(points[kEnter]);
            card->posIndex = kEnter;
            card->Set(rows[next]);
            break;
        }
    for (auto& ptr : items) {
        ELevelReward* card = ptr.get();
        if (!card || !card->gameObject().activeSelf()) continue;
        card->posIndex -= 1;
        if (card->posIndex < 0) card->posIndex = 0;
        // Must come before MoveTo and Scale, or it would stop the new tweens as well.
        eng::Tween::Kill(card->transform());
        card->MoveTo(points[card->posIndex], kSlideSeconds);
        if (card->posIndex == kMiddle) {
            _curLevelReward = card;
            eng::Tween::Scale(card->transform(), 1.f, kSlideSeconds).SetEase(eng::Ease::Linear);
        } else if (card->posIndex == kMiddle - 1) {
            eng::Tween::Scale(card->transform(), kSideScale, kSlideSeconds).SetEase(eng::Ease::Linear);
        }
    }
    ++_configIndex;
}

void UILevelReward::OnCardMoveEnd(ELevelReward& card) {
    // A card that reached slot 0 becomes inactive and so free for a later entry.
    if (card.posIndex == 0) card.gameObject().SetActive(false);
    RefreshReward();
}

void UILevelReward::BtDoubleCallback() {
    if (!CanClaim() || RewardedVideoMgr::looking()) return;
    RewardedVideoMgr::ShowRewardedVideo([self = eng::ObjectPtr<UILevelReward>(this)](bool ok) {
        if (UILevelReward* panel = self.get()) panel->VideoCallback(ok);
    });
}

void UILevelReward::VideoCallback(bool ok) {
    eng::Log::Info("video:", ok ? "true" : "false");
    // Tested again because the reward may have been claimed while the video ran.
    if (!ok || !CanClaim()) return;
    // Doubling _goods itself, say 500 to 1000, makes the grant and the prompt in Claim agree.
    for (GoodsDat& g : _goods) g.count *= 2;
    Claim();
    if (SDKEventMgr* sdk = SDKEventMgr::Instance()) {
        sdk->SendEvent(89, false);
        sdk->SendEvent(90, true);
    }
}

void UILevelReward::BtBackCallback() {
    gameObject().SetActive(false);
    if (GameDataMgr* mgr = GameDataMgr::Instance()) mgr->Save(false);
}
