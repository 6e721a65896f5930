/*
 * Gives every presentation an id that ties together the dialog in the map, its back-key handler
 * and the callbacks that end it. showWithBackKey() registers all of these and shows the dialog;
 * finish() undoes the map entry and the handler when the dialog starts to hide or leaves the
 * scene. The simple alert and confirm helpers build a dialog and go through the same path.
 */
#include "ui/DialogConductor.h"

#include <memory>

#include "engine/2d/Node.h"
#include "platform/DeviceKeyManager.h"
#include "scene/BaseScene.h"
#include "scene/SceneUtil.h"
#include "ui/AlertDialog.h"
#include "ui/ConfirmDialog.h"
#include "ui/Dialog.h"
#include "util/Log.h"
#include "util/Singleton.h"

namespace {

// The owner's action, then hiding the confirmation.
ConfirmDialog::Callback thenHide(const std::function<void()>& action) {
  // The action is captured by value, so it outlives the caller's argument; an empty one is allowed
  // and leaves just the hiding.
  return [action](ConfirmDialog* self) {
    if (action) action();
    self->hide();
  };
}

}  // namespace

DialogConductor& DialogConductor::getInstance() {
  static DialogConductor instance;
  return instance;
}

void DialogConductor::showWithBackKey(Dialog* dialog, AudioManager::eSE_TYPE se) {
  if (!dialog) return;
  const int id = _nextId++;
  _dialogs[id] = dialog;

  // Captures the id rather than the dialog pointer: once finish() has erased the id, a late key
  // event finds nothing and does nothing.
  const int backEventId = DeviceKeyManager::getInstance().pushBackEvent([this, id](int) {
    auto it = _dialogs.find(id);
    if (it != _dialogs.end()) it->second->hide();
  });

  // Must be added before show(), which runs this list at once. It is a repeating entry, so a later
  // show() plays the sound again, though that call alone does not bind the back key anew.
  dialog->addShowBeforeCallback(
      [se] {
        if (se != AudioManager::SE_NONE) AudioManager::getInstance().playSe(se);
      },
      false);
  dialog->show();

  // The hide-before entry and the exit entry share one record, so whichever comes first ends the
  // presentation and the other does nothing.
  auto done = std::make_shared<bool>(false);
  // In a normal close the hide-before entry gets here first and finishes; when the dialog is later
  // removed, the exit entry finds the flag set and returns. A dialog removed while open arrives
  // through the exit entry alone.
  auto end = [this, id, backEventId, done] {
    if (*done) return;
    *done = true;
    finish(id, backEventId);
  };
  dialog->addHideBeforeCallback(end, true);
  dialog->addExitCallback(end);
}

void DialogConductor::showWithBackKey(Dialog* dialog, engine::Node* parent, int zOrder, AudioManager::eSE_TYPE se) {
  if (!dialog || !parent) {
    Singleton<Log>::getInstance()->warning(__FILE__, __LINE__, "no dialog or no parent to show it on");
    return;
  }
  // Attached before it is shown, so the animation starts on a dialog that already has its parent.
  parent->addChild(dialog, zOrder);
  showWithBackKey(dialog, se);
}

void DialogConductor::showTopWithBackKey(Dialog* dialog, AudioManager::eSE_TYPE se) {
  showWithBackKey(dialog, SceneUtil::getRunningBaseScene(), kTopZOrder, se);
}

AlertDialog* DialogConductor::showSimpleAlert(const std::string& msg) {
  return showSimpleAlert(SceneUtil::getRunningBaseScene(), kTopZOrder, msg);
}

AlertDialog* DialogConductor::showSimpleAlert(engine::Node* parent, int zOrder, const std::string& msg) {
  AlertDialog* dialog = AlertDialog::create(msg);
  showWithBackKey(dialog, parent, zOrder, AudioManager::SE_NONE);
  // The dialog is returned even when the parent was null; in that case it was only logged, never
  // shown, and nothing here keeps it alive.
  return dialog;
}

AlertDialog* DialogConductor::showSimpleAlert(const std::string& msg, const std::function<void()>& onClose) {
  AlertDialog* dialog = AlertDialog::create(msg, onClose);
  showWithBackKey(dialog, SceneUtil::getRunningBaseScene(), kTopZOrder, AudioManager::SE_NONE);
  return dialog;
}

ConfirmDialog* DialogConductor::showSimpleConfirm(const std::string& msg, const std::function<void()>& onYes) {
  return showSimpleConfirm(SceneUtil::getRunningBaseScene(), kTopZOrder, msg, onYes);
}

ConfirmDialog* DialogConductor::showSimpleConfirm(engine::Node* parent, int zOrder, const std::string& msg,
                                                  const std::function<void()>& onYes) {
  // This form of create() turns auto-hide on, so the no button closes the dialog without a
  // callback and the dialog then removes itself.
  ConfirmDialog* dialog = ConfirmDialog::create(msg, thenHide(onYes));
  showWithBackKey(dialog, parent, zOrder, AudioManager::SE_NONE);
  return dialog;
}

ConfirmDialog* DialogConductor::showSimpleConfirm(const std::string& msg, const std::function<void()>& onYes,
                                                  const std::function<void()>& onNo) {
  return showSimpleConfirm(SceneUtil::getRunningBaseScene(), kTopZOrder, msg, onYes, onNo);
}

ConfirmDialog* DialogConductor::showSimpleConfirm(engine::Node* parent, int zOrder, const std::string& msg,
                                                  const std::function<void()>& onYes,
                                                  const std::function<void()>& onNo) {
  // This form leaves auto-hide off, so no is wrapped as well; otherwise that button would run its
  // action and leave the dialog open.
  ConfirmDialog* dialog = ConfirmDialog::create(msg, thenHide(onYes), thenHide(onNo));
  showWithBackKey(dialog, parent, zOrder, AudioManager::SE_NONE);
  return dialog;
}

void DialogConductor::finish(int id, int backEventId) {
  _dialogs.erase(id);
  DeviceKeyManager::getInstance().deleteBackEvent(backEventId);
}
