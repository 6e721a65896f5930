#pragma once
// Fixture of the rendering tests: a clean engine whose search paths are the test fixtures, then the
// app's Resources; helpers to render the running scene and read pixels (y from the top of the frame).
#include <memory>
#include <string>
#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

namespace rendertest {

inline std::string fixture(const std::string& name) { return WUMBLETON_SOURCE_DIR "/tests/fixtures/" + name; }

class RenderTest : public testsupport::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Draws the running scene into a fresh frame of the view's size.
  engine::Renderer& render();
  engine::Color4B pixel(int x, int y) { return frame_->getPixel(x, y); }
  // A design point (y up) as a frame pixel of the default 750 × 1334 frame.
  engine::Color4B at(float x, float y) { return frame_->getPixel(static_cast<int>(x), 1334 - 1 - static_cast<int>(y)); }

 private:
  std::vector<std::string> savedSearchPaths_;
  std::unique_ptr<engine::Renderer> frame_;
};

// Colours as 8-bit RGBA compare with a small tolerance (filtering, rounding).
::testing::AssertionResult near(const engine::Color4B& actual, const engine::Color4B& expected, int tolerance = 3);

}  // namespace rendertest
