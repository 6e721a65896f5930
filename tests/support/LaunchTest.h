#pragma once
// Fixture for the game's start: a clean engine, a fresh writable folder without a database and a settings
// store of its own, Japan's time zone, the clock frozen in 2026 (when the sample data's trade "2" is open),
// the whole simulated Java side with its player defaults, the managers as at process start, and the ad
// polling thread held in its wait so that it posts nothing.
//
// Frames are stepped by the test. Before and after each frame the fixture waits for the Java thread and
// for the title's build thread, so whatever they post reaches the next frame, as in the player.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AppDelegate.h"
#include "support/EngineTest.h"
#include "support/FixedTimeZone.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/TempDatabase.h"
#include "support/TempSettings.h"

class BaseScene;
class Dialog;
class TouchSprite;

namespace engine {
class Node;
}  // namespace engine

namespace launchtest {

// 2026-05-28 05:26:40 in Japan.
constexpr std::time_t kNow = 1780000000;

class LaunchTest : public testsupport::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The managers and the simulated Java side as at process start; the save stays.
  void startProcess();
  // Makes the application object and runs its launch.
  void launch();
  AppDelegate& app() { return *app_; }

  // One frame, with the Java thread's and the build thread's posts waited for before and after.
  void frame(int frames = 1);
  // Frames until `done` holds; false when it did not within `maxFrames`.
  bool frameUntil(const std::function<bool()>& done, int maxFrames = 600);

  // The running screen when it is a T (null during a transition).
  template <class T>
  static T* running() {
    return dynamic_cast<T*>(runningBase());
  }
  static BaseScene* runningBase();

  // Launches and runs to the title, settled, with its entry fade over.
  void launchToTitle();
  // Taps the middle of the screen.
  static void tapScreen();
  // Launches, taps the title and runs to the house.
  bool startToHouse();

  // The back key past the device-key guard.
  void pressBack();

  // The dialogs open through the presenter.
  static std::vector<Dialog*> openDialogs();
  // The touch sprites under the node, in tree order.
  static std::vector<TouchSprite*> touchSprites(engine::Node* node);
  // Taps the sprite where it stands on screen and lets its click run.
  void tapSprite(TouchSprite* sprite);

  // The collections read from the cloud, in order ("msg", "item", "house"...).
  static std::vector<std::string> cloudReads();

  // The lines of the game's log that start with `prefix`, in order.
  std::vector<std::string> logLines(const std::string& prefix) const;
  void clearLog();

  ManualClock clock_{kNow};

 private:
  class HeldSleep;

  LogCapture log_;
  size_t logStart_ = 0;  // lines before it were cleared
  FixedTimeZone zone_;
  testsupport::TempDatabase database_{false};
  testsupport::TempSettings settings_;
  std::shared_ptr<HeldSleep> adSleep_;
  std::unique_ptr<AppDelegate> app_;
};

}  // namespace launchtest
