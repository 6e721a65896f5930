#pragma once
// The second activity's sound start-up behind "initAudio": it brings its sound system up and reports it
// ready through readyAudio, with its context object, on the host's Java thread, as the real activity does
// from its own. Tests can keep it silent, to look at the app before the report.
#include <atomic>

#include "engine/jni/JniTypes.h"

namespace host {

class JavaHost;

class SoundActivity {
 public:
  static SoundActivity& getInstance();

  // Registers "initAudio" on the host.
  void install(JavaHost& host);
  // Answering again, no start-up counted.
  void reset();

  void setSilent(bool silent) { silent_ = silent; }
  // "initAudio" calls received.
  int getStartCount() const { return starts_; }
  // The context object handed to readyAudio.
  jobject getContext() { return &context_; }

 private:
  SoundActivity() = default;
  void start();

  _jobject context_;
  std::atomic<bool> silent_{false};
  std::atomic<int> starts_{0};
};

}  // namespace host
