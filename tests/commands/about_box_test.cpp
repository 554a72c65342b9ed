/*
 * Builds the about box against a screen of a chosen size and checks its layout, its texts and how
 * it closes. The screen is passed in, so the results do not depend on the real display.
 */
#include "about_box.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "doubles.h"

// Both limits are exclusive and both must hold: 749x549 is small, but 750x480 and 640x550 are not,
// each failing in one dimension.
TEST(AboutBox, SmallScreenIsNarrowerThan750AndLowerThan550) {
  const struct {
    int Width, Height;
    bool Small;
  } cases[] = {
      {640, 480, true}, {749, 549, true}, {750, 480, false}, {640, 550, false}, {800, 600, false}};
  for (const auto& c : cases) {
    TFixedScreen screen;
    screen.ScreenWidth = c.Width;
    screen.ScreenHeight = c.Height;
    EXPECT_EQ(TAbtKelvo98::IsSmallScreen(screen), c.Small) << c.Width << "x" << c.Height;
  }
}

TEST(AboutBox, LayoutIsCentredAndTheTitleSitsHigherOnASmallScreen) {
  const struct { int Width, Height, TitleTop; } cases[] = {{640, 480, 7}, {800, 600, 12}};
  for (const auto& c : cases) {
    TFixedScreen screen;
    screen.ScreenWidth = c.Width;
    screen.ScreenHeight = c.Height;
    TAbtKelvo98 box(screen);
    EXPECT_EQ(box.size(), QSize(329, 221));
    // Integer division rounds the odd remainders down: at 640x480 the box is at (155, 129), at
    // 800x600 at (235, 189).
    EXPECT_EQ(box.pos(), QPoint((c.Width - 329) / 2, (c.Height - 221) / 2));
    EXPECT_EQ(box.Panel1->geometry(), QRect(10, 10, 310, 147));
    EXPECT_EQ(box.PgmTitle->geometry(), QRect(15, c.TitleTop, 280, 36));
    EXPECT_EQ(box.Version->geometry(), QRect(15, 53, 280, 16));
    EXPECT_EQ(box.OKButton->geometry(), QRect(119, 177, 90, 30));
    for (const auto& [label, top] :
         {std::pair{box.Label1, 76}, {box.Label2, 95}, {box.Label3, 113}})
      EXPECT_EQ(label->geometry(), QRect(15, top, 280, 17));
  }
}

TEST(AboutBox, ShowsNameVersionAndMakerAndClosesWithOK) {
  TFixedScreen screen;
  TAbtKelvo98 box(screen);
  EXPECT_EQ(box.PgmTitle->text(), "Kelvo98");
  EXPECT_TRUE(box.PgmTitle->font().bold());
  EXPECT_EQ(box.PgmTitle->font().pixelSize(), 30);
  EXPECT_EQ(box.Version->text(), "Windows 95/NT Version 1.01");
  for (auto* label : {box.Label1, box.Label2, box.Label3}) EXPECT_FALSE(label->text().isEmpty());
  EXPECT_TRUE(box.OKButton->isDefault());

  box.show();
  QTest::keyClick(&box, Qt::Key_Escape);  // Escape is OK too
  EXPECT_FALSE(box.isVisible());
  // QDialog by default answers Escape with Rejected, so this fails if the box falls back to that.
  EXPECT_EQ(box.result(), QDialog::Accepted);
}
