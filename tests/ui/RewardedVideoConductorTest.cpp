/*
 * Drives a conductor that plays reward videos and checks, through recorded callbacks, what its
 * caller is told and in which order. A request starts directly or from a confirmation on the
 * screen; the tests then feed in an answer code and look at the journal, the mask count and the
 * conductor's table of requests. The mask count is shared with other holders, so two tests take a
 * mask of their own to see that a request gives back one hold and no more. Dialogs open and close
 * over several frames, so they are left to settle before and after a tap.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "ui/ConfirmDialog.h"
#include "ui/DialogConductor.h"
#include "ui/VideoTest.h"

namespace {

using Journal = std::vector<std::string>;

// Callbacks append to one journal, so a single comparison checks which of them ran, how often and
// in what order. A callback that had to stay silent shows up as an extra entry.
class RewardedVideoConductorTest : public uitest::VideoTest {
 protected:
  // The lambda copies the text but keeps a bare pointer to the fixture, so it must not run after
  // the test object is gone.
  RewardedVideoConductor::Callback note(const std::string& what) {
    return [this, what] { journal.push_back(what); };
  }
  RewardedVideoConductor::CloseCallback noteClose(const std::string& prefix = "") {
    // The inner parentheses are needed: + binds tighter than ?:, so without them prefix + rewarded
    // would become the condition.
    return [this, prefix](bool rewarded) { journal.push_back(prefix + (rewarded ? "close(true)" : "close(false)")); };
  }
  RewardedVideoConductor::Option option(const std::string& prefix = "") {
    // The first entry is heard only when a video succeeds: the journals expected below hold
    // "start" just before "reward", and lack it after a failure.
    return {note(prefix + "start"), note(prefix + "cancel")};
  }
  // An offer on the screen at z-order 4000, then yes, until the confirmation has gone.
  void offerAndAccept() {
    conductor().startRewardedVideo(AdvertiseManager::ITEM_VIDEO, screen_, 4000, "Watch?", "for a medal",
                                   note("reward"), noteClose(), note("cancel"));
    settle();
    tapYes();
    settle();
  }

  Journal journal;
};

TEST_F(RewardedVideoConductorTest, AWatchedVideoRewardsThenClosesAndGivesTheMaskBack) {
  struct Case {
    const char* what;
    std::function<void()> start;
    Journal order;
  };
  const std::vector<Case> cases = {
      {"at once",
       [this] { conductor().startImmidiately(AdvertiseManager::ITEM_VIDEO, note("reward"), noteClose(), option()); },
       {"start", "reward", "close(true)"}},
      {"at once, without option",
       [this] { conductor().startImmidiately(AdvertiseManager::FOOD_BOOST, note("reward"), noteClose()); },
       {"reward", "close(true)"}},
      {"after the offer", [this] { offerAndAccept(); }, {"reward", "close(true)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one fixture, so the journal is emptied here, while the request counter and
    // the count of videos run on from case to case.
    journal.clear();
    c.start();
    EXPECT_TRUE(journal.empty()) << "nothing before the answer";
    EXPECT_EQ(masks().getSkeltonMaskCount(), 1);
    EXPECT_TRUE(maskUp()) << "the screen is blocked while the video plays";
    // A request takes the counter's value and the counter then moves on, so the newest number is
    // one below it. In the third case the counter stands at 3 and request 2 is playing.
    EXPECT_EQ(conductor().getPlayingRequest(), conductor().getRequestCounter() - 1);

    reply(Vrelmanager::ANSWER_AD02_OK);
    EXPECT_EQ(journal, c.order);
    EXPECT_EQ(masks().getSkeltonMaskCount(), 0);
    EXPECT_FALSE(maskUp());
    EXPECT_TRUE(conductor().getRequests().empty());
    // Request numbers start at 0, so -1 is free to mean that nothing is playing.
    EXPECT_EQ(conductor().getPlayingRequest(), -1);
  }
  EXPECT_EQ(ad02Count(), 3u);
  EXPECT_EQ(conductor().getRequestCounter(), 3) << "every request takes its own number";
}

TEST_F(RewardedVideoConductorTest, NoVideoShowsTheApologyAndClosesOnlyWhenItHasHidden) {
  // With this extra hold the count goes from 2 to 1 at the failure. A release of every mask at
  // once would give 0 and be noticed.
  masks().showSkeltonMask();  // some other operation blocking the screen as well
  // Starts as true so that the check at the end also fails if the close callback never runs.
  bool apologyVisibleAtClose = true;
  conductor().startImmidiately(
      AdvertiseManager::ITEM_VIDEO, note("reward"),
      [&](bool rewarded) {
        journal.push_back(rewarded ? "close(true)" : "close(false)");
        // One visible alert is enough to turn the flag back to true. If no alert is left on the
        // screen at all, it stays false, which is just as good.
        apologyVisibleAtClose = false;
        for (AlertDialog* alert : alertsOn(screen_, 3000)) apologyVisibleAtClose |= alert->isVisible();
      },
      option());
  EXPECT_EQ(masks().getSkeltonMaskCount(), 2);

  reply(Vrelmanager::ANSWER_AD02_NO_OK);
  EXPECT_EQ(masks().getSkeltonMaskCount(), 1) << "the video's own hold is released, the other one stays";
  EXPECT_TRUE(conductor().getRequests().empty()) << "a failure ends the request";
  const std::vector<AlertDialog*> apologies = alertsOn(screen_, 3000);
  ASSERT_EQ(apologies.size(), 1u);
  // The reference keeps the apology alive after it has taken itself off the screen, so its parent
  // can still be read at the end.
  engine::RefPtr<AlertDialog> apology = apologies.front();
  EXPECT_EQ(apology->getMsg(), "No video now");
  EXPECT_TRUE(apology->isAutoClose());
  EXPECT_TRUE(journal.empty()) << "no close while the apology is up";

  // The remaining mask still blocks the screen, so it has to go before the close button can be
  // tapped.
  masks().hideSkeltonMask();
  settle();
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(allSePlays(), 0u) << "and it opened without a sound";
  tapClose();
  settle();
  EXPECT_EQ(journal, Journal{"close(false)"});
  EXPECT_FALSE(apologyVisibleAtClose);
  EXPECT_EQ(apology->getParent(), nullptr) << "the apology removed itself";
  EXPECT_EQ(masks().getSkeltonMaskCount(), 0);
}

TEST_F(RewardedVideoConductorTest, AnEndedRequestIgnoresLateAndRepeatedAnswers) {
  struct Case {
    const char* what;
    // Answers delivered one after another to the same request; the first one decides the outcome
    // and the second must change nothing.
    std::vector<int> codes;
    Journal order;  // once the apology, if any, is closed
    size_t apologies;
  };
  const int ok = Vrelmanager::ANSWER_AD02_OK;
  const int noOk = Vrelmanager::ANSWER_AD02_NO_OK;
  const std::vector<Case> cases = {
      {"success twice", {ok, ok}, {"start", "reward", "close(true)"}, 0},
      {"success after a failure", {noOk, ok}, {"close(false)"}, 1},
      {"failure twice", {noOk, noOk}, {"close(false)"}, 1},
      {"failure after a success", {ok, noOk}, {"start", "reward", "close(true)"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    journal.clear();
    // Without this hold a second release could go unnoticed at a count of 0. With it, the first
    // answer brings 2 down to 1, and a wrong second release would show as 0.
    masks().showSkeltonMask();  // held by someone else throughout
    conductor().startImmidiately(AdvertiseManager::ITEM_VIDEO, note("reward"), noteClose(), option());
    reply(c.codes);
    EXPECT_EQ(alertsOn(screen_, 3000).size(), c.apologies);
    EXPECT_EQ(masks().getSkeltonMaskCount(), 1) << "the late answer hides no mask it does not hold";
    masks().hideSkeltonMask();
    // After a failure the close callback waits for the apology to hide, so the journal is complete
    // only once the alert is closed. After a success there is nothing to tap.
    if (c.apologies) {
      settle();
      tapClose();
      settle();
    }
    EXPECT_EQ(journal, c.order);
    EXPECT_TRUE(alertsOn(screen_, 3000).empty());
    EXPECT_EQ(masks().getSkeltonMaskCount(), 0);
  }
}

TEST_F(RewardedVideoConductorTest, ASecondRequestBeforeTheAnswerReleasesTheFirstOnesMask) {
  conductor().startImmidiately(AdvertiseManager::MEDAL_OFFER, note("first reward"), noteClose("first "),
                               option("first "));
  EXPECT_EQ(masks().getSkeltonMaskCount(), 1);

  // Starting again takes over from the unanswered request: its hold is given back and a new one
  // taken, so the count stays at 1 instead of reaching 2.
  conductor().startImmidiately(AdvertiseManager::ITEM_VIDEO, note("second reward"), noteClose("second "),
                               option("second "));
  EXPECT_EQ(masks().getSkeltonMaskCount(), 1) << "one video out, one hold";
  EXPECT_EQ(conductor().getRequests().size(), 1u) << "the first request has ended";
  reply(Vrelmanager::ANSWER_AD02_OK);  // the one answer there is goes to the second
  // The replaced request leaves no entry of its own, neither a close nor a cancel.
  EXPECT_EQ(journal, (Journal{"second start", "second reward", "second close(true)"}));
  EXPECT_EQ(masks().getSkeltonMaskCount(), 0);
  EXPECT_FALSE(maskUp());
}

TEST_F(RewardedVideoConductorTest, TheOfferShowsTitleAndTextAndPlaysOnlyOnceItHasGone) {
  conductor().startRewardedVideo(AdvertiseManager::ITEM_VIDEO, screen_, 28, "Watch?", "for a medal", note("reward"),
                                 noteClose());
  ASSERT_EQ(conductor().getRequests().size(), 1u);
  // Holding a reference lets the test ask for the parent after the confirmation has removed itself
  // and its request has ended.
  engine::RefPtr<ConfirmDialog> offer = conductor().getRequests().begin()->second.dialog;
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->getParent(), screen_);
  EXPECT_EQ(offer->getLocalZOrder(), 28);
  EXPECT_EQ(offer->getMsg(), "Watch?");
  EXPECT_EQ(offer->getMsgSub(), "for a medal");
  settle();
  EXPECT_EQ(allSePlays(), 0u) << "no opening sound";

  tap(475, 527);
  step(10);  // the click has run; the confirmation is shrinking
  EXPECT_EQ(ad02Count(), 0u) << "not while the confirmation is still on screen";
  EXPECT_FALSE(maskUp());
  settle();
  EXPECT_EQ(ad02Count(), 1u);
  EXPECT_TRUE(maskUp());
  EXPECT_EQ(offer->getParent(), nullptr) << "the confirmation removed itself";
  reply(Vrelmanager::ANSWER_AD02_OK);
  EXPECT_EQ(journal, (Journal{"reward", "close(true)"}));
  // The title-only form goes on the screen at 4000 with an empty second line.
  conductor().startRewardedVideo(AdvertiseManager::ITEM_VIDEO, "Again?", note("reward"), noteClose());
  // The answer above ended the first request, so the table holds just this one and begin() cannot
  // pick up the old dialog.
  engine::RefPtr<ConfirmDialog> again = conductor().getRequests().begin()->second.dialog;
  EXPECT_EQ(again->getParent(), screen_);
  EXPECT_EQ(again->getLocalZOrder(), 4000);
  EXPECT_EQ(again->getMsgSub(), "");
}

TEST_F(RewardedVideoConductorTest, DecliningTheOfferCancelsWithoutAMask) {
  struct Case {
    const char* what;
    std::function<void()> decline;
  };
  const std::vector<Case> cases = {
      {"no button", [this] { tapNo(); }},
      {"back key", [this] { pressBack(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    journal.clear();
    // Both a close and a cancel callback are passed, yet a decline is reported through cancel
    // alone; a "close(false)" in the journal would fail the comparison.
    conductor().startRewardedVideo(AdvertiseManager::ITEM_VIDEO, screen_, 4000, "Watch?", "", note("reward"),
                                   noteClose(), note("cancel"));
    settle();
    c.decline();
    settle();
    EXPECT_EQ(journal, Journal{"cancel"});
    EXPECT_TRUE(conductor().getRequests().empty()) << "the request is forgotten";
    EXPECT_EQ(masks().getSkeltonMaskCount(), 0);
    EXPECT_EQ(ad02Count(), 0u);
    EXPECT_EQ(DialogConductor::getInstance().getDialogs().size(), 0u);
  }
}

TEST_F(RewardedVideoConductorTest, AnOfferWhoseScreenGoesAwayIsForgotten) {
  conductor().startRewardedVideo(AdvertiseManager::ITEM_VIDEO, screen_, 4000, "Watch?", "", note("reward"),
                                 noteClose(), note("cancel"));
  settle();
  // Replacing the screen takes the confirmation away without a yes or a no, so the request must be
  // dropped without calling cancel or close.
  runScreen();  // another screen replaces this one before any answer
  step();
  EXPECT_TRUE(conductor().getRequests().empty());
  EXPECT_TRUE(journal.empty()) << "nobody is left to tell";
  EXPECT_EQ(ad02Count(), 0u);

  // A null node is accepted as input but must leave no request behind, since no dialog could ever
  // answer it.
  conductor().startRewardedVideo(AdvertiseManager::ITEM_VIDEO, nullptr, 4000, "Watch?", "", note("reward"),
                                 noteClose(), note("cancel"));
  EXPECT_TRUE(conductor().getRequests().empty()) << "no node, no offer";
}

}  // namespace
