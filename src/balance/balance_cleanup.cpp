/*
 * Holds a person's account balances within the limits of a rule set and books what lies beyond
 * them elsewhere. Saldenbereinigung fetches the rules one by one into a single Cleanup; its Rule
 * opens the booking rows of the rule's account and hands them to Row, which works out the balance,
 * writes the next carry-forward and moves the excess. Balance().A collects amounts credited to
 * slots and L those already taken off, so later rows and rules see what earlier ones did. The
 * helpers also depend on richtung, which the latest KappungBerechnen sets, so the order of calls
 * in Row matters.
 */
#include "balance/balance_cleanup.h"

#include <cstdlib>
#include <cstring>
#include <sstream>

#include "balance/balance_state.h"
#include "common/civil_date.h"
#include "dayeval/accounting_period.h"
#include "db/status.h"
#include "shared/calendar_memory.h"
#include "shared/code_memory.h"
#include "shared/error_log.h"
#include "shared/luall_sql.h"
#include "shared/person_day_rows.h"
#include "shared/person_memory.h"
#include "shared/row_days_memory.h"
#include "sql/balance/accounting_circle.h"
#include "sql/balance/balance_cleanup_sql.h"
#include "sql/dayeval/calendar.h"
#include "sql/dayeval/day_assignment.h"

namespace qel {
namespace {

bool InSlot(int32_t n) { return n >= 1 && n <= 7; }

bool HasAccount(const std::string& list, const char* zkt) {
  std::istringstream in(list);
  std::string token;
  while (in >> token)
    if (token == zkt) return true;
  return false;
}

struct Linked {
  char zz[4][6] = {};
};

Linked LinkedOf(const char* zkt) {
  Linked l;
  SQLReadNek130ZktZzSB(zkt, l.zz[0], l.zz[1], l.zz[2], l.zz[3]);
  return l;
}

int32_t SlotOfAccount(const char* zkt) {
  int32_t n = 0;
  return MemoGetZktSaldoNr(zkt, &n) == 1 ? n : 0;
}

}  // namespace

// Months after beg wrap past December: beg 11 with salZtr 6 matches 11, 2, 5 and 8, since 14, 17
// and 20 each lose 12.
bool SalMonthMatches(int32_t salZtr, int32_t beg, int32_t month) {
  auto wrap = [](int32_t m) { return m > 12 ? m - 12 : m; };
  switch (salZtr) {
    case 8: return month == beg;
    case 7: return month == beg || month == wrap(beg + 6);
    case 6: return month == beg || month == wrap(beg + 3) || month == wrap(beg + 6) || month == wrap(beg + 9);
    default: return true;
  }
}

namespace {

struct Cleanup {
  Cleanup(const char* p, int32_t d, int32_t k, int32_t z, std::string& u, const BsvSatz* b, int32_t f)
      : pnr(p), datum(d), salZtr(k), zkbZtr(z), uKonten(u), bsv(b), folge(f) {}

  const char* pnr;
  int32_t datum;
  int32_t salZtr;
  int32_t zkbZtr;
  std::string& uKonten;
  const BsvSatz* bsv;
  int32_t folge;

  Sa1Satz r;
  ZkbSatz w;
  int32_t n = 0;
  int32_t V = 0, S = 0, T = 0, T0 = 0, M = 0, manuell = 0;
  int32_t richtung = 0;
  int32_t naechsterVortrag = 0;  // next carry-forward date of the row, 0 none
  int32_t L[8] = {};
  int32_t aktMonth = 1;

  // Returns how far value lies outside Min to Max and leaves the side in richtung: 1 above, 2
  // below, 0 inside. With Max 600, 750 gives 150 and richtung 1.
  int32_t KappungBerechnen(int32_t value) {
    int32_t amount = 0;
    richtung = 0;
    if (value > r.Max) {
      amount = value - r.Max;
      richtung = 1;
      value = r.Max;
    }
    if (value < r.Min) {
      amount = r.Min - value;
      richtung = 2;
    }
    return amount;
  }

  // Transfers at most Msb of value to the rule's Zkb account: with Msb 300, 750 gives 300 and 120
  // gives 120. The result is -1 when there is nothing to transfer; nurZaehlen returns the figure
  // without booking it.
  int32_t UebertragBerechnen(int32_t value, bool nurZaehlen) {
    if (r.Msb < 1 || r.Zkb.empty() || (value < 1 && value < r.Msb)) return -1;
    int32_t x = value >= r.Msb ? r.Msb : value;
    if (!nurZaehlen) {
      KontoAktualisieren(x);
      KappungskontoSchreiben(r.Zkb.c_str(), x);
    }
    return x;
  }

  void KontoAktualisieren(int32_t amount) {
    const int32_t amt = richtung == 2 ? amount + M : amount - M;
    if (amt == 0) return;  // nothing to take off
    ZkbSatz row = w;
    const Linked l = LinkedOf(w.Zkt.c_str());
    const char* accounts[5] = {w.Zkt.c_str(), l.zz[0], l.zz[1], l.zz[2], l.zz[3]};
    for (int i = 0; i < 5; ++i) {
      if (accounts[i][0] == '\0') continue;
      // A linked account with a slot of its own is left alone; the row's own account is updated
      // whether it has one or not.
      if (i > 0 && InSlot(SlotOfAccount(accounts[i]))) continue;
      row.Zkt = accounts[i];
      if (!SQLUpdateNek331ZkbSB(&row, amt)) ReportDb({pnr, datum}, "331Zkb_SalBerUpd", 1045, "SQLUpdateNek331ZkbSB");
    }
  }

  void KappungskontoSchreiben(const char* target, int32_t amount) {
    const Linked l = LinkedOf(target);
    const char* accounts[5] = {target, l.zz[0], l.zz[1], l.zz[2], l.zz[3]};
    for (const char* acct : accounts) {
      if (acct[0] == '\0') continue;
      NoteZkbWrite(w.Pnr.c_str(), w.Ztr, w.Dtm);
      if (!SQLWriteNek331ZkbSB(&w, acct, amount)) ReportDb({pnr, datum}, "Nek331ZkbIns", 1046, "SQLWriteNek331ZkbSB");
      int32_t m = SlotOfAccount(acct);
      if (!InSlot(m)) continue;
      // A later row or rule on slot m finds the amount in A. The next period's carry-forward is
      // adjusted as well, and a row that Cap moved to Ztr 4 still updates the one kept under 3.
      SlotAddieren(Balance().A, m, amount);
      if (naechsterVortrag != 0) SQLUpdateNek320QelVt(pnr, naechsterVortrag, w.Ztr == 4 ? 3 : w.Ztr, m, amount);
    }
  }

  // The first day after the row's week or accounting period.
  int32_t NextVortragDate() const {
    int32_t next = 0;
    if (w.Ztr == 2) return MemoReadNek133BakNextWeek(w.Dtm, &next) ? next : 0;
    if (w.Ztr != 3) return 0;
    int32_t azr = 0, tag = 0;
    SQLReadO1001AbrKreisSB(bsv->Akr.c_str(), &azr, &tag);
    switch (azr) {
      case kAkrTabelle: {
        AbrSatz abr;
        if (SQLReadNek330Abr(bsv->Akr.c_str(), w.Dtm, &abr) && abr.AbrBis != 0) return AddDays(abr.AbrBis, 1);
        return 0;
      }
      case kAkrFesterTag: {
        int32_t s = 0, e = 0;
        return FixedDayPeriod(tag, w.Dtm, &s, &e) ? AddDays(e, 1) : 0;
      }
      case kAkrMonat: return AddDays(EndOfMonth(w.Dtm), 1);
      case kAkrWoche: return AddDays(MondayOf(w.Dtm), 7);
      default: return 0;
    }
  }

  void SchreibeNaechstenVortrag() {
    if (w.Ztr == 1) {
      // An account without a balance slot has no floating carry-forward.
      if (InSlot(n)) NoteRowWrite(RowKind::Sv2, pnr, AddDays(w.Dtm, 1));
      if (InSlot(n) && !SQLWriteNek320Sv2(pnr, w.Dtm, n, V))
        ReportDb({pnr, datum}, "Saldenvortrag für gleitenden Saldo konnte nicht geschrieben werden.", 1044,
                 "SQLWriteNek320Sv2");
      return;
    }
    if (naechsterVortrag == 0) return;
    int32_t value = V, prev = 0, next = 0;
    BsvSatz b;
    // The carry-forward becomes 0, but is still written, when the person's record can't be read
    // for the calendar day before it.
    if (!SQLReadNek133BakPrevNext(&prev, naechsterVortrag, &next) || MemoReadNek310BsvVonBis(pnr, prev, prev, &b) != 0)
      value = 0;
    NoteQelWrite(pnr, w.Ztr, naechsterVortrag);
    SQLWriteNek320QelVt(pnr, w.Ztr, naechsterVortrag, n, value);
  }

  void Ztr4Umsetzen(const char* target, int32_t day) {
    const Linked l = LinkedOf(target);
    const char* accounts[5] = {target, l.zz[0], l.zz[1], l.zz[2], l.zz[3]};
    for (const char* acct : accounts) {
      if (acct[0] == '\0') continue;
      int32_t count = 0;
      if (!SQLCountNek331ZkbZtr4(pnr, acct, day, &count) || count == 0) continue;
      if (SQLMarkNek331ZkbZtr4(pnr, acct, day) != db::kOk) {
        SQLDeleteNek331ZkbZtrM4(pnr, acct, day);
        SQLMarkNek331ZkbZtr4(pnr, acct, day);
      }
    }
  }

  // Books the capping onto the target, into the following period for the
  // rows of an accounting period when asked to.
  void Cap(const char* target, int32_t amount, bool umsetzen) {
    // The row moves a month on just for the booking and is then put back. Ztr4Umsetzen needs the
    // date before the move, and naechsterVortrag stays the one found from the unmoved row.
    const int32_t ztr = w.Ztr, dtm = w.Dtm;
    if (w.Ztr == 3 && folge == 1) {
      if (umsetzen && manuell != 0) Ztr4Umsetzen(target, w.Dtm);
      w.Ztr = 4;
      SQLAddMonthSB(&w.Dtm);
    }
    KappungskontoSchreiben(target, amount);
    w.Ztr = ztr;
    w.Dtm = dtm;
  }

  // A rule without booking rows works on a zero row of the range's cost
  // assignment; false when there is none.
  bool ConstructRow(int32_t von) {
    w = ZkbSatz();
    w.Pnr = pnr;
    w.Zkt = r.Zkt;
    n = SlotOfAccount(r.Zkt.c_str());
    w.Dtm = datum;
    w.Ztr = zkbZtr;
    w.Krt = "0";
    if (von == 0) return false;
    char kst[31] = "", ktr[7] = "";
    if (!SQLReadNek329ZtgKstSB(pnr, von, AddDays(AddMonths(von, 1), -1), kst, ktr)) return false;
    w.Kst = kst;
    w.Ktr = ktr;
    aktMonth = 0;
    return true;
  }

  void Row() {
    if (!HasAccount(uKonten, w.Zkt.c_str())) uKonten += std::string(w.Zkt.c_str()) + " ";
    M = manuell = 0;
    if (salZtr > 5 && w.Dtm < datum) {
      w.Dtm = datum;
      aktMonth = 0;
    }
    // From the row's date as handled: a row of an earlier month must not
    // carry into the period the rule is closing.
    naechsterVortrag = NextVortragDate();
    V = S = 0;
    if (InSlot(n)) {
      SQLReadNek320QelVtSaSB(pnr, w.Dtm, salZtr, n, &V, &S);
      // A stored 500 with 60 credited and 100 already taken off leaves 460; without L the next row
      // would cap the same excess again.
      S = S + Balance().A[n] - L[n];
    } else {
      SQLSumNek331ZkbDaySB(pnr, zkbZtr, w.Dtm, w.Zkt.c_str(), &S);
      n = 0;
    }

    T = V + S;
    int32_t e = KappungBerechnen(T);
    T0 = T;
    if (r.Min < 0) V = T - e - S;
    // A limit of 0 counts as no limit here. With Max 600, V 550 and S 200, T is 750 and e 150, so
    // V becomes 400; adding S back below gives the capped 600.
    if (salZtr == 2) {
      if (r.Min != 0 && T < r.Min) V = T + e - S;
      if (r.Max != 0 && T > r.Max) V = T - e - S;
    }

    MemoReadNek320SvtVt(pnr, w.Dtm, n, &M, &manuell);
    if (manuell == 1) {
      // With M 200 and S 50, a week or period row reaches V 250 once S is added below, other rows
      // 200. M stays set for the latter because KontoAktualisieren offsets its amount by it.
      const bool periode = w.Ztr == 2 || w.Ztr == 3;
      V = periode ? M : (S > 0 ? M - S : M);
      T = M + S;
      if (periode) M = 0;
    } else {
      M = 0;  // a value without its flag is no manual carry-forward
    }

    V = V + S;
    int32_t x = UebertragBerechnen(V, false);
    if (x != -1) V -= x;

    if (salZtr == 2) {
      // Written only when a cap, a transfer or a manual value moved the balance away from T0.
      if (V != T0) SchreibeNaechstenVortrag();
      T = T0;
    } else {
      int32_t e2 = KappungBerechnen(V);
      V = richtung == 1 ? V - e2 : V + e2;
      if (salZtr == 8 && bsv->Jaz > 1 && n == 4 && datum / 100 == r.Edt / 100) V = 0;
      if (InSlot(n)) SchreibeNaechstenVortrag();
    }

    int32_t g = KappungBerechnen(T);
    // The transfer was booked above and is only counted here: an excess of 450 with Msb 300 leaves
    // 150 to take off.
    int32_t y = UebertragBerechnen(g, true);
    if (y != -1) g -= y;
    if (r.Min <= 0) {
      // The row's own amount bounds what is taken off: g 150 with Std 100 gives 100, and below
      // Min, -150 with Std -100 gives -100.
      if (richtung == 1 && w.Std < g) g = w.Std;
      if (richtung == 2) {
        g = -g;
        if (w.Std > g) g = w.Std;
      }
      if (aktMonth == 1) KontoAktualisieren(g);
    }

    // Computed again because g may have been cut to w.Std, while the target account gets the full
    // excess.
    g = KappungBerechnen(T);
    if (richtung == 1 && !r.Kmx.empty()) {
      Cap(r.Kmx.c_str(), g, true);
    } else if (richtung == 2 && !r.Kmn.empty()) {
      int32_t snr = 0;
      SQLReadNek130ZktSnrSB(r.Kmn.c_str(), &snr);
      g = InSlot(snr) ? -g : std::abs(g);
      Cap(r.Kmn.c_str(), g, false);
    }
    SlotAddieren(L, n, g);
  }

  // False when the rule's month does not match: that ends the whole call,
  // later rules of the set are not looked at.
  bool Rule() {
    int32_t von = datum, bis = datum;
    if (salZtr > 5) {
      if (!SalMonthMatches(salZtr, r.Beg, datum / 100 % 100)) return false;
      // The window includes the month of datum, so it spans twelve, six or three months: 20261201
      // with salZtr 6 starts at 20261001.
      von = AddMonths(datum, salZtr == 8 ? -11 : salZtr == 7 ? -5 : -2);
    }
    if (salZtr == 4) bis = Balance().lWochenEnde;
    SQLOpenNek331ZkbRangeSB(pnr, zkbZtr, von, bis, r.Zkt.c_str());
    bool first = true;
    aktMonth = 1;
    for (;;) {
      SQLCommitSB();
      int32_t snr = 0;
      int32_t rc = SQLFetchNek331ZkbRangeSB(&w, &snr);
      if (rc == kSbError) break;
      if (rc == kSbEnd) {
        // Only an empty range gets a constructed row; first is false afterwards, so the next end
        // of the cursor leaves the loop.
        if (!first || !ConstructRow(von)) break;
      } else {
        n = InSlot(snr) ? snr : 0;
      }
      first = false;
      Row();
      if (salZtr > 5) break;
    }
    SQLCloseNek331ZkbRangeSB();
    return true;
  }
};

}  // namespace

void SlotsLoeschen(int32_t* slots) { std::memset(slots, 0, 8 * sizeof(int32_t)); }

int32_t SlotAddieren(int32_t* slots, int32_t n, int32_t value) {
  // Slot 0 is accepted although InSlot refuses it: in L it takes the amounts of accounts without a
  // slot, which Row does not read back.
  if (n < 0 || n > 7) return 0;
  slots[n] += value;
  return slots[n];
}

void Saldenbereinigung(const char* pnr, int32_t datum, int32_t salZtr, int32_t zkbZtr, std::string& uKonten,
                       const BsvSatz* bsv, int32_t folgePeriode) {
  if (salZtr == 2 && !MemoDeleteNEk320Sv2(pnr, datum))
    WriteErrorLog(0, "320Sv2_DelNextDay", pnr, datum, 1047, "SQLDeleteNEk320Sv2", kLogTypDb);
  if (bsv->Abr.empty()) return;
  // An empty uKonten means no account has been handled yet, so the following month's Ztr 4 rows
  // are cleared before Cap writes new ones.
  if (uKonten.empty() && folgePeriode == 1 && zkbZtr == 3) SQLDeleteNek331ZkbAll(pnr, AddMonths(datum, 1), 4);
  // From salZtr 6 on, A keeps what earlier calls credited, and Row counts it in.
  if (salZtr < 6) SlotsLoeschen(Balance().A);

  Cleanup b(pnr, datum, salZtr, zkbZtr, uKonten, bsv, folgePeriode);
  if (!SQLOpenNek153Sa1(bsv->Sal.c_str(), salZtr)) return;
  for (;;) {
    int32_t snr = 0;
    if (SQLFetchNek153Sa1(&b.r, &snr) != kSbRow) break;
    if (!b.Rule()) break;
  }
  SQLCloseNek153Sa1();
}

}  // namespace qel
