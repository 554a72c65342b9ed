/*
 * Turns a page size in device dots into margins, a text area and page counts, as pure functions
 * without shared state.
 */
#include "page_geometry.h"

#include <cmath>

int Nearest(double x) {
  const double down = std::floor(x);
  const double fraction = x - down;
  double result = down;
  // A tie goes up only from an odd floor: 2.5 gives 2, 3.5 gives 4.
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(down, 2.0) != 0.0)) result = down + 1;
  return static_cast<int>(result);
}

TPageInchUnits GetPageInchUnits(int pageWidth, int pageHeight, bool landscape) {
  const double across = landscape ? 11.0 : 8.5;
  const double down = landscape ? 8.5 : 11.0;
  return {Nearest(pageWidth / across), Nearest(pageHeight / down)};
}

TPageGeometry PageGeometry(int pageWidth, int pageHeight, bool landscape) {
  TPageGeometry g;
  g.PageWidth = pageWidth;
  g.PageHeight = pageHeight;
  g.Inch = GetPageInchUnits(pageWidth, pageHeight, landscape);
  // A portrait page of 5100 by 6600 dots has 600 to the inch: q = 150, L = 300, W = 4350, T = 450,
  // U = 5700.
  g.q = Nearest(g.Inch.V * 0.25);
  g.L = Nearest(g.Inch.H * 0.5);
  g.W = pageWidth - 3 * Nearest(g.Inch.H * 0.25) - g.L;
  g.T = 3 * g.q;
  g.U = pageHeight - 6 * g.q;
  return g;
}

int LinesPerPage(int textAreaHeight, int lineHeight) {
  if (lineHeight <= 0) return 0;
  // Rounded, not cut, so the last line may pass the text area by up to half its height: 5700 / 110
  // gives 52 lines, 5720 dots.
  const int n = Nearest(static_cast<double>(textAreaHeight) / lineHeight);
  return n > 0 ? n : 0;
}

int PageTotal(int lineCount, int linesPerPage) {
  // Rounds up: 101 lines at 50 a page give 150 / 50 = 3.
  return (lineCount + linesPerPage - 1) / linesPerPage;
}

int CentredX(int pageWidth, int textWidth) { return (pageWidth - textWidth) / 2; }
