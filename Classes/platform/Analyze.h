#pragma once
// The bridge to the analytics service of the main activity. Parameters go as one JSON text:
//   {"paramList":[{"key":"friendly","valueType":0,"valueNumber":12,"valueString":""}]}
// one object per parameter in list order, members in this order, no spaces.
#include <string>
#include <vector>

class Analyze {
 public:
  struct AnalyzeParam {
    enum eVALUE_TYPE : int { NUMBER = 0, TEXT = 1 };

    AnalyzeParam(const std::string& key, int value) : valueType(NUMBER), key(key), valueNumber(value) {}
    AnalyzeParam(const std::string& key, const std::string& value)
        : valueType(TEXT), key(key), valueNumber(0), valueString(value) {}
    AnalyzeParam(const std::string& key, const char* value) : AnalyzeParam(key, std::string(value)) {}

    int valueType;
    std::string key;
    int valueNumber;
    std::string valueString;
  };

  static std::string makeParamJson(const std::vector<AnalyzeParam>& params);

  // "analyzeEvent" (name, parameter JSON).
  void analyze(const std::string& name, const std::vector<AnalyzeParam>& params);
  // "analyzeUserProperty" (name, value).
  void userProperty(const std::string& name, const std::string& value);
};
