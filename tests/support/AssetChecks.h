#pragma once
// Screen tests end with this: every picture and animation file the screen asked for exists or is listed
// in the sizes manifest (or has a description), so the manifest stays complete.
#include <gtest/gtest.h>

#include "engine/render/AssetReport.h"

namespace testsupport {

inline void expectNoMissingAssets() {
  const engine::AssetReport report = engine::AssetReport::collect();
  EXPECT_TRUE(report.empty()) << report.format();
}

}  // namespace testsupport
