#include "host/JavaHost.h"

#include "engine/base/Log.h"
#include "engine/jni/JavaSignature.h"

namespace host {

std::string JavaHost::Call::toString() const {
  std::string text = className + "." + method + "(";
  for (size_t n = 0; n < args.size(); ++n) text += (n ? ", " : "") + args[n].toString();
  return text + ")";
}

JavaHost& JavaHost::getInstance() {
  static JavaHost instance;
  return instance;
}

JavaHost::JavaHost() { engine::jni::setJavaRuntime(this); }

JavaHost::~JavaHost() {
  if (engine::jni::getJavaRuntime() == this) engine::jni::setJavaRuntime(nullptr);
}

bool JavaHost::registerStaticMethod(const std::string& className, const std::string& method,
                                    const std::string& signature, Handler handler) {
  engine::jni::JavaSignature parsed;
  if (!engine::jni::JavaSignature::parse(signature, parsed)) {
    engine::log("JavaHost: %s.%s has an unsupported signature %s", className.c_str(), method.c_str(),
                signature.c_str());
    return false;
  }
  std::lock_guard<std::mutex> lock(mutex_);
  methods_[Key(className, method, signature)] = Entry{std::move(handler), parsed.result};
  return true;
}

bool JavaHost::registerVoidMethod(const std::string& className, const std::string& method,
                                  const std::string& signature, std::function<void(const JavaArgs& args)> handler) {
  return registerStaticMethod(className, method, signature, [handler](const JavaArgs& args) {
    if (handler) handler(args);
    return JavaValue::none();
  });
}

void JavaHost::unregisterStaticMethod(const std::string& className, const std::string& method,
                                      const std::string& signature) {
  std::lock_guard<std::mutex> lock(mutex_);
  methods_.erase(Key(className, method, signature));
}

void JavaHost::reset() {
  std::lock_guard<std::mutex> lock(mutex_);
  methods_.clear();
  calls_.clear();
}

std::vector<JavaHost::Call> JavaHost::getCalls() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return calls_;
}

std::vector<JavaHost::Call> JavaHost::callsTo(const std::string& method) const {
  std::vector<Call> matching;
  for (Call& call : getCalls()) {
    if (call.method == method) matching.push_back(std::move(call));
  }
  return matching;
}

void JavaHost::clearCalls() {
  std::lock_guard<std::mutex> lock(mutex_);
  calls_.clear();
}

bool JavaHost::hasClass(const std::string& className) const {
  std::lock_guard<std::mutex> lock(mutex_);
  for (const auto& entry : methods_) {
    if (std::get<0>(entry.first) == className) return true;
  }
  return false;
}

bool JavaHost::hasStaticMethod(const std::string& className, const std::string& method,
                               const std::string& signature) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return methods_.count(Key(className, method, signature)) > 0;
}

JavaValue JavaHost::callStaticMethod(const std::string& className, const std::string& method,
                                     const std::string& signature, const JavaArgs& args) {
  Entry entry;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = methods_.find(Key(className, method, signature));
    if (it == methods_.end()) return JavaValue::none();  // unregistered since the look-up
    entry = it->second;
    calls_.push_back(Call{className, method, signature, args, std::this_thread::get_id()});
  }
  // The handler runs unlocked: it may call back into the library, which may call Java again.
  JavaValue answer = entry.handler ? entry.handler(args) : JavaValue::none();
  switch (entry.result) {
    case JavaValue::Type::BOOLEAN:
      return answer.type == JavaValue::Type::BOOLEAN ? answer : JavaValue::ofBoolean(false);
    case JavaValue::Type::INT: return answer.type == JavaValue::Type::INT ? answer : JavaValue::ofInt(0);
    default: return JavaValue::none();
  }
}

}  // namespace host
