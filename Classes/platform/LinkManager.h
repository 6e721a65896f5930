#pragma once
// Opens the game's fixed pages and any other address, optionally with parameters appended in key order
// ("?key=value&key=value", not escaped). Nothing opens before initialize. Main thread only.
#include <map>
#include <memory>
#include <string>

#include "platform/Link.h"

class LinkManager {
 public:
  enum eTYPE : int {
    PRIVACY_POLICY = 0,
    COMMERCIAL_ACT = 1,  // the notice under the act on specified commercial transactions
    OTHER_APP = 2,       // the store page of another app of the same maker
    THIS_APP = 3,        // the store page of this app
    HOW_TO_PLAY = 4,
    FAQ = 5,
    NEWS = 6,
  };
  using Parameters = std::map<std::string, std::string>;

  static LinkManager& getInstance();

  // Makes the bridge.
  void initialize();

  // The page's address; the int -1 for a value outside the seven.
  static std::string getUrl(int type);
  // The address with the parameters appended; unchanged when there are none.
  static std::string makeUrl(const std::string& address, const Parameters& parameters);

  void openLink(eTYPE type);
  void openLink(const std::string& address);
  void openLink(eTYPE type, const Parameters& parameters);
  void openLink(const std::string& address, const Parameters& parameters);

 private:
  LinkManager() = default;

  std::unique_ptr<Link> _link;
};
