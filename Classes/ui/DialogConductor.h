#pragma once
// The one place through which dialogs go on the screen. A presentation adds the dialog to a parent at a
// z-order, binds the back key to closing it, plays its opening sound at every showing, shows it, and is
// forgotten as soon as the dialog starts to hide — or, should the dialog leave the scene without hiding,
// when it leaves, so the back key never reaches a freed dialog. Main thread only.
//
// The device-key manager runs only the handler pushed last, so with several dialogs open the back key
// closes the one shown last.
#include <functional>
#include <map>
#include <string>

#include "platform/AudioManager.h"

namespace engine {
class Node;
}  // namespace engine

class AlertDialog;
class ConfirmDialog;
class Dialog;

class DialogConductor {
 public:
  static constexpr int kTopZOrder = 4000;

  static DialogConductor& getInstance();

  // For a dialog that already has a parent.
  void showWithBackKey(Dialog* dialog, AudioManager::eSE_TYPE se);
  void showWithBackKey(Dialog* dialog, engine::Node* parent, int zOrder, AudioManager::eSE_TYPE se);
  // On the running base scene at z-order 4000; nothing when no base scene runs.
  void showTopWithBackKey(Dialog* dialog, AudioManager::eSE_TYPE se);

  // A message with a close button.
  AlertDialog* showSimpleAlert(const std::string& msg);
  AlertDialog* showSimpleAlert(engine::Node* parent, int zOrder, const std::string& msg);
  // `onClose` runs when the alert starts to close.
  AlertDialog* showSimpleAlert(const std::string& msg, const std::function<void()>& onClose);

  // Yes runs `onYes` then hides; no only hides.
  ConfirmDialog* showSimpleConfirm(const std::string& msg, const std::function<void()>& onYes);
  ConfirmDialog* showSimpleConfirm(engine::Node* parent, int zOrder, const std::string& msg,
                                   const std::function<void()>& onYes);
  // Yes runs `onYes`, no runs `onNo`, then either hides; the hidden dialog stays in its parent.
  ConfirmDialog* showSimpleConfirm(const std::string& msg, const std::function<void()>& onYes,
                                   const std::function<void()>& onNo);
  ConfirmDialog* showSimpleConfirm(engine::Node* parent, int zOrder, const std::string& msg,
                                   const std::function<void()>& onYes, const std::function<void()>& onNo);

  // The dialogs open through the presenter, by presentation id.
  const std::map<int, Dialog*>& getDialogs() const { return _dialogs; }
  int getNextId() const { return _nextId; }

  DialogConductor(const DialogConductor&) = delete;
  DialogConductor& operator=(const DialogConductor&) = delete;

 private:
  DialogConductor() = default;

  // Forgets the presentation and drops its back-key handler; once per presentation.
  void finish(int id, int backEventId);

  std::map<int, Dialog*> _dialogs;
  int _nextId = 0;
};
