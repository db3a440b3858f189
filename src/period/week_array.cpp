/*
 * Stores the weeks in a vector that the setters enlarge on demand through Grow, while reads go
 * through At and never enlarge it.
 */
#include "period/week_array.h"

#include <new>

namespace qel {

void CWochenArray::RemoveAll() {
  // Clearing alone would keep the memory, so its release is requested as well.
  m_Eintraege.clear();
  m_Eintraege.shrink_to_fit();
}

WeekEntry* CWochenArray::Grow(int32_t i) {
  if (i < 0) return nullptr;
  std::size_t need = static_cast<std::size_t>(i) + 1;
  if (need > m_Eintraege.size()) {
    // From an empty array, index 12 needs 13 entries and gets 20. The capacity therefore says
    // nothing about how many weeks are filled.
    std::size_t cap = m_Eintraege.size();
    while (cap < need) cap += 10;
    try {
      m_Eintraege.resize(cap);
    } catch (const std::bad_alloc&) {
      return nullptr;
    }
  }
  // Valid only until the next growth, which may move the entries.
  return &m_Eintraege[static_cast<std::size_t>(i)];
}

WeekEntry CWochenArray::At(int32_t i) const {
  if (i < 0 || static_cast<std::size_t>(i) >= m_Eintraege.size()) return {};
  return m_Eintraege[static_cast<std::size_t>(i)];
}

bool CWochenArray::SetAt(int32_t i, int32_t von, int32_t bis, int32_t wochenBeginn, int32_t wochenEnde) {
  WeekEntry* e = Grow(i);
  if (!e) return false;
  *e = {von, bis, wochenBeginn, wochenEnde};
  return true;
}

bool CWochenArray::SetVon(int32_t i, int32_t date) {
  WeekEntry* e = Grow(i);
  if (e) e->Von = date;
  return e != nullptr;
}

bool CWochenArray::SetBis(int32_t i, int32_t date) {
  WeekEntry* e = Grow(i);
  if (e) e->Bis = date;
  return e != nullptr;
}

bool CWochenArray::SetWochenBeginn(int32_t i, int32_t date) {
  WeekEntry* e = Grow(i);
  if (e) e->WochenBeginn = date;
  return e != nullptr;
}

bool CWochenArray::SetWochenEnde(int32_t i, int32_t date) {
  WeekEntry* e = Grow(i);
  if (e) e->WochenEnde = date;
  return e != nullptr;
}

}  // namespace qel
