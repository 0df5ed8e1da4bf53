#pragma once
// The settings panel (panel_uiset, opened from the world map): music and sound switches, the
// nickname change with its 24-hour limit and the server's uniqueness check, the account
// connection, the bind button of a guest account and logout. While it is open the
// registration panel works in its bind mode.
//
// Switches: the shown button of each pair is the action it offers (switch 1 = off shows "on").
// Nickname field, at every edit: the limit is 18 UTF-16 units while every unit is below 128,
// else 6; a longer text is cut to the limit (never between the two halves of a surrogate pair:
// a pair that would straddle the limit goes whole); the confirm button shows while the text
// differs from nickName.
// Confirm: under 24 hours since NicknameChangeTime the field goes back to nickName with word
// 669 and nothing is sent; else checkNameExist with the name. "0": the button hides, nameSet,
// nickName = the name sent, NicknameChangeTime = now, saved. Any other code: the field goes back,
// prompt NicknameAleadyExist. No reply: nothing changes.
// Connect: a text that is no e-mail gives prompt 8, a password of 5 units or fewer prompt 9;
// else the e-mail and password go into the record, it is saved, the account display is redrawn
// and ServerMgr.ConnectAccount sends them. The password field is emptied then and at each
// showing: the panel never shows a password back, and no log line holds it.
// Account display (each showing and on Global.eventBind): the bind button shows for a guest
// account not yet bound; the nickname field shows nickName; the e-mail field shows the account
// in use, read-only.
// NicknameChangeTime is kept under "lastNicknameTime" as an ISO 8601 text with its offset; a
// missing or unreadable text reads as the minimum date (no earlier change).
#include <string>
#include <string_view>

#include "engine/platform/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

class UISet : public eng::Component {
public:
    static constexpr const char* kNicknameTimeKey = "lastNicknameTime";
    static constexpr double kNicknameHours = 24.0;
    static constexpr int kWordTooSoon = 669;
    static constexpr int kAsciiLimit = 18, kWideLimit = 6;
    static constexpr size_t kPasswordMin = 6;

    // ---- scene links ----
    eng::ObjectPtr<eng::GameObject> btClose, btServe, btPrivacy, btLanguage, btMusic_on, btMusic_off, btSound_on,
        btSound_off, btAccountConnect, btLogout, btBind, btNickNameAffirm;
    eng::ObjectPtr<eng::Text> textLanguage;
    eng::ObjectPtr<eng::GameObject> objPassword;
    eng::ObjectPtr<eng::InputField> inputNickname, inputEmail, inputPassword;

    static eng::DateTime NicknameChangeTime();
    static void set_NicknameChangeTime(eng::DateTime value);

    // The text cut to `wideLimit` units when any UTF-16 unit is 128 or more, else to
    // `asciiLimit`; a surrogate pair is never split.
    static std::string LimitNickname(std::string_view text, int asciiLimit, int wideLimit);

    void RefreshSwitches();
    void RefreshAccount();
    void NicknameEdited(const std::string& text);

    void BtMusicOnCallback();
    void BtMusicOffCallback();
    void BtSoundOnCallback();
    void BtSoundOffCallback();
    void BtNickNameAffirmCallback();
    // The checkNameExist reply for the name sent.
    void CheckNameExistCallback(const std::string& name, const std::string& text);
    void BtAccountConnectCallback();
    void BtBindCallback();
    void BtLogoutCallback();
    void BtCloseCallback() { gameObject().SetActive(false); }

    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    void BuildTree();
    void ResetNicknameField();
    bool _started = false;
};
