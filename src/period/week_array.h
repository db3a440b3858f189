#pragma once
// The weeks of one run of the weekly overtime calculation: per week its first
// and last day within the period and the Monday and Sunday of the calendar
// week. Entries beyond the end read as 0.
#include <cstdint>
#include <vector>

namespace qel {

struct WeekEntry {
  int32_t Von = 0;
  int32_t Bis = 0;
  int32_t WochenBeginn = 0;
  int32_t WochenEnde = 0;
};

class CWochenArray {
 public:
  CWochenArray() = default;
  virtual ~CWochenArray() = default;

  void RemoveAll();
  // Each grows the array in steps of 10 entries (new ones zero) until the
  // index fits; false when memory cannot be had or the index is negative.
  bool SetAt(int32_t i, int32_t von, int32_t bis, int32_t wochenBeginn, int32_t wochenEnde);
  bool SetVon(int32_t i, int32_t date);
  bool SetBis(int32_t i, int32_t date);
  bool SetWochenBeginn(int32_t i, int32_t date);
  bool SetWochenEnde(int32_t i, int32_t date);
  int32_t GetVon(int32_t i) const { return At(i).Von; }
  int32_t GetBis(int32_t i) const { return At(i).Bis; }
  int32_t GetWochenBeginn(int32_t i) const { return At(i).WochenBeginn; }
  int32_t GetWochenEnde(int32_t i) const { return At(i).WochenEnde; }
  int32_t GetCapacity() const { return static_cast<int32_t>(m_Eintraege.size()); }

 private:
  WeekEntry* Grow(int32_t i);
  WeekEntry At(int32_t i) const;

  std::vector<WeekEntry> m_Eintraege;
};

}  // namespace qel
