// The decimal separator in force: one 8-bit character, process-wide.
#pragma once

namespace calc {

char DecimalSeparator();
void SetDecimalSeparator(char separator);

// Takes the user's locale decimal symbol (LC_ALL, LC_NUMERIC, LANG) when it
// is exactly one byte, else ".". Run at start-up and on every notice that
// the locale settings changed. The process's own C locale is left alone.
void ReadDecimalSeparatorFromLocale();

// The rule alone, for a symbol already read; null means unreadable.
char DecimalSeparatorFromSymbol(const char* symbol);

}  // namespace calc
