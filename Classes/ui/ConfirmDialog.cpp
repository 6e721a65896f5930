/*
 * Stores the texts and callbacks first and then runs Dialog::init(), which calls back into the two
 * area methods to build the labels and the buttons. The button handlers read the members when
 * tapped, and the auto-hide flag decides both whether no hides the dialog and whether hideEnd()
 * detaches it.
 */
#include "ui/ConfirmDialog.h"

#include "engine/2d/Label.h"
#include "ui/DialogLabels.h"
#include "ui/DialogUtil.h"

ConfirmDialog* ConfirmDialog::create(const std::string& msg, const std::string& subMsg, const Callback& onYes,
                                     const Callback& onNo, bool autoHide) {
  auto* dialog = new ConfirmDialog();
  dialog->_msg = msg;
  dialog->_subMsg = subMsg;
  dialog->_onYes = onYes;
  dialog->_onNo = onNo;
  dialog->_autoHide = autoHide;
  // The members must be set by now: the content area is built inside init() from the message
  // texts.
  if (!dialog->init()) {
    delete dialog;
    return nullptr;
  }
  dialog->autorelease();
  return dialog;
}

ConfirmDialog* ConfirmDialog::create(const std::string& msg, const std::string& subMsg, const Callback& onYes,
                                     const Callback& onNo) {
  return create(msg, subMsg, onYes, onNo, false);
}

ConfirmDialog* ConfirmDialog::create(const std::string& msg, const Callback& onYes, const Callback& onNo) {
  return create(msg, std::string(), onYes, onNo, false);
}

ConfirmDialog* ConfirmDialog::create(const std::string& msg, const Callback& onYes) {
  // With no callback for the no button, auto-hide is what lets that button close the dialog.
  return create(msg, std::string(), onYes, nullptr, true);
}

bool ConfirmDialog::init() { return Dialog::init(); }

Dialog::NodeInfo ConfirmDialog::getContentAreaNode() {
  _msgLabel = DialogLabels::createMsg(_msg);
  // Unlike the alert, the gap and the second line count even when the second line is empty.
  return DialogLabels::makeArea(_msgLabel, DialogLabels::createSub(_subMsg), true);
}

Dialog::NodeInfo ConfirmDialog::getBtnAreaNode() {
  return DialogUtil::getOnlyYesNoBtnArea(
      [this] {
        // A dialog made without a yes action simply ignores the button.
        if (!_onYes) return;
        // The copy keeps the callable alive should the callback lead to this dialog, and the
        // member with it, being destroyed.
        Callback onYes = _onYes;
        onYes(this);
      },
      [this] {
        if (_onNo) {
          Callback onNo = _onNo;
          onNo(this);
        }
        // Runs after the no callback, so the owner's action comes before the hide-before
        // callbacks.
        if (_autoHide) hide();
      });
}

void ConfirmDialog::hideEnd() {
  if (_autoHide) removeFromParent();
}

void ConfirmDialog::changeMsg(const std::string& msg) {
  _msg = msg;
  if (_msgLabel) _msgLabel->setString(msg);
}
