#pragma once
// Reports game events and the one user property to the analytics service, by number; the names are the
// service's. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Analyze.h"

class AnalyzeManager {
 public:
  enum eTYPE : int {
    SHOP_MEDAL_BUY = 0,         // "shop_medal_buy"
    BUY_ITEM_BY_MEDAL = 1,      // "buy_item_by_medal"
    TUTORIAL_CLEAR = 2,         // "tutorial_clear"
    REVIEW_FRIENDLY = 3,        // "review_friendly"
    REVIEW_FRIENDLY_CLICK = 4,  // "review_friendly_click"
    REVIEW_MENU_CLICK = 5,      // "review_menu_click"
    GOODS_LEVEL_UP = 6,         // "goods_level_up"
    FRIENDLY_UP = 7,            // "friendly_up"
    GOLDEN_PUT = 8,             // "golden_put"
    GOLDEN_LEVEL_UP = 9,        // "golden_level_up"
    QRCORD_EVENT = 10,          // "qrcord_event"
    TRADE = 11,                 // "trade"
  };
  enum ePROPERTY : int {
    PROPERTY_FRIENDLY = 0,  // "friendly"
  };

  static AnalyzeManager& getInstance();

  // Makes the bridge and fills the name tables; nothing is sent before.
  void initialize();

  // A number without a name is logged and not sent.
  void sendAnalyze(eTYPE event);
  void sendAnalyze(eTYPE event, const Analyze::AnalyzeParam& param);
  void sendAnalyze(eTYPE event, const std::vector<Analyze::AnalyzeParam>& params);
  void sendUserProperty(ePROPERTY property, int value);
  void sendUserProperty(ePROPERTY property, const std::string& value);

  // Empty when the number has no name.
  std::string getEventName(eTYPE event) const;
  std::string getPropertyName(ePROPERTY property) const;

 private:
  AnalyzeManager() = default;

  std::unique_ptr<Analyze> _analyze;
  std::map<eTYPE, std::string> _eventNames;
  std::map<ePROPERTY, std::string> _propertyNames;
};
