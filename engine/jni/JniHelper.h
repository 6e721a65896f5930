#pragma once
// Calls into Java static methods: look the method up by class, name and JNI signature, then call it. A
// class or method the Java side lacks makes the look-up fail, and the call is skipped without a report.
#include <string>
#include <type_traits>
#include <vector>

#include "engine/jni/JavaValue.h"
#include "engine/jni/JniTypes.h"

namespace engine {

struct JniMethodInfo {
  JNIEnv* env = nullptr;
  jclass classID = nullptr;
  jmethodID methodID = nullptr;
};

class JniHelper {
 public:
  static JNIEnv* getEnv();

  // Fills `info` and answers true when the Java side has the static method; false (silently) otherwise.
  static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                  const char* signature);

  // Look up, turn each text argument into a new Java string, call, delete the local references. Arguments
  // are int (I), long long / int64_t (J), bool (Z) and std::string or const char* (java.lang.String); they
  // must match the signature, else the call is skipped with a log line. Skipped calls answer false or 0.
  template <typename... Args>
  static void callStaticVoidMethod(const std::string& className, const std::string& methodName,
                                   const std::string& signature, const Args&... args) {
    call(className, methodName, signature, JavaValue::Type::VOID, {argument(args)...});
  }
  template <typename... Args>
  static bool callStaticBooleanMethod(const std::string& className, const std::string& methodName,
                                      const std::string& signature, const Args&... args) {
    return call(className, methodName, signature, JavaValue::Type::BOOLEAN, {argument(args)...}).asBool();
  }
  template <typename... Args>
  static int callStaticIntMethod(const std::string& className, const std::string& methodName,
                                 const std::string& signature, const Args&... args) {
    return call(className, methodName, signature, JavaValue::Type::INT, {argument(args)...}).asInt();
  }

 private:
  using JavaValue = jni::JavaValue;

  static JavaValue argument(bool v) { return JavaValue::ofBoolean(v); }
  static JavaValue argument(int v) { return JavaValue::ofInt(v); }
  static JavaValue argument(long v) { return JavaValue::ofLong(v); }
  static JavaValue argument(long long v) { return JavaValue::ofLong(v); }
  static JavaValue argument(const std::string& v) { return JavaValue::ofString(v); }
  static JavaValue argument(const char* v) { return v ? JavaValue::ofString(v) : JavaValue::nullString(); }

  static JavaValue call(const std::string& className, const std::string& methodName, const std::string& signature,
                        JavaValue::Type result, const std::vector<JavaValue>& args);
};

}  // namespace engine
