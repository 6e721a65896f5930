#include "tools/player/Script.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/math/Vec2.h"
#include "engine/testing/TestDriver.h"
#include "tools/player/AlbumStep.h"
#include "tools/player/Captures.h"
#include "tools/player/GameLogPrinter.h"
#include "tools/player/BelongingsSteps.h"
#include "tools/player/ShopStep.h"

namespace player {
namespace {

// The drag's finger, as a touch id of its own so a tap meanwhile does not end it.
constexpr int kDragTouch = 1;

bool parseLine(const std::string& line, Script::Action& action) {
  std::istringstream in(line);
  if (!(in >> action.at >> action.kind) || action.at < 0) return false;
  if (action.kind == "tap") {
    if (!(in >> action.x >> action.y)) return false;
  } else if (action.kind == "drag") {
    if (!(in >> action.x >> action.y >> action.toX >> action.toY)) return false;
    double seconds = 0;
    if (in >> seconds) {
      if (!(seconds > 0)) return false;
      action.seconds = seconds;
    }
  } else if (action.kind == "capture") {
    if (!(in >> action.name)) return false;
  } else if (action.kind == "shop") {
    if (!(in >> action.x) || action.x < 0 || action.x > 2) return false;
  } else if (action.kind == "grant") {
    // An item type of the plain counts and a positive amount.
    if (!(in >> action.x >> action.y) || action.x < 0 || action.x > 14 || !(action.y > 0)) return false;
  } else if (action.kind == "trade-exchange") {
    if (!(in >> action.name)) return false;
  } else if (action.kind == "relock-movie" || action.kind == "reset-servant") {
    if (!(in >> action.name)) return false;
  } else if (action.kind != "back" && action.kind != "trade" && action.kind != "medal") {
    return false;
  }
  std::string rest;
  return !(in >> rest);
}

std::string describe(const Script::Action& action) {
  char text[160];
  if (action.kind == "tap") {
    std::snprintf(text, sizeof(text), "tap: (%.0f, %.0f)", action.x, action.y);
  } else if (action.kind == "drag") {
    std::snprintf(text, sizeof(text), "drag: (%.0f, %.0f) to (%.0f, %.0f) over %.2f s", action.x, action.y,
                  action.toX, action.toY, action.seconds);
  } else if (action.kind == "shop") {
    std::snprintf(text, sizeof(text), "shop: tab %.0f", action.x);
  } else if (action.kind == "grant") {
    std::snprintf(text, sizeof(text), "grant: %.0f of item type %.0f", action.y, action.x);
  } else if (action.kind == "trade-exchange") {
    std::snprintf(text, sizeof(text), "trade-exchange: item %s", action.name.c_str());
  } else if (action.kind == "relock-movie" || action.kind == "reset-servant") {
    std::snprintf(text, sizeof(text), "%s: %s", action.kind.c_str(), action.name.c_str());
  } else {
    std::snprintf(text, sizeof(text), "%s", action.kind.c_str());
  }
  return text;
}

}  // namespace

bool Script::load(const std::string& path) {
  std::ifstream file(path);
  if (!file) {
    std::fprintf(stderr, "wumbleton-play: cannot read the script '%s'\n", path.c_str());
    return false;
  }
  std::string line;
  int number = 0;
  while (std::getline(file, line)) {
    ++number;
    const size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string::npos || line[start] == '#') continue;
    Action action;
    if (!parseLine(line, action)) {
      std::fprintf(stderr, "wumbleton-play: %s:%d: not understood: %s\n", path.c_str(), number, line.c_str());
      return false;
    }
    actions_.push_back(action);
  }
  std::stable_sort(actions_.begin(), actions_.end(),
                   [](const Action& a, const Action& b) { return a.at < b.at; });
  return true;
}

double Script::lastSecond() const {
  double last = 0;
  for (const Action& action : actions_) {
    last = std::max(last, action.at + (action.kind == "drag" ? action.seconds : 0));
  }
  return last;
}

bool Script::run(long houseFrame, int framesPerSecond, GameLogPrinter& printer, Captures& captures,
                 const std::string& when) {
  bool written = true;
  while (next_ < actions_.size() && std::lround(actions_[next_].at * framesPerSecond) <= houseFrame) {
    const Action& action = actions_[next_++];
    if (action.kind == "capture") {
      if (captures.enabled()) written &= captures.take(action.name, when);
      continue;
    }
    printer.print(describe(action));
    if (action.kind == "tap") {
      engine::TestDriver::tap(engine::Vec2(action.x, action.y));
    } else if (action.kind == "back") {
      engine::TestDriver::backKey();
    } else if (action.kind == "shop") {
      openShop(static_cast<int>(action.x), printer);
    } else if (action.kind == "grant") {
      grantItem(static_cast<int>(action.x), static_cast<long long>(action.y), printer);
    } else if (action.kind == "trade") {
      showTradeButton(printer);
    } else if (action.kind == "trade-exchange") {
      exchangeTrade(action.name, printer);
    } else if (action.kind == "medal") {
      openMedalTab(printer);
    } else if (action.kind == "relock-movie") {
      relockMovie(action.name, printer);
    } else if (action.kind == "reset-servant") {
      resetServant(action.name, printer);
    } else if (action.kind == "drag") {
      engine::TestDriver::touchBegan(engine::Vec2(action.x, action.y), kDragTouch);
      Drag drag;
      drag.action = action;
      drag.begin = houseFrame;
      drag.end = houseFrame + std::max(1L, std::lround(action.seconds * framesPerSecond));
      drags_.push_back(drag);
    }
  }
  // Drags move a little each frame, then lift.
  for (auto it = drags_.begin(); it != drags_.end();) {
    if (houseFrame <= it->begin) {
      ++it;
      continue;
    }
    const Action& a = it->action;
    const float t = std::min(1.0f, static_cast<float>(houseFrame - it->begin) / (it->end - it->begin));
    const engine::Vec2 at(a.x + (a.toX - a.x) * t, a.y + (a.toY - a.y) * t);
    engine::TestDriver::touchMoved(at, kDragTouch);
    if (houseFrame >= it->end) {
      engine::TestDriver::touchEnded(at, kDragTouch);
      it = drags_.erase(it);
    } else {
      ++it;
    }
  }
  return written;
}

}  // namespace player
