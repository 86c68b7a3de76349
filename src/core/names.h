// Name and file-name helpers.
#pragma once
#include <string>

// Changes the first vowel after the first character into the next vowel (a e i o u, either
// case): Banana becomes Benana. Nothing else changes.
void FudgeName(std::string& name);
// The next vowel of the cycle for a text that is exactly one vowel; any other text unchanged.
std::string GetNewChar(const std::string& text);
// Removes spaces, punctuation, currency signs and path separators, then keeps 20 characters.
void CheckFileName(std::string& name);
