/*
 * Builds the store page and sells boxes for keys, diamonds, waiting time or rewarded videos. Awake
 * lays out the cards, Start wires the buttons and fills the pack lists, and a coroutine started on
 * enabling refreshes countdowns and free buttons about once a second. The opening handlers share
 * one order: check the means, ask UIBoxOpen to draw and grant, and only on true take the payment
 * or set the next free time. Key and talent events refresh the price rows and the gold pack
 * section between those passes. The balances and free times live in GameDataMgr's record, not in
 * this class.
 */
#include "menus/store/UIStore.h"

#include <vector>

#include "core/config/ConfigLoadMgr.h"
#include "core/config/TimeText.h"
#include "core/config/WordTranslation.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UiWidgets.h"
#include "core/ui/VerticalLayoutGroupCustom.h"
#include "engine/codec/Text.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/scene/Resources.h"
#include "engine/time/Engine.h"
#include "engine/ui/Layout.h"
#include "menus/UIMain.h"
#include "menus/offline/OfflineEarnings.h"
#include "menus/store/EnergyItem.h"
#include "menus/store/GoldCoinItem.h"
#include "menus/store/UIBoxOpen.h"
#include "online/RewardedVideoMgr.h"
#include "online/SDKEventMgr.h"
#include "player/stats/TalentCtrl.h"

namespace {

constexpr float kWidth = 1000.f;
constexpr int kWordSkinBox = 2700, kWordFree = 2701, kWordMinus4h = 2702, kWordGoldBox = 2703,
              kWordObsidianBox = 2704, kWordOpen = 2705, kWordOpen10 = 2706, kWordFreeVideo = 2707,
              kWordTip = 2708, kWordGoldPacks = 2709, kWordEnergyPacks = 2710;
constexpr eng::Color kCard{0.13f, 0.15f, 0.23f, 1.f};
constexpr eng::Color kVideoColour{0.85f, 0.45f, 0.15f, 1.f};

// The first number is the event counted once per install, the second the one sent at every call.
// Without an SDKEventMgr both are dropped silently.
void Send(int once, int every) {
    if (SDKEventMgr* sdk = SDKEventMgr::Instance()) {
        sdk->SendEvent(once, false);
        sdk->SendEvent(every, true);
    }
}

// A section card of the store list, of a fixed height, with its heading word.
eng::GameObject* Card(eng::Transform& parent, const char* name, float height, int titleWord) {
    using namespace widgets;
    eng::GameObject* card = Rect(parent, name, {kWidth, height});
    Picture(*card, kCard);
    // Positions count from the card's centre, so height / 2 - 50 puts the heading's middle 50
    // below the top edge: y = 210 in the skin card of height 520.
    WordLabel(*Rect(card->transform(), "Title", {kWidth - 40.f, 70.f}, {0.f, height / 2.f - 50.f}), titleWord, 46);
    return card;
}

// A box picture in a card.
void BoxPicture(eng::Transform& card, eng::Vector2 pos, eng::Color colour) {
    widgets::Picture(*widgets::Rect(card, "Box", {260.f, 260.f}, pos), colour);
}

// The parts of a price button that later refreshes need. The key stays null when the button was
// made without a key sprite.
struct PriceButton {
    eng::GameObject* button = nullptr;
    eng::Text* price = nullptr;
    eng::GameObject* diamond = nullptr;
    eng::GameObject* key = nullptr;
};

// A button with its word above a price row: a diamond icon, a key icon (either may be left out)
// and the price label.
PriceButton MakePriceButton(eng::Transform& card, const char* name, eng::Vector2 pos, int word, const char* keySprite) {
    using namespace widgets;
    PriceButton b;
    b.button = Rect(card, name, {340.f, 150.f}, pos);
    Picture(*b.button, {0.2f, 0.6f, 0.3f, 1.f}, true);
    WordLabel(*Rect(b.button->transform(), "Text", {320.f, 60.f}, {0.f, 35.f}), word, 38);
    // The diamond and the key below sit on the same spot. EventKeyCallback keeps one of them
    // active for the gold and the single obsidian button.
    b.diamond = Rect(b.button->transform(), "Icon_Diamond", {48.f, 48.f}, {-90.f, -35.f});
    Picture(*b.diamond, {0.4f, 0.8f, 1.f, 1.f}, false, "Goods/goods_1002");
    if (keySprite) {
        b.key = Rect(b.button->transform(), "Icon_Key", {48.f, 48.f}, {-90.f, -35.f});
        Picture(*b.key, {1.f, 0.85f, 0.3f, 1.f}, false, keySprite);
    }
    b.price = Label(*Rect(b.button->transform(), "TextPrice", {200.f, 56.f}, {30.f, -35.f}), 36);
    return b;
}

// A horizontal row of pack cards.
eng::GameObject* PackList(eng::Transform& parent, const char* name) {
    // The row starts empty; BuildPacks puts the pack cards in it.
    eng::GameObject* list = widgets::Rect(parent, name, {kWidth, 440.f});
    auto* row = list->AddComponent<eng::HorizontalLayoutGroup>();
    row->spacing = 20.f;
    row->childAlignment = eng::TextAnchor::MiddleCenter;
    return list;
}

}  // namespace

// ---------------------------------------------------------------- set-up

void UIStore::Awake() {
    _instance = this;
    BuildTree();
}

void UIStore::BuildTree() {
    using namespace widgets;
    // The store fills its page's scroll content, top down.
    eng::Transform* content = transform().Find("Scroll/Content");
    // Without a Scroll/Content child the cards go directly under the store's own transform.
    eng::Transform& list = content ? *content : transform();
    // Kept as a member because EventUpgrade must have the list measured again after it shows or
    // hides the gold section.
    layoutVertical = list.gameObject().AddComponent<VerticalLayoutGroupCustom>();
    layoutVertical->spacing = 30.f;
    layoutVertical->padding.top = 30;
    layoutVertical->padding.bottom = 30;
    layoutVertical->childAlignment = eng::TextAnchor::UpperCenter;

    // Skin box.
    eng::GameObject* skin = Card(list, "SkinBox", 520.f, kWordSkinBox);
    eng::Transform& s = skin->transform();
    BoxPicture(s, {-260.f, 0.f}, {0.3f, 0.8f, 0.9f, 1.f});
    text_time_skinbox = Label(*Rect(s, "TextTime", {520.f, 70.f}, {200.f, 60.f}), 34);
    // Shares its place with removeTime_skinBox below. RefreshTimes shows one and hides the other,
    // so a change to one position or condition needs the same change to the other.
    free_skinBox = WordButton(s, "free_skinBox", {340.f, 120.f}, {200.f, -100.f}, kWordFree);
    removeTime_skinBox = WordButton(s, "removeTime_skinBox", {340.f, 120.f}, {200.f, -100.f}, kWordMinus4h, kVideoColour, 34);

    // Gold box.
    eng::GameObject* gold = Card(list, "GoldBox", 620.f, kWordGoldBox);
    eng::Transform& g = gold->transform();
    BoxPicture(g, {-260.f, 20.f}, {1.f, 0.78f, 0.2f, 1.f});
    const PriceButton goldBt = MakePriceButton(g, "openBox_gold", {200.f, 80.f}, kWordOpen, "Goods/goods_1004");
    openBox_gold = goldBt.button;
    text_price_gold = goldBt.price;
    icon_diamond_gold = goldBt.diamond;
    icon_key_gold = goldBt.key;
    free_gold = WordButton(g, "free_gold", {340.f, 110.f}, {200.f, -120.f}, kWordFreeVideo, kVideoColour, 34);
    // Lies over the free button at the same position. RefreshTimes empties this text whenever it
    // shows the button, and hides the button while the countdown runs. The obsidian card works the
    // same way.
    text_free_gold = Label(*Rect(g, "TextFree", {400.f, 60.f}, {200.f, -120.f}), 32);

    // Obsidian box, its ten draws and the box info.
    eng::GameObject* obsidian = Card(list, "ObsidianBox", 720.f, kWordObsidianBox);
    eng::Transform& o = obsidian->transform();
    BoxPicture(o, {-260.f, 40.f}, {0.35f, 0.2f, 0.5f, 1.f});
    const PriceButton obsidianBt = MakePriceButton(o, "openBox_obsidian", {200.f, 150.f}, kWordOpen, "Goods/goods_1005");
    openBox_obsidian = obsidianBt.button;
    text_price_obsidian = obsidianBt.price;
    icon_diamond_obsidian = obsidianBt.diamond;
    icon_key_obsidian = obsidianBt.key;
    // No key sprite: ten draws are paid in diamonds only, so this button keeps its diamond icon
    // and there is no key icon to switch.
    const PriceButton tenBt = MakePriceButton(o, "openBox_obsidian10", {200.f, -20.f}, kWordOpen10, nullptr);
    openBox_obsidian10 = tenBt.button;
    text_price_obsidian10 = tenBt.price;
    free_obsidian = WordButton(o, "free_obsidian", {340.f, 110.f}, {200.f, -190.f}, kWordFreeVideo, kVideoColour, 34);
    text_free_obsidian = Label(*Rect(o, "TextFree", {400.f, 60.f}, {200.f, -190.f}), 32);
    // Works out at (430, 310), the top right corner of the card. The height 720 must match the one
    // given to Card above, which puts the heading at y = 310 as well.
    btTip = WordButton(o, "btTip", {90.f, 90.f}, {kWidth / 2.f - 70.f, 720.f / 2.f - 50.f}, kWordTip, {0.3f, 0.35f, 0.5f, 1.f});

    // The pack lists.
    title_coin = Rect(list, "title_coin", {kWidth, 90.f});
    WordLabel(*title_coin, kWordGoldPacks, 46);
    goldCoinParent = PackList(list, "goldCoinParent");
    WordLabel(*Rect(list, "title_energy", {kWidth, 90.f}), kWordEnergyPacks, 46);
    energyParent = PackList(list, "energyParent");
}

void UIStore::Start() {
    // Written once here, since EventKeyCallback rewrites only the two prices that a key can
    // replace.
    if (text_price_obsidian10) text_price_obsidian10->set_text("x" + std::to_string(price_obsidian10));
    auto wire = [this](eng::ObjectPtr<eng::GameObject>& bt, void (UIStore::*handler)()) {
        if (bt) UGUIEventListener::Get(*bt)->onPointerClickNoParameter.AddListener(this, handler);
    };
    wire(openBox_gold, &UIStore::BtOpenGoldBox);
    wire(openBox_obsidian, &UIStore::BtOpenObsidianBox);
    wire(openBox_obsidian10, &UIStore::BtOpenObsidianBox10);
    wire(free_skinBox, &UIStore::BtFreeSkinBoxCallback);
    wire(removeTime_skinBox, &UIStore::BtSkinBoxRemoveTimeCallback);
    wire(free_gold, &UIStore::BtFreeOpenGoldBoxCallback);
    wire(free_obsidian, &UIStore::BtFreeOpenObsidianBoxCallback);
    wire(btTip, &UIStore::BtTipCallback);
    BuildPacks();
    GameDataMgr::eventBoxKey.AddListener(this, &UIStore::EventKeyCallback, true);
    // With no TalentCtrl there is no event to listen to, so the gold section is set once directly.
    if (TalentCtrl* talents = TalentCtrl::Instance()) talents->upgradeEvent.AddListener(this, &UIStore::EventUpgrade, true);
    else EventUpgrade();
}

// Empties both lists and refills them from the config tables in row order, so a repeated call
// leaves no doubled packs. A missing parent, template or item component just skips that part.
void UIStore::BuildPacks() {
    for (eng::GameObject* parent : {goldCoinParent.get(), energyParent.get()}) {
        if (!parent) continue;
        // Walks a copy of the child list because the loop removes children. Hiding each one first
        // takes it out of view whenever the destruction takes effect.
        for (eng::Transform* child : std::vector<eng::Transform*>(parent->transform().children())) {
            child->gameObject().SetActive(false);
            eng::Destroy(&child->gameObject());
        }
    }
    if (goldCoinParent)
        for (const IAPGoldCoinConfig& row : ConfigLoadMgr::iapGoldCoinConfigMgr.list)
            if (eng::GameObject* go = eng::Resources::Instantiate(goldCoinTemplate, &goldCoinParent->transform()))
                if (auto* item = go->GetComponent<GoldCoinItem>()) item->Init(row);
    if (energyParent)
        for (const IAPEnergyConfig& row : ConfigLoadMgr::iapEnergyConfigMgr.list)
            if (eng::GameObject* go = eng::Resources::Instantiate(energyTemplate, &energyParent->transform()))
                if (auto* item = go->GetComponent<EnergyItem>()) item->Init(row);
}

void UIStore::OnEnable() { StartCoroutine(Logic()); }

// Waits one second before the first pass, so countdowns and free buttons keep their earlier state
// for that long after enabling. The loop has no exit of its own.
eng::Routine UIStore::Logic() {
    co_await eng::WaitForSeconds(1.f);
    for (;;) {
        RefreshTimes();
        co_await eng::WaitForSeconds(1.f);
    }
}

// ---------------------------------------------------------------- paid boxes

void UIStore::OpenPaidBox(int p_type) {
    GameDataMgr* mgr = GameDataMgr::Instance();
    UIBoxOpen* box = UIBoxOpen::Instance();
    if (!mgr) return;
    GameData& data = mgr->gameData;
    const bool gold = p_type == 0;
    // Reads the record at each call instead of keeping a number, so the charge below works from
    // the balance as it stands after the box was opened.
    auto keys = [&] { return gold ? data.boxKey_gold() : data.boxKey_obsidian(); };
    const int price = gold ? price_gold : price_obsidian;
    // The diamond check runs only when no key is held, so a player with a key and too few diamonds
    // sees no lack prompt.
    if (keys() <= 0 && mgr->LackOfDiamond(price, true)) return;
    // OpenBox grants the contents at once and returns false when nothing was drawn, so payment has
    // to wait for its answer.
    if (!box || !box->OpenBox(p_type)) return;
    // With 2 gold keys the box costs one key, leaving 1, and the diamonds stay untouched; with 0
    // keys the price comes off the diamonds.
    if (keys() > 0) {
        if (gold) data.set_boxKey_gold(keys() - 1);
        else data.set_boxKey_obsidian(keys() - 1);
    } else {
        data.set_diamond(data.diamond() - price);
    }
    if (gold) Send(43, 46);
    else Send(44, 47);
}

void UIStore::BtOpenGoldBox() { OpenPaidBox(0); }

void UIStore::BtOpenObsidianBox() { OpenPaidBox(1); }

// Follows the check, open, pay order of OpenPaidBox but ignores obsidian keys. The price is the
// fixed one for ten, and type 2 makes the ten draws.
void UIStore::BtOpenObsidianBox10() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    UIBoxOpen* box = UIBoxOpen::Instance();
    if (!mgr || mgr->LackOfDiamond(price_obsidian10, true)) return;
    if (!box || !box->OpenBox(2)) return;
    mgr->gameData.set_diamond(mgr->gameData.diamond() - price_obsidian10);
    Send(45, 48);
}

// ---------------------------------------------------------------- free boxes

void UIStore::BtFreeSkinBoxCallback() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    UIBoxOpen* box = UIBoxOpen::Instance();
    if (!mgr) return;
    // The button shows until the next refresh: a second tap finds the box not free yet.
    const eng::DateTime now = eng::Clock::Now();
    if (now < mgr->gameData.freeTime_skinBox) return;
    if (!box || !box->OpenBox(-1)) return;
    // The six hours run from this tap, not from the moment the box became free: a box free since
    // 8:00 and opened at 10:00 is free again at 16:00.
    mgr->gameData.freeTime_skinBox = now.AddHours(6);
    // Hidden at once instead of at the next pass, which also brings up the button for shortening
    // the wait.
    if (free_skinBox) free_skinBox->SetActive(false);
    Send(40, 39);
}

void UIStore::BtSkinBoxRemoveTimeCallback() {
    // The video answers through a callback, possibly after the store is gone, so the lambda holds
    // an ObjectPtr and tests it before the call. The two handlers below do the same.
    eng::ObjectPtr<UIStore> self(this);
    RewardedVideoMgr::ShowRewardedVideo([self](bool ok) {
        if (UIStore* store = self.get()) store->SkinBoxRemoveTimeCallback(ok);
    });
}

void UIStore::BtFreeOpenGoldBoxCallback() {
    eng::ObjectPtr<UIStore> self(this);
    RewardedVideoMgr::ShowRewardedVideo([self](bool ok) {
        if (UIStore* store = self.get()) store->GoldBoxVideoCallback(ok);
    });
}

void UIStore::BtFreeOpenObsidianBoxCallback() {
    eng::ObjectPtr<UIStore> self(this);
    RewardedVideoMgr::ShowRewardedVideo([self](bool ok) {
        if (UIStore* store = self.get()) store->ObsidianBoxVideoCallback(ok);
    });
}

void UIStore::SkinBoxRemoveTimeCallback(bool p_result) {
    eng::Log::Info("video:", p_result ? "true" : "false");
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!p_result || !mgr) return;
    // Moves the stored free time itself: 16:00 becomes 12:00. If that is already past, the next
    // RefreshTimes pass offers the box free; otherwise the countdown goes on, four hours shorter.
    mgr->gameData.freeTime_skinBox = mgr->gameData.freeTime_skinBox.AddHours(-4);
    // Saved here because no box panel opens on this path; the opening paths get their save when
    // that panel is left.
    mgr->Save(false);
    Send(103, 104);
}

void UIStore::GoldBoxVideoCallback(bool p_result) {
    eng::Log::Info("video:", p_result ? "true" : "false");
    GameDataMgr* mgr = GameDataMgr::Instance();
    UIBoxOpen* box = UIBoxOpen::Instance();
    // A failed video or a missing manager or panel ends here, before the box is opened or its free
    // time moves.
    if (!p_result || !mgr || !box) return;
    const eng::DateTime now = eng::Clock::Now();
    if (!box->OpenBox(0)) return;
    // Set only after the box has opened, so a refused draw leaves the free box available. The wait
    // is a full day from now, not until midnight.
    mgr->gameData.freeTime_gold = now.AddDays(1);
    if (free_gold) free_gold->SetActive(false);
    Send(99, 100);
}

void UIStore::ObsidianBoxVideoCallback(bool p_result) {
    eng::Log::Info("video:", p_result ? "true" : "false");
    GameDataMgr* mgr = GameDataMgr::Instance();
    UIBoxOpen* box = UIBoxOpen::Instance();
    if (!p_result || !mgr || !box) return;
    const eng::DateTime now = eng::Clock::Now();
    if (!box->OpenBox(1)) return;
    // Same order as for the gold box, with a wait of three days.
    mgr->gameData.freeTime_obsidian = now.AddDays(3);
    if (free_obsidian) free_obsidian->SetActive(false);
    Send(101, 102);
}

void UIStore::BtTipCallback() {
    if (UIMgr* ui = UIMgr::Instance(); ui && ui->ui.panel_uiboxintro) ui->ui.panel_uiboxintro->SetActive(true);
}

// ---------------------------------------------------------------- refreshes

void UIStore::EventKeyCallback() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    // Sets one price row from the key count. With 3 keys it shows the key icon and "x1/3", one key
    // out of three held; with none it shows the diamond icon and "x" followed by the price. Each
    // widget may be null.
    auto show = [](int keys, int price, eng::Text* label, eng::GameObject* diamond, eng::GameObject* key) {
        const bool keyHeld = keys > 0;
        if (diamond) diamond->SetActive(!keyHeld);
        if (key) key->SetActive(keyHeld);
        if (label) label->set_text(keyHeld ? "x1/" + std::to_string(keys) : "x" + std::to_string(price));
    };
    show(mgr->gameData.boxKey_gold(), price_gold, text_price_gold.get(), icon_diamond_gold.get(), icon_key_gold.get());
    show(mgr->gameData.boxKey_obsidian(), price_obsidian, text_price_obsidian.get(), icon_diamond_obsidian.get(),
         icon_key_obsidian.get());
}

// Shows the gold pack heading and its list only while offline earnings are open. The energy packs
// stay as they are.
void UIStore::EventUpgrade() {
    const bool open = OfflineEarnings::isOpen();
    if (title_coin) title_coin->SetActive(open);
    if (goldCoinParent) goldCoinParent->SetActive(open);
    // Must come after both switches, so that the new size takes the shown or hidden section into
    // account.
    if (layoutVertical) layoutVertical->RefreshRectTransformSize();
}

void UIStore::RefreshTimes() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    const GameData& data = mgr->gameData;
    // One reading of the clock serves all three boxes, so their buttons and countdowns agree
    // within a pass.
    const eng::DateTime now = eng::Clock::Now();
    // 1. Skin box.
    const bool skinWaits = now < data.freeTime_skinBox;
    if (free_skinBox) free_skinBox->SetActive(!skinWaits);
    if (removeTime_skinBox) removeTime_skinBox->SetActive(skinWaits);
    if (text_time_skinbox) {
        if (skinWaits) {
            const eng::TimeSpan left = data.freeTime_skinBox - now;
            text_time_skinbox->set_text(WordTranslation::GetWord(kWord425) + " " +
                                        eng::Format(WordTranslation::GetWord(kWord441), TwoDigits(left.Hours()),
                                                    TwoDigits(left.Minutes()), TwoDigits(left.Seconds())));
        } else {
            text_time_skinbox->set_text("");
        }
    }
    // 2, 3. Free gold and obsidian boxes.
    auto freeBox = [&](const eng::DateTime& freeTime, eng::GameObject* button, eng::Text* label) {
        const bool waits = now < freeTime;
        if (button) button->SetActive(!waits);
        if (!label) return;
        if (waits) {
            const eng::TimeSpan left = freeTime - now;
            // Shows days, hours and minutes without seconds, unlike the skin box countdown, as
            // these waits are set in days.
            label->set_text(eng::Format(WordTranslation::GetWord(kWord124), left.Days(), left.Hours(), left.Minutes()));
        } else {
            label->set_text("");
        }
    };
    freeBox(data.freeTime_gold, free_gold.get(), text_free_gold.get());
    freeBox(data.freeTime_obsidian, free_obsidian.get(), text_free_obsidian.get());
    // 4.
    CheckTip();
}

// Switches the main menu's box mark from the record: on when a key is held or a free box is ready.
// Diamonds do not count, so being able to pay for a box does not light it. It runs at the end of
// each RefreshTimes pass that finds a record.
void UIStore::CheckTip() {
    UIMain* menu = UIMain::Instance();
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!menu || !menu->tip_openBox || !mgr) return;
    const GameData& data = mgr->gameData;
    const eng::DateTime now = eng::Clock::Now();
    menu->tip_openBox->SetActive(false);
    // These tests are the exact opposite of the waiting tests in RefreshTimes, so the mark and the
    // free buttons follow the same rule. One true condition is enough.
    if (data.boxKey_gold() > 0 || data.boxKey_obsidian() > 0 || now >= data.freeTime_skinBox ||
        now >= data.freeTime_gold || now >= data.freeTime_obsidian)
        menu->tip_openBox->SetActive(true);
}
