/*
 * Carries text commands to the second activity and sorts its numbered answers: some change an
 * atomic flag at once, the others are posted to the main thread as an event or a quit.
 */
#include "platform/Vrelmanager.h"

#include <cstdio>

#include "engine/app/Application.h"
#include "engine/app/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/jni/JniHelper.h"
#include "platform/JniCallbackUtil.h"
#include "platform/JniCallbacks.h"
#include "platform/JniClassName.h"
#include "util/GameClock.h"

Vrelmanager* Vrelmanager::getInstance() {
  static Vrelmanager* instance = new Vrelmanager();
  return instance;
}

void Vrelmanager::initJni() {
  // Registered before "start" goes out, so an answer that comes right away already has a record to
  // reach.
  initVrelmanager(this);
  VrelManagerCallJni("start");
}

void Vrelmanager::VrelManagerCallJni(const std::string& command) {
  engine::JniHelper::callStaticVoidMethod(JniClassName::SECOND_ACTIVITY, "VrelCallJava", "(Ljava/lang/String;)V",
                                          command);
}

std::time_t Vrelmanager::getNowTime() { return GameClock::nowSeconds(); }

std::string Vrelmanager::formatTime(int seconds) {
  char text[32];
  // 3725 seconds gives "1:02:05" and 90000 gives "25:00:00".
  std::snprintf(text, sizeof(text), "%d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return text;
}

void Vrelmanager::answer(int code) {
  switch (code) {
    case ANSWER_AD01_OK: postCustomEvent(EVENT_AD01_OK); break;
    case ANSWER_AD_TV_OK: postCustomEvent(EVENT_AD_TV_OK); break;
    case ANSWER_AD02_OK: postCustomEvent(EVENT_AD02_OK); break;
    case ANSWER_AD02_NO_OK: postCustomEvent(EVENT_AD02_NO_OK); break;
    case ANSWER_QUIT: postQuit(); break;
    // Flags are atomic because this thread writes them while the game reads them on another.
    case ANSWER_NO_QUIT_DIALOG: _quitDialog = false; break;
    case ANSWER_EXTRA_OFFER_BUTTON: _extraOfferButton = true; break;
    case ANSWER_PRIVACY_BUTTON: _privacyButton = true; break;
    default: break;
  }
}

void Vrelmanager::reset() {
  _quitDialog = true;
  _extraOfferButton = false;
  _privacyButton = false;
}

// Listeners change game state (rewards, dialogs), so the events are raised on the main thread.
void Vrelmanager::postCustomEvent(const char* name) {
  // Only the pointer is captured, so the name must outlive the posted call; the EVENT_ constants
  // are literals and do.
  JniCallbackUtil::postToMainThread(
      [name] { engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name); });
}

void Vrelmanager::postQuit() {
  JniCallbackUtil::postToMainThread([] {
    // Background handling comes before the loop is ended; without an application it is skipped and
    // the loop still ends.
    if (engine::Application* app = engine::Application::getInstance()) app->applicationDidEnterBackground();
    engine::Director::getInstance()->end();
  });
}
