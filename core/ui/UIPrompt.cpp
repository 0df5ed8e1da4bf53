/*
 * Turns a message kind, a word id or plain text into one string and shows it on a plate sized to
 * fit. The three Show overloads all end in ShowText, which takes a pointer so that null can mean
 * "keep the last text" in _tip. ShowText also plans the delayed Hide, which works by the name that
 * Awake registers.
 */
#include "core/ui/UIPrompt.h"

#include <algorithm>

#include "core/config/WordTranslation.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextExtent.h"

namespace {
constexpr float kPlateHeight = 130.f, kPlatePadding = 80.f, kPlateMinWidth = 300.f, kPlateMaxWidth = 1060.f;

// The word of each prompt type; 0 where the type has none.
int PromptWord(PromptType type) {
    switch (type) {
        case PromptType::LackOfCoin: return 335;
        case PromptType::LackOfDiamond: return 336;
        case PromptType::LackOfSkinChip: return 429;
        case PromptType::LackOfMaterial: return 337;
        case PromptType::LackOfEnergyBall: return 594;
        case PromptType::NetError: return 374;
        case PromptType::AdNotReady: return 376;
        case PromptType::PleaseUnlockHero: return 443;
        case PromptType::EmailError: return 524;
        case PromptType::PasswordLengthError: return 525;
        case PromptType::PasswordNotMatch: return 561;
        case PromptType::AccountAleadyExist: return 562;
        case PromptType::NicknameAleadyExist: return 563;
        case PromptType::AccountIsNull: return 565;
        case PromptType::NicknameIsNull: return 564;
        case PromptType::PasswordError: return 566;
        case PromptType::AccountNoExist: return 567;
        case PromptType::ParamError: return 568;
        case PromptType::HomeEditCountLimt: return 595;
        // These yield 0, but Show(PromptType) handles LoginSystemError before it asks for a word,
        // so only Jue reaches the null text from here.
        case PromptType::LoginSystemError:
        case PromptType::Jue: break;
    }
    return 0;
}
}  // namespace

void UIPrompt::Awake() {
    _instance = this;
    // Invoke and CancelInvoke in ShowText refer to Hide by this string, so the two must stay the
    // same.
    RegisterInvoke("Hide", &UIPrompt::Hide);
    if (!plate) {
        // A dark plate under the words, so the toast reads over any screen's own texts.
        eng::GameObject* go = eng::CreateUIObject("Plate", &transform());
        // Only a starting width; ShowText sets the real one with each message.
        eng::RectTransform::Of(*go).set_sizeDelta({kPlateMinWidth, kPlateHeight});
        plate = go->AddComponent<eng::Image>();
        plate->set_color({0.f, 0.f, 0.f, 0.78f});
        plate->set_raycastTarget(false);
        go->transform().SetAsFirstSibling();  // drawn first, under a text already linked
    }
    if (!tipText) {
        eng::GameObject* go = eng::CreateUIObject("Tip", &transform());
        auto& rect = eng::RectTransform::Of(*go);
        rect.set_sizeDelta({900.f, 120.f});
        tipText = go->AddComponent<eng::Text>();
        tipText->set_fontSize(48);
        tipText->set_alignment(eng::TextAnchor::MiddleCenter);
        tipText->set_raycastTarget(false);
    }
}

void UIPrompt::Start() { gameObject().SetActive(false); }

void UIPrompt::Show(PromptType type) {
    if (type == PromptType::LoginSystemError) {
        const std::string text = "-99";
        return ShowText(&text);
    }
    const int word = PromptWord(type);
    if (word == 0) return ShowText(nullptr);
    const std::string text = WordTranslation::GetWord(word);
    ShowText(&text);
}

void UIPrompt::Show(int wordId) {
    const std::string text = WordTranslation::GetWord(wordId);
    ShowText(&text);
}

void UIPrompt::Show(std::string_view text) {
    // The copy gives ShowText the std::string it needs and keeps the words intact if the view
    // points into _tip, which is about to be assigned.
    const std::string copy(text);
    ShowText(&copy);
}

void UIPrompt::Hide() { gameObject().SetActive(false); }

void UIPrompt::ShowText(const std::string* text) {
    // Drops the hide planned by the previous message. With messages at 0 s and 0.6 s the toast
    // goes at 1.6 s; without this it would go at 1.0 s.
    CancelInvoke("Hide");
    // Off and on again, so the toast's appearance starts over.
    gameObject().SetActive(false);
    Invoke("Hide", 1.f);
    gameObject().SetActive(true);
    if (text) _tip = *text;
    if (tipText) tipText->set_text(_tip);
    if (plate && tipText) {
        // The plate is the estimated text width plus 80, held between 300 and 1060: a width of 200
        // gives 280 and becomes 300, 500 gives 580, and 1200 gives 1280 and becomes 1060.
        const float width = eng::EstimateTextSize(_tip, static_cast<float>(tipText->fontSize()), 0.f).x + kPlatePadding;
        eng::RectTransform::Of(plate->gameObject())
            .set_sizeDelta({std::clamp(width, kPlateMinWidth, kPlateMaxWidth), kPlateHeight});
    }
    eng::Log::Info("[Prompt] ", _tip);
}
