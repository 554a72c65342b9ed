/*
 * Carries text between QString and the byte-string converters, which work on UTF-16 views and
 * strings. Units lends a QString's characters to them without a copy, and FromUnits copies their
 * result into a new QString. The mapping itself is left to the converters.
 */
#include "qstring_conversion.h"

#include <QStringView>
#include <string_view>

#include "scan_text.h"
#include "text_conversion.h"
#include "words.h"

namespace {

// The view points into text's own storage, so it must not outlive text or be kept across a change
// to it.
std::u16string_view Units(const QString& text) {
  const QStringView view(text);
  return {view.utf16(), static_cast<std::size_t>(view.size())};
}

QString FromUnits(const std::u16string& units) { return QStringView(units).toString(); }

}  // namespace

std::string ToOemText(const QString& text) { return Utf16ToOem(Units(text)); }
TScanText ToScanText(const QString& text) { return Utf16ToScanText(Units(text)); }
QString FromOemText(const std::string& oem) { return FromUnits(OemToUtf16(oem)); }

std::string TextToAnsi(const QString& text) { return Utf16ToAnsi(Units(text)); }
QString AnsiToText(const std::string& ansi) { return FromUnits(AnsiToUtf16(ansi)); }

// Goes through ANSI, unlike FromOemText, which decodes the OEM bytes directly.
QString OemWordToText(const std::string& oem) { return AnsiToText(OemToAnsiWord(oem)); }
