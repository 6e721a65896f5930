/*
 * Pins down how settings are named, converted and stored, since values already saved on a device
 * depend on it. UserDefaultManager turns a key number and an optional sub-key into a text key and
 * passes the value to UserDefault, which keeps it in a file. The tests write through one of the
 * two and read through the other, so the stored form is checked as well as the round trip.
 * Reopening the store makes later reads come from the file. The fixture gives each test its own
 * folder, while the key-name test needs no store.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "platform/UserDefaultManager.h"
#include "support/TempFolder.h"

namespace {

using Key = UserDefaultManager::eTYPE;
using engine::UserDefault;

// Whether setLong accepts a value of type T.
template <typename T, typename = void>
struct CanSetLong : std::false_type {};
// Chosen only when the setLong call compiles for T. Otherwise substitution fails quietly and the
// general template answers false, so a rejected type can be asserted without breaking the build.
template <typename T>
struct CanSetLong<T, std::void_t<decltype(std::declval<UserDefaultManager&>().setLong(
                         UserDefaultManager::POO_FULL_TIME, std::declval<T>()))>> : std::true_type {};

// The accepted case guards the rejections below: if the expression were broken for some other
// reason, this line would fail too.
static_assert(CanSetLong<std::int32_t>::value);
static_assert(!CanSetLong<std::int64_t>::value, "a 64-bit value would be cut to 32 bits");
static_assert(!CanSetLong<long long>::value, "a 64-bit value would be cut to 32 bits");
static_assert(!CanSetLong<std::time_t>::value, "a 64-bit clock would be cut to 32 bits");

// A store of its own in a fresh writable folder for each test.
class UserDefaultManagerTest : public ::testing::Test {
 protected:
  // The path has to be changed first, because reopening is what makes the store use the new
  // folder.
  void SetUp() override {
    saved_ = engine::FileUtils::getInstance().getWritablePath();
    engine::FileUtils::getInstance().setWritablePath(folder_.path());
    UserDefault::reopen();
  }
  // Same order on the way out: the path is restored, then the store is reopened from it before the
  // temporary folder is destroyed.
  void TearDown() override {
    engine::FileUtils::getInstance().setWritablePath(saved_);
    UserDefault::reopen();
  }

  static UserDefaultManager& settings() { return UserDefaultManager::getInstance(); }
  static UserDefault& store() { return UserDefault::getInstance(); }

 private:
  testsupport::TempFolder folder_;
  std::string saved_;
};

TEST(UserDefaultManagerKeys, EveryKeyIsStoredUnderItsNumber) {
  // These numbers are a storage format. Giving a key another number would make values saved under
  // the old one unreachable, and reusing a number would read another setting's value.
  const std::vector<std::pair<Key, const char*>> keys = {
      {UserDefaultManager::BGM_VOLUME, "1"},
      {UserDefaultManager::SE_VOLUME, "2"},
      {UserDefaultManager::STAMINA_FULL_TIME, "3"},
      {UserDefaultManager::START_TIME, "4"},
      {UserDefaultManager::START_TIME_COPY, "5"},
      {UserDefaultManager::DAILY_MEDAL_TIME, "7"},
      {UserDefaultManager::TUTORIAL_PREPARED, "9"},
      {UserDefaultManager::NOTIFICATION_ON, "10"},
      {UserDefaultManager::FRIENDLY_MAX_NOTICE_SHOWN, "12"},
      {UserDefaultManager::COIN_TUTORIAL_DONE, "13"},
      {UserDefaultManager::POO_FULL_TIME, "14"},
      {UserDefaultManager::NEWS_OPEN_TIME, "15"},
      {UserDefaultManager::BANNER_HIDE_END_TIME, "16"},
      {UserDefaultManager::FRIENDLY_LEVEL_PRESENTED, "18"},
      {UserDefaultManager::FAVORITE_CHANGE_COUNT, "20"},
      {UserDefaultManager::FAVORITE_LAST_OFF_SERVANT, "21"},
      {UserDefaultManager::FAVORITE_VIDEO_TIME, "22"},
      {UserDefaultManager::FAVORITE_MAX, "23"},
      {UserDefaultManager::GOLDEN_EXTRA_PLACES, "25"},
      {UserDefaultManager::MEDAL_PACK_BOUGHT, "26"},
      {UserDefaultManager::VIBRATION_ON, "27"},
      {UserDefaultManager::USER_REWARD_GRANTED, "28"},
      {UserDefaultManager::GOLDEN_LEVELED_UP, "29"},
      {UserDefaultManager::TUTORIAL_FINISHED, "100"},
      {UserDefaultManager::UNLOCK_DAILY_MEDAL, "500"},
      {UserDefaultManager::UNLOCK_POO, "501"},
      {UserDefaultManager::UNLOCK_TV, "502"},
      {UserDefaultManager::SERVANT_ENABLED, "503"},
      {UserDefaultManager::UNLOCK_LEVEL_3, "504"},
      {UserDefaultManager::UNLOCK_GOODS_TAB, "505"},
      {UserDefaultManager::UNLOCK_LEVEL_2, "506"},
      {UserDefaultManager::UNLOCK_LEVEL_5, "507"},
      {UserDefaultManager::UNLOCK_LEVEL_7, "508"},
      {UserDefaultManager::TRADE_VIDEO_TIME, "701"},
      {UserDefaultManager::BROADCAST_REWARD_RECEIVED, "1000"},
      {UserDefaultManager::OFFERWALL_TRACKING_SENT, "6001"},
  };
  for (const auto& [key, text] : keys) EXPECT_EQ(UserDefaultManager::makeKey(key), text);
  // The sub-key follows an underscore and is taken as it is, including dots and underscores of its
  // own. An empty sub-key still adds the underscore, so it differs from the plain key.
  EXPECT_EQ(UserDefaultManager::makeKey(UserDefaultManager::TUTORIAL_FINISHED, "2"), "100_2");
  EXPECT_EQ(UserDefaultManager::makeKey(UserDefaultManager::MEDAL_PACK_BOUGHT, "pack.limited_1"),
            "26_pack.limited_1");
  EXPECT_EQ(UserDefaultManager::makeKey(UserDefaultManager::FRIENDLY_MAX_NOTICE_SHOWN, ""), "12_");
}

TEST_F(UserDefaultManagerTest, LongsRoundTripAsSigned32BitDecimalText) {
  // Both ends of the 32-bit range are included, because a conversion that negates or widens
  // carelessly tends to go wrong at the minimum.
  const std::vector<std::pair<std::int32_t, const char*>> cases = {
      {0, "0"},
      {1, "1"},
      {-1, "-1"},
      {1700000000, "1700000000"},
      {std::numeric_limits<std::int32_t>::max(), "2147483647"},
      {std::numeric_limits<std::int32_t>::min(), "-2147483648"},
  };
  for (const auto& [value, text] : cases) {
    settings().setLong(UserDefaultManager::POO_FULL_TIME, value);
    // The value is stored as text, so it is read back with getString under the key number.
    EXPECT_EQ(store().getString("14"), text);
    EXPECT_EQ(settings().getLong(UserDefaultManager::POO_FULL_TIME), value);
    // Matters most for the first case: a stored 0 is still a stored value and must not be mistaken
    // for an absent one.
    EXPECT_EQ(settings().getLong(UserDefaultManager::POO_FULL_TIME, 5), value) << "a stored value beats the default";
  }
  UserDefault::reopen();
  // The loop's last value was the minimum, and it has to come back from the file without a
  // separate save.
  EXPECT_EQ(settings().getLong(UserDefaultManager::POO_FULL_TIME), std::numeric_limits<std::int32_t>::min());
}

TEST_F(UserDefaultManagerTest, ALongNeverWrittenReadsZeroOrTheDefault) {
  for (std::int32_t fallback : {0, 42, -7, std::numeric_limits<std::int32_t>::min(),
                                std::numeric_limits<std::int32_t>::max()}) {
    EXPECT_EQ(settings().getLong(UserDefaultManager::TRADE_VIDEO_TIME, fallback), fallback);
  }
  EXPECT_EQ(settings().getLong(UserDefaultManager::TRADE_VIDEO_TIME), 0);
  // Had a read stored its fallback, the first fallback would have become the value for the later
  // rounds.
  EXPECT_FALSE(store().hasKey("701")) << "reading writes nothing";
}

TEST_F(UserDefaultManagerTest, StoredTextThatIsNotALongReadsZeroOrItsNumber) {
  // Reading takes the leading number and ignores what follows, so "12abc" gives 12. Text without
  // digits gives 0, and numbers beyond 32 bits stop at the nearest limit instead of wrapping.
  const std::vector<std::pair<const char*, std::int32_t>> cases = {
      {"", 0},
      {"abc", 0},
      {"-", 0},
      {" 12", 12},
      {"+8", 8},
      {"12abc", 12},
      {"99999999999", std::numeric_limits<std::int32_t>::max()},
      {"-99999999999", std::numeric_limits<std::int32_t>::min()},
  };
  for (const auto& [text, value] : cases) {
    store().setString("7", text);
    EXPECT_EQ(settings().getLong(UserDefaultManager::DAILY_MEDAL_TIME), value) << '"' << text << '"';
    // The default applies only to an absent key: "abc" with a default of 3 still reads 0.
    EXPECT_EQ(settings().getLong(UserDefaultManager::DAILY_MEDAL_TIME, 3), value) << '"' << text << '"';
  }
}

TEST_F(UserDefaultManagerTest, KeyedVariantsNeverCollideWithPlainKeys) {
  // 12 with sub-key 5 is "12_5", not "125"; 1 with "25" is "1_25", not "12_5".
  const auto plain125 = static_cast<Key>(125);
  // Joined without a separator, these three writes would share the key "125", and the last one
  // would make every read return 11.
  settings().setInt(plain125, 7);
  settings().setInt(UserDefaultManager::FRIENDLY_MAX_NOTICE_SHOWN, "5", 9);
  settings().setInt(UserDefaultManager::BGM_VOLUME, "25", 11);
  EXPECT_EQ(settings().getInt(plain125), 7);
  EXPECT_EQ(settings().getInt(UserDefaultManager::FRIENDLY_MAX_NOTICE_SHOWN, "5"), 9);
  EXPECT_EQ(settings().getInt(UserDefaultManager::BGM_VOLUME, "25"), 11);
  EXPECT_TRUE(store().hasKey("12_5"));
  EXPECT_TRUE(store().hasKey("1_25"));

  settings().setBool(UserDefaultManager::TUTORIAL_FINISHED, "2", true);
  EXPECT_TRUE(settings().getBool(UserDefaultManager::TUTORIAL_FINISHED, "2"));
  // A string literal converts to bool by a built-in conversion, which overload resolution prefers
  // to building a std::string. If the default-value overload took "3", it would become true and
  // this read would return true.
  EXPECT_FALSE(settings().getBool(UserDefaultManager::TUTORIAL_FINISHED, "3"))
      << "a literal sub-key is a key, not a default";
  EXPECT_FALSE(settings().getBool(UserDefaultManager::TUTORIAL_FINISHED)) << "100 itself stays unset";
  EXPECT_FALSE(store().hasKey("1002"));
  const std::string sub = "2";
  // A std::string sub-key must lead to the same entry as the literal did above.
  EXPECT_TRUE(settings().getBool(UserDefaultManager::TUTORIAL_FINISHED, sub));
}

TEST_F(UserDefaultManagerTest, AbsentKeysReadTheirTypesZeroOrTheGivenDefault) {
  EXPECT_EQ(settings().getInt(UserDefaultManager::FAVORITE_MAX), 0);
  // A default of -1 tells "never written" apart from a stored 0.
  EXPECT_EQ(settings().getInt(UserDefaultManager::TUTORIAL_PREPARED, -1), -1);
  EXPECT_EQ(settings().getInt(UserDefaultManager::FRIENDLY_MAX_NOTICE_SHOWN, "3"), 0);
  // With a sub-key the default moves to the third argument.
  EXPECT_EQ(settings().getInt(UserDefaultManager::FRIENDLY_MAX_NOTICE_SHOWN, "3", 4), 4);
  EXPECT_EQ(settings().getFloat(UserDefaultManager::BGM_VOLUME), 0.0f);
  EXPECT_EQ(settings().getFloat(UserDefaultManager::BGM_VOLUME, 0.5f), 0.5f);
  EXPECT_FALSE(settings().getBool(UserDefaultManager::VIBRATION_ON));
  EXPECT_TRUE(settings().getBool(UserDefaultManager::NOTIFICATION_ON, true));
  EXPECT_FALSE(settings().getBool(UserDefaultManager::MEDAL_PACK_BOUGHT, "pack"));
  EXPECT_EQ(settings().getString(UserDefaultManager::FAVORITE_LAST_OFF_SERVANT), "");
  // For getString the second argument is the default, unlike the literal passed to getBool or
  // getInt, which is a sub-key.
  EXPECT_EQ(settings().getString(UserDefaultManager::STAMINA_FULL_TIME, "0"), "0");
}

// There is no explicit save between the setters and the reopening, so each setter must have
// written its value to the file by itself.
TEST_F(UserDefaultManagerTest, EveryTypeIsWrittenAtOnceUnderItsKey) {
  settings().setInt(UserDefaultManager::TUTORIAL_PREPARED, -1);
  settings().setFloat(UserDefaultManager::SE_VOLUME, 0.25f);
  settings().setBool(UserDefaultManager::VIBRATION_ON, true);
  settings().setBool(UserDefaultManager::BROADCAST_REWARD_RECEIVED, "abc", true);
  settings().setString(UserDefaultManager::STAMINA_FULL_TIME, "1700003600");
  settings().setLong(UserDefaultManager::START_TIME, 160329660);

  UserDefault::reopen();  // what the file holds
  // The default of 5 differs from the stored -1, so a lost write would show up.
  EXPECT_EQ(store().getInt("9", 5), -1);
  EXPECT_EQ(store().getFloat("2"), 0.25f);
  EXPECT_TRUE(store().getBool("27"));
  EXPECT_TRUE(store().getBool("1000_abc"));
  EXPECT_EQ(store().getString("3"), "1700003600");
  // Written with setLong, and therefore kept as text and not as a number.
  EXPECT_EQ(store().getString("4"), "160329660");
  // The default again differs from what was stored, which shows the manager reading the file's
  // value.
  EXPECT_EQ(settings().getFloat(UserDefaultManager::SE_VOLUME, 0.5f), 0.25f);
  EXPECT_TRUE(settings().getBool(UserDefaultManager::VIBRATION_ON, false));
}

TEST_F(UserDefaultManagerTest, VersionFlagsAndTheBonusAdTimeUseTheirOwnKeys) {
  // Each version has a flag of its own, so setting 1.0.0 leaves 1.0.1 unset.
  EXPECT_FALSE(settings().getIsInitVersion("1.0.0"));
  settings().setIsInitVersion("1.0.0");
  EXPECT_TRUE(settings().getIsInitVersion("1.0.0"));
  EXPECT_FALSE(settings().getIsInitVersion("1.0.1"));
  EXPECT_TRUE(store().getBool("IsInitVersion_1.0.0"));

  EXPECT_EQ(settings().getBonusAdTime(), 0);
  settings().setBonusAdTime(1700000000);
  // This time is stored as an integer under a named key, unlike setLong, which stores decimal text
  // under a number.
  EXPECT_EQ(store().getInt("VrelAD1"), 1700000000);
  EXPECT_EQ(settings().getBonusAdTime(), 1700000000);
}

}  // namespace
