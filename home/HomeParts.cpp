/*
 * Registers the home panels, the rows they copy, the grid cell and the item models, so that they
 * can be created by name. RegisterHomeParts has to run before any of them is asked for, such as
 * the cell template in HomeEditorLayout::CreateCell. The models come from a single table, kModels,
 * which feeds both the templates and the name list of HomeItemModels, so a new entry shows up in
 * both.
 */
#include "home/HomeParts.h"

#include <array>
#include <string>

#include "battle/room/BaseObject.h"
#include "core/ui/PanelRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "home/EHomeAttentionItem.h"
#include "home/EHomeEditorItem.h"
#include "home/EHomeInfoItem.h"
#include "home/EHomeShopItem.h"
#include "home/EHomeUpgradeItem.h"
#include "home/EditorBgItem.h"
#include "home/HomeEditorLayout.h"
#include "home/UIEnableProtect.h"
#include "home/UIHomeAttention.h"
#include "home/UIHomeEditor.h"
#include "home/UIHomeMap.h"
#include "home/UIHomePVPInfo.h"
#include "home/UIHomePVPShop.h"
#include "home/UIHomeRestore.h"
#include "home/UILoadingCloud.h"
#include "home/UIUpgrade_home.h"

namespace {

using eng::GameObject;
using eng::Vector3;
using eng::Vector4;

// One item model: a body box of that size and colour standing on the ground.
struct ItemModel {
    // Also the last part of the template path, so it has to equal the model text of the item's
    // config row.
    std::string_view name;
    // Used as the scale of the body. Width and depth reach at most 1.35, less than the 1.5 of a
    // cell, so items in neighbouring cells do not touch.
    Vector3 size;
    Vector4 color;
};

// Monsters stand tall, facilities squat, stackable decorations lie flat like rugs, plain
// decorations are low blocks.
constexpr std::array<ItemModel, 16> kModels{{
    {"home_1001", {0.8f, 1.2f, 0.8f}, {0.85f, 0.3f, 0.3f, 1.f}},
    {"home_1002", {0.8f, 1.3f, 0.8f}, {0.9f, 0.45f, 0.25f, 1.f}},
    {"home_1003", {0.9f, 1.4f, 0.9f}, {0.75f, 0.25f, 0.5f, 1.f}},
    {"home_1004", {0.9f, 1.5f, 0.9f}, {0.6f, 0.2f, 0.25f, 1.f}},
    {"home_1005", {1.f, 1.6f, 1.f}, {0.95f, 0.55f, 0.4f, 1.f}},
    {"home_1006", {1.f, 1.7f, 1.f}, {0.7f, 0.35f, 0.7f, 1.f}},
    {"home_1007", {1.1f, 1.8f, 1.1f}, {0.55f, 0.15f, 0.15f, 1.f}},
    {"home_1008", {0.7f, 1.1f, 0.7f}, {0.95f, 0.4f, 0.55f, 1.f}},
    {"home_2001", {1.2f, 0.8f, 1.2f}, {0.35f, 0.55f, 0.85f, 1.f}},
    {"home_2002", {1.2f, 0.9f, 1.2f}, {0.3f, 0.7f, 0.8f, 1.f}},
    {"home_2003", {1.3f, 1.f, 1.3f}, {0.25f, 0.45f, 0.7f, 1.f}},
    {"home_2004", {1.1f, 0.7f, 1.1f}, {0.45f, 0.65f, 0.9f, 1.f}},
    {"home_3001", {1.35f, 0.06f, 1.35f}, {0.4f, 0.75f, 0.35f, 1.f}},
    {"home_3002", {1.35f, 0.06f, 1.35f}, {0.75f, 0.7f, 0.3f, 1.f}},
    {"home_3003", {0.9f, 0.5f, 0.9f}, {0.55f, 0.75f, 0.4f, 1.f}},
    {"home_3004", {1.f, 0.6f, 1.f}, {0.7f, 0.6f, 0.35f, 1.f}},
}};

// Derived from kModels at compile time, so the names cannot drift from the table and keep its
// order.
constexpr auto kModelNames = [] {
    std::array<std::string_view, kModels.size()> names{};
    for (size_t i = 0; i < kModels.size(); ++i) names[i] = kModels[i].name;
    return names;
}();

// The root stays unscaled with its origin on the ground, and only the body child carries the size,
// so whatever is attached to or placed by the root is not stretched.
GameObject* MakeItem(const ItemModel& m) {
    GameObject* root = GameObject::Create(std::string(m.name));
    root->AddComponent<BaseObject>();
    GameObject* body = GameObject::Create("body", &root->transform());
    // The box is centred on its own position, so it is raised by half its height: home_1001 is 1.2
    // high and sits at 0.6, with its foot at 0.
    body->transform().set_localPosition(Vector3(0.f, m.size.y / 2.f, 0.f));
    body->transform().set_localScale(m.size);
    body->AddComponent<eng::Renderer>()->material.color = m.color;
    return root;
}

// A flat card lying on the ground, hidden until the cell shows it.
GameObject* Tag(GameObject& cell, const char* name, float y, const Vector4& color) {
    GameObject* g = GameObject::Create(name, &cell.transform(), false);
    g->transform().set_localPosition(Vector3(0.f, y, 0.f));
    // A sprite stands upright in its own x-y plane; the quarter turn about x lays it flat, and its
    // local y then runs along the depth of the cell.
    g->transform().set_localEulerAngles(Vector3(90.f, 0.f, 0.f));
    // At 1.4 in a 1.5 cell, a gap of 0.1 remains between neighbouring cards, which makes the grid
    // visible.
    g->transform().set_localScale(Vector3(1.4f, 1.4f, 1.f));
    g->AddComponent<eng::SpriteRenderer>()->material.color = color;
    return g;
}

GameObject* MakeCell() {
    GameObject* g = GameObject::Create("EditorBgItem");
    // The component belongs on the root, because CreateCell looks for it on the object it gets
    // from the template.
    auto* cell = g->AddComponent<EditorBgItem>();
    cell->objTag_cell = Tag(*g, "objTag_cell", 0.01f, {0.36f, 0.42f, 0.5f, 1.f});
    cell->objTag_cell_white = Tag(*g, "objTag_cell_white", 0.01f, {0.85f, 0.85f, 0.88f, 0.55f});
    // The green and red cards lie 0.01 higher than the two cell cards, so they are drawn over them
    // without flicker. A rug, 0.06 high, still covers them except for a narrow rim.
    cell->objTag_green = Tag(*g, "objTag_green", 0.02f, {0.3f, 0.9f, 0.4f, 0.6f});
    cell->objTag_red = Tag(*g, "objTag_red", 0.02f, {0.95f, 0.25f, 0.25f, 0.6f});
    return g;
}

}  // namespace

// The span points into static data, so it stays valid for the whole run and may be kept.
std::span<const std::string_view> HomeItemModels() { return kModelNames; }

void RegisterHomeParts() {
    using eng::Resources;
    // The raid log, protection and repair dialogs, the follow list and the rows they copy.
    PanelRegistry::Register<UIHomeRestore>(&UIObject::panel_uihomerestore);
    PanelRegistry::Register<UIEnableProtect>(&UIObject::panel_uienableprotect);
    PanelRegistry::Register<UIHomePVPInfo>(&UIObject::panel_uihomepvpinfo);
    PanelRegistry::Register<UIHomeAttention>(&UIObject::panel_uihomeattention);
    EHomeInfoItem::RegisterTemplate();
    EHomeAttentionItem::RegisterTemplate();
    // The sea-map overview, the home level-up panel and the sea-change cloud (its animator first,
    // so that the animator's reset on showing comes before the cover starts).
    PanelRegistry::Register<UIHomeMap>(&UIObject::panel_uihomemap);
    PanelRegistry::Register<UIUpgrade_home>(&UIObject::panel_uiupgradehome);
    PanelRegistry::Register(&UIObject::panel_uiloadingcloud, [](eng::GameObject& panel) {
        panel.AddComponent<eng::Animator>();
        panel.AddComponent<UILoadingCloud>();
    });
    Resources::RegisterTemplate(HomeEditorLayout::kCellTemplate, MakeCell);
    // The paths are built like those of HomeEditorLayout::GetItemPath, for example
    // "LevelPrefab/home/home_1001"; both use kItemFolder, so a changed folder stays in step. The
    // builder keeps a reference to the table entry, which outlives the loop because kModels is
    // static.
    for (const ItemModel& m : kModels)
        Resources::RegisterTemplate(std::string(HomeEditorLayout::kItemFolder) + std::string(m.name),
                                    [&m] { return MakeItem(m); });
    // The layout editor and the home shop, with the rows they copy.
    PanelRegistry::Register<UIHomeEditor>(&UIObject::panel_uihomeeditor);
    PanelRegistry::Register<UIHomePVPShop>(&UIObject::panel_uihomepvpshop);
    // The rows are templates of their own, since the editor and the shop create one per entry.
    EHomeEditorItem::RegisterTemplate();
    EHomeShopItem::RegisterTemplate();
    EHomeUpgradeItem::RegisterTemplate();
}
