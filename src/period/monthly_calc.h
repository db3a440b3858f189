#pragma once
// The monthly overtime calculation of one person and one complete settlement
// period: the period's overtime and normal-time rows, day by day, run up a
// total that is cut at the month target and at the model's monthly hour
// limits; each piece between two cuts is booked anew under the limit line
// that bounds it. Every step goes to the calculation log "log#monber.txt" in
// the working directory; nothing is reported otherwise and nothing committed.
#include <cstdint>

#include "common/ctext.h"
#include "common/records.h"
#include "period/hour_limit_list.h"
#include "period/overtime_calc_base.h"
#include "period/qel_infos.h"
#include "period/zka_info.h"
#include "sql/dayeval/day_rules.h"

namespace qel {

class CMonatsberechnung : public COvertimeCalc {
 public:
  CMonatsberechnung(const char* pnr, int32_t von, int32_t bis);
  ~CMonatsberechnung() override = default;

  void Berechnen();

  bool LeseAbrKalender();
  bool LeseWochenInfo();
  bool LeseTagestypAbr();
  bool LeseSaldenkonten();
  bool LeseQelInfos(int32_t von, int32_t bis);
  bool LeseZkaInfo(int32_t von, int32_t bis);

  // Appends the text as it stands.
  void SchreibeLog(const CText& text);

  // Postings of one piece of a row, and of a timed row's minutes that no
  // longer stand in it.
  void VerbucheMehrarbeit(const ZkaZeitscheibe& row, const Bs1Satz& line, int32_t minuten, char art);
  void VerbucheNormalzeit(const ZkaZeitscheibe& row, const Bs1Satz& line, int32_t minuten);
  void SchreibeKontoZeitscheibe(const ZkbSatz& zkb, bool mitZuschlag);
  void SchreibeSaldenkontoZuschlag(const ZkbSatz& zkb, int32_t vorzeichen);

  int32_t GetMonatsSoll() const { return m_MonSoll; }

 private:
  void CutDay(const ZkaTag& slot, int32_t& total, int32_t& cut, int32_t firstCut);
  // One interval of the row valued by the supplement rules of the model;
  // the accounts the rules name, in list order. False when the valuation
  // failed (nothing further is booked then).
  bool Zulagen(const ZkaZeitscheibe& row, const char* zs1Num, int32_t minuten, char art, const Vr1Satz& vr1,
               bool meldeFehler, bool* limitAccountsOn);

  int32_t m_Von = 0, m_Bis = 0;
  int32_t m_Ist = 0, m_Neg = 0;
  int32_t m_MonSoll = 0;
  int32_t m_MonSollDurchschnitt = 0;
};

void MonatsberechnungStarten(const char* pnr, int32_t von, int32_t bis);

}  // namespace qel
