#include "ui/ConfirmDialog.h"

#include <algorithm>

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
  return create(msg, std::string(), onYes, nullptr, true);
}

bool ConfirmDialog::init() { return Dialog::init(); }

Dialog::NodeInfo ConfirmDialog::getContentAreaNode() {
  _msgLabel = DialogLabels::createMsg(_msg);
  engine::Label* subLabel = DialogLabels::createSub(_subMsg);
  const engine::Size msgSize = _msgLabel->getContentSize();
  const engine::Size subSize = subLabel->getContentSize();
  // Unlike the alert, the gap and the second line count even when the second line is empty.
  const float height = msgSize.height + DialogLabels::kSubGap + subSize.height;
  const engine::Size size(std::max(msgSize.width, subSize.width), height);

  engine::Node* area = engine::Node::create();
  _msgLabel->setPosition(0, height / 2 - msgSize.height / 2);
  subLabel->setPosition(0, subSize.height / 2 - height / 2);
  area->addChild(_msgLabel);
  area->addChild(subLabel);
  return NodeInfo(area, size, false);
}

Dialog::NodeInfo ConfirmDialog::getBtnAreaNode() {
  return DialogUtil::getOnlyYesNoBtnArea(
      [this] {
        // A dialog made without a yes action simply ignores the button.
        if (!_onYes) return;
        Callback onYes = _onYes;
        onYes(this);
      },
      [this] {
        if (_onNo) {
          Callback onNo = _onNo;
          onNo(this);
        }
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
