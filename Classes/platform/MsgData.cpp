/*
 * Turns the message document into a map by id: selectMsgMap asks the cloud store client and passes
 * the parsed answer through makeMsgMap, which also works alone on a document already at hand.
 */
#include "platform/MsgData.h"

#include "platform/FirestoreManager.h"
#include "util/Log.h"
#include "util/Singleton.h"

void MsgData::selectMsgMap(std::function<void(MsgMap)> callback) {
  // With a cached copy the callback runs before this call returns.
  FirestoreManager::getInstance().get(
      "msg", "msg",
      [callback = std::move(callback)](const rapidjson::Document& answer) {
        if (callback) callback(makeMsgMap(answer));
      },
      true);
}

MsgData::MsgMap MsgData::makeMsgMap(const rapidjson::Value& document) {
  MsgMap map;
  if (!document.IsObject()) {
    Singleton<Log>::getInstance()->warning("Classes/platform/MsgData", __LINE__, "message document is not an object");
    return map;
  }
  for (auto it = document.MemberBegin(); it != document.MemberEnd(); ++it) {
    std::string id(it->name.GetString(), it->name.GetStringLength());
    if (!it->value.IsString()) {
      Singleton<Log>::getInstance()->warning("Classes/platform/MsgData", __LINE__, "message %s is not a text",
                                             id.c_str());
      // One unusable member costs only itself: {"a":"x","b":3} gives a map with just "a".
      continue;
    }
    std::string text(it->value.GetString(), it->value.GetStringLength());
    map[id] = Msg{id, std::move(text)};
  }
  return map;
}
