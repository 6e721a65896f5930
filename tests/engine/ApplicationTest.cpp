/*
 * Runs a recording subclass of Application through a launch and checks the order of its hooks in
 * one log: context attributes first, then the launch, then what the test driver sends. The value
 * returned by the launch hook decides whether run() gives 0 or 1, and getInstance() points to the
 * app only while the object lives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/GLView.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testsupport::EngineTest;

class RecordingApp : public Application {
 public:
  explicit RecordingApp(bool launches) : launches_(launches) {}
  bool applicationDidFinishLaunching() override {
    log.push_back("launched");
    return launches_;
  }
  void applicationDidEnterBackground() override { log.push_back("background"); }
  void applicationWillEnterForeground() override { log.push_back("foreground"); }
  void initGLContextAttrs() override {
    log.push_back("attrs");
    GLContextAttrs attrs;
    attrs.depthBits = 16;
    GLView::setGLContextAttrs(attrs);
  }

  std::vector<std::string> log;

 private:
  bool launches_;
};

class ApplicationTest : public EngineTest {};

TEST_F(ApplicationTest, RunCallsTheHooksAndTheDriverSendsBackgroundAndForeground) {
  RecordingApp app(true);
  EXPECT_EQ(Application::getInstance(), &app);
  EXPECT_EQ(app.run(), 0);
  EXPECT_EQ(GLView::getGLContextAttrs().depthBits, 16);
  TestDriver::sendBackground();
  TestDriver::sendForeground();
  EXPECT_EQ(app.log, (std::vector<std::string>{"attrs", "launched", "background", "foreground"}));
  // The attributes belong to GLView as a whole, not to the app, so later tests would otherwise
  // inherit the 16 depth bits.
  GLView::setGLContextAttrs(GLContextAttrs());
}

TEST_F(ApplicationTest, AFailedLaunchIsReportedAndTheAppGoesWithItsObject) {
  {
    RecordingApp app(false);
    EXPECT_EQ(app.run(), 1);
  }
  EXPECT_EQ(Application::getInstance(), nullptr);
  TestDriver::sendBackground();  // nothing to call: no crash
}

}  // namespace
