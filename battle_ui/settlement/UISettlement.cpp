/*
 * Pays out a finished run and shows the result. Enabling the panel runs Build, which collects the
 * loot into _goodsList, updates experience, records and daily counts, credits and saves
 * everything, and only then draws the icons and picks the buttons. The same list is credited a
 * second time if the player finishes a video. Since enabling is what pays, the panel must be
 * enabled once per run; _doubled and _leaving keep the bonus and the return to the main screen
 * from happening twice.
 */
#include "battle_ui/settlement/UISettlement.h"

#include <algorithm>
#include <string>

#include "battle/floor/EMiniMapMgr.h"
#include "battle/run/GameMgr.h"
#include "home/EHomeGradeShow.h"
#include "core/config/ConfigLoadMgr.h"
#include "home/HomeInfo.h"
#include "online/ServerMgr.h"
#include "core/ui/UiWidgets.h"
#include "core/app/Global.h"
#include "core/audio/AudioMgr.h"
#include "core/config/Configs.h"
#include "core/config/WordTranslation.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/GoodsItem.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UIGoodsPrompt.h"
#include "core/ui/UIMgr.h"
#include "engine/codec/Text.h"
#include "engine/platform/Log.h"
#include "engine/scene/Resources.h"
#include "engine/time/Engine.h"
#include "engine/ui/Layout.h"
#include "menus/EGradeShow.h"
#include "online/RewardedVideoMgr.h"
#include "online/SDKEventMgr.h"
#include "player/hero/PersonController.h"
#include "player/stats/Property.h"

namespace {
constexpr int kChapterWord = 313;
constexpr int kOtherRunWord = 169;
constexpr int kEnergyBall = 1019;
constexpr int kEnergyTodayLimit = 99;  // energy balls are won while the day's count is at most this
constexpr int kEquipTodayLimit = 4;    // equipment is won while the day's count is at most this
constexpr int kWinHomeExp = 8;
constexpr int kLossHomeExp = 4;
}  // namespace

void UISettlement::Awake() {
    // Build schedules and cancels this call by its text name, so the name must be registered
    // before the first OnEnable and be spelled the same there.
    RegisterInvoke("NoClose", &UISettlement::NoClose);
    BuildTree();
}

void UISettlement::BuildTree() {
    using namespace widgets;
    Picture(*Fill(transform(), "Bg"), {0.05f, 0.06f, 0.1f, 0.92f}, true);
    Label(*Rect(transform(), "Title", {900.f, 120.f}, {0.f, 700.f}), 72, eng::TextAnchor::MiddleCenter,
          {1.f, 0.85f, 0.3f, 1.f}, WordTranslation::GetWord(2114));
    objNormal = Rect(transform(), "ObjNormal", {900.f, 200.f}, {0.f, 520.f});
    textChapter = Label(*Rect(objNormal->transform(), "TextChapter", {900.f, 80.f}, {0.f, 40.f}), 52);
    // Lies at the same spot as ObjNormal; Build shows one of the two according to the chapter
    // type.
    objHome = Rect(transform(), "ObjHome", {900.f, 200.f}, {0.f, 520.f});
    objWin = Rect(objHome->transform(), "ObjWin", {200.f, 100.f}, {-200.f, 0.f});
    Picture(*objWin, {0.2f, 0.7f, 0.3f, 1.f});
    objFail = Rect(objHome->transform(), "ObjFail", {200.f, 100.f}, {200.f, 0.f});
    Picture(*objFail, {0.7f, 0.2f, 0.2f, 1.f});
    // The home-level bar of a raid.
    eng::GameObject* homeGrade = Rect(objHome->transform(), "EHomeGrade", {700.f, 50.f}, {0.f, -90.f});
    Picture(*homeGrade, {0.2f, 0.2f, 0.25f, 1.f});
    auto* homeBar = Picture(*Rect(homeGrade->transform(), "Bar", {700.f, 50.f}), {0.95f, 0.6f, 0.2f, 1.f});
    // The filled type makes fillAmount decide how much of the picture is drawn; it stays empty
    // until the component added below sets it.
    homeBar->set_type(eng::ImageType::Filled);
    homeBar->set_fillMethod(eng::FillMethod::Horizontal);
    homeBar->set_fillAmount(0.f);
    auto* homeLvText = Label(*Rect(homeGrade->transform(), "TextLv", {100.f, 50.f}, {-410.f, 0.f}), 40);
    auto* homeGradeShow = homeGrade->AddComponent<EHomeGradeShow>();
    homeGradeShow->bar = homeBar;
    homeGradeShow->textLv = homeLvText;
    eHomeGrade = homeGradeShow;

    // The word ends and the number starts a little either side of the middle.
    eng::GameObject* floorRow = Rect(transform(), "Floor", {600.f, 80.f}, {0.f, 400.f});
    Label(*Rect(floorRow->transform(), "Label", {300.f, 80.f}, {-165.f, 0.f}), 44, eng::TextAnchor::MiddleRight)
        ->set_text(WordTranslation::GetWord(2116));
    textFloor = Label(*Rect(floorRow->transform(), "TextFloor", {200.f, 80.f}, {120.f, 0.f}), 56,
                      eng::TextAnchor::MiddleLeft);
    objNewRecord = Rect(transform(), "ObjNewRecord", {500.f, 80.f}, {0.f, 310.f});
    Label(*objNewRecord, 48, eng::TextAnchor::MiddleCenter, {1.f, 0.4f, 0.3f, 1.f}, WordTranslation::GetWord(2115));

    // The player-level bar.
    eng::GameObject* grade = Rect(transform(), "EGrade", {700.f, 60.f}, {0.f, 200.f});
    Picture(*grade, {0.2f, 0.2f, 0.25f, 1.f});
    auto* bar = Picture(*Rect(grade->transform(), "Bar", {700.f, 60.f}), {0.3f, 0.7f, 1.f, 1.f});
    bar->set_type(eng::ImageType::Filled);
    bar->set_fillMethod(eng::FillMethod::Horizontal);
    bar->set_fillAmount(0.f);
    auto* lvText = Label(*Rect(grade->transform(), "TextLv", {100.f, 60.f}, {-410.f, 0.f}), 44);
    auto* gradeShow = grade->AddComponent<EGradeShow>();
    gradeShow->bar = bar;
    gradeShow->textLv = lvText;
    eGrade = gradeShow;

    goodsParent = Rect(transform(), "Goods", {900.f, 420.f}, {0.f, -100.f});
    auto* grid = goodsParent->AddComponent<eng::GridLayoutGroup>();
    // In a width of 900 four icons fit per row, 4 x 200 + 3 x 20 = 860, and the height of 420
    // holds two rows.
    grid->cellSize = {200.f, 200.f};
    grid->spacing = {20.f, 20.f};

    btGet = WordButton(transform(), "BtGet", {420.f, 130.f}, {-230.f, -520.f}, 2106);
    btGetDouble = WordButton(transform(), "BtGetDouble", {420.f, 130.f}, {230.f, -520.f}, 2107, {0.85f, 0.55f, 0.1f, 1.f});
    UGUIEventListener::Get(*btGet)->onPointerClickNoParameter.AddListener(this, &UISettlement::BtGetCallback);
    UGUIEventListener::Get(*btGetDouble)->onPointerClickNoParameter.AddListener(this, &UISettlement::BtDoubleCallback);
}

// Merges by id so that each good gets one entry and one icon: 3 of an id from the run and 2 from
// the raid become a single entry of 5. A new id with a count of 0 or less is dropped, and entries
// keep the order in which they were first added.
void UISettlement::AddGoods(int p_id, int p_count) {
    for (GoodsDat& g : _goodsList)
        if (g.goodId == p_id) {
            g.count += p_count;
            return;
        }
    if (p_count > 0) _goodsList.emplace_back(p_id, p_count);
}

int UISettlement::RaidEnergy(const HomeInfo& p_home) {
    const ExpConfig* row = ConfigLoadMgr::expConfigMgr.GetData(p_home.homeLv);
    if (!row) eng::Log::Error("UISettlement: no ExpConfig row for the raided home level ", p_home.homeLv);
    const int limit = row ? row->editItemLimit_total : 0;
    // The yield grows with the placed items and the level above the row's limit: 12 items at level
    // 5 with limit 10 give 7, while 3 items at level 2 give -5 and are raised to 1. Without a row
    // the limit counts as 0, so the first home would give 17.
    return std::max(1, GameDataMgr::HomeItemCountInMap(p_home.homeDats) + p_home.homeLv - limit);
}

void UISettlement::RaidSteps(GameMgr& game, GameData& data) {
    auto show = [](const eng::ObjectPtr<eng::GameObject>& o, bool on) {
        if (o) o->SetActive(on);
    };
    // Both marks are cleared first because the panel can be shown again with the other result.
    show(objWin, false);
    show(objFail, false);
    const bool won = game.combatResult == CombatResults::Win;
    show(won ? objWin : objFail, true);
    // A test of the home shows its result only: no loot, no experience, no daily count and no raid
    // log.
    if (game.isHomeTest) return;

    PersonController* hero = game.player1_controller.get();
    const HomeInfo* other = game.currentHome_other ? &*game.currentHome_other : nullptr;
    if (won) {
        // The test is inclusive, so a count of 4 still wins a piece and the fifth of the day is
        // the last.
        if (data.getEquip_today_home <= kEquipTodayLimit) {
            // A raid chapter that plans no equipment has nothing to take; the day's count stays.
            if (hero && !hero->willEquips.empty()) {
                AddGoods(hero->willEquips[0], 1);
                data.getEquip_today_home += 1;
            }
        }
        const int n = other ? RaidEnergy(*other) : 1;
        // Only the count before the raid is tested and the yield is not cut: from 99 a raid worth
        // 7 pays in full and leaves 106, after which nothing more is won that day.
        if (data.getEnergy_today <= kEnergyTodayLimit) {
            AddGoods(kEnergyBall, n);
            data.getEnergy_today += n;
        }
    } else if (data.getEnergy_today <= kEnergyTodayLimit) {
        AddGoods(kEnergyBall, 1);
        data.getEnergy_today += 1;
    }
    if (eHomeGrade) eHomeGrade->HomeExpAdd(won ? kWinHomeExp : kLossHomeExp);

    // Checked last, since only the log needs the raided home; the rewards above are given without
    // it, a win then yielding one ball.
    if (!other) {
        eng::Log::Error("UISettlement: a raid without the raided home; no raid log is sent");
        return;
    }
    if (ServerMgr* server = ServerMgr::Instance()) server->UpLoadHomeLog(other->playerId, other->nickname, won ? 0 : 1);
}

bool UISettlement::RecordNormalRun(GameData& data, int chapter, int floor) {
    // Packs chapter and passed floors into one comparable number: chapter 3 left on floor 5 gives
    // 3004. The order holds while a chapter has fewer than 1000 passed floors.
    const int record = chapter * 1000 + floor - 1;
    // Strictly less, so equalling the old best is not announced as a new record.
    const bool newRecord = data.maxRecord < record;
    if (newRecord) data.maxRecord = record;
    // Compares with the progress in the unlocked chapter: at chapter 3 with 2 floors passed, 3002,
    // a run worth 3004 raises it to 4, while a replay of chapter 2 worth 2008 leaves it alone.
    if (data.unlockChapter() * 1000 + data.passFloor() < record) data.set_passFloor(floor - 1);
    return newRecord;
}

void UISettlement::OnEnable() {
    // Cleared before Build because the same panel object can serve a later run, which must be able
    // to double and leave again.
    _doubled = false;
    _leaving = false;
    Build();
}

void UISettlement::Build() {
    GameMgr* game = GameMgr::Instance();
    GameDataMgr* dataMgr = GameDataMgr::Instance();
    if (!game || !dataMgr) {
        eng::Log::Error("UISettlement: no run to settle");
        return;
    }
    GameData& data = dataMgr->gameData;
    PersonController* hero = game->player1_controller.get();

    // 1.
    _goodsList.clear();
    noClose = true;
    // A call still pending from an earlier opening would otherwise arrive before this opening's
    // full second is over.
    CancelInvoke("NoClose");
    Invoke("NoClose", 1.f);
    // 2.-4.
    if (hero) {
        const Property* stats = hero->property();
        // Whole hundreds only, because the division comes first: 250 coins gain 20 and 99 gain
        // nothing. It must precede the next line so that the bonus is part of the loot.
        if (stats && stats->coinAdd10) hero->set_coin(hero->coin() + hero->coin() / 100 * 10);
        if (hero->coin() > 0) AddGoods(1001, hero->coin());
        for (size_t j = 0; j < hero->willEquips.size(); ++j)
            if (hero->getEquipIndex >= static_cast<int>(j)) AddGoods(hero->willEquips[j], 1);
        for (size_t i = 0; i < hero->willMaterials.size(); ++i)
            if (hero->getMaterialIndex >= static_cast<int>(i)) AddGoods(hero->willMaterials[i], 1);
    }
    // 5.
    for (const auto& [id, count] : game->getHomeEles) AddGoods(id, count);
    // 6.
    const bool home = game->chapterType == ChapterType::Home;
    // Raids give home experience inside RaidSteps and other runs give player experience here; both
    // come before the save below, which stores them.
    if (home)
        RaidSteps(*game, data);
    else if (eGrade && game->chapterConfig())
        eGrade->UserExpAdd(game->chapterConfig()->exp);
    // 7.-8.
    const int floor = EMiniMapMgr::Instance() ? EMiniMapMgr::Instance()->floor() : 1;
    if (textFloor) textFloor->set_text(std::to_string(floor));
    if (AudioMgr* audio = AudioMgr::Instance()) audio->Play("win");
    // 9.
    auto show = [](const eng::ObjectPtr<eng::GameObject>& o, bool on) {
        if (o) o->SetActive(on);
    };
    if (game->chapterType == ChapterType::Normal) {
        show(objNormal, true);
        show(objHome, false);
        if (textChapter) textChapter->set_text(eng::Format(WordTranslation::GetWord(kChapterWord), game->currentChapter()));
        const bool newRecord = RecordNormalRun(data, game->currentChapter(), floor);
        if (newRecord)
            if (AudioMgr* audio = AudioMgr::Instance()) audio->Play("RebornSecond");
        show(objNewRecord, newRecord);
    } else if (home) {
        show(objNormal, false);
        show(objHome, true);
        show(objNewRecord, false);
    } else {
        show(objNormal, true);
        show(objHome, false);
        if (textChapter) textChapter->set_text(WordTranslation::GetWord(kOtherRunWord));
        show(objNewRecord, false);
        if (game->chapterType == ChapterType::Activity_Dartfall)
            if (SDKEventMgr* sdk = SDKEventMgr::Instance()) {
                sdk->SendEvent(36, true);
                sdk->SendEvent(37, false);
            }
    }
    // 10.
    dataMgr->GetGoods(std::span<const GoodsDat>(_goodsList));
    dataMgr->Save(false);
    // 11.
    ShowGoods();
    // 12.
    if (_goodsList.empty() || home) {
        show(btGetDouble, false);
        show(btGet, true);
    } else {
        show(btGetDouble, true);
        StartCoroutine(HideCollectAWhile());
    }
}

// Replaces the icons of an earlier opening instead of adding to them. A template that cannot be
// instantiated costs only its icon, since the goods are already credited.
void UISettlement::ShowGoods() {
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

eng::Routine UISettlement::HideCollectAWhile() {
    if (btGet) btGet->SetActive(false);
    // Real time, so the button returns even if the time scale is 0. The pointer is tested again
    // afterwards because the button may be gone by then.
    co_await eng::WaitForSecondsRealtime(kCollectHiddenSeconds);
    if (btGet) btGet->SetActive(true);
}

void UISettlement::BtGetCallback() {
    if (_leaving) return;
    // Set before ReturnMain so that a second tap, or a video result arriving later, finds the
    // panel already leaving.
    _leaving = true;
    if (Global* app = Global::Instance()) app->ReturnMain();
    gameObject().SetActive(false);
}

void UISettlement::BtClose() {
    if (_leaving || noClose || !btCloseTip || !btCloseTip->activeSelf()) return;
    _leaving = true;
    if (Global* app = Global::Instance()) app->ReturnMain();
    gameObject().SetActive(false);
}

void UISettlement::BtDoubleCallback() {
    // A tap while a video plays would replace its callback and lose the reward.
    if (_doubled || _leaving || RewardedVideoMgr::looking()) return;
    // The callback looks the panel up through its handle, so a result that arrives after the panel
    // is destroyed is dropped.
    RewardedVideoMgr::ShowRewardedVideo([self = eng::ObjectPtr<UISettlement>(this)](bool ok) {
        if (UISettlement* panel = self.get()) panel->VideoFinished(ok);
    });
}

void UISettlement::VideoFinished(bool ok) {
    eng::Log::Info("video:", ok ? "true" : "false");
    // Conditions are tested again because the player may have collected and left while the video
    // played; the bonus is then not paid.
    if (!ok || _doubled || _leaving || !gameObject().activeInHierarchy()) return;
    _doubled = true;
    GameDataMgr* dataMgr = GameDataMgr::Instance();
    // Credits the undoubled list once more and doubles the counts only afterwards, for the popup:
    // 10 paid on opening plus 10 here are shown as 20. Doubling first would pay 30 in all.
    dataMgr->GetGoods(std::span<const GoodsDat>(_goodsList));
    dataMgr->Save(false);
    for (GoodsDat& g : _goodsList) g.count *= 2;
    if (btGetDouble) btGetDouble->SetActive(false);
    if (UIGoodsPrompt* popup = UIGoodsPrompt::Instance()) popup->Show(std::span<const GoodsDat>(_goodsList));
    StartCoroutine(LeaveAfterPopup());
}

eng::Routine UISettlement::LeaveAfterPopup() {
    // If the popup never opened or there is no UIMgr, the condition is false from the start and
    // the panel leaves without waiting.
    co_await eng::WaitWhile([] {
        UIMgr* ui = UIMgr::Instance();
        return ui && UIObject::IsShown(ui->ui.panel_uigoodsprompt);
    });
    _leaving = true;
    // Return first: hiding the panel ends this routine.
    if (Global* app = Global::Instance()) app->ReturnMain();
    gameObject().SetActive(false);
}
