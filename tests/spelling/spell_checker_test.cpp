/*
 * Runs whole spell checks on an edit control and looks at what they leave behind: the result code,
 * the words presented, the message boxes, the text and the user's word list on disk. A check stops
 * at each unknown word and the next scripted step plays the user by pressing a dialog button; a
 * word for which no step is left ends the check with crStopped. Presented covers the latest check,
 * while Boxes gathers messages until it is cleared. The Spell component lives through a test, so
 * replace-all pairs, skipped words and added words carry over from one check to the next.
 */
#include <sys/resource.h>

#include <QDir>
#include <QLabel>
#include <QTabWidget>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>

#include "full_disk.h"
#include "spell_dialog_of.h"
#include "spell_fixture.h"
#include "spelling_engine.h"
#include "word_count_form.h"

namespace {

using A = TAbsSpellDialog;
using SpellCheck = TSpellTest;

// The first text goes with crNoCorrection, even after a word was skipped or added, and the second
// with crCorrected.
const QString kNoErrors = "No errors found. Spell checking complete...";
const QString kCompleted = "Spell checking complete.";

TEST_F(SpellCheck, KnownWordsNumbersAndSingleLettersPassWithoutTheDialog) {
  // The word between the angle brackets is unknown to the dictionary, yet it passes because tags
  // are not checked.
  Memo->setPlainText("The text is here: x 2024 <zork>a</zork> words");
  // Selects "text", so that the end of the check can be seen to put the user's selection back.
  Memo->SetSelStart(4);
  Memo->SetSelLength(4);
  EXPECT_EQ(Check({}), crNoCorrection);
  EXPECT_TRUE(Presented.isEmpty());
  EXPECT_EQ(Boxes.Texts(), QStringList{kNoErrors});
  EXPECT_EQ(Boxes.Boxes()[0].Type, mtInformation);
  EXPECT_TRUE(DialogOf(*Spell).isHidden());
  EXPECT_EQ(Memo->SelStart(), 4);
  EXPECT_EQ(Memo->SelLength(), 4);
  EXPECT_FALSE(Memo->Modified());
}

TEST_F(SpellCheck, PassingWordsShowAsProgressUpToTheLastWordPassed) {
  QString shownBeforeWaiting;
  EXPECT_EQ(Check("the text zork here", {[&](A& d) {
                    // Read inside the step, since the words that pass afterwards overwrite the
                    // label.
                    shownBeforeWaiting = d.lblFound->text();
                    d.btnSkipClick();
                  }}),
            crNoCorrection);
  EXPECT_EQ(shownBeforeWaiting, "Not found:");
  auto* d = static_cast<TWPSpellDlg*>(&DialogOf(*Spell));
  EXPECT_EQ(d->lblFound->text(), "Word found:");
  EXPECT_EQ(d->lblNotFound->text(), "here");
  EXPECT_EQ(d->edtWord->text(), "here");
  // Updates left switched off would keep the dialog from repainting when it is shown again.
  EXPECT_TRUE(d->updatesEnabled());
}

TEST_F(SpellCheck, EmptyTextEndsAtOnceWithNoErrors) {
  EXPECT_EQ(Check("", {}), crNoCorrection);
  EXPECT_EQ(Boxes.Texts(), QStringList{kNoErrors});
}

TEST_F(SpellCheck, ReplaceWritesTheWordAndScanningGoesOnAfterIt) {
  Memo->setPlainText("teh text teh end");
  // Offset 13 is the e of "end". After both replacements the text is two letters longer, and
  // offset 13 is the last letter of "there".
  Memo->SetSelStart(13);
  EXPECT_EQ(Check({Type("the", &A::btnReplaceClick), Type("there", &A::btnReplaceClick),
                   Press(&A::btnSkipClick)}),
            crCorrected);
  EXPECT_EQ(Presented, QStringList({"teh", "teh", "end"}));
  EXPECT_EQ(Memo->GetTextBuf(), "the text there end");
  EXPECT_TRUE(Memo->Modified());
  EXPECT_EQ(Boxes.Texts(), QStringList{kCompleted});
  // The selection comes back by position, not by following the text.
  EXPECT_EQ(Memo->SelStart(), 13);
  EXPECT_EQ(Memo->SelLength(), 0);
}

TEST_F(SpellCheck, MessagesSpeakTheLabelLanguage) {
  const struct {
    TLanguages Language;
    const char *NoErrors, *Completed, *AddPrompt, *AlreadyAdded;
  } cases[] = {
      {lgEnglish, "No errors found. Spell checking complete...", "Spell checking complete.",
       "Add \"zork\" to dictionary?", "\"zork\" already in dictionary."},
      {lgSpanish, "Se terminó de verificar la ortografía.\rNo se encontraron errores...",
       "Se terminó de verificar la ortografía.", "¿Quiere añadir \"zork\" al diccion",
       "\"zork\" ya está en el diccionario"},
      {lgBritish, "No errors found. Spell checking complete...", "Spell checking complete.",
       "Add \"zork\" to dictionary?", "\"zork\" already in dictionary."},
      {lgItalian, "Controllo ortografico completato. Nessun errore...",
       "Controllo ortografico completato.", "¿Quiere añadir \"zork\" al diccion",
       "\"zork\" ya esta en el diccionario"},
      {lgFrench, "Pas d'erreurs. Vérification de l'orthographe terminée.",
       "Vérification de l'orthographe terminée.", "Ajouter \"zork\" au dictionaire?",
       "\"zork\" déjà dans le dictionare."},
      {lgGerman, "Keine Fehler gefunden. Rechtschreibprüfung vollständig.",
       "Rechtschreibprüfung vollständig.", "\"zork\" in Wörterbuch einfügen?",
       "\"zork\" ist schon im Wörterbuch"},
      {lgDutch, "Geen spelfouten. Spellingcontrole voltooid...", "Spellingcontrole voltooid...",
       "Add \"zork\" to dictionary?", "\"zork\" already in dictionary."},
  };
  // Gives zorka, zorkb and so on; shown() puts the same word into the expected messages.
  char last = 'a';
  for (const auto& c : cases) {
    Spell->SetLabelLanguage(c.Language);
    Boxes.Clear();
    // A word of its own for each language: the one before was added.
    const QString word = QString("zork") + last++;
    const auto shown = [&word](const char* text) {
      return QString::fromUtf8(text).replace("zork", word);
    };
    // Four checks leave six boxes. The known word gives the end message; Add answered with No
    // gives the prompt and the end message; Replace gives the completed message; Add on a word
    // known by then gives the notice and the end message.
    EXPECT_EQ(Check("the", {}), crNoCorrection);
    // No leaves the word unknown, and the plain Replace after it keeps no pair for later, so the
    // next two checks still present the word.
    Boxes.Answer(mrNo);
    EXPECT_EQ(Check(word, {Press(&A::btnAddClick)}), crNoCorrection);
    EXPECT_EQ(Check(word, {Type("the", &A::btnReplaceClick)}), crCorrected);
    // Add on a word the dictionary has come to know meanwhile.
    EXPECT_EQ(Check(word, {[&word](TAbsSpellDialog& d) {
                      SpellDictionary->AddWord(word.toStdString());
                      d.btnAddClick();
                    }}),
              crNoCorrection);
    EXPECT_EQ(Boxes.Texts(),
              QStringList({shown(c.NoErrors), shown(c.AddPrompt), shown(c.NoErrors),
                           shown(c.Completed), shown(c.AlreadyAdded), shown(c.NoErrors)}))
        << c.Language;
  }
}

TEST_F(SpellCheck, ReplaceAfterTheTextWasEditedDuringTheWaitNeverHitsOtherCharacters) {
  // While the dialog waits the user types in the editor, before the word or
  // in the word itself; the positions read before then no longer hold it.
  const auto edit = [this](int at, const QString& typed, TStep then) -> TStep {
    // The step runs after this lambda has returned, so it holds its own copies of the position,
    // the text and the next step.
    return [this, at, typed, then = std::move(then)](TAbsSpellDialog& d) {
      Memo->SetSelStart(at);
      Memo->SetSelText(typed);
      then(d);
    };
  };
  // The insertion moves "txet" from offset 4 to 8. Writing at the old place would overwrite the
  // second "the " instead.
  EXPECT_EQ(Check("the txet is here", {edit(0, "the ", Type("text", &A::btnReplaceClick)),
                                       Type("text", &A::btnReplaceClick)}),
            crCorrected);
  EXPECT_EQ(Presented, QStringList({"txet", "txet"})) << "the moved word comes again";
  EXPECT_EQ(Memo->GetTextBuf(), "the the text is here");

  // The user changed the word by hand; Replace leaves the typed word alone,
  // and the word as it now stands is shown next.
  EXPECT_EQ(Check("a txet here", {edit(3, "e", Type("tent", &A::btnReplaceClick))}), crStopped);
  EXPECT_EQ(Presented, QStringList({"txet", "texet"}));
  EXPECT_EQ(Memo->GetTextBuf(), "a texet here");

  // Another file was opened meanwhile: not modified, but another text all the same.
  const TStep otherFile = [this](TAbsSpellDialog& d) {
    Memo->SetText("brand new zzz text");
    // With the flag cleared, the change can be noticed from the text alone.
    Memo->SetModified(false);
    d.edtWord->setText("fix");
    d.btnReplaceClick();
  };
  EXPECT_EQ(Check("a txet here", {otherFile}), crStopped);
  EXPECT_EQ(Presented, QStringList({"txet", "new"})) << "the scan goes on in the new text";
  EXPECT_EQ(Memo->GetTextBuf(), "brand new zzz text");
  // The same when the word is only skipped.
  const TStep otherFileSkipped = [this](TAbsSpellDialog& d) {
    Memo->SetText("brand new zzz text");
    Memo->SetModified(false);
    d.btnSkipClick();
  };
  EXPECT_EQ(Check("a txet here", {otherFileSkipped}), crStopped);
  EXPECT_EQ(Presented, QStringList({"txet", "new"}));
}

TEST_F(SpellCheck, ReplacingWithTheWordUnchangedStillCountsAsACorrection) {
  // The replacement takes the letter case of the word in the text, so ZORK is written as "zork"
  // and nothing changes. The result still counts the user's decision.
  EXPECT_EQ(Check("zork", {Type("ZORK", &A::btnReplaceClick)}), crCorrected);
  EXPECT_EQ(Memo->GetTextBuf(), "zork");
  EXPECT_FALSE(Memo->Modified());
  EXPECT_EQ(Boxes.Texts(), QStringList{kCompleted});
}

TEST_F(SpellCheck, AnEmptyReplacementDeletesTheWord) {
  EXPECT_EQ(Check("a zork word", {Type("", &A::btnReplaceClick)}), crCorrected);
  // The spaces on both sides of the word stay, which leaves two in a row.
  EXPECT_EQ(Memo->GetTextBuf(), "a  word");
}

TEST_F(SpellCheck, ReplaceAllReplacesLaterOccurrencesInAnyCaseSilently) {
  EXPECT_EQ(Check("teh and Teh and TEH", {Type("the", &A::btnReplaceAllClick)}), crCorrected);
  EXPECT_EQ(Presented, QStringList{"teh"});
  // Occurrences match in any letter case, but the replacement is written as it was typed, so TEH
  // becomes "the" and not "THE".
  EXPECT_EQ(Memo->GetTextBuf(), "the and the and the");
  // The list lives with the component: the next check replaces without asking.
  EXPECT_EQ(Check("Teh end", {Press(&A::btnSkipClick)}), crNoCorrection);
  // The text changed although the result was crNoCorrection: a replacement made silently from the
  // list does not count as a correction.
  EXPECT_EQ(Memo->GetTextBuf(), "the end");
  EXPECT_EQ(Presented, QStringList{"end"});
}

TEST_F(SpellCheck, ReplaceAllWithAnEmptyFieldDeletesEveryOccurrence) {
  // The empty text is kept as a real replacement, so the second "zork" is deleted without being
  // presented.
  EXPECT_EQ(Check("zork is zork", {Type("", &A::btnReplaceAllClick)}), crCorrected);
  EXPECT_EQ(Memo->GetTextBuf(), " is ");
}

TEST_F(SpellCheck, SkipAllHoldsInEveryLetterCaseAndInLaterChecks) {
  EXPECT_EQ(Check("zork ZORK", {Press(&A::btnSkipAllClick)}), crNoCorrection);
  EXPECT_EQ(Presented, QStringList{"zork"});
  // No step is given, so a word presented here would end the check with crStopped.
  EXPECT_EQ(Check("Zork", {}), crNoCorrection);
  EXPECT_TRUE(Presented.isEmpty());
}

TEST_F(SpellCheck, AddAsksFirstAndSavesTheWordInTheUserList) {
  Boxes.Answer(mrYes);
  EXPECT_EQ(Check("Zork zork", {Press(&A::btnAddClick)}), crNoCorrection);
  EXPECT_EQ(Presented, QStringList{"Zork"});
  ASSERT_EQ(Boxes.Texts(), QStringList({"Add \"Zork\" to dictionary?", kNoErrors}));
  EXPECT_EQ(Boxes.Boxes()[0].Type, mtConfirmation);
  EXPECT_EQ(Boxes.Boxes()[0].Buttons, mbYes | mbNo);
  // The list holds the word in lower case on a line ended by CR LF, while the prompt showed it as
  // it stands in the text. The second "zork" was already known and was not presented.
  EXPECT_EQ(UserWordsFile(), "zork\r\n");
  EXPECT_EQ(Memo->GetTextBuf(), "Zork zork");
}

TEST_F(SpellCheck, AnsweringNoAddsNothing) {
  Boxes.Answer(mrNo);
  EXPECT_EQ(Check("zork", {Press(&A::btnAddClick)}), crNoCorrection);
  EXPECT_EQ(UserWordsFile(), "");
}

TEST_F(SpellCheck, AddWithoutConfirmationAddsAtOnce) {
  Spell->ConfirmAdd = false;
  EXPECT_EQ(Check("zork", {Press(&A::btnAddClick)}), crNoCorrection);
  EXPECT_EQ(Boxes.Texts(), QStringList{kNoErrors});
  EXPECT_EQ(UserWordsFile(), "zork\r\n");
}

TEST_F(SpellCheck, CloseReturnsTwoWithoutMessageAndStillSavesTheUserWords) {
  Spell->ConfirmAdd = false;
  // "more" is not reached. The word added before Close must still be saved, or stopping early
  // would lose it.
  EXPECT_EQ(Check("zork blah more", {Press(&A::btnAddClick), Press(&A::btnCloseClick)}), crStopped);
  EXPECT_EQ(Presented, QStringList({"zork", "blah"}));
  EXPECT_TRUE(Boxes.Texts().isEmpty());
  EXPECT_TRUE(DialogOf(*Spell).isHidden());
  EXPECT_EQ(UserWordsFile(), "zork\r\n");
}

TEST_F(SpellCheck, HidingTheDialogByItsFrameCountsAsClose) {
  // Closing the window presses none of the dialog's buttons, so the wait has to end on the hidden
  // dialog itself, or the check would never return.
  EXPECT_EQ(Check("zork", {[](A& d) { d.close(); }}), crStopped);
  EXPECT_TRUE(Boxes.Texts().isEmpty());
}

TEST_F(SpellCheck, WithoutTheCompletedDialogNoEndMessageAndTheDialogIsHidden) {
  Spell->ShowCompletedDialog = false;
  EXPECT_EQ(Check("zork", {Press(&A::btnSkipClick)}), crNoCorrection);
  EXPECT_TRUE(Boxes.Texts().isEmpty());
  EXPECT_TRUE(DialogOf(*Spell).isHidden());
}

TEST_F(SpellCheck, FiftyLettersAbortTheCheckAsIfTheTextEnded) {
  // After the abort message "zork" is not read any more, and the check ends with its usual
  // message.
  EXPECT_EQ(Check("the " + QString(50, 'a') + " zork", {}), crNoCorrection);
  EXPECT_EQ(Boxes.Texts(),
            QStringList({"Aborting spell check (Invalid word): \r" + QString(50, 'a'), kNoErrors}));
}

TEST_F(SpellCheck, TheDialogShowsTheWordWithSuggestionsAndItsStatus) {
  QString status, replacement;
  QStringList suggestions;
  Check("helo", {[&](A& d) {
          status = d.lblFound->text();
          replacement = d.edtWord->text();
          for (int i = 0; i < d.lstSuggest->count(); ++i)
            suggestions << d.lstSuggest->item(i)->text();
          d.btnSkipClick();
        }});
  EXPECT_EQ(status, "Not found:");
  EXPECT_TRUE(suggestions.contains("hello")) << suggestions.join(",").toStdString();
  EXPECT_EQ(replacement, suggestions.value(0));
  EXPECT_EQ(DialogOf(*Spell).lstSuggest->count(), 0) << "emptied after the word";
}

TEST_F(SpellCheck, ACheckStartedDuringACheckIsRefusedQuietly) {
  // Starts as a value the refusal does not give, so that the expectation below cannot pass by
  // default.
  TCheckResult nested = crNoCorrection;
  EXPECT_EQ(Check("zork", {[&](A& d) {
                    nested = Spell->CheckEdit(Memo);
                    d.btnSkipClick();
                  }}),
            crNoCorrection);
  EXPECT_EQ(nested, crStopped);
  EXPECT_EQ(Boxes.Texts(), QStringList{kNoErrors});
}

TEST_F(SpellCheck, AMissingDictionaryIsReportedAndReleasesTheService) {
  Spell->DictionaryName = "MEDICAL.DCT";
  EXPECT_EQ(Check("zork", {}), crStopped);
  EXPECT_EQ(Boxes.Texts(), QStringList{"Error opening dictionary " + Folder + "MEDICAL.DCT"});
  // The pointer is shared by the whole program; after a failed opening it must be null, not left
  // on a dictionary that did not open.
  EXPECT_EQ(SpellDictionary, nullptr);
}

TEST_F(SpellCheck, DictionaryFolderAndNameAreResolvedWhateverTheLetterCase) {
  Spell->DictionaryName = "english.dct";
  // This word stands for the program's folder. The check replaces it in the property by the real
  // path.
  Spell->DictionaryPath = "ApplicationPath";
  EXPECT_EQ(Check("the", {}), crNoCorrection);
  EXPECT_EQ(Spell->DictionaryPath, Folder);

  // Closing makes the next check open its dictionary again, from the path set below. That path
  // gets the separator it lacks.
  Spell->CloseAll();
  Spell->DictionaryPath = QDir(Folder).absolutePath();  // no trailing separator
  EXPECT_EQ(Check("the", {}), crNoCorrection);
  EXPECT_EQ(Spell->DictionaryPath, QDir(Folder).absolutePath() + "/");
}

TEST_F(SpellCheck, AnEmptyDictionaryNameIsTheLanguagesFile) {
  InstallDictionary("GERMAN.DCT", {"wort"});
  // An empty name leaves the choice of the file to the language, and the name found is written
  // back to the property.
  Spell->DictionaryName.clear();
  Spell->SetDictionaryType(lgGerman);
  EXPECT_EQ(Check("Wort", {}), crNoCorrection);
  EXPECT_EQ(Spell->DictionaryName, "GERMAN.DCT");
}

// The ASSERT macros need a function returning void. A failure leaves this helper, and the calling
// test goes on.
void WriteList(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// While it lives, this process may write no byte to any file: a write fails
// with EFBIG ("File too large") whoever runs it, root too.
class TNoFileGrowth {
 public:
  // Lowers the file size limit of the whole process, so test output redirected to a file is held
  // back as well.
  TNoFileGrowth() {
    getrlimit(RLIMIT_FSIZE, &FOld);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write return the error instead, so it is set before the limit.
    FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit none = FOld;
    // The soft limit alone goes down. A process without privileges could not raise the hard limit
    // again, and the destructor has to.
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~TNoFileGrowth() {
    // The limit comes back before the signal's handler, so no write can meet the default action
    // while the limit is still zero.
    setrlimit(RLIMIT_FSIZE, &FOld);
    std::signal(SIGXFSZ, FOldHandler);
  }
  // A copy would put the old limit back when it ends, while the first object still counts on the
  // lower one.
  TNoFileGrowth(const TNoFileGrowth&) = delete;
  TNoFileGrowth& operator=(const TNoFileGrowth&) = delete;

 private:
  rlimit FOld{};
  void (*FOldHandler)(int) = nullptr;
};

// The user list holds a word, then cannot be written: the box says why, and the
// word added stays known in the checks to come, which read the list again,
// until a check's end can write it.
TEST_F(SpellCheck, AnUnwritableUserListIsReportedWithTheSystemTextAndKeepsTheWord) {
  const QString list = Folder + "USERDCTE.DCT";
  // Held outside the table so that Refuse can start the limit and Allow can end it. A test that
  // leaves early through an ASSERT also lifts it here.
  std::unique_ptr<TNoFileGrowth> noGrowth;
  // The list is written under a temporary name first, so a folder with that name blocks it. The
  // folder inside keeps it from being removed as an empty one. The message names the list, not the
  // temporary file.
  const struct {
    const char* Name;
    QString Message;
    std::function<void()> Refuse, Allow;
  } cases[] = {
      {"no-write-allowed", "Cannot write file " + list + ": " + std::strerror(EFBIG),
       [&] { noGrowth = std::make_unique<TNoFileGrowth>(); }, [&] { noGrowth.reset(); }},
      {"temporary-name-taken-by-a-folder", "Cannot create file " + list + ": Is a directory",
       [&] { ASSERT_TRUE(QDir(Folder).mkpath("USERDCTE.DCT.~tmp/inside")); },
       [&] { ASSERT_TRUE(QDir(Folder + "USERDCTE.DCT.~tmp").removeRecursively()); }},
  };
  Spell->ConfirmAdd = false;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Boxes.Clear();
    // The list has to be on disk before Refuse, which would stop this write too.
    WriteList(list, "earlier\r\n");
    c.Refuse();
    // "earlier" passes because it was read from the list; "zork" is the one word presented.
    EXPECT_EQ(Check("zork earlier", {Press(&A::btnAddClick)}), crNoCorrection);
    EXPECT_EQ(Boxes.Texts(), QStringList({c.Message, kNoErrors}));
    ASSERT_FALSE(Boxes.Boxes().empty());
    EXPECT_EQ(Boxes.Boxes()[0].Type, mtError);

    Boxes.Clear();
    // Nothing is added here, yet the message comes again, because the end of each check tries once
    // more to save the word still waiting.
    EXPECT_EQ(Check("earlier zork", {}), crNoCorrection);
    EXPECT_TRUE(Presented.isEmpty()) << "the added word is still known";
    EXPECT_EQ(Boxes.Texts(), QStringList({c.Message, kNoErrors}));

    c.Allow();
    Boxes.Clear();
    EXPECT_EQ(Check("the", {}), crNoCorrection);
    EXPECT_EQ(Boxes.Texts(), QStringList{kNoErrors});
    // A check that adds nothing itself has now written the word left over from the first one.
    EXPECT_EQ(UserWordsFile(), "earlier\r\nzork\r\n");
    // Forgets "zork", which the next case needs to be unknown again.
    Spell->CloseAll();
  }
}

TEST_F(SpellCheck, AnUnwritableUserListIsReportedWithTheSystemText) {
  Spell->ConfirmAdd = false;
  Spell->UserDictionary = Folder + "missing-folder/USER.DCT";
  EXPECT_EQ(Check("zork", {Press(&A::btnAddClick)}), crNoCorrection);
  EXPECT_EQ(Boxes.Texts(), QStringList({"Cannot create file " + Folder +
                                            "missing-folder/USER.DCT: No such file or directory",
                                        kNoErrors}));
}

// A real full file system (a tmpfs of 64 KB, filled): the write fails part
// way, and the message gives the system's reason after the file's name.
TEST_F(SpellCheck, AddOnAFullDiskSaysWhyAndKeepsTheWordForTheSession) {
  TFullDisk disk(Folder + "disk");
  // Mounting needs rights that a test run may not have, so the test is skipped rather than failed.
  if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a tmpfs here: " << disk.Reason();
  Spell->ConfirmAdd = false;
  Spell->UserDictionary = disk.Path() + "/USERDCTE.DCT";
  // The list goes in while there is still room.
  WriteList(Spell->UserDictionary, "earlier\r\n");
  disk.Fill();
  const QString message =
      "Cannot write file " + disk.Path() + "/USERDCTE.DCT: " + std::strerror(ENOSPC);
  EXPECT_EQ(Check("zork blorf", {Press(&A::btnAddClick), Press(&A::btnAddClick)}), crNoCorrection);
  // Two words were added but the message comes once, since saving happens at the end of the check
  // and not at each Add.
  EXPECT_EQ(Boxes.Texts(), QStringList({message, kNoErrors}));
  // The part written before the disk was full must not stay behind under the temporary name.
  EXPECT_FALSE(QFile::exists(Spell->UserDictionary + ".~tmp"));

  Boxes.Clear();
  // "earlier" still passes, so the failed write has left the old list whole.
  EXPECT_EQ(Check("blorf earlier zork", {}), crNoCorrection);
  EXPECT_TRUE(Presented.isEmpty()) << "both added words are still known";
  EXPECT_EQ(Boxes.Texts(), QStringList({message, kNoErrors}));

  disk.Free();
  Boxes.Clear();
  EXPECT_EQ(Check("the", {}), crNoCorrection);
  EXPECT_EQ(Boxes.Texts(), QStringList{kNoErrors});
  QFile written(Spell->UserDictionary);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  // The words were added as zork, then blorf; the file holds them in alphabetical order.
  EXPECT_EQ(written.readAll(), "blorf\r\nearlier\r\nzork\r\n");
}

TEST_F(SpellCheck, OnlyEditControlsAreChecked) {
  QWidget notAnEdit;
  // A control that is no edit gives crNoCorrection with an error box, not crStopped.
  EXPECT_EQ(Spell->CheckEdit(&notAnEdit), crNoCorrection);
  EXPECT_EQ(Boxes.Texts(), QStringList{"Error : Unknown control."});
}

TEST_F(SpellCheck, ZeroSuggestionsIsRefusedAndOneIsStored) {
  Spell->SetSuggestions(0);
  EXPECT_EQ(Boxes.Texts(), QStringList{"Invlid number of suggestions."});
  // Zero is not merely turned down: one takes its place, in the component and in the dialog alike.
  EXPECT_EQ(Spell->Suggestions(), 1);
  EXPECT_EQ(DialogOf(*Spell).SuggestionCount, 1);
}

TEST_F(SpellCheck, AutoShiftStartsTheDialogAtTheBottomOfTheScreen) {
  Spell->AutoShift = true;
  Spell->ShowDialog();
  TAbsSpellDialog* d = &DialogOf(*Spell);
  // On a screen of 1024 by 768, a dialog of 400 by 200 would stand at x = 512 - 200 = 312 and y =
  // 768 - 200 - 10 = 558.
  EXPECT_EQ(d->y(), Screen.ScreenHeight - d->height() - 10);
  EXPECT_EQ(d->x(), Screen.ScreenWidth / 2 - d->width() / 2);
  Spell->HideDialog();
}

TEST_F(SpellCheck, AutoCorrectListFeedsReplaceAll) {
  QFile list(Folder + "auto.txt");
  ASSERT_TRUE(list.open(QIODevice::WriteOnly));
  // The first and last lines make pairs. The second has no equals sign and the third has no word
  // before it, and neither stops the reading.
  list.write("teh=the\nnoequals\n=x\nwrod=word\n");
  // Closing writes the bytes out before the checker reads the file.
  list.close();
  Spell->AutoCorrectList = "auto.txt";
  EXPECT_EQ(Check("teh wrod", {}), crNoCorrection);
  EXPECT_EQ(Memo->GetTextBuf(), "the word");
  Spell->AutoCorrectList = "nothere.txt";
  EXPECT_EQ(Check("the", {}), crNoCorrection);
  // Index 0 is the end message of the first check. A missing list is reported, but the check still
  // runs to its normal result.
  EXPECT_EQ(Boxes.Texts().value(1), "nothere.txt file not found.");
}

TEST_F(SpellCheck, AnUnknownWordOnAHiddenTabPageBringsThePageForward) {
  auto* tabs = new QTabWidget(Owner.get());
  auto* other = new QWidget;
  auto* page = new QWidget;
  tabs->addTab(other, "other");
  tabs->addTab(page, "page");
  Memo->setParent(page);
  Owner->show();
  tabs->setCurrentWidget(other);
  // No page has this index, so a step that never ran cannot pass for one that saw the page.
  int shownPage = -1;
  EXPECT_EQ(Check("zork", {[&](A& d) {
                    shownPage = tabs->currentIndex();
                    d.btnSkipClick();
                  }}),
            crNoCorrection);
  EXPECT_EQ(shownPage, 1);
}

TEST_F(SpellCheck, ForceModalBlocksOtherWindowsOnlyDuringTheCheck) {
  Spell->ForceModal = true;
  Qt::WindowModality during = Qt::NonModal;
  Check("zork", {[&](A& d) {
          during = d.windowModality();
          d.btnSkipClick();
        }});
  EXPECT_EQ(during, Qt::ApplicationModal);
  // The dialog outlives the check, so a modality left on would block other windows the next time
  // it is shown.
  EXPECT_EQ(DialogOf(*Spell).windowModality(), Qt::NonModal);
}

TEST_F(SpellCheck, CheckAllEditsChecksEveryEditWithOneEndMessage) {
  auto* second = new TRichEdit(Owner.get());
  second->setPlainText("here zork");
  Memo->setPlainText("the teh");
  // The steps are set directly, as CheckAllEdits is called without the Check helper. They run
  // across both edits in order.
  Script({Type("the", &A::btnReplaceClick), Press(&A::btnSkipClick)});
  // The correction in the first edit decides the result, although the second edit had none.
  EXPECT_EQ(Spell->CheckAllEdits(Owner.get(), true), crCorrected);
  EXPECT_EQ(Presented, QStringList({"teh", "zork"}));
  EXPECT_EQ(Memo->GetTextBuf(), "the the");
  EXPECT_EQ(Boxes.Texts(), QStringList{kCompleted});
  EXPECT_EQ(SpellDictionary, nullptr);
}

TEST_F(SpellCheck, CountEditWordsShowsTheCountsInTheWordForm) {
  Memo->setPlainText("One two one, ONE three");
  int words = 0, unique = 0;
  Spell->CountEditWords(Memo, words, unique);
  EXPECT_EQ(words, 5);
  // Letter case does not count: One, one and ONE are one word, beside two and three.
  EXPECT_EQ(unique, 3);
  auto* form = Owner->findChild<TWordForm*>();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->windowTitle(), "Word Count");
  EXPECT_EQ(form->lblWords->text(), "5");
  EXPECT_EQ(form->lblUniqueWords->text(), "3");
}

TEST_F(SpellCheck, TypedWordIsAutoCorrectedBeforeTheCaret) {
  // The two lists belong together by index: an entry here is replaced by the entry at the same
  // place in ChangeToList.
  Spell->ChangeFromList << "teh";
  Spell->ChangeToList << "the";
  Memo->setPlainText("say Teh");
  Memo->SetSelStart(7);
  // 32 is the code of the space, the key that ends the word. "Teh" matches the pair in spite of
  // its capital and is written as listed; the caret stays behind the word at 4 + 3 = 7.
  Spell->CheckTypedWord(Memo, true, 32);
  EXPECT_EQ(Memo->GetTextBuf(), "say the");
  EXPECT_EQ(Memo->SelStart(), 7);
  Spell->CheckTypedWord(Memo, true, 'x');
  EXPECT_EQ(Memo->GetTextBuf(), "say the");
}

}  // namespace
