#pragma once
// Three small components that follow the normal/hell mode anywhere on screen. Each subscribes to
// GameDataMgr::eventHellChapter at its first activation (running once at once):
//   TextHellChapterEvent:        text = word id_hell in hell mode, word id_normal otherwise;
//   ImageEnableHellChapterEvent: the image is drawn only in hell mode, then native size;
//   ImageHellChapterEvent:       with sprite_normal set, the hell or normal sprite by mode; without
//                                it the image is not drawn at all; then native size.
// The text and image ones take the text or image of their own object when none is linked.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class TextHellChapterEvent : public eng::Component {
public:
    eng::ObjectPtr<eng::Text> textCom;
    int id_normal = 0;
    int id_hell = 0;

    void EventHellChapterCallback();
    void Start() override;
};

class ImageEnableHellChapterEvent : public eng::Component {
public:
    eng::ObjectPtr<eng::Image> imageCom;

    void EventHellChapterCallback();
    void Start() override;
};

class ImageHellChapterEvent : public eng::Component {
public:
    eng::ObjectPtr<eng::Image> imageCom;
    std::string sprite_normal;
    std::string sprite_hell;

    void EventHellChapterCallback();
    void Start() override;
};
