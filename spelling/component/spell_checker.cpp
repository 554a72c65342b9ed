#include "spell_checker.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextStream>

#include "application.h"
#include "dictionary_access.h"
#include "memo_buffer.h"
#include "messages.h"
#include "msword_dialog.h"
#include "qstring_conversion.h"
#include "rich_edit.h"
#include "screen.h"
#include "spelling_engine.h"
#include "word_count_form.h"
#include "wordperfect_dialog.h"
#include "wordpro_dialog.h"

namespace {

QString AsciiLower(QString text) {
  for (QChar& c : text)
    if (c >= 'A' && c <= 'Z') c = QChar(c.unicode() - 'A' + 'a');
  return text;
}

QString Table(const TLanguageTexts& table, TLanguages language) {
  return QString::fromUtf8(table[language]);
}

// A message template with one %s.
QString Format(const TLanguageTexts& table, TLanguages language, const QString& word) {
  QString text = Table(table, language);
  const int at = text.indexOf("%s");
  if (at >= 0) text.replace(at, 2, word);
  return text;
}

std::string FilePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The words that pass while the text is scanned, shown in the dialog. A long
// text passes words far faster than a screen can show them, and painting
// (and laying out) each one would cost many times the check itself, so the
// dialog is given the current word once a frame, and always before the check
// waits for the user or ends, so what it shows then is the last word passed.
// Painting itself is never switched off: a top-level window whose updates are
// disabled when its paint comes due keeps its dirty region without a pending
// paint, and every later change then waits for an outside event (an expose)
// before it reaches the screen.
class TProgressDisplay {
 public:
  TProgressDisplay(TAbsSpellDialog* dialog, const QString& status)
      : FDialog(dialog), FStatus(status) {}
  ~TProgressDisplay() { Flush(); }
  TProgressDisplay(const TProgressDisplay&) = delete;
  TProgressDisplay& operator=(const TProgressDisplay&) = delete;

  // A word (OEM) passed; shown at the next frame.
  void Passed(const std::string& word) {
    FWord = word;
    FPending = true;
  }
  // Before events are processed during the scan: the word, if a frame is due.
  void Pass() {
    if (FFrame.isValid() && !FFrame.hasExpired(kFrameMs)) return;
    FFrame.start();
    Flush();
  }
  // The last passed word on show.
  void Flush() {
    TAbsSpellDialog* const dialog = FDialog;
    if (!dialog || !FPending) return;
    FPending = false;
    const QString text = OemWordToText(FWord);
    dialog->SetStatusText(FStatus);
    dialog->SetBadWord(text);
    dialog->SetReplacement(text);
  }

 private:
  static constexpr int kFrameMs = 16;

  QPointer<TAbsSpellDialog> FDialog;
  const QString FStatus;
  std::string FWord;
  bool FPending = false;
  QElapsedTimer FFrame;
};

// The dialog of `style`, made in the checker's `font`; a value that names no
// style gets the first, so that there is always a dialog.
TAbsSpellDialog* NewDialog(TDialogTypes style, QWidget* owner, const TServices& services,
                           const QFont& font) {
  switch (style) {
    case dtMSWord:
      return new TMSSpellDlg(owner, services, font);
    case dtWordPro96:
      return new TW96SpellDlg(owner, services, font);
    case dtWordPerfect:
      break;
  }
  return new TWPSpellDlg(owner, services, font);
}

}  // namespace

int IndexOfText(const QStringList& list, const QString& word) {
  for (int i = 0; i < list.size(); ++i)
    if (list[i].compare(word, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

QString FindFileAnyCase(const QString& folder, const QString& name) {
  const QString exact = folder + name;
  if (QFileInfo(exact).isFile()) return exact;
  if (name.contains('/')) return QString();
  const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
  for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return folder + entry;
  return QString();
}

TSpellDlg::TSpellDlg(QWidget* owner, const TServices& services)
    : QObject(owner), FOwner(owner), FServices(services) {
  FFont = QFont("MS Sans Serif");
  FFont.setPointSize(8);
  FFont.setBold(true);
  SetSuggestions(10);
}

TSpellDlg::~TSpellDlg() {
  FreeDictionary();
  HideDialog();
}

void TSpellDlg::SetAccentIcons(TAccentSet value) {
  FAccentIcons = value;
  if (TAbsSpellDialog* const dialog = FDialog) dialog->ShowAccentIcons(value);
}

void TSpellDlg::SetDialogStyle(TDialogTypes value) {
  // The same style again keeps its dialog; each showing gives it the glyphs
  // and the font anew.
  if (value == FDialogStyle) return;
  delete FDialog.data();
  FDialogStyle = value;
}

TAbsSpellDialog* TSpellDlg::Dialog() {
  // Made at its first use, not with the component: a form of this size costs
  // the start-up dearly, and most sessions never check their spelling.
  if (TAbsSpellDialog* const made = FDialog) return made;
  TAbsSpellDialog* const dialog = NewDialog(FDialogStyle, FOwner, FServices, FFont);
  FDialog = dialog;
  // NewDialog made it in the checker's font already.
  if (!ShowGlyphs) dialog->RemoveGlyphs();
  dialog->ShowAccentIcons(FAccentIcons);
  dialog->SuggestionCount = static_cast<quint8>(FSuggestions);
  dialog->HelpContext = FHelpContext;
  dialog->SetLanguage(FLabelLanguage);
  return dialog;
}

void TSpellDlg::SetDictionaryType(TLanguages value) {
  FDictionaryType = value;
  if (value == lgSpanish) FAccentIcons |= AccentBit(acSpanish);
}

void TSpellDlg::SetExclusionList(const QString& value) {
  FExclusionList = value;
  if (SpellDictionary) SpellDictionary->OpenExclusionList(FilePath(value));
}

void TSpellDlg::SetHelpContext(int value) {
  FHelpContext = value;
  if (TAbsSpellDialog* const dialog = FDialog) dialog->HelpContext = value;
}

void TSpellDlg::SetLabelLanguage(TLanguages value) {
  FLabelLanguage = value;
  if (TAbsSpellDialog* const dialog = FDialog) dialog->SetLanguage(value);
}

void TSpellDlg::SetSuggestions(int value) {
  if (value == 0) {
    FServices.Boxes->MessageDlg("Invlid number of suggestions.", mtInformation, mbOK);
    value = 1;
  }
  FSuggestions = qBound(1, value, 255);
  if (TAbsSpellDialog* const dialog = FDialog)
    dialog->SuggestionCount = static_cast<quint8>(FSuggestions);
}

void TSpellDlg::CancelCheck() {
  if (FChecking) FCancelled = true;
}

void TSpellDlg::SetCaption(const QString& text) { Dialog()->setWindowTitle(text); }

TCheckResult TSpellDlg::CheckEdit(QWidget* control) {
  auto* edit = qobject_cast<TRichEdit*>(control);
  if (edit == nullptr) {
    FServices.Boxes->MessageDlg("Error : Unknown control.", mtError, mbOK);
    return crNoCorrection;
  }
  if (FChecking) return crStopped;
  FChecking = true;
  FCancelled = false;
  const int selStart = edit->SelStart();
  const int selLength = edit->SelLength();
  const bool hideSelection = edit->HideSelection();
  edit->SetHideSelection(false);
  const auto restore = [&] {
    edit->SetSelStart(selStart);
    edit->SetSelLength(selLength);
    edit->SetHideSelection(hideSelection);
    FChecking = false;
  };
  try {
    TCEBuffer buffer(edit, *FServices.Boxes);
    const TCheckResult result = CheckBuffer(buffer);
    restore();
    return result;
  } catch (...) {
    SetCursor(Qt::ArrowCursor);
    HideDialog();
    restore();
    throw;
  }
}

TCheckResult TSpellDlg::CheckBuffer(TAbsBuffer& buffer) {
  const bool wasModified = buffer.GetModified();
  buffer.SetModified(false);
  buffer.SkipTags = SupportHTML;
  if (!PrepareDictionary()) return crStopped;

  // The dialog is held weakly: it is read once for each stretch of code that runs
  // no events, and is taken as closed once gone.
  TAbsSpellDialog* dialog = Dialog();
  if (ForceModal && !FDisabledWindows) {
    // Every other window of the application is blocked while the dialog is up.
    dialog->hide();
    dialog->setWindowModality(Qt::ApplicationModal);
    FDisabledWindows = true;
  }
  ShowDialog();
  dialog->Action = saNone;
  dialog->ClearSuggestions();

  const TLanguages l = FLabelLanguage;
  bool changed = false;
  bool noCorrections = true;
  int lastAction = saNone;
  std::string word;
  TProgressDisplay progress(FDialog, Table(WordFoundLabels, l));
  for (;;) {
    progress.Pass();
    ProcessMessages();
    SetCursor(Qt::WaitCursor);
    if (!FDialog || FCancelled) {
      HideDialog();
      lastAction = saClose;
      break;
    }
    if (buffer.GetModified()) {
      changed = true;
      buffer.LoadText();
      buffer.BackToWordStart();
    } else if (buffer.Stale()) {
      // Another text came in unmodified (a file opened meanwhile): the scan
      // goes on in it, not in the old copy.
      buffer.LoadText();
      buffer.BackToWordStart();
    }
    buffer.GetNextWord(word);
    if (word.size() > TAbsBuffer::MaxWordLength) word.resize(TAbsBuffer::MaxWordLength);

    if (word.size() > 1 && !buffer.IsNumber && !IsKnownWord(word)) {
      const QString text = OemWordToText(word);
      const QString lower = AsciiLower(text);
      const int change = IndexOfText(ChangeFromList, lower);
      if (change >= 0) {
        buffer.SelectWord();
        buffer.ReplaceWord(ChangeToList[change].toStdString());
      } else if (IndexOfText(IgnoreAllList, lower) < 0) {
        progress.Flush();
        SetCursor(Qt::ArrowCursor);
        RevealControl(buffer.Edit);
        buffer.SelectWord();
        if ((dialog = FDialog) && dialog->isHidden()) ShowDialog();
        if (AutoShift) ShiftDialog(buffer.CaretScreenY());
        ProcessMessages();
        if ((dialog = FDialog)) {
          dialog->SetStatusText(Table(NotFoundLabels, l));
          dialog->SetBadWord(text);
          dialog->SetReplacement(text);
        }
        ProcessMessages();
        if ((dialog = FDialog)) {
          if (AutoSuggest) dialog->ShowSuggestions();
          dialog->Action = saNone;
          dialog->FocusReplacement();
          // The user decides on what the screen shows: the word goes there now,
          // not whenever a later event gets round to painting it.
          dialog->PaintNow();
        }

        emit WaitingForUser();
        bool wasActive = false;
        while ((dialog = FDialog) && !FCancelled && dialog->Action == saNone &&
               dialog->isVisible()) {
          // Brought to the front whenever the application becomes active; a
          // raise on every pass would feed the loop its own window events.
          const bool active = QGuiApplication::applicationState() == Qt::ApplicationActive;
          if (active && !wasActive) dialog->raise();
          wasActive = active;
          QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        lastAction = (dialog = FDialog) && !FCancelled && dialog->isVisible() ? dialog->Action
                                                                              : int(saClose);
        ActOn(lastAction, buffer, word, changed, noCorrections);
        if (lastAction == saClose) break;
      }
      if ((dialog = FDialog)) dialog->ClearSuggestions();
    } else {
      if (!word.empty()) progress.Passed(word);
      progress.Pass();
      ProcessMessages();
      if ((dialog = FDialog) && dialog->Action == saClose) {
        HideDialog();
        lastAction = saClose;
        break;
      }
      if (word.empty()) break;
    }
  }

  progress.Flush();
  SetCursor(Qt::ArrowCursor);
  buffer.SetModified(changed || wasModified);
  SaveUserWords();
  TCheckResult result = crStopped;
  QString message;
  if (lastAction != saClose) {
    result = noCorrections ? crNoCorrection : crCorrected;
    message = Table(noCorrections ? NoErrorsMessages : CompletedMessages, l);
  }
  if (ReportEachCheck) {
    if (ShowCompletedDialog && !message.isEmpty())
      FServices.Boxes->MessageDlg(message, mtInformation, mbOK);
    HideDialog();
  }
  return result;
}

void TSpellDlg::ActOn(int action, TAbsBuffer& buffer, const std::string& word, bool& changed,
                      bool& noCorrections) {
  const QString text = OemWordToText(word);
  switch (action) {
    case saReplace:
    case saReplaceAll: {
      changed = true;
      noCorrections = false;
      TAbsSpellDialog* const dialog = FDialog;
      if (!dialog) break;
      const QString replacement = dialog->GetReplacement();
      if (AsciiLower(replacement) == AsciiLower(text)) break;
      if (action == saReplaceAll) {
        ChangeFromList << AsciiLower(text);
        ChangeToList << replacement;
      }
      buffer.ReplaceWord(replacement.toStdString());
      dialog->SetReplacement(QString());
      break;
    }
    case saAdd:
      if (IsKnownWord(word)) {
        FServices.Boxes->MessageDlg(Format(AlreadyAddedMessages, FLabelLanguage, text),
                                    mtInformation, mbOK);
      } else {
        const QString prompt = Format(AddWordPrompts, FLabelLanguage, text);
        if (SpellDictionary &&
            (!ConfirmAdd ||
             FServices.Boxes->MessageDlg(prompt, mtConfirmation, mbYes | mbNo) == mrYes) &&
            SpellDictionary->AddWord(word)) {
          if (FUnsavedFile != SpellDictionary->UserDictFileName) FUnsavedWords.clear();
          FUnsavedWords.push_back(word);
          FUnsavedFile = SpellDictionary->UserDictFileName;
        }
      }
      // The boxes above ran events: the dialog may be gone meanwhile.
      if (TAbsSpellDialog* const dialog = FDialog) dialog->FocusReplacement();
      break;
    case saSkipAll:
      IgnoreAllList << AsciiLower(text);
      break;
    case saClose:
      HideDialog();
      break;
    default:
      break;
  }
}

void TSpellDlg::SaveUserWords() {
  if (!SpellDictionary) return;
  try {
    SpellDictionary->SaveUserDictionary();
    FUnsavedWords.clear();
  } catch (const std::exception& e) {
    // The old file stays as it was: the engine replaces it only when complete.
    FServices.Boxes->MessageDlg(QString::fromStdString(e.what()), mtError, mbOK);
  }
}

bool TSpellDlg::IsKnownWord(const std::string& oemWord) {
  if (!SpellDictionary) LoadDictionary();
  return SpellDictionary && SpellDictionary->IsValidWord(oemWord);
}

bool TSpellDlg::PrepareDictionary() {
  if (LoadDictionary()) return true;
  FServices.Boxes->MessageDlg("Error opening dictionary " + DictionaryPath + DictionaryName,
                              mtError, mbOK);
  CloseAll();
  return false;
}

bool TSpellDlg::LoadDictionary() {
  if (DictionaryName.isEmpty())
    DictionaryName = QString::fromUtf8(LanguageNames[FDictionaryType]).toUpper() + ".DCT";
  // The folder is not upper-cased: file names are matched by FindFileAnyCase.
  if (DictionaryPath.compare("APPLICATIONPATH", Qt::CaseInsensitive) == 0)
    DictionaryPath = ExeFolder();
  else if (!DictionaryPath.isEmpty() && !DictionaryPath.endsWith('/') &&
           !DictionaryPath.endsWith('\\'))
    DictionaryPath += '/';
  if (!SpellDictionary)
    SpellDictionary = std::make_unique<TDictionary>([this](const std::string& text) {
      FServices.Boxes->MessageDlg(QString::fromStdString(text), mtError, mbOK);
    });
  QString file = FindFileAnyCase(DictionaryPath, DictionaryName);
  if (file.isEmpty()) file = DictionaryPath + DictionaryName;
  if (!SpellDictionary->OpenDictionary(FilePath(file))) {
    SpellDictionary.reset();
    return false;
  }
  SpellDictionary->OpenUserDictionary(FilePath(UserDictionary));
  if (SpellDictionary->UserDictFileName == FUnsavedFile)
    for (const std::string& word : FUnsavedWords) SpellDictionary->AddWord(word);
  if (!FExclusionList.isEmpty()) SpellDictionary->OpenExclusionList(FilePath(FExclusionList));
  if (!AutoCorrectList.isEmpty()) LoadAutoCorrectList();
  return true;
}

void TSpellDlg::LoadAutoCorrectList() {
  QString fileName = AutoCorrectList;
  if (!QFileInfo(fileName).isFile()) fileName = DictionaryPath + AutoCorrectList;
  QFile file(fileName);
  if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    FServices.Boxes->MessageDlg(AutoCorrectList + " file not found.", mtError, mbOK);
    return;
  }
  QTextStream in(&file);
  while (!in.atEnd()) {
    const QString line = in.readLine().left(255);
    const int eq = line.indexOf('=');
    if (eq < 0) continue;
    const QString left = line.left(eq), right = line.mid(eq + 1);
    if (left.isEmpty() || right.isEmpty()) continue;
    ChangeFromList << left;
    ChangeToList << right;
  }
}

void TSpellDlg::CloseAll() {
  if (FDialog) HideDialog();
  FreeDictionary();
}

void TSpellDlg::FreeDictionary() { SpellDictionary.reset(); }

void TSpellDlg::ShowDialog() {
  const int screenWidth = FServices.Screen ? FServices.Screen->Width() : 0;
  TAbsSpellDialog* const dialog = Dialog();
  dialog->move(screenWidth / 2 - dialog->width() / 2, dialog->y());
  if (AutoShift) ShiftDialog(10);
  dialog->show();
  if (!ShowGlyphs) dialog->RemoveGlyphs();
  dialog->SetFormFont(FFont);
}

void TSpellDlg::ShiftDialog(int y) {
  if (y == 0 || !FServices.Screen) return;
  TAbsSpellDialog* const dialog = Dialog();
  const int screenHeight = FServices.Screen->Height();
  const int oldTop = dialog->y();
  const int top = screenHeight / 2 < y ? 10 : screenHeight - dialog->height() - 10;
  if (top == oldTop) return;
  dialog->move(dialog->x(), top);
  const QPoint pointer = FServices.Screen->CursorPos();
  FServices.Screen->SetCursorPos(QPoint(pointer.x(), pointer.y() + top - oldTop));
}

void TSpellDlg::HideDialog() {
  TAbsSpellDialog* const dialog = FDialog;
  if (!dialog) return;
  try {
    if (FDisabledWindows) {
      dialog->hide();
      dialog->setWindowModality(Qt::NonModal);
      FDisabledWindows = false;
    }
    if (dialog->isVisible()) dialog->close();
  } catch (...) {
    // Closing the dialog must never stop the caller.
  }
}

void TSpellDlg::RevealControl(QWidget* control) {
  for (QWidget* page = control; page != nullptr; page = page->parentWidget()) {
    QWidget* parent = page->parentWidget();
    if (parent == nullptr) break;
    if (auto* stack = qobject_cast<QStackedWidget*>(parent)) {
      if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
        tabs->setCurrentWidget(page);
      else
        stack->setCurrentWidget(page);
    }
    if (parent->isVisible()) break;
  }
}

TCheckResult TSpellDlg::CheckAllEdits(QWidget* owner, bool showMessage) {
  TCheckResult result = crNoCorrection;
  ReportEachCheck = false;
  for (TRichEdit* edit : owner->findChildren<TRichEdit*>()) {
    const TCheckResult one = CheckEdit(edit);
    if (one == crStopped) {
      result = crStopped;
      break;
    }
    if (one == crCorrected) result = crCorrected;
  }
  ReportEachCheck = true;
  HideDialog();
  FreeDictionary();
  if (showMessage && result != crStopped)
    FServices.Boxes->MessageDlg(
        Table(result == crNoCorrection ? NoErrorsMessages : CompletedMessages, FLabelLanguage),
        mtInformation, mbOK);
  return result;
}

void TSpellDlg::CountEditWords(QWidget* control, int& words, int& unique) {
  words = unique = 0;
  auto* edit = qobject_cast<TRichEdit*>(control);
  if (edit == nullptr) {
    FServices.Boxes->MessageDlg("Error : Unknown control.", mtError, mbOK);
    return;
  }
  if (!FWordForm) FWordForm = new TWordForm(FOwner);
  TCEBuffer buffer(edit, *FServices.Boxes);
  buffer.CountWords(words, unique, *FWordForm);
}

void TSpellDlg::CheckTypedWord(QWidget* control, bool autoCorrect, int key) {
  auto* edit = qobject_cast<TRichEdit*>(control);
  if (edit == nullptr || (key != 13 && key != 32)) return;
  // GetWordBeforeCaret: the run of word characters that ends at the caret.
  const int end = edit->SelStart();
  const QString text = edit->GetTextBuf();
  int start = end;
  while (start > 0 && InWordChars(ToOemText(text.mid(start - 1, 1))[0])) --start;
  const QString typed = text.mid(start, end - start);
  if (typed.isEmpty()) return;
  if (autoCorrect) {
    const int change = IndexOfText(ChangeFromList, typed);
    if (change >= 0) {
      edit->SetSelStart(start);
      edit->SetSelLength(end - start);
      edit->SetSelText(ChangeToList[change]);
      return;
    }
  } else if (IsKnownWord(ToOemText(typed))) {
    return;
  }
  WordTyped(typed);
}

void TSpellDlg::ProcessMessages() {
  if (FServices.Application)
    FServices.Application->ProcessMessages();
  else
    QCoreApplication::processEvents();
}

void TSpellDlg::SetCursor(Qt::CursorShape shape) {
  if (FServices.Screen) FServices.Screen->SetCursor(shape);
}

QString TSpellDlg::ExeFolder() const {
  const QString exe = FServices.Application ? FServices.Application->ExeName() : QString();
  const QString folder =
      exe.isEmpty() ? QCoreApplication::applicationDirPath() : QFileInfo(exe).absolutePath();
  return folder.endsWith('/') ? folder : folder + '/';
}
