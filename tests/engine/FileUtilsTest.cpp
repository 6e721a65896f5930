/*
 * Exercises file lookup, reading, writing and property lists against real temporary folders.
 * Lookup goes through the search paths in order and reports a miss as an empty string, while
 * relative writes land in the writable folder. The FileUtils object is shared by the whole
 * process, so the fixture redirects it before each test and the tests build their files in that
 * fixture's folders. Failures are checked through return values and through what is left on disk.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/files/FileUtils.h"
#include "support/TempFolder.h"

namespace {

using engine::FileUtils;

// Points the file utilities at a temporary resource root and writable folder, and restores them after.
class FileUtilsTest : public ::testing::Test {
 protected:
  // The current paths must be read before they are overwritten, since TearDown has no other source
  // for them.
  void SetUp() override {
    auto& files = FileUtils::getInstance();
    savedRoot_ = files.getDefaultResourceRootPath();
    savedWritable_ = files.getWritablePath();
    files.setDefaultResourceRootPath(resources_.path());
    files.setSearchPaths({});
    files.setWritablePath(writable_.path());
  }
  // This runs before the temporary folder members are destroyed, so the shared object has stopped
  // using them by then.
  void TearDown() override {
    auto& files = FileUtils::getInstance();
    files.setDefaultResourceRootPath(savedRoot_);
    files.setSearchPaths({});
    files.setWritablePath(savedWritable_);
  }

  FileUtils& files() { return FileUtils::getInstance(); }

  testsupport::TempFolder resources_;
  testsupport::TempFolder writable_;
  testsupport::TempFolder elsewhere_;

 private:
  std::string savedRoot_;
  std::string savedWritable_;
};

TEST_F(FileUtilsTest, FullPathFollowsTheSearchPathsInOrder) {
  resources_.write("a.txt", "root");
  resources_.write("hd/a.txt", "hd");
  resources_.write("hd/only-hd.txt", "hd");
  elsewhere_.write("b.txt", "elsewhere");
  resources_.write("folder/inner.txt", "x");

  // A relative search path is taken from the resource root and an absolute one is used as it is.
  // The name a.txt exists both in the root and in hd, so its result shows which entry is tried
  // first. The file folder/inner.txt is in neither of the first two, so the last entry has to find
  // it.
  files().setSearchPaths({"hd", elsewhere_.path(), ""});
  struct Case {
    const char* name;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"a.txt", resources_.file("hd/a.txt")},         // the first search path wins
      {"only-hd.txt", resources_.file("hd/only-hd.txt")},
      {"b.txt", elsewhere_.file("b.txt")},            // absolute search path
      {"folder/inner.txt", resources_.file("folder/inner.txt")},
      {"folder", ""},                                 // a directory is not a file
      {"missing.txt", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(files().fullPathForFilename(c.name), c.expected) << c.name;
    EXPECT_EQ(files().isFileExist(c.name), !c.expected.empty()) << c.name;
  }
  // An absolute name skips the search paths: it comes back unchanged if the file exists and as an
  // empty string if not.
  EXPECT_EQ(files().fullPathForFilename(elsewhere_.file("b.txt")), elsewhere_.file("b.txt"));
  EXPECT_EQ(files().fullPathForFilename(elsewhere_.file("nope.txt")), "");
  EXPECT_TRUE(files().isDirectoryExist("folder"));
  EXPECT_FALSE(files().isDirectoryExist("a.txt"));
}

TEST_F(FileUtilsTest, EmptySearchPathListMeansTheResourceRoot) {
  resources_.write("x.txt", "x");
  // With no search path set, the list reports the root itself. Once paths are added the root is no
  // longer listed, and each path is stored as an absolute folder with a closing slash, even though
  // neither folder exists here.
  EXPECT_EQ(files().getSearchPaths(), std::vector<std::string>{resources_.path()});
  EXPECT_EQ(files().fullPathForFilename("x.txt"), resources_.file("x.txt"));
  files().addSearchPath("front", true);
  files().addSearchPath("back");
  EXPECT_EQ(files().getSearchPaths(),
            (std::vector<std::string>{resources_.file("front/"), resources_.file("back/")}));
}

TEST_F(FileUtilsTest, ReadsTextAndBytesWholeAndTellsMissingFromEmpty) {
  // The explicit length of 6 keeps the bytes after the zero, where a plain C string would end. The
  // mix shows that reading neither stops at a zero byte, nor translates line ends, nor rejects
  // bytes that are not valid text.
  const std::string bytes("a\0b\r\n\xff", 6);
  resources_.write("bin.dat", bytes);
  resources_.write("empty.txt", "");
  EXPECT_EQ(files().getStringFromFile("bin.dat"), bytes);
  EXPECT_EQ(files().getDataFromFile("bin.dat"), std::vector<unsigned char>(bytes.begin(), bytes.end()));

  // An empty file and a missing one would look alike through getStringFromFile, so readFile tells
  // them apart by its result. It also leaves the output alone when it fails.
  std::string out = "untouched";
  EXPECT_TRUE(files().readFile("empty.txt", out));
  EXPECT_EQ(out, "");
  out = "untouched";
  EXPECT_FALSE(files().readFile("missing.txt", out));
  EXPECT_EQ(out, "untouched");
  EXPECT_TRUE(files().getDataFromFile("missing.txt").empty());
}

TEST_F(FileUtilsTest, WritesReplaceContentAtomicallyAndLeaveNoTemporaryFiles) {
  const std::string target = writable_.file("state.txt");
  ASSERT_TRUE(files().writeStringToFile("first version, long", target));
  // The second text is shorter than the first, so any remains of the old content would show up
  // behind it.
  ASSERT_TRUE(files().writeStringToFile("second", target));
  EXPECT_EQ(writable_.read("state.txt"), "second");
  // A relative path lands in the writable folder.
  ASSERT_TRUE(files().writeDataToFile({'o', 'k'}, "relative.bin"));
  EXPECT_EQ(writable_.read("relative.bin"), "ok");

  // Exactly two names may be left, which rules out a temporary file under any name. Sorting is
  // needed because a directory iterator promises no order.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(writable_.path())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"relative.bin", "state.txt"}));
}

TEST_F(FileUtilsTest, TemporaryFilesLeftByAKilledWriteAreRemovedAtTheNextStart) {
  const std::string own = std::to_string(::getpid());
  // Left by earlier processes, this one's own (in the middle of a write), and names that only look alike.
  const std::vector<std::string> leftovers = {"UserDefault.xml.tmp-4242-0", "wumbleton.db.tmp-17-3", "x.tmp-1-22"};
  // After the file of this process, each name misses one part of the pattern: no numbers at all,
  // nothing before .tmp, no final number, a process id that is not a number, and no suffix.
  const std::vector<std::string> kept = {"UserDefault.xml.tmp-" + own + "-5", "notes.tmp-draft", ".tmp-1-1",
                                         "a.tmp-1-", "b.tmp-x-1", "UserDefault.xml"};
  for (const std::string& name : leftovers) writable_.write(name, "half");
  for (const std::string& name : kept) writable_.write(name, "keep");
  // The name fits the pattern, but only files are removed, so the folder has to survive.
  std::filesystem::create_directory(writable_.file("folder.tmp-9-9"));

  EXPECT_EQ(files().removeLeftoverTemporaryFiles(), leftovers.size());
  for (const std::string& name : leftovers) EXPECT_FALSE(writable_.exists(name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(writable_.exists(name)) << name;
  EXPECT_TRUE(std::filesystem::is_directory(writable_.file("folder.tmp-9-9")));
  // A second pass finds nothing, so the result counts files really removed and not files looked
  // at.
  EXPECT_EQ(files().removeLeftoverTemporaryFiles(), 0u);
}

TEST_F(FileUtilsTest, WriteIntoMissingFolderFailsAndKeepsNothing) {
  // Writing does not create parent folders; callers make them first with createDirectory.
  EXPECT_FALSE(files().writeStringToFile("x", writable_.file("no/such/dir/f.txt")));
  EXPECT_FALSE(writable_.exists("no"));
}

TEST_F(FileUtilsTest, CreatesNestedFoldersAndRemovesFiles) {
  EXPECT_TRUE(files().createDirectory(writable_.file("a/b/c")));
  EXPECT_TRUE(files().createDirectory(writable_.file("a/b/c")));  // already there
  EXPECT_TRUE(files().writeStringToFile("x", writable_.file("a/b/c/f.txt")));
  EXPECT_TRUE(files().removeFile(writable_.file("a/b/c/f.txt")));
  EXPECT_FALSE(writable_.exists("a/b/c/f.txt"));
  // Removing a file that is already gone reports false, while creating a folder that already
  // exists reports true.
  EXPECT_FALSE(files().removeFile(writable_.file("a/b/c/f.txt")));
}

TEST_F(FileUtilsTest, WritablePathAlwaysEndsWithSlashAndExists) {
  std::string bare = writable_.path();
  // The temporary path ends with a slash, which is taken off so that the joined path has single
  // slashes and no closing one. The setter must add that slash, create the folder, and in the
  // second case not double a slash already there.
  bare.pop_back();
  files().setWritablePath(bare + "/sub");
  EXPECT_EQ(files().getWritablePath(), writable_.file("sub/"));
  EXPECT_TRUE(writable_.exists("sub"));
  files().setWritablePath(writable_.file("other/"));
  EXPECT_EQ(files().getWritablePath(), writable_.file("other/"));
}

TEST_F(FileUtilsTest, ValueMapsRoundTripThroughPropertyListFiles) {
  // The map nests another map and a list and mixes booleans, integers, fractions and text, so the
  // comparison covers conversion at every level.
  engine::ValueMap inner{{"flag", engine::Value(true)}, {"count", engine::Value(3)}};
  engine::ValueMap map{{"Log", engine::Value(inner)},
                       {"name", engine::Value("Wumbleton")},
                       {"list", engine::Value(engine::ValueVector{engine::Value(1.5), engine::Value("x")})}};
  ASSERT_TRUE(files().writeValueMapToFile(map, "Config.txt"));
  EXPECT_EQ(files().getValueMapFromFile(writable_.file("Config.txt")), map);

  // The XML breaks off before its closing tags. Callers get an empty map for it, just as for a
  // missing file, and cannot tell the two apart by the result.
  resources_.write("broken.plist", "<plist><dict><key>a</key>");
  EXPECT_TRUE(files().getValueMapFromFile("broken.plist").empty());
  EXPECT_TRUE(files().getValueMapFromFile("missing.plist").empty());
  // A file holding a list is not a map, and the other way round.
  ASSERT_TRUE(files().writeValueVectorToFile({engine::Value(1)}, "list.plist"));
  EXPECT_TRUE(files().getValueMapFromFile(writable_.file("list.plist")).empty());
  EXPECT_EQ(files().getValueVectorFromFile(writable_.file("list.plist")), engine::ValueVector{engine::Value(1)});
  EXPECT_TRUE(files().getValueVectorFromFile(writable_.file("Config.txt")).empty());
}

}  // namespace
