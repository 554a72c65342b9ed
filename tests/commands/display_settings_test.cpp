/*
 * Drives the font, colour, toolbar and status bar commands through the main window and checks what
 * the widgets then show. The dialogs take their answers from queues filled beforehand and record
 * in Given what they were opened with. The restart tests close the window, destroy it and start
 * another, so what the second one shows must have been kept outside the first.
 */
#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QToolButton>

#include "main_window_fixture.h"
#include "rich_edit.h"

namespace {

class TDisplaySettingsTest : public TMainWindowTest {
 protected:
  // The settings are written before Start so that they are there when the window is created. The
  // events are handled before returning, so the tests begin with a window that is shown and laid
  // out.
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

using DisplaySettings = TDisplaySettingsTest;

TEST_F(DisplaySettings, CancelledFontDialogChangesNothing) {
  TMainKelvo98& w = StartShown();
  const QFont before = w.Memo().font();
  Button(w, "SpeedButtonFont")->click();  // no answer queued: cancelled
  ASSERT_EQ(FontDialogs.Given.size(), 1u);
  EXPECT_EQ(FontDialogs.Given[0].Font, before);
  EXPECT_EQ(FontDialogs.Given[0].Color, w.Memo().FontColor());
  EXPECT_EQ(w.Memo().font(), before);
}

TEST_F(DisplaySettings, AppliedFontStaysWhenTheDialogIsCancelled) {
  TMainKelvo98& w = StartShown();
  // An answer holds the choices applied while the dialog is open, then the one it closes with;
  // nullopt there means cancelled. Here one choice is applied and the dialog is then cancelled.
  FontDialogs.Answers.push_back({{{Font("DejaVu Sans", 16), QColor(0x80, 0, 0)}}, std::nullopt});
  Item(w, "mnuFont")->trigger();
  EXPECT_EQ(w.Memo().font().family(), "DejaVu Sans");
  EXPECT_EQ(w.Memo().font().pointSize(), 16);
  EXPECT_EQ(w.Memo().FontColor(), QColor(0x80, 0, 0));
  EXPECT_TRUE(w.Memo().isVisible());
  EXPECT_EQ(Screen.Cursor(), Qt::ArrowCursor);
}

TEST_F(DisplaySettings, UnderlinedFontComesBackBoldAfterARestart) {
  TMainKelvo98& w = StartShown();
  QFont chosen = Font("Liberation Serif", 14);
  chosen.setUnderline(true);
  // The reverse case: nothing applied on the way, and the choice made on closing.
  FontDialogs.Answers.push_back({{}, TAnsweredFontDialogs::TChoice{chosen, Qt::blue}});
  Item(w, "mnuFont")->trigger();
  EXPECT_TRUE(w.Memo().font().underline());
  EXPECT_EQ(w.Memo().FontColor(), QColor(Qt::blue));
  ASSERT_TRUE(Close());

  // Destroys the first window, so w must not be used from here on. Start is called directly
  // because StartShown would write the settings again.
  Window.reset();
  TMainKelvo98& again = Start();
  const QFont font = again.Memo().font();
  EXPECT_EQ(font.family(), "Liberation Serif");
  EXPECT_EQ(font.pointSize(), 14);
  EXPECT_TRUE(font.bold());
  EXPECT_FALSE(font.underline());
  EXPECT_EQ(again.Memo().FontColor(), QColor(Qt::blue));
}

TEST_F(DisplaySettings, BackgroundColourShowsInTheTextAreaAndBehindIt) {
  TMainKelvo98& w = StartShown();
  // One answer for each of the two dialogs opened below: yellow for the button, a cancel for the
  // menu item.
  ColorDialogs.Answers = {QColor(Qt::yellow), std::nullopt};
  Button(w, "SpeedButtonColor")->click();
  EXPECT_EQ(ColorDialogs.Given[0], QColor(Qt::white));
  EXPECT_EQ(w.Memo().Color(), QColor(Qt::yellow));
  // With the text area hidden, SwitchMemo is what remains in view, so it has to carry the same
  // background.
  w.Memo().hide();
  EXPECT_TRUE(w.findChild<QPlainTextEdit*>("SwitchMemo")->isVisible());
  EXPECT_EQ(w.findChild<QPlainTextEdit*>("SwitchMemo")->palette().color(QPalette::Base),
            QColor(Qt::yellow));
  w.Memo().show();

  Item(w, "mnuBackcolor")->trigger();  // cancelled
  EXPECT_EQ(w.Memo().Color(), QColor(Qt::yellow));
  EXPECT_EQ(w.findChild<QPlainTextEdit*>("SwitchMemo")->palette().color(QPalette::Base),
            QColor(Qt::yellow));
}

TEST_F(DisplaySettings, ColourTipsAreThreeLines) {
  TMainKelvo98& w = StartShown();
  Item(w, "mnuColorHints")->trigger();
  ASSERT_EQ(Boxes.Boxes().size(), 1u);
  EXPECT_EQ(Boxes.Boxes()[0].Type, mtInformation);
  // The message separates its lines with a bare CR, so splitting there gives the three lines.
  EXPECT_EQ(Boxes.Boxes()[0].Text.split('\r'),
            QStringList({"Text areas may not display all shadings shown in",
                         "color dialog box.  Try various backcolor choices",
                         "and select one that produces a uniform backcolor."}));
}

TEST_F(DisplaySettings, HiddenToolbarAndStatusBarStayHiddenAfterARestart) {
  TMainKelvo98& w = StartShown();
  const int textHeight = w.Memo().height();
  Item(w, "mnuToolbar")->trigger();
  Item(w, "mnuStatusbar")->trigger();
  // The layout reacts to the hidden bars through events; without this the height compared below
  // could still be the old one.
  QApplication::processEvents();
  EXPECT_FALSE(w.findChild<QWidget*>("pnlSpeedBar")->isVisible());
  EXPECT_FALSE(w.findChild<QStatusBar*>("StatusBar1")->isVisible());
  EXPECT_GT(w.Memo().height(), textHeight);  // the text area fills the room
  ASSERT_TRUE(Close());

  Window.reset();
  TMainKelvo98& again = Start();
  EXPECT_FALSE(Item(again, "mnuToolbar")->isChecked());
  EXPECT_FALSE(Item(again, "mnuStatusbar")->isChecked());
  // This window has not been shown by the test, and isVisible() is false for every child of a
  // hidden window. isHidden() is true only if the bar itself was hidden.
  EXPECT_TRUE(again.findChild<QWidget*>("pnlSpeedBar")->isHidden());
  EXPECT_TRUE(again.findChild<QStatusBar*>("StatusBar1")->isHidden());
}

}  // namespace
