#pragma once
// One entry of the editor's item bars: the type's icon, stars, stock level and count. A pointer
// press on the entry arms a drag of a new item of that type (UIHomeEditor::SelectItem). Copies
// come from the template "UI/EHomeEditorItem".
#include <optional>

#include "core/config/Configs.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class HomeEditEleDat;
class UIHomeEditor;

class EHomeEditorItem : public eng::Component {
public:
    static constexpr const char* kTemplate = "UI/EHomeEditorItem";

    eng::ObjectPtr<eng::Image> icon;
    eng::ObjectPtr<eng::Text> textLv, textCount;
    eng::ObjectPtr<eng::GameObject> starParent;

    const std::optional<HomeEditorItemConfig>& config() const { return _config; }
    // The stock record shown (looked up each time: the stock list may grow and move).
    HomeEditEleDat* dat() const;

    void Set(const HomeEditorItemConfig& p_config, UIHomeEditor* p_uiEditor, const HomeEditEleDat& p_dat);
    void RefreshHomeDat();

    static void RegisterTemplate();

private:
    void PointerDown();

    std::optional<HomeEditorItemConfig> _config;
    eng::ObjectPtr<UIHomeEditor> _homeEditor;
    int _datId = 0;
};
