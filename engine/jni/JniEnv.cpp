/*
 * Implements a set of JNI calls on top of an installed JavaRuntime. A caller looks up a class,
 * then a method id that carries its parsed signature, and calls through that id. The call is
 * checked, its raw arguments are decoded by the signature into JavaValues, and the runtime runs it
 * by name. Strings, classes and method ids live in one table under one mutex, while the runtime
 * pointer is atomic and stands apart from it.
 */
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/jni/JavaRuntime.h"
#include "engine/jni/JavaSignature.h"
#include "engine/jni/JniTypes.h"

// What a method id points to. It holds names and the parsed signature but no runtime, so an id
// kept after another runtime is installed is called there by name.
struct _jmethodID {
  std::string className;
  std::string name;
  std::string signature;
  engine::jni::JavaSignature parsed;
};

namespace engine {
namespace jni {
namespace {

struct StringObject : _jstring {
  std::string utf;
};

struct ClassObject : _jclass {
  std::string name;
};

// Every object handed out lives here: strings until they are deleted, classes and method ids for good.
struct Objects {
  std::mutex mutex;
  // Keyed by the base pointer, so a jstring and a jobject find the same entry without a cast. The
  // owning pointers keep each object's address fixed when the table grows.
  std::unordered_map<const _jobject*, std::unique_ptr<StringObject>> strings;
  std::map<std::string, std::unique_ptr<ClassObject>> classes;
  std::map<std::tuple<std::string, std::string, std::string>, std::unique_ptr<_jmethodID>> methods;
};

Objects& objects() {
  static Objects instance;
  return instance;
}

std::atomic<JavaRuntime*> currentRuntime{nullptr};

// A copy of a string's text; null and deleted strings read as null (a deleted one with a log line).
JavaValue stringArgument(jstring string) {
  if (!string) return JavaValue::nullString();
  Objects& o = objects();
  std::lock_guard<std::mutex> lock(o.mutex);
  auto it = o.strings.find(string);
  if (it == o.strings.end()) {
    log("JNI: a deleted string was passed to Java; it arrives as null");
    return JavaValue::nullString();
  }
  return JavaValue::ofString(it->second->utf);
}

// The signature alone decides what is pulled from `args`, so the caller must have passed exactly
// those types in that order. With "(IZ)V" and the arguments 7, true the result is INT 7, then
// BOOLEAN 1. Strings are copied, so the runtime receives text and not a jstring.
JavaArgs decode(jmethodID method, va_list args) {
  JavaArgs decoded;
  for (JavaValue::Type type : method->parsed.parameters) {
    switch (type) {
      case JavaValue::Type::INT: decoded.push_back(JavaValue::ofInt(va_arg(args, jint))); break;
      case JavaValue::Type::LONG: decoded.push_back(JavaValue::ofLong(va_arg(args, jlong))); break;
      // jboolean is promoted to int when passed through "...".
      case JavaValue::Type::BOOLEAN: decoded.push_back(JavaValue::ofBoolean(va_arg(args, int) != 0)); break;
      case JavaValue::Type::STRING: decoded.push_back(stringArgument(va_arg(args, jstring))); break;
      case JavaValue::Type::VOID: break;
    }
  }
  return decoded;
}

JavaArgs decode(jmethodID method, const jvalue* args) {
  JavaArgs decoded;
  size_t n = 0;
  for (JavaValue::Type type : method->parsed.parameters) {
    // Read only inside the loop, so `args` may be null for a method without parameters.
    const jvalue& v = args[n++];
    switch (type) {
      case JavaValue::Type::INT: decoded.push_back(JavaValue::ofInt(v.i)); break;
      case JavaValue::Type::LONG: decoded.push_back(JavaValue::ofLong(v.j)); break;
      case JavaValue::Type::BOOLEAN: decoded.push_back(JavaValue::ofBoolean(v.z != 0)); break;
      case JavaValue::Type::STRING: decoded.push_back(stringArgument(static_cast<jstring>(v.l))); break;
      case JavaValue::Type::VOID: break;
    }
  }
  return decoded;
}

// Must pass before decode, which dereferences the method id. Comparing the result kind keeps a
// void method from being read as a boolean or int. A missing runtime skips the call without a log
// line.
bool callable(jmethodID method, JavaValue::Type expected) {
  if (!method) {
    log("JNI: call through a null method id skipped");
    return false;
  }
  if (method->parsed.result != expected) {
    log("JNI: %s.%s%s called with the wrong result kind; skipped", method->className.c_str(), method->name.c_str(),
        method->signature.c_str());
    return false;
  }
  if (!getJavaRuntime()) return false;
  return true;
}

// Holds no lock on the object table, so the Java side may call back into the environment, for
// instance to make strings. The runtime is loaded again, since it may have been removed after
// callable looked; the empty result then reads as false or 0.
JavaValue invoke(jmethodID method, const JavaArgs& args) {
  JavaRuntime* runtime = getJavaRuntime();
  if (!runtime) return JavaValue::none();
  return runtime->callStaticMethod(method->className, method->name, method->signature, args);
}

}  // namespace

void setJavaRuntime(JavaRuntime* runtime) { currentRuntime = runtime; }
JavaRuntime* getJavaRuntime() { return currentRuntime.load(); }

JNIEnv* getEnv() {
  static JNIEnv env;
  return &env;
}

// Does not ask the runtime whether the class exists; FindClass does that first. The same name
// gives the same reference each time.
jclass classRef(const std::string& className) {
  Objects& o = objects();
  std::lock_guard<std::mutex> lock(o.mutex);
  auto& slot = o.classes[className];
  if (!slot) {
    slot = std::make_unique<ClassObject>();
    slot->name = className;
  }
  return slot.get();
}

size_t liveStringCount() {
  Objects& o = objects();
  std::lock_guard<std::mutex> lock(o.mutex);
  return o.strings.size();
}

}  // namespace jni
}  // namespace engine

using engine::jni::JavaValue;

jstring _JNIEnv::NewStringUTF(const char* utf) {
  if (!utf) return nullptr;
  auto string = std::make_unique<engine::jni::StringObject>();
  string->utf = utf;
  jstring ref = string.get();
  auto& o = engine::jni::objects();
  std::lock_guard<std::mutex> lock(o.mutex);
  o.strings.emplace(ref, std::move(string));
  return ref;
}

// Hands out the stored text itself, which is why isCopy is false and ReleaseStringUTFChars has
// nothing to do. The pointer lasts until DeleteLocalRef is called for the string.
const char* _JNIEnv::GetStringUTFChars(jstring string, jboolean* isCopy) {
  if (isCopy) *isCopy = JNI_FALSE;
  if (!string) return nullptr;
  auto& o = engine::jni::objects();
  std::lock_guard<std::mutex> lock(o.mutex);
  auto it = o.strings.find(string);
  return it == o.strings.end() ? nullptr : it->second->utf.c_str();
}

void _JNIEnv::ReleaseStringUTFChars(jstring, const char*) {}

// Counts bytes, not characters: "é" in UTF-8 has length 2.
jsize _JNIEnv::GetStringUTFLength(jstring string) {
  const char* utf = GetStringUTFChars(string, nullptr);
  return utf ? static_cast<jsize>(std::char_traits<char>::length(utf)) : 0;
}

void _JNIEnv::DeleteLocalRef(jobject object) {
  if (!object) return;
  auto& o = engine::jni::objects();
  // Declared outside the locked block so that the string is freed after the mutex is released.
  // Class references and strings already deleted are not in the table and are ignored.
  std::unique_ptr<engine::jni::StringObject> doomed;
  {
    std::lock_guard<std::mutex> lock(o.mutex);
    auto it = o.strings.find(object);
    if (it == o.strings.end()) return;
    doomed = std::move(it->second);
    o.strings.erase(it);
  }
}

jclass _JNIEnv::FindClass(const char* name) {
  engine::jni::JavaRuntime* runtime = engine::jni::getJavaRuntime();
  if (!name || !runtime || !runtime->hasClass(name)) return nullptr;
  return engine::jni::classRef(name);
}

jmethodID _JNIEnv::GetStaticMethodID(jclass clazz, const char* name, const char* signature) {
  if (!clazz || !name || !signature) return nullptr;
  // The cast is unchecked, so clazz must come from FindClass or classRef.
  std::string className = static_cast<engine::jni::ClassObject*>(clazz)->name;
  engine::jni::JavaSignature parsed;
  if (!engine::jni::JavaSignature::parse(signature, parsed)) {
    engine::log("JNI: unsupported signature %s for %s.%s", signature, className.c_str(), name);
    return nullptr;
  }
  engine::jni::JavaRuntime* runtime = engine::jni::getJavaRuntime();
  // Asked on each look-up, even for a known method, and before the lock is taken, so the runtime
  // may use the environment meanwhile.
  if (!runtime || !runtime->hasStaticMethod(className, name, signature)) return nullptr;
  auto& o = engine::jni::objects();
  std::lock_guard<std::mutex> lock(o.mutex);
  auto& slot = o.methods[std::make_tuple(className, std::string(name), std::string(signature))];
  // Equal class, name and signature share one id, so callers may keep it or look it up again.
  if (!slot) slot.reset(new _jmethodID{className, name, signature, parsed});
  return slot.get();
}

// The class argument is passed on but not used: the method id already names its class.
void _JNIEnv::CallStaticVoidMethod(jclass clazz, jmethodID method, ...) {
  va_list args;
  va_start(args, method);
  CallStaticVoidMethodV(clazz, method, args);
  va_end(args);
}

jboolean _JNIEnv::CallStaticBooleanMethod(jclass clazz, jmethodID method, ...) {
  va_list args;
  va_start(args, method);
  jboolean result = CallStaticBooleanMethodV(clazz, method, args);
  va_end(args);
  return result;
}

jint _JNIEnv::CallStaticIntMethod(jclass clazz, jmethodID method, ...) {
  va_list args;
  va_start(args, method);
  jint result = CallStaticIntMethodV(clazz, method, args);
  va_end(args);
  return result;
}

void _JNIEnv::CallStaticVoidMethodV(jclass, jmethodID method, va_list args) {
  if (!engine::jni::callable(method, JavaValue::Type::VOID)) return;
  engine::jni::invoke(method, engine::jni::decode(method, args));
}

jboolean _JNIEnv::CallStaticBooleanMethodV(jclass, jmethodID method, va_list args) {
  // A skipped call looks to the caller like a method that returned false.
  if (!engine::jni::callable(method, JavaValue::Type::BOOLEAN)) return JNI_FALSE;
  return engine::jni::invoke(method, engine::jni::decode(method, args)).asBool() ? JNI_TRUE : JNI_FALSE;
}

jint _JNIEnv::CallStaticIntMethodV(jclass, jmethodID method, va_list args) {
  if (!engine::jni::callable(method, JavaValue::Type::INT)) return 0;
  return engine::jni::invoke(method, engine::jni::decode(method, args)).asInt();
}

void _JNIEnv::CallStaticVoidMethodA(jclass, jmethodID method, const jvalue* args) {
  if (!engine::jni::callable(method, JavaValue::Type::VOID)) return;
  // The jvalue pointer selects the array form of decode; the rest is as in the V form.
  engine::jni::invoke(method, engine::jni::decode(method, args));
}

jboolean _JNIEnv::CallStaticBooleanMethodA(jclass, jmethodID method, const jvalue* args) {
  if (!engine::jni::callable(method, JavaValue::Type::BOOLEAN)) return JNI_FALSE;
  return engine::jni::invoke(method, engine::jni::decode(method, args)).asBool() ? JNI_TRUE : JNI_FALSE;
}

jint _JNIEnv::CallStaticIntMethodA(jclass, jmethodID method, const jvalue* args) {
  if (!engine::jni::callable(method, JavaValue::Type::INT)) return 0;
  return engine::jni::invoke(method, engine::jni::decode(method, args)).asInt();
}
