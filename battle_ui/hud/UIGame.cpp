/*
 * Builds and drives the battle HUD: the hero's coin, experience and level events set target
 * values, and Update moves the shown numbers towards them a little each frame. Awake creates the
 * widgets, Start connects the buttons and the hero, and OnEnable resets the display at each
 * showing. The level-up itself happens in UpdateLevel, once the bar has filled on screen, not when
 * the experience arrives. Delayed steps run through Invoke by name, so their methods are
 * registered in Awake first.
 */
#include "battle_ui/hud/UIGame.h"

#include <algorithm>

#include "battle/floor/EMiniMapMgr.h"
#include "battle/pvp/ScoreBar_tower.h"
#include "battle/run/GameMgr.h"
#include "battle_ui/qte/UIQTE.h"
#include "core/ui/UiWidgets.h"
#include "core/audio/AudioMgr.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/config/WordTranslation.h"
#include "core/effects/EffectManager.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UIMgr.h"
#include "engine/codec/Text.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "player/hero/PersonController.h"
#include "player/stats/Property.h"
#include "player/stats/TalentCtrl.h"

namespace {

constexpr int kHealTalent = 5;
constexpr int kSkipWord = 2135;
constexpr float kScoreMoveSeconds = 0.5f;
constexpr float kScoreMoveDelay = 0.01f;
// Must stay above kScoreMoveDelay + kScoreMoveSeconds (0.01 + 0.5 = 0.51 s), or the pop-up is
// hidden before it arrives; the remaining 0.09 s is its rest at the target.
constexpr float kScoreShowSeconds = 0.6f;
const eng::Vector2 kTop{0.5f, 1.f};
const eng::Vector2 kTopLeft{0.f, 1.f};
const eng::Color kWhite{1.f, 1.f, 1.f, 1.f};

void Show(const eng::ObjectPtr<eng::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

UIObject* Panels() {
    UIMgr* ui = UIMgr::Instance();
    return ui ? &ui->ui : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- widget tree

void UIGame::Build() {
    using namespace widgets;
    eng::Transform& root = transform();

    // Level and experience: a bar across the top.
    eng::GameObject* bar = Rect(root, "ExpBar", {1000.f, 36.f}, {0.f, -70.f}, kTop);
    Picture(*bar, {0.1f, 0.1f, 0.15f, 0.8f});
    eng::GameObject* fill = Fill(bar->transform(), "Fill");
    expBar = Picture(*fill, {0.3f, 0.75f, 1.f, 1.f});
    expBar->set_type(eng::ImageType::Filled);
    expBar->set_fillMethod(eng::FillMethod::Horizontal);
    expBar->set_fillOrigin(0);
    expBar->set_fillAmount(0.f);
    textLv = Label(*Rect(root, "textLv", {300.f, 60.f}, {0.f, -125.f}, kTop), 44, eng::TextAnchor::MiddleCenter,
                   kWhite, "lv.1");

    // Run coins, top left beside the pause button (the minimap takes the top right).
    eng::GameObject* coinBox = Rect(root, "Coin", {300.f, 80.f}, {330.f, -160.f}, kTopLeft);
    Picture(*Rect(coinBox->transform(), "Icon", {60.f, 60.f}, {-110.f, 0.f}), {1.f, 0.8f, 0.15f, 1.f});
    textCoin = Label(*Rect(coinBox->transform(), "textCoin", {200.f, 70.f}, {30.f, 0.f}), 46,
                     eng::TextAnchor::MiddleLeft, kWhite, "0");

    // The pause area, top left, and the pause button over it: the button is no child of the
    // area, which ranked play hides, since ranked play opens its own pause panel with it.
    eng::GameObject* pauseArea = Rect(root, "objPause", {140.f, 140.f}, {90.f, -170.f}, kTopLeft);
    objPause = pauseArea;
    eng::GameObject* pause = Rect(root, "btPause", {120.f, 120.f}, {90.f, -170.f}, kTopLeft);
    Picture(*pause, {0.f, 0.f, 0.f, 0.45f}, true);
    Label(*Fill(pause->transform(), "Label"), 56, eng::TextAnchor::MiddleCenter, kWhite, "II");
    btPause = pause;

    eng::GameObject* skip = Rect(root, "btSkipTeach", {220.f, 90.f}, {130.f, -310.f}, kTopLeft);
    Picture(*skip, {0.f, 0.f, 0.f, 0.45f}, true);
    WordLabel(*Fill(skip->transform(), "Label"), kSkipWord, 40);
    btSkipTeach = skip;

    // The wave box, under the bar.
    eng::GameObject* wave = Rect(root, "objWave", {460.f, 130.f}, {0.f, -230.f}, kTop);
    Picture(*wave, {0.f, 0.f, 0.f, 0.35f});
    textWave = Label(*Rect(wave->transform(), "textWave", {440.f, 60.f}, {0.f, 28.f}), 44,
                     eng::TextAnchor::MiddleCenter, kWhite);
    textTimeDown = Label(*Rect(wave->transform(), "textTimeDown", {440.f, 50.f}, {0.f, -32.f}), 36,
                         eng::TextAnchor::MiddleCenter, {1.f, 0.85f, 0.4f, 1.f});
    objWave = wave;
    wave->SetActive(false);

    // Ranked play: the information block and the four score bars.
    eng::GameObject* info = Rect(root, "objInfo", {360.f, 90.f}, {220.f, -310.f}, kTopLeft);
    Label(*info, 34, eng::TextAnchor::MiddleLeft, kWhite);
    objInfo = info;
    eng::GameObject* bars = Rect(root, "ScoreBars", {900.f, 180.f}, {0.f, -400.f}, kTop);
    for (int i = 0; i < 4; ++i) {
        // Rows are 44 apart and 34 high, leaving gaps of 10: y runs 66, 22, -22, -66, so the block
        // is centred on its parent.
        eng::GameObject* b = Rect(bars->transform(), "ScoreBar" + std::to_string(i), {880.f, 34.f},
                                  {0.f, 66.f - 44.f * static_cast<float>(i)});
        Picture(*b, {0.2f, 0.2f, 0.25f, 0.8f});
        ScoreBar_tower::Build(*b, i);  // row 0 the hero, rows 1-3 the opponents
        scoreBars.emplace_back(b);
    }
    eng::GameObject* scorePos = Rect(root, "scorePos_pvp", {10.f, 10.f}, {0.f, -400.f}, kTop);
    scorePos_pvp = scorePos;
    eng::GameObject* score = Rect(root, "objScore_pvp", {160.f, 80.f});
    Label(*score, 50, eng::TextAnchor::MiddleCenter, {1.f, 0.9f, 0.2f, 1.f}, "+5");
    objScore_pvp = score;
    objQTE = Rect(root, "objQTE", {600.f, 300.f}, {0.f, -200.f}, {0.5f, 0.5f}, false);
    UIQTE::Build(*objQTE);
}

// ---------------------------------------------------------------- lifecycle

void UIGame::Awake() {
    _instance = this;
    RegisterInvoke("ShowUpgradeUI", &UIGame::ShowUpgradeUI);
    RegisterInvoke("PvpScoreEnd", &UIGame::PvpScoreEnd);
    // btPause stands for the whole tree: when the scene has set it, nothing is built, and any
    // other link left unset stays null. The later methods therefore test their links before use.
    if (!btPause) Build();
}

void UIGame::Start() {
    if (btPause) UGUIEventListener::Get(*btPause)->onPointerClickNoParameter.AddListener(this, &UIGame::BtPauseCallback);
    if (btSkipTeach)
        UGUIEventListener::Get(*btSkipTeach)->onPointerClickNoParameter.AddListener(this, &UIGame::BtSkipTeachCallback);
    SubscribeHero();
    SetHomeUI();
}

// Can be called at each showing without doubling a handler. The coin event is static and needs one
// subscription for good; the level and experience events belong to one hero, so they are added
// again only when the hero is a different object. Without a hero only the coin part is done, and a
// later call completes the rest.
void UIGame::SubscribeHero() {
    if (!_coinSubscribed) {
        PersonController::eventCoin.AddListener(this, &UIGame::EventCoin, true);
        _coinSubscribed = true;
    }
    PersonController* hero = Hero();
    if (!hero || _subscribedHero.Is(hero)) return;
    _subscribedHero = hero;
    // Level goes before experience: at the last level EventLv rewrites the hero's exp, and the
    // EventExp that follows reads the rewritten value.
    hero->eventLv.AddListener(this, &UIGame::EventLv, true);
    hero->eventExp.AddListener(this, &UIGame::EventExp, true);
}

// Resets what the last run left on screen. The first showing comes before Start, when
// _coinSubscribed is still false, so the hero is left to Start then; later showings check for a
// new hero here. Without a GameMgr the run counts as Normal.
void UIGame::OnEnable() {
    GameMgr* game = GameMgr::Instance();
    const ChapterType kind = game ? game->chapterType : ChapterType::Normal;
    Show(btSkipTeach, kind == ChapterType::Teach);
    Show(objScore_pvp, false);
    Show(objQTE, false);

    // Only the shown number is reset. _targetCoin keeps its value, so with 35 coins the counter
    // climbs again through 10, 20 and 30 to 35.
    _currentCoin = 0;
    if (textCoin) textCoin->set_text("0");
    if (AudioMgr* audio = AudioMgr::Instance()) audio->StopBG();

    const bool pvp = kind == ChapterType::PVP;
    Show(objPause, !pvp);
    Show(objInfo, pvp);
    if (!scoreBars.empty() && scoreBars.front()) {
        if (eng::Transform* parent = scoreBars.front()->transform().parent()) parent->gameObject().SetActive(pvp);
    }
    // A hero made after the first start (never expected) is picked up at the next showing.
    if (_coinSubscribed) SubscribeHero();
    SetHomeUI();
}

void UIGame::Update() {
    UpdateCoin();
    UpdateLevel();
}

// ---------------------------------------------------------------- waves, coins, score

void UIGame::SetWave(int p_wave, int p_totalWave, int p_time) {
    if (p_totalWave < 2) {
        Show(objWave, false);
        return;
    }
    Show(objWave, true);
    if (textWave) textWave->set_text(eng::Format(WordTranslation::GetWord(kWaveWord), p_wave, p_totalWave));
    if (textTimeDown) textTimeDown->set_text(eng::Format(WordTranslation::GetWord(kTimeWord), p_time));
    // Ranked rooms run no wave timer (the next wave comes when one is cleared): a count that
    // never moves is not shown.
    const GameMgr* game = GameMgr::Instance();
    // Set either way at each call that shows the box, so a countdown hidden in ranked play comes
    // back in the next run of another kind.
    if (textTimeDown) textTimeDown->gameObject().SetActive(!(game && game->chapterType == ChapterType::PVP));
}

void UIGame::EventCoin() {
    if (PersonController* hero = Hero()) _targetCoin = hero->coin();
}

void UIGame::UpdateCoin() {
    if (_currentCoin == _targetCoin) return;
    // From 0 with a target of 25 the shown value goes 10, 20, 25: the min stops the last step at
    // the target. If the target then drops to 12, the next frame shows 12 with no countdown.
    _currentCoin = _targetCoin < _currentCoin ? _targetCoin : std::min(_currentCoin + kCoinStep, _targetCoin);
    if (!textCoin) return;
    _coinText = std::to_string(_currentCoin);
    textCoin->set_text(_coinText);
}

void UIGame::ShowObjScore_Pvp() {
    if (!objScore_pvp) return;
    eng::Transform& t = objScore_pvp->transform();
    // An earlier flight may still be under way; left alive, its tween would go on moving the
    // object after the reset below.
    eng::Tween::Kill(t);
    objScore_pvp->SetActive(true);
    t.set_localPosition(eng::Vector3(0.f));
    if (scorePos_pvp)
        eng::Tween::Move(t, scorePos_pvp->transform().position(), kScoreMoveSeconds)
            .SetEase(eng::Ease::Linear)
            .SetDelay(kScoreMoveDelay);
    // Drops the hide booked by the previous call. With calls 0.4 s apart, that hide would
    // otherwise cut the second pop-up short after 0.2 s.
    CancelInvoke("PvpScoreEnd");
    Invoke("PvpScoreEnd", kScoreShowSeconds);
}

void UIGame::PvpScoreEnd() { Show(objScore_pvp, false); }

// ---------------------------------------------------------------- level and experience

PersonController* UIGame::Hero() { return GameMgr::PlayerHero(); }

int UIGame::LastLv() { return static_cast<int>(ConfigLoadMgr::inGameExpConfigMgr.list.size()); }

int UIGame::LevelExp(int p_lv) {
    if (const InGameExpConfig* row = ConfigLoadMgr::inGameExpConfigMgr.GetData(p_lv)) return row->exp;
    const auto& rows = ConfigLoadMgr::inGameExpConfigMgr.list;
    return rows.empty() ? 0 : rows.back().exp;
}

void UIGame::EventExp() {
    PersonController* hero = Hero();
    if (!hero) return;
    const int levelExp = LevelExp(hero->lv());
    // Keeps zero out of the division below; _targetFill then stays as it was, so the bar keeps its
    // old target.
    if (levelExp <= 0) {
        eng::Log::Error("UIGame: no InGameExpConfig row for level ", hero->lv());
        return;
    }
    // With 30 of 120 points the target is 0.25. Points beyond the row's amount are cut at 1.
    _targetFill = std::min(static_cast<float>(hero->exp()) / static_cast<float>(levelExp), 1.f);
    // UpdateLevel cannot lower the fill, so a smaller target restarts the bar from 0 and lets it
    // climb to the new value.
    if (expBar && _targetFill < expBar->fillAmount()) expBar->set_fillAmount(0.f);
}

void UIGame::EventLv() {
    PersonController* hero = Hero();
    if (!hero || !textLv) return;
    if (hero->lv() >= LastLv()) {
        textLv->set_text("Max");
        // Equal to the row's exp means a ratio of 1 in EventExp, so the bar of the last level is
        // shown full.
        hero->set_exp(LevelExp(hero->lv()));
    } else {
        textLv->set_text(eng::Format(WordTranslation::GetWord(kLvWord), hero->lv()));
    }
}

void UIGame::UpdateLevel() {
    // Also ends the work after the bar has filled: at the last level, or without a hero, nothing
    // below empties it, so a full bar stops at this test and the pick is booked once, not every
    // frame.
    if (!expBar || expBar->fillAmount() >= _targetFill) return;
    // The step is not cut at the target, so the fill may end slightly past it. Going from 0.2 to
    // 0.5 takes 0.4 s of game time.
    expBar->set_fillAmount(expBar->fillAmount() + eng::Time::deltaTime() * kFillSpeed);
    if (expBar->fillAmount() < 1.f) return;

    PersonController* hero = Hero();
    if (hero && hero->lv() < LastLv()) {
        hero->set_lv(hero->lv() + 1);
        if (EffectManager* effects = EffectManager::Instance())
            effects->Play("MagicPillarBlastBlue", hero->transform().position());
        hero->set_exp(0);
        if (AudioMgr* audio = AudioMgr::Instance()) audio->Play("levelup");
        if (TalentCtrl::TalentLv(kHealTalent) > 0 && hero->property()) {
            Property& stats = *hero->property();
            stats.set_hp(stats.hp() + TalentCtrl::TalentLift(kHealTalent));
        }
    }
    Invoke("ShowUpgradeUI", kUpgradeDelay);
}

// The conditions are tested again on each retry, so a pick waiting for a room is dropped if the
// settlement opens or the HUD is hidden meanwhile.
void UIGame::ShowUpgradeUI() {
    UIObject* panels = Panels();
    if (!panels || UIObject::IsShown(panels->panel_uisettlement) || !gameObject().activeInHierarchy()) return;
    // Under the curtain of a floor build or room change the pick would stop time (and with it
    // the build) behind a curtain that takes every tap: it opens once the room is in view.
    if (EMiniMapMgr* floors = EMiniMapMgr::Instance(); floors && floors->isLoadingRoom()) {
        Invoke("ShowUpgradeUI", kPickRetrySeconds);
        return;
    }
    if (panels->panel_uiingameupgrade) panels->panel_uiingameupgrade->SetActive(true);
}

// ---------------------------------------------------------------- buttons and run kinds

void UIGame::BtPauseCallback() {
    GameMgr* game = GameMgr::Instance();
    UIObject* panels = Panels();
    if (!game || !panels || game->inTheSettlement) return;
    UIObject::Panel& pause = game->chapterType == ChapterType::PVP ? panels->panel_uipause_pvp : panels->panel_uipause;
    if (pause) pause->SetActive(true);
}

void UIGame::BtSkipTeachCallback() {
    if (UIObject* panels = Panels(); panels && panels->panel_uiskipteachlevel) panels->panel_uiskipteachlevel->SetActive(true);
}

// The wave box is only hidden here; outside a Home run it is left for SetWave to show. The minimap
// is set both ways, so leaving Home brings it back.
void UIGame::SetHomeUI() {
    GameMgr* game = GameMgr::Instance();
    const bool home = game && game->chapterType == ChapterType::Home;
    if (home) Show(objWave, false);
    if (EMiniMapMgr* miniMap = EMiniMapMgr::Instance()) miniMap->set_Hide(home);
}
