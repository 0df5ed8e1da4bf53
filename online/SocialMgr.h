#pragma once
// The social SDK wrapper. Built so far: Share, the share-link dialog with the app's store page
// as the link (words 452 and 453 as title and description). A completed share without a post
// id pays today's share prize once (10 diamonds, shown and saved) and sends analytics 38 once
// per install; a cancel or an error only reaches the log.
#include <string>

#include "engine/platform/SocialService.h"

class SocialMgr {
public:
    // The app's store page (a setting of the build).
    static inline std::string storePageAddress = "https://example.invalid/skarvel";
    static constexpr int kSharePrizeDiamonds = 10;

    static void Share();
    static void ShareCallback(const eng::ShareResult& result);
};
