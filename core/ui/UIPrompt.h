#pragma once
// The toast: a short message shown for one second of game time over everything. A new
// message replaces the shown one and restarts the second.
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The toast's message kinds; each shows a fixed word.
enum class PromptType {
    LackOfCoin = 0,
    LackOfDiamond = 1,
    LackOfSkinChip = 2,
    LackOfMaterial = 3,
    LackOfEnergyBall = 4,
    NetError = 5,
    AdNotReady = 6,
    PleaseUnlockHero = 7,
    EmailError = 8,
    PasswordLengthError = 9,
    PasswordNotMatch = 10,
    AccountAleadyExist = 11,
    NicknameAleadyExist = 12,
    AccountIsNull = 13,
    NicknameIsNull = 14,
    PasswordError = 15,
    AccountNoExist = 16,
    ParamError = 17,
    HomeEditCountLimt = 18,
    LoginSystemError = 19,
    Jue = 21,  // no text of its own: the toast keeps the text it last had
};

class UIPrompt : public eng::Component {
public:
    static UIPrompt* Instance() { return _instance.get(); }

    void Show(PromptType type);
    void Show(int wordId);
    void Show(std::string_view text);
    void Hide();

    // The text the toast shows (or showed last).
    const std::string& tip() const { return _tip; }
    // The text element that shows it; made under the toast's object when not linked.
    eng::ObjectPtr<eng::Text> tipText;
    // The dark plate under the text, as wide as the text; made like the text when not linked.
    eng::ObjectPtr<eng::Image> plate;

    void Awake() override;
    void Start() override;

private:
    void ShowText(const std::string* text);

    std::string _tip;
    static inline eng::ObjectPtr<UIPrompt> _instance;
};
