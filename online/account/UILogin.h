#pragma once
// The login panel: logs in with an e-mail account, or as a tourist (an account the server
// makes for this device and the device remembers), and opens the registration panel.
//
// Its widgets are built with the panel object, before it is first shown, because the logo's
// tap calls AutoLogin while the panel is still hidden. Each time it is shown the two fields
// are refilled from the stored normal account.
//
// A login success (code "0") adopts the server's record with GameDataMgr.SetDat, sets
// Global.AlreadyLogin, hides the panel, enters the game through the logo screen and sends the
// attribution login event; only a normal login (account state 0) stores the sent account and
// password as the normal account. A record that SetDat cannot read completes nothing: the
// panel stays with word kUnreadableRecordWord and AlreadyLogin is cleared, so no later save
// uploads the local record over the server's copy. Failure codes "-1" to "-4" and "-99" show
// their prompt and the panel (also after a hidden automatic login); other codes do nothing.
//
// The tourist button sets the account state to 1 and either logs in with the stored tourist
// account or, without one, replaces the record by a fresh one (which clears AlreadyLogin) and
// asks the server for an account (touristCreateRole); analytics 220 goes out once per install.
// Passwords are kept only through Global's sealed preferences.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

class UILogin : public eng::Component {
public:
    // The tourist account as touristCreateRole returns it.
    struct TouristAcount {
        std::string account;
        std::string password;
        // Nothing when either member is missing or not text.
        static std::optional<TouristAcount> FromJson(const nlohmann::json& json);
    };

    static constexpr int kMinPasswordLength = 6;  // characters
    static constexpr int kTouristEvent = 220;
    static constexpr int kBoundTouristWord = 707;
    static constexpr int kUnreadableRecordWord = 2966;
    // Label words of the panel.
    static constexpr int kTitleWord = 2952;
    static constexpr int kAccountHintWord = 2953;
    static constexpr int kPasswordHintWord = 2954;
    static constexpr int kLoginWord = 2955;
    static constexpr int kTouristWord = 2956;
    static constexpr int kRegisterWord = 2957;
    static constexpr int kShowPasswordWord = 2958;

    eng::ObjectPtr<eng::InputField> inputAccount;
    eng::ObjectPtr<eng::InputField> inputPassword;
    eng::ObjectPtr<eng::GameObject> btLogin;
    eng::ObjectPtr<eng::GameObject> btTouristLogin;
    eng::ObjectPtr<eng::GameObject> btRegister;
    eng::ObjectPtr<eng::Toggle> password_visible;

    // Builds the widget tree under the panel object and binds the buttons (once).
    void BuildWidgets();

    // Without a stored normal account: shows the panel. Else puts it into the fields and logs
    // in with it without showing the panel.
    void AutoLogin();
    // Sends the login request; the reply goes to ServerLoginCallback.
    void Login(const std::string& account, const std::string& password);

    void BtLoginCallback();
    void BtTouristLoginCallback();
    void BtRegisterCallback();
    void TogglePasswordVisibleCallback(bool visible);

    void ServerLoginCallback(const std::string& reply);
    void ServerTouristCreateCalllback(const std::string& reply);

    // Replaces the save record by a fresh, normalised one (also used by the registration):
    // AlreadyLogin is cleared, since the record is no account's server copy until a reply
    // adopts one.
    static void StartFreshRecord();
    // Shows or hides the panel object.
    static void ShowPanel(bool shown);

    void OnEnable() override;

private:
    eng::InputField* Field(const std::string& name, int hintWord, float y, bool password);

    // The login on its way: what was sent and in which account state.
    std::string _sentAccount;
    std::string _sentPassword;
    int _sentState = 0;
};
