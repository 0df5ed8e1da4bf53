#pragma once
// The SDK settings of the build, read from text resources holding a JSON object:
//   "Settings/Sdk"   "adAppKey", the advertising SDK's application key, 8 hexadecimal digits;
//                    "attributionDevKey", the attribution SDK's developer key, 22 letters and digits;
//   "Settings/Store" "storeUrl", the app's store page, an http or https address (the one the
//                    new-version panel opens).
// Keys are secrets of the build: they live in that file only and are never logged. Each getter
// reads the file again (start-up and a share are the only callers) and gives "" when the
// setting is missing or malformed, after one error line that names the setting, not its value.
#include <string>

class SdkSettings {
public:
    static constexpr const char* kResource = "Settings/Sdk";
    static constexpr const char* kStoreResource = "Settings/Store";

    static std::string AdAppKey();
    static std::string AttributionDeveloperKey();
    static std::string StorePageAddress();
};
