// A calendar date as a day number: the date gadget's value and the date texts' argument. Kept
// apart from the gadgets so code below the screens can use dates without the GUI kit.
#pragma once

class GuiDate {
 public:
  int julian = 0;
  void SetDate(int day, int month, int year);
  void GetDate(int& day, int& month, int& year) const;
  void ChangeDate(int days, int months, int years);
  int GetWeekday() const { return ((julian % 7) + 7) % 7; }   // 0 Monday
  int GetJulian() const { return julian; }
};
