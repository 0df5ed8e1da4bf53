/*
 * Builds the sea chart in code when the panel wakes: a dark backdrop, the chart with the boat's
 * mark on it, and the back button, whose click hides the panel. Showing the panel again rebuilds
 * nothing and only raises it above the main menu.
 */
#include "home/UIHomeMap.h"

#include "core/ui/UGUIEventListener.h"
#include "core/ui/UiWidgets.h"
#include "home/MapItemScale.h"
#include "home/UIHome.h"

void UIHomeMap::Awake() { BuildTree(); }

void UIHomeMap::OnEnable() { UIHome::RaiseAboveMainMenu(transform()); }

void UIHomeMap::BuildTree() {
    using namespace widgets;
    Picture(*Fill(transform(), "Bg"), {0.f, 0.f, 0.f, 0.75f}, true);
    // The chart, drawn at half size; the own boat's mark keeps its size through MapItemScale.
    eng::GameObject* chart = Rect(transform(), "Chart", {900.f, 1500.f});
    Picture(*chart, {0.16f, 0.42f, 0.62f, 1.f}, false, "Image/home_map");
    // The mark is two nested objects: selfBoat holds the place on the chart and the 0.5 scale,
    // icon holds the picture.
    selfBoat = Rect(chart->transform(), "SelfBoat", {120.f, 120.f}, {0.f, -300.f});
    selfBoat->transform().set_localScale(eng::Vector3(0.5f, 0.5f, 1.f));
    icon = Rect(selfBoat->transform(), "Icon", {120.f, 120.f});
    Picture(*icon, {0.95f, 0.85f, 0.35f, 1.f}, false, "Image/home_map_self");
    selfBoat->AddComponent<MapItemScale>()->item = icon;
    btBack = WordButton(transform(), "BtBack", {300.f, 100.f}, {0.f, -820.f}, 3200, {0.35f, 0.35f, 0.4f, 1.f});
    UGUIEventListener::Get(*btBack)->onPointerClickNoParameter.AddListener(this, &UIHomeMap::BtBackCallback);
}
