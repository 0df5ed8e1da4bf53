#pragma once
// The registration panel. It works in one of two modes, decided at each use by whether the
// settings panel is shown: binding mode (the current tourist account is bound to an e-mail
// account) while it is, registration mode (a new e-mail account with a nickname) while it is
// not. The nickname field, its label and the random-nickname button show in registration mode
// only.
//
// The register button checks, in order, stopping at the first failure: an empty nickname
// (registration mode, word 564), an account that is no e-mail address (524), a password of
// fewer than 6 characters (525), two passwords that differ (561). Then binding mode sends
// bindAccount with the stored tourist account as the old one; registration mode replaces the
// record by a fresh one named after the nickname (which clears AlreadyLogin) and sends
// createRole with it.
//
// A success (code "0") adopts the server's record with GameDataMgr.SetDat and sets
// Global.AlreadyLogin; a record SetDat cannot read completes nothing (word
// UILogin::kUnreadableRecordWord, the panel stays, AlreadyLogin cleared). A registration then
// switches sound and music on, stores the account as the normal one (state 0), hides the panel,
// enters the game and sends the one-time registration events; a binding stores the e-mail
// account as both the normal and the tourist account (state 0), sets Global.isBinding, hides
// the panel and refreshes the world map. Codes "-1", "-2" (registration only) and "-3" show
// their prompt; other codes do nothing.
//
// The nickname is cut as it is typed: to 18 UTF-16 units, or to 6 when the text holds any
// character of code 128 or more, never inside a character.
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

class UIRegister : public eng::Component {
public:
    static constexpr std::string_view AccountConstant =
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr int kRandomAccountLength = 10;
    static constexpr int kNicknameLimit = 18;       // UTF-16 units
    static constexpr int kWideNicknameLimit = 6;    // when any character has a code of 128 or more
    static constexpr int kMinPasswordLength = 6;
    // Label words of the panel.
    static constexpr int kTitleWord = 2964;
    static constexpr int kBindTitleWord = 2965;
    static constexpr int kNicknameWord = 2959;
    static constexpr int kNicknameHintWord = 2962;
    static constexpr int kAccountHintWord = 2953;
    static constexpr int kPasswordHintWord = 2954;
    static constexpr int kPassword2HintWord = 2960;
    static constexpr int kRandomWord = 2961;
    static constexpr int kRegisterWord = 2957;
    static constexpr int kCloseWord = 2963;
    static constexpr int kShowPasswordWord = 2958;

    // Built under the panel when not linked.
    eng::ObjectPtr<eng::InputField> inputNickname;
    eng::ObjectPtr<eng::InputField> inputAccount;
    eng::ObjectPtr<eng::InputField> inputPassword;
    eng::ObjectPtr<eng::InputField> inputPassword2;
    eng::ObjectPtr<eng::GameObject> btRegister;
    eng::ObjectPtr<eng::GameObject> btRandomNickname;
    eng::ObjectPtr<eng::GameObject> btRandomAccount;
    eng::ObjectPtr<eng::GameObject> btClose;
    eng::ObjectPtr<eng::Toggle> password_visible;
    eng::ObjectPtr<eng::GameObject> objNicknameLabel;
    eng::ObjectPtr<eng::Text> textTitle;

    // The nickname limited as typed (see the header comment); text that is not UTF-8 comes
    // back unchanged.
    static std::string CutNickname(std::string_view text);
    // The settings panel is shown: the panel binds instead of registering.
    static bool BindingMode();

    void BtRegisterCallback();
    void BtRandomNicknameCallback();
    void BtRandomAccountCallback();
    void BtCloseCallback();
    void TogglePasswordVisibleCallback(bool visible);
    void InputNicknameChangedCallback(const std::string& text);
    void BindAcount();

    void ServerRegisterCallback(const std::string& reply);
    void ServerBindCallback(const std::string& reply);

    void Awake() override;
    void OnEnable() override;

private:
    void BuildWidgets();
    static void Hide();

    // The request on its way: what was sent.
    std::string _sentAccount;
    std::string _sentPassword;
};
