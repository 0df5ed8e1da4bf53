/*
 * Moves a picture upward and removes it when the move ends, and registers the templates that
 * create such pictures.
 */
#include "core/world/DropFake.h"

#include <string>

#include "engine/anim/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/time/Engine.h"
#include "engine/tween/Tween.h"

void DropFake::Start() {
    // Rise and removal share lifeTime: from y = 2 the picture reaches 3.5 after 0.6 s, just as it
    // is destroyed.
    eng::Tween::MoveY(transform(), transform().position().y + riseHeight, lifeTime).SetEase(eng::Ease::OutQuad);
    eng::Destroy(&gameObject(), lifeTime);
}

void DropFake::RegisterTemplates() {
    auto factory = [](std::string name, std::string sprite) {
        // The closure owns both strings, because the template is built after this function has
        // returned.
        return [name = std::move(name), sprite = std::move(sprite)] {
            eng::GameObject* go = eng::GameObject::Create(name);
            go->AddComponent<eng::SpriteRenderer>()->sprite = sprite;
            go->AddComponent<DropFake>();
            return go;
        };
    };
    eng::Resources::RegisterTemplate("Other/CoinFake", factory("CoinFake", "Goods/goods_1001"));
    eng::Resources::RegisterTemplate("Other/DiamondFake", factory("DiamondFake", "Goods/goods_1002"));
}
