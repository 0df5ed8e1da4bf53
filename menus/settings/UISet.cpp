/*
 * Builds the settings panel and handles its sound switches, nickname change and account
 * connection. Awake makes the widgets, Start attaches the listeners, and OnEnable brings fields
 * and buttons back in line with the current state on each showing. A new nickname passes a local
 * length cut, a waiting time and a server check before it is stored, the reply arriving later in
 * CheckNameExistCallback. Code sets the fields without notifying, so that only typing runs the
 * edit handler.
 */
#include "menus/settings/UISet.h"

#include "core/app/Global.h"
#include "core/audio/AudioMgr.h"
#include "core/config/FormatDetection.h"
#include "core/config/WordTranslation.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UIPrompt.h"
#include "core/ui/UiWidgets.h"
#include "engine/codec/Text.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PlayerPrefs.h"
#include "menus/PanelOrder.h"
#include "menus/heroes/HeroWords.h"
#include "menus/settings/SettingsWidgets.h"
#include "online/ServerMgr.h"
#include "online/ServerReply.h"

// ---------------------------------------------------------------- nickname rules

std::string UISet::LimitNickname(std::string_view text, int asciiLimit, int wideLimit) {
    // The limits count UTF-16 units, so the text is converted first; text that does not convert is
    // returned unchanged.
    auto units = eng::Utf8ToUtf16(text);
    if (!units) return std::string(text);
    std::u16string& u = *units;
    bool wide = false;
    for (char16_t c : u)
        if (c >= 128) wide = true;
    // A single unit of 128 or more puts the whole text under wideLimit: with limits 18 and 5,
    // "Player12" stays whole, but "Playeré" is cut to "Playe".
    size_t limit = static_cast<size_t>(wide ? wideLimit : asciiLimit);
    if (u.size() <= limit) return std::string(text);
    // A high surrogate at the cut would leave half a character: the pair goes whole.
    if (limit > 0 && u[limit - 1] >= 0xD800 && u[limit - 1] <= 0xDBFF) --limit;
    // "abcd" followed by an emoji is 6 units; a limit of 5 would split the pair, so the result is
    // "abcd".
    return eng::Utf16ToUtf8(std::u16string_view(u).substr(0, limit));
}

eng::DateTime UISet::NicknameChangeTime() {
    // A missing or unreadable time counts as the earliest date, so the waiting time has long
    // passed and a change is allowed.
    if (!eng::PlayerPrefs::HasKey(kNicknameTimeKey)) return eng::DateTime::MinValue();
    auto parsed = eng::DateTime::ParseIso8601(eng::PlayerPrefs::GetString(kNicknameTimeKey));
    return parsed ? *parsed : eng::DateTime::MinValue();
}

void UISet::set_NicknameChangeTime(eng::DateTime value) {
    // Written in the format NicknameChangeTime parses, and kept in PlayerPrefs, apart from
    // gameData.
    eng::PlayerPrefs::SetString(kNicknameTimeKey, value.ToIso8601());
    eng::PlayerPrefs::Save();
}

// ---------------------------------------------------------------- set-up

void UISet::Awake() { BuildTree(); }

void UISet::BuildTree() {
    using namespace widgets;
    using namespace settings_widgets;
    eng::Transform& root = transform();
    Picture(*Fill(root, "Bg"), {0.02f, 0.03f, 0.06f, 0.85f}, true);
    eng::GameObject* box = Rect(root, "Box", {960.f, 1500.f});
    Picture(*box, {0.12f, 0.16f, 0.24f, 1.f}, true);
    eng::Transform& b = box->transform();
    WordLabel(*Rect(b, "Title", {800.f, 100.f}, {0.f, 660.f}), hero_words::kSettings, 60);

    // The on and off buttons of a pair share one place, so only one of them may show;
    // RefreshSwitches picks it.
    btMusic_on = WordButton(b, "btMusic_on", {360.f, 110.f}, {-220.f, 520.f}, hero_words::kMusicOn);
    btMusic_off = WordButton(b, "btMusic_off", {360.f, 110.f}, {-220.f, 520.f}, hero_words::kMusicOff, kGrey);
    btSound_on = WordButton(b, "btSound_on", {360.f, 110.f}, {220.f, 520.f}, hero_words::kSoundOn);
    btSound_off = WordButton(b, "btSound_off", {360.f, 110.f}, {220.f, 520.f}, hero_words::kSoundOff, kGrey);

    // Narrower than the other fields and shifted left: it spans -420 to 180, clear of the confirm
    // button, which starts at 210.
    inputNickname = Input(b, "inputNickname", hero_words::kNickname, 340.f, false, -120.f, 600.f);
    btNickNameAffirm = WordButton(b, "btNickNameAffirm", {200.f, 110.f}, {310.f, 340.f}, hero_words::kChange);
    inputEmail = Input(b, "inputEmail", hero_words::kEmail, 160.f, false);
    inputPassword = Input(b, "inputPassword", hero_words::kPassword, 20.f, true);
    objPassword = &inputPassword->gameObject();
    btAccountConnect = WordButton(b, "btAccountConnect", {500.f, 110.f}, {0.f, -120.f}, hero_words::kConnect);
    btBind = WordButton(b, "btBind", {500.f, 110.f}, {0.f, -260.f}, hero_words::kBind, {0.2f, 0.45f, 0.7f, 1.f});

    btServe = WordButton(b, "btServe", {280.f, 90.f}, {-300.f, -400.f}, hero_words::kService, kGrey, 32);
    btPrivacy = WordButton(b, "btPrivacy", {280.f, 90.f}, {0.f, -400.f}, hero_words::kPrivacy, kGrey, 32);
    btLanguage = WordButton(b, "btLanguage", {280.f, 90.f}, {300.f, -400.f}, hero_words::kLanguage, kGrey, 32);
    textLanguage = Label(*Rect(b, "TextLanguage", {280.f, 60.f}, {300.f, -470.f}), 28);
    btLogout = WordButton(b, "btLogout", {360.f, 110.f}, {-200.f, -620.f}, hero_words::kLogout, {0.7f, 0.25f, 0.2f, 1.f});
    btClose = WordButton(b, "btClose", {360.f, 110.f}, {200.f, -620.f}, hero_words::kClose, kGrey);
}

void UISet::Start() {
    _started = true;
    Global::eventBind.AddListener(this, &UISet::RefreshAccount, true);
    auto bind = [this](eng::ObjectPtr<eng::GameObject>& bt, void (UISet::*fn)()) {
        if (bt) UGUIEventListener::Get(*bt)->onPointerClickNoParameter.AddListener(this, fn);
    };
    bind(btClose, &UISet::BtCloseCallback);
    bind(btMusic_on, &UISet::BtMusicOnCallback);
    bind(btMusic_off, &UISet::BtMusicOffCallback);
    bind(btSound_on, &UISet::BtSoundOnCallback);
    bind(btSound_off, &UISet::BtSoundOffCallback);
    bind(btAccountConnect, &UISet::BtAccountConnectCallback);
    bind(btLogout, &UISet::BtLogoutCallback);
    bind(btBind, &UISet::BtBindCallback);
    bind(btNickNameAffirm, &UISet::BtNickNameAffirmCallback);
    // btServe, btPrivacy and btLanguage have no action.
    if (inputNickname) inputNickname->onValueChanged.AddListener(this, &UISet::NicknameEdited);
    RefreshSwitches();
}

void UISet::OnEnable() {
    RaiseOverMainMenu(gameObject());
    RefreshAccount();
    // RefreshAccount put the stored name back without notifying, so NicknameEdited did not run and
    // the button has to be hidden here.
    if (btNickNameAffirm) btNickNameAffirm->SetActive(false);
    // A password typed earlier does not survive closing and reopening the panel.
    if (inputPassword) inputPassword->SetTextWithoutNotify("");
    RefreshSwitches();
}

// ---------------------------------------------------------------- switches

void UISet::RefreshSwitches() {
    AudioMgr* audio = AudioMgr::Instance();
    if (!audio) return;
    // A switch value of 1 means off. A button is named for what a click does, so btSound_on shows
    // while sound is off.
    const bool soundOff = audio->AudioSwitch() == 1;
    const bool musicOff = audio->MusicSwitch() == 1;
    if (btSound_on) btSound_on->SetActive(soundOff);
    if (btSound_off) btSound_off->SetActive(!soundOff);
    if (btMusic_on) btMusic_on->SetActive(musicOff);
    if (btMusic_off) btMusic_off->SetActive(!musicOff);
}

void UISet::BtMusicOnCallback() {
    // Stores 0 for on, and the refresh then swaps the two buttons. The other three handlers follow
    // the same pattern, with 1 for off.
    if (AudioMgr* audio = AudioMgr::Instance()) audio->set_MusicSwitch(0);
    RefreshSwitches();
}

void UISet::BtMusicOffCallback() {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->set_MusicSwitch(1);
    RefreshSwitches();
}

void UISet::BtSoundOnCallback() {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->set_AudioSwitch(0);
    RefreshSwitches();
}

void UISet::BtSoundOffCallback() {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->set_AudioSwitch(1);
    RefreshSwitches();
}

// ---------------------------------------------------------------- nickname

void UISet::NicknameEdited(const std::string& text) {
    const std::string cut = LimitNickname(text, kAsciiLimit, kWideLimit);
    if (cut != text && inputNickname) inputNickname->SetTextWithoutNotify(cut);
    const GameDataMgr* mgr = GameDataMgr::Instance();
    // Nothing is stored while typing. The confirm button shows only while the text differs from
    // the stored name, so typing the old name again hides it.
    if (btNickNameAffirm && mgr) btNickNameAffirm->SetActive(cut != mgr->gameData.nickName);
}

void UISet::ResetNicknameField() {
    const GameDataMgr* mgr = GameDataMgr::Instance();
    if (inputNickname && mgr) inputNickname->SetTextWithoutNotify(mgr->gameData.nickName);
}

void UISet::BtNickNameAffirmCallback() {
    if (!inputNickname) return;
    // 1.
    const double hours = (eng::Clock::Now() - NicknameChangeTime()).TotalHours();
    // The wait runs from the last accepted change, in fractional hours, and is tested before the
    // server is asked.
    if (hours < kNicknameHours) {
        ResetNicknameField();
        if (UIPrompt* prompt = UIPrompt::Instance()) prompt->Show(kWordTooSoon);
        return;
    }
    // 2.
    ServerMgr* server = ServerMgr::Instance();
    if (!server) return;
    // This copy goes into both the request and the callback, so the name stored is the one that
    // was checked, even if the field is edited before the reply.
    const std::string name = inputNickname->text();
    server->HTTP_ConnectionServer(
        ServerMgr::Url(HttpFunction::CheckNickname, {name, Global::Platform()}), *this,
        [this, name](const std::string& text) { CheckNameExistCallback(name, text); }, true);
}

void UISet::CheckNameExistCallback(const std::string& name, const std::string& text) {
    GameDataMgr* mgr = GameDataMgr::Instance();
    auto reply = ServerReply::Parse(text, "UISet.checkNameExist");
    // A reply that cannot be parsed changes nothing: field, name and time stay as they are.
    if (!mgr || !reply) return;
    if (reply->CodeIs("0")) {
        // 3.
        if (btNickNameAffirm) btNickNameAffirm->SetActive(false);
        mgr->gameData.nameSet = true;
        mgr->gameData.nickName = name;
        // Only an accepted name starts the waiting time; after a refusal another one can be tried
        // at once.
        set_NicknameChangeTime(eng::Clock::Now());
        mgr->Save(false);
        return;
    }
    // 4.
    ResetNicknameField();
    if (UIPrompt* prompt = UIPrompt::Instance()) prompt->Show(PromptType::NicknameAleadyExist);
}

// ---------------------------------------------------------------- account

void UISet::RefreshAccount() {
    // eventBind leads here too, so the button follows the account state without the panel being
    // reopened.
    if (btBind) btBind->SetActive(Global::accountState() == 1 && !Global::isBinding());
    ResetNicknameField();
    if (inputEmail) {
        inputEmail->SetTextWithoutNotify(Global::accountCache());
        // The address cannot be typed here: BtAccountConnectCallback reads the cached account back
        // from this field.
        inputEmail->set_readOnly(true);
    }
}

void UISet::BtAccountConnectCallback() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    UIPrompt* prompt = UIPrompt::Instance();
    if (!mgr || !inputEmail || !inputPassword) return;
    // 1., 2.
    const std::string email = inputEmail->text();
    if (!FormatDetection::IsEmail(email)) {
        if (prompt) prompt->Show(PromptType::EmailError);
        return;
    }
    std::string password = inputPassword->text();
    // The length counts UTF-16 units, as for nicknames. The address is tested first, so with both
    // wrong only the email error shows.
    if (eng::Utf16Length(password) < kPasswordMin) {
        if (prompt) prompt->Show(PromptType::PasswordLengthError);
        return;
    }
    // 3.
    mgr->gameData.account_email = email;
    // ConnectAccount takes no arguments, so the account data is stored before it is called. The
    // local password is moved from and must not be read below.
    mgr->gameData.account_password = std::move(password);
    inputPassword->SetTextWithoutNotify("");
    mgr->Save(false);
    RefreshAccount();
    if (ServerMgr* server = ServerMgr::Instance()) server->ConnectAccount();
}

void UISet::BtBindCallback() {
    if (UIMgr* ui = UIMgr::Instance(); ui && ui->ui.panel_uiregister) ui->ui.panel_uiregister->SetActive(true);
}

void UISet::BtLogoutCallback() {
    gameObject().SetActive(false);
    UIMgr* ui = UIMgr::Instance();
    if (!ui) return;
    // The reset comes before the login panel is switched on, so whatever that panel does on being
    // shown finds the reset state.
    ui->ResetLogin();
    if (ui->ui.panel_uilogin) ui->ui.panel_uilogin->SetActive(true);
}
