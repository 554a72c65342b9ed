#pragma once

#include <string>

// The terminal speaks UTF-8, the engine's dialog side Windows-1252 (ANSI).

// Each character that Windows-1252 lacks, and each malformed byte, becomes '?'.
std::string Utf8ToAnsi(const std::string& Utf8);
std::string AnsiToUtf8(const std::string& Ansi);
