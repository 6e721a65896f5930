#pragma once
// Pieces shared by the dialogs: the two standard button areas, the show and hide animations, and whether a
// dialog can take a hide request.
//
// Both animations switch the device's back key off while they run. Each switch-off is matched by exactly
// one switch-on: at the animation's end, or earlier when its lock is released (the dialog left the scene)
// or destroyed (the animation was dropped).
#include <functional>
#include <memory>

#include "ui/BackKeyLock.h"
#include "ui/Dialog.h"

namespace engine {
class Node;
}  // namespace engine

class DialogUtil {
 public:
  static constexpr int kActionTag = 200;
  static constexpr const char* kCloseButtonPath = "image/common/button/btn_close.png";
  static constexpr const char* kOkButtonPath = "image/common/button/btn_ok.png";

  // A close button at the centre.
  static Dialog::NodeInfo getOnlyCloseBtnArea(const std::function<void()>& onClose);
  // The no button at (-100, 0) and the yes button at (100, 0); the first argument is the yes action.
  static Dialog::NodeInfo getOnlyYesNoBtnArea(const std::function<void()>& onYes, const std::function<void()>& onNo);

  // Pops the node in from scale 0.01 (0.15 s to 1.05, 0.125 s to 1, then `onShown`), keeping the back key off
  // until 0.15 s after the pop-in.
  static std::shared_ptr<BackKeyLock> applyShowAction(engine::Node* node, const std::function<void()>& onShown);
  // Shrinks the node to 0 in 0.125 s, then switches the back key on and calls `onHidden`.
  static std::shared_ptr<BackKeyLock> applyHideAction(engine::Node* node, const std::function<void()>& onHidden);
  // Not null, visible, and running neither animation.
  static bool isDialogActive(const engine::Node* node);
};
