/*
 * Creates a participant slot in code and switches it between waiting and filled. Build stores the
 * created widgets in the item's pointers; Loading and SetRole then work through those pointers and
 * skip unset ones. Neither creates or destroys anything, so a slot can be emptied and filled
 * repeatedly.
 */
#include "online/pvp/EMatchingItem.h"

#include <string>

#include "core/config/ConfigLoadMgr.h"
#include "core/ui/UiWidgets.h"
#include "engine/platform/Log.h"
#include "online/pvp/PvpMgr.h"
#include "player/hero/PvpVirtualPlayerDat.h"

EMatchingItem* EMatchingItem::Build(eng::Transform& parent, const std::string& name, eng::Vector2 pos) {
    using namespace widgets;
    eng::GameObject* slot = Rect(parent, name, {220.f, 460.f}, pos);
    Picture(*slot, {0.12f, 0.14f, 0.22f, 1.f});
    auto* item = slot->AddComponent<EMatchingItem>();
    eng::Transform& t = slot->transform();

    item->role = Picture(*Rect(t, "Role", {200.f, 260.f}, {0.f, 80.f}), {1.f, 1.f, 1.f, 1.f});
    item->textName = Label(*Rect(t, "TextName", {210.f, 50.f}, {0.f, -75.f}), 30);

    eng::GameObject* danGroup = Rect(t, "Dan", {210.f, 120.f}, {0.f, -165.f});
    item->imageDan = Picture(*Rect(danGroup->transform(), "ImageDan", {60.f, 60.f}, {-70.f, 20.f}), {1.f, 1.f, 1.f, 1.f});
    eng::GameObject* stars = Rect(danGroup->transform(), "Stars", {120.f, 40.f}, {30.f, 20.f});
    item->starParent = stars;
    // Three icons of width 34 sit at -40, 0 and 40, which leaves gaps of 6.
    for (int i = 0; i < kStarIcons; ++i)
        Picture(*Rect(stars->transform(), "Star" + std::to_string(i), {34.f, 34.f}, {-40.f + 40.f * static_cast<float>(i), 0.f}),
                {1.f, 0.85f, 0.2f, 1.f}, false, "Image/star");
    item->textDan = Label(*Rect(danGroup->transform(), "TextDan", {210.f, 44.f}, {0.f, -35.f}), 26);

    item->loading = Rect(t, "Loading", {120.f, 120.f}, {0.f, 40.f});
    Picture(*item->loading, {0.6f, 0.7f, 1.f, 0.8f}, false, "Image/loading");
    return item;
}

// The group has no pointer of its own and is found as the badge's parent, so the badge must stay a
// direct child of the group.
void EMatchingItem::ShowDanGroup(bool shown) {
    if (!imageDan) return;
    if (eng::Transform* group = imageDan->transform().parent()) group->gameObject().SetActive(shown);
}

void EMatchingItem::Loading(bool on) {
    if (loading) loading->SetActive(on);
    // Switching the spinner off does not bring back the picture, name or dan group; SetRole does
    // that.
    if (!on) return;
    if (role) role->set_enabled(false);
    if (textName) textName->set_enabled(false);
    ShowDanGroup(false);
}

void EMatchingItem::SetRole(const PvpVirtualPlayerDat& dat) {
    if (loading) loading->SetActive(false);
    if (role) role->set_enabled(true);
    if (textName) {
        textName->set_enabled(true);
        textName->set_text(dat.name);
    }
    ShowDanGroup(true);

    if (const RoleSkinConfig* skin = ConfigLoadMgr::skinConfigMgr.GetData(dat.skinID)) {
        if (role) {
            role->set_sprite("Image/" + std::string(skin->icon));
            // The native size comes from the sprite, so it is applied after the new one is set.
            role->SetNativeSize();
        }
    } else {
        eng::Log::Error("EMatchingItem: no RoleSkinConfig row for skin ", dat.skinID);
    }

    if (starParent) {
        int i = 0;
        // Relies on the children being in the order they were built. With 2 stars, icons 0 and 1
        // show and icon 2 hides; 0 hides all three, and 3 or more shows all.
        for (eng::Transform* star : starParent->transform().children()) star->gameObject().SetActive(i++ < dat.star);
    }

    const DanConfig* dan = ConfigLoadMgr::danConfigMgr.GetData(dat.dan);
    if (!dan) {
        eng::Log::Error("EMatchingItem: no DanConfig row for dan ", dat.dan);
        // Leaving here skips only the badge and dan name; the picture, name and stars are already
        // set. A missing skin row, by contrast, does not stop the method.
        return;
    }
    if (imageDan) imageDan->set_sprite("Image/" + std::string(dan->icon));
    if (textDan) textDan->set_text(PvpMgr::DanName(*dan, dat.star));
}
