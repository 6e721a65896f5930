#pragma once
// Reads the message document (collection "msg", document "msg" of the cloud store): a JSON object whose
// members are message id -> text.
#include <functional>
#include <map>
#include <string>

#include <rapidjson/document.h>

#include "platform/Msg.h"

class MsgData {
 public:
  using MsgMap = std::map<std::string, Msg>;

  // Reads the document through the cloud store client (cache allowed) and answers with its map.
  static void selectMsgMap(std::function<void(MsgMap)> callback);

  // The map of every member of a parsed document. Members whose value is not a text are skipped (with a log
  // line); a document that is not an object gives an empty map.
  static MsgMap makeMsgMap(const rapidjson::Value& document);
};
