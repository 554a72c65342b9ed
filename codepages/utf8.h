#pragma once

#include <cstddef>
#include <string>

// UTF-8, for the text and words that the engine's single-byte code pages meet at
// a terminal, in word lists and in files.

// How strictly a sequence is read. Lenient reads the bit patterns alone: a lead
// byte C0-F7 and its continuation bytes give their value, even an overlong form,
// a surrogate or a value past U+10FFFF. Strict follows Unicode's well-formed
// rule, as Qt's decoder does: those three are malformed too.
enum TUtf8Rule { urLenient, urStrict };

// The sequence that starts at Text[Pos] (Pos < Text.size()): its code point in
// Ch and its length in bytes. 0 when the byte at Pos starts no sequence under
// Rule (not a lead byte, a continuation byte missing, or cut off by the end);
// the caller then takes that one byte as malformed and reads on from Pos + 1.
std::size_t ReadUtf8(const std::string& Text, std::size_t Pos, char32_t& Ch,
                     TUtf8Rule Rule = urLenient);

// Decodes Text into Out (lenient); each malformed byte becomes U+FFFD. False
// when there was such a byte.
bool DecodeUtf8(const std::string& Text, std::u32string& Out);

// Appends the UTF-8 form of Ch (below 0x110000).
void AppendUtf8(std::string& Out, char32_t Ch);
