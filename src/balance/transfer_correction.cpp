#include "balance/transfer_correction.h"

#include "balance/carry_forward.h"
#include "dayeval/accounting_period.h"
#include "db/status.h"
#include "shared/code_memory.h"
#include "shared/error_log.h"
#include "shared/luall_sql.h"
#include "shared/person_day_rows.h"
#include "shared/row_days_memory.h"
#include "shared/sql_hlp.h"
#include "sql/dayeval/day_postings.h"
#include "sql/dayeval/transfer_rules.h"

namespace qel {
namespace {

int32_t SlotOf(const Fixed<5>& zkt) {
  int32_t n = 0;
  return MemoGetZktSaldoNr(zkt.c_str(), &n) == 1 ? n : 0;
}

struct Correction {
  const char* pnr;
  int32_t datum;
  int32_t ztr;
  int32_t folge;  // first day of the following period
  bool carried = false;

  // The following period's first day is carried forward once, before the
  // first amount moves onto it: carried again, it would drop the amounts of
  // the transfers before.
  void CarryFollowing() {
    if (carried) return;
    vortragsSaldo(pnr, pnr, folge, folge);
    carried = true;
  }

  // Onto the carried values of slot k on the following period's first day:
  // its day row and its period row.
  void MoveOntoFollowing(int32_t k, int32_t amount) {
    CarryFollowing();
    SQLUpdateNek320QelVt(pnr, folge, 1, k, amount);
    SQLUpdateNek320QelVt(pnr, folge, 3, k, amount);
  }

  void ReportFetch() const { WriteErrorLog(0, "ZktKtkSel", pnr, datum, 1050, "SQLFetchNek321Ktk", kLogTypDb); }

  // Period transfers of kind 2 that apply on the following period's first day.
  void CarriedTransfers() {
    MemoOpenNek321Ktk(pnr, folge, 3);
    for (;;) {
      KtkSatz ktk;
      int32_t rc = MemoFetchNek321Ktk(&ktk);
      if (rc == db::kNoData) break;
      if (rc != db::kOk) {
        ReportFetch();
        break;
      }
      if (ktk.Sta != 2) continue;
      if (int32_t k = SlotOf(ktk.Zkt)) MoveOntoFollowing(k, -ktk.Std);
      if (int32_t k = SlotOf(ktk.Zkn)) MoveOntoFollowing(k, ktk.Std);
    }
    MemoCloseNek321Ktk();
  }

  // Takes the minutes off the source row; false when the transfer is passed over.
  bool TakeFromSource(const KtkSatz& ktk, int32_t* a) const {
    int32_t s = 0;
    int32_t rc = SQLReadNek331ZkbKtk(pnr, datum, ztr, &ktk, &s);
    if (rc == db::kNoData) return false;
    if (rc != db::kOk) {
      WriteErrorLog(0, "ZktKtkUpdSel", pnr, datum, 1052, "SQLReadNek331ZkbKtk", kLogTypDb);
      return false;
    }
    // A row of the other sign cannot give what the transfer asks for: moving
    // it would turn the transfer round.
    if (static_cast<int64_t>(s) * *a < 0) {
      WriteErrorLog(0, "ZktKtkUpdSel", pnr, datum, 1052, "SQLReadNek331ZkbKtk", kLogTypNone);
      return false;
    }
    if ((s < 0 ? -s : s) < (*a < 0 ? -*a : *a)) *a = s;
    rc = s == *a ? SQLDeleteNek331ZkbKtk(pnr, datum, ztr, &ktk) : SQLUpdateNek331ZkbKtkSub(pnr, datum, ztr, &ktk, *a);
    if (rc != db::kOk) {
      WriteErrorLog(0, "ZktKtkUpdSel", pnr, datum, 1052, "SQLReadNek331ZkbKtk", kLogTypDb);
      return false;
    }
    return true;
  }

  void Transfer(const KtkSatz& ktk) {
    int32_t a = ktk.Std;
    const bool moves = ktk.Sta != 2 && ktk.Sta != 3 && ktk.Sta != 4;
    // The source of a day's kind-2 transfer is lowered by the carry-forward
    // into the day, and only there.
    if (moves) {
      if (!TakeFromSource(ktk, &a)) return;
      const int32_t w = KtkWeighted(a, ktk.Prz);
      if (ztr == 1) {
        if (int32_t k = SlotOf(ktk.Zkt)) SQLUpdateNek320QelSld(pnr, datum, 1, k, -a);
        // The balance moves by what the target row receives.
        if (int32_t k = SlotOf(ktk.Zkn)) SQLUpdateNek320QelSld(pnr, datum, 1, k, w);
      } else if (int32_t k = SlotOf(ktk.Zkt)) {
        MoveOntoFollowing(k, -a);
      }
    }
    const int32_t w = KtkWeighted(a, ktk.Prz);
    NoteZkbWrite(pnr, ztr, datum);
    if (SQLUpdateNek331ZkbKtkAdd(pnr, datum, ztr, &ktk, w) == db::kNoData)
      SQLInsertNek331ZkbKtk(pnr, datum, ztr, &ktk, w);
    if (ktk.Sta == 2) return;
    if (int32_t k = SlotOf(ktk.Zkn)) {
      if (ztr == 1) {
        CarryFollowing();
        SQLUpdateNek320QelVt(pnr, folge, 1, k, w);
      } else {
        MoveOntoFollowing(k, w);
      }
    }
  }
};

}  // namespace

int32_t KtkWeighted(int32_t minutes, int32_t percent) {
  int64_t p = static_cast<int64_t>(minutes) * percent;
  return static_cast<int32_t>(p > 0 ? (p + 50) / 100 : (p - 50) / 100);
}

void Zeitkontenkorrektur(const char* pnr, int32_t datum, int32_t ztr) {
  WriteLogF("Beginn Zeitkontenkorrektur! Pnr: %s Datum: %ld Ztr: %ld", pnr, static_cast<long>(datum),
            static_cast<long>(ztr));
  int32_t folge = 0, folgeBis = 0;
  if (!GetFolgePeriode(pnr, datum, &folge, &folgeBis) || folge == 0) SQLGetDateAdd(datum, 1, 0, &folge);
  Correction k{pnr, datum, ztr, folge, false};
  if (ztr == 3) k.CarriedTransfers();

  MemoOpenNek321Ktk(pnr, datum, ztr);
  for (;;) {
    KtkSatz ktk;
    int32_t rc = MemoFetchNek321Ktk(&ktk);
    if (rc == db::kNoData) break;
    if (rc != db::kOk) {
      k.ReportFetch();
      break;
    }
    k.Transfer(ktk);
  }
  MemoCloseNek321Ktk();
  SQLCommit();
  WriteLog("Ende Zeitkontenkorrektur!");
}

}  // namespace qel
