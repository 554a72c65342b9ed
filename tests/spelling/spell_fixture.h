#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dct_builder.h"
#include "doubles.h"
#include "recorded_boxes.h"
#include "rich_edit.h"
#include "spell_checker.h"
#include "spell_dialog_of.h"
#include "spelling_engine.h"
#include "wordperfect_dialog.h"

// A checker configured as the editor configures it, over a real editing
// control, with an English dictionary built by the project's builder in a
// temporary program folder. Message boxes are recorded and answered; the
// dialog is answered by a script of steps, one per presented word.
class TSpellTest : public ::testing::Test {
 protected:
  using TStep = std::function<void(TAbsSpellDialog&)>;

  void SetUp() override {
    ASSERT_TRUE(FRoot.isValid());
    Folder = FRoot.path() + "/";
    Application.SetExeName(Folder + "kelvo98");
    Services.Application = &Application;
    Services.Boxes = &Boxes;
    Services.Screen = &Screen;
    InstallDictionary("ENGLISH.DCT", {"the", "text", "is", "here", "and", "a", "word", "words",
                                      "hello", "help", "mañana", "well", "known", "bold"});
    Owner = std::make_unique<QWidget>();
    Memo = new TRichEdit(Owner.get());
    Spell = new TSpellDlg(Owner.get(), Services);
    Spell->SetDialogStyle(dtWordPerfect);
    Spell->DictionaryName = "ENGLISH.DCT";
    Spell->SetLabelLanguage(lgEnglish);
    Spell->ShowGlyphs = false;
    Spell->SupportHTML = true;
    Spell->UserDictionary = "USERDCTE.DCT";
    QObject::connect(Spell, &TSpellDlg::WaitingForUser, Spell, [this] { Present(); });
  }

  void TearDown() override {
    Owner.reset();
    SpellDictionary.reset();
  }

  void InstallDictionary(const QString& name, const std::vector<std::string>& words) {
    WriteFileBytes((Folder + name).toStdString(), BuildDictionary(words));
  }

  // Runs one check of `text` (or of the memo as it stands) answering with `steps`.
  TCheckResult Check(const QString& text, std::vector<TStep> steps) {
    Memo->setPlainText(text);
    return Check(std::move(steps));
  }
  TCheckResult Check(std::vector<TStep> steps) {
    Script(std::move(steps));
    const TCheckResult result = Spell->CheckEdit(Memo);
    EXPECT_TRUE(FSteps.empty()) << FSteps.size() << " steps left unused";
    return result;
  }

  // The answers to the next presented words; Close once they run out.
  void Script(std::vector<TStep> steps) {
    FSteps.assign(steps.begin(), steps.end());
    Presented.clear();
  }

  static TStep Press(void (TAbsSpellDialog::*button)()) {
    return [button](TAbsSpellDialog& d) { (d.*button)(); };
  }
  static TStep Type(const QString& replacement, void (TAbsSpellDialog::*button)()) {
    return [replacement, button](TAbsSpellDialog& d) {
      d.edtWord->setText(replacement);
      (d.*button)();
    };
  }

  QString UserWordsFile() const {
    QFile file(Folder + "USERDCTE.DCT");
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : "<none>";
  }

  QTemporaryDir FRoot;
  QString Folder;
  TTestApplication Application;
  TRecordedBoxes Boxes;
  TFixedScreen Screen;
  TServices Services;
  std::unique_ptr<QWidget> Owner;
  TRichEdit* Memo = nullptr;
  TSpellDlg* Spell = nullptr;
  QStringList Presented;  // the words the dialog waited on, as shown

 private:
  // The dialog waits: the next step runs from inside the waiting loop.
  void Present() {
    TAbsSpellDialog* dialog = &DialogOf(*Spell);
    auto* wp = qobject_cast<TWPSpellDlg*>(dialog);
    Presented << (wp ? wp->lblNotFound->text() : dialog->edtWord->text());
    TStep step = FSteps.empty() ? Press(&TAbsSpellDialog::btnCloseClick) : FSteps.front();
    if (!FSteps.empty()) FSteps.pop_front();
    QTimer::singleShot(0, dialog, [dialog, step] { step(*dialog); });
  }

  std::deque<TStep> FSteps;
};
