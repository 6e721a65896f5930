/*
 * Shows the taps needed against the taps so far; without a motion row the current amount stays at
 * its default of 0.
 */
#include "scene/album/ui/AlbumOpenTap.h"

#include "scene/album/AlbumFormat.h"

namespace album {

void AlbumOpenTap::setup(const ServantMotionUser* motionRow, int need) {
  auto other = std::make_shared<NeedOther>();
  other->setNeedTitle("必要な回数");
  setNeedOther(other);
  setNeed(need);
  setTitle(format("直前のモーション タップ%d回", need));
  if (motionRow) setNow(motionRow->tap_count);
  setFuncClose([] {});
  setupOther();
}

}  // namespace album
