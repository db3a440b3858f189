/*
 * Splits a person's hours of one period at the hour limits of the accounting model and books the
 * pieces as overtime. Berechnen reads the model, the limits, the balances and the day rows in that
 * order, stopping early where one it needs is missing, and then walks the days by slot. The
 * running total and the current limit carry over from one CutDay call to the next, so the days
 * cannot be calculated singly or out of order.
 */
#include "period/monthly_calc.h"

#include <cstdio>
#include <ctime>

#include "common/fixed_text.h"
#include "db/status.h"
#include "platform/clock.h"
#include "shared/luall_sql.h"
#include "shared/master_data_memory.h"
#include "shared/person_memory.h"
#include "sql/dayeval/accounting_model.h"
#include "sql/period/overtime_days.h"
#include "sql/period/overtime_rows.h"

namespace qel {
namespace {

constexpr int32_t kMonthlyZtr = 5;
constexpr int32_t kDaySlots = 31;  // the days of a period that are calculated

}  // namespace

CMonatsberechnung::CMonatsberechnung(const char* pnr, int32_t von, int32_t bis)
    : COvertimeCalc(pnr, "log#monber.txt", "log#monold.txt"), m_Von(von), m_Bis(bis) {}

void CMonatsberechnung::SchreibeLog(const CText& text) { AppendLog(static_cast<const char*>(text)); }

bool CMonatsberechnung::LeseAbrKalender() {
  Fixed<13> abr;
  Fixed<5> kal;
  int32_t mon = 0;
  int32_t rc = MemoReadNek310BsvAbrKalMon(&abr, &kal, m_Pnr, m_Von, &mon);
  // A period whose first day has no row takes the model and calendar valid on its last day; other
  // errors do not lead to a second look-up.
  if (rc == db::kNoData) rc = MemoReadNek310BsvAbrKalMon(&abr, &kal, m_Pnr, m_Bis, &mon);
  if (!TakeModelAndCalendar(rc, abr, kal)) return false;
  m_MonSollDurchschnitt = mon;
  return true;
}

bool CMonatsberechnung::LeseWochenInfo() {
  BsdSatz bsd;
  return ReadModel(&bsd);
}

bool CMonatsberechnung::LeseTagestypAbr() { return LoadHourLimits(kMonthlyZtr); }

bool CMonatsberechnung::LeseSaldenkonten() {
  ReadBalanceAccounts();
  return true;
}

bool CMonatsberechnung::LeseQelInfos(int32_t von, int32_t bis) { return LoadQelInfos(von, bis); }

bool CMonatsberechnung::LeseZkaInfo(int32_t von, int32_t bis) {
  m_ZkaInfo.ClearAll();
  return LoadedZkaInfo(m_ZkaInfo.LoadTage(m_Pnr, von, bis, m_Kal, m_Abr, kMonthlyZtr));
}

// The day's rows run up the period's total; each piece between two cuts is
// booked under the limit line whose bound ends it. A cut of -1 (no limit
// above) leaves the rest of the period counted but unbooked.
void CMonatsberechnung::CutDay(const ZkaTag& slot, int32_t& total, int32_t& cut, int32_t firstCut) {
  // cut - 1 lets a limit equal to the cut be found, since Find looks for one strictly above its
  // argument.
  const Bs1Satz* line = m_Bs1.Find(slot.Ttp, cut - 1);
  int32_t bound = line ? line->Bs1Std : -1;
  for (const ZkaZeitscheibe& stored : slot.Zeilen) {
    if (cut < 0) break;
    ZkaZeitscheibe row = stored;
    int32_t rest = row.Std;
    total += row.Std;
    const int32_t extra = row.Timed ? row.Sto - row.Std : 0;
    while (rest != 0 && cut >= 0) {
      int32_t piece;
      if (total <= cut) {
        piece = rest;
        rest = 0;
      } else {
        // Only the minutes up to the cut: with a cut of 9600 and a row of 480 that brings the
        // total to 9840, the piece is 480 - 240 = 240, and 240 remain for the next limit.
        piece = rest - (total - cut);
        rest -= piece;
      }
      const char kind = cut == firstCut ? 'N' : 'M';
      if (piece != 0 && bound > -1 && !(kind == 'N' && row.Kind == 'N')) {
        if (row.Kind == 'N') row.Zkm = static_cast<const char*>(m_Nrm);
        VerbucheMehrarbeit(row, *line, piece, kind);
      }
      if (total > cut) {
        // Here the limit must lie strictly above the old cut, or the loop would not move on.
        line = m_Bs1.Find(slot.Ttp, cut);
        bound = line ? line->Bs1Std : -1;
        cut = bound;
      }
    }
    // The time in Sto beyond Std never entered the total, so it is booked whole and not cut at a
    // limit.
    if (extra > 0 && bound > -1) VerbucheNormalzeit(row, *line, extra);
  }
}

void CMonatsberechnung::Berechnen() {
  std::tm tm = platform::LocalTime();
  Log("\n\nMonatsberechnung         %02d.%02d.%04d %02d:%02d:%02d\nPnr: %8s  Zeitraum: %d - %d\n"
      "--------------------------------------------\n",
      tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<const char*>(m_Pnr),
      m_Von, m_Bis);
  if (!LeseAbrKalender() || !LeseWochenInfo()) return;
  if (m_Woa != 5) {
    Log("Info: Keine Monatsberechnung eingestellt\n");
    return;
  }
  if (!LeseTagestypAbr()) return;
  if (m_Bs1.GetAnzahl() == 0) {
    Log("Info: Keine Stundengrenze für Monatsberechnung vorhanden\n");
    return;
  }
  LeseSaldenkonten();
  Log("Info: Berechne von: %d, bis: %d\n", m_Von, m_Bis);
  if (!LeseQelInfos(m_Von, m_Bis)) return;

  m_MonSoll = m_MonSollDurchschnitt;
  if (m_MonSoll == 0) {
    // Without an average, the smallest limit of all day types serves as the target: 9600 and 10200
    // give 9600.
    m_MonSoll = m_Bs1.GetMinStd();
    Log("Info: Monatssollzeit aus Stundengrenze im Zeitraum = %d\n", m_MonSoll);
  } else {
    Log("Info: Durchschn. Monatssollzeit im Zeitraum = %d\n", m_MonSoll);
  }
  m_Ist = m_QelInfos.GetSumme2();
  Log("Info: Iststunden im Zeitraum = %d\n", m_Ist);
  m_Neg = m_QelInfos.GetMinuten();
  Log("Info: Negstunden im Zeitraum = %d\n", m_Neg);

  int32_t sum = 0;
  int32_t rc = SQLGetSumMehrarbeit(&sum, m_Abr, m_Pnr, m_Von, m_Bis, kMonthlyZtr);
  if (rc != db::kOk)
    Log("Fehler: Summe Mehrarbeit ermitteln lRC: %ld Pnr: %s von: %d bis: %d\n", static_cast<long>(rc),
        static_cast<const char*>(m_Pnr), m_Von, m_Bis);

  if (!LeseZkaInfo(m_Von, m_Bis)) return;

  // With 0 the first piece is empty and the cut moves on at once, so booked minutes count as 'M'
  // from the start. Otherwise the pieces up to the monthly target are 'N'.
  const int32_t firstCut = m_SoS != 0 ? 0 : m_MonSoll;
  int32_t cut = firstCut;
  int32_t total = 0;
  for (int32_t i = 0; i < kDaySlots; ++i) {
    const ZkaTag* slot = m_ZkaInfo.GetSlot(i);
    if (!slot) break;
    // An empty slot is skipped, not taken as the end of the list.
    if (slot->Dtm == 0) continue;
    Log("Info: Verarbeiteter Tag: %d.\n", slot->Dtm);
    CutDay(*slot, total, cut, firstCut);
    RefreshBalances(slot->Dtm);
  }
  Log("Ende Monatsberechnung Pnr: %s\n", static_cast<const char*>(m_Pnr));
}

void MonatsberechnungStarten(const char* pnr, int32_t von, int32_t bis) {
  CMonatsberechnung ber(pnr, von, bis);
  ber.Berechnen();
}

}  // namespace qel
