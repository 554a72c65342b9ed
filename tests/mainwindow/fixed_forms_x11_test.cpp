// The forms of fixed size in the desktop fonts people use (10 to 14 points,
// and twice the scale): every label's and button's text shows whole, inside
// its form, and a form whose text fits keeps its size. Each form is also
// left beside the test as fixed-form-SIZE-NAME.png, taken from the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>
#include <functional>
#include <memory>

#include "abort_print_form.h"
#include "about_box.h"
#include "doubles.h"
#include "msword_dialog.h"
#include "on_screen.h"
#include "recording_printer.h"
#include "splash_form.h"
#include "test_services.h"
#include "wordperfect_dialog.h"
#include "wordpro_dialog.h"

namespace {

// Where the drawn text of a control goes beyond the control or its parents:
// "Name: text" for each.
QStringList CutTexts(const QWidget& form) {
  QStringList cut;
  const auto check = [&](const QWidget& control, const QRect& room, QRect drawn) {
    // A line's ink, not its box: the box holds room for accents and
    // descenders that the text may not have.
    const QString text = control.property("text").toString().remove('&');
    if (!text.contains('\n')) {
      const QFontMetrics metrics = control.fontMetrics();
      const QRect ink = metrics.tightBoundingRect(text);
      drawn =
          QRect(drawn.left() + std::max(0, ink.left()), drawn.top() + metrics.ascent() + ink.top(),
                std::min(drawn.width(), ink.width()), ink.height());
    }
    bool whole = room.contains(drawn);
    for (const QWidget* w = &control; whole && w != &form; w = w->parentWidget())
      whole = w->parentWidget()->rect().contains(w->geometry());
    if (!whole)
      cut << QStringLiteral("%1 %2 in %3")
                 .arg(control.property("text").toString())
                 .arg(QString::fromStdString(::testing::PrintToString(drawn)))
                 .arg(QString::fromStdString(::testing::PrintToString(room)));
  };
  for (const QLabel* label : form.findChildren<QLabel*>()) {
    if (label->text().isEmpty() || !label->isVisibleTo(&form)) continue;
    const QRect room = label->contentsRect();
    const int flags =
        int(label->alignment()) | Qt::TextShowMnemonic | (label->wordWrap() ? Qt::TextWordWrap : 0);
    check(*label, room, label->fontMetrics().boundingRect(room, flags, label->text()));
  }
  for (const QPushButton* button : form.findChildren<QPushButton*>()) {
    if (button->text().isEmpty() || !button->isVisibleTo(&form)) continue;
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    int width = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
    if (!button->icon().isNull()) width += button->iconSize().width();
    const QRect drawn = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                            QSize(width, button->fontMetrics().height()), room);
    check(*button, room, drawn);
  }
  return cut;
}

struct TForm {
  const char* Name;
  QSize Described;
  std::function<std::unique_ptr<QWidget>()> Make;
};

class TFixedFormsTest : public ::testing::Test, protected TTestServices {
 protected:
  void TearDown() override { QApplication::setFont(FDesktopFont); }

  std::vector<TForm> Forms() {
    Screen.ScreenWidth = 1024;
    Screen.ScreenHeight = 768;
    const auto spell = [](auto* dialog) {
      dialog->SetStatusText(QStringLiteral("Not found:"));
      dialog->SetBadWord(QStringLiteral("txet"));
      return std::unique_ptr<QWidget>(dialog);
    };
    return {
        {"about", {329, 221}, [this] { return std::make_unique<TAbtKelvo98>(Screen); }},
        {"printing",
         {TAbortPrint98::ClientWidth, TAbortPrint98::ClientHeight},
         [this] { return std::make_unique<TAbortPrint98>(Printer, Application, "Kelvo98"); }},
        {"splash", {294, 80}, [] { return std::make_unique<TSplash98>("Kelvo98"); }},
        {"wordperfect", {507, 276}, [=] { return spell(new TWPSpellDlg(nullptr, Services)); }},
        {"msword", {512, 242}, [=] { return spell(new TMSSpellDlg(nullptr, Services)); }},
        {"word96", {627, 89}, [=] { return spell(new TW96SpellDlg(nullptr, Services)); }},
    };
  }

  // Every form made in the desktop font of `points` shows all its text.
  void CheckAt(int points, const QString& tag) {
    QFont desktop = FDesktopFont;
    desktop.setPointSize(points);
    QApplication::setFont(desktop);
    for (const TForm& f : Forms()) {
      const std::unique_ptr<QWidget> form = f.Make();
      form->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get())) << f.Name;
      EXPECT_EQ(CutTexts(*form), QStringList())
          << f.Name << " at " << points << " pt " << tag.toStdString();
      EXPECT_GE(form->width(), f.Described.width()) << f.Name;
      EXPECT_GE(form->height(), f.Described.height()) << f.Name;
      EXPECT_LE(form->frameGeometry().width(), 1024) << f.Name;
      EXPECT_LE(form->frameGeometry().height(), 768) << f.Name;
      QCoreApplication::processEvents();
      OnScreen(*form).save(QStringLiteral("fixed-form-%1pt%2-%3.png").arg(points).arg(tag, f.Name));
    }
  }

  TRecordingPrinter Printer;
  const QFont FDesktopFont = QApplication::font();
};

using FixedForms = TFixedFormsTest;

TEST_F(FixedForms, ShowTheirWholeTextInDesktopFontsOf10To14Points) {
  for (int points = 10; points <= 14; ++points) CheckAt(points, "");
}

TEST_F(FixedForms, KeepTheirDescribedSizeWhereTheTextFits) {
  QFont desktop = FDesktopFont;
  desktop.setPointSize(9);
  QApplication::setFont(desktop);
  for (const TForm& f : Forms()) {
    const std::unique_ptr<QWidget> form = f.Make();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get())) << f.Name;
    EXPECT_EQ(form->size(), f.Described) << f.Name;
  }
}

// Twice the scale is set before the application starts: the test runs the
// 10 to 14 point check again in a process of its own.
TEST_F(FixedForms, ShowTheirWholeTextAtTwiceTheScale) {
  if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
    for (int points = 10; points <= 14; ++points) CheckAt(points, "-2x");
    return;
  }
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_SCALE_FACTOR", "2");
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(),
              {"--gtest_filter=FixedForms.ShowTheirWholeTextAtTwiceTheScale"});
  ASSERT_TRUE(child.waitForFinished(60000));
  EXPECT_EQ(child.exitCode(), 0) << child.readAll().toStdString();
}

}  // namespace
