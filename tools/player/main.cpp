// wumbleton-play: the headless player. For now it starts the engine, runs a scene for the frames asked
// and prints one line per second of game time.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/2d/LayerColor.h"
#include "engine/2d/Node.h"
#include "engine/2d/Scene.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionManager.h"
#include "engine/app/Director.h"
#include "engine/app/GLView.h"

namespace {

constexpr long kDefaultFrames = 180;

void printUsage(FILE* out) {
  std::fprintf(out,
               "Usage: wumbleton-play [--frames N] [--help]\n"
               "Runs the engine headless at 60 frames per second of game time.\n"
               "  --frames N  number of frames to run (default %ld)\n"
               "  --help      show this text\n",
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
  auto* marker = engine::Node::create();
  marker->setPosition(375, 667);
  marker->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 360)));
  scene->addChild(marker);
  return scene;
}

}  // namespace

int main(int argc, char** argv) {
  long frames = kDefaultFrames;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      printUsage(stdout);
      return 0;
    }
    if (arg == "--frames" && i + 1 < argc) {
      char* end = nullptr;
      frames = std::strtol(argv[++i], &end, 10);
      if (!end || *end != '\0' || frames < 0) {
        std::fprintf(stderr, "wumbleton-play: --frames needs a whole number of frames, not '%s'\n", argv[i]);
        return 2;
      }
      continue;
    }
    std::fprintf(stderr, "wumbleton-play: unknown argument '%s'\n", arg.c_str());
    printUsage(stderr);
    return 2;
  }

  engine::Director* director = engine::Director::getInstance();
  auto* view = engine::GLView::create("Wumbleton");
  view->setDesignResolutionSize(750, 1334, engine::ResolutionPolicy::NO_BORDER);
  director->setOpenGLView(view);
  director->setAnimationInterval(1.0 / 60);
  director->runWithScene(makeScene());

  const double interval = director->getAnimationInterval();
  long nextSecond = 1;
  for (long frame = 1; frame <= frames && !director->isEnded(); ++frame) {
    director->mainLoop();
    // One line per whole second of game time.
    if (static_cast<double>(frame) * interval + 1e-9 >= static_cast<double>(nextSecond)) {
      const engine::Scene* scene = director->getRunningScene();
      std::printf("[%3ld s] frame %ld: %zu nodes, %zu running actions\n", nextSecond, frame,
                  scene ? countNodes(scene) : 0, director->getActionManager()->getNumberOfRunningActions());
      std::fflush(stdout);
      ++nextSecond;
    }
  }
  std::printf("done: %ld frames, %.2f s of game time\n", static_cast<long>(director->getTotalFrames()),
              director->getTotalTime());
  director->reset();
  return 0;
}
