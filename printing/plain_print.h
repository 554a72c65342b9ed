#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class TPrinter;

// The plain prints: no margins, title, page numbers or progress window.
// Printer failures are TEPrinter and reach the caller; a job a failure
// interrupts is aborted first, so the printer is ready for the next print.

// The editing control's own print operation: sets the printer's job title to
// `title` and prints `text` as one job on pages the size of the printable
// area, long lines wrapped at the page width, in `font` and `color` (white
// prints black, as it would be invisible on paper).
void PrintMemoText(TPrinter& printer, const QString& text, const QFont& font, const QColor& color,
                   const QString& title);

// Prints `selected` followed by one line end through the printer's text
// device, in `font` and the colour PrintColor gives.
void PrintSelectionText(TPrinter& printer, const QString& selected, const QFont& font,
                        const QColor& color, bool forceMonoColor);

// An empty job, so the printer feeds one sheet.
void EjectPage(TPrinter& printer);
