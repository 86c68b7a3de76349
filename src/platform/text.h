// Text helpers. Texts are std::string holding UTF-8; wherever the game counts characters
// (lengths, positions, cutting, case) these helpers count code points, not bytes.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Code points of a UTF-8 text; malformed bytes are taken one by one as Latin-1 characters.
std::u32string Utf8Decode(std::string_view text);
std::string Utf8Encode(std::u32string_view chars);
std::string Utf8FromCodePoint(char32_t c);
// Bytes of a file said to hold UTF-8, made safe to use as text: every malformed sequence
// (stray or missing continuation bytes, overlong forms, surrogates) and every character above
// U+FFFF becomes U+FFFD, one for each sequence.
std::string Utf8FromUntrustedBytes(std::string_view bytes);

// Files written "one byte per character": each character's low eight bits.
std::string ToLatin1(std::string_view utf8);
// Bytes read from such files, each byte one character.
std::string FromLatin1(std::string_view bytes);

int Len(std::string_view text);                          // characters
std::string Left(std::string_view text, int n);
std::string Right(std::string_view text, int n);
std::string Mid(std::string_view text, int start, int n = -1);   // start counts from 1
int Instr(std::string_view text, std::string_view sub, int start = 1);  // 0 when absent
std::string Lower(std::string_view text);
std::string Upper(std::string_view text);   // the sharp s becomes "SS"
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string Trim(std::string_view text);                // drops codes 32 and below at both ends
bool Contains(std::string_view text, std::string_view sub);
bool StartsWith(std::string_view text, std::string_view prefix);
// The text broken at its spaces into lines ("\n") of at most width characters; a longer word (a
// path) stands whole on a line of its own. The bytes are kept as they are.
std::string WrapLines(std::string_view text, int width);

// Numbers as text. Floats use nine significant digits with trailing zeros kept ("%#.9g");
// infinity and not-a-number print as inf, -inf and nan.
std::string FloatToText(double value);
// Text to integer: leading blanks, an optional sign, "$" hexadecimal or "%" binary, then
// digits up to the first other character; no digits gives 0.
int64_t TextToLong(std::string_view text);
int TextToInt(std::string_view text);
// Text to double: the longest leading decimal number (blanks, sign, digits, point, exponent),
// also inf/infinity/nan; 0 when the text does not begin with a number. No hexadecimal form.
double TextToDouble(std::string_view text);
// The same, rounded to the nearest 32-bit float.
float TextToFloat(std::string_view text);
