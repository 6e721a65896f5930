#pragma once
// Display geometry in design units (the screens are laid out for 750 x 1334).
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

class Util {
 public:
  // The middle of the visible area.
  static engine::Vec2 getDisplayCenterPos();
  // Where a 750 x 1334 layer goes so that it is centred on the display; whole numbers, truncated towards 0.
  static engine::Vec2 getResolutionZeroPos();
  // The whole frame: the visible size plus the visible origin on both sides.
  static engine::Size getDisplayVisibleSize();
  // Twice the frame, so a full-screen cover reaches every edge from any anchor.
  static engine::Size getDisplayBigCoverSize();
};
