/*
 * Looks up a servant's position and z-order in one table indexed by type, so the row order must
 * match the enum and kMoveMask.
 */
#include "scene/house/HouseServantLocation.h"

namespace house {

namespace {
struct Place {
  float x;
  float y;
  int z;
};

constexpr Place kPlaces[HouseServantLocation::kCount] = {
    {464, 1235, 4}, {576, 1233, 4}, {685, 1225, 4}, {305, 1056, 5}, {441, 1060, 5},
    {682, 934, 1},  {265, 218, 17}, {669, 639, 17}, {598, 362, 17}, {369, 519, 17},
    {92, 368, 17},  {85, 659, 17},  {172, 855, 17}, {380, 709, 17},
};

const Place& place(int type) {
  if (!HouseServantLocation::isValid(type)) throw -1;
  return kPlaces[type];
}
}  // namespace

engine::Vec2 HouseServantLocation::getPosition(int type) {
  const Place& p = place(type);
  return engine::Vec2(p.x, p.y);
}

int HouseServantLocation::getZOrder(int type) { return place(type).z; }

bool HouseServantLocation::isMoveLocation(int type) {
  // Called for its range check, as shifting by a negative type is undefined. Type 6 gives 0xFF & 1
  // = 1, type 5 gives 0x1FE & 1 = 0.
  place(type);
  return ((kMoveMask >> type) & 1) != 0;
}

}  // namespace house
