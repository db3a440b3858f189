/*
 * Offsets missing minutes against overtime rows and carries each change through accounts and day
 * balances. pruefUst drives it: it fetches one overtime row at a time, lets Credit place the
 * minutes on the missing-time entries, deducts from the overtime side what was placed and then
 * books the surcharge accounts. The steps hand amounts to each other through the shared work
 * record, where Abzug is the request before Credit and the unplaced remainder after it. Pnr, Akr,
 * WchVon, WchBis, FhlAkt and Folgetag must therefore be set before the call.
 */
#include "period/reconciliation_offsetting.h"

#include <algorithm>
#include <cstring>

#include "db/status.h"
#include "period/reconciliation_data.h"
#include "shared/code_memory.h"
#include "shared/error_log.h"
#include "shared/luall_sql.h"
#include "shared/memories.h"
#include "shared/row_days_memory.h"
#include "sql/period/reconciliation_sql.h"

namespace qel {
namespace {

// One record for the whole process: the functions below read and overwrite it, so two offsetting
// runs must not overlap.
AbgleichDaten g_abg;

constexpr const char* kFeh = "FEH";

// Balance slot of an account; 0 when it cannot be read or is outside 0..8.
int32_t SlotOf(const char* zkt) {
  int32_t snr = 0;
  // Slot 0 doubles as "no balance"; 8 passes here, but QelSummenKorrigieren ignores it just as it
  // ignores 0.
  if (MemoReadNek130ZktSnrAbg(zkt, &snr) != db::kOk || snr < 0 || snr > 8) return 0;
  return snr;
}

// Priority of an account, preset when it cannot be read.
int32_t PriorityOf(const char* zkt, int32_t preset) {
  int32_t pri = preset;
  // The status is dropped on purpose of the preset: pri keeps it unless the read writes another
  // value.
  SQLGetZktPri(zkt, &pri);
  return pri;
}

// The linked accounts of an account with their priorities (-1 when empty or
// unreadable): a linked account is booked only with a priority of 0 or more.
struct Linked {
  // Each name has room for five characters and its terminator; an empty first character marks an
  // unused link.
  char zz[4][6] = {};
  int32_t pri[4] = {-1, -1, -1, -1};
};

Linked LinkedOf(const char* zkt) {
  Linked l;
  SQLReadNek130ZktZzAbg(zkt, l.zz[0], l.zz[1], l.zz[2], l.zz[3]);
  for (int i = 0; i < 4; ++i)
    if (l.zz[i][0]) l.pri[i] = PriorityOf(l.zz[i], -1);
  return l;
}

// Builds the key of a day row (period type 1). Kst, Ktr and Krt come from the overtime row in
// work, so a.Zka must be loaded first.
ZkbSatz DayKey(const AbgleichDaten& a, const char* zkt, int32_t date, int32_t std) {
  ZkbSatz z;
  z.Pnr = a.Pnr;
  z.Ztr = 1;
  z.Dtm = date;
  z.Kst = a.Zka.Kst;
  z.Ktr = a.Zka.Ktr;
  z.Krt = a.Zka.Krt;
  z.Zkt = zkt;
  z.Std = std;
  return z;
}

// The date of the week (2) or accounting-period (3) row that belongs to the
// day: the latest balance row of that type on or before it; 0 when none.
int32_t PeriodRowDate(const char* pnr, int32_t day, int32_t ztr) {
  ZkbSatz z;
  z.Pnr = pnr;
  z.Ztr = ztr;
  z.Dtm = day;
  int32_t d = 0;
  if (SQLReadNek320QelMaxDtmAbg(&z, &d) != db::kOk || d == 0) return 0;
  return d;
}

// Adds to the row of the key, creating it when there is none.
void AddOrInsert(const ZkbSatz& z) {
  NoteZkbWrite(z.Pnr.c_str(), z.Ztr, z.Dtm);
  // Only "no data" leads to an insert; after another error the row may exist, so none is created.
  if (SQLUpdateNek331ZkbAdd(&z) == db::kNoData) SQLInsertNek331Zkb(&z);
}

// Credits the entries of the current absence account, or of "FEH" (held as
// positive minutes). Every entry read at the open; the rest stays in Abzug.
void Credit(bool feh) {
  AbgleichDaten& a = g_abg;
  const char* account = feh ? kFeh : a.FhlAkt.c_str();
  // "FEH" gets slot 0 and its linked slots stay 0 too, so the balance corrections below have no
  // effect for it and only account rows change.
  const int32_t slot = feh ? 0 : SlotOf(account);
  const Linked linked = LinkedOf(account);
  int32_t linkedSlot[4] = {};
  if (!feh)
    for (int i = 0; i < 4; ++i)
      if (linked.zz[i][0] && linked.pri[i] >= 0) linkedSlot[i] = SlotOf(linked.zz[i]);

  int32_t rc = feh ? SQLOpenNek331ZkbPos(a.Pnr.c_str(), account, a.WchVon, a.WchBis, 1)
                   : SQLOpenNek331ZkbNegAbg(a.Pnr.c_str(), account, a.WchVon, a.WchBis, 1);
  if (rc == db::kOk) {
    // Entries are used up in fetch order. With Abzug 50 and entries of -30 and -40, the first
    // takes 30 and the second 20, which leaves it at -20 and Abzug at 0.
    while (a.Abzug > 0) {
      int32_t day = 0, std = 0;
      char kst[31] = {}, ktr[7] = {}, krt[5] = {};
      rc = feh ? SQLFetchNek331ZkbPos(&day, kst, ktr, krt, &std) : SQLFetchNek331ZkbNegAbg(&day, kst, ktr, krt, &std);
      if (rc != db::kOk) break;
      // Turns both kinds of entry into a positive open amount; delta below carries the sign that
      // moves the entry back toward zero.
      const int32_t open = feh ? std : -std;
      a.Gutschrift = std::min(a.Abzug, open);
      a.Abzug -= a.Gutschrift;
      const int32_t delta = feh ? -a.Gutschrift : a.Gutschrift;

      ZkbSatz z;
      z.Pnr = a.Pnr;
      z.Ztr = 1;
      z.Dtm = day;
      z.Kst = kst;
      z.Ktr = ktr;
      z.Krt = krt;
      z.Zkt = account;
      z.Std = delta;
      SQLUpdateNek331ZkbAdd(&z);
      // QelSummenKorrigieren takes minutes off a balance, so the negative amount raises it.
      QelSummenKorrigieren(day, -a.Gutschrift, 1, slot);
      for (int i = 0; i < 4; ++i) {
        if (!linked.zz[i][0] || linked.pri[i] < 0) continue;
        ZkbSatz l = z;
        l.Zkt = linked.zz[i];
        SQLUpdateNek331ZkbAdd(&l);
        QelSummenKorrigieren(day, -a.Gutschrift, 1, linkedSlot[i]);
      }
      // The week and accounting-period rows get the same change under their own date. Linked
      // accounts are changed on the day row only.
      for (int32_t ztr : {2, 3}) {
        int32_t date = PeriodRowDate(a.Pnr.c_str(), day, ztr);
        if (date == 0) continue;
        ZkbSatz p = z;
        p.Ztr = ztr;
        p.Dtm = date;
        SQLUpdateNek331ZkbAdd(&p);
        QelSummenKorrigieren(date, -a.Gutschrift, ztr, slot);
      }
    }
  }
  // Runs after a failed open as well, so the cursor is closed on every path.
  if (feh)
    SQLCloseNek331ZkbPos();
  else
    SQLCloseNek331ZkbNegAbg();
}

}  // namespace

AbgleichDaten& Abg() { return g_abg; }
// Assigns into the existing object, so references handed out by Abg() stay valid and see the
// initial values.
void ResetAbgleichDaten() { g_abg = AbgleichDaten{}; }

int32_t SurchargeMinutes(int32_t minutes, int32_t percent) {
  const int64_t p = percent <= 0 ? 200 : percent;
  // Widened to 64 bits so that the product cannot overflow. 50 minutes at 125 percent give 1250,
  // rounded to 13; -50 minutes give -1250, cut to -12.
  const int64_t share = static_cast<int64_t>(minutes) * (p - 100);
  return static_cast<int32_t>(share >= 0 ? (share + 50) / 100 : share / 100);
}

void QelSummenKorrigieren(int32_t date, int32_t minutes, int32_t ztr, int32_t slot) {
  if (slot < 1 || slot > 7) return;
  int32_t d[7] = {};
  // Only the wanted slot is non-zero, so slot 3 fills d[2] and the other balances are changed by
  // 0. The first update is for the row of the date, the second for the carried values up to
  // Folgetag.
  d[slot - 1] = minutes;
  SQLUpdateNek320QelSa(g_abg.Pnr.c_str(), date, ztr, d);
  SQLUpdateNek320QelVtAbg(g_abg.Pnr.c_str(), date, g_abg.Folgetag, ztr, d);
}

// Takes Abzug off the overtime row, its account and its balance, first for the day and then for
// the week and accounting-period rows. Abzug must hold the final deduction, because every booking
// here uses it unchanged.
void UeberstundenAbziehen() {
  AbgleichDaten& a = g_abg;
  const ZkaWchMonSatz& r = a.Zka;
  a.ZktSnr = SlotOf(r.Zkm.c_str());
  Trace("Überstunden abziehen: Pnr %s Datum %ld Zkt %s Std %ld\n", a.Pnr.c_str(), static_cast<long>(r.Dtm),
        r.Zkm.c_str(), static_cast<long>(a.Abzug));
  SQLUpdateNek331ZkaStd(a.Pnr.c_str(), r.Dtm, r.Lfn, r.Zkm.c_str(), r.Kst.c_str(), r.Ktr.c_str(), r.Krt.c_str(),
                        a.Abzug);

  ZkbSatz z = DayKey(a, r.Zkm.c_str(), r.Dtm, a.Abzug);
  int32_t rc = SQLUpdateNek331ZkbSub(&z);
  Trace("Überstunden abziehen (RC = %ld): Pnr: %s, Datum: %ld, Zkt: %s, Min: %ld\n", static_cast<long>(rc),
        a.Pnr.c_str(), static_cast<long>(r.Dtm), r.Zkm.c_str(), static_cast<long>(a.Abzug));

  a.EzkVtp = 2;
  char ezk[6] = {};
  // A failed read counts as "no replacement account"; the overtime is then deducted without a
  // counter-booking.
  if (SQLReadNek130Ezk(a.Akr.c_str(), r.Zkm.c_str(), a.EzkVtp, ezk) != db::kOk) ezk[0] = '\0';
  a.Ezk = ezk;
  // Takes the key by value, so switching the account to the replacement leaves the caller's key on
  // the overtime account.
  auto replace = [&](ZkbSatz key) {
    if (a.Ezk.empty()) return;
    key.Zkt = a.Ezk;
    AddOrInsert(key);
  };
  replace(z);
  QelSummenKorrigieren(r.Dtm, a.Abzug, 1, a.ZktSnr);

  for (int32_t ztr : {2, 3}) {
    a.QelMaxDtm = PeriodRowDate(a.Pnr.c_str(), r.Dtm, ztr);
    if (a.QelMaxDtm == 0) continue;
    ZkbSatz p = z;
    p.Ztr = ztr;
    p.Dtm = a.QelMaxDtm;
    SQLUpdateNek331ZkbSub(&p);
    replace(p);
    QelSummenKorrigieren(a.QelMaxDtm, a.Abzug, ztr, a.ZktSnr);
  }
}

// Adds minutes back to what the overtime account now holds and subtracts the surcharge account's
// minutes weighted by the percentage. With 60 left, 30 added back and 40 on the surcharge account
// at 100 percent, the result is 90 - 40 = 50. The key is left pointing at the surcharge account.
int32_t ZuschlagRestBerechnen(ZkbSatz* zkb, const char* account, int16_t percent, int32_t minutes) {
  int32_t x = 0;
  if (SQLReadNek331ZkbStdAbg(zkb, &x) != db::kOk) return -1;
  x += minutes;
  zkb->Zkt = account;
  int32_t y = 0;
  if (SQLReadNek331ZkbStdAbg(zkb, &y) != db::kOk) return -1;
  // A percentage of 0 or less counts as 100 here, unlike the 200 in SurchargeMinutes.
  const int32_t p = percent <= 0 ? 100 : percent;
  y = (y * p + 50) / 100;
  return x - y;
}

void Zusatzkonten(const char* account, int16_t percent, int32_t minutes) {
  AbgleichDaten& a = g_abg;
  const Linked linked = LinkedOf(account);
  a.Zz1 = linked.zz[0];
  a.Zz2 = linked.zz[1];
  a.Zz3 = linked.zz[2];
  a.Zz4 = linked.zz[3];
  a.ZktSnr = SlotOf(account);
  a.ZusMin = SurchargeMinutes(minutes, percent);

  ZkbSatz z = DayKey(a, account, a.Zka.Dtm, a.ZusMin);
  for (int32_t ztr : {1, 2, 3}) {
    // The first pass uses the day key as built; the later ones redirect the same key to the week
    // or accounting-period row and skip a type that has none.
    if (ztr > 1) {
      a.QelMaxDtm = PeriodRowDate(a.Pnr.c_str(), a.Zka.Dtm, ztr);
      if (a.QelMaxDtm == 0) continue;
      z.Ztr = ztr;
      z.Dtm = a.QelMaxDtm;
    }
    int32_t rc = SQLUpdateNek331ZkbZusatz(&z, linked.zz[0], linked.zz[1], linked.zz[2], linked.zz[3], linked.pri[0],
                                          linked.pri[1], linked.pri[2], linked.pri[3]);
    Trace("Abgleich: Zusatzkonten (RC = %ld): Zkt: %s, Ztr: %ld\n  Datum: %ld, Min: %ld\n", static_cast<long>(rc),
          account, static_cast<long>(ztr), static_cast<long>(z.Dtm), static_cast<long>(a.ZusMin));
    QelSummenKorrigieren(z.Dtm, a.ZusMin, ztr, a.ZktSnr);
  }
}

// Books the deducted minutes on each usable surcharge account, enlarged by a part of the carried
// value that the row's remaining minutes can cover. The first usable account settles that part;
// the enlarged amount then also applies to the accounts after it.
void Zuschlagskonten(int32_t rest, int32_t deducted, int32_t* carried) {
  AbgleichDaten& a = g_abg;
  int32_t amount = deducted;
  bool worked = false;
  for (int i = 0; i < 5; ++i) {
    const char* k = a.ZusKonten[i].c_str();
    if (!*k) continue;
    Trace("Zuschlagskonto: %s\n", k);
    int32_t pri = -1;
    int32_t rc = SQLGetZktPri(k, &pri);
    Trace("SQLGetZktPri (RC = %ld): Konto: %s, Prio: %d\n", static_cast<long>(rc), k, static_cast<int>(pri));
    if (rc != db::kOk || pri == -1) continue;
    a.Prio = pri;
    const int16_t p = a.ZusProzent[i];
    if (rest > 0 && *carried > 0 && !worked) {
      // The key starts on the overtime account because ZuschlagRestBerechnen reads that one before
      // switching to the surcharge account.
      ZkbSatz key = DayKey(a, a.Zka.Zkm.c_str(), a.Zka.Dtm, 0);
      int32_t r = ZuschlagRestBerechnen(&key, k, p, amount);
      if (r < 0)
        *carried = 0;
      else
        *carried -= r;
      // With carried 30 left, a rest of 60 adds 30 and uses it up; a rest of 20 adds 20 and leaves
      // 10 for later rows.
      if (rest > *carried) {
        amount += *carried;
        *carried = 0;
      } else {
        amount += rest;
        *carried -= rest;
      }
      worked = true;
    }
    if (amount != 0) Zusatzkonten(k, p, amount);
  }
}

void FehlzeitAusgleichen() { Credit(false); }
void FehlzeitAusgleichenFEH() { Credit(true); }

void pruefUst(int32_t woa, int32_t missing, int32_t carried) {
  AbgleichDaten& a = g_abg;
  Trace("pruefUst für Pnr %s von %ld bis %ld!\n", a.Pnr.c_str(), static_cast<long>(a.WchVon),
        static_cast<long>(a.WchBis));
  if (SQLOpenNek331ZkaAbg(a.Pnr.c_str(), a.WchVon, a.WchBis) == db::kOk) {
    const bool feh = a.FhlAkt == kFeh;
    while (missing > 0 || carried > 0) {
      // Cleared before each fetch so that nothing of the previous row survives in the new one.
      a.Zka = ZkaWchMonSatz{};
      if (SQLFetchNek331ZkaAbg(&a.Zka) != db::kOk) break;
      ZkaWchMonSatz& r = a.Zka;
      // Accounts of priority 99 are left out of the offsetting; the preset 0 keeps an account
      // without a readable priority in.
      if (PriorityOf(r.Zkm.c_str(), 0) == 99) continue;
      // In the weekly case a day takes part only when the read yields a non-zero flag.
      if (woa == 1) {
        int32_t counts = 0;
        SQLReadNek329ZtgBs1(a.Pnr.c_str(), r.Dtm, &counts);
        if (!counts) continue;
      }
      const Fixed<5>* acc[5] = {&r.Zus, &r.Zu1, &r.Zu2, &r.Zu3, &r.Zu4};
      const int32_t prz[5] = {r.Prz, r.Pr1, r.Pr2, r.Pr3, r.Pr4};
      for (int i = 0; i < 5; ++i) {
        a.ZusKonten[i] = *acc[i];
        a.ZusProzent[i] = static_cast<int16_t>(prz[i]);
      }
      const int32_t stored = r.Std;
      Trace("Abgleich: Zeitkonto %s Datum %ld Std %ld orgStd %ld\n", r.Zkm.c_str(), static_cast<long>(r.Dtm),
            static_cast<long>(std::min(missing, stored)), static_cast<long>(stored));
      Trace("Zus0: %s %ld\n", r.Zus.c_str(), static_cast<long>(r.Prz));

      // The credit goes first and decides the deduction: the overtime side
      // gives up exactly the minutes the missing-time entries took.
      const int32_t wanted = std::min(missing, stored);
      int32_t credited = 0;
      if (wanted > 0) {
        a.Abzug = wanted;
        if (feh)
          FehlzeitAusgleichenFEH();
        else
          FehlzeitAusgleichen();
        // Abzug now holds what no entry took. With missing 100, a row of 60 and entries for 45, 15
        // remain, credited is 45 and missing drops to 0.
        credited = wanted - a.Abzug;
        // Entries only shrink within a step: once one credit falls short,
        // no later row can place more.
        missing = credited < wanted ? 0 : missing - credited;
      }
      // Abzug changes its meaning back from remainder to deduction, and must do so before
      // UeberstundenAbziehen reads it.
      a.Abzug = credited;
      r.Std = stored - credited;
      if (a.Abzug != 0) UeberstundenAbziehen();
      // Called even when nothing was deducted, since the carried value can still be worked off on
      // this row.
      Zuschlagskonten(r.Std, a.Abzug, &carried);
    }
  }
  SQLCloseNek331ZkaAbg();
}

namespace {
// A cache of the process: forgotten only by the process reset.
[[maybe_unused]] const bool kRegistered =
    RegisterMemory({"reconciliation data", 0, [](MemoryEvent) { ResetAbgleichDaten(); }, nullptr});
}  // namespace

}  // namespace qel
