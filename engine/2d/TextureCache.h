#pragma once
// Textures by path. A path is looked for along the search paths first: a PNG or JPEG file found there gives
// a texture of its pixels. Otherwise the sizes manifest gives a texture of that size without pixels,
// standing for art that is not in this repository: every "sizes.json" in the search paths (normally
// Resources/sizes.json), {"<path>": [width, height], ...}, earlier search paths first. A path in neither, or a file that does not decode, is
// missing: addImage answers null, as on a device, and the path is recorded; the player reports the record
// and screen tests assert that it stays empty, which keeps the manifest complete. Main thread only.
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/math/Size.h"

namespace engine {

class Image;
class Texture2D;

class TextureCache {
 public:
  static constexpr const char* kSizesManifest = "sizes.json";

  static TextureCache* getInstance();

  // The cached texture for the path, made on first use; null (and recorded) when missing.
  Texture2D* addImage(const std::string& path);
  // A texture of a decoded image under a key (for example an address); replaces one of the same key.
  // Null for a null or empty image.
  Texture2D* addImage(Image* image, const std::string& key);

  // By the key it was added under, or by the full file path of a texture that came from a file.
  Texture2D* getTextureForKey(const std::string& key) const;
  void removeTextureForKey(const std::string& key);
  void removeTexture(Texture2D* texture);
  // Drops the textures that nothing else holds.
  void removeUnusedTextures();
  void removeAllTextures();
  size_t getTextureCount() const { return textures_.size(); }

  // Every missing path asked for, once each, in the order first asked.
  const std::vector<std::string>& getMissingPaths() const { return missing_; }
  void clearMissingPaths();

  // The manifest's size for a path; false when the manifest does not list it.
  bool getManifestSize(const std::string& path, Size* size) const;
  // Reads the manifest again at its next use (after the search paths change).
  void reloadManifest() { manifestLoaded_ = false; }

  // Engine reset: no textures, no missing paths, the manifest read again at its next use.
  void reset();

 private:
  TextureCache() = default;
  void loadManifest() const;
  void recordMissing(const std::string& path);

  std::map<std::string, RefPtr<Texture2D>> textures_;
  std::vector<std::string> missing_;
  mutable std::unordered_map<std::string, Size> manifest_;
  mutable bool manifestLoaded_ = false;
};

}  // namespace engine
