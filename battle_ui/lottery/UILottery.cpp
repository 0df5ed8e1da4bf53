/*
 * Runs the prize wheel panel, which stops game time while it is open. Show prepares the goods for
 * one of three wheel types, the button leads to Spin (the Special type asks for a rewarded video
 * first), and Spin draws the prize before the wheel turns, so the animation has no say in it.
 * ResultRoutine waits out the turn and calls Pay, which hands over what _segment and _reward stand
 * for. After a LuckyOther prize, Pay may bring the panel back as a Special wheel. With time at
 * scale 0, waits and tweens here must use real time.
 */
#include "battle_ui/lottery/UILottery.h"

#include <cmath>
#include <string>

#include "battle/floor/EMiniMapMgr.h"
#include "battle/run/GameMgr.h"
#include "core/app/Global.h"
#include "core/audio/AudioMgr.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/GoodsItem.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UiWidgets.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "online/RewardedVideoMgr.h"
#include "online/SDKEventMgr.h"
#include "player/hero/PersonController.h"
#include "player/skills/SkillMgr.h"

namespace {

void Play(const char* sound) {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->Play(sound);
}

void SetShown(const eng::ObjectPtr<eng::GameObject>& go, bool show) {
    if (go) go->SetActive(show);
}

}  // namespace

void UILottery::Awake() {
    _instance = this;
    BuildTree();
}

void UILottery::Start() {
    // Hides the panel after loading, unless Show came before Start; without the flag, that first
    // wheel would be closed again at once.
    if (!_shownOnce) gameObject().SetActive(false);
}

void UILottery::BuildTree() {
    using namespace widgets;
    background = Picture(gameObject(), {0.f, 0.f, 0.f, 0.6f}, true);
    // The first child holds everything else, so hiding it leaves the panel open but empty.
    eng::GameObject* box = Rect(transform(), "Box", {900.f, 1300.f});
    box->transform().SetSiblingIndex(0);
    objContent = box;
    textTitle = Label(*Rect(box->transform(), "TextTitle", {800.f, 100.f}, {0.f, 560.f}), 56);
    objPan = Rect(box->transform(), "Pan", {760.f, 760.f}, {0.f, 100.f});
    Picture(*objPan, {0.45f, 0.3f, 0.15f, 1.f});
    for (int k = 0; k < kSegments; ++k) {
        // Segment k lies at k x 60 degrees: its icon sits on that spoke, 260 from the centre.
        const float a = static_cast<float>(k * kSegmentDegrees) * 3.14159265f / 180.f;
        // Segment 1 is at 60 degrees, so at about (-225, 130): numbers run counterclockwise from
        // the top.
        eng::GameObject* slot =
            Rect(objPan->transform(), "Segment" + std::to_string(k), {160.f, 160.f}, {-260.f * std::sin(a), 260.f * std::cos(a)});
        if (eng::GameObject* icon = eng::Resources::Instantiate(GoodsItem::kTemplate, &slot->transform()))
            goods[static_cast<size_t>(k)] = icon->GetComponent<GoodsItem>();
    }
    objLight = Rect(box->transform(), "Light", {120.f, 60.f}, {0.f, 500.f});
    Picture(*objLight, {1.f, 0.95f, 0.5f, 1.f});
    btLottery = WordButton(box->transform(), "BtLottery", {360.f, 130.f}, {0.f, -420.f}, kTitleWord);
    objVideo = Rect(btLottery->transform(), "Video", {60.f, 60.f}, {-150.f, 0.f});
    Picture(*objVideo, {1.f, 1.f, 1.f, 1.f}, false, "UI/video");
    btClose = WordButton(box->transform(), "BtClose", {260.f, 110.f}, {0.f, -570.f}, 2109, {0.35f, 0.35f, 0.4f, 1.f});
    UGUIEventListener::Get(*btLottery)->onPointerClickNoParameter.AddListener(this, &UILottery::BtLotteryCallback);
    UGUIEventListener::Get(*btClose)->onPointerClickNoParameter.AddListener(this, &UILottery::BtCloseCallback);
}

void UILottery::ShowContent(bool show) {
    if (background) background->set_enabled(show);
    SetShown(objContent, show);
}

void UILottery::Show(LotteryType p_type, const eng::Vector3& p_pos) {
    _shownOnce = true;
    gameObject().SetActive(true);
    SetShown(btLottery, true);
    Play("EventUI_Show");
    _lotterying = false;
    eng::Time::set_timeScale(0.f);
    ShowContent(true);
    SetShown(objVideo, false);
    SetShown(objLight, true);
    _lotteryPos = p_pos;
    EMiniMapMgr* floors = EMiniMapMgr::Instance();
    // In room 0 the caller's choice is replaced by the coins-only wheel; without a floor manager
    // it stands.
    _type = floors && floors->roomIndex() == 0 ? LotteryType::Lucky1 : p_type;
    _pool.clear();
    _reward = {};

    GameMgr* game = GameMgr::Instance();
    const int base = game && game->chapterType == ChapterType::Normal ? game->currentChapter() : 1;
    // Chapter 3 of a Normal run gives 600, 1200 and 1800 coins; every other run kind counts as
    // chapter 1 and gives 200, 400 and 600.
    for (int i = 0; i < 3; ++i) _coins[static_cast<size_t>(i)] = GoodsDat(kCoinGoods, base * 200 * (i + 1));
    PersonController* hero = GameMgr::PlayerHero();
    SkillMgr* skills = hero ? hero->mSkillMgr.get() : nullptr;
    // Bound by reference, so the loop fills _skills itself. The draws are made now, so the icons
    // shown are the skills Pay will grant.
    for (int& id : _skills) id = skills ? skills->RandomrSkill_Lottery() : SkillMgr::kNoSkill;

    auto show = [this](int k, const GoodsDat* g) {
        GoodsItem* item = goods[static_cast<size_t>(k)].get();
        if (!item) return;
        item->gameObject().SetActive(g != nullptr);
        if (g) item->Set(*g);
    };
    auto word = [this](int id) {
        if (textTitle) textTitle->set_text(WordTranslation::GetWord(id));
    };
    switch (_type) {
        case LotteryType::Special: {
            SetShown(objVideo, true);
            word(kSpecialTitleWord);
            SetShown(btClose, true);
            const auto& rows = ConfigLoadMgr::lotteryConfigMgr.list;
            if (rows.size() != static_cast<size_t>(kSegments))
                eng::Log::Warning("UILottery: the special wheel takes 6 LotteryConfig rows, found ", rows.size());
            _specialRows = {};
            // Always walks six slots: missing rows hide theirs, and rows after the sixth are
            // ignored.
            for (size_t i = 0; i < static_cast<size_t>(kSegments); ++i) {
                if (i >= rows.size()) {
                    show(static_cast<int>(i), nullptr);
                    continue;
                }
                _specialRows[i] = GoodsDat(rows[i].goodId, rows[i].count);
                show(static_cast<int>(i), &_specialRows[i]);
                // Weights become repeated entries: ratios 3 and 1 put four entries in the pool, so
                // the first is drawn 3 times in 4. A ratio of 0 adds none, so that item is shown
                // but brings no chance.
                for (int n = 0; n < rows[i].lotteryRatio; ++n) _pool.push_back(_specialRows[i]);
            }
            // A wheel without weight has nothing to draw: it is not offered.
            if (_pool.empty()) Close();
            break;
        }
        case LotteryType::LuckyOther:
            word(kTitleWord);
            SetShown(btClose, false);
            // Even segments carry coins, odd ones skills. Pay reads the prize from the segment
            // number alone, so this layout and the tests in Pay must change together.
            show(0, &_coins[0]);
            show(2, &_coins[0]);
            show(4, &_coins[1]);
            for (int i = 0; i < 3; ++i) {
                GoodsItem* item = goods[static_cast<size_t>(2 * i + 1)].get();
                if (!item) continue;
                const int id = _skills[static_cast<size_t>(i)];
                item->gameObject().SetActive(id != SkillMgr::kNoSkill);
                if (id != SkillMgr::kNoSkill) item->SetSkill(SkillMgr::GetSprite(id));
            }
            break;
        case LotteryType::Lucky1:
            word(kTitleWord);
            SetShown(btClose, false);
            // The pool is the three amounts twice over, in segment order, so one index serves as
            // both draw and segment: index 4 is the middle amount on segment 4.
            for (int r = 0; r < 2; ++r)
                for (const GoodsDat& g : _coins) _pool.push_back(g);
            for (int k = 0; k < kSegments; ++k) show(k, &_pool[static_cast<size_t>(k)]);
            break;
    }
}

void UILottery::BtLotteryCallback() {
    if (_lotterying || !gameObject().activeSelf()) return;
    // Hidden before the video starts, so a second tap cannot ask for another; the callback brings
    // it back only if the video was not watched.
    SetShown(btLottery, false);
    if (_type != LotteryType::Special) {
        Spin();
        return;
    }
    // The answer can come much later, so the callback holds an ObjectPtr and checks again that the
    // panel exists, is open and is still a Special wheel.
    eng::ObjectPtr<UILottery> self(this);
    RewardedVideoMgr::ShowRewardedVideo([self](bool watched) {
        eng::Log::Info("video:", watched ? "true" : "false");
        UILottery* panel = self.get();
        if (!panel || !panel->gameObject().activeSelf() || panel->_type != LotteryType::Special) return;
        if (!watched) {
            SetShown(panel->btLottery, true);
            return;
        }
        if (SDKEventMgr* sdk = SDKEventMgr::Instance()) {
            sdk->SendEvent(kVideoEventFirst, false);
            sdk->SendEvent(kVideoEventEvery, true);
        }
        panel->Spin();
    });
}

void UILottery::Spin() {
    if (_lotterying) return;
    switch (_type) {
        case LotteryType::Special: {
            if (_pool.empty()) return;
            _reward = eng::Random::Pick(_pool);
            _segment = 0;
            // The drawn goods carry no segment number, so the first slot with equal goods is
            // taken; with duplicates the lower one wins and the prize is the same.
            for (int k = 0; k < kSegments; ++k)
                if (_specialRows[static_cast<size_t>(k)] == _reward) {
                    _segment = k;
                    break;
                }
            _lotteryIndex = 0;
            break;
        }
        // All six segments are equally likely. _reward stays empty here, because Pay works from
        // _segment.
        case LotteryType::LuckyOther:
            _segment = eng::Random::Index(kSegments);
            _lotteryIndex = _segment;
            break;
        case LotteryType::Lucky1:
            _segment = eng::Random::Index(static_cast<int>(_pool.size()));
            _reward = _pool[static_cast<size_t>(_segment)];
            _lotteryIndex = _segment;
            break;
    }
    _lotteryAngle = _segment * kSegmentDegrees + kExtraDegrees;
    _lotterying = true;
    if (objPan) {
        eng::Tween::Kill(objPan->transform());
        // Unscaled, because Show set the time scale to 0 and a normal tween would stand still.
        eng::Tween::LocalRotate(objPan->transform(), {0.f, 0.f, static_cast<float>(_lotteryAngle)}, kSpinSeconds,
                                eng::RotateMode::Beyond360)
            .SetEase(eng::Ease::OutQuint)
            .SetUnscaled();
    }
    StartCoroutine(ResultRoutine());
}

// Ten waits of 0.15 s and one of 2.5 s make 4 s, then six blinks of 0.2 s: the prize is paid about
// 5.2 s after the spin starts.
eng::Routine UILottery::ResultRoutine() {
    Play("roulettestart");
    for (int i = 0; i < 10; ++i) co_await eng::WaitForSecondsRealtime(0.15f);
    co_await eng::WaitForSecondsRealtime(2.5f);
    _lotterying = false;
    Play("getgoods_bylottery");
    for (int i = 0; i < 6; ++i) {
        SetShown(objLight, false);
        co_await eng::WaitForSecondsRealtime(0.1f);
        SetShown(objLight, true);
        co_await eng::WaitForSecondsRealtime(0.1f);
    }
    Pay();
}

void UILottery::AddRunCoins(int count) {
    if (PersonController* hero = GameMgr::PlayerHero()) hero->set_coin(hero->coin() + count);
    if (Global* global = Global::Instance()) global->SetDropCoin(_lotteryPos, count);
}

void UILottery::Pay() {
    GameDataMgr* dataMgr = GameDataMgr::Instance();
    switch (_type) {
        case LotteryType::Lucky1:
            AddRunCoins(_reward.count);
            Close();
            return;
        case LotteryType::LuckyOther: {
            if (_segment % 2 == 1) {
                // Integer division undoes the 2i + 1 layout of Show: segments 1, 3 and 5 give
                // skills 0, 1 and 2.
                const int id = _skills[static_cast<size_t>(_segment / 2)];
                PersonController* hero = GameMgr::PlayerHero();
                if (id != SkillMgr::kNoSkill && hero && hero->mSkillMgr) hero->mSkillMgr->AddSkill(id, SkillSource::Other);
            } else {
                AddRunCoins(_coins[_segment == 4 ? 1 : 0].count);
            }
            bool special = dataMgr && dataMgr->gameData.specialLotteryTimes > 0;
            if (special) {
                // A wheel without weight is never offered.
                special = false;
                // The pointer difference is the row's index. Only the first six rows count, as in
                // Show; weight in a seventh row alone would open a wheel with an empty pool.
                for (const auto& row : ConfigLoadMgr::lotteryConfigMgr.list)
                    if (&row - ConfigLoadMgr::lotteryConfigMgr.list.data() < kSegments && row.lotteryRatio > 0) special = true;
            }
            if (!special) {
                Close();
                return;
            }
            ShowContent(false);
            StartCoroutine(SpecialLater());
            return;
        }
        case LotteryType::Special:
            // Spent at payment, not at opening, so closing the wheel without a spin costs no turn.
            if (dataMgr) dataMgr->gameData.specialLotteryTimes -= 1;
            // Coins go to the hero's run balance; other goods go through GetGoods, and diamonds
            // take an extra SetDropDiamond call on the way.
            if (_reward.goodId == kCoinGoods) {
                AddRunCoins(_reward.count);
            } else {
                if (_reward.goodId == kDiamondGoods)
                    if (Global* global = Global::Instance()) global->SetDropDiamond(_lotteryPos, _reward.count);
                if (dataMgr) dataMgr->GetGoods(_reward);
            }
            Close();
            return;
    }
}

eng::Routine UILottery::SpecialLater() {
    co_await eng::WaitForSecondsRealtime(kSpecialDelay);
    // The HUD's pause is reachable meanwhile: after a return to the menu the wheel must not open.
    UIMgr* ui = UIMgr::Instance();
    if (ui && UIObject::IsShown(ui->ui.panel_uigame))
        Show(LotteryType::Special, _lotteryPos);
    else
        Close();
}

void UILottery::BtCloseCallback() { Close(); }

void UILottery::OnDisable() {
    // Covers a panel hidden by other means than Close, so the game does not stay frozen. Only an
    // exact 0 is changed; another scale set meanwhile is kept.
    if (eng::Time::timeScale() == 0.f) eng::Time::set_timeScale(1.f);
}

void UILottery::Close() {
    gameObject().SetActive(false);
    eng::Time::set_timeScale(1.f);
}
