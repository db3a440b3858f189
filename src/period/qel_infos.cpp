/*
 * Turns the day balances of a span into the sums an overtime calculation needs. Load keeps the
 * days whose day type is in the hour limit list and reads the absence target separately; the
 * getters then add up the kept days. SetParam must come before Load, and the sums are valid after
 * a successful Load.
 */
#include "period/qel_infos.h"

#include <new>

#include "db/status.h"
#include "sql/period/day_balances.h"
#include "sql/period/overtime_rows.h"

namespace qel {

bool CQelInfos::Add(const char* ttp, int32_t minuten, const QelSatz& qel) {
  try {
    if (m_Eintraege.size() == m_Eintraege.capacity()) m_Eintraege.reserve(m_Eintraege.size() + 10);
    QelInfo e;
    e.Ttp = ttp;
    e.Minuten = minuten;
    e.Qel = qel;
    m_Eintraege.push_back(e);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

bool CQelInfos::Load(const char* pnr, int32_t von, int32_t bis) {
  Clear();
  if (!m_Bs1) {
    m_RC = -1;
    return false;
  }
  m_Pnr = pnr;
  m_Von = von;
  m_Bis = bis;
  // The flag is set even if no account was found, so the lookup runs once per object.
  if (!m_Konto1Gelesen) {
    Fixed<5> k;
    if (SQLReadNek130ZktBySnr(1, &k) == db::kOk) m_Konto1 = k;
    m_Konto1Gelesen = true;
  }
  int32_t rc = SQLOpenNek329ZtgQel(pnr, von, bis, m_Konto1);
  if (rc != db::kOk) {
    m_RC = rc;
    return false;
  }
  DayBalance d;
  while (SQLFetchNek329ZtgQel(&d) == db::kOk) {
    if (!m_Bs1->HasTtp(d.Ttp) || !d.HasQel) continue;
    int32_t minuten = d.Feh;
    // A positive balance is ignored: Feh -30 with Balance1 -20 gives -50, with Balance1 20 it
    // stays -30.
    if (!m_Konto1.empty() && d.Balance1 < 0) minuten += d.Balance1;
    Add(d.Ttp, minuten, d.Qel);
  }
  SQLCloseNek329ZtgQel();
  m_AbwSoll = 0;
  rc = SQLGetSollStdBAZ(&m_AbwSoll, pnr, von, bis);
  if (rc != db::kOk) {
    m_RC = rc;
    return false;
  }
  return true;
}

int32_t CQelInfos::GetSaldo() const {
  int32_t s = 0;
  for (const QelInfo& e : m_Eintraege) s += e.Qel.QelSol;
  // The absence target covers the whole span, so it is subtracted once and not per day.
  return s - m_AbwSoll;
}

int32_t CQelInfos::GetSumme2() const {
  int32_t s = 0;
  for (const QelInfo& e : m_Eintraege) s += e.Qel.QelMax + e.Qel.QelBez;
  return s;
}

int32_t CQelInfos::GetMinuten() const {
  int32_t s = 0;
  for (const QelInfo& e : m_Eintraege) s += e.Minuten;
  return s;
}

}  // namespace qel
