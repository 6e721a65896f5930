#pragma once
// One line naming the room: snapshot time, the poo, golden and servant rows, and the
// player's coins, medals and affection level.
#include <string>

namespace house {
struct HouseParam;
}  // namespace house

namespace player {

// As the tables hold it now.
std::string describeRoom();
// As a house loaded it.
std::string describeRoom(const house::HouseParam& param);

}  // namespace player
