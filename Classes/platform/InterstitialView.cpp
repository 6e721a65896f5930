/*
 * Wraps the caller's callbacks so that sound pauses before onStart and resumes before onClose,
 * then asks Java for the ad; Java's later reports run the wrappers.
 */
#include "platform/InterstitialView.h"

#include "engine/jni/JniHelper.h"
#include "platform/AudioManager.h"
#include "platform/JniClassName.h"

void InterstitialView::show(Callback onClose, Callback onStart) {
  _onStart = [onStart = std::move(onStart)] {
    AudioManager::getInstance().pauseAll();
    if (onStart) onStart();
  };
  _onClose = [onClose = std::move(onClose)] {
    AudioManager::getInstance().resumeAll();
    if (onClose) onClose();
  };
  _showing = true;
  // A refusal runs neither wrapper, so the sound stays as it was.
  if (!engine::JniHelper::callStaticBooleanMethod(JniClassName::MAIN_ACTIVITY, "showAdInterstitial", "()Z")) {
    _showing = false;
  }
  _ready = false;
}

void InterstitialView::onStarted() {
  if (_onStart) _onStart();
}

void InterstitialView::onClosed() {
  _showing = false;
  if (_onClose) _onClose();
}
