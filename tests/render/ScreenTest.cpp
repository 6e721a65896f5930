// What the software renderer puts on the screen, read back pixel by pixel. Without a view the frame is the
// 750 × 1334 design area; `at(x, y)` reads the pixel under a design point.
#include <gtest/gtest.h>

#include <string>

#include "engine/2d/ClippingNode.h"
#include "engine/2d/ClippingRectangleNode.h"
#include "engine/2d/DrawNode.h"
#include "engine/2d/GLProgram.h"
#include "engine/2d/GLProgramState.h"
#include "engine/2d/Image.h"
#include "engine/2d/Label.h"
#include "engine/2d/LayerColor.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/animation/AnimationNode.h"
#include "engine/base/RefPtr.h"
#include "engine/files/FileUtils.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/TextureSurfaces.h"
#include "render/RenderTest.h"
#include "support/AssetChecks.h"

namespace {

using namespace engine;
using rendertest::near;

const Color4B kRed(255, 0, 0, 255);
const Color4B kGreen(0, 255, 0, 255);
const Color4B kBlue(0, 0, 255, 255);
const Color4B kYellow(255, 255, 0, 255);
// Black is what the frame shows where no node draws, so most expectations of black below mean
// "nothing covers this point".
const Color4B kBlack(0, 0, 0, 255);
const Color4B kWhite(255, 255, 255, 255);

// Each test hangs its nodes under the running scene, draws a frame and compares single pixels. The
// base SetUp has to come first, since runScene() works on what it prepares.
class ScreenTest : public rendertest::RenderTest {
 protected:
  Scene* scene = nullptr;
  void SetUp() override {
    RenderTest::SetUp();
    scene = runScene();
  }
  Sprite* addSprite(const std::string& path, float x, float y, float scale = 1) {
    Sprite* sprite = Sprite::create(path);
    EXPECT_NE(sprite, nullptr) << path;
    // A picture that fails to load has already been recorded as a failure here. The empty sprite
    // returned in its place is not in the scene; it only lets the test carry on without a null
    // pointer.
    if (!sprite) return Sprite::create();
    sprite->setPosition(x, y);
    sprite->setScale(scale);
    scene->addChild(sprite);
    return sprite;
  }
  // Pixels brighter than mid-grey in a design rectangle (y up) grown by a margin; the whole frame when the
  // rectangle is empty.
  int countBright(const Rect& box = Rect::ZERO, float margin = 0) {
    // The margin is added on all four sides, hence twice to the width and height. It leaves room
    // for glyph edges that spill slightly over the measured box.
    const Rect grown(box.origin.x - margin, box.origin.y - margin, box.size.width + 2 * margin,
                     box.size.height + 2 * margin);
    int count = 0;
    for (int y = 0; y < 1334; ++y) {
      for (int x = 0; x < 750; ++x) {
        const Color4B c = pixel(x, y);
        // The three channels are summed and compared with 384, so (128, 128, 128) counts and (127,
        // 127, 127), with a sum of 381, does not.
        if (c.r + c.g + c.b < 3 * 128) continue;
        // Pixel rows run down from the top while design y runs up, so the test uses the pixel's
        // centre flipped: row 0 is y 1333.5 and row 1333 is y 0.5. This holds only at one pixel
        // per design unit. An empty box is recognised by its width alone.
        if (box.size.width <= 0 || grown.containsPoint(Vec2(x + 0.5f, 1334 - y - 0.5f))) ++count;
      }
    }
    return count;
  }
};

TEST_F(ScreenTest, CaptureShowsTheLayerWhereTheSpriteDoesNotCoverItAndSkipsInvisibleNodes) {
  scene->addChild(LayerColor::create(kRed));
  addSprite("pictures/quadrants_37x19.png", 375, 667, 4);  // 148 × 76 around the centre
  // At ten times 8 × 8 this would be a white square over 60..140 in both directions, right under
  // the sample at (100, 100), so drawing it by mistake turns that sample white.
  Sprite* hidden = addSprite("pictures/white_8x8.png", 100, 100, 10);
  hidden->setVisible(false);
  // Only the parent is switched off. The child keeps its own visible flag, so it stays off the
  // screen only if the renderer skips the whole subtree of an invisible node.
  Node* hiddenParent = Node::create();
  hiddenParent->setVisible(false);
  scene->addChild(hiddenParent);
  Sprite* child = Sprite::create("pictures/white_8x8.png");
  child->setPosition(600, 100);
  child->setScale(10);
  hiddenParent->addChild(child);

  bool called = false;
  bool succeeded = false;
  std::string file;
  // The callback writes to locals captured by reference, which is sound because it runs inside the
  // step() below, while they still exist.
  utils::captureScreen(
      [&](bool ok, const std::string& path) {
        called = true;
        succeeded = ok;
        file = path;
      },
      "shot.png");
  EXPECT_FALSE(called);  // the next frame renders it
  step();
  // These two must hold before the file is opened, so they stop the test instead of letting it go
  // on with an empty path.
  ASSERT_TRUE(called);
  ASSERT_TRUE(succeeded);
  EXPECT_EQ(file, FileUtils::getInstance().getWritablePath() + "shot.png");

  RefPtr<Image> shot(Image::create());
  ASSERT_TRUE(shot->initWithImageFile(file));
  ASSERT_EQ(shot->getWidth(), 750);
  ASSERT_EQ(shot->getHeight(), 1334);
  auto designPixel = [&](float x, float y) {
    unsigned char p[4];
    // The image's rows start at the top, so design y is turned round: y 20 becomes row 1334 - 1 -
    // 20 = 1313. Without the -1, y 0 would ask for row 1334, one past the last.
    shot->getPixel(static_cast<int>(x), 1334 - 1 - static_cast<int>(y), p);
    return Color4B(p[0], p[1], p[2], p[3]);
  };
  EXPECT_TRUE(near(designPixel(20, 20), kRed));
  // The sprite spans x 301..449 and y 629..705, so x 245 is clearly beside it, and the three
  // samples 40 across and 20 up or down from the centre each fall well inside one quarter.
  EXPECT_TRUE(near(designPixel(375 - 130, 667), kRed));          // beside the sprite
  EXPECT_TRUE(near(designPixel(375 + 40, 667 + 20), kBlue));     // the sprite's top-right quarter
  EXPECT_TRUE(near(designPixel(375 - 40, 667 - 20), kGreen));    // its bottom-left quarter
  EXPECT_TRUE(near(designPixel(375 + 40, 667 - 20), kYellow));
  EXPECT_TRUE(near(designPixel(100, 100), kRed));                // the invisible sprite
  EXPECT_TRUE(near(designPixel(600, 100), kRed));                // the child of an invisible node
  testsupport::expectNoMissingAssets();
}

TEST_F(ScreenTest, CaptureReportsFailureWhenTheFileCannotBeWritten) {
  // One path lies in a folder that does not exist, one name is empty, and one is an ordinary name
  // that must still succeed after the two failures before it.
  const struct {
    const char* name;
    bool ok;
  } cases[] = {{"/proc/no-such-folder/shot.png", false}, {"", false}, {"nested-ok.png", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int calls = 0;
    // Starts as the opposite of the expected outcome, so a callback that never runs cannot pass by
    // accident.
    bool result = !c.ok;
    utils::captureScreen(
        [&](bool ok, const std::string&) {
          ++calls;
          result = ok;
        },
        c.name);
    // Two frames are run where one is enough for the capture; the call count of exactly 1 then
    // also proves that the second frame does not report again.
    step(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(result, c.ok);
  }
}

TEST_F(ScreenTest, FlipsRotationAndScaleMoveTheQuarters) {
  struct Case {
    const char* name;
    bool flipX, flipY;
    float rotation, scaleX;
    float dx, dy;  // sample offset from the centre
    Color4B topLeft, topRight, bottomLeft, bottomRight;
  };
  // Upright, the picture is 370 × 190, so 100 across and 50 up or down stays inside a quarter
  // (half sizes 185 and 95). Turned by 90° it is 190 × 370, and the offsets become 50 and 60 to
  // stay within 95 and 185. A clockwise quarter turn brings the bottom-left green to the top left
  // and the top-left red to the top right.
  const Case cases[] = {
      {"plain", false, false, 0, 10, 100, 50, kRed, kBlue, kGreen, kYellow},
      {"flipped x", true, false, 0, 10, 100, 50, kBlue, kRed, kYellow, kGreen},
      {"flipped y", false, true, 0, 10, 100, 50, kGreen, kYellow, kRed, kBlue},
      {"both flips", true, true, 0, 10, 100, 50, kYellow, kGreen, kBlue, kRed},
      {"half turn", false, false, 180, 10, 100, 50, kYellow, kGreen, kBlue, kRed},
      {"quarter turn clockwise", false, false, 90, 10, 50, 60, kGreen, kRed, kYellow, kBlue},
      {"negative x scale mirrors", false, false, 0, -10, 100, 50, kBlue, kRed, kYellow, kGreen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, the sprites of earlier cases would stay on the screen beside or under the new
    // one and could supply the colour being sampled.
    scene->removeAllChildren();
    Sprite* sprite = addSprite("pictures/quadrants_37x19.png", 375, 667);
    // Replaces the uniform scale of 1 from addSprite. Only x changes sign between the cases; y
    // stays at 10.
    sprite->setScale(c.scaleX, 10);
    sprite->setFlippedX(c.flipX);
    sprite->setFlippedY(c.flipY);
    sprite->setRotation(c.rotation);
    render();
    EXPECT_TRUE(near(at(375 - c.dx, 667 + c.dy), c.topLeft));
    EXPECT_TRUE(near(at(375 + c.dx, 667 + c.dy), c.topRight));
    EXPECT_TRUE(near(at(375 - c.dx, 667 - c.dy), c.bottomLeft));
    EXPECT_TRUE(near(at(375 + c.dx, 667 - c.dy), c.bottomRight));
    // (175, 767) lies beyond the upright picture's left edge at 190 and top edge at 762, and
    // beyond the turned one's left edge at 280, so it is background in each case.
    EXPECT_TRUE(near(at(375 - 200, 667 + 100), kBlack));
  }
}

TEST_F(ScreenTest, OpacityTintAndTheGreyProgramChangeTheColour) {
  Sprite* faded = addSprite("pictures/white_8x8.png", 100, 100, 10);
  faded->setOpacity(128);
  Sprite* tinted = addSprite("pictures/white_8x8.png", 300, 100, 10);
  tinted->setColor(Color3B(0, 128, 255));
  Sprite* grey = addSprite("pictures/quadrants_37x19.png", 500, 300, 4);
  GLProgram* program = GLProgram::createWithFilenames("shader/grey.vert", "shader/grey.frag");
  ASSERT_NE(program, nullptr);
  grey->setGLProgramState(GLProgramState::create(program));
  Sprite* fadedParent = addSprite("pictures/white_8x8.png", 100, 400, 10);
  // Cascading is switched on so that the parent's opacity reaches the child. The child sits at (4,
  // 4), the middle of the 8 × 8 parent, and inherits its scale, so it would cover the sample at
  // (100, 400) in white if only the parent faded.
  fadedParent->setCascadeOpacityEnabled(true);
  Sprite* inner = Sprite::create("pictures/white_8x8.png");
  inner->setPosition(4, 4);
  fadedParent->addChild(inner);
  fadedParent->setOpacity(0);  // cascades: the child vanishes with it
  render();
  // White at opacity 128 over black gives 255 × 128 / 255 = 128 in each channel. The tint on the
  // next line multiplies instead: white times (0, 128, 255) is the tint itself.
  EXPECT_TRUE(near(at(100, 100), Color4B(128, 128, 128, 255)));
  EXPECT_TRUE(near(at(300, 100), Color4B(0, 128, 255, 255)));
  // Grey follows the usual luma weights: 0.299 × 255 is about 76 for pure red and 0.114 × 255
  // about 29 for pure blue. A plain average would give 85 for both.
  EXPECT_TRUE(near(at(500 - 30, 300 + 15), Color4B(76, 76, 76, 255)));  // red, as grey
  EXPECT_TRUE(near(at(500 + 30, 300 + 15), Color4B(29, 29, 29, 255)));  // blue, as grey
  EXPECT_TRUE(near(at(100, 400), kBlack));
}

TEST_F(ScreenTest, TextureRectangleShowsOnlyItsPartOfThePicture) {
  Sprite* sprite = addSprite("pictures/bar_20x100.png", 200, 300, 2);
  // The rectangle also becomes the sprite's size, still centred on its position: 55 rows at scale
  // 2 are 110 units, so the sprite spans y 245..355. The samples at 250 and 350 are just inside,
  // the one at 360 just outside.
  sprite->setTextureRect(Rect(0, 45, 20, 55));  // the green rows only
  render();
  EXPECT_TRUE(near(at(200, 300), kGreen));
  EXPECT_TRUE(near(at(200, 300 + 50), kGreen));
  EXPECT_TRUE(near(at(200, 300 - 50), kGreen));
  EXPECT_TRUE(near(at(200, 300 + 60), kBlack));  // 110 high: nothing beyond 55
}

TEST_F(ScreenTest, PictureWithoutPixelsIsAPlaceholderBoxOfItsSize) {
  addSprite("pictures/manifest_only_64x32.png", 100, 100);
  render();
  // The expected colour comes from the same function, keyed by the path, so the test does not
  // depend on a particular shade.
  const Color3B fill = render::placeholderColor("pictures/manifest_only_64x32.png");
  EXPECT_TRUE(near(at(80, 112), Color4B(fill, 255)));
  // The box covers x 68..132 and y 84..116, so x 140 and y 120 are both just outside it.
  EXPECT_TRUE(near(at(100 + 40, 100), kBlack));
  EXPECT_TRUE(near(at(100, 100 + 20), kBlack));
  // The file name is written in its top-left corner: pixels of the top band differ from the fill, none of
  // the bottom band do.
  auto written = [&](float fromY, float toY) {
    // Counts the pixels that are not the fill colour. The columns 71..128 stay three units off the
    // left and right edges, so the edges of the box are not mistaken for writing.
    int count = 0;
    for (float y = fromY; y < toY; ++y) {
      for (int x = 71; x < 129; ++x) {
        if (!near(at(static_cast<float>(x), y), Color4B(fill, 255), 30)) ++count;
      }
    }
    return count;
  };
  EXPECT_GT(written(100, 113), 10);
  EXPECT_EQ(written(87, 95), 0);
}

TEST_F(ScreenTest, NineSliceWithoutPixelsIsOneBoxOfItsContentSize) {
  Scale9Sprite* frame = Scale9Sprite::create("pictures/frame_90x60.png", Rect(45, 0, 10, 10));
  ASSERT_NE(frame, nullptr);
  frame->setContentSize(Size(400, 200));
  frame->setPosition(375, 667);  // spans 175..575 × 567..767
  scene->addChild(frame);
  render();
  const Color4B fill(render::placeholderColor("pictures/frame_90x60.png"), 255);
  // Three corners are sampled ten units in from both edges. The fourth, top left, is left out
  // because the name is written there.
  EXPECT_TRUE(near(at(565, 757), fill));
  EXPECT_TRUE(near(at(185, 577), fill));
  EXPECT_TRUE(near(at(565, 577), fill));
  EXPECT_TRUE(near(at(375, 740), fill));
  EXPECT_TRUE(near(at(170, 667), kBlack));
  // The name is written once, in the top-left corner, not smeared across the centre slice.
  auto written = [&](float y, float fromX, float toX) {
    // Walks along a single row of pixels at height y and counts those that differ from the fill.
    int count = 0;
    for (float x = fromX; x < toX; ++x) {
      if (!near(at(x, y), fill, 30)) ++count;
    }
    return count;
  };
  // Row 757 is ten units below the top edge: the name crosses it left of x 300 and nothing does
  // right of it. Row 667 runs through the middle and has to be plain throughout.
  EXPECT_GT(written(757, 180, 300), 5);
  EXPECT_EQ(written(757, 300, 570), 0);
  EXPECT_EQ(written(667, 180, 570), 0);
}

TEST_F(ScreenTest, NineSliceStretchesEdgesAndCentreButNotCorners) {
  // The centre slice is the single pixel in column 18, row 9, which leaves corners of 18 × 9. At
  // 200 × 100 the corners keep that size, and the middle stretches to 200 - 36 = 164 by 100 - 18 =
  // 82. The top-left corner thus covers x 275..293 and y 708..717, with the sample (280, 712)
  // inside.
  Scale9Sprite* frame = Scale9Sprite::create("pictures/quadrants_37x19.png", Rect(18, 9, 1, 1));
  ASSERT_NE(frame, nullptr);
  frame->setContentSize(Size(200, 100));
  frame->setPosition(375, 667);  // spans 275..475 × 617..717
  scene->addChild(frame);
  render();
  EXPECT_TRUE(near(at(280, 712), kRed));      // corners keep their own pixels
  EXPECT_TRUE(near(at(470, 712), kBlue));
  EXPECT_TRUE(near(at(280, 622), kGreen));
  EXPECT_TRUE(near(at(470, 622), kYellow));
  EXPECT_TRUE(near(at(375, 712), kBlue));     // the top edge is the blue column above the centre slice
  EXPECT_TRUE(near(at(280, 667), kGreen));    // the left edge is the green row beside it
  EXPECT_TRUE(near(at(375, 667), kYellow));   // the centre slice is the yellow pixel (18, 9)
  EXPECT_TRUE(near(at(270, 667), kBlack));
}

TEST_F(ScreenTest, ClippingShowsChildrenInsideTheStencilOrOutsideWhenInverted) {
  for (bool inverted : {false, true}) {
    SCOPED_TRACE(inverted ? "inverted" : "plain");
    scene->removeAllChildren();
    DrawNode* stencil = DrawNode::create();
    // The stencil is blue but no blue is expected anywhere: it only selects where the children
    // show and is not drawn itself.
    stencil->drawSolidRect(Vec2(100, 100), Vec2(300, 300), Color4F(0, 0, 1, 1));
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setInverted(inverted);
    clip->addChild(LayerColor::create(kGreen));
    scene->addChild(clip);
    render();
    EXPECT_TRUE(near(at(200, 200), inverted ? kBlack : kGreen));
    EXPECT_TRUE(near(at(400, 400), inverted ? kGreen : kBlack));
  }
}

TEST_F(ScreenTest, AlphaThresholdPicksTheStencilPixelsThatCount) {
  // The right half has alpha 64, about 0.25 of full. A threshold of 0.5 rejects it and 0.1 accepts
  // it. At 1.0 it is accepted too, so that value has to mean "do not test alpha" and cannot be
  // handled as an ordinary comparison.
  const struct {
    float threshold;
    bool translucentHalfShows;
  } cases[] = {{1.0f, true}, {0.5f, false}, {0.1f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.threshold);
    scene->removeAllChildren();
    Sprite* stencil = Sprite::create("pictures/alpha_10x10.png");  // left half opaque, right half alpha 64
    stencil->setScale(20);
    stencil->setPosition(375, 667);
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setAlphaThreshold(c.threshold);
    clip->addChild(LayerColor::create(kWhite));
    scene->addChild(clip);
    render();
    // Ten pixels at scale 20 span x 275..475, so the samples at 325, 425 and 525 hit the opaque
    // half, the translucent half and the outside. Where the translucent half counts, the child
    // shows in full white: the stencil decides yes or no and does not blend.
    EXPECT_TRUE(near(at(375 - 50, 667), kWhite));
    EXPECT_TRUE(near(at(375 + 50, 667), c.translucentHalfShows ? kWhite : kBlack));
    EXPECT_TRUE(near(at(375 + 150, 667), kBlack));
  }
}

TEST_F(ScreenTest, EmptyStencilShowsNothingAndInvertedShowsEverything) {
  // The album's completion gauge: 0 % clears the stencil, 100 % clears it and inverts.
  DrawNode* stencil = DrawNode::create();
  // The dot is drawn first so that clear() has something to remove; an untouched DrawNode would
  // not show that clearing works.
  stencil->drawDot(Vec2(10, 10), 5, Color4F(0, 0, 1, 1));
  stencil->clear();
  ClippingNode* clip = ClippingNode::create(stencil);
  clip->addChild(LayerColor::create(kGreen));
  scene->addChild(clip);
  render();
  EXPECT_TRUE(near(at(375, 667), kBlack));
  // The same node is switched between two frames, so the second frame must follow the new setting
  // and not reuse the earlier result.
  clip->setInverted(true);
  render();
  EXPECT_TRUE(near(at(375, 667), kGreen));
}

TEST_F(ScreenTest, RectangleClippingCutsToItsRegion) {
  ClippingRectangleNode* clip = ClippingRectangleNode::create(Rect(100, 100, 200, 200));
  clip->addChild(LayerColor::create(kGreen));
  clip->setPosition(50, 0);  // the region moves with the node
  scene->addChild(clip);
  render();
  // Moved by 50, the region is x 150..350, y 100..300. The point (120, 150) would be inside the
  // unmoved region, so black there shows that the move is taken into account.
  EXPECT_TRUE(near(at(200, 150), kGreen));
  EXPECT_TRUE(near(at(120, 150), kBlack));
  EXPECT_TRUE(near(at(200, 350), kBlack));
  clip->setClippingEnabled(false);
  render();
  // The layer is a child and moves too, so it starts at x 50 and still covers x 120 once nothing
  // is cut off.
  EXPECT_TRUE(near(at(120, 150), kGreen));
}

TEST_F(ScreenTest, DrawNodeShapes) {
  DrawNode* shapes = DrawNode::create();
  shapes->drawDot(Vec2(100, 100), 20, Color4F(0, 0, 1, 1));
  shapes->drawPolygon(std::vector<Vec2>{{200, 200}, {300, 200}, {300, 300}, {200, 300}}, Color4F(1, 0, 0, 1), 10,
                      Color4F(0, 1, 0, 1));
  const Vec2 twoPoints[2] = {Vec2(500, 500), Vec2(600, 600)};
  shapes->drawPolygon(twoPoints, 2, Color4F(1, 1, 1, 1), 4, Color4F(1, 1, 1, 1));  // too few: nothing
  shapes->drawSegment(Vec2(400, 100), Vec2(600, 100), 10, Color4F(1, 1, 0, 1));
  // drawRect takes no width of its own, so the line width is set before it. The outline then
  // covers about three units on either side of y 800, and (200, 850) lies in the hollow middle.
  shapes->setLineWidth(6);
  shapes->drawRect(Vec2(100, 800), Vec2(300, 900), Color4F(1, 1, 1, 1));
  scene->addChild(shapes);
  render();
  EXPECT_TRUE(near(at(100, 100), kBlue));
  // This point is 25 units from the centre of a dot of radius 20.
  EXPECT_TRUE(near(at(125, 100), kBlack));
  EXPECT_TRUE(near(at(250, 250), kRed));
  EXPECT_TRUE(near(at(200, 250), kGreen));   // the border straddles the edge
  // A border of width 10 centred on the edge x 200 covers 195..205, so 194 is the first whole unit
  // outside it.
  EXPECT_TRUE(near(at(194, 250), kBlack));
  EXPECT_TRUE(near(at(550, 550), kBlack));
  EXPECT_TRUE(near(at(500, 100), kYellow));
  EXPECT_TRUE(near(at(500, 114), kBlack));
  EXPECT_TRUE(near(at(200, 800), kWhite));   // outline only
  EXPECT_TRUE(near(at(200, 850), kBlack));
}

TEST_F(ScreenTest, LabelTextStaysInsideItsMeasuredBox) {
  // Without a font there are no glyphs to count, so the test stops here and prints why none was
  // found.
  ASSERT_TRUE(render::FontLibrary::getInstance().isAvailable()) << render::FontLibrary::getInstance().getLocation().error;
  // At size 40 the expected width fits 40 units for a Japanese character and 20 for a Latin letter
  // or a space: 3 × 40 + 5 × 20 = 220. The same measure gives "abc" its 60 units below.
  Label* label = Label::createWithTTF("日本語 Text", "fonts/logotypejp_mp_b_1.1.ttf", 40);
  label->setPosition(375, 667);  // 220 × 50 around the centre
  scene->addChild(label);
  Label* right = Label::createWithSystemFont("abc", "", 40, Size(400, 50), TextHAlignment::RIGHT);
  right->setAnchorPoint(Vec2::ZERO);
  right->setPosition(100, 200);
  scene->addChild(right);
  render();
  ASSERT_EQ(label->getContentSize(), Size(220, 50));
  const int first = countBright(Rect(375 - 110, 667 - 25, 220, 50), 2);
  // The right-aligned line fills only the last 60 units of its 400-wide box.
  const int second = countBright(Rect(100 + 340, 200, 60, 50), 2);
  EXPECT_GT(first, 200);
  EXPECT_GT(second, 50);
  // With no rectangle the whole frame is counted. The two boxes do not overlap, so the sums agree
  // only if no bright pixel lies outside both of them.
  EXPECT_EQ(first + second, countBright());
}

TEST_F(ScreenTest, TheFrameFollowsTheViewsFitOfTheDesign) {
  useFrameSize(375, 667);  // half the design size
  // At half scale the layer covers 187.5 × 333.5 pixels at the bottom left, that is from row 333.5
  // down. Pixel (180, 340) is just inside its inner corner and (200, 320) just outside.
  LayerColor* quarter = LayerColor::create(kRed, 375, 667);  // the design's bottom-left quarter
  scene->addChild(quarter);
  Renderer& frame = render();
  ASSERT_EQ(frame.getWidth(), 375);
  ASSERT_EQ(frame.getHeight(), 667);
  EXPECT_TRUE(near(pixel(10, 660), kRed));
  EXPECT_TRUE(near(pixel(180, 340), kRed));
  EXPECT_TRUE(near(pixel(200, 320), kBlack));
  EXPECT_TRUE(near(pixel(300, 10), kBlack));
}

TEST_F(ScreenTest, AnimationIsABoxOfItsStageWithItsFirstReplacedTexture) {
  AnimationNode* plain = AnimationNode::create("flash/test/box.lwf");
  // With the node at (375, 667) the 200 × 100 stage covers x 275..475 and y 617..717; the samples
  // sit about ten units inside or five to eight outside those edges.
  plain->getRootMovie()->setPosition(-100, 50);  // centred: the content extends right and down
  plain->setPosition(375, 667);
  scene->addChild(plain);
  AnimationNode* replaced = AnimationNode::create(
      "flash/test/box.lwf", [](const std::string& path, const std::string&, const std::string& name) {
        // The callback may swap the file for each texture name. Returning the path unchanged keeps
        // the original, so only "shadow.png" is replaced here.
        return name == "shadow.png" ? std::string("pictures/quadrants_37x19.png") : path;
      });
  replaced->getRootMovie()->setPosition(-100, 50);
  replaced->setPosition(375, 300);
  scene->addChild(replaced);
  render();
  const Color3B fill = render::placeholderColor("flash/test/box.lwf");
  EXPECT_TRUE(near(at(285, 710), Color4B(fill, 255)));
  EXPECT_TRUE(near(at(465, 625), Color4B(fill, 255)));
  EXPECT_TRUE(near(at(270, 667), kBlack));
  EXPECT_TRUE(near(at(375, 725), kBlack));
  EXPECT_TRUE(near(at(285, 343), kRed));     // the replacement's quarters fill the 200 × 100 stage
  EXPECT_TRUE(near(at(465, 258), kYellow));
  // Mirrored with a negative x scale, extending left of its position: the same box, mirrored.
  replaced->getRootMovie()->setScaleX(-1);
  replaced->getRootMovie()->setPosition(100, 50);
  render();
  EXPECT_TRUE(near(at(285, 343), kBlue));
  EXPECT_TRUE(near(at(465, 258), kGreen));
  testsupport::expectNoMissingAssets();
}

TEST_F(ScreenTest, AMissingFontIsReportedClearly) {
  const render::FontLibrary::Location none = render::FontLibrary::locate(false, {"/no/such/font.ttc"});
  EXPECT_FALSE(none.found());
  // The message has to name the package to install, so that a failed run tells the reader what to
  // do.
  EXPECT_NE(none.error.find("fonts-noto-cjk"), std::string::npos);
  // This half depends on the machine: one of the fixed paths must hold a font, otherwise the test
  // fails with the locator's own message.
  const render::FontLibrary::Location fixed = render::FontLibrary::locate(false, render::FontLibrary::fixedPaths());
  EXPECT_TRUE(fixed.found()) << fixed.error;
}

}  // namespace
