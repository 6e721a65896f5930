// Where the name of a stand-in box lands in a capture, read back from the PNG file: small, in the box's
// top-left corner, in a darker shade of the box's colour, cut to the box, and left out of boxes too small
// for it. Frames are the 750 × 1334 design area; pixels are counted in frame rows (y down).
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

#include "engine/2d/Image.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/TextMasks.h"
#include "engine/render/TextureSurfaces.h"
#include "render/RenderTest.h"
#include "support/TempFolder.h"

namespace {

using namespace engine;
using rendertest::near;

// A rectangle of frame pixels, right and bottom edges excluded.
struct Area {
  int left, top, right, bottom;
};

// Pixels of a name: in the box, away from its border, clearly darker than the box's colour.
struct Ink {
  int count = 0;
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  Color4B darkest = Color4B(255, 255, 255, 255);
  int height() const { return bottom - top + 1; }
};

class PlaceholderNameTest : public rendertest::RenderTest {
 protected:
  Scene* scene = nullptr;
  testsupport::TempFolder folder;
  RefPtr<Image> shot;

  void SetUp() override {
    RenderTest::SetUp();
    scene = runScene();
  }

  // A stand-in of w × h texture pixels named by `path`, centred at the design point (x, y).
  Sprite* addBox(const std::string& path, int w, int h, float x, float y, float scale = 1) {
    Sprite* sprite = Sprite::createWithTexture(Texture2D::createPlaceholder(w, h, path));
    sprite->setPosition(x, y);
    sprite->setScale(scale);
    scene->addChild(sprite);
    return sprite;
  }
  // The frame area of a box of w × h design points centred at (x, y).
  static Area areaOf(float x, float y, float w, float h) {
    return {static_cast<int>(x - w / 2), static_cast<int>(1334 - y - h / 2), static_cast<int>(x + w / 2),
            static_cast<int>(1334 - y + h / 2)};
  }
  void capture() {
    const std::string path = folder.file("shot.png");
    ASSERT_TRUE(utils::captureNow(path));
    shot = Image::create();
    ASSERT_TRUE(shot->initWithImageFile(path));
    ASSERT_EQ(shot->getWidth(), 750);
  }
  Color4B px(int x, int y) const {
    unsigned char p[4];
    shot->getPixel(x, y, p);
    return Color4B(p[0], p[1], p[2], p[3]);
  }
  // Ink inside the area, its border (2 texture pixels, so 6 at a scale of 3) left out.
  Ink inkIn(const Area& a, const std::string& path, int border = 3) const {
    const Color3B fill = render::placeholderColor(path);
    Ink ink;
    for (int y = a.top + border; y < a.bottom - border; ++y) {
      for (int x = a.left + border; x < a.right - border; ++x) {
        const Color4B c = px(x, y);
        if (c.r + c.g + c.b > fill.r + fill.g + fill.b - 60) continue;
        ++ink.count;
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
        if (c.r + c.g + c.b < ink.darkest.r + ink.darkest.g + ink.darkest.b) ink.darkest = c;
      }
    }
    return ink;
  }
  // Pixels of the area that are not black (the frame's clear colour).
  int litIn(const Area& a) const {
    int lit = 0;
    for (int y = a.top; y < a.bottom; ++y) {
      for (int x = a.left; x < a.right; ++x) {
        const Color4B c = px(x, y);
        if (c.r + c.g + c.b > 0) ++lit;
      }
    }
    return lit;
  }
};

TEST_F(PlaceholderNameTest, TheNameIsSmallInTheTopLeftCornerInADarkerShadeOfTheBox) {
  const std::string path = "image/test/room_wall.png";
  addBox(path, 300, 200, 375, 667);
  capture();
  const Area box = areaOf(375, 667, 300, 200);
  const Ink ink = inkIn(box, path);
  ASSERT_GT(ink.count, 50);
  EXPECT_GE(ink.left - box.left, 3);
  EXPECT_LE(ink.left - box.left, 8);
  EXPECT_GE(ink.top - box.top, 3);
  EXPECT_LE(ink.top - box.top, 10);
  EXPECT_LE(ink.bottom - box.top, 24) << "one line of about 14 points";
  EXPECT_GE(ink.height(), 9);
  EXPECT_LE(ink.right - box.left, 130) << "\"room_wall.png\" at 14 points";
  // Nothing at the centre: the middle of the box is its plain colour.
  EXPECT_EQ(inkIn(areaOf(375, 667, 200, 100), path).count, 0);
  // Muted: the shade of the box's frame, not the near-black of the game's text.
  const Color3B fill = render::placeholderColor(path);
  const Color4B shade(static_cast<GLubyte>(fill.r * 0.45f), static_cast<GLubyte>(fill.g * 0.45f),
                      static_cast<GLubyte>(fill.b * 0.45f), 255);
  EXPECT_TRUE(near(ink.darkest, shade, 12));
}

TEST_F(PlaceholderNameTest, TheNameKeepsItsSizeWhateverTheBoxIsScaledBy) {
  const std::string path = "image/test/shelf.png";
  const struct {
    int w, h;
    float scale;
  } cases[] = {{300, 160, 1}, {100, 53, 3}, {600, 320, 0.5f}};
  Ink first;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scale);
    scene->removeAllChildren();
    addBox(path, c.w, c.h, 375, 667, c.scale);
    capture();
    const Area box = areaOf(375, 667, c.w * c.scale, c.h * c.scale);
    const Ink ink = inkIn(box, path, c.scale > 1 ? 7 : 3);
    ASSERT_GT(ink.count, 30);
    if (first.count == 0) first = ink;
    EXPECT_NEAR(ink.height(), first.height(), 1);
    EXPECT_NEAR(ink.right - ink.left, first.right - first.left, 2);
    EXPECT_GE(ink.top - box.top, 2 * c.scale + 1) << "clear of the box's frame";
    EXPECT_LE(ink.top - box.top, 2 * c.scale + 6);
  }
}

TEST_F(PlaceholderNameTest, ALongNameIsMadeSmallerToFitAndCutAtTheBoxEdge) {
  const std::string name = "a_rather_long_stand_in_name.png";
  const double natural = render::textAdvance(name, Renderer::kPlaceholderNamePoints);
  ASSERT_GT(natural, 100);
  // A little narrower than the name: a smaller font fits it whole.
  const int fitted = static_cast<int>(natural * 0.85) + 8;
  addBox("image/test/" + name, fitted, 60, 375, 900);
  // Far narrower: the name is cut where the box ends.
  addBox("image/test/" + name, 80, 60, 375, 500);
  // The full name in the same corner, for its height.
  addBox("image/test/" + name, static_cast<int>(natural) + 40, 60, 375, 1200);
  capture();

  const Ink full = inkIn(areaOf(375, 1200, static_cast<int>(natural) + 40, 60), "image/test/" + name);
  const Area fittedBox = areaOf(375, 900, fitted, 60);
  const Ink smaller = inkIn(fittedBox, "image/test/" + name);
  ASSERT_GT(smaller.count, 50);
  EXPECT_LT(smaller.height(), full.height()) << "a smaller font";
  EXPECT_LT(smaller.right, fittedBox.right - 3) << "the whole name fits";

  const Area cutBox = areaOf(375, 500, 80, 60);
  const Ink cut = inkIn(cutBox, "image/test/" + name);
  ASSERT_GT(cut.count, 20);
  EXPECT_GE(cut.right, cutBox.right - 8) << "the name runs to the edge";
  // Nothing of it beyond the box: the frame right of it and below it is still black.
  EXPECT_EQ(litIn({cutBox.right + 1, cutBox.top, cutBox.right + 120, cutBox.bottom}), 0);
  EXPECT_EQ(litIn({cutBox.left, cutBox.bottom + 1, cutBox.right, cutBox.bottom + 20}), 0);
}

TEST_F(PlaceholderNameTest, BoxesLowerThanTheNameOrNarrowerThanALetterHaveNone) {
  const struct {
    int w, h;
    bool named;
  } cases[] = {{200, 14, false}, {200, 17, false}, {10, 100, false}, {200, 24, true}, {20, 100, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    scene->removeAllChildren();
    addBox("image/test/button_small.png", c.w, c.h, 375, 667);
    capture();
    EXPECT_EQ(inkIn(areaOf(375, 667, c.w, c.h), "image/test/button_small.png").count > 0, c.named);
  }
}

TEST_F(PlaceholderNameTest, AMirroredBoxReadsTheSameAsAnUprightOne) {
  const std::string path = "image/test/kembo.png";
  const Area upright = areaOf(200, 900, 240, 120);
  const Area mirrored = areaOf(550, 900, 240, 120);
  const Area flipped = areaOf(200, 500, 240, 120);
  addBox(path, 240, 120, 200, 900);
  addBox(path, 240, 120, 550, 900)->setScaleX(-1);
  addBox(path, 240, 120, 200, 500)->setScaleY(-1);
  capture();
  const Ink a = inkIn(upright, path);
  ASSERT_GT(a.count, 30);
  for (const Area* other : {&mirrored, &flipped}) {
    const Ink b = inkIn(*other, path);
    EXPECT_EQ(b.count, a.count);
    EXPECT_EQ(b.left - other->left, a.left - upright.left);
    EXPECT_EQ(b.top - other->top, a.top - upright.top);
    EXPECT_EQ(b.height(), a.height());
  }
}

TEST_F(PlaceholderNameTest, AFrameWithTransparencyIsWrittenWithItsAlpha) {
  Renderer frame(6, 4);
  frame.clear(Color4B(200, 100, 50, 128));
  const std::string path = folder.file("clear.png");
  ASSERT_TRUE(frame.saveToFile(path));
  shot = Image::create();
  ASSERT_TRUE(shot->initWithImageFile(path));
  EXPECT_TRUE(near(px(0, 0), Color4B(200, 100, 50, 128), 2));
  EXPECT_TRUE(near(px(5, 3), Color4B(200, 100, 50, 128), 2));
  EXPECT_FALSE(frame.saveToFile("/proc/no-such-folder/clear.png"));
}

}  // namespace
