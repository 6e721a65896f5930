/*
 * Checks image decoding, size reading and PNG saving against small picture fixtures and
 * hand-written pixels. Encoded bytes are loaded through the file layer and given to an `Image`,
 * whose format, size and RGBA pixels are then compared with known values. The failure cases reuse
 * one image after a good decode, and the saving test writes a file and decodes it again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/Image.h"
#include "engine/base/RefPtr.h"
#include "engine/files/FileUtils.h"
#include "render/RenderTest.h"
#include "support/TempFolder.h"

namespace {

using namespace engine;

class ImageTest : public rendertest::RenderTest {
 protected:
  static std::vector<unsigned char> bytesOf(const std::string& name) {
    return FileUtils::getInstance().getDataFromFile(rendertest::fixture(name));
  }
  // Copies the four channels into a vector so that a pixel can be compared, and printed on
  // failure, as one value.
  static std::vector<unsigned char> pixel(const Image& image, int x, int y) {
    unsigned char p[4];
    image.getPixel(x, y, p);
    return {p[0], p[1], p[2], p[3]};
  }
};

// The corners have four different colours, so a wrong row order shows: upside down, (0, 0) would
// read green instead of red. Alpha reads 255 although the picture has none, and x = 37, one past
// the last column, gives four zeros instead of an error.
TEST_F(ImageTest, PngPixelsDecodeRowsFromTheTop) {
  const std::vector<unsigned char> bytes = bytesOf("pictures/quadrants_37x19.png");
  RefPtr<Image> image(Image::create());
  ASSERT_TRUE(image->initWithImageData(bytes.data(), bytes.size()));
  EXPECT_EQ(image->getFileType(), Image::Format::PNG);
  EXPECT_EQ(image->getWidth(), 37);
  EXPECT_EQ(image->getHeight(), 19);
  EXPECT_FALSE(image->hasAlpha());
  using Px = std::vector<unsigned char>;
  EXPECT_EQ(pixel(*image, 0, 0), (Px{255, 0, 0, 255}));
  EXPECT_EQ(pixel(*image, 36, 0), (Px{0, 0, 255, 255}));
  EXPECT_EQ(pixel(*image, 0, 18), (Px{0, 255, 0, 255}));
  EXPECT_EQ(pixel(*image, 36, 18), (Px{255, 255, 0, 255}));
  EXPECT_EQ(pixel(*image, 37, 0), (Px{0, 0, 0, 0}));
}

// JPEG is lossy, so the colours get a tolerance of 4. Alpha is compared exactly because the format
// stores none and the decoder fills in 255.
TEST_F(ImageTest, JpegDecodesOpaque) {
  const std::vector<unsigned char> bytes = bytesOf("pictures/photo_16x8.jpg");
  RefPtr<Image> image(Image::create());
  ASSERT_TRUE(image->initWithImageData(bytes.data(), bytes.size()));
  EXPECT_EQ(image->getFileType(), Image::Format::JPEG);
  EXPECT_EQ(image->getWidth(), 16);
  EXPECT_EQ(image->getHeight(), 8);
  const std::vector<unsigned char> p = pixel(*image, 5, 5);
  EXPECT_NEAR(p[0], 0, 4);
  EXPECT_NEAR(p[1], 128, 4);
  EXPECT_NEAR(p[2], 255, 4);
  EXPECT_EQ(p[3], 255);
}

TEST_F(ImageTest, SizesReadFromTheHeadersAlone) {
  int w = 0, h = 0;
  std::vector<unsigned char> png = bytesOf("pictures/quadrants_37x19.png");
  // 8 signature bytes, 4 of chunk length, 4 of chunk type and 4 each for width and height make 24,
  // so no pixel data is left to decode.
  png.resize(24);  // signature and IHDR only
  ASSERT_TRUE(Image::readSize(png.data(), png.size(), &w, &h));
  EXPECT_EQ(w, 37);
  EXPECT_EQ(h, 19);
  const std::vector<unsigned char> jpeg = bytesOf("pictures/photo_16x8.jpg");
  ASSERT_TRUE(Image::readSize(jpeg.data(), jpeg.size(), &w, &h));
  EXPECT_EQ(w, 16);
  EXPECT_EQ(h, 8);
}

// The empty case passes size 0 with a data pointer that may be null. Truncated pictures have to
// count as failures, not as partly decoded images.
TEST_F(ImageTest, DamagedOrForeignBytesFailAndLeaveTheImageEmpty) {
  std::vector<unsigned char> png = bytesOf("pictures/quadrants_37x19.png");
  std::vector<unsigned char> jpeg = bytesOf("pictures/photo_16x8.jpg");
  const struct {
    const char* name;
    std::vector<unsigned char> bytes;
  } cases[] = {
      {"empty", {}},
      {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
      {"png cut after its header", std::vector<unsigned char>(png.begin(), png.begin() + 40)},
      {"png fixture with broken data", bytesOf("pictures/broken.png")},
      {"jpeg cut in half", std::vector<unsigned char>(jpeg.begin(), jpeg.begin() + jpeg.size() / 2)},
      {"jpeg marker only", {0xFF, 0xD8, 0xFF}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RefPtr<Image> image(Image::create());
    // A good decode first, so a failure must also clear what was there.
    ASSERT_TRUE(image->initWithImageData(png.data(), png.size()));
    EXPECT_FALSE(image->initWithImageData(c.bytes.data(), c.bytes.size()));
    EXPECT_TRUE(image->isEmpty());
    EXPECT_TRUE(image->getData().empty());
  }
}

// The third pixel is blue with alpha 0 and the fourth has alpha 40, so colours multiplied by alpha
// on the way would not come back equal. An image without pixels has nothing to write, and saving
// it reports false.
TEST_F(ImageTest, SavedPngReadsBackTheSamePixels) {
  testsupport::TempFolder folder;
  const std::vector<unsigned char> rgba = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 10, 20, 30, 40};
  RefPtr<Image> image(Image::create());
  ASSERT_TRUE(image->initWithRawData(rgba.data(), 2, 2));
  EXPECT_TRUE(image->hasAlpha());
  const std::string path = folder.file("out.png");
  ASSERT_TRUE(image->saveToFile(path));
  RefPtr<Image> back(Image::create());
  ASSERT_TRUE(back->initWithImageFile(path));
  EXPECT_EQ(back->getData(), rgba);
  EXPECT_FALSE(Image::create()->saveToFile(folder.file("empty.png")));
}

}  // namespace
