#pragma once

#include <QPrintEngine>

// What this code reads or changes inside Qt's print support beyond its
// documented interface, all here: should a Qt upgrade move any of it, the tests
// QtPrintInternals.* (tests/platform/qt_print_internals_test.cpp) fail by name
// instead of the editor printing wrong without a word.
namespace QtPrintInternals {

// The print engine property in which Qt's CUPS print engine keeps the options
// the print dialog set for the queue, as name, value, name, value... (Qt's
// private PPK_CupsOptions).
constexpr auto CupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// Object names of controls inside Qt's print dialog (QPrintDialog on Linux).
constexpr char Printers[] = "printers";        // QComboBox: the destinations
constexpr char FileName[] = "filename";        // QLineEdit: the PDF file
constexpr char PrintRange[] = "gbPrintRange";  // QGroupBox: the page range
constexpr char PageSet[] = "pageSetCombo";     // QComboBox: all, odd or even pages
constexpr char Reverse[] = "reverse";          // QCheckBox: reverse order
constexpr char Copies[] = "copies";            // QSpinBox: the number of copies

}  // namespace QtPrintInternals
