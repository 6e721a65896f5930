#pragma once
// One row of house_snapshot_poo: a poo in the room, its slot, position, the friendly points it gives when
// cleaned and its bonus kind.
struct HouseSnapshotPoo {
  int seq = 0;
  int x = 0;
  int y = 0;
  int friendly = 0;
  int bonus = 0;
};
