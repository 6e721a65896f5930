/*
 * A message dialog with a single close button, in two modes. With autoClose the button hides the
 * dialog, the close callback runs before hiding, and the dialog removes itself once hidden.
 * Without it the button only calls the callback, and the dialog stays until its owner hides and
 * removes it.
 */
#include "ui/AlertDialog.h"

#include "engine/2d/Label.h"
#include "ui/DialogLabels.h"
#include "ui/DialogUtil.h"

AlertDialog* AlertDialog::create(const std::string& msg, const std::string& subMsg, const CloseCallback& onClose,
                                 bool autoClose) {
  auto* dialog = new AlertDialog();
  dialog->setData(msg, subMsg, onClose, autoClose);
  if (!dialog->init()) {
    delete dialog;
    return nullptr;
  }
  dialog->autorelease();
  return dialog;
}

AlertDialog* AlertDialog::create(const std::string& msg) { return create(msg, std::string(), nullptr, true); }

AlertDialog* AlertDialog::create(const std::string& msg, const std::string& subMsg) {
  return create(msg, subMsg, nullptr, true);
}

// Without this overload a string literal as second argument would pick the bool one, since pointer
// to bool is a standard conversion and beats the one to std::string. Null counts as no sub
// message.
AlertDialog* AlertDialog::create(const std::string& msg, const char* subMsg) {
  return create(msg, std::string(subMsg ? subMsg : ""), nullptr, true);
}

AlertDialog* AlertDialog::create(const std::string& msg, bool autoClose) {
  return create(msg, std::string(), nullptr, autoClose);
}

AlertDialog* AlertDialog::create(const std::string& msg, const CloseCallback& onClose, bool autoClose) {
  return create(msg, std::string(), onClose, autoClose);
}

AlertDialog* AlertDialog::create(const std::string& msg, const std::function<void()>& onClose) {
  CloseCallback wrapped;
  // An empty function stays unwrapped, so the later tests of _onClose still see it as unset.
  if (onClose) wrapped = [onClose](AlertDialog*) { onClose(); };
  return create(msg, std::string(), wrapped, true);
}

void AlertDialog::setData(const std::string& msg, const std::string& subMsg, const CloseCallback& onClose,
                          bool autoClose) {
  _msg = msg;
  _subMsg = subMsg;
  _onClose = onClose;
  _autoClose = autoClose;
}

bool AlertDialog::init() { return Dialog::init(); }

Dialog::NodeInfo AlertDialog::getContentAreaNode() {
  _msgLabel = DialogLabels::createMsg(_msg);
  _subLabel = DialogLabels::createSub(_subMsg);
  if (_autoClose) {
    addHideBeforeCallback(
        [this] {
          if (_onClose) _onClose(this);
        },
        false);
  }
  return DialogLabels::makeArea(_msgLabel, _subLabel, !_subMsg.empty());
}

Dialog::NodeInfo AlertDialog::getBtnAreaNode() {
  return DialogUtil::getOnlyCloseBtnArea([this] {
    if (_autoClose) {
      hide();
    } else if (_onClose) {
      // Runs a copy, so the function object outlives the call even if the callback gets the dialog
      // deleted.
      CloseCallback onClose = _onClose;
      onClose(this);
    }
  });
}

void AlertDialog::hideEnd() {
  if (_autoClose) removeFromParent();
}

void AlertDialog::changeMsg(const std::string& msg) {
  _msg = msg;
  if (_msgLabel) _msgLabel->setString(msg);
}

void AlertDialog::changeMsgSub(const std::string& subMsg) {
  // Only the text changes: whether the area has a sub message was settled from _subMsg when the
  // content was built.
  _subMsg = subMsg;
  if (_subLabel) _subLabel->setString(subMsg);
}
