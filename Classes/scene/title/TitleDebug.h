#pragma once
// Developer shortcuts of the start-up path; nothing in the game calls them.
//
// compData builds the database when a version is missing (on the calling thread), loads what a full game
// needs as the title does (sign-in, start record, texts, user, master collections), then completes the
// player's data: every badge at 999 at least, every album photo, food, goods, golden item, special motion,
// servant and servant motion owned (servants at the top level, their motions tapped 1000 times), 500000
// coins and 50000 medals more, affection at the last level's points, every tutorial and feature done. It
// stops quietly when the build fails, sign-in fails or the start record reports maintenance, and runs
// `done` when the data are complete. Rows the build scripts should have made (a badge's row) are made
// when missing.
//
// The writes go straight to the user tables, one statement each; the user manager's counts in memory are
// not read again. Main thread only.
#include <functional>

namespace title {

class TitleDebug {
 public:
  static void compData(const std::function<void()>& done);
  // Marks the 18 tutorials and the visiting servants done, and asks for notifications.
  static void compTutorial();
};

}  // namespace title
