#pragma once
// Names every small setting, flag and clock the game keeps in the engine's settings store, and turns the
// name into the store's text key: the key's number in decimal ("27"), or number, "_" and a sub-key for the
// keyed variants ("100_2"). Two more keys stand apart: "IsInitVersion_<version>" and "VrelAD1".
//
// A long is a signed 32-bit number kept as decimal text in the store's string. Absent keys read 0, 0.0,
// false or "" unless a default is given. Writes go to the store at once. No state of its own; the store
// is safe to use from the database-build thread too.
#include <cstdint>
#include <string>

class UserDefaultManager {
 public:
  enum eTYPE : int {
    BGM_VOLUME = 1,                 // float
    SE_VOLUME = 2,                  // float
    STAMINA_FULL_TIME = 3,          // string: seconds at which the hearts are full again
    START_TIME = 4,                 // long: fixed start time written on the first build
    START_TIME_COPY = 5,            // long: the same value as START_TIME
    DAILY_MEDAL_TIME = 7,           // long: last claim of the daily service medals
    TUTORIAL_PREPARED = 9,          // int: tutorial type waiting to start, -1 for none
    NOTIFICATION_ON = 10,           // bool
    FRIENDLY_MAX_NOTICE_SHOWN = 12,  // bool, keyed by affection level
    COIN_TUTORIAL_DONE = 13,        // bool
    POO_FULL_TIME = 14,             // long: when the room reaches its full count of poos
    NEWS_OPEN_TIME = 15,            // long
    BANNER_HIDE_END_TIME = 16,      // long
    FRIENDLY_LEVEL_PRESENTED = 18,  // int: last affection level whose level-up was presented
    FAVORITE_CHANGE_COUNT = 20,     // int: favourite changes since the last favourite-change video
    FAVORITE_LAST_OFF_SERVANT = 21,  // string: servant whose favourite was last turned off
    FAVORITE_VIDEO_TIME = 22,       // long: last favourite-change video
    FAVORITE_MAX = 23,              // int: how many servants can be favourites
    GOLDEN_EXTRA_PLACES = 25,       // int: room places for golden items bought in the shop
    MEDAL_PACK_BOUGHT = 26,         // bool, keyed by product id
    VIBRATION_ON = 27,              // bool
    USER_REWARD_GRANTED = 28,       // bool: rewards granted locally, waiting for the server
    GOLDEN_LEVELED_UP = 29,         // bool
    TUTORIAL_FINISHED = 100,        // bool, keyed by tutorial type
    UNLOCK_DAILY_MEDAL = 500,       // bool: level 3
    UNLOCK_POO = 501,               // bool: level 4, also the party notification
    UNLOCK_TV = 502,                // bool: level 3
    SERVANT_ENABLED = 503,          // bool: visiting servants
    UNLOCK_LEVEL_3 = 504,           // bool
    UNLOCK_GOODS_TAB = 505,         // bool: level 9
    UNLOCK_LEVEL_2 = 506,           // bool
    UNLOCK_LEVEL_5 = 507,           // bool
    UNLOCK_LEVEL_7 = 508,           // bool
    TRADE_VIDEO_TIME = 701,         // long: last trade video
    BROADCAST_REWARD_RECEIVED = 1000,  // bool, keyed by broadcast id
    OFFERWALL_TRACKING_SENT = 6001,    // bool
  };

  static constexpr const char* kInitVersionPrefix = "IsInitVersion_";
  static constexpr const char* kBonusAdTimeKey = "VrelAD1";

  static UserDefaultManager& getInstance();

  static std::string makeKey(eTYPE key);
  static std::string makeKey(eTYPE key, const std::string& sub);

  int getInt(eTYPE key);
  int getInt(eTYPE key, int defaultValue);
  int getInt(eTYPE key, const std::string& sub);
  int getInt(eTYPE key, const char* sub) { return getInt(key, std::string(sub)); }
  int getInt(eTYPE key, const std::string& sub, int defaultValue);
  void setInt(eTYPE key, int value);
  void setInt(eTYPE key, const std::string& sub, int value);

  // 32 bits only: a wider value does not compile (the deleted overload), so none is cut short.
  std::int32_t getLong(eTYPE key);
  std::int32_t getLong(eTYPE key, std::int32_t defaultValue);
  void setLong(eTYPE key, std::int32_t value);
  void setLong(eTYPE key, std::int64_t value) = delete;

  std::string getString(eTYPE key);
  std::string getString(eTYPE key, const std::string& defaultValue);
  void setString(eTYPE key, const std::string& value);

  float getFloat(eTYPE key);
  float getFloat(eTYPE key, float defaultValue);
  void setFloat(eTYPE key, float value);

  bool getBool(eTYPE key);
  bool getBool(eTYPE key, bool defaultValue);
  bool getBool(eTYPE key, const std::string& sub);
  // Without it a literal sub-key would turn into the bool default.
  bool getBool(eTYPE key, const char* sub) { return getBool(key, std::string(sub)); }
  void setBool(eTYPE key, bool value);
  void setBool(eTYPE key, const std::string& sub, bool value);

  // "IsInitVersion_<version>": whether that database version has been applied.
  bool getIsInitVersion(const std::string& version);
  void setIsInitVersion(const std::string& version);
  // Forgets the flag, for a database that has to be built again.
  void clearIsInitVersion(const std::string& version);

  // Whether the store holds the key at all (written once, whatever its value).
  bool has(eTYPE key);

  // "VrelAD1": seconds of the last bonus-ad reward, 0 when none.
  int getBonusAdTime();
  void setBonusAdTime(int seconds);

  // Parses a stored long: base 10 after optional blanks and sign; empty or non-numeric text reads 0, and
  // a number outside 32 bits is held at the nearest end.
  static std::int32_t parseLong(const std::string& text);

 private:
  UserDefaultManager() = default;
};
