#include "memo_buffer.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "messages.h"
#include "qstring_conversion.h"
#include "rich_edit.h"
#include "scan_text.h"

TCEBuffer::TCEBuffer(TRichEdit* edit, TMessageBoxes& boxes)
    : TPCharBuffer(static_cast<QWidget*>(edit)), FControl(edit) {
  OnInvalidWord = [&boxes](const std::string& word) {
    boxes.MessageDlg(FromOemText(InvalidWordMessage(word)), mtError, mbOK);
  };
  FChangeWatch = QObject::connect(edit->document(), &QTextDocument::contentsChange, edit,
                                  [this](int, int, int) { FTextChanged = true; });
  Initialize();
}

TCEBuffer::~TCEBuffer() { QObject::disconnect(FChangeWatch); }

bool TCEBuffer::GetModified() const { return FControl->Modified(); }

void TCEBuffer::SetModified(bool) { FControl->SetModified(GetModified()); }

int TCEBuffer::CaretScreenY() { return FControl->mapToGlobal(QPoint(0, 0)).y(); }

int TCEBuffer::GetBufferSize() const { return FControl->GetTextLen() + 1; }

void TCEBuffer::LoadText() {
  const int length = FControl->GetTextLen();
  if (FTextChanged || length != FSourceLength) {
    TScanText scan = ToScanText(FControl->GetTextBuf());
    FScanLength = static_cast<int>(scan.Oem.size()) + 1;
    Reserve(FScanLength);
    std::memcpy(Buffer.data(), scan.Oem.data(), scan.Oem.size());
    Buffer[scan.Oem.size()] = '\0';
    FStarts = std::move(scan.Starts);
    FSourceLength = length;
    FTextChanged = false;
  }
  TextLength = FScanLength;
}

int TCEBuffer::ControlIndex(int bufferPosition) const {
  const auto at = static_cast<std::size_t>(bufferPosition - 1);
  return FStarts.empty() ? bufferPosition - 1
                         : static_cast<int>(FStarts[std::min(at, FStarts.size() - 1)]);
}

void TCEBuffer::SelectWord() {
  const int start = ControlIndex(WordStart);
  FControl->SetSelStart(start);
  FControl->SetSelLength(ControlIndex(WordEnd) - start);
  FControl->viewport()->repaint();
}

void TCEBuffer::ReplaceWord(const std::string& newWord) {
  ReplaceWord(QString::fromUtf8(newWord.data(), static_cast<qsizetype>(newWord.size())));
}

void TCEBuffer::ReplaceWord(const QString& newWord) {
  // The text may have been changed since the word was read (the user can type
  // in the editor, or open another file, while the dialog waits): the word's
  // old place then holds other characters, which must not be overwritten. The
  // word is left alone and the copy taken again, so the scan goes on from the
  // text as it now stands (whether or not the control counts it as modified).
  const int start = ControlIndex(WordStart), end = ControlIndex(WordEnd);
  if (FTextChanged) {
    const std::string now = ToScanText(FControl->GetTextBuf().mid(start, end - start)).Oem;
    if (now.compare(0, std::string::npos, Buffer.data() + WordStart - 1,
                    static_cast<std::size_t>(WordEnd - WordStart)) != 0) {
      LoadText();
      BackToWordStart();
      return;
    }
  }
  FControl->setFocus();
  SelectWord();
  Position -= WordEnd - WordStart;
  const int lengthBefore = FControl->GetTextLen();
  FControl->SetSelText(newWord);
  const int grown = static_cast<int>(newWord.size()) - (end - start);
  // A replacement the control refuses (the text would pass its maximum
  // length) leaves the word in place: scanning resumes after it, in the
  // copy's positions (the new word scanned as the copy will hold it).
  Position = FControl->GetTextLen() - lengthBefore == grown
                 ? Position + static_cast<int>(ToScanText(newWord).Oem.size())
                 : WordEnd;
  LoadText();
}

QPoint MemoCaretPos(const QPlainTextEdit* memo) {
  const QTextCursor cursor = memo->textCursor();
  const int selStart = cursor.selectionStart();
  const QTextBlock block = memo->document()->findBlock(selStart);
  return QPoint(selStart - block.position(), block.blockNumber());
}

int MemoCaretScreenY(const QPlainTextEdit* memo) {
  const int first = memo->cursorForPosition(QPoint(0, 0)).block().blockNumber();
  const int line = MemoCaretPos(memo).y();
  const QFont& font = memo->font();
  const int pixelsPerInch = memo->logicalDpiY();
  const double height =
      font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * pixelsPerInch / 72.0;
  // Rounded half to even, as the platform's Round does.
  const int lineHeight = static_cast<int>(std::nearbyint(std::abs(height) * pixelsPerInch / 72.0));
  return memo->viewport()->mapToGlobal(QPoint(0, 0)).y() + (line - first) * lineHeight;
}
