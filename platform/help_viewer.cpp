#include "help_viewer.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "accessible_names.h"

namespace {

constexpr int kListPaneWidth = 250, kTopicPaneWidth = 510;

// Qt tells screen readers that a plain QWidget is a pane inside a window, even
// when it is a window of its own; the help viewer is said to be a window.
QAccessibleInterface* HelpViewerAccessible(const QString& className, QObject* object) {
  if (className != QLatin1String(THelpViewer::staticMetaObject.className())) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

}  // namespace

THelpViewer::THelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
  static const bool accessible = (QAccessible::installFactory(HelpViewerAccessible), true);
  Q_UNUSED(accessible);
  resize(760, 520);

  btnContents = new QPushButton(tr("&Contents"), this);
  btnIndex = new QPushButton(tr("&Index"), this);
  btnBack = new QPushButton(tr("&Back"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnContents);
  buttons->addWidget(btnIndex);
  buttons->addWidget(btnBack);
  buttons->addStretch();

  tabs = new QTabWidget(this);
  lstContents = new QListWidget(tabs);
  tabs->addTab(lstContents, tr("Contents"));

  auto* indexPage = new QWidget(tabs);
  auto* indexLabel =
      new QLabel(tr("&Type the first few letters of the word you're looking for:"), indexPage);
  indexLabel->setWordWrap(true);
  edtKeyword = new QLineEdit(indexPage);
  indexLabel->setBuddy(edtKeyword);
  lstKeywords = new QListWidget(indexPage);
  btnDisplay = new QPushButton(tr("&Display"), indexPage);
  auto* indexLayout = new QVBoxLayout(indexPage);
  indexLayout->addWidget(indexLabel);
  indexLayout->addWidget(edtKeyword);
  indexLayout->addWidget(lstKeywords, 1);
  indexLayout->addWidget(btnDisplay, 0, Qt::AlignRight);
  tabs->addTab(indexPage, tr("Index"));
  // The lists are named after their tabs.
  lstContents->setAccessibleName(SpokenCaption(tabs->tabText(0)));
  lstKeywords->setAccessibleName(SpokenCaption(tabs->tabText(1)));

  txtTopic = new QTextBrowser(this);
  txtTopic->setOpenLinks(false);

  splitter = new QSplitter(this);
  splitter->addWidget(tabs);
  splitter->addWidget(txtTopic);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({kListPaneWidth, kTopicPaneWidth});

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(splitter, 1);

  connect(btnContents, &QPushButton::clicked, this, &THelpViewer::ShowContents);
  connect(btnIndex, &QPushButton::clicked, this, &THelpViewer::ShowIndex);
  connect(btnBack, &QPushButton::clicked, this, &THelpViewer::Back);
  connect(lstContents, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { Display(item->data(Qt::UserRole).toString(), true); });
  connect(lstContents, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { Display(item->data(Qt::UserRole).toString(), true); });
  // Up, Down and the page keys in the search line move through the list.
  edtKeyword->installEventFilter(this);
  connect(edtKeyword, &QLineEdit::textEdited, this, &THelpViewer::KeywordTyped);
  connect(lstKeywords, &QListWidget::currentRowChanged, this, [this](int row) {
    if (FMovingInList && row >= 0) edtKeyword->setText(lstKeywords->item(row)->text());
  });
  connect(edtKeyword, &QLineEdit::returnPressed, this, &THelpViewer::DisplayKeyword);
  connect(btnDisplay, &QPushButton::clicked, this, &THelpViewer::DisplayKeyword);
  connect(lstKeywords, &QListWidget::itemActivated, this, &THelpViewer::DisplayKeyword);
  connect(txtTopic, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    if (url.scheme() == QLatin1String("topic")) Display(url.path(), true);
  });
}

void THelpViewer::SetHelpFile(THelpFile help) {
  FHelp = std::move(help);
  FIndex = FHelp.Index();
  FHistory.clear();
  FCurrent.clear();
  setWindowTitle(FHelp.Title);
  lstContents->clear();
  for (const auto& topic : FHelp.Topics) {
    auto* item = new QListWidgetItem(topic.Title, lstContents);
    item->setData(Qt::UserRole, topic.Id);
  }
  lstKeywords->clear();
  for (const auto& entry : FIndex) {
    auto* item = new QListWidgetItem(entry.Keyword, lstKeywords);
    item->setToolTip(FHelp.Find(entry.TopicId)->Title);
  }
  FitListsToEntries();
}

// The lists' pane is made as wide as their longest entry, and the window
// wider by as much, so that every title and keyword shows whole.
void THelpViewer::FitListsToEntries() {
  int widest = 0;
  for (const QListWidget* list : {lstContents, lstKeywords})
    for (int i = 0; i < list->count(); ++i)
      widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->item(i)->text()));
  // Item padding and the frames of the list and the tab page, the scroll bar,
  // and room for the platform style's own margins.
  const int needed = widest + lstKeywords->verticalScrollBar()->sizeHint().width() + 40;
  const int pane = std::max(kListPaneWidth, needed);
  splitter->setSizes({pane, kTopicPaneWidth});
  resize(std::max(width(), pane + kTopicPaneWidth + 30), height());
}

void THelpViewer::ShowTopic(const QString& id) {
  Display(FHelp.Find(id) ? id : QString::fromLatin1(THelpFile::ContentsTopic), true);
  Present();
}

void THelpViewer::ShowContents() {
  tabs->setCurrentIndex(0);
  ShowTopic(QString::fromLatin1(THelpFile::ContentsTopic));
}

void THelpViewer::ShowIndex() {
  if (FCurrent.isEmpty()) Display(QString::fromLatin1(THelpFile::ContentsTopic), true);
  tabs->setCurrentIndex(1);
  edtKeyword->clear();
  lstKeywords->setCurrentRow(lstKeywords->count() > 0 ? 0 : -1);
  Present();
  edtKeyword->setFocus();
}

void THelpViewer::Present() {
  if (!FPlaced) PlaceOver(QApplication::activeWindow());
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

// Centred over the window the help was asked from, or the screen, and kept on
// that screen.
void THelpViewer::PlaceOver(const QWidget* anchor) {
  FPlaced = true;
  if (anchor == this) anchor = nullptr;
  const QScreen* screen = anchor ? anchor->screen() : QApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QPoint centre = anchor ? anchor->frameGeometry().center() : area.center();
  // Not shown yet, the window has no frame: the anchor's frame, drawn by the
  // same window manager, tells how much it will add.
  QMargins decoration;
  if (anchor) {
    const QRect outer = anchor->frameGeometry(), inner = anchor->geometry();
    decoration = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                          outer.right() - inner.right(), outer.bottom() - inner.bottom());
  }
  QRect frame = QRect(QPoint(0, 0), size()).marginsAdded(decoration);
  frame.moveCenter(centre);
  frame.moveRight(std::min(frame.right(), area.right()));
  frame.moveBottom(std::min(frame.bottom(), area.bottom()));
  frame.moveLeft(std::max(frame.left(), area.left()));
  frame.moveTop(std::max(frame.top(), area.top()));
  move(frame.topLeft());
}

void THelpViewer::Display(const QString& id, bool remember) {
  const THelpTopic* topic = FHelp.Find(id);
  if (!topic) return;
  if (remember && !FCurrent.isEmpty() && FCurrent != id) FHistory << FCurrent;
  FCurrent = id;
  txtTopic->setHtml(FHelp.TopicHtml(*topic));
  btnBack->setEnabled(!FHistory.isEmpty());
  for (int i = 0; i < lstContents->count(); ++i)
    if (lstContents->item(i)->data(Qt::UserRole).toString() == id) {
      const QSignalBlocker block(lstContents);
      lstContents->setCurrentRow(i);
    }
}

void THelpViewer::keyPressEvent(QKeyEvent* event) {
  // Escape closes the window, as it closes a dialog.
  if (event->matches(QKeySequence::Cancel))
    close();
  else
    QWidget::keyPressEvent(event);
}

bool THelpViewer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edtKeyword && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
        key == Qt::Key_PageDown) {
      // The line then shows the keyword the list moved to.
      const QScopedValueRollback<bool> moving(FMovingInList, true);
      QCoreApplication::sendEvent(lstKeywords, event);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void THelpViewer::Back() {
  if (FHistory.isEmpty()) return;
  Display(FHistory.takeLast(), false);
}

void THelpViewer::KeywordTyped(const QString& text) {
  const int row = FHelp.IndexPosition(text);
  if (row >= 0) {
    lstKeywords->setCurrentRow(row);
    lstKeywords->scrollToItem(lstKeywords->item(row), QAbstractItemView::PositionAtTop);
  }
}

void THelpViewer::DisplayKeyword() {
  const int row = lstKeywords->currentRow();
  if (row >= 0 && row < static_cast<int>(FIndex.size())) Display(FIndex[row].TopicId, true);
}
