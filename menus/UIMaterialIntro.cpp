/*
 * Shows a popup with the name, picture and description of one item, and closes it on a tap on the
 * button or the dark background. Awake builds the parts, Start wires the closing taps and hides
 * the panel, and either Init opens it and fills it in. One Init looks a goods id up in the config
 * tables, the other takes a home editor row directly.
 */
#include "menus/UIMaterialIntro.h"

#include "core/config/ConfigLoadMgr.h"
#include "core/ui/GoodsItem.h"
#include "core/ui/UGUIEventListener.h"
#include "core/config/WordTranslation.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

void UIMaterialIntro::Awake() {
    _instance = this;
    BuildTree();
}

// Each part is made only when its link is still empty. The background comes first so that the
// parts created after it are drawn over it.
void UIMaterialIntro::BuildTree() {
    auto textAt = [&](const char* name, eng::Vector2 pos, int size) {
        eng::GameObject* go = eng::CreateUIObject(name, &transform());
        auto& rect = eng::RectTransform::Of(*go);
        rect.set_sizeDelta({700.f, 80.f});
        rect.set_anchoredPosition(pos);
        auto* text = go->AddComponent<eng::Text>();
        text->set_fontSize(size);
        text->set_alignment(eng::TextAnchor::MiddleCenter);
        // Text ignores taps, so a tap on the words reaches the background and closes the popup.
        text->set_raycastTarget(false);
        return text;
    };
    if (!objBg) {
        eng::GameObject* bg = eng::CreateUIObject("Bg", &transform());
        auto& rect = eng::RectTransform::Of(*bg);
        rect.set_anchorMin({0.f, 0.f});
        rect.set_anchorMax({1.f, 1.f});
        // With anchors on opposite corners, a size of zero means no difference from the parent, so
        // the background fills it.
        rect.set_sizeDelta({0.f, 0.f});
        bg->AddComponent<eng::Image>()->set_color({0.f, 0.f, 0.f, 0.7f});
        objBg = bg;
    }
    if (!title) title = textAt("Title", {0.f, 200.f}, 52);
    if (!intro) intro = textAt("Intro", {0.f, -150.f}, 36);
    if (!item) {
        // If the template gives no object, item stays null and both Init methods skip the picture.
        if (eng::GameObject* go = eng::Resources::Instantiate(GoodsItem::kTemplate, &transform())) {
            eng::RectTransform::Of(*go).set_anchoredPosition({0.f, 20.f});
            item = go->GetComponent<GoodsItem>();
        }
    }
    if (!btClose) {
        eng::GameObject* bt = eng::CreateUIObject("BtClose", &transform());
        auto& rect = eng::RectTransform::Of(*bt);
        rect.set_sizeDelta({100.f, 100.f});
        rect.set_anchoredPosition({380.f, 300.f});
        bt->AddComponent<eng::Image>();
        bt->AddComponent<eng::Button>();
        btClose = bt;
    }
}

void UIMaterialIntro::Start() {
    gameObject().SetActive(false);
    if (btClose) UGUIEventListener::Get(*btClose)->onPointerClickNoParameter.AddListener(this, &UIMaterialIntro::Close);
    if (objBg) UGUIEventListener::Get(*objBg)->onPointerClickNoParameter.AddListener(this, &UIMaterialIntro::Close);
}

void UIMaterialIntro::Init(const GoodsDat& dat) {
    gameObject().SetActive(true);
    int nameWord = 0, tipWord = 0;
    // The goods table is asked first, so an id found in both tables takes its words from there. An
    // id in neither leaves both words at 0 and both texts empty.
    if (const GoodsConfig* row = ConfigLoadMgr::goodsConfigMgr.GetData(dat.goodId)) {
        nameWord = row->name_wordId;
        tipWord = row->tip_wordId;
    } else if (const EquipConfig* equip = ConfigLoadMgr::equipConfigMgr.GetData(dat.goodId)) {
        nameWord = equip->name_wordId;
        tipWord = equip->tip_wordId;
    }
    if (title) title->set_text(nameWord ? WordTranslation::GetWord(nameWord) : std::string());
    if (intro) intro->set_text(tipWord ? WordTranslation::GetWord(tipWord) : std::string());
    if (item) item->Set(dat);
}

void UIMaterialIntro::Init(const HomeEditorItemConfig& p_config) {
    gameObject().SetActive(true);
    // Home items get no title here; clearing it removes the name left by the item shown before.
    if (title) title->set_text(std::string());
    if (intro) intro->set_text(WordTranslation::GetWord(p_config.tip_wordId));
    // The row supplies an icon name rather than a goods id, so the picture is set by its path
    // under Image/.
    if (item) item->Set("Image/" + std::string(p_config.icon), 0);
}

void UIMaterialIntro::Close() { gameObject().SetActive(false); }
