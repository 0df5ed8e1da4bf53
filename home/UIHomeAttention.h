#pragma once
// The follow list panel (panel_uihomeattention): one EHomeAttentionItem per followed player in
// the save record's order (highest home level first), rebuilt when the panel is shown, on
// every eventAttention and whenever the search field becomes empty. Search: an empty field
// shows NicknameIsNull and sends nothing; otherwise searchPlayer with the nickname; a code
// other than "0" shows AccountNoExist and keeps the rows; a found player replaces the rows
// with its single row.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/save/AttentionDataInfo.h"
#include "core/ui/VerticalLayoutGroupCustom.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/InputField.h"

class UIHomeAttention : public eng::Component {
public:
    static UIHomeAttention* Instance() { return _instance.get(); }

    eng::ObjectPtr<eng::GameObject> btClose, btSearch;
    eng::ObjectPtr<eng::InputField> inputNickname;
    eng::ObjectPtr<VerticalLayoutGroupCustom> layoutVertical;

    void RefreshList();
    void BtSearchCallback();
    void BtCloseCallback() { gameObject().SetActive(false); }
    void ServerSearchCallback(const std::string& p_reply);
    void InputNicknameChanged(const std::string& p_text);

    // The player of a searchPlayer reply's "data" (playerId a 64-bit integer, nickName a text,
    // homeLv a 32-bit integer), or nothing (logged) when it is not one.
    static std::optional<AttentionDataInfo> ReadPlayer(const nlohmann::json& p_json);

    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    void AddRow(const AttentionDataInfo& p_info);

    static inline eng::ObjectPtr<UIHomeAttention> _instance;
};
