// Colour texts (six hexadecimal digits, red, green, blue), channel values and packed pixels.
#pragma once
#include <string>

// Reads the three channels of a colour text; a text shorter than six characters leaves r, g and
// b as they were. A longer text is read from its last six characters, so "#FF8000" or a text
// made by RGBToHex with a prefix reads as its colour.
void HexColour(const std::string& colour, int& r, int& g, int& b);
// Sets the drawing colour; a text shorter than six characters sets black.
void SetHexColour(const std::string& colour);
// The prefix and six hexadecimal digits of the channels' lowest bytes, all in upper case.
std::string RGBToHex(int r, int g, int b, const std::string& prefix = "");
// The amount added to each channel, clamped to 0..255; six upper-case digits.
std::string BrightenHexColour(const std::string& colour, int amount);
// Alpha in the top byte, then red, green and blue, as a signed 32-bit value.
int ColorInt(int r, int g, int b, int a);
// One of the nine colours of the random table, by one Rand(1, 9).
std::string GetRandHexColour();
