// wumbleton-play: the headless player. For now it starts the engine, runs a scene for the frames asked,
// prints one line per second of game time, can write numbered screen captures of the run, and reports
// the pictures and animation files the run asked for and did not find (exiting with status 1).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/2d/DrawNode.h"
#include "engine/2d/Label.h"
#include "engine/2d/LayerColor.h"
#include "engine/2d/Node.h"
#include "engine/2d/Scene.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionManager.h"
#include "engine/app/Director.h"
#include "engine/app/GLView.h"
#include "engine/render/AssetReport.h"
#include "engine/render/ScreenCapture.h"
#include "host/HostSetup.h"

namespace {

constexpr long kDefaultFrames = 180;

void printUsage(FILE* out) {
  std::fprintf(out,
               "Usage: wumbleton-play [--frames N] [--capture DIR [--capture-every SECONDS]] [--help]\n"
               "Runs the engine headless at 60 frames per second of game time.\n"
               "  --frames N                 number of frames to run (default %ld)\n"
               "  --capture DIR              write the last frame as DIR/capture-0001.png (and so on)\n"
               "  --capture-every SECONDS    also write a capture every SECONDS of game time\n"
               "  --help                     show this text\n"
               "Exits with status 1 when the run asked for pictures or animation files that are missing.\n",
               kDefaultFrames);
}

size_t countNodes(const engine::Node* node) {
  size_t count = 1;
  for (const engine::Node* child : node->getChildren()) count += countNodes(child);
  return count;
}

engine::Scene* makeScene() {
  auto* scene = engine::Scene::create();
  scene->addChild(engine::LayerColor::create(engine::Color4B(255, 255, 255, 255)));
  auto* title = engine::Label::createWithSystemFont("wumbleton-play", "", 48);
  title->setTextColor(engine::Color4B(40, 40, 40, 255));
  title->setPosition(375, 900);
  scene->addChild(title);
  auto* marker = engine::DrawNode::create();
  marker->drawSolidRect(engine::Vec2(-60, -60), engine::Vec2(60, 60), engine::Color4F(0.2f, 0.5f, 0.9f, 1));
  marker->setPosition(375, 667);
  marker->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 360)));
  scene->addChild(marker);
  return scene;
}

bool parseWhole(const char* text, long* out) {
  char* end = nullptr;
  *out = std::strtol(text, &end, 10);
  return end && end != text && *end == '\0' && *out >= 0;
}

bool parseSeconds(const char* text, double* out) {
  char* end = nullptr;
  *out = std::strtod(text, &end);
  return end && end != text && *end == '\0' && std::isfinite(*out) && *out > 0;
}

class Captures {
 public:
  bool open(const std::string& folder) {
    std::error_code ec;
    folder_ = std::filesystem::absolute(folder, ec).string();
    if (ec || (!std::filesystem::create_directories(folder_, ec) && ec)) {
      std::fprintf(stderr, "wumbleton-play: cannot create the capture folder '%s'\n", folder.c_str());
      return false;
    }
    return true;
  }
  bool enabled() const { return !folder_.empty(); }
  // Writes the frame as it stands; false when the file cannot be written.
  bool take(long frame, double seconds) {
    char name[32];
    std::snprintf(name, sizeof name, "capture-%04d.png", ++count_);
    const std::string path = folder_ + "/" + name;
    if (!engine::utils::captureNow(path)) {
      std::fprintf(stderr, "wumbleton-play: cannot write %s\n", path.c_str());
      return false;
    }
    std::printf("capture: %s (frame %ld, %.2f s)\n", path.c_str(), frame, seconds);
    std::fflush(stdout);
    return true;
  }

 private:
  std::string folder_;
  int count_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  long frames = kDefaultFrames;
  std::string captureFolder;
  double captureEvery = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      printUsage(stdout);
      return 0;
    }
    if (arg == "--frames" && i + 1 < argc) {
      if (!parseWhole(argv[++i], &frames)) {
        std::fprintf(stderr, "wumbleton-play: --frames needs a whole number of frames, not '%s'\n", argv[i]);
        return 2;
      }
      continue;
    }
    if (arg == "--capture" && i + 1 < argc) {
      captureFolder = argv[++i];
      continue;
    }
    if (arg == "--capture-every" && i + 1 < argc) {
      if (!parseSeconds(argv[++i], &captureEvery)) {
        std::fprintf(stderr, "wumbleton-play: --capture-every needs seconds above 0, not '%s'\n", argv[i]);
        return 2;
      }
      continue;
    }
    std::fprintf(stderr, "wumbleton-play: unknown or incomplete argument '%s'\n", arg.c_str());
    printUsage(stderr);
    return 2;
  }
  if (captureEvery > 0 && captureFolder.empty()) {
    std::fprintf(stderr, "wumbleton-play: --capture-every needs --capture DIR\n");
    return 2;
  }

  host::useSourceTreeResources();
  Captures captures;
  if (!captureFolder.empty() && !captures.open(captureFolder)) return 2;

  engine::Director* director = engine::Director::getInstance();
  auto* view = engine::GLView::create("Wumbleton");
  view->setDesignResolutionSize(750, 1334, engine::ResolutionPolicy::NO_BORDER);
  director->setOpenGLView(view);
  director->setAnimationInterval(1.0 / 60);
  director->runWithScene(makeScene());

  const double interval = director->getAnimationInterval();
  long nextSecond = 1;
  double nextCapture = captureEvery;
  long lastCaptured = -1;
  bool captureFailed = false;
  long frame = 0;
  for (frame = 1; frame <= frames && !director->isEnded(); ++frame) {
    director->mainLoop();
    const double time = static_cast<double>(frame) * interval;
    // One line per whole second of game time.
    if (time + 1e-9 >= static_cast<double>(nextSecond)) {
      const engine::Scene* scene = director->getRunningScene();
      std::printf("[%3ld s] frame %ld: %zu nodes, %zu running actions\n", nextSecond, frame,
                  scene ? countNodes(scene) : 0, director->getActionManager()->getNumberOfRunningActions());
      std::fflush(stdout);
      ++nextSecond;
    }
    if (captures.enabled() && captureEvery > 0 && time + 1e-9 >= nextCapture) {
      captureFailed |= !captures.take(frame, time);
      lastCaptured = frame;
      nextCapture += captureEvery;
    }
  }
  const long lastFrame = frame - 1;
  if (captures.enabled() && lastCaptured != lastFrame) {
    captureFailed |= !captures.take(lastFrame, static_cast<double>(lastFrame) * interval);
  }
  std::printf("done: %ld frames, %.2f s of game time\n", static_cast<long>(director->getTotalFrames()),
              director->getTotalTime());

  const engine::AssetReport missing = engine::AssetReport::collect();
  director->reset();
  if (!missing.empty()) {
    std::fprintf(stderr, "%s", missing.format().c_str());
    return 1;
  }
  return captureFailed ? 1 : 0;
}
