/*
 * Translates event and property numbers into the service's names and hands them to the bridge. The
 * overloads narrow down to one sender for events and one for properties, and these two alone check
 * and send. Both need the tables and the bridge that initialize sets up; before that, a report
 * ends as a warning in the log.
 */
#include "platform/AnalyzeManager.h"

#include "util/Log.h"
#include "util/Singleton.h"

namespace {

constexpr const char* kFile = "Classes/platform/AnalyzeManager";

}  // namespace

AnalyzeManager& AnalyzeManager::getInstance() {
  static AnalyzeManager instance;
  return instance;
}

void AnalyzeManager::initialize() {
  Singleton<Log>::getInstance()->print("Classes/platform/AnalyzeManager", __LINE__, "initialize AnalyzeManager");
  _analyze = std::make_unique<Analyze>();
  // An enum value sends nothing until it has an entry here, so a new event needs both. Assigning
  // the whole table means a repeated initialize replaces the entries instead of adding to them.
  _eventNames = {
      {SHOP_MEDAL_BUY, "shop_medal_buy"},
      {BUY_ITEM_BY_MEDAL, "buy_item_by_medal"},
      {TUTORIAL_CLEAR, "tutorial_clear"},
      {REVIEW_FRIENDLY, "review_friendly"},
      {REVIEW_FRIENDLY_CLICK, "review_friendly_click"},
      {REVIEW_MENU_CLICK, "review_menu_click"},
      {GOODS_LEVEL_UP, "goods_level_up"},
      {FRIENDLY_UP, "friendly_up"},
      {GOLDEN_PUT, "golden_put"},
      {GOLDEN_LEVEL_UP, "golden_level_up"},
      {QRCORD_EVENT, "qrcord_event"},
      {TRADE, "trade"},
  };
  _propertyNames = {{PROPERTY_FRIENDLY, "friendly"}};
}

// An event without parameters still sends the JSON wrapper, with an empty list: {"paramList":[]}.
void AnalyzeManager::sendAnalyze(eTYPE event) { sendAnalyze(event, std::vector<Analyze::AnalyzeParam>()); }

void AnalyzeManager::sendAnalyze(eTYPE event, const Analyze::AnalyzeParam& param) {
  sendAnalyze(event, std::vector<Analyze::AnalyzeParam>{param});
}

void AnalyzeManager::sendAnalyze(eTYPE event, const std::vector<Analyze::AnalyzeParam>& params) {
  const std::string name = getEventName(event);
  // Before initialize both conditions hold, so the same warning about a missing name also appears
  // for a valid event sent too early.
  if (name.empty() || !_analyze) {
    Singleton<Log>::getInstance()->warning(kFile, __LINE__, "event %d has no name: not sent", static_cast<int>(event));
    return;
  }
  _analyze->analyze(name, params);
}

// Properties travel as text, so 12 is sent as "12".
void AnalyzeManager::sendUserProperty(ePROPERTY property, int value) {
  sendUserProperty(property, std::to_string(value));
}

void AnalyzeManager::sendUserProperty(ePROPERTY property, const std::string& value) {
  const std::string name = getPropertyName(property);
  if (name.empty() || !_analyze) {
    Singleton<Log>::getInstance()->warning(kFile, __LINE__, "property %d has no name: not sent",
                                           static_cast<int>(property));
    return;
  }
  _analyze->userProperty(name, value);
}

std::string AnalyzeManager::getEventName(eTYPE event) const {
  // Uses find because indexing would insert an empty name for an unknown number, and is not
  // possible in a const method.
  auto it = _eventNames.find(event);
  return it == _eventNames.end() ? std::string() : it->second;
}

std::string AnalyzeManager::getPropertyName(ePROPERTY property) const {
  auto it = _propertyNames.find(property);
  return it == _propertyNames.end() ? std::string() : it->second;
}
