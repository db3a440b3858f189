/*
 * Turns one account list into a person's day rows and balance changes. AddEditZkb2 writes the
 * account rows with their linked accounts, then the supplement and normal-time rows, then moves
 * the balances of the entries, and last writes or discards the replacement accounts that AddErsZkt
 * collected on the way. Balance-only mode is tested at each write, so the same path computes
 * everything but leaves out the row writes. A failed write is reported and the remaining rows
 * still follow. The running numbers live in the day state and carry over from one list to the
 * next.
 */
#include "dayeval/account_posting.h"

#include <cstdlib>
#include <cstring>

#include "dayeval/account_master.h"
#include "dayeval/balance_only.h"
#include "dayeval/day_accounts.h"
#include "dayeval/day_state.h"
#include "dayeval/replacement_list.h"
#include "shared/day_balance_memory.h"
#include "shared/error_log.h"
#include "shared/posting_memory.h"
#include "shared/row_days_memory.h"
#include "shared/run_state.h"

namespace qel {
namespace {

// A balance change of slot n: the day balance row, or the balance-only row.
void PostBalance(const char* pnr, int32_t date, int32_t n, int32_t minuten, const char* text) {
  if (Run().bNurSaldo) {
    WriteNurSaldo(pnr, n, minuten);
    return;
  }
  const FailureReport report{text, 1006, "SQLUpdateNek320QelSld"};
  if (!MemoUpdateNek320QelSld(pnr, date, 1, n, minuten, report)) ReportDb({pnr, date}, text, 1006, report.func);
}

// The minutes of a row of an account without balance, as an amount.
int32_t Amount(int32_t m) { return DayMinutes(std::abs(static_cast<int64_t>(m)), kFehlerTagesliste, "AddEditZkb2"); }

bool SkipsJhr(const char* konto) { return Day().aktJazSatz.JazMod.empty() && std::strcmp(konto, "JHR") == 0; }

// Rank of a code within a supplement group: 1 to 4 the rule accounts, 5 the
// overtime account, 6 the surcharge account; 0 starts no group.
int Rank(int32_t code) {
  // Ranks let a group demand rising order: codes 1, 3, 101, 102 rank 1, 3, 5, 6 and fit in one
  // row, while 101 followed by 2 ranks 5, 2 and splits.
  if (code >= 1 && code <= 4) return code;
  if (code == 101 || code == 201) return 5;
  if (code == 102 || code == 202) return 6;
  return 0;
}

void SetRuleAccount(ZkaWchMonSatz* z, int32_t nr, const ZaZuKonto& k) {
  // The number indexes the arrays unchecked, so nr must be 1 to 4; both callers test this before
  // the call.
  Fixed<5>* konten[4] = {&z->Zu1, &z->Zu2, &z->Zu3, &z->Zu4};
  int32_t* proz[4] = {&z->Pr1, &z->Pr2, &z->Pr3, &z->Pr4};
  *konten[nr - 1] = k.Konto;
  *proz[nr - 1] = k.Proz;
}

// Fields of the row that every slice takes from its (last) posting.
void FillHead(ZkaWchMonSatz* z, const char* pnr, int32_t date, int32_t lfn, const ZaZuKonto& k) {
  const ZtgSatz& ztg = Day().aktZtgSatz;
  z->Pnr = pnr;
  z->Dtm = date;
  z->Lfn = lfn;
  // The entry's own Kst wins; the day's value fills in only when it is empty.
  z->Kst = k.Kst.empty() ? ztg.ZtgKst.c_str() : k.Kst.c_str();
  z->Ktr = ztg.ZtgKtr;
  z->Krt = ztg.ZtgKrt;
  z->Prz = k.Proz;
  z->Von = k.Von;
  z->Bis = k.Bis;
  z->Kor = 0;
}

// Running numbers of the rows continue after those the person's day already
// got from an earlier list, so no row is lost as a duplicate.
void RunningNumberBases(const char* pnr, int32_t date, int32_t** zka, int32_t** zkn) {
  DayState& d = Day();
  // A change of person or day starts both counters at 0. For the same pair they keep their values,
  // and the caller moves them on through the pointers.
  if (!(d.lfnPnr == pnr) || d.lfnDtm != date) {
    d.lfnPnr = pnr;
    d.lfnDtm = date;
    d.lfnZka = d.lfnZkn = 0;
  }
  *zka = &d.lfnZka;
  *zkn = &d.lfnZkn;
}

void WriteAccountRows(const char* pnr, int32_t date, const ZaZuKontenListe& l) {
  DayState& d = Day();
  const bool nurSaldo = Run().bNurSaldo != 0;
  ZkbSatz& z = d.aktZkbSatz;
  // This row belongs to the day state and is reused for each entry. The fields set before the loop
  // hold for all rows of the list; those inside must be set again each time.
  z = ZkbSatz{};
  z.Pnr = pnr;
  z.Ztr = 1;
  z.Dtm = date;
  z.Ktr = d.aktZtgSatz.ZtgKtr;
  z.Krt = d.aktZtgSatz.ZtgKrt;
  for (const ZaZuKonto& k : l.entries) {
    z.Kst = k.Kst.empty() ? d.aktZtgSatz.ZtgKst.c_str() : k.Kst.c_str();
    z.Zkt = k.Konto;
    z.Std = k.Inhalt;
    z.Sto = k.Inhalt;
    z.Tge = 0;
    z.Stg = 0;
    int32_t snr = 0;
    // Only a negative entry whose account has no balance number becomes an amount: -90 is stored
    // as 90 in Std, while Sto keeps -90. An account with a balance number keeps its sign in both
    // fields.
    const bool betrag = z.Std < 0 && !ZktSaldoNr(z.Zkt, &snr);
    if (betrag) z.Std = Amount(z.Std);
    NoteZkbWrite(z.Pnr.c_str(), z.Ztr, z.Dtm);
    static const FailureReport kReport1{"AddEditZkb2(1)", 1003, "SQLWriteNek331Zkb"};
    if (!nurSaldo && !MemoWriteNek331Zkb(&z, kReport1)) ReportDb({pnr, date}, kReport1.text, 1003, kReport1.func);
    // Also collected on a balance-only day; AddEditZkb2 decides at the end whether the list is
    // written or dropped.
    AddErsZkt(z);
    // A linked account moves its balance here, as the expansion of its
    // account's entry would have, unless its entry's own code moves it below.
    if (k.Verknuepft != 0 && !MovesBalance(k.Nummer) && ZktSaldoNr(k.Konto, &snr))
      PostBalance(pnr, date, snr, k.Verknuepft, "SQLUpdateNek320QelSld (Zuschlagskonten)");
    // Only minutes whose linked accounts are not entries of the list already.
    const int32_t offen = DayMinutes(static_cast<int64_t>(k.Inhalt) - k.Erweitert, kFehlerTagesliste, "AddEditZkb2");
    // With Inhalt 120 and Erweitert 90, 30 minutes are still open and go to the linked accounts;
    // with 120 and 120 nothing is left to pass on. Entries coded kKontoDirekt pass nothing on in
    // any case.
    if (k.Nummer == kKontoDirekt || offen == 0) continue;
    Fixed<5> zz[4];
    LinkedAccounts(k.Konto, zz);
    // The copy carries the entry's person, day and cost fields to the linked rows. Only the
    // account and the minutes differ.
    ZkbSatz v = z;
    v.Sto = offen;
    // Whether the sign is dropped was decided by the entry's own account, and the linked rows
    // follow it.
    v.Std = betrag ? Amount(offen) : offen;
    for (const Fixed<5>& konto : zz) {
      if (konto.empty() || SkipsJhr(konto)) continue;
      v.Zkt = konto;
      NoteZkbWrite(v.Pnr.c_str(), v.Ztr, v.Dtm);
      static const FailureReport kReport2{"AddEditZkb2(2)", 1003, "SQLWriteNek331Zkb"};
      if (!nurSaldo && !MemoWriteNek331Zkb(&v, kReport2)) ReportDb({pnr, date}, kReport2.text, 1003, kReport2.func);
      AddErsZkt(v);
      if (ZktSaldoNr(konto, &snr)) PostBalance(pnr, date, snr, v.Std, "SQLUpdateNek320QelSld (Zuschlagskonten)");
    }
  }
}

// Walks the list once and joins neighbouring entries into one row per group. The order of the list
// therefore decides the grouping; entries that start no group are passed over.
void WriteSupplementRows(const char* pnr, int32_t date, const ZaZuKontenListe& l, int32_t* lfnBasis) {
  const auto& e = l.entries;
  const std::size_t n = e.size();
  int32_t letzte = *lfnBasis;
  for (std::size_t i = 0; i < n;) {
    const int32_t code = e[i].Nummer;
    ZkaWchMonSatz z;
    // Stays 100 when the group has no surcharge account, or when its rank 6 account yields no
    // priority.
    z.Zup = 100;
    std::size_t last = i;
    if (Rank(code) > 0) {
      int rang = 0;
      for (std::size_t j = i; j < n; ++j) {
        const int r = Rank(e[j].Nummer);
        // A group ends at another start time or when the rank stops rising. Codes 1, 2, 101, 1
        // with equal Von give a group of three, and the second 1 opens the next.
        if (j > i && (e[j].Von != e[i].Von || r <= rang)) break;
        if (r == 0) break;
        rang = r;
        last = j;
        const ZaZuKonto& k = e[j];
        if (r <= 4) {
          SetRuleAccount(&z, r, k);
        } else if (r == 5) {
          int32_t p = CheckZktPri(k, &z.Zkm);
          // -1 marks an account that was not taken into the field; the row then carries 0 instead
          // of the marker.
          z.Map = p == -1 ? 0 : p;
        } else {
          int32_t p = CheckZktPri(k, &z.Zus);
          if (p != -1) z.Zup = p;
        }
      }
    } else if (code == 301 || code == 401 || code == 302 || code == 402) {
      // A pair of at most two entries: 301 or 401 takes the directly following 302 or 402 into its
      // row, and a 302 or 402 without such a predecessor gets a row of its own. Start times are
      // not compared here.
      std::size_t j = i;
      if (code == 301 || code == 401) {
        int32_t p = CheckZktPri(e[j], &z.Zkm);
        z.Map = p == -1 ? 0 : p;
        if (j + 1 < n && (e[j + 1].Nummer == 302 || e[j + 1].Nummer == 402)) ++j;
      }
      if (e[j].Nummer == 302 || e[j].Nummer == 402) {
        int32_t p = CheckZktPri(e[j], &z.Zus);
        z.Zup = p == -1 ? 0 : p;
      }
      last = j;
    } else {
      ++i;
      continue;
    }
    const ZaZuKonto& k = e[last];
    // The number comes from the place of the group's last entry, so gaps are normal: from base 0,
    // groups ending at index 2 and 4 get 3 and 5.
    FillHead(&z, pnr, date, *lfnBasis + static_cast<int32_t>(last) + 1, k);
    z.Std = k.Minuten;
    // A group of rule accounts alone, or one whose accounts were all refused by CheckZktPri,
    // produces no row.
    if (!z.Zkm.empty() || !z.Zus.empty()) {
      // Must come after the group's accounts are set, since it fills whatever fields are still
      // empty.
      FuelleZzKonten(&z);
      if (!Run().bNurSaldo) NoteRowWrite(RowKind::Zka, z.Pnr.c_str(), z.Dtm);
      if (!Run().bNurSaldo && !SQLWriteNek331Zka(&z))
        ReportDb({pnr, date}, "SQLWriteNek331Zka", 1004, "SQLWriteNek331Zka");
      // Counts even when the write failed, so a later list for the day starts above this number.
      letzte = z.Lfn;
    }
    i = last + 1;
  }
  *lfnBasis = letzte > *lfnBasis ? letzte : *lfnBasis;
}

// Groups the rule accounts as the supplement rows do, but an entry with Marb set neither starts
// nor joins a group. An entry with code 0 and account SNR makes a row by itself.
void WriteNormalTimeRows(const char* pnr, int32_t date, const ZaZuKontenListe& l, int32_t* lfnBasis) {
  const auto& e = l.entries;
  const std::size_t n = e.size();
  int32_t letzte = *lfnBasis;
  for (std::size_t i = 0; i < n;) {
    const ZaZuKonto& first = e[i];
    ZkaWchMonSatz z;
    std::size_t last = i;
    if (first.Nummer >= 1 && first.Nummer <= 4 && !first.Marb) {
      int32_t rang = 0;
      for (std::size_t j = i; j < n; ++j) {
        const ZaZuKonto& k = e[j];
        if (k.Nummer < 1 || k.Nummer > 4 || k.Marb || (j > i && (k.Von != first.Von || k.Nummer <= rang))) break;
        rang = k.Nummer;
        last = j;
        SetRuleAccount(&z, k.Nummer, k);
      }
    } else if (first.Nummer == 0 && first.Konto == "SNR") {
      z.Zup = first.Proz;
    } else {
      ++i;
      continue;
    }
    const ZaZuKonto& k = e[last];
    // Has to be set before FuelleZzKonten, which looks up the linked accounts of Zkm.
    z.Zkm = "SNR";
    FillHead(&z, pnr, date, *lfnBasis + static_cast<int32_t>(last) + 1, k);
    // Normal-time rows take Inhalt; the supplement rows take Minuten.
    z.Std = k.Inhalt;
    FuelleZzKonten(&z);
    if (!Run().bNurSaldo) NoteRowWrite(RowKind::Zkn, z.Pnr.c_str(), z.Dtm);
    if (!Run().bNurSaldo && !SQLWriteNek331Zkn(&z))
      ReportDb({pnr, date}, "SQLWriteNek331Zkn", 1004, "SQLWriteNek331Zkn");
    letzte = z.Lfn;
    i = last + 1;
  }
  *lfnBasis = letzte > *lfnBasis ? letzte : *lfnBasis;
}

}  // namespace

int32_t CheckZktPri(const ZaZuKonto& k, Fixed<5>* feld) {
  // Cleared first, so each return of -1 leaves the field empty. WriteSupplementRows relies on that
  // when it decides whether there is a row to write.
  feld->clear();
  if (k.Konto.empty()) return -1;
  int32_t pri = -1;
  if (!ReadZktPri(k.Konto, &pri)) {
    char text[257];
    std::snprintf(text, sizeof text, "Zeitkontenprioritätscheck konnte nicht erfolgreich durchgeführt werden: %s",
                  k.Konto.c_str());
    ReportDb(CurrentPersonDay(), text, 1002, "SQLReadNek130ZktPri");
    return -1;
  }
  if (pri != -1) *feld = k.Konto;
  return pri;
}

void FuelleZzKonten(ZkaWchMonSatz* z) {
  Fixed<5> zz[4];
  LinkedAccounts(z->Zkm, zz);
  Fixed<5>* felder[5] = {&z->Zus, &z->Zu1, &z->Zu2, &z->Zu3, &z->Zu4};
  for (const Fixed<5>& konto : zz) {
    if (konto.empty()) continue;
    // Each linked account takes the first gap: with Zus and Zu1 occupied, two accounts land in Zu2
    // and Zu3. Once all five fields are full, further accounts are dropped.
    for (Fixed<5>* f : felder)
      if (f->empty()) {
        *f = konto;
        break;
      }
  }
}

void AddEditZkb2(const char* pnr, int32_t date, const ZaZuKontenListe* liste) {
  if (!liste) return;
  // Leaves before the first step, so such a day gets neither rows nor balance changes from this
  // list.
  if (LacksCostAssignment({pnr, date})) return;
  WriteAccountRows(pnr, date, *liste);
  int32_t *lfnZka = nullptr, *lfnZkn = nullptr;
  RunningNumberBases(pnr, date, &lfnZka, &lfnZkn);
  WriteSupplementRows(pnr, date, *liste, lfnZka);
  WriteNormalTimeRows(pnr, date, *liste, lfnZkn);
  // An entry moves its balance by its merged content, by the code it kept
  // from its first posting: a debit and a credit that merged to 0 move nothing.
  for (const ZaZuKonto& k : liste->entries) {
    int32_t snr = 0;
    // WriteAccountRows moves linked minutes only for codes that fail MovesBalance, so the two
    // places do not post the same entry's minutes twice.
    if (MovesBalance(k.Nummer) && k.Inhalt != 0 && ZktSaldoNr(k.Konto, &snr))
      PostBalance(pnr, date, snr, k.Inhalt, "SQLUpdateNek320QelSld");
  }
  if (Run().bNurSaldo)
    DiscardErsZktListe();
  else
    WriteErsZktListe(pnr, date);
}

}  // namespace qel
