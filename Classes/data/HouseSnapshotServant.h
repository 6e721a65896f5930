#pragma once
// One row of house_snapshot_servant: a servant in the room, the motion it plays and the place it stands on.
#include <string>

struct HouseSnapshotServant {
  std::string id;
  int motion_no = 0;
  int location_type = 0;
};
