/*
 * Runs the open function and the spend, commits them and then shows the notice. The spend's
 * callback can come during useItem() or after this function has returned, so three shared flags
 * decide who shows the notice. Any exception ends in one failure path that returns false.
 */
#include "scene/album/ui/AlbumPay.h"

#include <memory>

#include "data/SqliteManager.h"
#include "data/SqliteTransaction.h"
#include "data/UserManager.h"
#include "engine/2d/Node.h"
#include "engine/base/RefPtr.h"
#include "platform/AudioManager.h"
#include "scene/album/AlbumCommon.h"
#include "ui/AlertDialog.h"
#include "ui/DialogConductor.h"
#include "util/Log.h"
#include "util/Singleton.h"

namespace album {

namespace {

constexpr const char* kLogFile = "Classes/scene/album/ui/AlbumPay";

}  // namespace

bool AlbumPay::spendAndOpen(const ItemDefine::ItemInfo& price, engine::Node* parent, const Func& open,
                            const Func& openEnd, const Func& openFailed, bool openCommitsItself) {
  engine::RefPtr<engine::Node> keep(parent);
  // Needs both the parent and the album's common object; without them there is no notice, and
  // openEnd does not run either.
  auto showNotice = [keep, openEnd] {
    if (!keep || !common) return;
    AlertDialog* alert = AlertDialog::create(
        common->getMsg("album_open_conf"),
        [openEnd](AlertDialog*) {
          if (openEnd) openEnd();
        },
        true);
    DialogConductor::getInstance().showWithBackKey(alert, keep.get(), 100, AudioManager::SE_NONE);
  };
  // The notice follows the commit; a spend of paid medals completes on a later frame, after it.
  auto returned = std::make_shared<bool>(false);
  // Set when the callback comes before useItem() returns; the notice then waits for the commit
  // below. The flags are shared pointers because a late callback outlives this call.
  auto spent = std::make_shared<bool>(false);
  auto failed = std::make_shared<bool>(false);
  bool opened = false;
  try {
    if (openCommitsItself) {
      // Set before open() runs, so an open that throws halfway still gets its failed function.
      opened = true;
      if (open) open();
    }
    SqliteTransaction transaction;
    opened = true;
    if (open && !openCommitsItself) open();
    UserManager::getInstance()->useItem(price, [returned, spent, failed, showNotice] {
      if (*failed) return;
      if (*returned) {
        showNotice();
      } else {
        *spent = true;
      }
    });
    *returned = true;
    // A failed statement need not throw by itself, so the count is checked before the commit.
    if (SqliteManager::getInstance()->getFailedStatementCount() > 0) throw -1;
    transaction.commit();
  } catch (...) {
    *failed = true;
    // The transaction was destroyed on leaving the try block, so the counts are read after its
    // rollback.
    UserManager::getInstance()->reloadItemCounts();
    Singleton<Log>::getInstance()->error(kLogFile, __LINE__, "album entry not paid: %lld of item type %d \"%s\"",
                                         static_cast<long long>(price.qty), static_cast<int>(price.type),
                                         price.id.c_str());
    if (opened && openFailed) openFailed();
    return false;
  }
  Singleton<Log>::getInstance()->print(kLogFile, __LINE__, "album entry paid: %lld of item type %d \"%s\"",
                                       static_cast<long long>(price.qty), static_cast<int>(price.type),
                                       price.id.c_str());
  if (*spent) showNotice();
  return true;
}

}  // namespace album
