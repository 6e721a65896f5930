/*
 * Points the engine at the test fixtures for one test, draws the running scene into an owned frame
 * and compares colours within a tolerance.
 */
#include "render/RenderTest.h"

#include <cstdlib>
#include <memory>

#include "engine/2d/TextureCache.h"

namespace rendertest {

void RenderTest::SetUp() {
  EngineTest::SetUp();
  auto& files = engine::FileUtils::getInstance();
  // Saved before the change, because the file layer is a singleton and would carry the fixture
  // paths into later tests.
  savedSearchPaths_ = files.getSearchPaths();
  files.setSearchPaths({fixture(""), files.getDefaultResourceRootPath()});
  engine::TextureCache::getInstance()->reloadManifest();
}

void RenderTest::TearDown() {
  frame_.reset();
  engine::FileUtils::getInstance().setSearchPaths(savedSearchPaths_);
  EngineTest::TearDown();
}

// Replaces the previous frame, so a reference from an earlier call dangles. `pixel` and `at` read
// this frame and need a call here first.
engine::Renderer& RenderTest::render() {
  const engine::Size size = engine::Renderer::viewFrameSize();
  frame_ = std::make_unique<engine::Renderer>(static_cast<int>(size.width), static_cast<int>(size.height));
  frame_->renderRunningScene();
  return *frame_;
}

::testing::AssertionResult near(const engine::Color4B& a, const engine::Color4B& e, int tolerance) {
  // Channels are subtracted as int, so 0 - 3 gives -3 and does not wrap.
  const bool ok = std::abs(a.r - e.r) <= tolerance && std::abs(a.g - e.g) <= tolerance &&
                  std::abs(a.b - e.b) <= tolerance && std::abs(a.a - e.a) <= tolerance;
  if (ok) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "colour (" << int(a.r) << ", " << int(a.g) << ", " << int(a.b) << ", "
                                       << int(a.a) << ") is not near (" << int(e.r) << ", " << int(e.g) << ", "
                                       << int(e.b) << ", " << int(e.a) << ")";
}

}  // namespace rendertest
