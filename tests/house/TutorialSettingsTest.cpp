// The tutorial's settings side: which finished flag each type shares, preparing and starting, and what the
// end of a tutorial stores and clears.
#include <gtest/gtest.h>

#include "platform/UserDefaultManager.h"
#include "scene/house/TutorialConductor.h"
#include "support/TempDatabase.h"
#include "support/TempSettings.h"

namespace {

using Type = TutorialConductor::eTUTORIAL_TYPE;

class TutorialSettingsTest : public ::testing::Test {
 protected:
  static TutorialConductor& tutorial() { return TutorialConductor::getInstance(); }
  static UserDefaultManager& settings() { return UserDefaultManager::getInstance(); }
  static int pending() { return settings().getInt(UserDefaultManager::TUTORIAL_PREPARED, -1); }
  static void setPending(int type) { settings().setInt(UserDefaultManager::TUTORIAL_PREPARED, type); }
  static bool flag(const char* subKey) { return settings().getBool(UserDefaultManager::TUTORIAL_FINISHED, subKey); }
  static void finish(const char* subKey) { settings().setBool(UserDefaultManager::TUTORIAL_FINISHED, subKey, true); }
  // Makes the end action of the type and calls it, as the last step of its chain would.
  static int endTutorial(Type type) {
    int called = 0;
    tutorial().makeOnEndFunc(type, [&called] { ++called; });
    tutorial().getEndAction()();
    return called;
  }

  testsupport::TempDatabase database_{false};
  testsupport::TempSettings tempSettings_;
};

TEST_F(TutorialSettingsTest, SubKeysNameTheSharedFlags) {
  struct Case {
    Type type;
    const char* subKey;
  };
  const Case cases[] = {{TutorialConductor::TYPE_0, "2"},  {TutorialConductor::TYPE_1, "2"},
                        {TutorialConductor::TYPE_2, "2"},  {TutorialConductor::TYPE_5, "6"},
                        {TutorialConductor::TYPE_6, "6"},  {TutorialConductor::TYPE_14, "14"},
                        {TutorialConductor::TYPE_17, "17"}};
  for (const Case& c : cases) EXPECT_EQ(tutorial().getSubKey(c.type), c.subKey) << c.type;

  EXPECT_FALSE(tutorial().isEnd(TutorialConductor::TYPE_0));
  finish("2");
  EXPECT_TRUE(tutorial().isEnd(TutorialConductor::TYPE_0));
  EXPECT_TRUE(tutorial().isEnd(TutorialConductor::TYPE_1));
  EXPECT_FALSE(tutorial().isEnd(TutorialConductor::TYPE_5));
}

TEST_F(TutorialSettingsTest, PreparingStoresThePendingTypeUnlessFinished) {
  EXPECT_FALSE(tutorial().startPreparingTutorial());
  EXPECT_TRUE(tutorial().prepareTutorial(TutorialConductor::TYPE_4));
  EXPECT_EQ(pending(), 4);
  finish("6");
  EXPECT_FALSE(tutorial().prepareTutorial(TutorialConductor::TYPE_5));
  EXPECT_EQ(pending(), 4);
  // The pending 4 has not finished, so it starts; a finished type does not.
  EXPECT_TRUE(tutorial().startPreparingTutorial());
  EXPECT_FALSE(tutorial().startTutorial(TutorialConductor::TYPE_6));
}

TEST_F(TutorialSettingsTest, StartingAFinishedTypeLeavesTheEndActionAlone) {
  tutorial().makeOnEndFunc(TutorialConductor::TYPE_3, nullptr);
  finish("3");
  int called = 0;
  tutorial().makeOnEndFunc(TutorialConductor::TYPE_7, [&called] { ++called; });
  EXPECT_FALSE(tutorial().startTutorial(TutorialConductor::TYPE_3, [] { FAIL() << "a finished type ran"; }));
  tutorial().getEndAction()();
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(flag("7"));
}

TEST_F(TutorialSettingsTest, TheEndStoresTheFlagAndClearsAnyOwnFlaggedPendingType) {
  struct Case {
    Type ending;
    int pendingBefore;
    int pendingAfter;
    const char* flagSet;  // null when nothing is stored
    int onEndCalls;
  };
  const Case cases[] = {
      // A pending 4 goes when 3 ends, not only a pending 3.
      {TutorialConductor::TYPE_3, 4, -1, "3", 1},
      {TutorialConductor::TYPE_3, 3, -1, "3", 1},
      // Pending types that share a flag stay.
      {TutorialConductor::TYPE_3, 0, 0, "3", 1},
      {TutorialConductor::TYPE_3, 5, 5, "3", 1},
      {TutorialConductor::TYPE_2, -1, -1, "2", 1},
      // Types that share a flag store nothing and do not call back.
      {TutorialConductor::TYPE_0, 4, 4, nullptr, 0},
      {TutorialConductor::TYPE_5, -1, -1, nullptr, 0},
  };
  for (const Case& c : cases) {
    for (int type = 0; type < TutorialConductor::kTypeCount; ++type) {
      settings().setBool(UserDefaultManager::TUTORIAL_FINISHED, std::to_string(type), false);
    }
    setPending(c.pendingBefore);
    EXPECT_EQ(endTutorial(c.ending), c.onEndCalls) << c.ending << " with " << c.pendingBefore;
    EXPECT_EQ(pending(), c.pendingAfter) << c.ending << " with " << c.pendingBefore;
    for (int type = 0; type < TutorialConductor::kTypeCount; ++type) {
      const std::string key = std::to_string(type);
      EXPECT_EQ(flag(key.c_str()), c.flagSet && key == c.flagSet) << c.ending << " flag " << key;
    }
  }
}

}  // namespace
