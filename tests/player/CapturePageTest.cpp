// The page a run with --capture leaves in its capture folder: every capture file the run wrote, in order,
// with its game time, linked relatively; the closing lines at the top; a page that cannot be written fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/EngineTest.h"
#include "support/TempFolder.h"
#include "tools/player/CapturePage.h"
#include "tools/player/Captures.h"
#include "tools/player/GameLogPrinter.h"

namespace {

namespace fs = std::filesystem;

// A fixture in which the captures go to the "shots" folder of a temporary folder and page() reads
// the written page back from there. takeRun() has to come first, since it opens that folder;
// writePage() then builds the page from the entries kept in captures.
class CapturePageTest : public testsupport::EngineTest {
 protected:
  testsupport::TempFolder folder;
  player::Captures captures;
  // The last entry holds a line break, two leading spaces and the characters < > &, so one closing
  // text tries both the escaping and the keeping of its layout.
  const std::vector<std::string> closing = {"the house was reached at [   3.78 s]", "cloud requests: 20",
                                            "done: 527 frames",
                                            "missing pictures (1; add them or list their sizes in "
                                            "Resources/sizes.json):\n  image/house/<odd>&name.png\n"};

  // A run in short: the scenes settle, the loading screen, a timed capture, the last frame.
  void takeRun() {
    // The assertions here return from takeRun() alone, not from the test that called it, so the
    // tests check the number of captures or the result of writePage() themselves.
    ASSERT_TRUE(captures.open(folder.file("shots")));
    runScene();
    // A scene set here holds for the captures that follow until the next setScene(), so "loading"
    // and "every" below are both filed under "title".
    captures.setScene("splash");
    ASSERT_TRUE(captures.take("splash", player::stamp(30)));
    captures.setScene("title");
    ASSERT_TRUE(captures.take("title", player::stamp(120)));
    ASSERT_TRUE(captures.take("loading", player::stamp(122)));
    ASSERT_TRUE(captures.take("every", player::stamp(180)));
    captures.setScene("house");
    ASSERT_TRUE(captures.take("house", player::stamp(257)));
    ASSERT_TRUE(captures.take("end", player::stamp(527)));
  }
  std::string page() const { return folder.read("shots/index.html"); }
  // The attribute values of every href and src on the page.
  static std::vector<std::string> links(const std::string& html) {
    std::vector<std::string> out;
    // The raw string has its own delimiter "re" because the pattern contains )" and would end
    // early without it. The href|src group does not capture, which leaves the value between the
    // quotes as group 1.
    const std::regex attribute(R"re((?:href|src)\s*=\s*"([^"]*)")re", std::regex::icase);
    for (std::sregex_iterator it(html.begin(), html.end(), attribute), end; it != end; ++it) {
      out.push_back((*it)[1].str());
    }
    return out;
  }
};

// Compares three views of the same run: the files on disk, the entries in taken() and the figures
// in the page.
TEST_F(CapturePageTest, ThePageNamesEveryCaptureFileInOrderWithItsTimeSceneAndWhatItShows) {
  takeRun();
  ASSERT_TRUE(captures.writePage(closing, player::stamp(527)));
  const std::string html = page();
  ASSERT_FALSE(html.empty());

  std::set<std::string> files;
  // Read from the disk and not from taken(), so an entry without a file is noticed. The extension
  // test leaves index.html out of the set.
  for (const auto& entry : fs::directory_iterator(folder.file("shots"))) {
    if (entry.path().extension() == ".png") files.insert(entry.path().filename().string());
  }
  // takeRun() takes six pictures. Equal counts here, together with the lookup of each entry in the
  // loop, rule out a stray picture that no entry names.
  ASSERT_EQ(files.size(), 6u);
  ASSERT_EQ(captures.taken().size(), 6u);
  size_t previous = 0;
  for (const player::CaptureEntry& c : captures.taken()) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(files.count(c.file), 1u);
    // Its figure: the thumbnail opens the full picture; number, game time, scene and words follow.
    const size_t at = html.find("<a href=\"" + c.file + "\"><img src=\"" + c.file + "\"");
    ASSERT_NE(at, std::string::npos);
    // The search starts at the top of the page for each entry, so a file name used twice would
    // give the same position again and fail this strict comparison.
    EXPECT_GT(at, previous) << "in the order they were taken";
    previous = at;
    // Cuts the page from the link to the end of its figure, so that the number, time, scene and
    // words found below belong to this capture and not to a neighbour.
    const std::string figure = html.substr(at, html.find("</figure>", at) - at);
    char number[24];
    // Two digits with a leading zero, as in the file name: capture 2 is shown as 02 and its file
    // is 02-title.png.
    std::snprintf(number, sizeof number, "<b>%02d</b>", c.number);
    EXPECT_NE(figure.find(number), std::string::npos);
    EXPECT_NE(figure.find(c.when), std::string::npos);
    EXPECT_NE(figure.find("scene " + c.scene), std::string::npos);
    EXPECT_NE(figure.find(c.shows), std::string::npos);
  }
  EXPECT_EQ(captures.taken()[1].file, "02-title.png");
  // Taken at frame 120; at 60 frames a second that is 2.00 s.
  EXPECT_EQ(captures.taken()[1].when, "[   2.00 s]");
  EXPECT_EQ(captures.taken()[1].shows, "the title scene as it settled");
  EXPECT_EQ(captures.taken()[2].scene, "title") << "the loading screen is part of the title";
  EXPECT_EQ(captures.taken()[5].shows, "the last frame of the run");

  // The closing lines come first, escaped, each as the log has it.
  const size_t top = html.find("cloud requests: 20");
  ASSERT_NE(top, std::string::npos);
  EXPECT_LT(top, html.find("<figure"));
  EXPECT_NE(html.find("the house was reached at [   3.78 s]"), std::string::npos);
  // The two leading spaces must survive as well, since the text is expected just as the log has it
  // apart from the escaped characters.
  EXPECT_NE(html.find("  image/house/&lt;odd&gt;&amp;name.png"), std::string::npos);
  EXPECT_EQ(html.find("<odd>"), std::string::npos);
}

// Adds a seventh capture with a hostile name to the usual run, then looks at each link on the page
// and at the ways a page can load something else.
TEST_F(CapturePageTest, LinksAreRelativeAndNothingComesFromOutsideTheFolder) {
  takeRun();
  ASSERT_TRUE(captures.take("odd name/../?#x", player::stamp(600), "a <custom> view & more"));
  // The space, the slashes, the ? and the # each become a dash while the dots stay: "odd
  // name/../?#x" gives "odd-name-", "..", "---" and "x". Without a slash the dots can no longer
  // lead out of the folder.
  EXPECT_EQ(captures.taken().back().file, "07-odd-name-..---x.png") << "a plain file of the folder";
  ASSERT_TRUE(captures.writePage(closing, player::stamp(600)));
  const std::string html = page();
  const std::vector<std::string> found = links(html);
  // Seven captures give 21 links.
  EXPECT_EQ(found.size(), 3 * captures.taken().size()) << "a link and a picture per capture, a link by its name";
  for (const std::string& link : found) {
    SCOPED_TRACE(link);
    EXPECT_FALSE(link.empty());
    // A colon would let a browser read the start of the link as a scheme such as https.
    EXPECT_EQ(link.find(':'), std::string::npos) << "no scheme";
    EXPECT_NE(link.front(), '/');
    EXPECT_EQ(link.find('/'), std::string::npos) << "a file of the folder itself";
    EXPECT_NE(link, "..");
  }
  EXPECT_EQ(html.find("<script"), std::string::npos);
  EXPECT_EQ(html.find("<link"), std::string::npos);
  EXPECT_EQ(html.find("url("), std::string::npos);
  // The third argument of take() is shown as the words of the capture, and it is escaped like the
  // closing lines.
  EXPECT_NE(html.find("a &lt;custom&gt; view &amp; more"), std::string::npos);
}

TEST_F(CapturePageTest, APageThatCannotBeWrittenFailsAndIsNamed) {
  takeRun();
  // A folder where the page should go: the file cannot take its place.
  fs::create_directories(folder.file("shots/index.html"));
  // The capture has to begin before writePage() runs, and GetCapturedStderr() ends it and gives
  // the text.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(captures.writePage(closing, player::stamp(527)));
  const std::string said = testing::internal::GetCapturedStderr();
  // The message names the folder in its normalized form, so the expected path is normalized the
  // same way before the two are compared.
  EXPECT_NE(said.find("cannot write the capture page " + fs::path(folder.file("shots")).lexically_normal().string() +
                      "/index.html"),
            std::string::npos)
      << said;
}

}  // namespace
