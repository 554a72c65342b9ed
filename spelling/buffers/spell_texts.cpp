/*
 * Defines the constant texts the spell checker shows, as tables without any logic. A message table
 * is indexed by a TLanguages value; a label table is first narrowed to one control by member name
 * and then indexed the same way, so WPLabels.btnAdd[lgDutch] is "Toevoegen". Entries are matched
 * by position alone: one left out still compiles, moves the later ones up and leaves a null
 * pointer at the end. The include has to stay above the tables, since its extern declarations give
 * these const objects external linkage.
 */
#include "spell_texts.h"

// Order of every row: English, Spanish, British, Italian, French, German, Dutch.
// The texts are the product's own, odd spellings included.

const TLanguageTexts NotFoundLabels = {
    "Not found:",      "No se encontró:", "Not found:",    "Non trovata",
    "Pas dans le dic", "Nicht Gefunden",  "Niet gevonden:"};
const TLanguageTexts WordFoundLabels = {
    "Word found:", "Se encontró:",    "Word found:", "Parola trovata",
    "Mot trouvé",  "Gefundenes Wort", "Gevonden:"};
// Each entry holds exactly one %s, which takes the word; the escaped quotes around it belong to
// the shown text.
const TLanguageTexts AddWordPrompts = {
    "Add \"%s\" to dictionary?",      "¿Quiere añadir \"%s\" al diccion",
    "Add \"%s\" to dictionary?",      "¿Quiere añadir \"%s\" al diccion",
    "Ajouter \"%s\" au dictionaire?", "\"%s\" in Wörterbuch einfügen?",
    "Add \"%s\" to dictionary?"};
const TLanguageTexts AlreadyAddedMessages = {
    "\"%s\" already in dictionary.",   "\"%s\" ya está en el diccionario",
    "\"%s\" already in dictionary.",   "\"%s\" ya esta en el diccionario",
    "\"%s\" déjà dans le dictionare.", "\"%s\" ist schon im Wörterbuch",
    "\"%s\" already in dictionary."};
// The Spanish entry is the only one of two lines, split by a bare carriage return with no line
// feed; code that measures or shows these texts has to expect it.
const TLanguageTexts NoErrorsMessages = {
    "No errors found. Spell checking complete...",
    "Se terminó de verificar la ortografía.\rNo se encontraron errores...",
    "No errors found. Spell checking complete...",
    "Controllo ortografico completato. Nessun errore...",
    "Pas d'erreurs. Vérification de l'orthographe terminée.",
    "Keine Fehler gefunden. Rechtschreibprüfung vollständig.",
    "Geen spelfouten. Spellingcontrole voltooid..."};
// Unlike NoErrorsMessages, these texts do not say that nothing was found; the Spanish one equals
// the first line there.
const TLanguageTexts CompletedMessages = {"Spell checking complete.",
                                          "Se terminó de verificar la ortografía.",
                                          "Spell checking complete.",
                                          "Controllo ortografico completato.",
                                          "Vérification de l'orthographe terminée.",
                                          "Rechtschreibprüfung vollständig.",
                                          "Spellingcontrole voltooid..."};
// The names are in English whatever the language: index lgGerman gives "German", not "Deutsch".
const TLanguageTexts LanguageNames = {"English", "Spanish", "British", "Italian",
                                      "French",  "German",  "Dutch"};

const TLanguageTexts DialogCaptions = {
    "Spell Checker",         "Verificación de Ortografía.",   "Spell Checker",
    "Controllo Ortografico", "Vérification de l'orthographe", "Rechtschreibprüfung",
    "Spellingcontrole"};

// Rows follow the member order of TWPLabelRow, so the sixth is btnSkip and the seventh btnSkipAll;
// the members share one type, so swapped rows would still compile. By Qt's convention an & marks
// the next letter as the shortcut: b in the German "Ü&berspringe".
const TWPLabelRow WPLabels = {
    {"Found:", "Encontrado", "Found", "Trovato", "Dans le dictionaire", "Gefunden", "Gevonden"},
    {"Replace &With:", "Reemplazar Con", "Replace &With", "Modifica", "Remplacer par",
     "Ersetze &Mit", "Vervangen door"},
    {"Sugg&estions:", "Sugerencias", "Sugg&estions", "Suggerimenti", "Sugg&estions", "&Vorschläge",
     "Suggesties"},
    {"&Replace", "Reemplazar", "&Replace", "Sostituisci", "&Remplacer", "&Ersetze", "Vervang"},
    {"&Add", "Añadir", "&Add", "Aggiungi", "&Ahouter", "E&infügen", "Toevoegen"},
    {"Skip &Once", "Saltar", "Skip &Once", "Salta", "&Ignorer", "Ü&berspringe", "Negeer"},
    {"Skip &Always", "Ignorar", "Skip &Always", "Salta Tutti", "Ignorer toujours",
     "Überspringe &Immer", "Totaal negeren"},
    {"&Suggest", "Sugerir", "&Suggest", "Suggerisci", "Suggérer", "&Schlage vor", "Suggesties"},
    {"Close", "Cerrar", "Close", "Cancella", "Annuler", "Schließen", "Annuleren"},
};

// Rows cannot be carried over from WPLabels by number, because five more controls stand among
// them: the fifth row is btnReplaceAll here and btnAdd there. British is not a plain copy of
// English either: btnSkip is "&Ignore" in English but "Skip &Once" in British.
const TMSLabelRow MSLabels = {
    {"In Dictionary:", "Encontrado:", "In Dictionary:", "Trovato:", "Dans le dictionaire:",
     "Im Wörterbuch:", "In woordenboek:"},
    {"Change &To:", "Reemplazar Con:", "Change &To:", "Modifica:", "Remplacar &Par:", "Ä&ndere in:",
     "Vervangen door:"},
    {"Suggestio&ns:", "Sugerencias:", "Suggestio&ns:", "Suggerimenti:", "Suggestio&ns:",
     "&Vorschläge:", "Suggesties:"},
    {"&Change", "Cambiar", "&Change", "Sostituisci", "&Remplacar", "Än&dern", "Vervang"},
    {"C&hange All", "Cambiarlos", "C&hange All", "Sostituisci Tutti", "Remplacar &Tout",
     "&Immer ändern", "Volledig vervangen"},
    {"&Add", "Añadir", "&Add", "Aggiungi", "&Ajouter", "&Einfügen", "Toevoegen"},
    {"&Ignore", "Saltar", "Skip &Once", "Salta", "&Ignorer", "&Ignorieren", "Negeer"},
    {"I&gnore All", "Ignorar", "Skip &Always", "Salta Tutti", "I&gnorer toujours",
     "Immer I&gnorieren", "Totaal negeren"},
    {"&Suggest", "Sugerir", "&Suggest", "Suggerisci", "&Suggérer", "&Schlage Vor", "Voorstellen"},
    {"Cancel", "Cerrar", "Cancel", "Cancella", "Annnuler", "Schließen", "Annuleren"},
    {"AutoCorrect", "Corregir", "AutoCorrect", "Correzione Automatic", "AutoCorrection",
     "AutoKorrigieren", "AutoCorrectie"},
    {"&Options", "&Opciones", "&Options", "Opzioni", "&Options", "&Optionen", "Opties"},
    {"&Undo Last", "Deshacer", "&Undo Last", "Disfa Ultimo", "Annuler &Dernière", "&Widerufe",
     "Herstel laatste"},
    {"Help", "Ayuda", "Help", "?", "Aide", "Hilfe", "Help"},
};

// This style has no suggestion controls and starts with lblSpellChk, so lblFound is the second row
// here but the first in the other two tables. The English btnClose reads "&Done", against "Close"
// in WPLabels and "Cancel" in MSLabels.
const TW96LabelRow W96Labels = {
    {"Spell Check", "Verificar", "Spell Check", "Verificar", "Vérification", "Rechtschreibprüfung",
     "Spellingcontrole"},
    {"Word Found:", "Encontrado", "Word Found:", "Trovato",
     "Mot Trouve:", "Gefundenes Wort:", "Gevonden:"},
    {"Word in Question:", "No Encontrado", "Word in Question:", "Non Trovato",
     "Mot:", "Fragliches Wor:", "Niet gevonden:"},
    {"&Replace", "Cambiar", "&Replace", "Sostituisci", "&Remplacar", "&Ersetze", "Vervang"},
    {"Replace All", "Cambiarlos", "Replace All", "Sostituisci Tutti", "Remplacar &Par",
     "&Immer Ersetze", "Volledig vervangen"},
    {"&Add", "Añadir", "&Add", "Aggiungi", "&Ajouter", "&Einfügen", "Toevoegen"},
    {"Skip &Once", "Saltar", "Skip &Once", "Salta", "&Ignorer", "Ü&berspringe", "Negeer"},
    {"Skip &Always", "Ignorar", "Skip &Always", "Salta Tutti", "Ignorer &Toujours",
     "Immer Übe&rspringe", "Totaal negeren"},
    {"&Done", "Cerrar", "&Done", "Cancella", "&Fermer", "&Schließen", "Annuleren"},
};
