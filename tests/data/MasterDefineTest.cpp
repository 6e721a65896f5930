// The fixed text tables of the house, golden, servant and badge converters.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "data/BadgeDefine.h"
#include "data/GoldenDefine.h"
#include "data/HouseDefine.h"
#include "data/ServantDefine.h"

namespace {

// Works for any converter that takes a text. Only an int is caught, so a converter that throws
// something else fails the test as surely as one that returns.
template <class Convert>
void expectThrowsMinusOne(Convert convert, const std::string& text) {
  try {
    convert(text);
    ADD_FAILURE() << "\"" << text << "\" converted";
  } catch (int code) {
    EXPECT_EQ(code, -1) << text;
  }
}

// Mostly near misses: a capital letter, a trailing space, one character too many. They show that
// the whole text must match exactly, with no trimming or prefix match.
const char* const kUnknownTexts[] = {"", "Food", "food ", "unknown", "kembo_tibbo_default2"};

TEST(HouseDefine, MotionTypesAndOpenTypes) {
  // The expected values are written as plain numbers, so reordering the enum fails here even if
  // the converter still uses the right names.
  const std::pair<const char*, int> types[] = {{"food", 0},  {"goods", 1}, {"tv", 2},
                                               {"kembo_tap_default", 3}, {"kembo", 4}, {"tibbo_tap_default", 5},
                                               {"tibbo", 6}, {"kembo_tibbo_default", 7}, {"kembo_tibbo", 8}};
  for (const auto& t : types) EXPECT_EQ(HouseDefine::convertHouseMotionType(t.first), t.second) << t.first;

  const std::pair<const char*, int> opens[] = {{"food", 0},      {"goods", 1}, {"tv", 2},
                                               {"first_tap", 3}, {"friendly_up", 4}, {"coin", 5},
                                               {"medal", 6},     {"tibbo_liftup_to_kembo", 7}, {"trade", 8}};
  for (const auto& o : opens) EXPECT_EQ(HouseDefine::convertHouseMotionOpenType(o.first), o.second) << o.first;

  for (const char* text : kUnknownTexts) {
    expectThrowsMinusOne(HouseDefine::convertHouseMotionType, text);
    expectThrowsMinusOne(HouseDefine::convertHouseMotionOpenType, text);
  }
  // The two tables share their first three texts but not these, so a text known to one converter
  // must still be refused by the other.
  expectThrowsMinusOne(HouseDefine::convertHouseMotionType, "first_tap");
  expectThrowsMinusOne(HouseDefine::convertHouseMotionOpenType, "kembo");
}

TEST(GoldenDefine, EffectTypes) {
  EXPECT_EQ(GoldenDefine::convertEffectType("servant_up"), GoldenDefine::SERVANT_UP);
  EXPECT_EQ(GoldenDefine::convertEffectType("auto_effect"), GoldenDefine::AUTO_EFFECT);
  // Pins the number as well as the name.
  EXPECT_EQ(static_cast<int>(GoldenDefine::AUTO_EFFECT), 1);
  for (const char* text : {"", "Servant_up", "auto", "auto_effect "}) {
    expectThrowsMinusOne(GoldenDefine::convertEffectType, text);
  }
}

TEST(ServantDefine, KindsNeverThrowAndUnknownIsSeven) {
  // Number 7 is missing from this table because it is the answer for any unknown text. "corner"
  // therefore continues at 8.
  const std::pair<const char*, int> kinds[] = {{"cat", 0},   {"rabbit", 1}, {"bear", 2},  {"kembo", 3},
                                               {"tibbo", 4}, {"bird", 5},   {"dizor", 6}, {"corner", 8}};
  for (const auto& k : kinds) EXPECT_EQ(ServantDefine::convertServantType(k.first), k.second) << k.first;
  for (const char* text : {"other", "", "Cat", "dog", "cat "}) {
    EXPECT_EQ(ServantDefine::convertServantType(text), 7) << text;
  }
}

// Here 0 is kept for "no condition", so the known texts start at 1.
TEST(ServantDefine, MotionOpenTypesNeverThrowAndUnknownIsZero) {
  const std::pair<const char*, int> opens[] = {
      {"friendly_up", 1}, {"badge", 2}, {"before_motion_count", 3}, {"trade", 4}, {"event", 5}};
  for (const auto& o : opens) EXPECT_EQ(ServantDefine::convertServantMotionOpenType(o.first), o.second) << o.first;
  for (const char* text : {"", "none", "Badge", "coin"}) {
    EXPECT_EQ(ServantDefine::convertServantMotionOpenType(text), 0) << text;
  }
}

TEST(BadgeDefine, EveryKindHasItsBadge) {
  // Badge ids do not follow the order of the kinds: kind 4 has badge "2" and kind 1 has badge "7".
  // Numbers outside the kinds, such as 9 or -1, give "0".
  const std::pair<int, const char*> badges[] = {{0, "1"}, {4, "2"}, {3, "3"}, {5, "4"}, {6, "5"},
                                                {2, "6"}, {1, "7"}, {7, "8"}, {8, "9"}, {9, "0"},
                                                {-1, "0"}, {100, "0"}};
  for (const auto& b : badges) {
    EXPECT_EQ(BadgeDefine::convertBadgeId(static_cast<ServantDefine::eSERVANT_TYPE>(b.first)), b.second) << b.first;
  }
  // The two converters chained: "dog" becomes kind 7, and kind 7 has a badge of its own, so the
  // result is "8" and not the "0" of an invalid number.
  EXPECT_EQ(BadgeDefine::convertBadgeId(ServantDefine::convertServantType("dog")), "8");
}

}  // namespace
