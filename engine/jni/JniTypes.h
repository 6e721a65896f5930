#pragma once
// JNI-shaped types and the JNIEnv functions the library uses, so that the callbacks the Java side calls keep
// their exported names and C signatures: extern "C" void Java_<class>_<name>(JNIEnv*, jclass, ...).
// Behind them is the simulated Java side (engine/jni/JavaRuntime.h), not a virtual machine.
#include <cstdarg>
#include <cstdint>

using jint = int32_t;
using jlong = int64_t;
using jboolean = uint8_t;
using jsize = jint;

constexpr jboolean JNI_FALSE = 0;
constexpr jboolean JNI_TRUE = 1;

struct _jobject {};
struct _jclass : _jobject {};
struct _jstring : _jobject {};
struct _jmethodID;

using jobject = _jobject*;
using jclass = _jclass*;
using jstring = _jstring*;
using jmethodID = _jmethodID*;

union jvalue {
  jboolean z;
  jint i;
  jlong j;
  jobject l;
};

// One environment serves every thread; all its functions are safe to call from any thread.
struct _JNIEnv {
  // A new local reference to a string holding a copy of the UTF-8 text; null for a null text.
  jstring NewStringUTF(const char* utf);
  // The text of a live string (valid until the string is deleted); null for a null or deleted string.
  const char* GetStringUTFChars(jstring string, jboolean* isCopy);
  void ReleaseStringUTFChars(jstring string, const char* utf);
  jsize GetStringUTFLength(jstring string);
  // Frees a string made by NewStringUTF. Null, class references and references already deleted are ignored.
  void DeleteLocalRef(jobject object);

  // The class when the Java side has it, else null.
  jclass FindClass(const char* name);
  // The method when the Java side has it under that name and signature and the signature uses only the
  // supported kinds (I, J, Z, java.lang.String; returning V, Z or I), else null.
  jmethodID GetStaticMethodID(jclass clazz, const char* name, const char* signature);

  // The arguments follow the method's signature: jint for I, jlong for J, jboolean for Z, jstring for
  // java.lang.String. A call whose kind does not match the method's return type is skipped.
  void CallStaticVoidMethod(jclass clazz, jmethodID method, ...);
  jboolean CallStaticBooleanMethod(jclass clazz, jmethodID method, ...);
  jint CallStaticIntMethod(jclass clazz, jmethodID method, ...);
  void CallStaticVoidMethodV(jclass clazz, jmethodID method, va_list args);
  jboolean CallStaticBooleanMethodV(jclass clazz, jmethodID method, va_list args);
  jint CallStaticIntMethodV(jclass clazz, jmethodID method, va_list args);
  void CallStaticVoidMethodA(jclass clazz, jmethodID method, const jvalue* args);
  jboolean CallStaticBooleanMethodA(jclass clazz, jmethodID method, const jvalue* args);
  jint CallStaticIntMethodA(jclass clazz, jmethodID method, const jvalue* args);

  // The simulated Java side throws nothing.
  jboolean ExceptionCheck() { return JNI_FALSE; }
  void ExceptionClear() {}
};
using JNIEnv = _JNIEnv;
