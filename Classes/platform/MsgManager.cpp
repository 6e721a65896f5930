/*
 * Fills the message map from the cloud document or from a caller's own, and finishes what the
 * getMsg template starts: missing answers an unknown id, finish turns a format result into the
 * text to show.
 */
#include "platform/MsgManager.h"

#include "engine/base/MainThreadQueue.h"
#include "util/Log.h"
#include "util/Singleton.h"
#include "util/StringUtil.h"

MsgManager& MsgManager::getInstance() {
  static MsgManager instance;
  return instance;
}

void MsgManager::initialize(std::function<void()> callback) {
  // An empty map counts as not loaded, so after an empty document the next call reads again.
  if (!_msgMap.empty()) {
    engine::MainThreadQueue::getInstance().post(std::move(callback));
    return;
  }
  MsgData::selectMsgMap([this, callback = std::move(callback)](MsgData::MsgMap map) {
    // Stored before the callback runs, so it can already look texts up.
    _msgMap = std::move(map);
    if (callback) callback();
  });
}

void MsgManager::setMsgMap(MsgData::MsgMap map) { _msgMap = std::move(map); }

void MsgManager::setMsgDocument(const rapidjson::Value& document) { _msgMap = MsgData::makeMsgMap(document); }

std::string MsgManager::missing(const std::string& id) const {
  Singleton<Log>::getInstance()->warning("Classes/platform/MsgManager", __LINE__, "no message %s", id.c_str());
  return id;
}

std::string MsgManager::finish(const Msg& msg, const CheckedFormat::Result& result) const {
  std::string text;
  if (result.ok) {
    text = result.text;
  } else {
    Singleton<Log>::getInstance()->warning("Classes/platform/MsgManager", __LINE__, "message %s not formatted: %s",
                                           msg.id.c_str(), result.problem.c_str());
    text = msg.text;
    CheckedFormat::cutUtf8(text, CheckedFormat::kMaxBytes);
  }
  // Done after formatting, so escaped breaks that came in with an argument are converted too.
  StringUtil::replaceNewLine(text);
  return text;
}
