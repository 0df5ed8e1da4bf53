/*
 * Turns the typed fields into one createRole or bindAccount request and applies the server's
 * answer to the save, the stored login and the panels. The register button runs the local checks
 * and sends; the reply handler first keeps the sent account and password in _sentAccount and
 * _sentPassword, then calls the matching Server callback, which stores those two. Both callbacks
 * go through Adopt before they touch a stored login, so a refused record leaves the stored
 * accounts as they were. The mode is not kept in a field: OnEnable, the close button and the
 * register button each ask BindingMode again.
 */
#include "online/account/UIRegister.h"

#include "core/app/Global.h"
#include "core/audio/AudioMgr.h"
#include "core/config/FormatDetection.h"
#include "core/config/GenerateChineseWords.h"
#include "core/config/WordTranslation.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UIPrompt.h"
#include "core/ui/UiWidgets.h"
#include "engine/codec/Text.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "menus/UIWorld.h"
#include "online/AttributionMgr.h"
#include "online/ServerMgr.h"
#include "online/ServerReply.h"
#include "online/SocialMgr.h"
#include "online/account/AccountWidgets.h"
#include "online/account/UILogin.h"
#include "online/account/UILogo.h"

namespace {

// Without a prompt panel nothing is shown, yet the caller still stops. The void result lets a
// failed check end its method with a single return statement.
void Prompt(PromptType type) {
    if (UIPrompt* prompt = UIPrompt::Instance()) prompt->Show(type);
}

}  // namespace

// ---------------------------------------------------------------- widgets

void UIRegister::Awake() {
    // The account field stands for the whole widget set: when it is linked, nothing is built. The
    // click and change listeners are added in BuildWidgets as well, so they belong to the built
    // set.
    if (!inputAccount) BuildWidgets();
}

void UIRegister::BuildWidgets() {
    account_widgets::Backdrop(gameObject());
    eng::GameObject* box = account_widgets::Box(transform(), {900.f, 1280.f});
    textTitle = account_widgets::Title(*box, kTitleWord, 560.f);
    eng::Transform& t = box->transform();
    const eng::Color random = {0.3f, 0.4f, 0.55f, 1.f};

    objNicknameLabel = widgets::Rect(t, "objNicknameLabel", {700.f, 60.f}, {0.f, 440.f});
    widgets::WordLabel(*objNicknameLabel, kNicknameWord, 36, eng::TextAnchor::MiddleLeft);
    // The two fields with a random button are 520 wide and shifted by -90, so they span -350 to
    // 170; the 160 wide button at 270 spans 190 to 350. Together they fill the same 700 as the
    // register button.
    inputNickname = account_widgets::Input(t, "inputNickname", kNicknameHintWord, 350.f, false, -90.f, 520.f);
    btRandomNickname = widgets::WordButton(t, "btRandomNickname", {160.f, 110.f}, {270.f, 350.f}, kRandomWord, random, 32);
    inputAccount = account_widgets::Input(t, "inputAccount", kAccountHintWord, 200.f, false, -90.f, 520.f);
    btRandomAccount = widgets::WordButton(t, "btRandomAccount", {160.f, 110.f}, {270.f, 200.f}, kRandomWord, random, 32);
    inputPassword = account_widgets::Input(t, "inputPassword", kPasswordHintWord, 50.f, true);
    inputPassword2 = account_widgets::Input(t, "inputPassword2", kPassword2HintWord, -100.f, true);
    password_visible = account_widgets::VisibilityToggle(t, "password_visible", kShowPasswordWord, -215.f);
    btRegister = widgets::WordButton(t, "btRegister", {700.f, 120.f}, {0.f, -360.f}, kRegisterWord);
    btClose = widgets::WordButton(t, "btClose", {700.f, 110.f}, {0.f, -510.f}, kCloseWord, {0.45f, 0.25f, 0.25f, 1.f});

    UGUIEventListener::Get(*btRegister)->onPointerClickNoParameter.AddListener(this, &UIRegister::BtRegisterCallback);
    UGUIEventListener::Get(*btRandomNickname)
        ->onPointerClickNoParameter.AddListener(this, &UIRegister::BtRandomNicknameCallback);
    UGUIEventListener::Get(*btRandomAccount)
        ->onPointerClickNoParameter.AddListener(this, &UIRegister::BtRandomAccountCallback);
    UGUIEventListener::Get(*btClose)->onPointerClickNoParameter.AddListener(this, &UIRegister::BtCloseCallback);
    password_visible->onValueChanged.AddListener(this, &UIRegister::TogglePasswordVisibleCallback);
    // This listener is what enforces the nickname limit; BtRegisterCallback checks only that the
    // nickname is not empty.
    inputNickname->onValueChanged.AddListener(this, &UIRegister::InputNicknameChangedCallback);
}

// Sets the panel up for the current mode each time it is enabled, because the settings panel may
// have been opened or closed since the last time.
void UIRegister::OnEnable() {
    const bool binding = BindingMode();
    // The input is a component, so its object's address is taken only when the component exists; a
    // missing widget becomes a null entry that the loop skips.
    for (eng::GameObject* go : {inputNickname ? &inputNickname->gameObject() : nullptr, btRandomNickname.get(),
                                objNicknameLabel.get()})
        if (go) go->SetActive(!binding);
    if (textTitle) textTitle->set_text(WordTranslation::GetWord(binding ? kBindTitleWord : kTitleWord));
    // The translation component's id moves along with the text, so both name the same word after a
    // change of mode.
    if (auto* word = textTitle ? textTitle->GetComponent<WordTranslation>() : nullptr)
        word->id = binding ? kBindTitleWord : kTitleWord;
}

// Without a UI manager the answer is false, which means registration mode.
bool UIRegister::BindingMode() {
    const UIMgr* ui = UIMgr::Instance();
    return ui && UIObject::IsShown(ui->ui.panel_uiset);
}

// Static, so it switches off the panel object registered with the UI manager, not the object this
// component sits on; without either it does nothing.
void UIRegister::Hide() {
    UIMgr* ui = UIMgr::Instance();
    if (ui && ui->ui.panel_uiregister) ui->ui.panel_uiregister->SetActive(false);
}

// ---------------------------------------------------------------- fields

std::string UIRegister::CutNickname(std::string_view text) {
    auto codepoints = eng::Utf8ToCodepoints(text);
    if (!codepoints) return std::string(text);
    // The limit depends on the whole text, so one pass looks for a wide character before a second
    // one counts. "abcdefgh" stays whole with 8 units against 18, while "abcdefgé" has the limit 6
    // and becomes "abcdef".
    bool wide = false;
    for (char32_t c : *codepoints) wide = wide || c >= 128;
    const size_t limit = wide ? kWideNicknameLimit : kNicknameLimit;
    size_t units = 0, kept = 0;
    for (char32_t c : *codepoints) {
        // Codes from 0x10000 up take two UTF-16 units. After five plain characters in a wide text,
        // an emoji would make 7 units against the limit of 6, so only the five are kept.
        const size_t u = c >= 0x10000 ? 2 : 1;
        // A character that does not fit whole is left out, so no surrogate half stays behind.
        if (units + u > limit) break;
        units += u;
        ++kept;
    }
    if (kept == codepoints->size()) return std::string(text);
    // kept counts code points, not units, so it can serve directly as the length of the prefix to
    // encode.
    return eng::CodepointsToUtf8(std::u32string_view(codepoints->data(), kept));
}

void UIRegister::InputNicknameChangedCallback(const std::string& text) {
    const std::string cut = CutNickname(text);
    // The cut text is written back without a notification, so this handler is not entered again by
    // its own change. Text within the limit is left alone.
    if (cut != text && inputNickname) inputNickname->SetTextWithoutNotify(cut);
}

void UIRegister::BtRandomNicknameCallback() {
    if (inputNickname) inputNickname->set_text(GenerateChineseWords::GenerateChineseWord(5));
}

void UIRegister::BtRandomAccountCallback() {
    std::string account;
    // AccountConstant holds 62 characters (10 digits and 26 letters in each case), so the drawn
    // index has to stay within 0 to 61.
    for (int i = 0; i < kRandomAccountLength; ++i)
        account += AccountConstant[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(AccountConstant.size())))];
    if (inputAccount) inputAccount->set_text(account);
}

// One toggle drives both fields, so the repeated password is never readable while the first is
// masked, or the reverse.
void UIRegister::TogglePasswordVisibleCallback(bool visible) {
    account_widgets::ShowPassword(inputPassword.get(), visible);
    account_widgets::ShowPassword(inputPassword2.get(), visible);
}

// Only registration leads back to the login panel. In binding mode the settings panel is still
// shown, and closing simply returns to it.
void UIRegister::BtCloseCallback() {
    const bool binding = BindingMode();
    Hide();
    if (!binding) UILogin::ShowPanel(true);
}

// ---------------------------------------------------------------- registering and binding

void UIRegister::BtRegisterCallback() {
    // The mode is read once, so the checks and the choice of request cannot disagree. A missing
    // field counts as empty text; a missing password field, for example, fails the length check
    // with 0 units.
    const bool binding = BindingMode();
    const std::string nickname = inputNickname ? inputNickname->text() : std::string();
    const std::string account = inputAccount ? inputAccount->text() : std::string();
    const std::string password = inputPassword ? inputPassword->text() : std::string();
    const std::string password2 = inputPassword2 ? inputPassword2->text() : std::string();
    if (!binding && nickname.empty()) return Prompt(PromptType::NicknameIsNull);
    if (!FormatDetection::IsEmail(account)) return Prompt(PromptType::EmailError);
    // The length is in UTF-16 units, not bytes: three Chinese characters take 9 bytes in UTF-8 but
    // count as 3 and are refused. The second password needs no length check because it must equal
    // the first.
    if (eng::Utf16Length(password) < static_cast<size_t>(kMinPasswordLength))
        return Prompt(PromptType::PasswordLengthError);
    if (password != password2) return Prompt(PromptType::PasswordNotMatch);
    if (binding) return BindAcount();

    ServerMgr* server = ServerMgr::Instance();
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!server || !mgr) {
        eng::Log::Error("UIRegister: no server client or save manager; nothing sent");
        return;
    }
    // The order matters: the fresh record has to exist before the nickname is written into it, and
    // both must be done before ToCompressDat packs the record into the request. The test above
    // comes first, so a missing manager leaves the old record untouched.
    UILogin::StartFreshRecord();
    mgr->gameData.nickName = nickname;
    server->HTTP_ConnectionServer(
        ServerMgr::Url(HttpFunction::CreateRole,
                       {account, nickname, password, Global::Platform(), mgr->gameData.ToCompressDat()}),
        *this,
        [this, account, password](const std::string& reply) {
            // The handler owns copies of what was sent, so typing in the fields while the request
            // is under way does not change which login gets stored.
            _sentAccount = account;
            _sentPassword = password;
            ServerRegisterCallback(reply);
        },
        true);
}

// Reads the fields again and does not check them, so the checks in BtRegisterCallback must have
// passed before this is called.
void UIRegister::BindAcount() {
    ServerMgr* server = ServerMgr::Instance();
    if (!server) {
        eng::Log::Error("UIRegister: no server client; nothing sent");
        return;
    }
    const std::string account = inputAccount ? inputAccount->text() : std::string();
    const std::string password = inputPassword ? inputPassword->text() : std::string();
    // The two tourist values identify the account being bound and are read as the request is
    // built. Unlike registration, nothing in the local record changes until the reply is adopted.
    server->HTTP_ConnectionServer(
        ServerMgr::Url(HttpFunction::BindAccount, {account, password, Global::Platform(), Global::touristAccountCache(),
                                                   Global::touristPasswordCache()}),
        *this,
        [this, account, password](const std::string& reply) {
            _sentAccount = account;
            _sentPassword = password;
            ServerBindCallback(reply);
        },
        true);
}

namespace {

// Adopts the reply's record; false (the login cleared, the prompt shown) when it cannot be read.
bool Adopt(const ServerReply& reply) {
    auto data = reply.Text("data");
    if (!data) return false;
    GameDataMgr* mgr = GameDataMgr::Instance();
    // A missing save manager is treated like a record that cannot be read: the login is cleared
    // and the prompt appears.
    if (mgr && mgr->SetDat(*data)) return true;
    Global::AlreadyLogin = false;
    if (UIPrompt* prompt = UIPrompt::Instance()) prompt->Show(UILogin::kUnreadableRecordWord);
    return false;
}

}  // namespace

// The code is compared as text. A reply that does not parse or carries no code ends here with the
// panel still open, so the player can try again.
void UIRegister::ServerRegisterCallback(const std::string& text) {
    auto reply = ServerReply::Parse(text, "UIRegister.ServerRegisterCallback");
    if (!reply) return;
    auto code = reply->Text("code");
    if (!code) return;
    if (*code == "0") {
        if (!Adopt(*reply)) return;
        if (AudioMgr* audio = AudioMgr::Instance()) {
            // For these switches 0 means on, not off.
            audio->set_AudioSwitch(0);
            audio->set_MusicSwitch(0);
        }
        // The stored login is written only after the record was adopted, so the next automatic
        // login uses an account whose record could be read.
        Global::set_normalAccountCache(_sentAccount);
        Global::set_normalPasswordCache(_sentPassword);
        Global::set_accountState(0);
        Global::AlreadyLogin = true;
        if (Global* root = Global::Instance()) root->IsOldUser = false;
        Hide();
        // EnterGame only schedules the entry 0.2 s ahead, so the two registration events below are
        // sent before the game is entered.
        if (UILogo* logo = UILogo::Instance()) logo->EnterGame();
        AttributionMgr::SendRegistrationEvent();
        SocialMgr::SendRegistrationEvent();
    } else if (*code == "-1") {
        Prompt(PromptType::AccountAleadyExist);
    } else if (*code == "-2") {
        Prompt(PromptType::NicknameAleadyExist);
    } else if (*code == "-3") {
        Prompt(PromptType::ParamError);
    }
}

void UIRegister::ServerBindCallback(const std::string& text) {
    auto reply = ServerReply::Parse(text, "UIRegister.ServerBindCallback");
    if (!reply) return;
    auto code = reply->Text("code");
    if (!code) return;
    if (*code == "0") {
        if (!Adopt(*reply)) return;
        Global::set_normalAccountCache(_sentAccount);
        Global::set_normalPasswordCache(_sentPassword);
        // BindAcount sends this pair as the old account. After a success the tourist account has
        // become the e-mail account, so both stored pairs must name it.
        Global::set_touristAccountCache(_sentAccount);
        Global::set_touristPasswordCache(_sentPassword);
        Global::set_accountState(0);
        Global::set_isBinding(true);
        Global::AlreadyLogin = true;
        Hide();
        // Binding does not pass through EnterGame, so the map is refreshed here to follow the
        // record just adopted.
        if (UIWorld* world = UIWorld::Instance()) world->RefreshShowChapter();
    } else if (*code == "-1") {
        Prompt(PromptType::AccountAleadyExist);
    } else if (*code == "-3") {
        Prompt(PromptType::ParamError);
    }
}
