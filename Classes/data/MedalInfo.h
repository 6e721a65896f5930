#pragma once
// The player's medals: paid ones (kept on the cloud side) and free ones (kept in item_user).
struct MedalInfo {
  int total = 0;
  int paid = 0;
  int free = 0;
};
