#pragma once
// The one row of house_snapshot (id always "1"): when the room was saved and the frames counted towards
// the next servant.
#include <ctime>
#include <string>

struct HouseSnapshot {
  std::string id;
  std::tm snapshot_time{};
  int servant_frame_count = 0;
};
