/*
 * Splits a period into calendar weeks and distributes each week's overtime over the bands between
 * the hour limits. Berechne loads the model, the weeks, the limits and the accounts in that order,
 * then hands one week after the other to BerechneWoche. There the rows of each day feed a running
 * total, and each portion up to the next limit goes to UpdZeitkonten. The steps share the member
 * fields and stop the run by returning false.
 */
#include "period/weekly_calc.h"

#include <cstdarg>
#include <cstdio>
#include <ctime>

#include "common/civil_date.h"
#include "db/status.h"
#include "platform/clock.h"
#include "shared/error_log.h"
#include "shared/luall_sql.h"
#include "shared/master_data_memory.h"
#include "shared/person_memory.h"
#include "shared/run_state.h"
#include "sql/dayeval/accounting_model.h"
#include "sql/period/overtime_days.h"
#include "sql/period/overtime_rows.h"

namespace qel {

CWochBer::CWochBer(const char* pnr, int32_t von, int32_t bis)
    : COvertimeCalc(pnr, "log#wchber.txt", "log#wchold.txt"), m_Von(von), m_Bis(bis) {}

void CWochBer::WriteLog(const char* text) { AppendLog(text); }

bool CWochBer::ReadAbrKal() {
  Fixed<13> abr;
  Fixed<5> kal;
  int32_t rc = MemoReadNek310BsvAbrKal(&abr, &kal, m_Pnr, m_Von);
  // The end of the period is tried only when the start has no row; another error goes straight to
  // TakeModelAndCalendar.
  if (rc == db::kNoData) rc = MemoReadNek310BsvAbrKal(&abr, &kal, m_Pnr, m_Bis);
  return TakeModelAndCalendar(rc, abr, kal);
}

bool CWochBer::ReadInfos() {
  BsdSatz bsd;
  if (!ReadModel(&bsd)) return false;
  m_Zfm = bsd.BsdZfm;
  return true;
}

bool CWochBer::ErmittleWochen() {
  m_AnzWochen = 0;
  m_Wochen.RemoveAll();
  // Entry 0 starts as the whole period, so its first day stands even when no Monday opens the
  // week.
  m_Wochen.SetAt(0, m_Von, m_Bis, 0, 0);
  int32_t rc = SQLOpenNek133BakWB(m_Von, m_Bis);
  if (rc != db::kOk) {
    Log("Fehler: Cursor Open Nek133Bak. lRC = %ld\n", static_cast<long>(rc));
    return false;
  }
  int32_t tag = 0, wtg = 0;
  // Ends with the calendar row of m_Bis; if the calendar runs out before that, the failed fetch
  // makes the whole step fail.
  while (tag < m_Bis) {
    rc = SQLFetchNek133BakWB(&tag, &wtg);
    if (rc != db::kOk) {
      Log("Fehler: Cursor Read Nek133Bak. lRC = %ld\n", static_cast<long>(rc));
      SQLCloseNek133BakWB();
      return false;
    }
    // Taken before a Sunday raises the counter, so the rest of the pass still addresses the week
    // of this day.
    int32_t w = m_AnzWochen;
    if (wtg == 1) {
      m_Wochen.SetVon(w, tag);
      m_Wochen.SetWochenBeginn(w, tag);
    }
    if (wtg == 7) {
      m_Wochen.SetBis(w, tag);
      m_Wochen.SetWochenEnde(w, tag);
      ++m_AnzWochen;
    }
    // With m_Zfm set, only a Sunday closes a week: days after the last Sunday are not counted as a
    // week and so not calculated.
    if (m_Zfm) continue;
    if (tag == m_Von && wtg != 1 && wtg != 7) {
      // The calendar row at hand already gives the Monday of its week.
      m_Wochen.SetVon(w, tag);
      // Weekday 3, for example, goes back two days to reach Monday.
      m_Wochen.SetWochenBeginn(w, AddDays(tag, -(wtg - 1)));
    }
    // A week still open at the end of the period is closed here; its Sunday is the stored Monday
    // plus 6 days.
    if (tag == m_Bis && wtg != 7) {
      int32_t sonntag = 0;
      rc = SQLGetDateAdd(m_Wochen.GetWochenBeginn(w), 0, 6, &sonntag);
      if (rc != db::kOk) {
        Log("Fehler: ReadDate. lRC = %ld\n", static_cast<long>(rc));
        SQLCloseNek133BakWB();
        return false;
      }
      m_Wochen.SetBis(w, tag);
      m_Wochen.SetWochenEnde(w, sonntag);
      ++m_AnzWochen;
    }
  }
  SQLCloseNek133BakWB();
  return true;
}

bool CWochBer::ReadStundengrenzen() {
  if (!LoadHourLimits(1)) return false;
  if (m_Bs1.GetAnzahl() == 0) {
    Log("Info: Keine Stundengrenze für Wochenberechnung vorhanden\n");
    return false;
  }
  return true;
}

bool CWochBer::ReadSaldoKonten() {
  ReadBalanceAccounts();
  return true;
}

bool CWochBer::ReadQelInfos(int32_t von, int32_t bis) { return LoadQelInfos(von, bis); }

bool CWochBer::ReadZkaInfo(int32_t von, int32_t bis) {
  m_ZkaInfo.ClearAll();
  return LoadedZkaInfo(m_ZkaInfo.LoadPeriode(m_Pnr, von, bis, m_Kal, m_Abr, 1));
}

bool CWochBer::BerechneWoche(int32_t woche) {
  // Bucheauf tests these bounds, so those of the week before must not remain.
  m_VmVon = m_VmBis = 0;
  int32_t von = m_Wochen.GetVon(woche), bis = m_Wochen.GetBis(woche);
  Log("Info: Berechne von: %d, bis: %d\n", von, bis);
  if (!ReadQelInfos(von, bis)) return false;

  // Dividing yyyymmdd by 100 leaves year and month, so the values differ when the week crosses a
  // month end.
  if (m_Zfm && von / 100 != bis / 100) {
    int32_t letzter = 0;
    int32_t rc = SQLGetLastDayPrevMonth(bis, &letzter);
    if (rc != db::kOk) {
      Log("Fehler: Letzter Tag des Vormonats kann nicht ermittelt werden. lRC = %ld\n", static_cast<long>(rc));
      return false;
    }
    m_VmVon = von;
    m_VmBis = letzter;
    // Removes the period-type-4 rows of the previous-month part before Bucheauf writes them anew;
    // finding none is no error.
    rc = SQLDeleteNek331ZkbZtr(m_Pnr, m_VmVon, m_VmBis, 4);
    if (rc != db::kOk && rc != db::kNoData) {
      Log("Fehler: Zkb-Sätze Zeitraum 4 können nicht gelöscht werden. lRC = %ld\n", static_cast<long>(rc));
      return false;
    }
  }

  m_Soll = m_QelInfos.GetSaldo();
  Log("Info: Sollstunden im Zeitraum = %d\n", m_Soll);
  m_Ist = m_QelInfos.GetSumme2();
  Log("Info: Iststunden im Zeitraum = %d\n", m_Ist);
  m_Neg = m_QelInfos.GetMinuten();
  Log("Info: Negstunden im Zeitraum = %d\n", m_Neg);
  if (Run().bKundenVariante) m_Neg = 0;

  if (!ReadZkaInfo(von, bis)) return false;

  // Minutes already used to make up missing time count against it.
  if (m_Neg != 0) {
    for (int32_t i = 0; m_Neg >= 1; ++i) {
      const ZkaTag* slot = m_ZkaInfo.GetSlot(i);
      if (!slot || slot->Dtm == 0) break;
      for (const ZkaZeitscheibe& z : slot->Zeilen) {
        // Sto - Std is the part of a row already used. With m_Neg at 60, a row with Sto 120 and
        // Std 90 leaves 30. The break ends only the row loop; the condition of the outer loop then
        // stops the days.
        m_Neg -= z.Sto - z.Std;
        if (m_Neg < 1) break;
      }
    }
    if (m_Neg < 0) m_Neg = 0;
  }

  // With m_SoS at 0 the total and the first limit both start at the target minutes, otherwise at
  // 0.
  int32_t start = m_SoS == 0 ? m_Soll : 0;
  int32_t grenze = start;
  const int32_t grenze0 = grenze;
  int32_t summe = 0;
  for (int32_t i = 0;; ++i) {
    const ZkaTag* slot = m_ZkaInfo.GetSlot(i);
    if (!slot || slot->Dtm == 0) break;
    Log("Info: Verarbeiteter Tag: %d.\n", slot->Dtm);
    // Looked up anew for each day because the limits depend on its day type; the limit reached so
    // far carries over from day to day.
    const Bs1Satz* zeile = m_Bs1.Find(slot->Ttp, grenze - 1);
    int32_t wert = zeile ? zeile->Bs1Std : -1;
    for (const ZkaZeitscheibe& row : slot->Zeilen) {
      // A negative limit means the top band was passed: further rows of the week are not posted,
      // but the balances of their days are still refreshed.
      if (grenze < 0) break;
      int32_t rest = row.Std;
      summe += rest;
      int32_t versatz = row.Timed ? row.Sto - row.Std : 0;
      int32_t t = start + summe - m_Neg;
      while (rest != 0 && grenze >= 0) {
        Trace("Beginn Mehrarbeit: %ld\n", static_cast<long>(rest));
        int32_t teil;
        // With t 2500, limit 2460 and rest 100, the first portion is 60 and 40 remain; if the next
        // limit is 2600, these go into the next band whole.
        if (t > grenze) {
          teil = rest - (t - grenze);
          rest -= teil;
        } else {
          teil = rest;
          rest = 0;
        }
        // Portions are 'N' while the limit is still the one the week started with and 'M' after it
        // has moved.
        char art = grenze == grenze0 ? 'N' : 'M';
        if (wert != -1 && teil != 0) {
          Trace("Update Zeitkonten! Stundengrenze:%ld Zeit:%ld\n", static_cast<long>(wert), static_cast<long>(teil));
          UpdZeitkonten(row, *zeile, teil, 0, art);
        }
        if (t > grenze) {
          zeile = m_Bs1.Find(slot->Ttp, grenze);
          wert = zeile ? zeile->Bs1Std : -1;
          // Without a further line this becomes -1, which ends the loop even if minutes remain.
          grenze = wert;
        }
        Trace("Beginn Mehrarbeit: %ld\n", static_cast<long>(rest));
        Trace("Naechste Stundengrenze\n");
        Trace("Stundengrenze: %ld\n", static_cast<long>(grenze));
      }
      // The check of wert also protects the dereference, as zeile is null exactly when no line was
      // found or its limit is -1.
      if (versatz > 0 && wert != -1) {
        Trace("Update Zeitscheiben\n");
        UpdZeitscheibeZuschlag(row, *zeile, versatz);
      }
    }
    Trace("Update Nek320Qel\n");
    RefreshBalances(slot->Dtm);
  }
  return true;
}

void CWochBer::Berechne() {
  Trace("Beginn Wochenberechnung\n");
  std::tm tm = platform::LocalTime();
  Log("\n\nWochenberechnung         %02d.%02d.%04d %02d:%02d:%02d\nPnr: %8s  Zeitraum: %d - %d\n"
      "--------------------------------------------\n",
      tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<const char*>(m_Pnr),
      m_Von, m_Bis);
  // ReadInfos must precede ErmittleWochen, which depends on m_Zfm.
  if (!ReadAbrKal() || !ReadInfos()) return;
  if (m_Woa != 1) {
    Log("Info: Keine Wochenberechnung eingestellt\n");
    return;
  }
  if (!ErmittleWochen() || !ReadStundengrenzen() || !ReadSaldoKonten()) return;
  // Every week starts afresh: a week whose overtime ran past the top limit
  // leaves the later weeks to be calculated.
  for (int32_t w = 0; w < m_AnzWochen; ++w)
    if (!BerechneWoche(w)) return;
  Log("Ende Wochenberechnung Pnr: %s\n", static_cast<const char*>(m_Pnr));
}

void Wochenberechnung(const char* pnr, int32_t von, int32_t bis) {
  CWochBer ber(pnr, von, bis);
  ber.Berechne();
}

}  // namespace qel
