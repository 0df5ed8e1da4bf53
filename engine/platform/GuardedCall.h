#pragma once
// Guarded for the frame loop's calls on behalf of an object: whatever the call throws is logged
// as "<what> of '<name>' threw: ..." and goes no further; the name is read only then.
#include <exception>

#include "engine/platform/Log.h"

namespace eng {

template <class F, class Named>
bool GuardedCall(F&& f, const char* what, const Named& named) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        Log::Error(what, " of '", named.name(), "' threw: ", e.what());
    } catch (...) {
        Log::Error(what, " of '", named.name(), "' threw an unknown exception");
    }
    return false;
}

}  // namespace eng
