#pragma once
// The simulated Java side: the static methods the activities offer, registered by (class, method, signature)
// by the player and the tests, and the log of every call the library makes into them.
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/jni/JavaRuntime.h"
#include "engine/jni/JavaValue.h"

namespace host {

using engine::jni::JavaArgs;
using engine::jni::JavaValue;

class JavaHost : public engine::jni::JavaRuntime {
 public:
  // Answers a call; runs on the thread that calls into Java.
  using Handler = std::function<JavaValue(const JavaArgs& args)>;

  struct Call {
    std::string className;
    std::string method;
    std::string signature;
    JavaArgs args;
    std::thread::id thread;
    // "Class.method(arg, arg)" for test messages.
    std::string toString() const;
  };

  // The host of the process, installed as the engine's Java side when first used.
  static JavaHost& getInstance();

  // Registers (or replaces) a static method. Without a handler the method answers void, false or 0 as its
  // signature says. False when the signature is not one the library can call.
  bool registerStaticMethod(const std::string& className, const std::string& method, const std::string& signature,
                            Handler handler = nullptr);
  bool registerVoidMethod(const std::string& className, const std::string& method, const std::string& signature,
                          std::function<void(const JavaArgs& args)> handler);
  void unregisterStaticMethod(const std::string& className, const std::string& method,
                              const std::string& signature);
  // Forgets every method and every logged call.
  void reset();

  std::vector<Call> getCalls() const;
  std::vector<Call> callsTo(const std::string& method) const;
  void clearCalls();

  // engine::jni::JavaRuntime
  bool hasClass(const std::string& className) const override;
  bool hasStaticMethod(const std::string& className, const std::string& method,
                       const std::string& signature) const override;
  JavaValue callStaticMethod(const std::string& className, const std::string& method, const std::string& signature,
                             const JavaArgs& args) override;

 private:
  JavaHost();
  ~JavaHost() override;

  using Key = std::tuple<std::string, std::string, std::string>;
  struct Entry {
    Handler handler;
    JavaValue::Type result;
  };

  mutable std::mutex mutex_;
  std::map<Key, Entry> methods_;
  std::vector<Call> calls_;
};

}  // namespace host
