#pragma once

// Makes the compiled translation tables of the keyed texts (":/i18n/corvane_it.qm"
// and so on, built from corvane/texts/translations/*.ts) known to the keyed-text
// lookup, and our Norwegian wording of Qt's own texts to the toolkit's. The
// program calls it once at start-up, before any text is fetched.
void RegisterTranslationTables();
