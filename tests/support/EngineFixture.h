#pragma once
// A fresh engine per test, with a fixed random seed and the log captured.
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/time/Engine.h"

namespace test {

class EngineTest : public ::testing::Test {
protected:
    EngineTest() { eng::Random::InitState(1234); }

    // The engine goes before the derived fixture's members, so teardown callbacks never see them dead.
    void TearDown() override { engine.reset(); }

    void Step(int frames = 1) { engine->RunFrames(frames); }
    void RunFor(float seconds) { engine->RunFor(seconds); }

    eng::LogCapture log;
    std::unique_ptr<eng::Engine> engine = std::make_unique<eng::Engine>();
};

}  // namespace test
