/*
 * Checks the find and replace dialogs with no editor behind them: fields are filled, buttons
 * clicked, and the calls to OnFind and OnReplace recorded. Options() joins the ticked choices with
 * a flag for the action, which is how one OnReplace handler can tell Replace from Replace All.
 */
#include "find_dialogs.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

TEST(FindDialog, FindNextReportsTheTextAndTheChosenOptions) {
  TFindDialog dialog;
  int finds = 0;
  dialog.OnFind = [&] { ++finds; };
  dialog.Execute();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_FALSE(dialog.isModal());

  dialog.edtFindWhat->setText("needle");
  dialog.chkMatchCase->setChecked(true);
  dialog.btnFindNext->click();
  EXPECT_EQ(finds, 1);
  EXPECT_EQ(dialog.FindText(), "needle");
  EXPECT_EQ(dialog.Options(), frFindNext | frMatchCase);

  // Setting the options replaces the earlier choice, so frMatchCase goes, while frFindNext is
  // reported although it was not passed in.
  dialog.SetOptions(frWholeWord);
  EXPECT_EQ(dialog.Options(), frFindNext | frWholeWord);
  EXPECT_EQ(dialog.edtReplaceWith, nullptr);  // no replace field, and no direction choice
}

TEST(FindDialog, ButtonsDoNothingWithoutASearchText) {
  TReplaceDialog dialog;
  int events = 0;
  dialog.OnFind = dialog.OnReplace = [&] { ++events; };
  for (auto* button : {dialog.btnFindNext, dialog.btnReplace, dialog.btnReplaceAll}) {
    EXPECT_FALSE(button->isEnabled());
    // Qt ignores click() on a disabled button, so the handlers stay silent.
    button->click();
  }
  EXPECT_EQ(events, 0);
  dialog.SetFindText("x");
  for (auto* button : {dialog.btnFindNext, dialog.btnReplace, dialog.btnReplaceAll})
    EXPECT_TRUE(button->isEnabled());
}

TEST(ReplaceDialog, EachButtonRaisesItsEventWithItsFlag) {
  TReplaceDialog dialog;
  dialog.Execute();
  dialog.SetFindText("a");
  dialog.SetReplaceText("baa");
  QStringList raised;
  dialog.OnFind = [&] { raised << "find"; };
  dialog.OnReplace = [&] { raised << "replace"; };

  const struct {
    QPushButton* Button;
    const char* Event;
    TFindOptions Flag;
  } cases[] = {{dialog.btnReplace, "replace", frReplace},
               {dialog.btnReplaceAll, "replace", frReplaceAll},
               {dialog.btnFindNext, "find", frFindNext}};
  for (const auto& c : cases) {
    raised.clear();
    c.Button->click();
    EXPECT_EQ(raised, QStringList{c.Event});
    // The comparison is exact, so a flag left over from the button clicked before would fail here.
    EXPECT_EQ(dialog.Options(), c.Flag);
  }
  EXPECT_EQ(dialog.ReplaceText(), "baa");

  dialog.btnCancel->click();
  EXPECT_FALSE(dialog.isVisible());
}
