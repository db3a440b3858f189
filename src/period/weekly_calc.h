#pragma once
// The weekly overtime calculation of one person and period: week by week and
// day by day through the overtime rows, a running total of the week's minutes
// cut at the hour limits of the day type; each band portion is moved from the
// overtime account to the accounts its band prescribes. Every step is written
// to the calculation log "log#wchber.txt" in the working directory.
#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "common/ctext.h"
#include "common/fixed_text.h"
#include "common/records.h"
#include "period/hour_limit_list.h"
#include "period/overtime_calc_base.h"
#include "period/qel_infos.h"
#include "period/week_array.h"
#include "period/zka_info.h"
#include "sql/dayeval/day_rules.h"

namespace qel {

inline constexpr long kWochBerLogMax = kOvertimeLogMax;

class CWochBer : public COvertimeCalc {
 public:
  CWochBer(const char* pnr, int32_t von, int32_t bis);
  ~CWochBer() override = default;

  void Berechne();

  // Steps of the run; each writes its error line and returns false.
  bool ReadAbrKal();
  bool ReadInfos();
  bool ErmittleWochen();
  bool ReadStundengrenzen();
  bool ReadSaldoKonten();
  bool ReadQelInfos(int32_t von, int32_t bis);
  bool ReadZkaInfo(int32_t von, int32_t bis);

  // Appends the text as it stands.
  void WriteLog(const char* text);

  // Postings of one band portion and of one row's offset part.
  void UpdZeitkonten(const ZkaZeitscheibe& row, const Bs1Satz& line, int32_t minuten, int32_t ohneZuschlag, char art);
  void UpdZeitscheibeZuschlag(const ZkaZeitscheibe& row, const Bs1Satz& line, int32_t minuten);
  void AddKontoZeitscheibe(const ZkbSatz& zkb, bool mitZuschlag);
  void UpdZuschlagskonten(const ZkbSatz& zkb, int32_t vorzeichen);

  int32_t GetWochenAnzahl() const { return m_AnzWochen; }
  const CWochenArray& GetWochen() const { return m_Wochen; }
  // The previous-month part of the week being calculated (0 and 0: none).
  void SetVormonat(int32_t von, int32_t bis) {
    m_VmVon = von;
    m_VmBis = bis;
  }
  void SetNormalzeitKonto(const char* nrm) { m_Nrm = nrm; }

 private:
  bool BerechneWoche(int32_t woche);
  // Books on the account, and once more as a period-type-4 row for a day of
  // the previous-month part.
  void Bucheauf(const ZkaZeitscheibe& row, const char* konto, int32_t minuten);
  // The day's offsetting rule; a failed read gives an empty rule.
  int32_t ReadVr1(const ZkaZeitscheibe& row, Vr1Satz* vr1);
  // One timed interval valued by the supplement rules of the model; the
  // portion is booked in full on every account the rules name. False when
  // nothing was booked.
  bool BucheZeitZulagen(const ZkaZeitscheibe& row, const char* zs1Num, int32_t minuten, char art, const Vr1Satz& vr1,
                        bool meldeFehler);

  int32_t m_AnzWochen = 0;
  int32_t m_Zfm = 0;
  int32_t m_Von = 0, m_Bis = 0;
  int32_t m_Ist = 0, m_Neg = 0, m_Soll = 0;
  int32_t m_VmVon = 0, m_VmBis = 0;
  CWochenArray m_Wochen;
  CText m_Frei;

  // Answers that do not change within the run, kept so they are read once.
  std::map<int32_t, std::pair<int32_t, Vr1Satz>> m_Vr1;
};

// Runs the weekly calculation of the person over [von, bis].
void Wochenberechnung(const char* pnr, int32_t von, int32_t bis);

}  // namespace qel
