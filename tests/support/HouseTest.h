#pragma once
// Fixture for the house: the game started as a player starts it (database built from the real scripts with
// its first-run rows, the sample master data and texts through the simulated cloud store, the clock frozen
// in 2026), run to the house and through the start of its entry sequence. The sample data keep event "2"
// open, so a first entry shows its start-reward alert; settle() closes what the entry shows.
#include <string>
#include <vector>

#include "support/LaunchTest.h"

class ItemRewardDialog;

namespace house {
class HouseController;
struct HouseParam;
class SceneHouse;
}  // namespace house

namespace housetest {

class HouseTest : public launchtest::LaunchTest {
 protected:
  void SetUp() override;

  static house::SceneHouse* house();
  static house::HouseController* controller();
  static house::HouseParam& param();

  // Frames until the entry sequence has run its first event check.
  void enterHouse();
  // Closes the open dialogs one after the other (what their closing opens too) until none is left.
  void settle();
  // Closes the dialog on top through its own button.
  void closeTopDialog();
  // A new house from the tables, as the album's return builds it, entered and settled.
  void rebuildHouse();

  static std::vector<ItemRewardDialog*> rewardDialogs();
  // One animation interval of the engine, in seconds.
  static double interval();

  // Set by a fixture's constructor to meet the tutorials as a new player does; otherwise every tutorial
  // counts as finished (as the title's debug tools leave them), so none covers the room.
  bool withTutorials_ = false;
};

}  // namespace housetest
