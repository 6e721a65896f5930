#pragma once
// The spend of an album entry's price: the owner's open function and the spend commit in one transaction,
// then the notice "album_open_conf", whose closing (also by the back key) runs the open-end function. A
// spend that fails rolls back, reads the counts again, runs the failed function and shows no notice; no
// exception leaves.
#include <functional>

#include "util/ItemDefine.h"

namespace engine {
class Node;
}  // namespace engine

namespace album {

class AlbumPay {
 public:
  using Func = std::function<void()>;

  // False when the spend failed. An open that commits in a transaction of its own (a servant motion's)
  // runs before the spend's transaction begins: transactions do not nest.
  static bool spendAndOpen(const ItemDefine::ItemInfo& price, engine::Node* parent, const Func& open,
                           const Func& openEnd, const Func& openFailed, bool openCommitsItself = false);
};

}  // namespace album
