/*
 * Follows the conductor's dialogs from frame to frame by id. afterFrame() forgets ids that are
 * gone, logs new ones, and captures each in the first frame that finds its pop-in over, which may
 * be well after its log line. shown() works from the same record, so a dialog opened since the
 * last afterFrame() is not listed yet.
 */
#include "tools/player/DialogWatch.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "ui/Dialog.h"
#include "ui/DialogConductor.h"
#include "ui/DialogUtil.h"
#include "tools/player/Captures.h"
#include "tools/player/GameLogPrinter.h"

namespace player {
namespace {

// The pop-in is over once its action has ended, back key unlocked.
bool poppedIn(const Dialog& dialog) {
  return dialog.isVisible() && dialog.getRootNode() && DialogUtil::isDialogActive(dialog.getRootNode());
}

}  // namespace

std::string dialogClassName(const Dialog& dialog) {
  // Through a reference to a polymorphic class, typeid gives the object's actual class, not
  // Dialog.
  const char* mangled = typeid(dialog).name();
  int status = 0;
  // The demangler returns memory from malloc, hence free as the deleter. When it fails, the
  // mangled name is used.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  const size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

bool DialogWatch::afterFrame(GameLogPrinter& printer, Captures& captures, const std::string& when) {
  bool written = true;
  const auto& dialogs = DialogConductor::getInstance().getDialogs();
  for (auto it = seen_.begin(); it != seen_.end();) {
    // erase() returns the next iterator, so the loop header has no step. An id that returns after
    // being dropped is logged as new.
    it = dialogs.count(it->first) ? std::next(it) : seen_.erase(it);
  }
  for (const auto& [id, dialog] : dialogs) {
    if (!dialog) continue;
    auto found = seen_.find(id);
    if (found == seen_.end()) {
      found = seen_.emplace(id, Seen{dialogClassName(*dialog), false}).first;
      printer.print("dialog: " + found->second.name);
    }
    if (!found->second.captured && poppedIn(*dialog)) {
      // Marked before the attempt, and with captures off too, so a failed write is not retried
      // every frame.
      found->second.captured = true;
      if (captures.enabled()) written &= captures.take("dialog-" + found->second.name, when);
    }
  }
  return written;
}

std::vector<std::string> DialogWatch::shown(bool any) const {
  std::vector<std::string> names;
  const auto& dialogs = DialogConductor::getInstance().getDialogs();
  for (const auto& [id, seen] : seen_) {
    auto dialog = dialogs.find(id);
    if (dialog == dialogs.end() || !dialog->second) continue;
    if (any || poppedIn(*dialog->second)) names.push_back(seen.name);
  }
  return names;
}

}  // namespace player
