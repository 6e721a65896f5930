/*
 * Resolves the target path, draws a node tree into a temporary Renderer of the view's frame size
 * and saves the pixels. captureScreen only queues that work with the Director, so its callback
 * runs later, while captureNow finishes before it returns.
 */
#include "engine/render/ScreenCapture.h"

#include <cmath>

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace utils {

bool captureNow(const std::string& filename, std::string* outputFile, Node* root) {
  const FileUtils& files = FileUtils::getInstance();
  const std::string path = FileUtils::isAbsolutePath(filename) ? filename : files.getWritablePath() + filename;
  // Set before the first check, so a failed capture reports its path too.
  if (outputFile) *outputFile = path;
  if (filename.empty()) {
    log("captureScreen: no file name");
    return false;
  }
  const Size frame = Renderer::viewFrameSize();
  Renderer renderer(static_cast<int>(std::lround(frame.width)), static_cast<int>(std::lround(frame.height)));
  if (root) {
    renderer.render(root);
  } else {
    renderer.renderRunningScene();
  }
  if (!renderer.saveToFile(path)) {
    log("captureScreen: cannot write '%s'", path.c_str());
    return false;
  }
  return true;
}

void captureScreen(const std::function<void(bool succeeded, const std::string& outputFile)>& afterCaptured,
                   const std::string& filename) {
  // Captured by value, since the lambda runs after captureScreen has returned.
  Director::getInstance()->runAtFrameEnd([afterCaptured, filename] {
    std::string path;
    const bool ok = captureNow(filename, &path);
    if (afterCaptured) afterCaptured(ok, path);
  });
}

}  // namespace utils
}  // namespace engine
