// Every test program finds the assets in the source tree and writes only into a temporary folder.
#include <gtest/gtest.h>

#include <memory>

#include "engine/files/FileUtils.h"
#include "support/TempFolder.h"

namespace {

class EngineEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    writable_ = std::make_unique<testsupport::TempFolder>();
    auto& files = engine::FileUtils::getInstance();
    files.setDefaultResourceRootPath(WUMBLETON_SOURCE_DIR "/Resources/");
    files.setWritablePath(writable_->path());
  }
  void TearDown() override { writable_.reset(); }

 private:
  std::unique_ptr<testsupport::TempFolder> writable_;
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new EngineEnvironment);

}  // namespace
