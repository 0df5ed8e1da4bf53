/*
 * Fills one icon cell with a picture, a background and a count, and registers the template that
 * such cells are copied from. Both Set overloads and SetSkill switch the two backgrounds and the
 * count text, so a cell can be refilled with another kind of content. Only the GoodsDat overload
 * stores the goods that OnClick hands to UIMaterialIntro.
 */
#include "core/ui/GoodsItem.h"

#include <algorithm>
#include <utility>

#include "core/config/ConfigLoadMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextExtent.h"
#include "menus/UIMaterialIntro.h"

namespace {

constexpr int kCountSize = 30;
constexpr int kSmallestCountSize = 14;
constexpr float kCountEdge = 6.f;  // room for the black edge at the picture's sides

// The count at its usual size, or smaller where a long one would run past the picture.
void ShowCount(eng::Text& count, std::string text) {
    const eng::RectTransform* rect = count.gameObject().GetComponent<eng::RectTransform>();
    // Without a rectangle the room is 0, which the test below takes as unknown, so the count keeps
    // its usual size.
    const float room = rect ? rect->rect().width - kCountEdge : 0.f;
    // Estimated at font size 1, so that multiplying by a size gives the width at that size.
    const float perSize = eng::EstimateTextSize(text, 1.f, 0.f).x;
    int size = kCountSize;
    // A rectangle 150 wide leaves a room of 144. A text of 6 per size would need 180 at size 30,
    // so the size becomes 144 / 6 = 24. At 12 per size the quotient 12 is raised to the smallest
    // size 14, and the text is then wider than the room.
    if (room > 0.f && perSize * static_cast<float>(size) > room)
        size = std::max(kSmallestCountSize, static_cast<int>(room / perSize));
    // Set on every call, so a cell that shrank for a long count returns to 30 for a short one.
    count.set_fontSize(size);
    count.set_text(std::move(text));
}

}  // namespace

void GoodsItem::Set(const GoodsDat& dat) {
    _goods = dat;
    if (skillBg) skillBg->set_enabled(false);
    if (goodsBg) goodsBg->set_enabled(true);
    if (const GoodsConfig* row = ConfigLoadMgr::goodsConfigMgr.GetData(dat.goodId)) {
        if (icon) {
            icon->set_sprite((row->kind == 1 ? "Image/" : "Goods/") + std::string(row->icon));
            icon->SetNativeSize();
        }
    } else if (std::to_string(dat.goodId).front() == '2') {
        // Equipment: its icon at the size the layout gives it.
        if (const EquipConfig* equip = ConfigLoadMgr::equipConfigMgr.GetData(dat.goodId); equip && icon)
            icon->set_sprite("Equip/" + std::string(equip->icon));
    }
    // Unlike the overload below, a count of 0 is shown here, as "x0".
    if (count) ShowCount(*count, "x" + std::to_string(dat.count));
}

void GoodsItem::Set(const std::string& sprite, int p_count) {
    if (skillBg) skillBg->set_enabled(false);
    if (goodsBg) goodsBg->set_enabled(true);
    if (icon) icon->set_sprite(sprite);
    if (count) ShowCount(*count, p_count > 0 ? "x" + std::to_string(p_count) : std::string());
}

void GoodsItem::SetSkill(const std::string& sprite) {
    if (icon) icon->set_sprite(sprite);
    if (skillBg) skillBg->set_enabled(true);
    if (goodsBg) goodsBg->set_enabled(false);
    if (count) count->set_text("");
}

void GoodsItem::Start() {
    UGUIEventListener::Get(gameObject())->onPointerClickNoParameter.AddListener(this, &GoodsItem::OnClick);
}

void GoodsItem::OnClick() {
    if (UIMaterialIntro* intro = UIMaterialIntro::Instance()) intro->Init(_goods);
}

void GoodsItem::RegisterTemplate() {
    eng::Resources::RegisterTemplate(kTemplate, [] {
        eng::GameObject* root = eng::CreateUIObject("GoodsItem", nullptr);
        eng::RectTransform::Of(*root).set_sizeDelta({150.f, 150.f});
        auto* item = root->AddComponent<GoodsItem>();
        auto image = [&](const char* name, eng::Vector2 size) {
            eng::GameObject* go = eng::CreateUIObject(name, &root->transform());
            eng::RectTransform::Of(*go).set_sizeDelta(size);
            return go->AddComponent<eng::Image>();
        };
        item->goodsBg = image("GoodsBg", {150.f, 150.f});
        item->skillBg = image("SkillBg", {150.f, 150.f});
        // Off from the start, so a new copy shows the goods background until SetSkill swaps the
        // two.
        item->skillBg->set_enabled(false);
        item->icon = image("Icon", {120.f, 120.f});
        eng::GameObject* countObject = eng::CreateUIObject("Count", &root->transform());
        auto& countRect = eng::RectTransform::Of(*countObject);
        countRect.set_sizeDelta({150.f, 40.f});
        countRect.set_anchoredPosition({0.f, -55.f});
        item->count = countObject->AddComponent<eng::Text>();
        item->count->set_fontSize(kCountSize);
        item->count->set_alignment(eng::TextAnchor::LowerRight);
        item->count->set_raycastTarget(false);
        // White figures with a dark edge read on any item background.
        auto* edge = countObject->AddComponent<eng::Outline>();
        edge->set_effectColor({0.f, 0.f, 0.f, 1.f});
        edge->set_effectDistance({2.f, -2.f});
        return root;
    });
}
