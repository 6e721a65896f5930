// The script's tap-servant step: it taps a servant of the room where it stands, and a tap that something
// above the servant takes is not told as a tap on it.
#include <gtest/gtest.h>

#include "engine/testing/TestDriver.h"
#include "scene/house/HouseController.h"
#include "scene/house/HouseServant.h"
#include "scene/title/TitleDebug.h"
#include "support/HouseTest.h"
#include "tools/player/GameLogPrinter.h"
#include "tools/player/ServantStep.h"
#include "ui/DialogConductor.h"

namespace {

class ServantStepTest : public housetest::HouseTest {
 protected:
  void SetUp() override {
    HouseTest::SetUp();
    settle();
    // Owned servants with motions, so some come to the room.
    bool completed = false;
    title::TitleDebug::compData([&completed] { completed = true; });
    for (int n = 0; n < 600 && !completed; ++n) frame();
    ASSERT_TRUE(completed);
    rebuildHouse();
  }

  // Frames until a servant stands in the room, then a second for its fade-in, which turns its touch on.
  bool waitForServant() {
    for (int n = 0; n < 60 * 120; ++n) {
      frame();
      if (!controller()->getServant()->getPlacedMap().empty()) {
        frame(60);
        return !controller()->getServant()->getPlacedMap().empty();
      }
    }
    return false;
  }

  player::GameLogPrinter printer_;
};

TEST_F(ServantStepTest, TapsAServantWhereItStands) {
  ASSERT_TRUE(waitForServant());
  const size_t placed = controller()->getServant()->getPlacedMap().size();
  ASSERT_TRUE(player::tapVisitingServant(printer_));
  EXPECT_EQ(controller()->getServant()->getPlacedMap().size(), placed - 1);
  EXPECT_GE(printer_.find(0, "tap-servant: servant "), 0);
  EXPECT_GE(printer_.find(0, " tapped"), 0);
}

TEST_F(ServantStepTest, ATapTakenByADialogAboveIsNoTap) {
  ASSERT_TRUE(waitForServant());
  // The menu button: the menu's mask covers the room.
  engine::TestDriver::tap(engine::Vec2(70, 179));
  frame(60);
  ASSERT_EQ(DialogConductor::getInstance().getDialogs().size(), 1u);
  const size_t placed = controller()->getServant()->getPlacedMap().size();
  EXPECT_FALSE(player::tapVisitingServant(printer_));
  EXPECT_EQ(controller()->getServant()->getPlacedMap().size(), placed);
  EXPECT_GE(printer_.find(0, "did not take the tap"), 0);
}

}  // namespace
