#pragma once

// The page geometry of the formatted print, as plain arithmetic on printer
// device dots. The inch units take every page to be a sheet of 8.5 by 11
// inches (turned for landscape), whatever its real size; margins are in
// quarter inches.

// x rounded to the nearest integer, ties to the even integer.
int Nearest(double x);

struct TPageInchUnits {
  int H = 0;  // dots per horizontal inch
  int V = 0;  // dots per vertical inch
};

TPageInchUnits GetPageInchUnits(int pageWidth, int pageHeight, bool landscape);

struct TPageGeometry {
  int PageWidth = 0;
  int PageHeight = 0;
  TPageInchUnits Inch;
  int q = 0;  // a vertical quarter inch
  int L = 0;  // left edge of every text line
  int W = 0;  // usable width right of L
  int T = 0;  // y of the first text line
  int U = 0;  // height of the text area
  int TitleY() const { return q; }
  int PageLineY() const { return PageHeight - 2 * q; }
  // The widest a line may be: L + W, the page less three quarter inches.
  int WidthLimit() const { return L + W; }
};

TPageGeometry PageGeometry(int pageWidth, int pageHeight, bool landscape);

// N: lines per page for line height LH; 0 when the line height is not positive
// or the font is too tall for one line.
int LinesPerPage(int textAreaHeight, int lineHeight);
// P: pages needed for `lineCount` lines at N a page (N > 0).
int PageTotal(int lineCount, int linesPerPage);
// x that centres a text of `textWidth` on the page: half the rest, truncated.
int CentredX(int pageWidth, int textWidth);
