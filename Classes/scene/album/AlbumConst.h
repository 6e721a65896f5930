#pragma once
// Numbers and colours the album's classes share.
#include "engine/math/Color.h"

namespace album {

class AlbumConst {
 public:
  // The three tabs; also the type of each tab's master info and model.
  enum Type : int { TYPE_PHOTO = 1, TYPE_STUDIO = 2, TYPE_MOVIE = 3 };

  // What a locked entry shows.
  enum LockType : int {
    LOCK_CANNOT_OPEN = 1,  // the player lacks the price, or an earlier motion is still locked
    LOCK_CAN_OPEN = 2,     // can be paid open now
    LOCK_MARK_ONLY = 3,    // no payment path
  };

  static constexpr const char* kFont = "fonts/logotypejp_mp_b_1.1.ttf";
  static const engine::Color3B ColorText;
  static const engine::Color3B ColorDescriptionText;
  static const engine::Color3B ColorLockSprite;
  static const engine::Color3B ColorCondText;
};

}  // namespace album
