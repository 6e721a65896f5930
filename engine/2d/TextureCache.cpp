/*
 * Maps picture paths and keys to shared textures, each held by a reference in the cache. A path is
 * tried in the cache, then along the search paths, then in the sizes manifest; failing all three,
 * it is recorded as missing. The manifest is read by the first size lookup, and reloadManifest
 * only clears the flag that guards it. A cached path is not looked up again, so a changed file or
 * search path shows only after its texture is removed.
 */
#include "engine/2d/TextureCache.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>

#include "engine/2d/Image.h"
#include "engine/2d/Texture2D.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
  // Never deleted, so its textures are not released during static destruction at exit.
  static TextureCache* cache = new TextureCache();
  return cache;
}

Texture2D* TextureCache::addImage(const std::string& path) {
  if (path.empty()) {
    log("TextureCache: an empty picture path");
    return nullptr;
  }
  auto it = textures_.find(path);
  if (it != textures_.end()) return it->second.get();

  const FileUtils& files = FileUtils::getInstance();
  const std::string fullPath = files.fullPathForFilename(path);
  Texture2D* texture = nullptr;
  if (!fullPath.empty()) {
    RefPtr<Image> image(Image::create());
    if (!image->initWithImageFile(fullPath)) {
      log("TextureCache: the picture '%s' does not decode", path.c_str());
      // Nothing is cached for a failed path, so each later request searches and logs again; only
      // the record is kept free of duplicates. A file that does not decode does not fall back to
      // the manifest.
      recordMissing(path);
      return nullptr;
    }
    texture = Texture2D::createWithImage(image.get(), path);
    texture->setFullPath(fullPath);
  } else {
    Size size;
    if (!getManifestSize(path, &size)) {
      log("TextureCache: missing picture '%s' (neither a file nor in %s)", path.c_str(), kSizesManifest);
      recordMissing(path);
      return nullptr;
    }
    texture = Texture2D::createPlaceholder(static_cast<int>(size.width), static_cast<int>(size.height), path);
  }
  textures_[path] = texture;
  return texture;
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
  Texture2D* texture = Texture2D::createWithImage(image, key);
  if (!texture) {
    log("TextureCache: no picture to add under '%s'", key.c_str());
    return nullptr;
  }
  textures_[key] = texture;
  return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
  auto it = textures_.find(key);
  if (it != textures_.end()) return it->second.get();
  // Placeholders and textures added from an image have an empty full path unless one is set, so an
  // empty key could match one of them in the scan.
  if (key.empty()) return nullptr;
  for (const auto& entry : textures_) {
    if (entry.second->getFullPath() == key) return entry.second.get();
  }
  return nullptr;
}

void TextureCache::removeTextureForKey(const std::string& key) {
  if (textures_.erase(key) != 0 || key.empty()) return;
  for (auto it = textures_.begin(); it != textures_.end(); ++it) {
    if (it->second->getFullPath() == key) {
      // Only the first match goes, and the erased iterator must not be advanced.
      textures_.erase(it);
      return;
    }
  }
}

void TextureCache::removeTexture(Texture2D* texture) {
  if (!texture) return;
  for (auto it = textures_.begin(); it != textures_.end();) {
    it = it->second.get() == texture ? textures_.erase(it) : std::next(it);
  }
}

void TextureCache::removeUnusedTextures() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    // A count of 1 is the cache's own reference.
    it = it->second->getReferenceCount() == 1 ? textures_.erase(it) : std::next(it);
  }
}

void TextureCache::removeAllTextures() { textures_.clear(); }

void TextureCache::recordMissing(const std::string& path) {
  if (std::find(missing_.begin(), missing_.end(), path) == missing_.end()) missing_.push_back(path);
}

void TextureCache::clearMissingPaths() { missing_.clear(); }

bool TextureCache::getManifestSize(const std::string& path, Size* size) const {
  loadManifest();
  auto it = manifest_.find(path);
  if (it == manifest_.end()) return false;
  if (size) *size = it->second;
  return true;
}

void TextureCache::loadManifest() const {
  if (manifestLoaded_) return;
  // Set before reading, so an absent or broken manifest is not tried again on every lookup, only
  // after reloadManifest or reset.
  manifestLoaded_ = true;
  manifest_.clear();
  const FileUtils& files = FileUtils::getInstance();
  bool found = false;
  for (const std::string& folder : files.getSearchPaths()) {
    std::string text;
    // No separator is added, so a search path must end in one.
    const std::string path = folder + kSizesManifest;
    if (!files.isFileExist(path) || !files.readFile(path, text)) continue;
    found = true;
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    if (doc.HasParseError() || !doc.IsObject()) {
      log("TextureCache: %s is not a JSON object; its sizes are ignored", path.c_str());
      continue;
    }
    for (auto& entry : doc.GetObject()) {
      const auto& value = entry.value;
      // The bounds keep the later casts to int and float exact: 64 and 64.0 pass; 0, 2.5 and 16385
      // do not.
      auto whole = [](const rapidjson::Value& v) {
        return v.IsNumber() && v.GetDouble() >= 1 && v.GetDouble() <= 16384 && std::floor(v.GetDouble()) == v.GetDouble();
      };
      if (!value.IsArray() || value.Size() != 2 || !whole(value[0]) || !whole(value[1])) {
        log("TextureCache: %s: '%s' needs [width, height] in whole pixels; skipped", path.c_str(),
            entry.name.GetString());
        continue;
      }
      // Earlier search paths win.
      manifest_.emplace(entry.name.GetString(),
                        Size(static_cast<float>(value[0].GetDouble()), static_cast<float>(value[1].GetDouble())));
    }
  }
  if (!found) log("TextureCache: no %s along the search paths", kSizesManifest);
}

void TextureCache::reset() {
  textures_.clear();
  missing_.clear();
  manifestLoaded_ = false;
  manifest_.clear();
}

}  // namespace engine
