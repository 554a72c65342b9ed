#pragma once

#include <string>

// UTF-8, for the tools that meet the engine's single-byte words at a terminal or
// in word lists.

// Decodes Text into Out; each byte of a malformed or cut-off sequence becomes
// U+FFFD. False when there was such a byte.
bool DecodeUtf8(const std::string& Text, std::u32string& Out);

// Appends the UTF-8 form of Ch (below 0x110000).
void AppendUtf8(std::string& Out, char32_t Ch);
