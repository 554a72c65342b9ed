#include <QListWidget>

#include "spell_fixture.h"

// The editor's own check of German and French text: ß, œ and capitals with
// accents reach the dictionary as the words they are, and the dialog's
// suggestions keep the case of the word in the text.

namespace {

using A = TAbsSpellDialog;
using AccentedCheck = TSpellTest;

TEST_F(AccentedCheck, SharpSCapitalsWithAccentsAndOeLigaturePassWhole) {
  InstallDictionary("ENGLISH.DCT",
                    {"die", "stra\u00dfe", "ist", "gro\u00df", "und", "wei\u00df", "im",
                     "m\u00e4rz", "gr\u00fcn", "le", "c\u0153ur", "caf\u00e9", "\u00eatre"});
  EXPECT_EQ(Check(QString::fromUtf8("Die Stra\u00dfe ist gro\u00df und wei\u00df. IM "
                                    "M\u00c4RZ GR\u00dcN, le c\u0153ur, CAF\u00c9 \u00caTRE."),
                  {}),
            crNoCorrection);
  EXPECT_TRUE(Presented.isEmpty()) << Presented.join(",").toStdString();
}

TEST_F(AccentedCheck, AWordWithSharpSIsPresentedAndReplacedWhole) {
  InstallDictionary("ENGLISH.DCT", {"die", "stra\u00dfe", "ist", "gr\u00fcn"});
  QStringList suggestions;
  EXPECT_EQ(Check(QString::fromUtf8("Die Stra\u00dfee ist GR\u00dcNN"),
                  {Type(QString::fromUtf8("Stra\u00dfe"), &A::btnReplaceClick),
                   [&](A& d) {
                     for (int i = 0; i < d.lstSuggest->count(); ++i)
                       suggestions << d.lstSuggest->item(i)->text();
                     d.btnReplaceClick();  // the first suggestion stands in the edit box
                   }}),
            crCorrected);
  EXPECT_EQ(Presented,
            QStringList({QString::fromUtf8("Stra\u00dfee"), QString::fromUtf8("GR\u00dcNN")}));
  EXPECT_EQ(suggestions.value(0), QString::fromUtf8("GR\u00dcN"));
  EXPECT_EQ(Memo->GetTextBuf(), QString::fromUtf8("Die Stra\u00dfe ist GR\u00dcN"));
}

// Text in Unicode's decomposed form (each accent a mark after its letter) is
// checked as the same text composed: the same words are presented, and a
// replacement takes the whole decomposed word; every other character of the
// text stays as it was, its marks included.
TEST_F(AccentedCheck, DecomposedAccentsAreCheckedAsComposedAndReplacedWhole) {
  InstallDictionary("ENGLISH.DCT", {"la", "pulsaci\u00f3n", "del", "bot\u00f3n", "y", "ni\u00f1o"});
  const auto nfd = [](const char* utf8) {
    return QString::fromUtf8(utf8).normalized(QString::NormalizationForm_D);
  };
  const QString text = nfd("La pulsaci\u00f3n del bot\u00f3n, palaci\u00f3n y ni\u00f1\u00f3.");
  EXPECT_EQ(Check(text, {Type(QString::fromUtf8("pulsaci\u00f3n"), &A::btnReplaceClick),
                         Type(QString::fromUtf8("ni\u00f1o"), &A::btnReplaceClick)}),
            crCorrected);
  EXPECT_EQ(Presented,
            QStringList({QString::fromUtf8("palaci\u00f3n"), QString::fromUtf8("ni\u00f1\u00f3")}));
  EXPECT_EQ(Memo->GetTextBuf(), nfd("La pulsaci\u00f3n del bot\u00f3n, ") +
                                    QString::fromUtf8("pulsaci\u00f3n y ") +
                                    QString::fromUtf8("ni\u00f1o") + ".");
}

}  // namespace
