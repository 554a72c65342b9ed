#pragma once

#include <array>

// Languages, dialog styles and accent sets of the spell checker, with every
// text it shows per language. Texts are UTF-8; each table has one entry per
// TLanguages value, in the order of the enumeration.

enum TLanguages { lgEnglish, lgSpanish, lgBritish, lgItalian, lgFrench, lgGerman, lgDutch };
constexpr int LanguageCount = 7;

enum TDialogTypes { dtWordPerfect, dtMSWord, dtWordPro96 };

enum TAccents { acSpanish };
// A set of TAccents, one bit per value.
using TAccentSet = unsigned;
constexpr TAccentSet AccentBit(TAccents accent) { return 1u << accent; }

using TLanguageTexts = std::array<const char*, LanguageCount>;

// Checker messages.
extern const TLanguageTexts NotFoundLabels;
extern const TLanguageTexts WordFoundLabels;
extern const TLanguageTexts AddWordPrompts;        // one %s: the word
extern const TLanguageTexts AlreadyAddedMessages;  // one %s: the word
extern const TLanguageTexts NoErrorsMessages;
extern const TLanguageTexts CompletedMessages;
extern const TLanguageTexts LanguageNames;

// Form caption per language; applied only for languages other than lgEnglish.
extern const TLanguageTexts DialogCaptions;

// Label tables of the three dialog styles, one row per control.
struct TWPLabelRow {
  TLanguageTexts lblFound, lblReplace, lblSuggestions, btnReplace, btnAdd, btnSkip, btnSkipAll,
      btnSuggest, btnClose;
};
struct TMSLabelRow {
  TLanguageTexts lblFound, lblReplace, lblSuggestions, btnReplace, btnReplaceAll, btnAdd, btnSkip,
      btnSkipAll, btnSuggest, btnClose, btnAutoCorrect, btnOptions, btnUndo, btnHelp;
};
struct TW96LabelRow {
  TLanguageTexts lblSpellChk, lblFound, lblNotFound, btnReplace, btnReplaceAll, btnAdd, btnSkip,
      btnSkipAll, btnClose;
};
extern const TWPLabelRow WPLabels;
extern const TMSLabelRow MSLabels;
extern const TW96LabelRow W96Labels;  // lblNotFound is shown only by edtWordExit
