/*
 * Turns analytics calls into static calls on the main activity, each passing two strings. Event
 * parameters are first written into one JSON text, while a user property goes as plain text.
 * Nothing is stored between calls.
 */
#include "platform/Analyze.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/jni/JniHelper.h"
#include "platform/JniClassName.h"

namespace {

// The JNI signature for two strings in and void out; it has to match the Java methods, since the
// lookup is by name and signature.
constexpr const char* kTwoStrings = "(Ljava/lang/String;Ljava/lang/String;)V";

}  // namespace

std::string Analyze::makeParamJson(const std::vector<AnalyzeParam>& params) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  writer.StartObject();
  writer.Key("paramList");
  writer.StartArray();
  for (const AnalyzeParam& param : params) {
    writer.StartObject();
    writer.Key("key");
    // Passing the length keeps text after an embedded zero character, and the writer escapes
    // quotes and backslashes.
    writer.String(param.key.c_str(), static_cast<rapidjson::SizeType>(param.key.size()));
    writer.Key("valueType");
    writer.Int(param.valueType);
    // Both value members are written whatever the type. Key "mode" with text "easy" gives
    // valueType 1, valueNumber 0 and valueString "easy".
    writer.Key("valueNumber");
    writer.Int(param.valueNumber);
    writer.Key("valueString");
    writer.String(param.valueString.c_str(), static_cast<rapidjson::SizeType>(param.valueString.size()));
    writer.EndObject();
  }
  writer.EndArray();
  writer.EndObject();
  return std::string(buffer.GetString(), buffer.GetSize());
}

void Analyze::analyze(const std::string& name, const std::vector<AnalyzeParam>& params) {
  engine::JniHelper::callStaticVoidMethod(JniClassName::MAIN_ACTIVITY, "analyzeEvent", kTwoStrings, name,
                                          makeParamJson(params));
}

void Analyze::userProperty(const std::string& name, const std::string& value) {
  engine::JniHelper::callStaticVoidMethod(JniClassName::MAIN_ACTIVITY, "analyzeUserProperty", kTwoStrings, name,
                                          value);
}
