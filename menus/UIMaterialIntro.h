#pragma once
// The item info popup: a goods item (title and text from the goods table, the goods icon) or a
// home item (no title, its tip, its picture without a count). The close button and the backdrop
// close it. Goods without a row (equipment) show their equipment row's words, any other
// unknown id empty texts; the popup stays closable.
#include "core/config/Configs.h"
#include "core/save/GoodsDat.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

class GoodsItem;

class UIMaterialIntro : public eng::Component {
public:
    static UIMaterialIntro* Instance() { return _instance.get(); }

    eng::ObjectPtr<eng::GameObject> btClose;
    eng::ObjectPtr<eng::GameObject> objBg;  // the dimmed backdrop
    eng::ObjectPtr<eng::Text> title;
    eng::ObjectPtr<eng::Text> intro;
    eng::ObjectPtr<GoodsItem> item;  // the picture

    // Shows the popup for those goods: the goods row's name and tip words (empty for an id
    // without a row, such as equipment) and the goods icon.
    void Init(const GoodsDat& dat);
    void Init(const HomeEditorItemConfig& p_config);
    void Close();

    void Awake() override;
    void Start() override;

private:
    void BuildTree();
    static inline eng::ObjectPtr<UIMaterialIntro> _instance;
};
