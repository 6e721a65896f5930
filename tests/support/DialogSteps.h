#pragma once
// Steps that drive dialogs in a test, mixed into a fixture built on EngineTest: a started sound kit with
// every effect loaded and no touch held, settling the show and hide animations, taps on the buttons of a
// short-message dialog, back-key presses past the manager's guard on a frozen clock, and a fresh back-key
// stack.
#include <gtest/gtest.h>

#include "engine/audio/SoundSystem.h"
#include "engine/testing/TestDriver.h"
#include "platform/AudioManager.h"
#include "platform/DeviceKeyManager.h"
#include "support/ManualClock.h"
#include "ui/TouchDataManager.h"

namespace testsupport {

template <class Base>
class DialogSteps : public Base {
 protected:
  // Call from SetUp, after the base's.
  void startSoundAndTouch() {
    TouchDataManager::getInstance().release();
    engine::SoundSystem::shutdown();
    ASSERT_TRUE(engine::SoundSystem::init({nullptr, &context_}));
    AudioManager::getInstance().initializeCommon();
    engine::SoundSystem::clearCalls();
    resetBackKey();
  }
  // Call from TearDown, after the base's.
  static void stopSoundAndTouch() {
    TouchDataManager::getInstance().release();
    resetBackKey();
    engine::SoundSystem::clearCalls();
  }

  static void resetBackKey() {
    DeviceKeyManager& keys = DeviceKeyManager::getInstance();
    keys.removeEvent(DeviceKeyManager::BACK, true);
    keys.setRootBackEvent(nullptr);
    // The guard measures from the last press, which may lie on an earlier test's frozen clock.
    keys.stopDispatchTimer(DeviceKeyManager::BACK, 0);
  }

  // Until a dialog's pop-in and its tail, or its shrink, are over.
  static void settle() { Base::step(30); }
  // A tap on a button of a dialog with a short message, then the click's delay.
  static void tapDialogButton(float x) {
    Base::tap(x, 527);
    Base::step(12);
  }
  // The buttons of such a dialog: close (alone), no and yes.
  static void tapClose() { tapDialogButton(375); }
  static void tapNo() { tapDialogButton(275); }
  static void tapYes() { tapDialogButton(475); }

  // A back-key press that passes the manager's guard.
  void pressBack() {
    clock_.advanceMs(1000);
    DeviceKeyManager::getInstance().dispatchKeyDown(DeviceKeyManager::BACK);
  }

  ManualClock clock_{1700000000};

 private:
  _jobject context_;
};

}  // namespace testsupport
