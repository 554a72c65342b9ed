#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QToolButton>

#include "main_window_fixture.h"
#include "rich_edit.h"

namespace {

class DisplaySettings : public TMainWindowTest {
 protected:
  TMainKelvo98& StartShown() {
    WriteSettings("\"Autoload\"=\"0\"");
    TMainKelvo98& w = Start();
    w.show();
    w.activateWindow();
    QApplication::processEvents();
    return w;
  }

  static QFont Font(const QString& family, int size) {
    QFont font(family);
    font.setPointSize(size);
    return font;
  }
};

TEST_F(DisplaySettings, CancelledFontDialogChangesNothing) {
  TMainKelvo98& w = StartShown();
  const QFont before = w.MainMemo->font();
  w.SpeedButtonFont->click();  // no answer queued: cancelled
  ASSERT_EQ(FontDialogs.Given.size(), 1u);
  EXPECT_EQ(FontDialogs.Given[0].Font, before);
  EXPECT_EQ(FontDialogs.Given[0].Color, w.MainMemo->FontColor());
  EXPECT_EQ(w.MainMemo->font(), before);
}

TEST_F(DisplaySettings, AppliedFontStaysWhenTheDialogIsCancelled) {
  TMainKelvo98& w = StartShown();
  FontDialogs.Answers.push_back({{{Font("DejaVu Sans", 16), QColor(0x80, 0, 0)}}, std::nullopt});
  w.mnuFont->trigger();
  EXPECT_EQ(w.MainMemo->font().family(), "DejaVu Sans");
  EXPECT_EQ(w.MainMemo->font().pointSize(), 16);
  EXPECT_EQ(w.MainMemo->FontColor(), QColor(0x80, 0, 0));
  EXPECT_TRUE(w.MainMemo->isVisible());
  EXPECT_EQ(Screen.Cursor(), Qt::ArrowCursor);
}

TEST_F(DisplaySettings, UnderlinedFontComesBackBoldAfterARestart) {
  TMainKelvo98& w = StartShown();
  QFont chosen = Font("Liberation Serif", 14);
  chosen.setUnderline(true);
  FontDialogs.Answers.push_back({{}, TAnsweredFontDialogs::TChoice{chosen, Qt::blue}});
  w.mnuFont->trigger();
  EXPECT_TRUE(w.MainMemo->font().underline());
  EXPECT_EQ(w.MainMemo->FontColor(), QColor(Qt::blue));
  ASSERT_TRUE(Close());

  Window.reset();
  TMainKelvo98& again = Start();
  const QFont font = again.MainMemo->font();
  EXPECT_EQ(font.family(), "Liberation Serif");
  EXPECT_EQ(font.pointSize(), 14);
  EXPECT_TRUE(font.bold());
  EXPECT_FALSE(font.underline());
  EXPECT_EQ(again.MainMemo->FontColor(), QColor(Qt::blue));
}

TEST_F(DisplaySettings, BackgroundColourShowsInTheTextAreaAndBehindIt) {
  TMainKelvo98& w = StartShown();
  ColorDialogs.Answers = {QColor(Qt::yellow), std::nullopt};
  w.SpeedButtonColor->click();
  EXPECT_EQ(ColorDialogs.Given[0], QColor(Qt::white));
  EXPECT_EQ(w.MainMemo->Color(), QColor(Qt::yellow));
  w.MainMemo->hide();
  EXPECT_TRUE(w.SwitchMemo->isVisible());
  EXPECT_EQ(w.SwitchMemo->palette().color(QPalette::Base), QColor(Qt::yellow));
  w.MainMemo->show();

  w.mnuBackcolor->trigger();  // cancelled
  EXPECT_EQ(w.MainMemo->Color(), QColor(Qt::yellow));
  EXPECT_EQ(w.SwitchMemo->palette().color(QPalette::Base), QColor(Qt::yellow));
}

TEST_F(DisplaySettings, ColourTipsAreThreeLines) {
  TMainKelvo98& w = StartShown();
  w.mnuColorHints->trigger();
  ASSERT_EQ(Boxes.Boxes().size(), 1u);
  EXPECT_EQ(Boxes.Boxes()[0].Type, mtInformation);
  EXPECT_EQ(Boxes.Boxes()[0].Text.split('\r'),
            QStringList({"Text areas may not display all shadings shown in",
                         "color dialog box.  Try various backcolor choices",
                         "and select one that produces a uniform backcolor."}));
}

TEST_F(DisplaySettings, HiddenToolbarAndStatusBarStayHiddenAfterARestart) {
  TMainKelvo98& w = StartShown();
  const int textHeight = w.MainMemo->height();
  w.mnuToolbar->trigger();
  w.mnuStatusbar->trigger();
  QApplication::processEvents();
  EXPECT_FALSE(w.pnlSpeedBar->isVisible());
  EXPECT_FALSE(w.StatusBar1->isVisible());
  EXPECT_GT(w.MainMemo->height(), textHeight);  // the text area fills the room
  ASSERT_TRUE(Close());

  Window.reset();
  TMainKelvo98& again = Start();
  EXPECT_FALSE(again.mnuToolbar->isChecked());
  EXPECT_FALSE(again.mnuStatusbar->isChecked());
  EXPECT_TRUE(again.pnlSpeedBar->isHidden());
  EXPECT_TRUE(again.StatusBar1->isHidden());
}

}  // namespace
