/*
 * Checks how the texture cache turns a path into a texture, when it gives that texture up, and
 * what it remembers of pictures it could not find. The tests work through the one shared
 * TextureCache, either directly or by way of Sprite::create, which asks the cache by the same
 * path. Several compare the whole texture count or the whole list of missing paths, so they need a
 * cache that starts empty. The last test leaves the fixtures' search paths and loads the sizes
 * listed in the app's own manifest.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "engine/2d/Image.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "engine/base/RefPtr.h"
#include "engine/files/FileUtils.h"
#include "render/RenderTest.h"

namespace {

using namespace engine;
using rendertest::fixture;

class TextureCacheTest : public rendertest::RenderTest {
 protected:
  TextureCache* cache() { return TextureCache::getInstance(); }
};

// One path and what the cache should make of it. With found true and hasPixels false, the size
// came from a manifest and there is no image behind the texture.
struct SizeCase {
  const char* path;
  bool found;
  int width;
  int height;
  bool hasPixels;
};

TEST_F(TextureCacheTest, SizeComesFromTheFileThenTheManifestElseThePictureIsMissing) {
  const SizeCase cases[] = {
      {"pictures/quadrants_37x19.png", true, 37, 19, true},
      {"pictures/photo_16x8.jpg", true, 16, 8, true},
      {"pictures/manifest_only_64x32.png", true, 64, 32, false},
      // The fixtures' manifest comes first along the search paths and wins over Resources/sizes.json.
      {"image/menu/menu_btn_volume01.png", true, 11, 11, false},
      // Listed only in Resources/sizes.json.
      {"image/menu/menu_pan_gauge_base01.png", true, 300, 24, false},
      {"pictures/nowhere.png", false, 0, 0, false},
      {"pictures/broken.png", false, 0, 0, false},
      {"pictures/zero_wide.png", false, 0, 0, false},
      {"pictures/fractional.png", false, 0, 0, false},
      {"pictures/not_a_pair.png", false, 0, 0, false},
  };
  // Filled in the order of the table, because the comparison at the end checks order as well as
  // content.
  std::vector<std::string> expectedMissing;
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.path);
    Texture2D* texture = cache()->addImage(c.path);
    if (!c.found) {
      EXPECT_EQ(texture, nullptr);
      // The second request for the same path: the sprite asks the cache again, and this must not
      // add a second entry to the missing list.
      EXPECT_EQ(Sprite::create(c.path), nullptr);
      expectedMissing.push_back(c.path);
      continue;
    }
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), c.width);
    EXPECT_EQ(texture->getPixelsHigh(), c.height);
    EXPECT_EQ(texture->hasImage(), c.hasPixels);
    Sprite* sprite = Sprite::create(c.path);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(static_cast<float>(c.width), static_cast<float>(c.height)));
  }
  // Each missing path once, in the order first asked, although each was asked twice.
  EXPECT_EQ(cache()->getMissingPaths(), expectedMissing);
}

TEST_F(TextureCacheTest, TexturesAreCachedByPathAndRemovedByKeyOrFullPath) {
  const std::string path = "pictures/quadrants_37x19.png";
  // Holding a reference keeps the first texture alive after its removal from the cache. Without it
  // the second texture could be allocated at the same address, and the check that the two differ
  // would prove nothing.
  RefPtr<Texture2D> first(cache()->addImage(path));
  ASSERT_TRUE(first);
  EXPECT_EQ(cache()->addImage(path), first.get());
  EXPECT_EQ(first->getFullPath(), fixture(path));
  EXPECT_EQ(cache()->getTextureForKey(path), first.get());
  // The same texture answers to the short path it was asked by and to its full path.
  EXPECT_EQ(cache()->getTextureForKey(fixture(path)), first.get());

  cache()->removeTextureForKey(path);
  EXPECT_EQ(cache()->getTextureForKey(path), nullptr);
  RefPtr<Texture2D> second(cache()->addImage(path));
  EXPECT_NE(second.get(), first.get());

  // The capture that sharing sends removes its texture by the full path it was given.
  cache()->removeTextureForKey(fixture(path));
  EXPECT_EQ(cache()->getTextureForKey(path), nullptr);
  EXPECT_EQ(cache()->getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, UnusedTexturesGoAndUsedOnesStay) {
  Sprite* sprite = Sprite::create("pictures/quadrants_37x19.png");
  // Nothing keeps this texture beyond the cache, while the sprite above holds on to its own.
  cache()->addImage("pictures/photo_16x8.jpg");
  ASSERT_NE(sprite, nullptr);
  // Without this the sprite would go at the frame's end and its texture would count as unused too.
  // The release at the end of the test balances it.
  sprite->retain();
  step();  // the frame's end lets go of what was made during it
  cache()->removeUnusedTextures();
  EXPECT_NE(cache()->getTextureForKey("pictures/quadrants_37x19.png"), nullptr);
  EXPECT_EQ(cache()->getTextureForKey("pictures/photo_16x8.jpg"), nullptr);
  sprite->release();
}

TEST_F(TextureCacheTest, DecodedBytesAreAddedUnderAKeyAndBadBytesFailCleanly) {
  const std::vector<unsigned char> bytes = FileUtils::getInstance().getDataFromFile("pictures/photo_16x8.jpg");
  ASSERT_FALSE(bytes.empty());
  RefPtr<Image> image(Image::create());
  ASSERT_TRUE(image->initWithImageData(bytes.data(), bytes.size()));
  const std::string key = "https://example.invalid/banner.jpg";
  Texture2D* texture = cache()->addImage(image.get(), key);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(cache()->getTextureForKey(key), texture);
  EXPECT_EQ(texture->getContentSize(), Size(16, 8));

  // Starts like a PNG but ends after seven bytes, so the decoder has to refuse it.
  const unsigned char junk[] = {0x89, 'P', 'N', 'G', 1, 2, 3};
  RefPtr<Image> bad(Image::create());
  EXPECT_FALSE(bad->initWithImageData(junk, sizeof junk));
  EXPECT_EQ(cache()->addImage(bad.get(), "junk"), nullptr);
  EXPECT_EQ(cache()->addImage(nullptr, "null"), nullptr);
  EXPECT_EQ(cache()->getTextureForKey("junk"), nullptr);
  // Bytes added by key are not files: nothing is recorded as missing.
  EXPECT_TRUE(cache()->getMissingPaths().empty());
}

TEST_F(TextureCacheTest, ResetForgetsTexturesAndMissingPaths) {
  cache()->addImage("pictures/quadrants_37x19.png");
  cache()->addImage("pictures/nowhere.png");
  ASSERT_EQ(cache()->getMissingPaths().size(), 1u);
  director()->reset();
  EXPECT_EQ(cache()->getTextureCount(), 0u);
  EXPECT_TRUE(cache()->getMissingPaths().empty());
}

// Every entry of the app's own manifest must load: a typo there would hide a picture on every screen.
TEST_F(TextureCacheTest, TheAppManifestListsOnlyUsableSizes) {
  FileUtils& files = FileUtils::getInstance();
  // Leaves the resource root as the only search path, so the fixtures' manifest no longer wins.
  // The reload has to come after this, or the sizes would still be those found through the old
  // paths.
  files.setSearchPaths({files.getDefaultResourceRootPath()});
  cache()->reloadManifest();
  std::string text;
  ASSERT_TRUE(files.readFile(TextureCache::kSizesManifest, text));
  rapidjson::Document doc;
  doc.Parse(text.c_str());
  ASSERT_TRUE(doc.IsObject());
  // An empty manifest would let the loop below pass without checking a single entry.
  ASSERT_GT(doc.MemberCount(), 0u);
  for (auto& entry : doc.GetObject()) {
    SCOPED_TRACE(entry.name.GetString());
    Texture2D* texture = cache()->addImage(entry.name.GetString());
    // Stops at an entry that gave no texture, before its value is indexed as a width and height
    // pair below.
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), entry.value[0].GetInt());
    EXPECT_EQ(texture->getPixelsHigh(), entry.value[1].GetInt());
  }
}

}  // namespace
