/*
 * Counts each initAudio call and, unless silenced, answers it with a readyAudio callback handed to
 * JavaThread, so the report does not run inside the initAudio call itself.
 */
#include "host/SoundActivity.h"

#include "AppDelegate.h"
#include "engine/jni/JavaRuntime.h"
#include "host/ActivityMethods.h"
#include "host/JavaHost.h"
#include "host/JavaThread.h"

namespace host {

SoundActivity& SoundActivity::getInstance() {
  static SoundActivity instance;
  return instance;
}

void SoundActivity::install(JavaHost& host) {
  host.registerVoidMethod(kSecondActivity, "initAudio", "()V", [this](const JavaArgs&) { start(); });
}

void SoundActivity::reset() {
  silent_ = false;
  starts_ = 0;
}

void SoundActivity::start() {
  ++starts_;
  // The count is already raised here, so a silenced start-up still shows in it.
  if (silent_) return;
  jobject context = getContext();
  JavaThread::getInstance().call([context](JNIEnv* env) {
    Java_jp_co_lumtrax_ferrin_ZorrelMainActivity_readyAudio(env, engine::jni::classRef(kSecondActivity), context);
  });
}

}  // namespace host
