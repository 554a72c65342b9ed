#pragma once

#include <QString>
#include <QStringList>
#include <string>

// The dialogs' and the checker's way to the process-wide SpellDictionary, at
// the seam between the user's text (QString) and the engine's byte words:
// OEM words (code page 437) come from the text buffer, the engine's
// suggestion calls take and give ANSI words (Windows-1252). A character that
// Windows-1252 lacks becomes '?'. With no SpellDictionary every list is
// empty and no word is valid.

// An OEM word as the user sees it (OemToAnsiWord, then Windows-1252).
QString OemWordToText(const std::string& oem);
// The ANSI bytes of a text, and back.
std::string TextToAnsi(const QString& text);
QString AnsiToText(const std::string& ansi);

QStringList DictionarySuggest(const QString& word, int maxCount);
QStringList DictionaryCompleteWord(const QString& prefix, int maxCount);
// The text converted to the OEM code page (AnsiToOemWord) and looked up.
bool DictionaryIsValidText(const QString& word);
