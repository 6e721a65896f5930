/*
 * Turns typed C++ arguments into one Java static call. call() parses the signature, checks the
 * result kind and arguments against it, looks the method up, converts the arguments to jvalue
 * entries and wraps the result as a JavaValue. The check comes first, so a mismatched call never
 * reaches the look-up.
 */
#include "engine/jni/JniHelper.h"

#include "engine/base/Log.h"
#include "engine/jni/JavaRuntime.h"
#include "engine/jni/JavaSignature.h"

namespace engine {

JNIEnv* JniHelper::getEnv() { return jni::getEnv(); }

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature) {
  JNIEnv* env = getEnv();
  jclass clazz = env->FindClass(className);
  if (!clazz) return false;
  jmethodID method = env->GetStaticMethodID(clazz, methodName, signature);
  if (!method) {
    // info is filled only on success, so the caller cannot release the class on this path.
    env->DeleteLocalRef(clazz);
    return false;
  }
  info.env = env;
  // The class reference passes to the caller, who must delete it, as call() does at its end.
  info.classID = clazz;
  info.methodID = method;
  return true;
}

jni::JavaValue JniHelper::call(const std::string& className, const std::string& methodName,
                               const std::string& signature, JavaValue::Type result,
                               const std::vector<JavaValue>& args) {
  jni::JavaSignature parsed;
  if (!jni::JavaSignature::parse(signature, parsed)) {
    log("JniHelper: unsupported signature %s for %s.%s", signature.c_str(), className.c_str(), methodName.c_str());
    return JavaValue::none();
  }
  // Counts are compared before the loop indexes both lists. For (IZ)V with one int, 2 != 1 clears
  // matches and the loop body never runs.
  bool matches = parsed.result == result && parsed.parameters.size() == args.size();
  for (size_t n = 0; matches && n < args.size(); ++n) matches = parsed.parameters[n] == args[n].type;
  if (!matches) {
    log("JniHelper: arguments do not match %s for %s.%s; skipped", signature.c_str(), className.c_str(),
        methodName.c_str());
    return JavaValue::none();
  }

  JniMethodInfo info;
  if (!getStaticMethodInfo(info, className.c_str(), methodName.c_str(), signature.c_str())) return JavaValue::none();

  std::vector<jvalue> values(args.size());
  std::vector<jstring> strings;
  for (size_t n = 0; n < args.size(); ++n) {
    const JavaValue& arg = args[n];
    switch (arg.type) {
      case JavaValue::Type::INT: values[n].i = arg.asInt(); break;
      case JavaValue::Type::LONG: values[n].j = arg.asLong(); break;
      case JavaValue::Type::BOOLEAN: values[n].z = arg.asBool() ? JNI_TRUE : JNI_FALSE; break;
      case JavaValue::Type::STRING: {
        jstring s = arg.isNull ? nullptr : info.env->NewStringUTF(arg.text.c_str());
        values[n].l = s;
        // Null strings are kept too; DeleteLocalRef ignores them.
        strings.push_back(s);
        break;
      }
      case JavaValue::Type::VOID: break;
    }
  }

  JavaValue answer;
  const jvalue* data = values.empty() ? nullptr : values.data();
  switch (result) {
    case JavaValue::Type::VOID: info.env->CallStaticVoidMethodA(info.classID, info.methodID, data); break;
    case JavaValue::Type::BOOLEAN:
      answer = JavaValue::ofBoolean(info.env->CallStaticBooleanMethodA(info.classID, info.methodID, data) != 0);
      break;
    case JavaValue::Type::INT:
      answer = JavaValue::ofInt(info.env->CallStaticIntMethodA(info.classID, info.methodID, data));
      break;
    default: break;
  }
  // Only after the call, because the jvalue entries still refer to these strings while it runs.
  for (jstring s : strings) info.env->DeleteLocalRef(s);
  info.env->DeleteLocalRef(info.classID);
  return answer;
}

}  // namespace engine
