// Numbers, times, dates, positions and money as text, and splitting a text into pieces.
// Lengths and positions count characters.
#pragma once
#include <string>
#include <vector>

// The float's nine-digit text cut (not rounded) after the given number of decimals; with 0
// decimals the point goes too.
std::string GetFloatAsString(float value, int decimals);
// The pieces between one-character separators, in order; at least one piece.
std::vector<std::string> SplitString(const std::string& text, const std::string& separator);
class GuiDate;

// "mm:ss:ttt", or "ss:hh" in the short form; "--:--:--" for 0 or less.
std::string GetStringTime(int milliseconds, int shortForm);
// The current language's name of a weekday, 0 Sunday to 6 Saturday; empty for other numbers.
std::string GetStringDayOfTheWeek(int weekday);
// The number of Tuesdays after 1 January up to the date, at least 1: week 1 runs from 1 January
// to six days after the first Tuesday that follows it, and later weeks start on Tuesdays.
int GetWeekOfTheYear(const GuiDate& date);
// "Week" in the current language, a space and the week number.
std::string GetStringWeekOfTheYear(const GuiDate& date);
// "17 December 2026", or with the short month names when shortForm is not 0.
std::string GetStringDate(const GuiDate& date, int shortForm);
// Ordinal text: 1st, 2nd, 3rd, 4th, 11th, 21st, 22nd, 111th.
std::string GetStringPosition(int position);
// "$1,234" or "-$5".
std::string GetStringCash(int amount);
// A "," before every group of three characters from the right, at most four of them.
std::string GetStringNumberWithCommas(const std::string& digits);
// The target becomes its first count characters, the insertion, then the rest.
void StrInsert(std::string& target, const std::string& insertion, int count);
