#pragma once
// Lines about the house's field while a house runs: where the two characters stand and the affection
// level when the house is entered, every special motion as it starts (tap or on its own), the second
// character's drops and the parade that follows it.
#include <set>

namespace house {
class SceneHouse;
}  // namespace house

namespace player {

class GameLogPrinter;

class FieldReport {
 public:
  // Once per frame.
  void step(house::SceneHouse* house, GameLogPrinter& printer);

 private:
  house::SceneHouse* _house = nullptr;
  std::set<int> _seen;  // motion requests already reported
  bool _dragging = false;
};

}  // namespace player
