/*
 * Prepares the share text in Start and opens the native share sheet on request.
 */
#include "online/Rank_grade_shareMgr.h"

#include <string>

#include "core/config/WordTranslation.h"
#include "engine/platform/Log.h"
#include "online/SdkSettings.h"

void Rank_grade_shareMgr::Start() {
    _instance = this;
    if (nativeShare && nativeShare->text.empty()) {
        const std::string address = SdkSettings::StorePageAddress();
        nativeShare->text = WordTranslation::GetWord(kShareTextWord);
        // The address is appended only when the setting gives one, so the text never ends in a
        // bare space added here.
        if (!address.empty()) nativeShare->text += " " + address;
    }
}

void Rank_grade_shareMgr::Share() {
    if (!nativeShare) {
        eng::Log::Error("Rank_grade_shareMgr: no native share component is linked");
        return;
    }
    nativeShare->ShareButton();
}
