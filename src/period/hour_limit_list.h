#pragma once
// The hour-limit lines of one accounting model and one line kind, for a run
// of the weekly or monthly overtime calculation.
#include <cstdint>
#include <vector>

#include "sql/dayeval/accounting_model.h"

namespace qel {

class CBs1List {
 public:
  // Last return code of a load whose lines could not all be kept.
  static constexpr int32_t kNoMemory = -2;

  CBs1List() = default;
  virtual ~CBs1List() = default;

  void Clear();
  void SetZtr(int32_t ztr) { m_Ztr = ztr; }
  // The model's lines of the line kind, by day type and limit. False when no
  // line kind is set, or the lines could not all be read or kept (GetRC).
  bool Load(const char* model);
  bool Add(const Bs1Satz& row);
  bool HasTtp(const char* ttp) const;
  // The smallest limit of the day type above the minutes; null when none.
  const Bs1Satz* Find(const char* ttp, int32_t minutes) const;
  int32_t GetMinStd() const;
  int32_t GetRC() const { return m_RC; }
  int32_t GetAnzahl() const { return static_cast<int32_t>(m_Rows.size()); }
  const Bs1Satz& operator[](int32_t i) const { return m_Rows[static_cast<std::size_t>(i)]; }

 private:
  int32_t m_Ztr = -1;
  int32_t m_RC = 0;
  std::vector<Bs1Satz> m_Rows;
};

}  // namespace qel
