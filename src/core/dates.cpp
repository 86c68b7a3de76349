// The date and weekday texts of the formatting helpers, in the current language.
#include <string>

#include "core/formatting.h"
#include "platform/gui/gui_date.h"
#include "platform/language.h"

std::string GetStringDayOfTheWeek(int weekday) {
  static const char* const keys[7] = {"day_Sunday",   "day_Monday", "day_Tuesday", "day_Wednesday",
                                      "day_Thursday", "day_Friday", "day_Saturday"};
  // Guards the table index; other numbers give the empty text without a language lookup.
  if (weekday < 0 || weekday > 6) return "";
  return GetLocaleText(keys[weekday]);
}

int GetWeekOfTheYear(const GuiDate& date) {
  int day = 0, month = 0, year = 0;
  date.GetDate(day, month, year);
  // The search starts on 2 January, so a 1 January that is itself a Tuesday is passed over and the
  // first marker is then 8 January.
  GuiDate marker;
  marker.SetDate(1, 1, year);
  marker.ChangeDate(1, 0, 0);
  while (marker.GetWeekday() != 1) marker.ChangeDate(1, 0, 0);   // 1: Tuesday
  int count = 0;
  // With the first marker on 6 January, 5 January counts 0 and is raised to week 1, 6 January
  // counts 1 and 13 January counts 2.
  while (marker.GetJulian() <= date.GetJulian()) {
    marker.ChangeDate(7, 0, 0);
    ++count;
  }
  return count == 0 ? 1 : count;
}

std::string GetStringWeekOfTheYear(const GuiDate& date) {
  return GetLocaleText("Week") + " " + std::to_string(GetWeekOfTheYear(date));
}

std::string GetStringDate(const GuiDate& date, int shortForm) {
  static const char* const months[12] = {"January", "February", "March",     "April",
                                         "May",     "June",     "July",      "August",
                                         "September", "October", "November", "December"};
  int day = 0, month = 0, year = 0;
  date.GetDate(day, month, year);
  std::string monthText;
  // A month outside 1 to 12 would index past the table; its name stays empty, so day and year
  // stand two spaces apart.
  if (month >= 1 && month <= 12) {
    monthText = GetLocaleText(std::string(shortForm != 0 ? "tla_" : "month_") + months[month - 1]);
  }
  return std::to_string(day) + " " + monthText + " " + std::to_string(year);
}
