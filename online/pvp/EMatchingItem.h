#pragma once
// One participant slot of the matching panel: a waiting spinner, or the participant's skin
// picture, name and dan group (badge, star icons, dan name).
//   Loading(true): the spinner shown, picture and name switched off, the dan group hidden;
//   Loading(false): only the spinner hidden.
//   SetRole(dat): the spinner hidden; picture and name on; name = dat.name; the dan group shown;
//     picture "Image/" + the skin row's icon at its native size; badge "Image/" + the dan row's
//     icon; star icon i shown while i < dat.star (the raw count); the dan name of dat.star.
// A skin or dan without a row keeps the previous picture or badge (logged).
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct PvpVirtualPlayerDat;

class EMatchingItem : public eng::Component {
public:
    static constexpr int kStarIcons = 3;

    eng::ObjectPtr<eng::GameObject> loading;
    eng::ObjectPtr<eng::Image> role;
    // Its parent object groups badge, stars and dan name.
    eng::ObjectPtr<eng::Image> imageDan;
    eng::ObjectPtr<eng::Text> textName;
    eng::ObjectPtr<eng::Text> textDan;
    // Parent of the star icons.
    eng::ObjectPtr<eng::GameObject> starParent;

    void Loading(bool on);
    void SetRole(const PvpVirtualPlayerDat& dat);

    // A slot named `name` under `parent` at `pos`, with its widgets.
    static EMatchingItem* Build(eng::Transform& parent, const std::string& name, eng::Vector2 pos);

private:
    void ShowDanGroup(bool shown);
};
