/*
 * Switches texts and images between their normal and hell looks whenever eventHellChapter is
 * raised. Each component subscribes in Start and reads the mode afresh from the record in its
 * callback, so none of them stores it.
 */
#include "menus/HellChapterEvents.h"

#include "core/config/WordTranslation.h"
#include "core/save/GameDataMgr.h"

namespace {

// Only the value 1 counts as hell; without a manager the normal look is used.
bool Hell() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    return mgr && mgr->gameData.isHellChapter() == 1;
}

}  // namespace

void TextHellChapterEvent::Start() {
    // A component assigned beforehand is kept; the own object is searched only when the field is
    // empty.
    if (!textCom) textCom = GetComponent<eng::Text>();
    GameDataMgr::eventHellChapter.AddListener(this, &TextHellChapterEvent::EventHellChapterCallback, true);
}

void TextHellChapterEvent::EventHellChapterCallback() {
    if (textCom) textCom->set_text(WordTranslation::GetWord(Hell() ? id_hell : id_normal));
}

void ImageEnableHellChapterEvent::Start() {
    if (!imageCom) imageCom = GetComponent<eng::Image>();
    GameDataMgr::eventHellChapter.AddListener(this, &ImageEnableHellChapterEvent::EventHellChapterCallback, true);
}

void ImageEnableHellChapterEvent::EventHellChapterCallback() {
    if (!imageCom) return;
    imageCom->set_enabled(Hell());
    imageCom->SetNativeSize();
}

void ImageHellChapterEvent::Start() {
    GameDataMgr::eventHellChapter.AddListener(this, &ImageHellChapterEvent::EventHellChapterCallback, true);
}

void ImageHellChapterEvent::EventHellChapterCallback() {
    if (!imageCom) return;
    // An empty normal sprite hides the image in both modes, even when sprite_hell is set.
    if (sprite_normal.empty()) {
        imageCom->set_enabled(false);
    } else {
        imageCom->set_enabled(true);
        imageCom->set_sprite(Hell() ? sprite_hell : sprite_normal);
    }
    // Comes after the sprite change, because the native size follows from the sprite now shown.
    imageCom->SetNativeSize();
}
