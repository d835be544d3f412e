// PlatformTest: a headless platform and an empty world, over a data folder of their own.
#pragma once

#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "engine/time.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace trellway {

class PlatformTest : public testing::Test {
 protected:
  static constexpr double kFrameSeconds = 0.02;

  void TearDown() override { EXPECT_EQ(FailureCount(), 0); }

  void Step() {
    world.Step(kFrameSeconds, [this] { platform.Poll(); });
  }

  void Wait(double seconds) {
    for (const double end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end;) Step();
  }

  TemporaryFolder folder;
  Platform platform{{.dataDir = folder.Path()}, Platform::Mode::Headless};
  World world;
  Entity owner;
};

}  // namespace trellway
