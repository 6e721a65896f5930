/*
 * Traces a score change from the model to the label on screen. The score object reports a change
 * through EventUIScoreChanged, the label takes the reported value as its target and counts towards
 * it over half a second, and EventScoreChanged drives the score from outside. startGame() runs in
 * SetUp() so that the label and model exist before a test touches them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/2d/Label.h"
#include "scene/miniGame/MGEvents.h"
#include "scene/miniGame/MGUIScore.h"
#include "scene/miniGame/data/MGDataScore.h"
#include "tests/miniGame/MiniGameTest.h"

namespace {

using MiniGame::EventScoreChanged;
using MiniGame::EventUIScoreChanged;
using minigametest::EventCounter;

class ScoreTest : public minigametest::MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    startGame();
    label_ = view()->getScore();
  }
  std::shared_ptr<MiniGame::MGDataScore> score() const { return game_->getModel()->getScore(); }
  std::string shown() const { return label_->getLabel()->getString(); }

  MiniGame::MGUIScore* label_ = nullptr;
};

TEST_F(ScoreTest, TheLabelCountsToANewScoreOverHalfASecondAndStartsOverFromWhatItShows) {
  EXPECT_EQ(shown(), "0");
  score()->set(40);
  EXPECT_EQ(label_->getTarget(), 40);

  struct Case {
    float dt;
    int shown;
  };
  // 40 - trunc((1 - 2t) x 40) at t = 0.125 and t = 0.375.
  for (const Case& c : {Case{0.125f, 10}, Case{0.25f, 30}}) {
    // The steps add up: 0.125 s leaves 0.75 x 40 = 30 to go and shows 10; another 0.25 s makes
    // 0.375 s, leaves 10 and shows 30.
    step(1, c.dt);
    EXPECT_EQ(label_->getScore(), c.shown);
    EXPECT_EQ(shown(), std::to_string(c.shown));
  }

  // A new target mid-count: from the 30 shown down to 0, 15 after a quarter of a second.
  score()->set(0);
  step(1, 0.25f);
  EXPECT_EQ(label_->getScore(), 15);
  step(1, 0.25f);
  EXPECT_EQ(label_->getScore(), 0);
  EXPECT_EQ(shown(), "0");

  score()->set(40);
  step(1, 0.5f);
  EXPECT_EQ(label_->getScore(), 40) << "there from 0.5 s";
  step(1, 0.125f);
  EXPECT_EQ(shown(), "40");
}

TEST_F(ScoreTest, EveryChangeReportsTheNewScoreThroughOneReusedEvent) {
  std::vector<int> reports;
  std::vector<const EventUIScoreChanged*> instances;
  // Declared after the two vectors, so it is destroyed first and its listener is gone before the
  // vectors captured by reference are.
  class Probe : public IEventListener {
   public:
    ~Probe() { EventManager::safeAllRemove(this); }
  } probe;
  EventManager::safeAdd<EventUIScoreChanged>(&probe, [&](std::shared_ptr<EventUIScoreChanged> event) {
    reports.push_back(event->value);
    // Only the address is compared later; the event is not read through it.
    instances.push_back(event.get());
  });

  EXPECT_EQ(score()->add(5), 5);
  EXPECT_EQ(score()->sub(2), 3);
  score()->set(20);
  score()->clear();
  // This event replaces 0 with 9, and the next one adds 9 to reach 18.
  EventManager::safeTrigger(std::make_shared<EventScoreChanged>(9, false));
  EXPECT_EQ(score()->getScore(), 9) << "isAdd false sets";
  EventManager::safeTrigger(std::make_shared<EventScoreChanged>(9, true));
  EXPECT_EQ(score()->getScore(), 18) << "isAdd true adds";

  EXPECT_EQ(reports, (std::vector<int>{5, 3, 20, 0, 9, 18}));
  for (const EventUIScoreChanged* instance : instances) EXPECT_EQ(instance, instances.front());
  EXPECT_EQ(label_->getTarget(), 18) << "the label follows the reports";
}

TEST_F(ScoreTest, PlayShowsZero) {
  EventCounter<EventUIScoreChanged> reports;
  // 600 frames are 10 s, well within the 30 s game.
  step(60 * 10);
  EXPECT_EQ(reports.count, 0) << "nothing changes the score in play";
  EXPECT_EQ(shown(), "0");
}

}  // namespace
