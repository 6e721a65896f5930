#pragma once
// Lines about the room while a house runs: the news button and its event, the TV settings flags when the
// house is entered, the daily movie screen as it is offered and taken, each TV as it shows and goes, the
// first character's medal offer, the servant rush a TV starts, and the medals and coins the HUD shows after
// each change.
#include <cstdint>

namespace house {
class SceneHouse;
}  // namespace house

namespace player {

class GameLogPrinter;

class RoomReport {
 public:
  // Once per frame.
  void step(house::SceneHouse* house, GameLogPrinter& printer);

 private:
  house::SceneHouse* _house = nullptr;
  int _tv = 0;  // 0 none, 1 rush, 2 medal
  bool _movie = false;
  bool _movieEnd = false;
  bool _pr = false;
  bool _rush = false;
  std::int64_t _medals = -1;
  std::int64_t _coins = -1;
};

}  // namespace player
