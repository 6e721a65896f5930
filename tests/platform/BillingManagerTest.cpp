/*
 * Tests product lists, purchases, retries and start-up of the billing manager against a simulated
 * Java store. Requests go out at once and their results arrive when answer() runs, except that a
 * product list already kept is returned immediately. The master cache decides which products are
 * known and in what order they are kept. A purchase holds a flag and a screen mask from the
 * request until its outcome, and the tests check that both are released before the callback. The
 * store, manager, masks and cache are shared objects, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/MasterCacheManager.h"
#include "host/BillingStore.h"
#include "platform/Billing.h"
#include "platform/BillingManager.h"
#include "support/LogCapture.h"
#include "tests/platform/HostedTest.h"
#include "ui/Mask.h"
#include "ui/MaskManager.h"

namespace {

using host::BillingStore;

// Each field is derived from the id but differs from the others, so a mixed-up field shows in a
// comparison.
BillingInfo product(const std::string& id) { return BillingInfo{id, id + " title", id + " text", "¥" + id}; }

ShopStore store(const std::string& id, int order) {
  ShopStore record;
  record.id = id;
  record.disp_order = order;
  return record;
}

std::vector<std::string> ids(const std::vector<BillingInfo>& products) {
  std::vector<std::string> out;
  for (const BillingInfo& p : products) out.push_back(p.productId);
  return out;
}

class BillingManagerTest : public platformtest::HostedTest {
 protected:
  void SetUp() override {
    HostedTest::SetUp();
    shop().reset();
    shop().install(javaHost());
    billing().reset();
    Billing::reset();
    MaskManager::getInstance().initialize();
    runScene();
    // The rows are deliberately out of order, and "a" and "d" share order 1 to test ties. Ids that
    // do not appear here, such as "x", count as unknown products.
    MasterCacheManager::getInstance()->shopStoreVlist = {store("b", 2), store("a", 1), store("c", 3), store("d", 1)};
  }
  void TearDown() override {
    MasterCacheManager::getInstance()->clear();
    MaskManager::getInstance().initialize();
    billing().reset();
    Billing::reset();
    shop().reset();
    HostedTest::TearDown();
  }

  static BillingManager& billing() { return BillingManager::getInstance(); }
  static BillingStore& shop() { return BillingStore::getInstance(); }
  static int maskCount() { return MaskManager::getInstance().getSkeltonMaskCount(); }

  // Asks for the list and returns what the callback got (and how often).
  std::vector<std::string> list(const std::vector<std::string>& asked, int* calls = nullptr) {
    // The callback writes to these locals by reference, so answer() has to deliver it before the
    // function returns. An empty result can mean an empty list or no callback at all; the optional
    // count tells them apart.
    std::vector<std::string> got;
    int count = 0;
    billing().getBillingList(asked, [&](const std::vector<BillingInfo>& products) {
      got = ids(products);
      ++count;
    });
    answer();
    if (calls) *calls = count;
    return got;
  }
};

TEST_F(BillingManagerTest, TheListIsKeptInTheMasterOrderWithoutUnknownProducts) {
  struct Case {
    const char* what;
    std::vector<std::string> answered;  // in Java's order
    std::vector<std::string> kept;
    size_t dropped;
  };
  // The third row shows that the sort is stable: "d" and "a" both have order 1, so "d", "c", "a"
  // becomes "d", "a", "c".
  const std::vector<Case> cases = {
      {"b (sort 2), a (sort 1)", {"b", "a"}, {"a", "b"}, 0},
      {"already in order", {"a", "b", "c"}, {"a", "b", "c"}, 0},
      {"equal sort keeps Java's order", {"d", "c", "a"}, {"d", "a", "c"}, 0},
      {"an unknown product is dropped", {"c", "x", "a"}, {"a", "c"}, 1},
      {"only unknown products", {"x", "y"}, {}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without the reset the list kept from the previous case would answer, and Java would not be
    // asked.
    billing().reset();
    javaHost().clearCalls();
    std::vector<BillingInfo> answered;
    for (const std::string& id : c.answered) answered.push_back(product(id));
    shop().setProducts(answered);
    LogCapture log;

    int calls = 0;
    EXPECT_EQ(list(c.answered, &calls), c.kept);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ids(billing().getBillingInfoVlist()), c.kept);
    // One log entry is written for each dropped product and none otherwise.
    EXPECT_EQ(log.count(), c.dropped);
    ASSERT_EQ(javaHost().callsTo("getPurchaseDetails").size(), 1u);
  }
  // Every field comes through.
  billing().reset();
  shop().setProducts({product("a")});
  list({"a"});
  ASSERT_EQ(billing().getBillingInfoVlist().size(), 1u);
  const BillingInfo& kept = billing().getBillingInfoVlist()[0];
  EXPECT_EQ(std::vector<std::string>({kept.productId, kept.title, kept.description, kept.dispPrice}),
            std::vector<std::string>({"a", "a title", "a text", "¥a"}));
}

TEST_F(BillingManagerTest, AKeptListAnswersAtOnceWhateverTheIds) {
  shop().setProducts({product("a"), product("b")});
  EXPECT_EQ(list({"a", "b"}), (std::vector<std::string>{"a", "b"}));
  // The ids reach Java as one string joined by commas.
  EXPECT_EQ(calls("getPurchaseDetails"), std::vector<std::string>{R"(getPurchaseDetails("a,b"))"});

  std::vector<std::string> got;
  // answer() is not called here: the kept list comes back inside the call, and the unknown id
  // "zzz" neither filters it nor triggers a new request.
  billing().getBillingList({"zzz"}, [&](const std::vector<BillingInfo>& products) { got = ids(products); });
  EXPECT_EQ(got, (std::vector<std::string>{"a", "b"})) << "before the call returns";
  EXPECT_EQ(javaHost().callsTo("getPurchaseDetails").size(), 1u);
}

TEST_F(BillingManagerTest, DetailsThatDoNotParseGiveAnEmptyListAndAreNotKept) {
  // After the store's garbage text come an object instead of an array, elements that are not
  // objects, a missing price, a price that is a number, and an array that is cut off. One bad
  // entry is enough to reject the whole list.
  const std::vector<std::string> broken = {
      BillingStore::GARBAGE_DETAILS,
      R"({"productId":"a","title":"t","description":"d","dispPrice":"p"})",
      R"([1, 2])",
      R"([{"productId":"a","title":"t","description":"d"}])",
      R"([{"productId":"a","title":"t","description":"d","dispPrice":120}])",
      R"([{"productId":"a","title":"t","description":"d","dispPrice":"p"},)",
  };
  for (const std::string& text : broken) {
    SCOPED_TRACE(text);
    int thrown = 0;
    try {
      Billing::parseDetails(text);
    } catch (int code) {
      thrown = code;
    }
    EXPECT_EQ(thrown, 1);

    billing().reset();
    LogCapture log;
    // Filled beforehand, so that an empty list afterwards proves the callback ran.
    std::vector<std::string> got = {"not called"};
    billing().getBillingList({"a"}, [&](const std::vector<BillingInfo>& products) { got = ids(products); });
    // Hands the text straight to the entry point for Java's answer, without going through the
    // simulated store.
    Billing::jniCallbackDetails(text);
    EXPECT_TRUE(got.empty());
    EXPECT_TRUE(billing().getBillingInfoVlist().empty());
    EXPECT_TRUE(log.contains("do not parse"));
  }
  // Through the simulated store too; the next request asks again.
  shop().setDetailsGarbage(true);
  EXPECT_TRUE(list({"a"}).empty());
  shop().setDetailsGarbage(false);
  shop().setProducts({product("a")});
  EXPECT_EQ(list({"a"}), std::vector<std::string>{"a"});
}

TEST_F(BillingManagerTest, EveryPurchaseOutcomeClearsTheFlagAndTheMaskBeforeTheCallback) {
  struct Case {
    const char* what;
    BillingStore::Outcome outcome;
    std::string productId;
    BillingManager::eRESULT_TYPE result;
  };
  const std::vector<Case> cases = {
      {"bought", BillingStore::Outcome::BOUGHT, "medal_100", BillingManager::BOUGHT},
      {"cancelled", BillingStore::Outcome::CANCELLED, "medal_100", BillingManager::CANCELLED},
      {"network", BillingStore::Outcome::NETWORK_ERROR, "medal_550", BillingManager::NETWORK_ERROR},
      {"failed", BillingStore::Outcome::ERROR, "medal_550", BillingManager::OTHER_ERROR},
      {"not in the store", BillingStore::Outcome::BOUGHT, "nothing", BillingManager::OTHER_ERROR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    shop().setOutcome(c.outcome);
    std::vector<int> results;
    bool cleanWhenCalled = false;
    billing().purchase(c.productId, [&](BillingManager::eRESULT_TYPE result) {
      results.push_back(result);
      // Read inside the callback, because checks made after answer() could not show whether the
      // release came before or after it.
      cleanWhenCalled = !billing().isPurchasing() && maskCount() == 0;
    });
    EXPECT_TRUE(billing().isPurchasing());
    // The mask goes up in the purchase call itself, before the store has answered.
    EXPECT_EQ(maskCount(), 1);
    EXPECT_NE(MaskManager::getInstance().getSkeltonMask()->getParent(), nullptr);
    answer();
    EXPECT_EQ(results, std::vector<int>{c.result});
    EXPECT_TRUE(cleanWhenCalled);
    EXPECT_FALSE(billing().isPurchasing());
    EXPECT_EQ(MaskManager::getInstance().getSkeltonMask()->getParent(), nullptr);
    // The store records the request whatever its outcome, even for a product it does not have.
    EXPECT_EQ(shop().getPurchases().back(), c.productId);
  }
}

TEST_F(BillingManagerTest, ARetryAnswersTheLastPurchaseAndAlwaysReleasesTheMask) {
  // No purchase before: the outcome still takes the mask down.
  billing().purchaseRetry();
  // A retry sets the flag and takes the mask just as a purchase does, although no callback is
  // stored yet.
  EXPECT_TRUE(billing().isPurchasing());
  EXPECT_EQ(maskCount(), 1);
  answer();
  EXPECT_FALSE(billing().isPurchasing());
  EXPECT_EQ(maskCount(), 0);

  std::vector<int> results;
  shop().setOutcome(BillingStore::Outcome::NETWORK_ERROR);
  billing().purchase("medal_100", [&](BillingManager::eRESULT_TYPE result) { results.push_back(result); });
  answer();
  shop().setOutcome(BillingStore::Outcome::BOUGHT);
  // The callback given to purchase() stays stored after the network error, so the retry's outcome
  // reaches it as a second result.
  billing().purchaseRetry();
  answer();
  EXPECT_EQ(results, (std::vector<int>{BillingManager::NETWORK_ERROR, BillingManager::BOUGHT}));
  // A retry names no product; the store lists it as "retry". The first entry comes from the retry
  // made before any purchase.
  EXPECT_EQ(shop().getPurchases(), (std::vector<std::string>{"retry", "medal_100", "retry"}));
  EXPECT_EQ(maskCount(), 0);
}

TEST_F(BillingManagerTest, InitializeChecksThenKeepsTheProducts) {
  for (bool ok : {true, false}) {
    billing().reset();
    shop().setCheckSucceeds(ok);
    shop().setProducts({product("b"), product("a")});
    std::vector<std::string> journal;
    billing().initialize({"a", "b"}, [&] { journal.push_back("success"); }, [&] { journal.push_back("error"); });
    EXPECT_TRUE(journal.empty());
    answer();
    EXPECT_EQ(journal, std::vector<std::string>{ok ? "success" : "error"});
    // The products are fetched and kept whether the check succeeds or fails. Java's order "b", "a"
    // is again sorted to the master order.
    EXPECT_EQ(ids(billing().getBillingInfoVlist()), (std::vector<std::string>{"a", "b"}));
  }
}

TEST_F(BillingManagerTest, WithoutJavaBillingNothingAnswersAndNothingFails) {
  // The store was installed into this host during set-up. After the reset there is no method to
  // call, so answer() has nothing to deliver and the callback never runs.
  javaHost().reset();
  int calls = 0;
  billing().getBillingList({"a"}, [&](const std::vector<BillingInfo>&) { ++calls; });
  answer();
  EXPECT_EQ(calls, 0);
}

}  // namespace
