#pragma once
// The tutorial's speech window: an alert whose message sits above the character picture. It closes by its
// button or the back key, and either way the close callback runs as it starts to hide.
#include <functional>
#include <string>

#include "ui/AlertDialog.h"

class CharacterDialog : public AlertDialog {
 public:
  static constexpr const char* kCharaPath = "image/common/dialog/dialog_chara.png";
  static constexpr float kMsgRaise = 85;
  static constexpr float kCharaX = 1;
  static constexpr float kCharaY = -173;

  static CharacterDialog* create(const std::string& msg, const std::function<void()>& onClose);

  NodeInfo getContentAreaNode() override;

  engine::Node* getCharaSprite() const { return _chara; }

 protected:
  CharacterDialog() = default;
  ~CharacterDialog() override = default;

 private:
  engine::Node* _chara = nullptr;
};
