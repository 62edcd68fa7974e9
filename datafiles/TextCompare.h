// Comparisons of font text shared by the data files and the searches.
#pragma once

#include <string>

// Equal ignoring case of ASCII letters only: folding the glyph bytes from 128 on could make two
// different TAB font words equal.
bool EqualsNoCase(const std::string& a, const std::string& b);
