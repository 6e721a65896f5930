#include "platform/ShareManager.h"

#include "engine/2d/TextureCache.h"
#include "engine/render/ScreenCapture.h"
#include "platform/Share.h"
#include "ui/MaskManager.h"

void ShareManager::shareApp() { Share::shareApp(); }

void ShareManager::shareScreenShot(const std::string& text) {
  MaskManager::getInstance().showSkeltonMask();
  engine::utils::captureScreen(
      [text](bool succeeded, const std::string& path) {
        if (succeeded) {
          Share::shareScreenShot(path, text);
          // A later capture writes the same file; its old picture must not be reused.
          engine::TextureCache::getInstance()->removeTextureForKey(path);
        }
        MaskManager::getInstance().hideSkeltonMask();
      },
      SCREENSHOT_FILE);
}
