/*
 * Reads the single version document through MasterRead and builds a MasterVersion from it. The
 * handler parses first and calls the callback second, so a missing or mistyped key throws out of
 * makeMasterVersion before the caller sees a half-filled record.
 */
#include "data/MasterVersionData.h"

#include "data/MasterJson.h"
#include "data/MasterRead.h"
#include "util/StringUtil.h"

void MasterVersionData::selectMasterVersion(std::function<void(MasterVersion)> callback) {
  MasterRead::document(
      "version", "master",
      [callback = std::move(callback)](const rapidjson::Value& answer) {
        // Must stay inside the handler: the guard in MasterRead catches the int -1 only while the
        // handler runs.
        MasterVersion version = makeMasterVersion(answer);
        if (callback) callback(std::move(version));
      },
      false);
}

MasterVersion MasterVersionData::makeMasterVersion(const rapidjson::Value& answer) {
  const rapidjson::Value& object = MasterJson::asObject(answer);
  MasterVersion version;
  version.ver = MasterJson::getInt(object, "ver");
  version.min_ios_ver = MasterJson::getString(object, "min_ios_ver");
  version.min_android_ver = MasterJson::getString(object, "min_android_ver");
  version.maintenance_prepare_ver = MasterJson::getString(object, "maintenance_prepare_ver");
  version.status = MasterJson::getString(object, "status");
  // The news sits in a nested object that is required, like both keys read from it.
  const rapidjson::Value& news = MasterJson::getObject(object, "news_latest_info");
  version.latest_news.date = MasterJson::getDate(news, "news_date");
  version.latest_news.text = StringUtil::getReplaceNewLine(MasterJson::getString(news, "short_msg"));
  return version;
}
