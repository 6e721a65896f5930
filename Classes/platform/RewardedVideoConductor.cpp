/*
 * Keeps each request for a rewarded video in a map under a number, and each later step looks the
 * request up again by that number. An offer reaches play through the dialog's Yes, an immediate
 * start goes there directly. There the mask is raised and the advertising manager gets four
 * callbacks that carry the number, so an answer whose number has left the map does nothing.
 * Closing or failing takes the entry out and lowers the mask before the caller is told.
 */
#include "platform/RewardedVideoConductor.h"

#include <utility>

#include "engine/2d/Node.h"
#include "platform/AdvertiseManager.h"
#include "platform/AudioManager.h"
#include "platform/MsgManager.h"
#include "scene/BaseScene.h"
#include "scene/SceneUtil.h"
#include "ui/AlertDialog.h"
#include "ui/ConfirmDialog.h"
#include "ui/DialogConductor.h"
#include "ui/MaskManager.h"
#include "util/Log.h"
#include "util/Singleton.h"

RewardedVideoConductor& RewardedVideoConductor::getInstance() {
  // Never freed: its requests hold engine nodes, which must not outlive the engine at exit.
  static RewardedVideoConductor* instance = new RewardedVideoConductor();
  return *instance;
}

void RewardedVideoConductor::startRewardedVideo(int slot, engine::Node* node, int zOrder, const std::string& title,
                                                const std::string& text, const Callback& onReward,
                                                const CloseCallback& onClose, const Callback& onCancel) {
  if (!node) {
    Singleton<Log>::getInstance()->warning(__FILE__, __LINE__, "no node to offer a rewarded video on");
    return;
  }
  Info info;
  info.node = node;
  info.onReward = onReward;
  info.onClose = onClose;
  info.onCancel = onCancel;
  // Registered before the dialog exists, because the dialog's callbacks capture the number.
  const int id = addRequest(std::move(info));

  ConfirmDialog* dialog = ConfirmDialog::create(
      title, text,
      [this, slot, id](ConfirmDialog* self) {
        auto it = _requests.find(id);
        // A second press of Yes finds the request accepted and stops here, so the video is not
        // queued twice.
        if (it == _requests.end() || it->second.accepted) return;
        // Must be set before hide: the before-hide callback below runs cancel, which would
        // otherwise treat Yes as a refusal and remove the request.
        it->second.accepted = true;
        // The video starts once the confirmation has gone.
        self->addHideCallback([this, slot, id] { play(slot, id); }, true);
        self->hide();
      },
      [](ConfirmDialog* self) { self->hide(); }, true);
  if (!dialog) {
    Info dropped;
    take(id, dropped);
    return;
  }
  // No and the back key both close the offer without a video.
  dialog->addHideBeforeCallback([this, id] { cancel(id); }, false);
  // Gone with its screen before an answer: nobody is left to tell.
  dialog->addExitCallback([this, id] {
    // After Yes the request has to survive the dialog, since play still needs it; after a refusal
    // cancel has already taken it.
    auto it = _requests.find(id);
    if (it == _requests.end() || it->second.accepted) return;
    Info dropped;
    take(id, dropped);
  });
  _requests[id].dialog = dialog;
  DialogConductor::getInstance().showWithBackKey(dialog, node, zOrder, AudioManager::SE_NONE);
}

void RewardedVideoConductor::startRewardedVideo(int slot, engine::Node* node, int zOrder, const std::string& title,
                                                const std::string& text, const Callback& onReward,
                                                const CloseCallback& onClose) {
  startRewardedVideo(slot, node, zOrder, title, text, onReward, onClose, nullptr);
}

void RewardedVideoConductor::startRewardedVideo(int slot, const std::string& title, const Callback& onReward,
                                                const CloseCallback& onClose) {
  startRewardedVideo(slot, SceneUtil::getRunningBaseScene(), kTopZOrder, title, std::string(), onReward, onClose);
}

void RewardedVideoConductor::startImmidiately(int slot, const Callback& onReward, const CloseCallback& onClose,
                                              const Option& option) {
  Info info;
  // The reference keeps this scene alive until the request ends, because onFailed may put the
  // apology on it.
  info.node = SceneUtil::getRunningBaseScene();
  info.onReward = onReward;
  info.onClose = onClose;
  info.onStart = option.onStart;
  info.onCancel = option.onCancel;
  info.accepted = true;
  play(slot, addRequest(std::move(info)));
}

void RewardedVideoConductor::startImmidiately(int slot, const Callback& onReward, const CloseCallback& onClose) {
  startImmidiately(slot, onReward, onClose, Option());
}

void RewardedVideoConductor::reset() {
  // Only a request that reached play holds a mask; those still at their confirmation have none to
  // give back.
  if (_playing >= 0 && _requests.count(_playing)) MaskManager::getInstance().hideSkeltonMask();
  // Released after the map is empty: a dialog going away calls back into it.
  std::map<int, Info> dropped;
  dropped.swap(_requests);
  _counter = 0;
  _playing = -1;
}

int RewardedVideoConductor::addRequest(Info info) {
  // Numbers start at 0, which leaves -1 free to mean that nothing is playing.
  const int id = _counter++;
  _requests[id] = std::move(info);
  return id;
}

void RewardedVideoConductor::play(int slot, int id) {
  if (!_requests.count(id)) return;
  // The advertising manager keeps the callbacks of one video only, so the request it replaces will never
  // hear its answer: end it now and give back its mask.
  Info replaced;
  // With request 0 playing and request 1 starting, 0 is taken out and its mask lowered, then 1
  // raises its own, so one mask stays up for one video.
  if (_playing >= 0 && _playing != id && take(_playing, replaced)) MaskManager::getInstance().hideSkeltonMask();
  // The number and the mask are in place before the call, so an answer given during it finds a
  // request to end and a mask to lower.
  _playing = id;
  MaskManager::getInstance().showSkeltonMask();
  AdvertiseManager::getInstance().showRewardedVideo(
      slot, [this, id] { onRewarded(id); }, [this, id] { onClosed(id); }, [this, id] { onFailed(id); },
      [this, id] { onStarted(id); });
}

bool RewardedVideoConductor::take(int id, Info& info) {
  auto it = _requests.find(id);
  if (it == _requests.end()) return false;
  // Moved out before the erase, so nothing is released while the map changes.
  info = std::move(it->second);
  _requests.erase(it);
  // Ending an offer that still waits for its answer leaves another request's video in play.
  if (_playing == id) _playing = -1;
  return true;
}

void RewardedVideoConductor::cancel(int id) {
  auto it = _requests.find(id);
  if (it == _requests.end() || it->second.accepted) return;
  Info info;
  // Taken out before the callback runs, so onCancel can start a new request without meeting the
  // old one.
  take(id, info);
  if (info.onCancel) info.onCancel();
}

void RewardedVideoConductor::onStarted(int id) {
  auto it = _requests.find(id);
  if (it == _requests.end()) return;
  // Copied out of the entry, because hiding the dialog or running onStart can change the map and
  // leave the iterator invalid.
  const engine::RefPtr<ConfirmDialog> dialog = it->second.dialog;
  const Callback onStart = it->second.onStart;
  if (dialog) dialog->hide();
  if (onStart) onStart();
}

void RewardedVideoConductor::onRewarded(int id) {
  auto it = _requests.find(id);
  if (it == _requests.end() || it->second.rewarded) return;
  // Marked before the callback, so a repeated answer during it grants nothing more. The entry
  // stays in the map for onClosed to report the flag.
  it->second.rewarded = true;
  const Callback onReward = it->second.onReward;
  if (onReward) onReward();
}

void RewardedVideoConductor::onClosed(int id) {
  Info info;
  if (!take(id, info)) return;
  MaskManager::getInstance().hideSkeltonMask();
  // A reward followed by the close passes true, a close alone passes false.
  if (info.onClose) info.onClose(info.rewarded);
}

void RewardedVideoConductor::onFailed(int id) {
  // A failure ends the request: a late success for it grants nothing.
  Info info;
  if (!take(id, info)) return;
  MaskManager::getInstance().hideSkeltonMask();
  // Copied for the lambda, because info is gone when this method returns while the apology may
  // still be on screen.
  const CloseCallback onClose = info.onClose;
  const bool rewarded = info.rewarded;
  auto close = [onClose, rewarded] {
    if (onClose) onClose(rewarded);
  };
  AlertDialog* apology = info.node ? AlertDialog::create(MsgManager::getInstance().getMsg(kNoLoadMsgId), true) : nullptr;
  // With nowhere to show the apology, the caller is told at once instead of waiting for a dialog
  // to hide.
  if (!apology) {
    close();
    return;
  }
  apology->addHideCallback(close, true);
  DialogConductor::getInstance().showWithBackKey(apology, info.node.get(), kApologyZOrder, AudioManager::SE_NONE);
}
