// The tutorial's speech window: the alert's message raised above the character picture; closing by button
// or back key runs the close callback once as the window starts to hide.
#include <gtest/gtest.h>

#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/base/RefPtr.h"
#include "scene/house/CharacterDialog.h"
#include "support/AssetChecks.h"
#include "ui/DialogConductor.h"
#include "ui/UiTest.h"

namespace {

using engine::RefPtr;

// The tests build a CharacterDialog on the scene started in SetUp and read its public state back.
// The layout test creates an AlertDialog with the same text and compares against it, so the alert
// is the yardstick for the panel and the label. The closing tests show the dialog through
// DialogConductor, let the opening settle, close it, and settle again before checking that it has
// left its parent.
class CharacterDialogTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    screen_ = runScreen();
  }
  BaseScene* screen_ = nullptr;
};

TEST_F(CharacterDialogTest, TheMessageSitsAboveTheCharacterInTheAlertsArea) {
  RefPtr<AlertDialog> alert = AlertDialog::create("Hello, I am Kembo");
  RefPtr<CharacterDialog> dialog = CharacterDialog::create("Hello, I am Kembo", nullptr);
  ASSERT_NE(dialog.get(), nullptr);

  engine::Label* msg = dialog->getMsgLabel();
  // Measured from the alert's own label, so if the alert's layout moves, the expectation moves
  // with it and just the raise of 85 is fixed here.
  EXPECT_FLOAT_EQ(msg->getPositionY(), alert->getMsgLabel()->getPositionY() + 85);
  EXPECT_FLOAT_EQ(msg->getPositionX(), alert->getMsgLabel()->getPositionX());
  EXPECT_EQ(msg->getLocalZOrder(), 1);

  engine::Node* chara = dialog->getCharaSprite();
  EXPECT_EQ(uitest::texturePath(chara), "image/common/dialog/dialog_chara.png");
  EXPECT_EQ(chara->getParent(), msg->getParent()) << "in the area's node";
  EXPECT_EQ(chara->getParent(), dialog->getContentNode());
  EXPECT_FLOAT_EQ(chara->getPositionX(), 1);
  EXPECT_FLOAT_EQ(chara->getPositionY(), -173);
  EXPECT_LT(chara->getLocalZOrder(), msg->getLocalZOrder()) << "under the label";

  // The panel is the alert's: same frame height and width.
  EXPECT_EQ(dialog->getFrameCenter()->getContentSize().height, alert->getFrameCenter()->getContentSize().height);
  EXPECT_EQ(dialog->getFrameCenter()->getContentSize().width, alert->getFrameCenter()->getContentSize().width);
  EXPECT_TRUE(dialog->isAutoClose());
  EXPECT_TRUE(dialog->getMsgSub().empty());
  testsupport::expectNoMissingAssets();
}

TEST_F(CharacterDialogTest, ButtonAndBackKeyBothCloseItAndRunTheCallbackAsItStartsToHide) {
  enum class Close { BUTTON, BACK_KEY };
  for (Close how : {Close::BUTTON, Close::BACK_KEY}) {
    const char* what = how == Close::BUTTON ? "button" : "back key";
    int closes = 0;
    bool visibleAtClose = false;
    // Declared apart from the assignment because the callback reads it by reference: by the time
    // the dialog closes, the variable holds the pointer that create returned.
    RefPtr<CharacterDialog> dialog;
    dialog = CharacterDialog::create("tutorial", [&] {
      ++closes;
      visibleAtClose = dialog->isVisible();
    });
    // SE_NONE keeps the opening out of the sound total that is checked after the loop.
    DialogConductor::getInstance().showWithBackKey(dialog.get(), screen_, 5000, AudioManager::SE_NONE);
    settle();
    EXPECT_EQ(dialog->getLocalZOrder(), 5000) << what;
    if (how == Close::BUTTON) {
      tapClose();
    } else {
      pressBack();
    }
    // Checked before the second settle, so the callback has to come at the start of the hiding and
    // not at its end.
    EXPECT_EQ(closes, 1) << what;
    EXPECT_TRUE(visibleAtClose) << what << ": before it has gone";
    settle();
    EXPECT_EQ(dialog->getParent(), nullptr) << what << ": removed once hidden";
    EXPECT_EQ(closes, 1) << what;
    // Both ways of closing must take the back key handler away, or the first pass would leave one
    // behind for the second.
    EXPECT_EQ(backHandlerCount(), 0u) << what;
  }
  EXPECT_EQ(allSePlays(), 1u) << "only the close button's click; sound 17 is none";
}

TEST_F(CharacterDialogTest, NoCallbackClosesQuietly) {
  RefPtr<CharacterDialog> dialog = CharacterDialog::create("tutorial", nullptr);
  DialogConductor::getInstance().showWithBackKey(dialog.get(), screen_, 5000, AudioManager::SE_NONE);
  settle();
  tapClose();
  settle();
  EXPECT_EQ(dialog->getParent(), nullptr);
}

}  // namespace
