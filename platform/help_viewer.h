#pragma once

#include <QWidget>

#include "help_file.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTextBrowser;

// The help window: a contents list and a keyword index beside the page
// shown, with Contents, Index and Back buttons. Links move between topics.
// It shows a help file that has been read already; it never reads files.
// Escape closes it.
class THelpViewer : public QWidget {
  Q_OBJECT

 public:
  explicit THelpViewer(QWidget* parent = nullptr);

  void SetHelpFile(THelpFile help);
  const THelpFile& HelpFile() const { return FHelp; }

  // Each shows the window and brings it to the front; the first showing
  // centres it over the active window.
  void ShowTopic(const QString& id);  // an unknown id shows the contents
  void ShowContents();
  // The index, its search line focused and empty, ready for the first letters.
  void ShowIndex();

  QString CurrentTopic() const { return FCurrent; }

  QTabWidget* tabs = nullptr;
  QListWidget* lstContents = nullptr;
  QLineEdit* edtKeyword = nullptr;
  QListWidget* lstKeywords = nullptr;
  QPushButton *btnDisplay = nullptr, *btnContents = nullptr, *btnIndex = nullptr,
              *btnBack = nullptr;
  QTextBrowser* txtTopic = nullptr;
  QSplitter* splitter = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FitListsToEntries();
  void PlaceOver(const QWidget* anchor);
  void Present();
  void Display(const QString& id, bool remember);
  void Back();
  void KeywordTyped(const QString& text);
  void DisplayKeyword();

  THelpFile FHelp;
  std::vector<THelpIndexEntry> FIndex;
  QString FCurrent;
  QStringList FHistory;
  bool FPlaced = false;
  bool FMovingInList = false;
};
