#include "balance/replacement_accounts.h"

#include <cstring>

#include "balance/sql/replacement_rules.h"
#include "dayeval/account_master.h"
#include "dayeval/day_state.h"
#include "dayeval/individual_balance.h"
#include "dayeval/sql/day_postings.h"
#include "dayeval/sql/standby.h"
#include "db/families.h"
#include "db/status.h"
#include "shared/error_log.h"
#include "shared/run_state.h"

namespace qel {
namespace {

void Melde(const char* text, int32_t nr, const char* fkt) {
  WriteErrorLog(0, text, Run().szPnr, Run().lDatum, nr, fkt, kLogTypDb);
}

// The value as days (an account kept in days) or minutes, cut towards zero.
void Umrechnen(int64_t wert, int32_t aew, int32_t tage, ZkbSatz* z) {
  if (tage == 1) {
    z->Tge = static_cast<int32_t>(wert / kEzkWrtEins);
    z->Std = 0;
  } else {
    z->Std = static_cast<int32_t>(aew == 2 ? wert / kEzkWrtEins : wert * 60 / kEzkWrtEins);
    z->Tge = 0;
  }
}

// The circle of the person's day: the day in evaluation answers from memory.
int32_t Abrechnungskreis(const char* pnr, int32_t date, char* akr) {
  const ZtgSatz& ztg = Day().aktZtgSatz;
  if (ztg.ZtgPnr == pnr && ztg.ZtgVon == date && !ztg.ZtgPnr.empty()) {
    std::memcpy(akr, ztg.ZtgAkr.s, ztg.ZtgAkr.size() + 1);
    return db::kOk;
  }
  return SQLReadNek329ZtgAkr(pnr, date, akr);
}

}  // namespace

int32_t WriteErsatzZkt(const ZkbSatz* zkb) {
  const char* pnr = zkb->Pnr;
  const int32_t date = zkb->Dtm;
  char akr[6] = {};
  if (Abrechnungskreis(pnr, date, akr) != db::kOk) {
    Melde("Nek329Ztg, Lesen Abrkreis in ErsatzZkt!", 1041, "WriteErsatzZkt: SELECT Nek329Ztg");
    return 0;
  }
  int32_t rc = SQLOpenNek130EzkTag(akr, zkb->Zkt);
  if (rc != db::kOk) {
    SQLCloseNek130EzkTag();
    return 0;
  }
  const int32_t minuten = zkb->Std;
  EzkSatz r;
  while (SQLFetchNek130EzkTag(&r) == db::kOk) {
    int32_t tage = 0;
    if (!ZktTgeLesen(r.EzkEzk, &tage)) {
      Melde("Nek130Zkb, Lesen Ersatzzeitkonto im Stamm", 1039, "WriteErsatzZkt: SELECT Nek130Zkt");
      continue;
    }
    int64_t wert = r.EzkWrt;
    int32_t aew = r.EzkAew;
    if (r.EzkSgr != 0) {
      if (minuten < r.EzkSgr) {
        wert = 0;
      } else if (wert == 0) {
        wert = static_cast<int64_t>(minuten) * kEzkWrtEins;
        aew = 2;
      }
    }
    if (r.EzkSkl != 0 && minuten >= r.EzkSkl) wert = 0;

    ZkbSatz z;
    z.Pnr = pnr;
    z.Ztr = 1;
    z.Dtm = date;
    z.Krt = "0";
    z.Zkt = r.EzkEzk;
    Umrechnen(wert, aew, tage, &z);
    if (z.Std == 0 && z.Tge == 0) continue;

    char kst[31] = {}, ktr[7] = {}, krt[5] = {};
    if (SQLReadNek311Zuo(pnr, date, kst, ktr, krt) != db::kOk) {
      Melde("Nek311Zuo, Nachlesen Kst,Krt,Ktr", 1040, "WriteErsatzZkt: SELECT Nek311Zuo");
      continue;
    }
    z.Kst = kst;
    z.Ktr = ktr;

    // Only a booked row moves the balance and earns the individual credit.
    rc = SQLInsertNek331ZkbErs(&z);
    if (rc == db::kDuplicateKey) {
      if (SQLUpdateNek331ZkbErsAdd(&z) != db::kOk) {
        Melde("Nek331Zkb, Update Zkb-ErsatzZkt!", 1042, "WriteErsatzZkt: UPDATE Nek331Zkb");
        continue;
      }
    } else if (rc != db::kOk) {
      Melde("Nek331Zkb, Insert Zkb-ErsatzZkt!", 1003, "WriteErsatzZkt: INSERT Nek331Zkb");
      continue;
    }
    int32_t snr = 0;
    if (ZktSaldoNr(z.Zkt, &snr) && !SQLUpdateNek320QelSld(pnr, date, 1, snr, z.Std))
      WriteErrorLog(0, "SQLUpdateNek320QelSld (WriteErsatzZkt)", pnr, date, 1006, "SQLUpdateNek320QelSld",
                    kLogTypDb);
    writeIndividualSal(Run().szPnr, Run().lDatum, z.Zkt);
  }
  SQLCloseNek130EzkTag();
  return 1;
}

int32_t ErsatzZkt(const char* pnr, int32_t date, const char* akr) {
  int32_t rc = SQLOpenNek130EzkPer(akr);
  if (rc != db::kOk) {
    SQLCloseNek130EzkPer();
    return 0;
  }
  EzkSatz r;
  for (;;) {
    rc = SQLFetchNek130EzkPer(&r);
    if (rc != db::kOk) break;
    int32_t vorhanden = SQLExistsNek331ZkbPer(pnr, date, r.EzkZkt);
    if (vorhanden != db::kNoData) continue;  // a period posting, or no answer
    int32_t tage = 0;
    if (!ZktTgeLesen(r.EzkEzk, &tage)) {
      Melde("Nek130Zkt, Lesen Ersatzzeitkonto", 1039, "ErsatzZkt: SELECT Nek130Zkt");
      continue;
    }
    ZkbSatz z;
    z.Pnr = pnr;
    z.Ztr = 3;
    z.Dtm = date;
    z.Krt = "0";
    z.Zkt = r.EzkEzk;
    Umrechnen(r.EzkWrt, r.EzkAew, tage, &z);
    char kst[31] = {}, ktr[7] = {}, krt[5] = {};
    if (SQLReadNek311Zuo(pnr, date, kst, ktr, krt) != db::kOk) {
      Melde("Nek311Zuo, Nachlesen Kst,Krt,Ktr", 1040, "ErsatzZkt: SELECT Nek311Zuo");
      continue;
    }
    z.Kst = kst;
    z.Ktr = ktr;
    if (SQLInsertNek331ZkbErs(&z) != db::kOk)
      Melde("Nek331Zkb, Insert Zkb-ErsatzZkt!", 1003, "ErsatzZkt: INSERT Nek331Zkb");
  }
  if (rc != db::kNoData) Melde("Nek130Ezk,  Cursor Fetch ErsatzZkt!", 1038, "ErsatzZkt: SQL FETCH ErsZktCur");
  SQLCloseNek130EzkPer();
  return 1;
}

}  // namespace qel
