#pragma once
// Runs a callback on behalf of the frame loop: whatever it throws is logged and goes no
// further, so one failing handler cannot stop the frame. The context words name the call.
#include <exception>

#include "engine/platform/Log.h"

namespace eng {

template <class F, class... Context>
bool Guarded(F&& f, const Context&... context) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        Log::Error(context..., " threw: ", e.what());
    } catch (...) {
        Log::Error(context..., " threw an unknown exception");
    }
    return false;
}

}  // namespace eng
