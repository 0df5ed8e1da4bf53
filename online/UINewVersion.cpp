/*
 * Builds a panel that covers the screen with a single button leading to the store page. Awake
 * creates the widgets, Start connects the button, and a click reads the address from the settings
 * and hands it to the device. The address is not kept, so each click loads and parses the setting
 * again.
 */
#include "online/UINewVersion.h"

#include "core/ui/UGUIEventListener.h"
#include "core/ui/UiWidgets.h"
#include "engine/codec/Json.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/scene/Resources.h"

void UINewVersion::Awake() {
    // A linked button means the panel already has its layout, so nothing is built a second time.
    if (btGet) return;
    // A dim cover that takes every tap, so nothing under the panel can be reached.
    if (!GetComponent<eng::Image>()) widgets::Picture(gameObject(), {0.f, 0.f, 0.f, 0.75f}, true);
    eng::GameObject* box = widgets::Rect(transform(), "Box", {820.f, 560.f});
    widgets::Picture(*box, {0.12f, 0.16f, 0.24f, 1.f});
    widgets::WordLabel(*widgets::Rect(box->transform(), "Title", {760.f, 90.f}, {0.f, 200.f}), kTitleWord, 52);
    widgets::WordLabel(*widgets::Rect(box->transform(), "Message", {740.f, 220.f}, {0.f, 30.f}), kMessageWord, 38);
    btGet = widgets::WordButton(box->transform(), "Bt_Get", {360.f, 110.f}, {0.f, -190.f}, kGetWord);
}

void UINewVersion::Start() {
    if (btGet) UGUIEventListener::Get(*btGet)->onPointerClickNoParameter.AddListener(this, &UINewVersion::BtGetCallback);
}

std::string UINewVersion::StoreAddress() {
    const auto text = eng::Resources::LoadText("Settings/Store");
    if (!text) return {};
    auto json = eng::ParseJson(*text);
    // The tests run from left to right, and each one makes the next valid: the member is looked up
    // after the root is known to be an object, and its type is tested after it is known to exist.
    if (!json || !json->is_object() || !json->contains("storeUrl") || !(*json)["storeUrl"].is_string()) return {};
    return (*json)["storeUrl"].get<std::string>();
}

void UINewVersion::BtGetCallback() {
    const std::string address = StoreAddress();
    if (address.empty()) {
        eng::Log::Error("UINewVersion: the setting Settings/Store holds no \"storeUrl\"");
        return;
    }
    eng::Device::OpenURL(address);
}
