// The movie tab: the friendly totals, the descriptions, the unlock conditions of locked movies, the first
// showing and the one-shot dialog of each form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "album/AlbumTabTest.h"
#include "data/MasterCacheManager.h"
#include "engine/2d/Sprite.h"
#include "scene/album/AlbumCommon.h"
#include "scene/album/AlbumModel.h"
#include "scene/album/AlbumView.h"
#include "scene/album/ui/AlbumMovieData.h"
#include "scene/album/ui/AlbumOneShotDialog.h"
#include "ui/FlashNode.h"

namespace albumtest {
namespace {

using album::common;

// Checks the movie grid, AlbumMovieData, at two levels: its totals and texts by direct calls, and
// its dialog through openDialog and getDialog. Some tests use the grid of the open album, others
// create one and fill it with cells built here, for states the sample data lacks. What the grid
// shows depends on the cell's lock flag, motion type and open type. Expected texts are fetched by
// the same message keys, so the tests do not depend on the wording.
class AlbumMovieTest : public AlbumTabTest {
 protected:
  // Builds a cell outside the model, so the test chooses the lock state itself and needs no user
  // row.
  static std::shared_ptr<album::DataMovie> cellOf(HouseMotion master, bool locked) {
    auto cell = std::make_shared<album::DataMovie>();
    cell->setMaster(&master, false, locked);
    return cell;
  }
  // Sets only the id and the open type; a test that needs a motion type, friendly value or open_id
  // fills it in afterwards.
  static HouseMotion masterOf(const std::string& id, HouseDefine::eHOUSE_MOTION_OPEN_TYPE open) {
    HouseMotion m;
    m.id = id;
    m.open_type = open;
    return m;
  }
};

TEST_F(AlbumMovieTest, TotalsAddOpenedMoviesByCharacterAndDescriptionsShowThem) {
  struct Row {
    const char* id;
    HouseDefine::eHOUSE_MOTION_TYPE type;
    int friendly;
    bool locked;
  };
  // The friendly values from row "3" on are powers of two, so a sum shows exactly which movies
  // went into it. Rows "1" and "2" have 50 and 60, which must appear in no total, and row "10" is
  // locked, so its 1000 must not count.
  const std::vector<Row> rows = {
      {"1", HouseDefine::MOTION_FOOD, 50, false},  {"2", static_cast<HouseDefine::eHOUSE_MOTION_TYPE>(1), 60, false},
      {"3", static_cast<HouseDefine::eHOUSE_MOTION_TYPE>(2), 1, false},
      {"4", static_cast<HouseDefine::eHOUSE_MOTION_TYPE>(3), 2, false},
      {"5", static_cast<HouseDefine::eHOUSE_MOTION_TYPE>(4), 4, false},
      {"6", static_cast<HouseDefine::eHOUSE_MOTION_TYPE>(5), 8, false},
      {"7", static_cast<HouseDefine::eHOUSE_MOTION_TYPE>(6), 16, false},
      {"8", static_cast<HouseDefine::eHOUSE_MOTION_TYPE>(7), 32, false},
      {"9", static_cast<HouseDefine::eHOUSE_MOTION_TYPE>(8), 64, false},
      {"10", static_cast<HouseDefine::eHOUSE_MOTION_TYPE>(4), 1000, true},
  };
  std::vector<std::shared_ptr<album::DataMovie>> cells;
  for (const Row& r : rows) {
    HouseMotion m = masterOf(r.id, HouseDefine::OPEN_COIN);
    m.motion_type = r.type;
    m.friendly = r.friendly;
    cells.push_back(cellOf(m, r.locked));
  }
  album::AlbumMovieData* grid = album::AlbumMovieData::create();
  grid->setData(cells);
  // Types 3 and 4 add up to 6, types 5 and 6 to 24, and types 2, 7 and 8 to 97.
  EXPECT_EQ(grid->getKemboTotal(), 2 + 4);
  EXPECT_EQ(grid->getTibboTotal(), 8 + 16);
  EXPECT_EQ(grid->getJointTotal(), 1 + 32 + 64);

  // The first two movies have friendly values but belong to none of the three totals, so their
  // description is empty.
  EXPECT_EQ(grid->makeDialogDescription(*cells[0]), "");
  EXPECT_EQ(grid->makeDialogDescription(*cells[1]), "");
  // Type 2 has a message of its own but shares the joint total of 97 with types 7 and 8.
  EXPECT_EQ(grid->makeDialogDescription(*cells[2]), common->getMsg("house_motion_friendly_kembotibbo_tv", "1", "97"));
  EXPECT_EQ(grid->makeDialogDescription(*cells[4]), common->getMsg("house_motion_friendly_kembo", "4", "6"));
  EXPECT_EQ(grid->makeDialogDescription(*cells[5]), common->getMsg("house_motion_friendly_tibbo", "8", "24"));
  EXPECT_EQ(grid->makeDialogDescription(*cells[8]), common->getMsg("house_motion_friendly_kembotibbo", "64", "97"));
  // A locked movie still shows its own value, with a thousands separator, next to a total of 6
  // that leaves it out.
  EXPECT_EQ(grid->makeDialogDescription(*cells[9]), common->getMsg("house_motion_friendly_kembo", "1,000", "6"));
}

TEST_F(AlbumMovieTest, LockedMoviesShowTheirCondition) {
  album::AlbumMovieData* grid = movieGrid();
  struct Case {
    const char* what;
    std::shared_ptr<album::DataMovie> cell;
    std::string cond;
    std::string now;
  };
  HouseMotion trade = masterOf("90", HouseDefine::OPEN_TRADE);
  trade.open_id = "9";
  // The second text, what the player has now, is filled only for friendly levels, coins and
  // medals. Missing master data is handled per type: food keeps its message with an empty name,
  // goods give no text at all, and a friendly level without a reward shows level 0.
  const std::vector<Case> cases = {
      {"a food movie", movie("3"), common->getMsg("album_open_food", common->getMsg("food_name_03").c_str()), ""},
      {"a food movie no food names", cellOf(masterOf("90", HouseDefine::OPEN_FOOD), true),
       common->getMsg("album_open_food", ""), ""},
      {"a goods movie no goods names", cellOf(masterOf("90", HouseDefine::OPEN_GOODS), true), "", ""},
      {"an event goods movie while the event lists it", movie("12"),
       common->getMsg("album_open_goods", common->getMsg("goods_name_06").c_str()) + "\n" +
           common->getMsg("album_event_condition"),
       ""},
      {"a first tap", movie("15"), common->getMsg("album_open_first_tap15"), ""},
      {"a friendly level: the reward's", movie("13"), common->getMsg("album_open_friendly_up", 3),
       common->getOpenNowText(2)},
      {"a friendly level no reward names", cellOf(masterOf("90", HouseDefine::OPEN_FRIENDLY_UP), true),
       common->getMsg("album_open_friendly_up", 0), common->getOpenNowText(2)},
      {"coins", movie("19"), common->getMsg("album_open_coin", 3000), common->getOpenNowText(0)},
      {"medals", movie("21"), common->getMsg("album_open_medal", 200), common->getOpenNowText(1)},
      {"the lift", movie("17"), common->getMsg("album_open_tibbo_liftup"), ""},
      {"a running trade", movie("23"), common->getMsg("album_trade_condition"), ""},
      {"a closed trade", cellOf(trade, true), common->getMsg("album_trade_condition_out"), ""},
      {"the tv", cellOf(masterOf("90", HouseDefine::OPEN_TV), true), "", ""},
  };
  for (const Case& c : cases) {
    // Stops here when the sample data lacks a movie, because the cell is dereferenced below.
    ASSERT_NE(c.cell, nullptr) << c.what;
    // Declared inside the loop, so text from one case cannot carry over into the next and hide a
    // missing assignment.
    std::string cond, now;
    grid->makeCondition(*c.cell, cond, now);
    EXPECT_EQ(cond, c.cond) << c.what;
    EXPECT_EQ(now, c.now) << c.what;
  }

  // Once the event no longer lists the goods.
  for (GameEvent& event : MasterCacheManager::getInstance()->gameEventVlist) event.goods_map.clear();
  std::string cond, now;
  // Asks the same grid again without opening the album anew: whether an event lists the goods is
  // looked up at each call.
  grid->makeCondition(*movie("12"), cond, now);
  EXPECT_EQ(cond, common->getMsg("album_open_goods", common->getMsg("goods_name_06").c_str()) + "\n" +
                      common->getMsg("album_event_condition_out"));
}

TEST_F(AlbumMovieTest, TheTvAndUnknownOpenTypesShowLockedWithoutPictureOrPayButton) {
  // Both types must still give a usable dialog, with nothing to play and nothing to pay.
  for (int type : {2, 42}) {
    HouseMotion m = masterOf("90", static_cast<HouseDefine::eHOUSE_MOTION_OPEN_TYPE>(type));
    m.motion_type = static_cast<HouseDefine::eHOUSE_MOTION_TYPE>(2);
    album::AlbumMovieData* grid = album::AlbumMovieData::create();
    // A grid with a single cell, so index 0 below is this movie.
    grid->setData({cellOf(m, true)});
    grid->setup(engine::Size(750, 700));
    common->getView()->addChild(grid);
    grid->openDialog(0);
    album::AlbumOneShotDialog* shown = grid->getDialog();
    ASSERT_NE(shown, nullptr) << type;
    EXPECT_TRUE(shown->getIsLock()) << type;
    EXPECT_EQ(shown->getOpenButton(), nullptr) << type;
    EXPECT_EQ(shown->getPictureFlash(), nullptr) << type;
    EXPECT_EQ(shown->getCond(), "") << type;
    // The condition node exists even though its text is empty.
    ASSERT_NE(shown->getCondNode(), nullptr) << type;
    frame(30);
    tapFirstButton(shown);
    // Takes the grid out of the shared view, so the next type starts without the previous one.
    grid->removeFromParent();
  }
}

TEST_F(AlbumMovieTest, AnOpenedMoviePlaysAndTheFirstShowingClearsNewRowsButKeepsMarks) {
  // The album is already open at this point. Closing and opening it again is what makes the model
  // read the new row.
  sql("insert or replace into house_motion_user (id, new) values ('15', 1);");
  closeAlbum();
  openAlbum();
  ASSERT_TRUE(movie("15")->getIsNew());
  // Showing the tab is what resets the rows, so the mark is checked before this line and the table
  // after it. Photos differ: their rows are reset as soon as the album opens.
  album::AlbumMovieData* grid = movieGrid();
  EXPECT_EQ(count("select new from house_motion_user where id = '15'"), 0);
  EXPECT_TRUE(movie("15")->getIsNew()) << "the mark stays for this visit";

  // openDialog takes a position in the grid, not a movie id, hence the translation.
  grid->openDialog(movieIndex("15"));
  album::AlbumOneShotDialog* shown = grid->getDialog();
  ASSERT_NE(shown, nullptr);
  EXPECT_FALSE(shown->getIsLock());
  ASSERT_NE(shown->getPictureFlash(), nullptr);
  EXPECT_TRUE(shown->getPictureFlash()->isVisible());
  EXPECT_EQ(shown->getInfo().path, movie("15")->getLwfFilename());
  EXPECT_EQ(shown->getInfo().type, 1);
  EXPECT_EQ(shown->getTitle(), common->getMsg("house_motion_name_015"));
  // Content height times scale is the height on screen, so the backdrop must come out 480 high
  // whatever the size of its picture.
  EXPECT_EQ(shown->getBackdropSprite()->getContentSize().height * shown->getBackdropSprite()->getScaleY(), 480);
  EXPECT_EQ(shown->getDescription(), grid->makeDialogDescription(*movie("15")));
  frame(30);
  // On an opened movie the first button closes the dialog, after which the grid no longer holds
  // one.
  tapFirstButton(shown);
  EXPECT_EQ(grid->getDialog(), nullptr);
  // An index past the end opens nothing and leaves the grid without a dialog.
  grid->openDialog(999);
  EXPECT_EQ(grid->getDialog(), nullptr);
}

}  // namespace
}  // namespace albumtest
