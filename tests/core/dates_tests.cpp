// Weekday, week and date texts: GuiDate arithmetic and the current language's words.
#include <gtest/gtest.h>

#include "core/formatting.h"
#include "platform/gui/gui.h"
#include "platform/language.h"
#include "support/temp_dir.h"

namespace {
// Checks weekday, week and date texts against a small language file written to a temporary folder.
// SetUp clears the shared language state, loads that file and selects English, and a test may then
// switch to German. TearDown clears the state again so that no words reach later tests. Date
// builds a GuiDate from day, month and year for the calls under test.
class DatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetLocales();
    // Several tags have no German text, and there is no tag for March at all, so that both the
    // fallback to English and a missing key can be tested.
    WriteText(dir / "Languages.blf",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<language default=\"en\">\n"
              "<tag name=\"day_Sunday\"><trans lang=\"en\">Sunday</trans>"
              "<trans lang=\"de\">Sonntag</trans></tag>\n"
              "<tag name=\"day_Saturday\"><trans lang=\"en\">Saturday</trans></tag>\n"
              "<tag name=\"Week\"><trans lang=\"en\">Week</trans><trans lang=\"de\">Woche</trans></tag>\n"
              "<tag name=\"month_December\"><trans lang=\"en\">December</trans></tag>\n"
              "<tag name=\"tla_December\"><trans lang=\"en\">Dec</trans></tag>\n"
              "<tag name=\"month_January\"><trans lang=\"en\">January</trans></tag>\n"
              "</language>\n");
    LoadLocaleFile(dir / "Languages.blf");
    SetCurrentLocale("en");
  }
  void TearDown() override { ResetLocales(); }
  static GuiDate Date(int day, int month, int year) {
    GuiDate d;
    d.SetDate(day, month, year);
    return d;
  }
  TempDir dir;
};

TEST_F(DatesTest, WeekdayNames) {
  EXPECT_EQ(GetStringDayOfTheWeek(0), "Sunday");
  EXPECT_EQ(GetStringDayOfTheWeek(6), "Saturday");
  // Only 0 to 6 name a day; a number on either side gives an empty text.
  EXPECT_EQ(GetStringDayOfTheWeek(7), "");
  EXPECT_EQ(GetStringDayOfTheWeek(-1), "");
  SetCurrentLocale("de");
  EXPECT_EQ(GetStringDayOfTheWeek(0), "Sonntag");
  EXPECT_EQ(GetStringDayOfTheWeek(6), "Saturday");   // the default language fills the gap
}

TEST_F(DatesTest, WeeksCountTuesdaysAfterTheFirstOfJanuary) {
  // 1 January 2030 is a Tuesday: the first marker is 8 January.
  ASSERT_EQ(Date(1, 1, 2030).GetWeekday(), 1);
  struct Case { int day, month, year, week; };
  // The week is the number of Tuesday markers reached, but at least 1. In 2030, 8 January is the
  // first marker and 15 January the second; 31 December is 51 weeks after the first, so it is week
  // 52. Days before the first marker are week 1 too, which makes that week longer than seven days.
  // GetWeekday gives 1 for Tuesday, whereas GetStringDayOfTheWeek numbers the days from Sunday as
  // 0.
  for (const Case& c : {Case{1, 1, 2030, 1}, Case{7, 1, 2030, 1}, Case{8, 1, 2030, 1},
                        Case{14, 1, 2030, 1}, Case{15, 1, 2030, 2}, Case{31, 12, 2030, 52},
                        // 1 January 2026 is a Thursday: markers on 6, 13, ... January.
                        Case{1, 1, 2026, 1}, Case{5, 1, 2026, 1}, Case{6, 1, 2026, 1},
                        Case{12, 1, 2026, 1}, Case{13, 1, 2026, 2}, Case{17, 12, 2026, 50}}) {
    EXPECT_EQ(GetWeekOfTheYear(Date(c.day, c.month, c.year)), c.week)
        << c.day << "." << c.month << "." << c.year;
  }
  EXPECT_EQ(GetStringWeekOfTheYear(Date(15, 1, 2030)), "Week 2");
  SetCurrentLocale("de");
  EXPECT_EQ(GetStringWeekOfTheYear(Date(15, 1, 2030)), "Woche 2");
}

TEST_F(DatesTest, DateTexts) {
  // The second argument picks the month's tag: 0 uses the "month_" words and 1 the "tla_" ones.
  // Days and years are written without leading zeros.
  EXPECT_EQ(GetStringDate(Date(17, 12, 2026), 0), "17 December 2026");
  EXPECT_EQ(GetStringDate(Date(7, 12, 2026), 1), "7 Dec 2026");
  EXPECT_EQ(GetStringDate(Date(1, 1, 905), 0), "1 January 905");
  // A key the file lacks comes back the way the language kit marks it.
  EXPECT_EQ(GetStringDate(Date(3, 3, 2026), 0), "3 " + GetLocaleText("month_March") + " 2026");
}
}  // namespace
