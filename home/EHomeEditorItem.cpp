/*
 * Shows one stock type in the editor's item bars and passes a pointer press on to the editor. Set
 * stores the type's config and the id of its stock record, and the level and count are then read
 * through dat(), so RefreshHomeDat can redraw them later without a new Set.
 */
#include "home/EHomeEditorItem.h"

#include <string>

#include "core/save/GameDataMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UiWidgets.h"
#include "engine/scene/Resources.h"
#include "home/HomeItemWidgets.h"
#include "home/UIHomeEditor.h"

// Null until Set has stored a config, or when there is no save data. The pointer is for immediate
// use, as it refers into a list that may move.
HomeEditEleDat* EHomeEditorItem::dat() const {
    GameDataMgr* data = GameDataMgr::Instance();
    return data && _config ? &data->GetHomeEditItem(_datId) : nullptr;
}

void EHomeEditorItem::Set(const HomeEditorItemConfig& p_config, UIHomeEditor* p_uiEditor, const HomeEditEleDat& p_dat) {
    // Read before _config is overwritten: it tells the first Set from later ones, so the press
    // listener is added once and a press does not select the item twice.
    const bool first = !_config;
    _config = p_config;
    _homeEditor = p_uiEditor;
    _datId = p_dat.id;
    home_widgets::ShowStars(starParent.get(), p_config.star);
    if (icon) icon->set_sprite("Image/" + std::string(p_config.icon));
    // Needs _config and _datId already stored, because dat() works from both.
    RefreshHomeDat();
    if (first)
        UGUIEventListener::Get(gameObject())->onPointerDownNoParameter.AddListener(this, &EHomeEditorItem::PointerDown);
}

void EHomeEditorItem::RefreshHomeDat() {
    const HomeEditEleDat* d = dat();
    if (!d) return;
    home_widgets::SetLevelText(textLv.get(), d->lv);
    if (textCount) textCount->set_text("x" + std::to_string(d->count));
}

void EHomeEditorItem::PointerDown() {
    if (_homeEditor) _homeEditor->SelectItem(this);
}

void EHomeEditorItem::RegisterTemplate() {
    eng::Resources::RegisterTemplate(kTemplate, [] {
        using namespace widgets;
        eng::GameObject* root = eng::CreateUIObject("EHomeEditorItem", nullptr);
        eng::RectTransform::Of(*root).set_sizeDelta({170.f, 190.f});
        Picture(*root, {0.16f, 0.2f, 0.3f, 0.95f}, true);
        auto* item = root->AddComponent<EHomeEditorItem>();
        item->icon = Picture(*Rect(root->transform(), "icon", {110.f, 110.f}, {0.f, 20.f}), {0.8f, 0.8f, 0.85f, 1.f});
        item->starParent = home_widgets::StarRow(root->transform(), {0.f, 80.f}, 28.f);
        item->textLv = Label(*Rect(root->transform(), "textLv", {80.f, 40.f}, {-40.f, -65.f}), 26);
        item->textCount = Label(*Rect(root->transform(), "textCount", {80.f, 40.f}, {45.f, -65.f}), 28);
        return root;
    });
}
