/*
 * Checks the page arithmetic the formatted print relies on: rounding, the inch units and margins
 * taken from a sheet's size, the lines that fit a page, the page total and centring. The functions
 * are called directly with plain numbers, so no printer is needed. The sheet cases run through one
 * parameterised test, where each row gives a page size and the values expected from it.
 */
#include "page_geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(PageGeometry, NearestRoundsTiesToTheEvenInteger) {
  const struct {
    double X;
    int Expected;
  } cases[] = {{0.5, 0},    {1.5, 2},    {2.5, 2},  {78.5, 78}, {75.5, 76},
               {2.4999, 2}, {2.5001, 3}, {-0.5, 0}, {-1.5, -2}, {300.0, 300}};
  for (const auto& c : cases) EXPECT_EQ(Nearest(c.X), c.Expected) << c.X;
}

struct TGeometryCase {
  const char* Name;
  int PageWidth, PageHeight;
  bool Landscape;
  // The expected values hang together: T = 3 * q, U = PageHeight - 6 * q, PageLineY = PageHeight -
  // 2 * q and W = WidthLimit() - L. For letter300, U = 3300 - 450 = 2850 and W = 2550 - 225 - 150
  // = 2175.
  int H, V, q, L, W, T, U, PageLineY;
  friend void PrintTo(const TGeometryCase& c, std::ostream* os) { *os << c.Name; }
};

class TPageGeometryOfSheetsTest : public testing::TestWithParam<TGeometryCase> {};

using PageGeometryOfSheets = TPageGeometryOfSheetsTest;

TEST_P(PageGeometryOfSheets, GivesInchUnitsMarginsAndTextArea) {
  const auto& c = GetParam();
  const TPageGeometry g = PageGeometry(c.PageWidth, c.PageHeight, c.Landscape);
  EXPECT_EQ(g.Inch.H, c.H);
  EXPECT_EQ(g.Inch.V, c.V);
  EXPECT_EQ(g.q, c.q);
  EXPECT_EQ(g.L, c.L);
  EXPECT_EQ(g.W, c.W);
  EXPECT_EQ(g.T, c.T);
  EXPECT_EQ(g.U, c.U);
  EXPECT_EQ(g.TitleY(), c.q);
  EXPECT_EQ(g.PageLineY(), c.PageLineY);
  EXPECT_EQ(g.WidthLimit(), c.PageWidth - 3 * Nearest(c.H * 0.25));
}

// The lambda makes each Name part of a test name, so a new row needs a unique one of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Pages, PageGeometryOfSheets,
    testing::Values(
        TGeometryCase{"letter300", 2550, 3300, false, 300, 300, 75, 150, 2175, 225, 2850, 3150},
        TGeometryCase{"letter300Landscape", 3300, 2550, true, 300, 300, 75, 150, 2925, 225, 2100,
                      2400},
        // A4 at 300 dpi: the inch units still take the sheet to be 8.5 by 11.
        TGeometryCase{"a4_300", 2480, 3508, false, 292, 319, 80, 146, 2115, 240, 3028, 3348},
        // V = 314, V / 4 = 78.5 rounds down to the even 78.
        TGeometryCase{"quarterInchTieGoesEven", 2550, 3450, false, 300, 314, 78, 150, 2175, 234,
                      2982, 3294},
        // H = 301: H / 2 = 150.5 rounds to 150, H / 4 = 75.25 rounds to 75.
        TGeometryCase{"halfInchTieGoesEven", 2559, 3300, false, 301, 300, 75, 150, 2184, 225, 2850,
                      3150}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST(PageGeometry, LinesPerPageRoundsAndRefusesFontsTooTall) {
  const struct {
    int U, LH, N;
  } cases[] = {{2850, 50, 57},  {2982, 50, 60},  {2840, 28, 101}, {2850, 60, 48}, {2850, 100, 28},
               {2850, 5701, 0}, {2850, 5699, 1}, {2850, 0, 0},    {-10, 50, 0}};
  // The quotient is rounded, not cut: 2982 / 50 = 59.64 gives 60, and the tie 2850 / 100 = 28.5
  // gives the even 28.
  for (const auto& c : cases) EXPECT_EQ(LinesPerPage(c.U, c.LH), c.N) << c.U << "/" << c.LH;
}

TEST(PageGeometry, PageTotalIsTheCeilingAndCentringTruncates) {
  EXPECT_EQ(PageTotal(120, 60), 2);
  EXPECT_EQ(PageTotal(121, 60), 3);
  EXPECT_EQ(PageTotal(102, 101), 2);
  EXPECT_EQ(PageTotal(1, 60), 1);
  EXPECT_EQ(CentredX(2550, 251), 1149);
  EXPECT_EQ(CentredX(2550, 0), 1275);
  EXPECT_EQ(CentredX(100, 301), -100);  // towards zero, as halving does
}

}  // namespace
