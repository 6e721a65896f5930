/*
 * Logs each command string and looks up the codes scripted for exactly that string; when there are
 * some, a single task on JavaThread passes them to VrelCallC one after another. A script is not
 * used up by an answer, so the same command gets the same codes again until the script is changed
 * or reset.
 */
#include "host/VrelCommands.h"

#include "engine/jni/JavaRuntime.h"
#include "host/ActivityMethods.h"
#include "host/JavaHost.h"
#include "host/JavaThread.h"
#include "platform/JniCallbacks.h"

namespace host {

VrelCommands& VrelCommands::getInstance() {
  static VrelCommands instance;
  return instance;
}

void VrelCommands::install(JavaHost& host) {
  host.registerVoidMethod(kSecondActivity, "VrelCallJava", "(Ljava/lang/String;)V",
                          [this](const JavaArgs& args) { receive(args[0].asString()); });
}

void VrelCommands::script(const std::string& command, std::vector<int> codes) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (codes.empty()) {
    scripts_.erase(command);
  } else {
    scripts_[command] = std::move(codes);
  }
}

std::vector<std::string> VrelCommands::getCommands() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return commands_;
}

void VrelCommands::reset() {
  std::lock_guard<std::mutex> lock(mutex_);
  scripts_.clear();
  commands_.clear();
}

void VrelCommands::receive(const std::string& command) {
  // The codes are copied out under the lock and sent after it is released, so nothing that follows
  // from the callback has to wait on mutex_.
  std::vector<int> codes;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    commands_.push_back(command);
    auto it = scripts_.find(command);
    if (it != scripts_.end()) codes = it->second;
  }
  if (codes.empty()) return;
  JavaThread::getInstance().call([codes](JNIEnv* env) {
    for (int code : codes) {
      Java_jp_co_lumtrax_ferrin_ZorrelMainActivity_VrelCallC(env, engine::jni::classRef(kSecondActivity), code);
    }
  });
}

}  // namespace host
