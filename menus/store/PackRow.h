#pragma once
// The widget tree shared by the gold and energy pack rows: a tappable card with the pack's
// icon, its title word, the amount it gives and its diamond price.
#include "core/ui/UiWidgets.h"
#include "engine/scene/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct PackRowWidgets {
    eng::GameObject* self = nullptr;
    eng::Text* count = nullptr;
    eng::Text* price = nullptr;
    eng::Text* tip = nullptr;
    eng::Image* icon = nullptr;
};

inline PackRowWidgets BuildPackRow(eng::GameObject& root, eng::Color cardColour) {
    using namespace widgets;
    PackRowWidgets w;
    eng::RectTransform::Of(root).set_sizeDelta({320.f, 420.f});
    Picture(root, cardColour, true);
    w.self = &root;
    eng::Transform& t = root.transform();
    w.tip = Label(*Rect(t, "Tip", {300.f, 60.f}, {0.f, 170.f}), 32);
    w.icon = Picture(*Rect(t, "Icon", {180.f, 180.f}, {0.f, 40.f}), {1.f, 1.f, 1.f, 1.f});
    w.count = Label(*Rect(t, "Count", {300.f, 60.f}, {0.f, -90.f}), 40);
    eng::GameObject* priceBar = Rect(t, "PriceBar", {280.f, 80.f}, {0.f, -165.f});
    Picture(*priceBar, {0.2f, 0.55f, 0.3f, 1.f});
    Picture(*Rect(priceBar->transform(), "Diamond", {50.f, 50.f}, {-80.f, 0.f}), {0.4f, 0.8f, 1.f, 1.f}, false,
            "Goods/goods_1002");
    w.price = Label(*Rect(priceBar->transform(), "Price", {180.f, 70.f}, {30.f, 0.f}), 38);
    return w;
}

// The buy popup shared by both pack kinds: a dimmed screen, a box with the title, a copy of the
// pack's row as its picture, the price, and the buy and close buttons.
struct BuyPopupWidgets {
    eng::GameObject* row = nullptr;
    eng::Text* title = nullptr;
    eng::Text* price = nullptr;
    eng::GameObject* btBuy = nullptr;
    eng::GameObject* btClose = nullptr;
};

inline constexpr int kWordBuy = 2711;
inline constexpr int kWordClose = 2712;

inline BuyPopupWidgets BuildBuyPopup(eng::GameObject& panel, const char* rowTemplate) {
    using namespace widgets;
    BuyPopupWidgets w;
    Picture(*Fill(panel.transform(), "Bg"), {0.f, 0.f, 0.f, 0.7f}, true);
    eng::GameObject* box = Rect(panel.transform(), "Box", {820.f, 900.f});
    Picture(*box, {0.14f, 0.16f, 0.24f, 0.98f});
    eng::Transform& b = box->transform();
    w.title = Label(*Rect(b, "TextTitle", {760.f, 90.f}, {0.f, 360.f}), 52);
    w.row = eng::Resources::Instantiate(rowTemplate, &b);
    if (w.row) eng::RectTransform::Of(*w.row).set_anchoredPosition({0.f, 60.f});
    eng::GameObject* priceBar = Rect(b, "Price", {300.f, 80.f}, {0.f, -210.f});
    Picture(*Rect(priceBar->transform(), "Diamond", {56.f, 56.f}, {-90.f, 0.f}), {0.4f, 0.8f, 1.f, 1.f}, false,
            "Goods/goods_1002");
    w.price = Label(*Rect(priceBar->transform(), "TextPrice", {200.f, 70.f}, {30.f, 0.f}), 42);
    w.btBuy = WordButton(b, "btBuy", {300.f, 110.f}, {-170.f, -340.f}, kWordBuy);
    w.btClose = WordButton(b, "btClose", {300.f, 110.f}, {170.f, -340.f}, kWordClose, {0.35f, 0.35f, 0.4f, 1.f});
    return w;
}
