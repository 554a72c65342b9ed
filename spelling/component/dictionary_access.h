#pragma once

#include <QString>
#include <QStringList>

// The dialogs' and the checker's way to the process-wide SpellDictionary, at
// the seam between the user's text (QString) and the engine's byte words:
// OEM words (code page 437) come from the text buffer, the engine's
// suggestion calls take and give ANSI words (Windows-1252). A character that
// Windows-1252 lacks becomes '?'. With no SpellDictionary every list is
// empty and no word is valid.

QStringList DictionarySuggest(const QString& word, int maxCount);
QStringList DictionaryCompleteWord(const QString& prefix, int maxCount);
// The text converted to the OEM code page (AnsiToOemWord) and looked up.
bool DictionaryIsValidText(const QString& word);
