/*
 * Reads a script into a list of actions and plays it frame by frame. load() and parse() check the
 * whole text before anything runs, through parseLine and parseStep, and a bad line leaves no
 * actions. run() is then called once a frame: it passes actions to step() until one has to wait,
 * and finally moves the drags in progress. next_, stepSince_ and failedLine_ carry the place in
 * the script between frames; a step that times out sets failedLine_, after which no later step
 * runs.
 */
#include "tools/player/Script.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/math/Vec2.h"
#include "engine/testing/TestDriver.h"
#include "host/AdNetwork.h"
#include "host/BillingStore.h"
#include "host/CloudStore.h"
#include "tools/player/AlbumStep.h"
#include "tools/player/BelongingsSteps.h"
#include "tools/player/Captures.h"
#include "tools/player/GameLogPrinter.h"
#include "tools/player/GoldenStep.h"
#include "tools/player/ServantStep.h"
#include "tools/player/ShopStep.h"

namespace player {
namespace {

// The drag's finger, as a touch id of its own so a tap meanwhile does not end it.
constexpr int kDragTouch = 1;
// How long an expect step waits for its line.
constexpr double kExpectSeconds = 10;

const std::set<std::string> kBilling = {"bought", "cancelled", "network-error", "error"};
const std::set<std::string> kVideos = {"rewarded", "unrewarded"};
const std::set<std::string> kCloud = {"answer", "silent", "garbage"};

// A number, all of the word.
bool readNumber(std::istream& in, double* out) {
  std::string word;
  if (!(in >> word)) return false;
  char* end = nullptr;
  *out = std::strtod(word.c_str(), &end);
  return end != word.c_str() && *end == '\0' && std::isfinite(*out);
}

bool readFloats(std::istream& in, std::initializer_list<float*> outs) {
  for (float* out : outs) {
    double value = 0;
    if (!readNumber(in, &value)) return false;
    *out = static_cast<float>(value);
  }
  return true;
}

// The reason a step does not read, empty when it does.
std::string parseStep(std::istream& in, Script::Action& a) {
  const std::string& k = a.kind;
  double value = 0;
  if (k == "tap") {
    if (!readFloats(in, {&a.x, &a.y})) return "tap needs X Y";
  } else if (k == "drag") {
    if (!readFloats(in, {&a.x, &a.y, &a.toX, &a.toY})) return "drag needs X Y TOX TOY [S]";
    // The duration is optional, so a word is fetched first and only then read as a number; without
    // it a.seconds keeps its default.
    std::string more;
    if (in >> more) {
      std::istringstream seconds(more);
      if (!readNumber(seconds, &a.seconds) || !(a.seconds > 0)) return "a drag's seconds must be above 0";
    }
  } else if (k == "wait" || k == "background") {
    if (!readNumber(in, &a.seconds) || !(a.seconds > 0)) return k + " needs seconds above 0";
  } else if (k == "wait-scene" || k == "wait-dialog") {
    if (!(in >> a.name) || !readNumber(in, &a.seconds) || !(a.seconds > 0)) return k + " needs a name and a limit above 0";
  } else if (k == "wait-no-dialog" || k == "tap-servant" || k == "dismiss") {
    if (!readNumber(in, &a.seconds) || !(a.seconds > 0)) return k + " needs a limit above 0";
  } else if (k == "expect") {
    // The text is the rest of the line with its inner spaces, so this step returns early and skips
    // the check for extra words. Trailing spaces and carriage returns are cut, as they would stop
    // a match.
    std::getline(in >> std::ws, a.name);
    while (!a.name.empty() && (a.name.back() == '\r' || a.name.back() == ' ')) a.name.pop_back();
    if (a.name.empty()) return "expect needs a text";
    a.seconds = kExpectSeconds;
    return std::string();
  } else if (k == "capture") {
    if (!(in >> a.name)) return "capture needs a name";
  } else if (k == "billing" || k == "videos" || k == "cloud") {
    const std::set<std::string>& known = k == "billing" ? kBilling : k == "videos" ? kVideos : kCloud;
    // Checked against the set here because applyService treats a name it does not know as its last
    // case.
    if (!(in >> a.name) || !known.count(a.name)) return k + " needs one of its settings";
  } else if (k == "shop") {
    if (!readNumber(in, &value) || value < 0 || value > 2 || value != std::floor(value)) return "shop needs a tab 0, 1 or 2";
    a.x = static_cast<float>(value);
  } else if (k == "grant") {
    // An item type of the plain counts and a positive amount.
    if (!readFloats(in, {&a.x, &a.y}) || a.x < 0 || a.x > 14 || !(a.y > 0)) return "grant needs a type 0-14 and a quantity above 0";
  } else if (k == "trade-exchange") {
    if (!(in >> a.name)) return "trade-exchange needs an exchange id";
  } else if (k == "relock-movie" || k == "reset-servant") {
    if (!(in >> a.name)) return k + " needs an id";
  } else if (k != "back" && k != "strict" && k != "mini-game" && k != "trade" && k != "medal" &&
             k != "golden-card") {
    return "unknown step '" + k + "'";
  }
  std::string rest;
  // Whatever is left after a complete step is an error, so "tap 10 20 30" fails instead of
  // dropping the 30.
  if (in >> rest) return "too much on the line: '" + rest + "'";
  return std::string();
}

// Splits off the optional leading second. "2.5 tap 375 667" gives at 2.5 and kind tap. In "tap 375
// 667" the first word is not a number, so it becomes the kind and at is left alone; later code
// takes a negative at as untimed.
std::string parseLine(const std::string& line, Script::Action& action) {
  std::istringstream in(line);
  std::string first;
  in >> first;
  char* end = nullptr;
  const double at = std::strtod(first.c_str(), &end);
  if (end != first.c_str() && *end == '\0') {
    if (!std::isfinite(at) || at < 0) return "a step's second must be 0 or more";
    action.at = at;
    if (!(in >> action.kind)) return "a step is missing after the second";
  } else {
    action.kind = first;
  }
  return parseStep(in, action);
}

std::string describe(const Script::Action& a) {
  char text[200];
  if (a.kind == "tap") {
    std::snprintf(text, sizeof(text), "tap: (%.0f, %.0f)", a.x, a.y);
  } else if (a.kind == "drag") {
    std::snprintf(text, sizeof(text), "drag: (%.0f, %.0f) to (%.0f, %.0f) over %.2f s", a.x, a.y, a.toX, a.toY,
                  a.seconds);
  } else if (a.kind == "shop") {
    std::snprintf(text, sizeof(text), "shop: tab %.0f", a.x);
  } else if (a.kind == "grant") {
    std::snprintf(text, sizeof(text), "grant: %.0f of item type %.0f", a.y, a.x);
  } else if (a.kind == "wait" || a.kind == "background") {
    std::snprintf(text, sizeof(text), "%s: %.2f s", a.kind.c_str(), a.seconds);
  } else if (a.kind == "wait-scene" || a.kind == "wait-dialog") {
    std::snprintf(text, sizeof(text), "%s: %s (at most %.0f s)", a.kind.c_str(), a.name.c_str(), a.seconds);
  } else if (a.kind == "wait-no-dialog" || a.kind == "tap-servant" || a.kind == "dismiss") {
    std::snprintf(text, sizeof(text), "%s: (at most %.0f s)", a.kind.c_str(), a.seconds);
  } else if (!a.name.empty()) {
    std::snprintf(text, sizeof(text), "%s: %s", a.kind.c_str(), a.name.c_str());
  } else {
    std::snprintf(text, sizeof(text), "%s", a.kind.c_str());
  }
  return text;
}

void applyService(const Script::Action& a) {
  if (a.kind == "billing") {
    using O = host::BillingStore::Outcome;
    const O outcome = a.name == "bought"      ? O::BOUGHT
                      : a.name == "cancelled" ? O::CANCELLED
                      : a.name == "error"     ? O::ERROR
                                              : O::NETWORK_ERROR;
    host::BillingStore::getInstance().setOutcome(outcome);
  } else if (a.kind == "videos") {
    host::AdNetwork::getInstance().setVideosRewarded(a.name == "rewarded");
  } else {
    using M = host::CloudStore::Mode;
    host::CloudStore::getInstance().setMode(a.name == "answer" ? M::ANSWER : a.name == "silent" ? M::SILENT : M::GARBAGE);
  }
}

}  // namespace

bool Script::load(const std::string& path) {
  std::ifstream file(path);
  if (!file) {
    std::fprintf(stderr, "wumbleton-play: cannot read the script '%s'\n", path.c_str());
    return false;
  }
  std::string error;
  if (!parse(file, path, &error)) {
    std::fprintf(stderr, "wumbleton-play: %s\n", error.c_str());
    return false;
  }
  return true;
}

bool Script::parse(std::istream& in, const std::string& source, std::string* error) {
  actions_.clear();
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Blank and comment lines are counted too, so that the number matches the file in error
    // messages and in action.line.
    ++number;
    const size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string::npos || line[start] == '#') continue;
    Action action;
    action.line = number;
    const std::string reason = parseLine(line, action);
    if (!reason.empty()) {
      if (error) *error = source + ":" + std::to_string(number) + ": " + reason + ": " + line;
      actions_.clear();
      return false;
    }
    actions_.push_back(action);
  }
  // A script of timed steps only runs in time order, as it always did.
  if (std::all_of(actions_.begin(), actions_.end(), [](const Action& a) { return a.at >= 0; })) {
    // One untimed step keeps the whole script in file order, because its place is its only timing.
    // The stable sort leaves steps of the same second as written.
    std::stable_sort(actions_.begin(), actions_.end(), [](const Action& a, const Action& b) { return a.at < b.at; });
  }
  return true;
}

// A drag counts to its end: one at 3 s lasting 2 s gives 5. Untimed steps add nothing, and a
// script without timed steps gives 0.
double Script::lastSecond() const {
  double last = 0;
  for (const Action& action : actions_) {
    if (action.at < 0) continue;
    last = std::max(last, action.at + (action.kind == "drag" ? action.seconds : 0));
  }
  return last;
}

bool Script::hasTimedSteps() const {
  return std::any_of(actions_.begin(), actions_.end(), [](const Action& a) { return a.at >= 0; });
}

bool Script::strict() const {
  return std::any_of(actions_.begin(), actions_.end(), [](const Action& a) { return a.kind == "strict"; });
}

std::vector<std::string> Script::expectedTexts() const {
  std::vector<std::string> texts;
  for (const Action& a : actions_) {
    if (a.kind == "expect") texts.push_back(a.name);
  }
  return texts;
}

bool Script::run(long frame, long houseFrame, int framesPerSecond, const Game& game, GameLogPrinter& printer,
                 Captures& captures, const std::string& when) {
  bool written = true;
  while (failedLine_ == 0 && next_ < actions_.size()) {
    const Action& action = actions_[next_];
    // A timed step is due by the house's frames: 2.5 s at 60 per second is frame 150. A negative
    // houseFrame holds it back, and later steps wait behind it.
    if (action.at >= 0 && (houseFrame < 0 || std::lround(action.at * framesPerSecond) > houseFrame)) break;
    // The frame on which the current step was first tried. It stays while step() answers false and
    // is cleared when the step is done, so the following step can begin in the same frame.
    if (stepSince_ < 0) stepSince_ = frame;
    if (!step(action, frame, framesPerSecond, game, printer, captures, when, &written)) break;
    ++next_;
    stepSince_ = -1;
  }
  // Runs also when the steps wait or have failed, so a drag in progress still reaches its lift.
  moveDrags(frame);
  return written;
}

// Tries one action and answers whether the script may go on. Single-shot steps do their work and
// fall through to true; waiting steps answer false and are called again next frame, with first
// guarding what must happen once. A failed capture is reported through written and does not hold
// up the script.
bool Script::step(const Action& a, long frame, int framesPerSecond, const Game& game, GameLogPrinter& printer,
                  Captures& captures, const std::string& when, bool* written) {
  const long waited = frame - stepSince_;
  const long limit = std::lround(a.seconds * framesPerSecond);
  const bool first = waited == 0;
  // Called after the step's own condition was found unmet, so an event on the limit frame still
  // counts. With 10 s at 60 frames per second the limit is 600 frames. Setting failedLine_ is what
  // ends run(), so the callers can ignore the answer.
  auto ranOut = [&](const std::string& what) {
    if (waited < limit) return false;
    printer.print("script: line " + std::to_string(a.line) + ": " + what + " did not come within " +
                  std::to_string(static_cast<int>(a.seconds)) + " s");
    failedLine_ = a.line;
    return true;
  };

  if (a.kind == "capture") {
    if (captures.enabled()) *written &= captures.take(a.name, when);
    return true;
  }
  // An expect step is not announced, as the printed line would contain the text it is looking for
  // and could match itself.
  if (first && a.kind != "expect") printer.print(describe(a));
  if (a.kind == "tap") {
    engine::TestDriver::tap(engine::Vec2(a.x, a.y));
  } else if (a.kind == "back") {
    engine::TestDriver::backKey();
  } else if (a.kind == "shop") {
    openShop(static_cast<int>(a.x), printer);
  } else if (a.kind == "grant") {
    grantItem(static_cast<int>(a.x), static_cast<long long>(a.y), printer);
  } else if (a.kind == "trade") {
    showTradeButton(printer);
  } else if (a.kind == "trade-exchange") {
    exchangeTrade(a.name, printer);
  } else if (a.kind == "medal") {
    openMedalTab(printer);
  } else if (a.kind == "golden-card") {
    tapOwnedGoldenCard(printer);
  } else if (a.kind == "relock-movie") {
    relockMovie(a.name, printer);
  } else if (a.kind == "reset-servant") {
    resetServant(a.name, printer);
  } else if (a.kind == "mini-game") {
    if (game.startMiniGame) game.startMiniGame();
  } else if (a.kind == "billing" || a.kind == "videos" || a.kind == "cloud") {
    applyService(a);
  } else if (a.kind == "background") {
    if (game.background) game.background(a.seconds);
  } else if (a.kind == "wait") {
    return waited >= limit;
  } else if (a.kind == "wait-scene") {
    if (game.sceneName && game.sceneName() == a.name) return true;
    ranOut("the scene " + a.name);
    return false;
  } else if (a.kind == "wait-dialog" || a.kind == "wait-no-dialog") {
    // wait-no-dialog asks with true and wait-dialog with false. Without a callback the list is
    // empty, which ends the first at once and lets the second run out.
    const std::vector<std::string> shown = game.dialogs ? game.dialogs(a.kind == "wait-no-dialog") : std::vector<std::string>();
    if (a.kind == "wait-no-dialog" ? shown.empty() : std::count(shown.begin(), shown.end(), a.name) > 0) return true;
    std::string open;
    for (const std::string& name : shown) open += (open.empty() ? " (open: " : ", ") + name;
    if (!open.empty()) open += ")";
    ranOut((a.kind == "wait-no-dialog" ? std::string("no dialog") : "the dialog " + a.name) + open);
    return false;
  } else if (a.kind == "dismiss") {
    // Done when dialogs(true) is empty. Keys are sent only while dialogs(false) has an entry, so a
    // dialog in the first list but not yet in the second is waited for.
    if (!game.dialogs || game.dialogs(true).empty()) return true;
    const std::vector<std::string> settled = game.dialogs(false);
    // Half a second between keys, so a dialog's hide is over before the next one is asked for.
    if (!settled.empty() && (first || frame - lastBack_ >= framesPerSecond / 2)) {
      printer.print("dismiss: back on " + settled.back());
      engine::TestDriver::backKey();
      lastBack_ = frame;
    }
    ranOut("no dialog");
    return false;
  } else if (a.kind == "tap-servant") {
    if (tapVisitingServant(printer)) return true;
    ranOut("a visiting servant to tap");
    return false;
  } else if (a.kind == "expect") {
    // The search starts just past the last match, not at the moment this step began. A match at 7
    // is followed by a search from 8, so the same match cannot serve two expects.
    const long at = printer.find(expectFrom_, a.name);
    if (at >= 0) {
      printer.print("expect: line " + std::to_string(a.line) + " seen");
      expectFrom_ = static_cast<size_t>(at) + 1;
      return true;
    }
    ranOut("the log text \"" + a.name + "\"");
    return false;
  } else if (a.kind == "drag") {
    if (first) {
      engine::TestDriver::touchBegan(engine::Vec2(a.x, a.y), kDragTouch);
      Drag drag;
      drag.action = a;
      drag.begin = frame;
      // At least one frame, since moveDrags divides by end minus begin. 0.5 s at 60 per second
      // gives 30 frames.
      drag.end = frame + std::max(1L, std::lround(a.seconds * framesPerSecond));
      drags_.push_back(drag);
    }
    // A timed drag goes on while the next steps run; an untimed one is over once lifted.
    if (a.at >= 0) return true;
    // The line number identifies the drag. moveDrags removes it when it lifts, after the steps of
    // that frame, so an untimed drag ends on the following frame.
    return std::none_of(drags_.begin(), drags_.end(), [&](const Drag& d) { return d.action.line == a.line; });
  }
  return true;
}

void Script::moveDrags(long frame) {
  // Drags move a little each frame, then lift.
  for (auto it = drags_.begin(); it != drags_.end();) {
    // A drag begun this frame has only touched down; its first move comes on a later frame.
    if (frame <= it->begin) {
      ++it;
      continue;
    }
    const Action& a = it->action;
    // Share of the way done, held at 1 if frames are skipped: 15 frames into 30 is 0.5, so a drag
    // from 100 to 300 is at 200.
    const float t = std::min(1.0f, static_cast<float>(frame - it->begin) / (it->end - it->begin));
    const engine::Vec2 at(a.x + (a.toX - a.x) * t, a.y + (a.toY - a.y) * t);
    engine::TestDriver::touchMoved(at, kDragTouch);
    if (frame >= it->end) {
      engine::TestDriver::touchEnded(at, kDragTouch);
      // erase returns the next drag, so the iterator is advanced only in the other branch.
      it = drags_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace player
