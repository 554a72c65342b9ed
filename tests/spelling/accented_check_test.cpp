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

}  // namespace
