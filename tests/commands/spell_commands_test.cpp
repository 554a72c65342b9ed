/*
 * Runs the dictionary menu and the spell check through a started main window and compares message
 * boxes, menu ticks, stored settings and the checker's state. Files and settings are put in place
 * before Start(), because the window takes its dictionary, dialog style and language from them; a
 * test that damages a file afterwards reaches the check itself. Boxes records the messages and
 * supplies prepared answers. A check that finds an unknown word does not return until the dialog
 * is answered, so those tests act from the WaitingForUser signal through a zero timer.
 */
#include <sys/stat.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstring>

#include "key_presses.h"
#include "main_window_fixture.h"
#include "msword_dialog.h"
#include "random_words.h"
#include "rich_edit.h"
#include "spell_checker.h"
#include "spell_dialog_of.h"
#include "spelling_engine.h"
#include "without_waiting.h"
#include "wordperfect_dialog.h"

namespace {

// Start-up with a notes file present, so only the dictionary's boxes show.
class TDictionaryMenuTest : public TMainWindowTest {
 protected:
  void SetUp() override {
    TMainWindowTest::SetUp();
    // The fixture's ENGLISH.DCT has to know all four words, since several tests check this text
    // unchanged and expect no errors.
    ASSERT_FALSE(WriteNotesFile("the text is here").isEmpty());
  }
  // Names come in menu order, so an expected list must keep that order too. For an action,
  // isVisible() is its own flag and needs no opened menu.
  QStringList VisibleItems() const {
    QStringList visible;
    for (QAction* item : Menu(*Window, "mnuDictionary")->actions())
      if (item->isVisible()) visible << item->objectName();
    return visible;
  }
  // Returns a list rather than one name, so that two ticks at once, or none, fail the comparison.
  QStringList CheckedItems() const {
    QStringList checked;
    for (QAction* item : Menu(*Window, "mnuDictionary")->actions())
      if (item->isChecked()) checked << item->objectName();
    return checked;
  }
};

using DictionaryMenu = TDictionaryMenuTest;

TEST_F(DictionaryMenu, WithoutAnyDictionaryNothingIsOfferedAndSpellCheckIsUnavailable) {
  // Has to happen before Start(), which looks for the dictionaries and sets the menu accordingly.
  QFile::remove(ExeFolder + "ENGLISH.DCT");
  TMainKelvo98& w = Start();
  EXPECT_TRUE(VisibleItems().isEmpty());
  EXPECT_TRUE(CheckedItems().isEmpty());
  // The blanks at the end belong to the messages and are compared with the rest. The order counts
  // as well: first the missing file, then the consequence.
  ASSERT_EQ(Boxes.Texts(), QStringList({"Unable to locate specified ENGLISH.DCT.     ",
                                        "Spell check unavailable.     "}));
  EXPECT_EQ(Boxes.Boxes()[0].Type, mtWarning);
  EXPECT_EQ(Boxes.Boxes()[1].Type, mtWarning);
  // With no dictionary the user's list keeps a general name; once English is in use it is
  // USERDCTE.DCT.
  EXPECT_EQ(w.SpellCommands().SpellDlg().UserDictionary, DataFolder + "USERDCT.TXT");
  // Drops the two start-up messages, so the next comparison sees just what the command itself
  // shows.
  Boxes.Clear();
  w.SpellCommands().mnuSpellCheckClick();
  EXPECT_EQ(Boxes.Texts(), QStringList{"Spell check unavailable, check dictionary location."});
}

TEST_F(DictionaryMenu, AMissingStoredDictionaryFallsBackToEnglishAndIsStoredAtClose) {
  // MEDICAL.DCT is stored but not installed. German is installed to show that the menu offers what
  // is present, while the fallback still goes to English and not to the other dictionary at hand.
  WriteSettings("\"Dictionary\"=\"MEDICAL.DCT\"");
  InstallDictionary("GERMAN.DCT", {"wort"});
  TMainKelvo98& w = Start();
  EXPECT_EQ(VisibleItems(), QStringList({"mnuEnglish", "mnuGerman"}));
  ASSERT_EQ(Boxes.Texts(), QStringList({"Unable to locate specified MEDICAL.DCT.     ",
                                        "Defaulting to ENGLISH.DCT.     "}));
  EXPECT_EQ(Boxes.Boxes()[1].Type, mtInformation);
  EXPECT_EQ(CheckedItems(), QStringList{"mnuEnglish"});
  EXPECT_EQ(w.SpellCommands().SpellDlg().UserDictionary, DataFolder + "USERDCTE.DCT");
  // The stored name is read after closing, when the fallback has replaced MEDICAL.DCT.
  ASSERT_TRUE(Close());
  EXPECT_EQ(StoredValue("Dictionary"), "ENGLISH.DCT");
}

TEST_F(DictionaryMenu, StoredNamesAreMatchedExactlyAndAnythingElseMeansEnglish) {
  const struct {
    const char* Stored;
    bool EnglishPresent;
  } cases[] = {{"english.dct", true}, {"OTHER.DCT", true}, {"OTHER.DCT", false}};
  // The case without ENGLISH.DCT has to stay last: the loop removes the file and does not put it
  // back for a later round.
  for (const auto& c : cases) {
    InstallDictionary("OTHER.DCT", {"word"});
    if (!c.EnglishPresent) QFile::remove(ExeFolder + "ENGLISH.DCT");
    WriteSettings(QString("\"Dictionary\"=\"%1\"").arg(c.Stored));
    Boxes.Clear();
    TMainKelvo98& w = Start();
    // No warning appears even in the third round, where ENGLISH.DCT is gone. A name the menu does
    // not know is not reported as missing, unlike MEDICAL.DCT above; the absence shows only when a
    // check is asked for.
    EXPECT_TRUE(Boxes.Texts().isEmpty()) << c.Stored;
    EXPECT_EQ(CheckedItems(), QStringList{"mnuEnglish"}) << c.Stored;
    EXPECT_EQ(w.SpellCommands().SpellDlg().DictionaryName, "ENGLISH.DCT") << c.Stored;
    if (!c.EnglishPresent) {
      w.SpellCommands().mnuSpellCheckClick();
      EXPECT_EQ(Boxes.Texts(), QStringList{"Spell check unavailable, check dictionary location."});
    }
    // Each round needs a new start, so the window goes first and the shared dictionary object
    // after it; otherwise the next round could meet a dictionary opened by this one.
    Window.reset();
    SpellDictionary.reset();
  }
}

TEST_F(DictionaryMenu, ChoosingADictionaryAfterStartUpAsksForARestartEveryTime) {
  InstallDictionary("ITALIAN.DCT", {"parola"});
  TMainKelvo98& w = Start();
  EXPECT_TRUE(Boxes.Texts().isEmpty()) << "no restart message during start-up";
  // The second trigger picks the item that is already ticked. It must stay ticked and ask for the
  // restart again, hence the two equal messages expected below.
  Item(w, "mnuItalian")->trigger();
  Item(w, "mnuItalian")->trigger();
  EXPECT_EQ(CheckedItems(), QStringList{"mnuItalian"});
  EXPECT_EQ(w.SpellCommands().SpellDlg().DictionaryName, "ITALIAN.DCT");
  // The user's list changes with the dictionary: USERDCTE.DCT for English, USERDCTEI.DCT for
  // Italian.
  EXPECT_EQ(w.SpellCommands().SpellDlg().UserDictionary, DataFolder + "USERDCTEI.DCT");
  EXPECT_EQ(Boxes.Texts(), QStringList(2, "Exit and restart program to confirm new dictionary."));
  EXPECT_EQ(Boxes.Boxes()[0].Type, mtInformation);
}

TEST_F(DictionaryMenu, SpellCheckChecksTheDocumentUnderTheProductCaption) {
  TMainKelvo98& w = Start();
  // A caret away from the start makes the later comparison meaningful: a check that left it at 0
  // or at the end would fail.
  w.Memo().SetSelStart(4);
  Button(w, "SpeedButtonSpell")->click();
  EXPECT_EQ(DialogOf(w.SpellCommands().SpellDlg()).windowTitle(), "Kelvo98 Spell Checker");
  EXPECT_EQ(Boxes.Texts(), QStringList{"No errors found. Spell checking complete..."});
  EXPECT_EQ(w.Memo().SelStart(), 4);
  EXPECT_TRUE(DialogOf(w.SpellCommands().SpellDlg()).isHidden());
  // The editor's own configuration of its checker.
  EXPECT_EQ(w.SpellCommands().SpellDlg().DictionaryPath, ExeFolder);
  // These values are set by the editor, and the missing icon on the Replace button below goes
  // together with ShowGlyphs being off.
  EXPECT_TRUE(w.SpellCommands().SpellDlg().SupportHTML);
  EXPECT_FALSE(w.SpellCommands().SpellDlg().ShowGlyphs);
  EXPECT_TRUE(DialogOf(w.SpellCommands().SpellDlg()).btnReplace->icon().isNull());
  EXPECT_EQ(DialogOf(w.SpellCommands().SpellDlg()).btnSkipAll->text(), "Skip &Always");
}

TEST_F(DictionaryMenu, TheStoreChoosesTheDialogStyleAndTheLanguageOfLabelsAndMessages) {
  WriteSettings("\"SpellDialogStyle\"=\"1\"\n\"SpellLanguage\"=\"5\"");
  TMainKelvo98& w = Start();
  // The cast gives null for a dialog of another class, so it proves that style 1 was taken, and
  // the assertion stops the test before the pointer is used.
  auto* dialog = qobject_cast<TMSSpellDlg*>(w.SpellCommands().SpellDlg().Dialog());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->btnSkipAll->text(), "Immer I&gnorieren");
  EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("Rechtschreibprüfung"));
  EXPECT_TRUE(dialog->btnReplace->icon().isNull());
  w.SpellCommands().mnuSpellCheckClick();
  EXPECT_EQ(
      Boxes.Texts(),
      QStringList{QString::fromUtf8("Keine Fehler gefunden. Rechtschreibprüfung vollständig.")});
  ASSERT_TRUE(Close());
  EXPECT_EQ(StoredValue("SpellDialogStyle"), "1") << "kept as set by hand";
}

TEST_F(DictionaryMenu, UnreadableStyleAndLanguageGiveTheWordPerfectDialogInEnglish) {
  // Style 3 selects no dialog of its own, and the language is a word where a number is expected.
  // Each falls back separately to its default instead of stopping the start.
  WriteSettings("\"SpellDialogStyle\"=\"3\"\n\"SpellLanguage\"=\"Deutsch\"");
  TMainKelvo98& w = Start();
  EXPECT_NE(qobject_cast<TWPSpellDlg*>(w.SpellCommands().SpellDlg().Dialog()), nullptr);
  EXPECT_EQ(w.SpellCommands().SpellDlg().LabelLanguage(), lgEnglish);
  EXPECT_EQ(DialogOf(w.SpellCommands().SpellDlg()).btnSkipAll->text(), "Skip &Always");
}

TEST_F(DictionaryMenu, F7ChecksTheTextAndDoesNothingWhenItIsEmpty) {
  TMainKelvo98& w = Start();
  PressKey(w.Memo(), Qt::Key_F7);
  EXPECT_EQ(Boxes.Texts(), QStringList{"No errors found. Spell checking complete..."});
  Boxes.Clear();
  // An empty text shows no box at all, not even the one that reports a completed check.
  w.Memo().Clear();
  PressKey(w.Memo(), Qt::Key_F7);
  EXPECT_TRUE(Boxes.Texts().isEmpty());
}

TEST_F(DictionaryMenu, ADamagedDictionaryStopsTheCommandWithItsOwnText) {
  TMainKelvo98& w = Start();
  // The file is overwritten after Start(), so start-up still finds a good dictionary and the
  // damage is met by the command.
  QFile damaged(ExeFolder + "ENGLISH.DCT");
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
  damaged.write(
      "not a dictionary at all, not even close to the header's size......."
      ".....................");
  damaged.close();
  w.SpellCommands().mnuSpellCheckClick();
  EXPECT_EQ(Boxes.Texts(), QStringList{"Dictionary Corrupt."});
  EXPECT_TRUE(DialogOf(w.SpellCommands().SpellDlg()).isHidden());
  // The error must also end the checking state; a checker still marked as busy would outlive its
  // failed command.
  EXPECT_FALSE(w.SpellCommands().SpellDlg().Checking());
}

TEST_F(DictionaryMenu, ADictionaryWhoseNodesLoopIsCorruptToo) {
  TMainKelvo98& w = Start();
  // A sound header over one node whose child list is the root list itself.
  std::string file(DCTHeaderSize, '\0');
  // The rest of the header stays zero. The signature is enough for it to be accepted, so the
  // refusal comes from the node.
  std::memcpy(&file[DCTSignatureOffset], DCTSignature.data(), DCTSignatureSize);
  // The four bytes form the little-endian value 0x61C00001: the letter a on top, flags in C0,
  // child index 1, which is the root list. The literal is split because a is a hex digit and would
  // be read as part of \xC0, and the length is given because a zero byte would otherwise end the
  // string.
  file += std::string(
      "\x01\x00\xC0"
      "a",
      4);
  QFile damaged(ExeFolder + "ENGLISH.DCT");
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
  damaged.write(file.data(), static_cast<qint64>(file.size()));
  damaged.close();
  w.SpellCommands().mnuSpellCheckClick();
  EXPECT_EQ(Boxes.Texts(), QStringList{"Dictionary Corrupt."});
  EXPECT_FALSE(w.SpellCommands().SpellDlg().Checking());
}

// The dictionary is read whole at the first check: cutting its file between
// checks (a rebuild, a package upgrade) changes nothing for the running editor.
TEST_F(DictionaryMenu, ADictionaryCutAfterTheFirstCheckServesTheNextOne) {
  std::vector<std::string> words = RandomWords(5000);
  // The first check reads the notes text, so its words must be in the replacement dictionary too.
  words.insert(words.end(), {"the", "text", "is", "here"});
  InstallDictionary("ENGLISH.DCT", words);
  TMainKelvo98& w = Start();
  w.SpellCommands().mnuSpellCheckClick();
  ASSERT_EQ(Boxes.Texts(), QStringList{"No errors found. Spell checking complete..."});
  // At length zero nothing can be read from the file any more, so a later lookup that went back to
  // it would fail.
  ASSERT_TRUE(QFile::resize(ExeFolder + "ENGLISH.DCT", 0));
  Boxes.Clear();
  // The first check had no reason to look up words[4321]. Finding it now shows that the whole
  // dictionary was kept, not just the words already met.
  w.Memo().SetText(QString::fromStdString("the " + words[4321] + " is here"));
  w.SpellCommands().mnuSpellCheckClick();
  EXPECT_EQ(Boxes.Texts(), QStringList{"No errors found. Spell checking complete..."});
}

TEST_F(DictionaryMenu, AFifoForADictionaryOrAWordListIsRefusedWithoutWaiting) {
  // The first round puts the pipe in place of the dictionary, the second in place of the user's
  // word list.
  for (const QString& fifo : {ExeFolder + "ENGLISH.DCT", DataFolder + "USERDCTE.DCT"}) {
    SCOPED_TRACE(fifo.toStdString());
    if (fifo.startsWith(ExeFolder)) {
      // mkfifo fails on an existing name, so the regular file has to go first. The second round
      // installs a good dictionary again, because the first one took it away and the word list
      // would otherwise not be what is refused.
      ASSERT_TRUE(QFile::remove(fifo));
    } else {
      InstallDictionary("ENGLISH.DCT", {"the", "text", "is", "here"});
      ASSERT_TRUE(QDir().mkpath(DataFolder));
    }
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    TMainKelvo98& w = Start();
    // Sets aside whatever start-up had to say about the pipe; what counts is the answer to the
    // command.
    Boxes.Clear();
    // Opening a pipe for reading normally blocks until somebody opens it for writing. The watch
    // covers the command and tells whether it got caught in such a wait.
    TFifoWatch watch(fifo.toStdString());
    w.SpellCommands().mnuSpellCheckClick();
    EXPECT_FALSE(watch.Waited());
    EXPECT_EQ(Boxes.Texts(), QStringList{"Not a file: " + fifo});
    EXPECT_FALSE(w.SpellCommands().SpellDlg().Checking());
    ASSERT_TRUE(QFile::remove(fifo));
    Window.reset();
  }
}

TEST_F(DictionaryMenu, ClosingTheWindowWhileTheCheckWaitsEndsTheCheckAndCloses) {
  // The misspelling stands twice, so a check that went on after the close would present a second
  // word and raise the count to 2.
  ASSERT_FALSE(WriteNotesFile("the txet is here txet").isEmpty());
  TMainKelvo98& w = Start();
  w.show();
  int presented = 0;
  bool closed = false;
  TSpellDlg* spell = &w.SpellCommands().SpellDlg();
  // The close is posted to the event loop instead of being called inside the signal, so it arrives
  // while the check is waiting, as a user's click would.
  QObject::connect(spell, &TSpellDlg::WaitingForUser, spell, [&] {
    // The user turns to the main window and closes it, the dialog still up.
    if (++presented == 1) QTimer::singleShot(0, &w, [&] { closed = w.close(); });
  });
  // Should the wait go on after the close, Close on the dialog ends it so
  // the test fails instead of hanging.
  bool rescued = false;
  QTimer rescue;
  QObject::connect(&rescue, &QTimer::timeout, &w, [&] {
    // With no dialog up there is no wait to break, and the timer just comes round again three
    // seconds later.
    if (!DialogOf(w.SpellCommands().SpellDlg()).isVisible()) return;
    rescued = true;
    DialogOf(w.SpellCommands().SpellDlg()).btnClose->click();
  });
  rescue.start(3000);
  w.SpellCommands().mnuSpellCheckClick();
  EXPECT_FALSE(rescued) << "the check went on waiting after the window closed";
  EXPECT_TRUE(closed);
  EXPECT_EQ(presented, 1) << "no further word is shown after the close";
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(DialogOf(w.SpellCommands().SpellDlg()).isHidden());
  EXPECT_FALSE(w.SpellCommands().SpellDlg().Checking());
  EXPECT_TRUE(Boxes.Texts().isEmpty()) << "a cancelled check shows no end message";
  // Neither misspelling was answered, so the text must come out of the cancelled check unchanged.
  EXPECT_EQ(w.Memo().GetTextBuf(), "the txet is here txet");
}

TEST_F(DictionaryMenu, AClosePromptAnsweredCancelLeavesTheCheckWaiting) {
  TMainKelvo98& w = Start();
  w.show();
  w.Memo().SetText("the txet here");
  // The modified mark is what makes closing ask about saving; without it the window would simply
  // close.
  w.Memo().SetModified(true);
  Boxes.Answer(mrCancel);  // to "Save changes to KELVO98.TXT file?"
  // Starts as true, so that false afterwards can only come from the refused close.
  bool closed = true;
  QStringList afterClose;
  int presented = 0;
  TSpellDlg* spell = &w.SpellCommands().SpellDlg();
  QObject::connect(spell, &TSpellDlg::WaitingForUser, spell, [&] {
    // The close is tried for the first word only; a further word must not start the sequence
    // again.
    if (++presented > 1) return;
    QTimer::singleShot(0, &w, [&] {
      closed = w.close();
      // Still waiting: the user goes on with the dialog.
      afterClose << (spell->Checking() ? "checking" : "ended");
      DialogOf(*spell).btnSkipClick();
    });
  });
  w.SpellCommands().mnuSpellCheckClick();
  EXPECT_FALSE(closed);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(afterClose, QStringList{"checking"});
  // The order proves the course of events: the save prompt came up during the check, which then
  // ran to its normal end.
  EXPECT_EQ(Boxes.Texts(), QStringList({"Save changes to KELVO98.TXT file?",
                                        "No errors found. Spell checking complete..."}));
}

TEST_F(DictionaryMenu, AnAddedWordGoesToTheDataFolderAndIsKnownAtTheNextCheck) {
  // A user who has no data folder yet: the check makes it.
  ASSERT_TRUE(QDir(DataFolder).removeRecursively());
  TMainKelvo98& w = StartUntitledWith("the zorbly text");
  TSpellDlg* spell = &w.SpellCommands().SpellDlg();
  QStringList presented;
  // Each presented word is noted and then added. An unexpected second word would appear in the
  // list and not leave the test waiting.
  QObject::connect(spell, &TSpellDlg::WaitingForUser, spell, [&] {
    presented << DialogOf(*spell).edtWord->text();
    QTimer::singleShot(0, spell, [spell] { DialogOf(*spell).btnAddClick(); });
  });
  Boxes.Answer(mrYes);  // to the question whether to add the word
  w.SpellCommands().mnuSpellCheckClick();
  EXPECT_EQ(presented, QStringList{"zorbly"});

  QFile list(DataFolder + "USERDCTE.DCT");
  ASSERT_TRUE(list.open(QIODevice::ReadOnly));
  // The list is plain text with one word to a line, ended by carriage return and line feed.
  EXPECT_EQ(list.readAll(), "zorbly\r\n");
  EXPECT_FALSE(QFile::exists(ExeFolder + "USERDCTE.DCT"));
  // The mask leaves out Qt's 0x0700 bits, which describe the current user, and keeps owner, group
  // and others. What remains must be 0x7000, so the new folder is open to its owner alone.
  EXPECT_EQ(QFileInfo(DataFolder).permissions() & 0x7077,
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  // A new run finds the word in the user's list.
  Window.reset();
  // Without this the word could still be known from memory, and the second check would not prove
  // that it was read from the file.
  SpellDictionary.reset();
  Boxes.Clear();
  presented.clear();
  TMainKelvo98& again = StartUntitledWith("the zorbly text");
  again.SpellCommands().mnuSpellCheckClick();
  EXPECT_TRUE(presented.isEmpty());
  EXPECT_EQ(Boxes.Texts(), QStringList{"No errors found. Spell checking complete..."});
}

}  // namespace
