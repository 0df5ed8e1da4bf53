/*
 * Registers, under resource paths, the factories that build each pickup's object tree. The goods
 * share one builder that varies by type and model sprite, while the pill has its own, without an
 * icon child.
 */
#include "battle/pickups/PickupTemplates.h"

#include <string>

#include "battle/pickups/GoldJump.h"
#include "battle/pickups/PillJump.h"
#include "engine/anim/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"

namespace {
eng::GameObject* MakeModel(eng::GameObject& root, const std::string& sprite) {
    eng::GameObject* model = eng::GameObject::Create("coin", &root.transform());
    // Without a sprite the child is still made, but bare, so coin is set for each type of goods.
    if (!sprite.empty()) model->AddComponent<eng::SpriteRenderer>()->sprite = sprite;
    return model;
}

void RegisterGoods(const std::string& path, const std::string& name, ResourceType type, const std::string& modelSprite) {
    // Captured by value because the factory may run after this call and its reference parameters
    // are gone.
    eng::Resources::RegisterTemplate(path, [name, type, modelSprite] {
        eng::GameObject* root = eng::GameObject::Create(name);
        auto* pickup = root->AddComponent<GoldJump>();
        pickup->type = type;
        pickup->coin = MakeModel(*root, modelSprite);
        eng::GameObject* iconObj = eng::GameObject::Create("icon", &root->transform());
        // Left without a sprite: GoldJump fills it once the goods are known, in Start or
        // set_homeEleID.
        pickup->icon = iconObj->AddComponent<eng::SpriteRenderer>();
        return root;
    });
}
}  // namespace

void RegisterPickupTemplates() {
    RegisterGoods("Other/Coin", "Coin", ResourceType::Coin, "Goods/goods_1001");
    RegisterGoods("Other/Equip", "Equip", ResourceType::Equip, "");
    RegisterGoods("Other/Material", "Material", ResourceType::Materail, "");
    RegisterGoods("Other/HomeEle", "HomeEle", ResourceType::HomeEle, "");
    eng::Resources::RegisterTemplate("Other/pill", [] {
        eng::GameObject* root = eng::GameObject::Create("pill");
        root->AddComponent<PillJump>()->coin = MakeModel(*root, "Image/pill");
        return root;
    });
}
