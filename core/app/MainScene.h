#pragma once
// The game's scene set-up. BuildMainScene registers the scenes: "Main", whose builder is
// BuildAppRoot, and the two empty scenes "null1" and "null2" that the app root swaps between to
// discard a level. The panel classes and object templates are registered before it, by the
// game's set-up (game/SetUpGame.h), which calls RegisterFrameworkParts for this folder.
//
// After Engine::LoadScene("Main"), ConfigLoadMgr::failedTable() names the configuration table
// that stopped the start-up ("" when every table loaded); the app should then say so and stop.
#include <functional>
#include <string>

namespace eng {
class GameObject;
}

void BuildMainScene();

// The app root "Global" and everything under it, in wake order: the app root, the analytics
// hub, the data manager (loads the tables, makes the empty record), the per-player extras, the
// server client, the rewarded-video flow, the ranked ladder, audio, effects, the version holder,
// the cameras, and the canvas with the UI root, the 67 panel objects and the black curtain.
// Links are set before anything wakes.
eng::GameObject* BuildAppRoot();

// The long-lived objects of later subsystems (the run manager, the hero, the battle camera ...)
// join the app root through parts: each builder runs, in registration order, once the canvas and
// its panels exist and before anything wakes, with the app root's object. Registering a name
// again replaces its builder.
using AppRootPart = std::function<void(eng::GameObject& root)>;
void RegisterAppRootPart(std::string name, AppRootPart part);

// Registers the framework's panel classes (toast, reward popup) and the object templates it
// creates ("Other/CoinFake", "Other/DiamondFake", "UI/GoodsItem" and the "Effect/" templates of
// resources/Effect/effects.json). False, with an error logged, when the effect list cannot be read.
bool RegisterFrameworkParts();
