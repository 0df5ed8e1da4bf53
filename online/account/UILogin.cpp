/*
 * Logs the player in with typed, stored or newly made credentials, all through one path: Login
 * sends the request and ServerLoginCallback judges the reply. The normal button and AutoLogin take
 * the account from the two fields; the tourist button takes it from Global's cache or first has
 * the server make one. The buttons set Global's account state, 0 or 1, before Login reads it, and
 * the reply is handled by the state that was sent. A success replaces the local save record before
 * the panel closes and the logo screen goes on to the game.
 */
#include "online/account/UILogin.h"

#include "core/app/Global.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UIPrompt.h"
#include "core/ui/UiWidgets.h"
#include "engine/codec/Text.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "menus/UIWorld.h"
#include "online/AttributionMgr.h"
#include "online/SDKEventMgr.h"
#include "online/ServerMgr.h"
#include "online/ServerReply.h"
#include "online/SocialMgr.h"
#include "online/account/AccountWidgets.h"
#include "online/account/UILogo.h"

namespace {

void Prompt(PromptType type) {
    if (UIPrompt* prompt = UIPrompt::Instance()) prompt->Show(type);
}
void Prompt(int wordId) {
    if (UIPrompt* prompt = UIPrompt::Instance()) prompt->Show(wordId);
}

}  // namespace

// Both members are checked to be strings before they are read, because nlohmann's
// get<std::string>() throws on another type. Further members of the object are ignored.
std::optional<UILogin::TouristAcount> UILogin::TouristAcount::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) return std::nullopt;
    auto account = json.find("account");
    auto password = json.find("password");
    if (account == json.end() || password == json.end() || !account->is_string() || !password->is_string())
        return std::nullopt;
    return TouristAcount{account->get<std::string>(), password->get<std::string>()};
}

// ---------------------------------------------------------------- widgets

void UILogin::BuildWidgets() {
    // inputAccount doubles as the mark that the tree exists; a second call would otherwise add a
    // second set of widgets and listeners.
    if (inputAccount) return;
    account_widgets::Backdrop(gameObject());
    eng::GameObject* box = account_widgets::Box(transform(), {900.f, 1120.f});
    account_widgets::Title(*box, kTitleWord, 420.f);
    eng::Transform& t = box->transform();
    inputAccount = account_widgets::Input(t, "inputAccount", kAccountHintWord, 230.f, false);
    inputPassword = account_widgets::Input(t, "inputPassword", kPasswordHintWord, 80.f, true);
    password_visible = account_widgets::VisibilityToggle(t, "password_visible", kShowPasswordWord, -30.f);
    btLogin = widgets::WordButton(t, "btLogin", {700.f, 120.f}, {0.f, -170.f}, kLoginWord);
    btTouristLogin =
        widgets::WordButton(t, "btTouristLogin", {700.f, 110.f}, {0.f, -310.f}, kTouristWord, {0.25f, 0.4f, 0.6f, 1.f});
    btRegister =
        widgets::WordButton(t, "btRegister", {700.f, 110.f}, {0.f, -440.f}, kRegisterWord, {0.45f, 0.35f, 0.2f, 1.f});

    UGUIEventListener::Get(*btLogin)->onPointerClickNoParameter.AddListener(this, &UILogin::BtLoginCallback);
    UGUIEventListener::Get(*btTouristLogin)
        ->onPointerClickNoParameter.AddListener(this, &UILogin::BtTouristLoginCallback);
    UGUIEventListener::Get(*btRegister)->onPointerClickNoParameter.AddListener(this, &UILogin::BtRegisterCallback);
    password_visible->onValueChanged.AddListener(this, &UILogin::TogglePasswordVisibleCallback);
}

void UILogin::OnEnable() {
    // The fields exist only once BuildWidgets has run, so an earlier showing has nothing to fill.
    if (!inputAccount || !inputPassword) return;
    // Text that was typed but never stored by a successful login is replaced here when the panel
    // is shown again.
    inputAccount->set_text(Global::normalAccountCache());
    inputPassword->set_text(Global::normalPasswordCache());
}

void UILogin::ShowPanel(bool shown) {
    UIMgr* ui = UIMgr::Instance();
    if (ui && ui->ui.panel_uilogin) ui->ui.panel_uilogin->SetActive(shown);
}

void UILogin::TogglePasswordVisibleCallback(bool visible) {
    account_widgets::ShowPassword(inputPassword.get(), visible);
}

void UILogin::BtRegisterCallback() {
    ShowPanel(false);
    UIMgr* ui = UIMgr::Instance();
    if (ui && ui->ui.panel_uiregister) ui->ui.panel_uiregister->SetActive(true);
}

// ---------------------------------------------------------------- logging in

void UILogin::AutoLogin() {
    const std::string account = Global::normalAccountCache();
    if (account.empty()) {
        ShowPanel(true);
        return;
    }
    // BtLoginCallback reads its input from the fields, so they must be filled first even though
    // the panel may be hidden. The stored account then passes the same checks as a typed one.
    if (inputAccount) inputAccount->set_text(account);
    if (inputPassword) inputPassword->set_text(Global::normalPasswordCache());
    BtLoginCallback();
}

void UILogin::BtLoginCallback() {
    const std::string account = inputAccount ? inputAccount->text() : std::string();
    const std::string password = inputPassword ? inputPassword->text() : std::string();
    if (account.empty()) {
        Prompt(PromptType::AccountIsNull);
        ShowPanel(true);
        return;
    }
    // Counts UTF-16 units, not bytes: three Cyrillic letters take 6 bytes in UTF-8 but count as 3
    // and are refused, while six of them pass.
    if (eng::Utf16Length(password) < static_cast<size_t>(kMinPasswordLength)) {
        Prompt(PromptType::PasswordLengthError);
        ShowPanel(true);
        return;
    }
    // Must come before Login, which reads the state while building the request; a state of 1 left
    // from a tourist tap would keep this account from being stored.
    Global::set_accountState(0);
    Login(account, password);
}

void UILogin::Login(const std::string& account, const std::string& password) {
    ServerMgr* server = ServerMgr::Instance();
    if (!server) {
        eng::Log::Error("UILogin: no server client; nothing sent");
        return;
    }
    // Taken when the request is sent, because a tap on the other login button may change the
    // global state before the reply arrives.
    const int state = Global::accountState();
    server->HTTP_ConnectionServer(
        ServerMgr::Url(HttpFunction::Login, {account, password, Global::Platform()}), *this,
        [this, account, password, state](const std::string& reply) {
            // The lambda holds its own copies of the credentials and hands them over just before
            // the reply is judged. With two logins under way, each reply is therefore matched with
            // the account it was sent for, not with the latest one.
            _sentAccount = account;
            _sentPassword = password;
            _sentState = state;
            ServerLoginCallback(reply);
        },
        true);
}

// A reply that does not parse, or lacks its code or data text, ends here without a prompt and
// leaves the panel as it was.
void UILogin::ServerLoginCallback(const std::string& text) {
    auto reply = ServerReply::Parse(text, "UILogin.ServerLoginCallback");
    if (!reply) return;
    auto code = reply->Text("code");
    if (!code) return;
    if (*code == "0") {
        auto data = reply->Text("data");
        if (!data) return;
        GameDataMgr* mgr = GameDataMgr::Instance();
        // The record is adopted before anything else of the login takes effect, so an unreadable
        // one leaves the stored account and password untouched.
        if (!mgr || !mgr->SetDat(*data)) {
            // Nothing of the login holds: the local record is not this account's server copy.
            Global::AlreadyLogin = false;
            Prompt(kUnreadableRecordWord);
            ShowPanel(true);
            return;
        }
        // A tourist login arrives with state 1 and skips this, so the remembered normal account
        // survives it.
        if (_sentState == 0) {
            Global::set_normalAccountCache(_sentAccount);
            Global::set_normalPasswordCache(_sentPassword);
        }
        Global::AlreadyLogin = true;
        if (Global* root = Global::Instance()) root->IsOldUser = false;
        ShowPanel(false);
        // The chapter display may still show the previous record, so it is refreshed once SetDat
        // has replaced the data.
        if (UIWorld* world = UIWorld::Instance()) world->RefreshShowChapter();
        if (UILogo* logo = UILogo::Instance()) logo->EnterGame();
        AttributionMgr::SendLoginEvent();
        return;
    }
    if (*code == "-1") Prompt(PromptType::AccountNoExist);
    else if (*code == "-2") Prompt(PromptType::PasswordError);
    else if (*code == "-3") Prompt(PromptType::ParamError);
    else if (*code == "-4") Prompt(kBoundTouristWord);
    else if (*code == "-99") Prompt(PromptType::LoginSystemError);
    else return;
    // Reached by the listed failure codes alone, since an unknown code has already returned. The
    // panel has to be opened here because AutoLogin may have sent the request while it was hidden.
    ShowPanel(true);
}

// ---------------------------------------------------------------- tourists

void UILogin::StartFreshRecord() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    Global::AlreadyLogin = false;
    // Everything in the old record is dropped in memory. The key is set before DatCalc, so the
    // normalising pass works on the finished record.
    mgr->gameData = GameData();
    mgr->gameData.key = eng::Device::deviceUniqueIdentifier();
    mgr->DatCalc();
}

void UILogin::BtTouristLoginCallback() {
    Global::set_accountState(1);
    const std::string account = Global::touristAccountCache();
    if (account.empty()) {
        // The fresh record has to be in place before the request is built, because its compressed
        // form is sent along as the new account's data.
        StartFreshRecord();
        ServerMgr* server = ServerMgr::Instance();
        GameDataMgr* mgr = GameDataMgr::Instance();
        if (server && mgr)
            server->HTTP_ConnectionServer(
                ServerMgr::Url(HttpFunction::TouristCreate, {Global::Platform(), mgr->gameData.ToCompressDat()}), *this,
                [this](const std::string& reply) { ServerTouristCreateCalllback(reply); }, true);
        else
            eng::Log::Error("UILogin: no server client; no tourist account asked for");
    } else {
        Login(account, Global::touristPasswordCache());
    }
    // Sent for both branches and without waiting for a reply, so it counts the tap and not a
    // successful login.
    if (SDKEventMgr* sdk = SDKEventMgr::Instance()) sdk->SendEvent(kTouristEvent, false);
}

void UILogin::ServerTouristCreateCalllback(const std::string& text) {
    auto reply = ServerReply::Parse(text, "UILogin.ServerTouristCreateCalllback");
    // Any code but "0" ends here without a prompt, and no account is stored.
    if (!reply || !reply->CodeIs("0")) return;
    AttributionMgr::SendRegistrationEvent();
    SocialMgr::SendRegistrationEvent();
    auto data = reply->Json("data");
    if (!data) return;
    auto tourist = TouristAcount::FromJson(*data);
    if (!tourist) {
        eng::Log::Error("UILogin.ServerTouristCreateCalllback: the reply's \"data\" holds no tourist account");
        return;
    }
    // Stored before the login is tried: if that login fails, the next tap on the tourist button
    // finds this account and reuses it instead of asking the server for another.
    Global::set_touristAccountCache(tourist->account);
    Global::set_touristPasswordCache(tourist->password);
    Login(tourist->account, tourist->password);
}
