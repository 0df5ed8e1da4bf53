#pragma once
// Puts the SDK wrappers under the app root, each on its own object named after it: the
// attribution and social wrappers (which start their SDKs when they wake), the advertising
// start-up, the interstitial notifications and the native share hand-off.
#include "engine/scene/Transform.h"

void AddSdkWrappers(eng::Transform& appRoot);
