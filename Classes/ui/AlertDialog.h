#pragma once
// A message, an optional second line and a close button. With auto-close the button hides the dialog, the
// close callback runs when it starts to hide, and the dialog removes itself once hidden; without it the
// button only calls the close callback and hiding is left to the owner.
#include <functional>
#include <string>

#include "ui/Dialog.h"

namespace engine {
class Label;
}  // namespace engine

class AlertDialog : public Dialog {
 public:
  using CloseCallback = std::function<void(AlertDialog*)>;

  static AlertDialog* create(const std::string& msg, const std::string& subMsg, const CloseCallback& onClose,
                             bool autoClose);
  static AlertDialog* create(const std::string& msg);
  static AlertDialog* create(const std::string& msg, const std::string& subMsg);
  // Without this form a literal sub-message would pick the auto-close form below.
  static AlertDialog* create(const std::string& msg, const char* subMsg);
  static AlertDialog* create(const std::string& msg, bool autoClose);
  static AlertDialog* create(const std::string& msg, const CloseCallback& onClose, bool autoClose);
  static AlertDialog* create(const std::string& msg, const std::function<void()>& onClose);

  bool init() override;
  NodeInfo getContentAreaNode() override;
  NodeInfo getBtnAreaNode() override;
  void hideEnd() override;

  // The text changes; the panel keeps its size.
  void changeMsg(const std::string& msg);
  void changeMsgSub(const std::string& subMsg);

  const std::string& getMsg() const { return _msg; }
  const std::string& getMsgSub() const { return _subMsg; }
  bool isAutoClose() const { return _autoClose; }
  engine::Label* getMsgLabel() const { return _msgLabel; }
  engine::Label* getSubLabel() const { return _subLabel; }

 protected:
  AlertDialog() = default;
  // Stores the data; a derived dialog calls it before its own Dialog::init.
  void setData(const std::string& msg, const std::string& subMsg, const CloseCallback& onClose, bool autoClose);

 private:
  std::string _msg;
  std::string _subMsg;
  CloseCallback _onClose;
  bool _autoClose = true;
  engine::Label* _msgLabel = nullptr;
  engine::Label* _subLabel = nullptr;
};
