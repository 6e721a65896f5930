/*
 * Checks writing files through FileSystem, which opens a name inside the writable folder and gives
 * back a shared file object, or an empty pointer on failure. The fixture points that folder to a
 * temporary one, and tests read the results back from disk, so they see what has left the write
 * buffer. Mode, sync and closing decide whether and when data gets there.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/files/FileUtils.h"
#include "support/TempFolder.h"
#include "util/File.h"
#include "util/FileSystem.h"
#include "util/File_Permanent.h"

namespace {

// Files opened in a fresh writable folder.
class FileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The path belongs to the shared FileUtils, so it is saved here and put back in TearDown for
    // the tests that follow.
    saved_ = engine::FileUtils::getInstance().getWritablePath();
    engine::FileUtils::getInstance().setWritablePath(folder_.path());
  }
  void TearDown() override { engine::FileUtils::getInstance().setWritablePath(saved_); }

  testsupport::TempFolder folder_;
  FileSystem files_;

 private:
  std::string saved_;
};

// Overrides nothing, so the calls reach the base class, which answers -1 to a write; a refused
// write on a real file gives 0.
class NullFile : public File {};

TEST(FileBase, HasNoPathAndWritesNothing) {
  NullFile file;
  EXPECT_EQ(file.getFullPath(), "");
  EXPECT_EQ(file.write("text", 4), -1);
  EXPECT_EQ(file.write(std::string("text")), -1);
  file.flush();
  file.forceFlush();
}

TEST_F(FileSystemTest, IsAlwaysReady) {
  EXPECT_TRUE(files_.init());
  EXPECT_TRUE(files_.isInit());
  files_.shutdown();
  EXPECT_TRUE(files_.isInit());
}

TEST_F(FileSystemTest, OpensAWritableFileInTheWritableFolder) {
  std::shared_ptr<File_Permanent> file = files_.openFileWrite("Config.txt");
  ASSERT_TRUE(file);
  EXPECT_EQ(file->getFullPath(), folder_.file("Config.txt"));
  EXPECT_EQ(file->getMode(), File_Permanent::MODE_WRITE);
  EXPECT_EQ(file->getFileSize(), 0);
  EXPECT_FALSE(file->getFileSync());
  EXPECT_NE(file->getFile(), nullptr);

  EXPECT_EQ(file->write("log=1\n", 6), 6);
  EXPECT_EQ(file->write(std::string("level=2")), 7) << "text goes without its terminator";
  // The file is still open, so without the flush the text could be waiting in the buffer when it
  // is read back.
  file->flush();
  EXPECT_EQ(folder_.read("Config.txt"), "log=1\nlevel=2");
}

TEST_F(FileSystemTest, OpeningTruncatesAndClosingKeepsEverything) {
  folder_.write("out.txt", "old content that is longer");
  {
    auto file = files_.openFileWrite("out.txt");
    ASSERT_TRUE(file);
    // Opening alone empties the file, before anything is written.
    EXPECT_EQ(folder_.read("out.txt"), "");
    file->write(std::string("new"));
  }  // closed here, unflushed data included
  EXPECT_EQ(folder_.read("out.txt"), "new");
}

TEST_F(FileSystemTest, AFileThatCannotBeOpenedGivesNothing) {
  // Makes "folder" exist as a directory, so that opening it as a file must fail.
  folder_.write("folder/inside.txt", "x");
  for (const char* name : {"missing/sub/file.txt", "folder", ""}) {
    EXPECT_FALSE(files_.openFileWrite(name)) << '"' << name << '"';
  }
}

TEST_F(FileSystemTest, WritesAreRefusedWhenNotWritable) {
  auto file = files_.openFileWrite("out.txt");
  ASSERT_TRUE(file);
  struct Case {
    const char* what;
    int mode;
    int length;
  };
  // The second row sets every bit except the write bit, so a mere test for a non-zero mode would
  // let it through.
  const Case cases[] = {
      {"no mode", 0, 3},
      {"another bit", ~File_Permanent::MODE_WRITE, 3},
      {"zero length", File_Permanent::MODE_WRITE, 0},
      {"negative length", File_Permanent::MODE_WRITE, -1},
  };
  for (const Case& c : cases) {
    file->setMode(c.mode);
    EXPECT_EQ(file->write("abc", c.length), 0) << c.what;
  }
  file->flush();
  EXPECT_EQ(folder_.read("out.txt"), "");
}

TEST_F(FileSystemTest, SyncFlushesEveryWrite) {
  auto file = files_.openFileWrite("out.txt");
  ASSERT_TRUE(file);
  file->write(std::string("buffered"));
  EXPECT_EQ(folder_.read("out.txt"), "") << "without sync the data waits in the buffer";
  file->setFileSync(true);
  file->write(std::string("+synced"));
  // The flush also carries out the text written before sync was switched on.
  EXPECT_EQ(folder_.read("out.txt"), "buffered+synced");
}

TEST_F(FileSystemTest, AShortWriteReportsZero) {
  // This Linux device can be opened, but every write to it fails as if the disk were full.
  std::FILE* full = std::fopen("/dev/full", "wb");
  if (!full) GTEST_SKIP() << "no /dev/full";
  // Without a buffer the failure shows in the write itself; with one, three bytes would be
  // accepted and fail only at the flush.
  std::setvbuf(full, nullptr, _IONBF, 0);
  File_Permanent file("/dev/full");
  file.setFile(full);
  file.setMode(File_Permanent::MODE_WRITE);
  EXPECT_EQ(file.write("abc", 3), 0);
}

}  // namespace
