/*
 * Loads the settings and rows an overtime calculation works on and writes its postings, logging
 * failed steps instead of throwing. The loaders fill shared members that later ones read: the
 * model number is needed before the settings and hour limits, and the hour limits before the day
 * balances. Postings are inserted and, if the row exists, added to or taken off it. The same
 * minutes then go to the linked surcharge accounts, whose names are cached for the life of the
 * object.
 */
#include "period/overtime_calc_base.h"

#include <cstdarg>
#include <cstdio>

#include "db/status.h"
#include "platform/rotating_log.h"
#include "shared/error_log.h"
#include "shared/luall_sql.h"
#include "shared/master_data_memory.h"
#include "shared/row_days_memory.h"
#include "sql/period/overtime_rows.h"

namespace qel {

COvertimeCalc::COvertimeCalc(const char* pnr, const char* logFile, const char* oldLogFile)
    : m_Pnr(pnr), m_LogDatei(logFile), m_LogDateiAlt(oldLogFile) {}

void COvertimeCalc::AppendLog(const char* text) {
  platform::AppendRotatingLog(static_cast<const char*>(m_LogDatei), static_cast<const char*>(m_LogDateiAlt),
                              kOvertimeLogMax, text ? text : "");
}

void COvertimeCalc::Log(const char* fmt, ...) {
  // Longer messages are cut to 511 characters by vsnprintf, which still ends them with a zero.
  char text[512];
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(text, sizeof text, fmt, ap);
  va_end(ap);
  AppendLog(text);
}

bool COvertimeCalc::TakeModelAndCalendar(int32_t rc, const Fixed<13>& abr, const Fixed<5>& kal) {
  // No employment on either day is as much a failure as a failed read.
  if (rc != db::kOk) {
    Log("Fehler: Abrechnungsmodell und Kalender können nicht ermittelt werden. lRC = %ld\n", static_cast<long>(rc));
    return false;
  }
  m_Abr = abr.c_str();
  m_Kal = kal.c_str();
  return true;
}

bool COvertimeCalc::ReadModel(BsdSatz* bsd) {
  int32_t rc = MemoReadNek150Bsd(m_Abr, bsd);
  // Success is tested against 1 here. The out record is used afterwards by the caller too, so it
  // must not be read when this returns false.
  if (rc != 1) {
    Log("Fehler: Infos zur Wochenberechnung können nicht ermittelt werden. lRC = %ld\n", static_cast<long>(rc));
    return false;
  }
  m_Woa = bsd->BsdWoa;
  m_SoS = bsd->BsdSoS;
  m_Nrm = bsd->BsdNrm.c_str();
  return true;
}

bool COvertimeCalc::LoadHourLimits(int32_t ztr) {
  // The period type has to be set before Load, which gets just the model number.
  m_Bs1.Clear();
  m_Bs1.SetZtr(ztr);
  if (!m_Bs1.Load(m_Abr)) {
    Log("Fehler: Abrechnung zum Tagestyp einlesen. lRC = %ld\n", static_cast<long>(m_Bs1.GetRC()));
    return false;
  }
  return true;
}

bool COvertimeCalc::LoadQelInfos(int32_t von, int32_t bis) {
  m_QelInfos.Clear();
  // The list is kept as a pointer to a member of this same object, so it lives long enough.
  // Without it CQelInfos::Load refuses with RC -1.
  m_QelInfos.SetParam(&m_Bs1);
  if (!m_QelInfos.Load(m_Pnr, von, bis)) {
    Log("Fehler: QelInfos lesen. lRC = %ld\n", static_cast<long>(m_QelInfos.GetRC()));
    return false;
  }
  return true;
}

bool COvertimeCalc::LoadedZkaInfo(bool ok) {
  if (!ok) Log("Fehler: m_ZkaInfo lesen. lRC = %ld\n", static_cast<long>(m_ZkaInfo.GetRC()));
  return ok;
}

void COvertimeCalc::ReadBalanceAccounts() {
  for (int32_t n = 1; n <= 7; ++n) {
    char zkt[6] = {};
    if (SQLOpenNek130Zkt(n) == 1) {
      // A failed fetch counts as no account, and RefreshBalances skips that number. Balance number
      // n sits in slot n - 1.
      if (SQLFetchNek130Zkt(zkt) != db::kOk) zkt[0] = '\0';
      SQLCloseNek130Zkt();
    }
    m_Saldo[n - 1] = zkt;
  }
}

void COvertimeCalc::RefreshBalances(int32_t dtm) {
  for (int32_t n = 1; n <= 7; ++n) {
    if (m_Saldo[n - 1].IsEmpty()) continue;
    int32_t rc = SQLUpdateNek320QelSaN(m_Pnr, dtm, n);
    // No data is accepted silently; other failures are logged and the next balance number is still
    // tried.
    if (rc != db::kOk && rc != db::kNoData)
      Log("Fehler: Qelsatz. updaten lRC: %ld Pnr: %s Datum: %d Saldo: %d \n", static_cast<long>(rc),
          static_cast<const char*>(m_Pnr), dtm, n);
  }
}

ZkbSatz COvertimeCalc::Posting(const ZkaZeitscheibe& row, const char* konto, int32_t minuten) {
  ZkbSatz z;
  z.Pnr = row.Pnr;
  z.Ztr = 1;
  z.Dtm = row.Dtm;
  z.Kst = row.Kst;
  z.Ktr = row.Ktr;
  z.Krt = row.Krt;
  z.Zkt = konto;
  z.Std = minuten;
  return z;
}

// What the read leaves in the zeroed buffers is cached, even four empty names, so an account
// without links is not read again. The returned reference stays valid because later inserts do not
// move map entries.
const std::array<Fixed<5>, 4>& COvertimeCalc::LinkedAccounts(const char* konto) {
  auto it = m_Zz.find(konto);
  if (it != m_Zz.end()) return it->second;
  char zz[4][6] = {};
  SQLReadNek130ZktZz(konto, zz[0], zz[1], zz[2], zz[3]);
  std::array<Fixed<5>, 4> a;
  for (int k = 0; k < 4; ++k) a[static_cast<std::size_t>(k)] = zz[k];
  return m_Zz.emplace(konto, a).first->second;
}

void COvertimeCalc::WriteLinked(const ZkbSatz& zkb, int32_t sign) {
  const std::array<Fixed<5>, 4> zz = LinkedAccounts(zkb.Zkt);
  for (const Fixed<5>& konto : zz) {
    if (konto.empty()) continue;
    ZkbSatz z = zkb;
    z.Zkt = konto;
    // A new row must carry the negative minutes itself: taking off 60 inserts -60.
    if (sign < 0) z.Std = -zkb.Std;
    NoteZkbWrite(z.Pnr.c_str(), z.Ztr, z.Dtm);
    int32_t rc = SQLInsertNek331Zkb(&z);
    if (rc == db::kDuplicateKey) {
      // The subtracting update wants the positive minutes; left at -60 it would add them instead
      // of taking them off.
      z.Std = zkb.Std;
      rc = sign < 0 ? SQLUpdateNek331ZkbSub(&z) : SQLUpdateNek331ZkbAdd(&z);
      if (rc != db::kOk) Log("Fehler: Update Saldenkonto (Zuschlag) RC: %ld\n", static_cast<long>(rc));
    } else if (rc != db::kOk) {
      Log("Fehler: Insert Saldenkonto (Zuschlag) RC: %ld\n", static_cast<long>(rc));
    }
  }
}

void COvertimeCalc::WritePosting(const ZkbSatz& zkb, bool withLinked) {
  NoteZkbWrite(zkb.Pnr.c_str(), zkb.Ztr, zkb.Dtm);
  int32_t rc = SQLInsertNek331Zkb(&zkb);
  // The insert is tried first, so no read is needed to learn whether the day already has a row for
  // this account.
  if (rc == db::kDuplicateKey) {
    rc = SQLUpdateNek331ZkbAdd(&zkb);
    if (rc != db::kOk) Log("Fehler: Update Konto Zeitcheibe (neu) RC: %d\n", rc);
  } else if (rc != db::kOk) {
    Log("Fehler: Insert Konto Zeitscheibe (neu) RC: %d\n", rc);
  }
  if (withLinked) WriteLinked(zkb, 1);
}

}  // namespace qel
