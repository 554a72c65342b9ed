#pragma once

#include <cstddef>
#include <string>

class TDCTFile;

// Compound words of the languages that write them as one word (German,
// Dutch): no word list can hold every compound, so a word that is not stored
// is still correct when it is made of parts that may be joined.
//
// Which words may begin, stand inside or end a compound comes with the
// dictionary: its builder takes it from the compound flags of the hunspell
// dictionary it expands, linking letters included (German Arbeits- begins
// Arbeitszeit, Dutch veiligheids- begins veiligheidsinstellingen), and writes
// it beside NAME.DCT as NAME.CPD. That file is a letter tree in the .DCT
// layout whose words are the parts behind one digit for their place: "1" may
// begin a compound, "4" may begin one that is written with a capital first
// (a noun: Seiten- begins Seitenleiste, not seitenleiste), "2" may stand
// inside one, "3" may end one (lower case, OEM). A dictionary without such a
// file composes nothing.
//
// A compound is a beginning, any number of inside parts and an end, each of
// at least MinCompoundPart letters. It is written as one word: its letters
// after the first are all small (the later parts lose their capitals), or
// else none is small (DATEIVERWALTUNG); DateiVerwaltung is no compound.

constexpr std::size_t MinCompoundPart = 3;  // letters
constexpr char CompoundExtension[] = ".CPD";

// NAME.CPD for NAME.DCT (the extension in the letter case of the one given),
// or empty when the name does not end in the .DCT extension.
std::string CompoundFileName(const std::string& DictionaryFileName);

// Word (OEM, as it stands in the text, at most 50 bytes) is a compound of the
// parts in Parts. Read faults raise as TDCTFile's do.
bool IsCompound(TDCTFile& Parts, const std::string& Word);
