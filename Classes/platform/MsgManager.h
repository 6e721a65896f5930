#pragma once
// The message texts: every text the player reads is looked up here by id and formatted with printf-style
// arguments. The texts come from the cloud, so they are formatted through CheckedFormat:
//   - a missing id gives the id itself;
//   - a text whose conversions do not fit the arguments gives the text unformatted;
// both with a log line. Escaped line breaks (backslash + n) become line breaks, and the formatted text is at
// most 1023 bytes, never cut inside a UTF-8 character. Main thread only.
#include <functional>
#include <map>
#include <string>

#include <rapidjson/document.h>

#include "platform/Msg.h"
#include "platform/MsgData.h"
#include "util/CheckedFormat.h"

class MsgManager {
 public:
  static MsgManager& getInstance();

  // Loads the texts once. When they are already loaded the callback is posted to the main thread; otherwise
  // it runs when the document arrives (at once on a cached copy).
  void initialize(std::function<void()> callback);

  template <class... Args>
  std::string getMsg(const std::string& id, const Args&... args) const {
    auto it = _msgMap.find(id);
    if (it == _msgMap.end()) return missing(id);
    return finish(it->second, CheckedFormat::format(it->second.text.c_str(), args...));
  }

  // Replaces the texts (the answer of the document read, or a test's own).
  void setMsgMap(MsgData::MsgMap map);
  void setMsgDocument(const rapidjson::Value& document);

  bool isLoaded() const { return !_msgMap.empty(); }
  bool hasMsg(const std::string& id) const { return _msgMap.count(id) != 0; }
  const MsgData::MsgMap& getMsgMap() const { return _msgMap; }

 private:
  std::string missing(const std::string& id) const;
  std::string finish(const Msg& msg, const CheckedFormat::Result& result) const;

  MsgData::MsgMap _msgMap;
};
