#pragma once
// Equips the three ranked opponents built by the battle rig (an app-root part, see
// MainScene.h): each gets its overhead bar ("UI/HeroHpBar" on the canvas) and a navigation
// agent (disabled until the opponent stands in the hero's room). Registered before the
// actor-data parts, which give them their skill records.
namespace eng {
class GameObject;
}

void BuildVirtualPlayerRig(eng::GameObject& root);
