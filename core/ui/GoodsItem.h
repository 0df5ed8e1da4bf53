#pragma once
// The goods icon: picture, background and "x" + count; a tap opens the goods' info popup.
// Copies come from the template "UI/GoodsItem".
#include <string>

#include "core/save/GoodsDat.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class GoodsItem : public eng::Component {
public:
    static constexpr const char* kTemplate = "UI/GoodsItem";

    eng::ObjectPtr<eng::Image> icon;
    eng::ObjectPtr<eng::Image> skillBg;  // background of skill icons
    eng::ObjectPtr<eng::Image> goodsBg;  // background of goods
    eng::ObjectPtr<eng::Text> count;
    int tempId = 0;  // free for the owner panel

    const GoodsDat& _dat() const { return _goods; }

    // Shows those goods: the goods table's icon ("Image/" for home items, else "Goods/"), or an
    // equipment id's icon ("Equip/"), and "x" + the count.
    void Set(const GoodsDat& dat);
    // A picture and "x" + count (no text for a count of 0 or less), on the goods background.
    void Set(const std::string& sprite, int p_count);
    // A skill picture on the skill background, without a count.
    void SetSkill(const std::string& sprite);

    void Start() override;
    void OnClick();

    // Registers the template "UI/GoodsItem".
    static void RegisterTemplate();

private:
    GoodsDat _goods;
};
