#pragma once
// The item info popup. Built so far: the goods form (title and text from the goods table,
// the goods icon) and its close by the close button or the backdrop.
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
    void Close();

    void Awake() override;
    void Start() override;

private:
    void BuildTree();
    static inline eng::ObjectPtr<UIMaterialIntro> _instance;
};
