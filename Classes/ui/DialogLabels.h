#pragma once
// The message and sub-message labels of the alert and confirm dialogs, and the content area they make.
#include <string>

#include "ui/Dialog.h"

namespace engine {
class Label;
}  // namespace engine

class DialogLabels {
 public:
  static constexpr float kMsgFontSize = 34;
  static constexpr float kSubFontSize = 24;
  static constexpr int kSubGap = 25;

  // 34 pt black, centred.
  static engine::Label* createMsg(const std::string& text);
  // 24 pt dark grey (51, 51, 51), centred.
  static engine::Label* createSub(const std::string& text);
  // Both labels in one area as wide as the wider of them: the message at its top, the sub-message at its
  // bottom. The gap and the sub-message count in the height only with `countSub`.
  static Dialog::NodeInfo makeArea(engine::Label* msg, engine::Label* sub, bool countSub);
};
