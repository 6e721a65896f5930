#pragma once
// The message and sub-message labels of the alert and confirm dialogs.
#include <string>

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
};
