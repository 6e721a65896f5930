/*
 * Reduces each form of openLink to a plain address: a page type goes through getUrl, parameters go
 * through makeUrl, and the result reaches the one overload that uses _link. Before initialize
 * creates that bridge, the address is still built and then dropped.
 */
#include "platform/LinkManager.h"

#include "platform/LinkConfig.h"
#include "util/Log.h"
#include "util/Singleton.h"

LinkManager& LinkManager::getInstance() {
  static LinkManager instance;
  return instance;
}

void LinkManager::initialize() {
  Singleton<Log>::getInstance()->print("Classes/platform/LinkManager", __LINE__, "initialize LinkManager");
  _link = std::make_unique<Link>();
}

std::string LinkManager::getUrl(int type) {
  switch (type) {
    case PRIVACY_POLICY: return WUMBLETON_URL_PRIVACY_POLICY;
    case COMMERCIAL_ACT: return WUMBLETON_URL_COMMERCIAL_ACT;
    case OTHER_APP: return WUMBLETON_URL_OTHER_APP;
    case THIS_APP: return WUMBLETON_URL_THIS_APP;
    case HOW_TO_PLAY: return WUMBLETON_URL_HOW_TO_PLAY;
    case FAQ: return WUMBLETON_URL_FAQ;
    case NEWS: return WUMBLETON_URL_NEWS;
    // This throws an int, so a handler for std::exception does not catch it.
    default: throw -1;
  }
}

std::string LinkManager::makeUrl(const std::string& address, const Parameters& parameters) {
  if (parameters.empty()) return address;
  std::string url = address + "?";
  for (const auto& parameter : parameters) url += parameter.first + "=" + parameter.second + "&";
  // Each pair ends in "&", so the last one is cut: a=1 and b=2 give "?a=1&b=2&", then "?a=1&b=2".
  url.pop_back();
  return url;
}

void LinkManager::openLink(eTYPE type) { openLink(getUrl(type)); }

void LinkManager::openLink(const std::string& address) {
  if (_link) _link->openLink(address);
}

void LinkManager::openLink(eTYPE type, const Parameters& parameters) { openLink(getUrl(type), parameters); }

void LinkManager::openLink(const std::string& address, const Parameters& parameters) {
  openLink(makeUrl(address, parameters));
}
