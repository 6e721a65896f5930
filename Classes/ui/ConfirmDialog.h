#pragma once
// A question with yes and no buttons. Yes calls the yes callback and nothing else: the owner hides the
// dialog. No calls the no callback (when set) and, with auto-hide, hides the dialog, which then removes
// itself once hidden; without auto-hide the hidden dialog stays in its parent.
#include <functional>
#include <string>

#include "ui/Dialog.h"

namespace engine {
class Label;
}  // namespace engine

class ConfirmDialog : public Dialog {
 public:
  using Callback = std::function<void(ConfirmDialog*)>;

  static ConfirmDialog* create(const std::string& msg, const std::string& subMsg, const Callback& onYes,
                               const Callback& onNo, bool autoHide);
  static ConfirmDialog* create(const std::string& msg, const std::string& subMsg, const Callback& onYes,
                               const Callback& onNo);
  static ConfirmDialog* create(const std::string& msg, const Callback& onYes, const Callback& onNo);
  static ConfirmDialog* create(const std::string& msg, const Callback& onYes);

  bool init() override;
  NodeInfo getContentAreaNode() override;
  NodeInfo getBtnAreaNode() override;
  void hideEnd() override;

  void changeMsg(const std::string& msg);

  const std::string& getMsg() const { return _msg; }
  const std::string& getMsgSub() const { return _subMsg; }
  bool isAutoHide() const { return _autoHide; }
  engine::Label* getMsgLabel() const { return _msgLabel; }

 protected:
  ConfirmDialog() = default;

 private:
  std::string _msg;
  std::string _subMsg;
  Callback _onYes;
  Callback _onNo;
  engine::Label* _msgLabel = nullptr;
  bool _autoHide = false;
};
