#pragma once
// The shape the three cosmetics rows share (skins, blood bars, footprints): a toggle in its
// page's group, one or two icons, the price with its currency mark, the state buttons and the
// texts. Each row kind says what owning, being selected, selecting and unlocking mean.
//
// Set: the toggle joins the group; currency 1 or 2 shows the price with "Goods/diamond" or
// "Goods/skin_piece_ic", currency 0 greys the buy button out and shows the get-path text instead;
// icons, price and name; the row kind's own start (its selected row is switched on and
// selected); RefreshState.
// RefreshState: btSelected when selected, else btBuy when not owned; an owned, unselected row
// shows no button and a tap on the row selects it.
// BtBuyCallback: the row kind's own refusal first (a skin of a hero not owned); currency 0 stops;
// currency 2 checks and takes skin chips, currency 1 diamonds (a lack shows its prompt and
// stops); then unlock, toggle on, select, refresh, save.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

class UIHeroSkin;

class ECosmeticItem : public eng::Component {
public:
    eng::ObjectPtr<eng::Toggle> selfToggle;
    eng::ObjectPtr<eng::Image> iconCurrency;
    eng::ObjectPtr<eng::GameObject> btSelect, btSelected, btBuy;
    eng::ObjectPtr<eng::Text> textPrice, textName, textGetPath;
    eng::ObjectPtr<UIHeroSkin> uiHeroSkin;

    void RefreshState();
    virtual void BtSelectCallback() = 0;
    void BtSelectedCallback() {}
    void BtBuyCallback();
    void BtToggleCallback(bool on);

    void Start() override;

    virtual bool Owned() const = 0;
    virtual bool Selected() const = 0;

protected:
    // Steps 1 to 3 of Set, shared by the three kinds.
    void SetCommon(eng::ToggleGroup* group, UIHeroSkin& panel, int currency, int price, int nameWord);
    virtual int currency() const = 0;
    virtual int price() const = 0;
    // False stops a purchase before anything is checked or taken.
    // (a refusal shows its own prompt)
    virtual bool MayBuy() { return true; }
    virtual void Unlock() = 0;
    virtual void Select() = 0;

    // The row's widget tree under `root`, with one icon (second null) or two side by side.
    static void BuildRow(eng::GameObject& root, ECosmeticItem& item, eng::ObjectPtr<eng::Image>& first,
                         eng::ObjectPtr<eng::Image>* second);
};
