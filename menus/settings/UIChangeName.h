#pragma once
// The direct nickname panel (panel_uichangename; nothing in the game opens it). Each showing
// sets nameSet (not saved by itself). The field starts with nickName; every edit is cut to 18
// UTF-16 units while all are below 128, else 5 (a surrogate pair is never split), becomes
// nickName at once and is saved (and so uploaded while logged in). No 24-hour limit, no server
// check. Both buttons hide the panel.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/InputField.h"

class UIChangeName : public eng::Component {
public:
    static constexpr int kAsciiLimit = 18, kWideLimit = 5;

    eng::ObjectPtr<eng::GameObject> btClose, btChangeName;
    eng::ObjectPtr<eng::InputField> inputNickname;

    void NicknameEdited(const std::string& text);
    void BtCloseCallback() { gameObject().SetActive(false); }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
};
