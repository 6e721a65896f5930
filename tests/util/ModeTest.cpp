/*
 * Drives a set of numbered modes, each with callbacks for entering, updating and leaving, and
 * compares the order in which they run. Switching runs the old mode's leave step before the new
 * one's enter step, and update reaches the current mode alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "util/Mode.h"

namespace {

using Journal = std::vector<std::string>;

class ModeTest : public ::testing::Test {
 protected:
  void addMode(int id, const std::string& name) {
    // Each callback copies the name, because the parameter is gone by the time it runs.
    mode.add(
        id, [this, name] { journal.push_back(name + ".init"); }, [this, name] { journal.push_back(name + ".update"); },
        [this, name] { journal.push_back(name + ".deinit"); });
  }

  Journal journal;
  Mode mode;
};

TEST_F(ModeTest, InitLeavesTheCurrentModeAndEntersTheNewOne) {
  addMode(0, "list");
  addMode(4, "detail");
  mode.update();
  EXPECT_TRUE(journal.empty()) << "no mode before the first init";

  mode.init(0);
  mode.update();
  mode.init(4);
  mode.update();
  EXPECT_EQ(journal, (Journal{"list.init", "list.update", "list.deinit", "detail.init", "detail.update"}));
}

TEST_F(ModeTest, TheCurrentOrAnUnknownNumberChangesNothing) {
  addMode(0, "list");
  mode.init(0);
  journal.clear();

  // Asking for the current number doesn't restart it: no deinit and no second init.
  mode.init(0);
  mode.init(5);
  mode.init(-1);
  mode.update();
  EXPECT_EQ(journal, Journal{"list.update"});
}

TEST_F(ModeTest, TheFirstRegistrationOfANumberStays) {
  addMode(2, "first");
  // The second set of callbacks is dropped, not swapped in.
  addMode(2, "second");
  mode.init(2);
  mode.update();
  EXPECT_EQ(journal, (Journal{"first.init", "first.update"}));
}

TEST_F(ModeTest, MissingCallbacksAreSkipped) {
  mode.add(1, nullptr, nullptr, nullptr);
  addMode(2, "next");
  mode.init(1);
  mode.update();
  // Leaving mode 1 has to step over its null deinit and still enter mode 2.
  mode.init(2);
  EXPECT_EQ(journal, Journal{"next.init"});
}

}  // namespace
