#pragma once

#include <QString>
#include <string>

struct TScanText;

// The editor's text (QString, UTF-16) as the spell checker's byte strings, one
// byte per UTF-16 unit and one unit per byte, as text_conversion.h converts
// them: OEM (code page 437) for the text buffer and the engine's own words,
// ANSI (Windows-1252) for the engine's suggestion calls. A character the code
// page lacks becomes '?'.

// The control's text as code page 437 bytes, one per character.
std::string ToOemText(const QString& text);
// The control's text as the spell checker scans it: accents composed with
// their letters (scan_text.h), positions as UTF-16 units of `text`.
TScanText ToScanText(const QString& text);
// Code page 437 bytes to text, one character per byte.
QString FromOemText(const std::string& oem);

// The ANSI bytes of a text, and back.
std::string TextToAnsi(const QString& text);
QString AnsiToText(const std::string& ansi);

// An OEM word as the user sees it (OemToAnsiWord, then Windows-1252).
QString OemWordToText(const std::string& oem);
