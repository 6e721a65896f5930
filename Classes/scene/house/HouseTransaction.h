#pragma once
// One action's spend and the writes it pays for, in one transaction: a spend that throws, a completion
// that did not run before the spend returned (the transaction would stay open across frames), a failed
// statement, a failed begin or commit, all roll everything back and read the user counts again.
#include <functional>
#include <string>

#include "util/ItemDefine.h"

namespace house {

class HouseTransaction {
 public:
  // False, with the cause, when it was rolled back.
  static bool run(const std::function<void()>& body, std::string& cause);
  // Inside run's body: spends the item and runs `paid` in the spend's completion; throws 1 when the
  // completion did not run at once.
  static void spend(const ItemDefine::ItemInfo& price, const std::function<void()>& paid);
};

}  // namespace house
