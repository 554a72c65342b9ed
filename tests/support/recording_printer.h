#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <functional>
#include <vector>

#include "printer.h"

// A printer that keeps every text with its position, font and colour, page by
// page and job by job. Metrics are simple numbers so positions can be checked
// as numbers: a text is CharWidth dots per character wide and LineHeight dots
// high. The page defaults to a letter page at 300 dpi.
class TRecordingPrinter : public TPrinter {
 public:
  struct TText {
    int X, Y;
    QString Text;
    QFont Font;
    QColor Color;
  };
  using TPage = std::vector<TText>;
  struct TJob {
    QString Title;
    QString DocumentName;
    int Copies = 1;
    std::vector<TPage> Pages;
    bool Ended = false;
    bool Aborted = false;
  };

  int Width = 2550, Height = 3300;
  TPrinterOrientation Orient = poPortrait;
  int CharWidth = 25;
  int LineHeight = 50;
  int CopyCount = 1;
  // Called after each new page has started, as the real printer processes
  // window messages then: a test presses Cancel here.
  std::function<void(int pageNumber)> OnNewPage;
  // BeginDoc fails when set.
  bool FailBeginDoc = false;
  // NewPage fails when it would start this page number (0: never).
  int FailOnPage = 0;
  QString OutputFile;      // what OutputFileName reports
  bool ToFile = false;     // what PrintsToFile reports
  bool NoPrinter = false;  // what NoPrinterInstalled reports

  std::vector<TJob> Jobs;
  int Measured = 0;  // how many texts were measured

  const TJob& LastJob() const { return Jobs.back(); }
  // Every text of the last job, page after page.
  std::vector<TText> AllTexts() const {
    std::vector<TText> all;
    for (const auto& page : LastJob().Pages) all.insert(all.end(), page.begin(), page.end());
    return all;
  }

  int PageWidth() const override { return Width; }
  int PageHeight() const override { return Height; }
  TPrinterOrientation Orientation() const override { return Orient; }
  int Copies() const override { return CopyCount; }
  void SetCopies(int copies) override { CopyCount = copies; }
  void SetFont(const QFont& font) override { FFont = font; }
  void SetFontColor(const QColor& color) override { FColor = color; }
  int TextWidth(const QString& text) const override {
    ++const_cast<TRecordingPrinter*>(this)->Measured;
    return static_cast<int>(text.size()) * CharWidth;
  }
  int TextHeight(const QString&) const override { return LineHeight; }
  QString OutputFileName() const override { return OutputFile; }
  bool PrintsToFile() const override { return ToFile || NoPrinter; }
  bool NoPrinterInstalled() const override { return NoPrinter; }

 protected:
  void DoBeginDoc() override {
    if (FailBeginDoc) throw TEPrinter("no printer");
    Jobs.push_back({Title(), DocumentName(), CopyCount, {TPage{}}, false, false});
  }
  void DoNewPage() override {
    if (FailOnPage == PageNumber() + 1) throw TEPrinter("paper jam");
    Jobs.back().Pages.emplace_back();
    if (OnNewPage) OnNewPage(PageNumber() + 1);
  }
  void DoEndDoc() override { Jobs.back().Ended = true; }
  void DoAbort() override { Jobs.back().Aborted = true; }
  void DoTextOut(int x, int y, const QString& text) override {
    Jobs.back().Pages.back().push_back({x, y, text, FFont, FColor});
  }

 private:
  QFont FFont;
  QColor FColor = Qt::black;
};
