#pragma once
// The day balances of a period for the overtime calculations: one entry per
// day whose day type has hour limits, with its missing minutes. From them the
// period's target, actual and negative minutes.
#include <cstdint>
#include <vector>

#include "common/ctext.h"
#include "common/fixed_text.h"
#include "period/hour_limit_list.h"
#include "sql/dayeval/day_balance.h"

namespace qel {

struct QelInfo {
  Fixed<3> Ttp;
  int32_t Minuten = 0;  // missing minutes of the day
  QelSatz Qel;
};

class CQelInfos {
 public:
  CQelInfos() = default;
  virtual ~CQelInfos() = default;

  void Clear() { m_Eintraege.clear(); }
  void SetParam(const CBs1List* bs1) { m_Bs1 = bs1; }
  bool Load(const char* pnr, int32_t von, int32_t bis);
  bool Add(const char* ttp, int32_t minuten, const QelSatz& qel);

  // Target minutes: the days' targets less the absence target of the period.
  int32_t GetSaldo() const;
  // Actual minutes: counted work and paid absence.
  int32_t GetSumme2() const;
  // Negative minutes: the days' missing minutes.
  int32_t GetMinuten() const;
  int32_t GetRC() const { return m_RC; }
  int32_t GetAnzahl() const { return static_cast<int32_t>(m_Eintraege.size()); }
  const QelInfo& operator[](int32_t i) const { return m_Eintraege[static_cast<std::size_t>(i)]; }

 private:
  const CBs1List* m_Bs1 = nullptr;
  CText m_Pnr;
  int32_t m_Von = 0, m_Bis = 0;
  int32_t m_AbwSoll = 0;
  int32_t m_RC = 0;
  std::vector<QelInfo> m_Eintraege;
  // The account of balance number 1 does not change within a calculation.
  bool m_Konto1Gelesen = false;
  Fixed<5> m_Konto1;
};

}  // namespace qel
