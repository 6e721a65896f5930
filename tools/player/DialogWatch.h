#pragma once
// The dialogs on screen as the player sees them: one log line as each comes ("dialog: ShopDialog") and,
// with captures, one capture named after its class once its pop-in is over.
#include <map>
#include <string>
#include <vector>

class Dialog;

namespace player {

class Captures;
class GameLogPrinter;

// "ShopDialog" for a shop::ShopDialog; the class's name without its namespaces.
std::string dialogClassName(const Dialog& dialog);

class DialogWatch {
 public:
  // After each frame; false when a capture could not be written.
  bool afterFrame(GameLogPrinter& printer, Captures& captures, const std::string& when);
  // The classes of the dialogs shown, popped in (or all of them with `any`).
  std::vector<std::string> shown(bool any) const;

 private:
  struct Seen {
    std::string name;
    bool captured = false;
  };
  std::map<int, Seen> seen_;
};

}  // namespace player
