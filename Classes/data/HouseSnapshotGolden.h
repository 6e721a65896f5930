#pragma once
// One row of house_snapshot_golden: a golden item placed in the room and when its effect last paid out.
#include <ctime>
#include <string>

struct HouseSnapshotGolden {
  std::string id;
  int x = 0;
  int y = 0;
  std::tm last_effect_time{};
};
