// Postings of the monthly overtime calculation: a piece leaves the account the
// day evaluation booked it on, with its surcharge shares, and is booked anew
// on the accounts of its limit line, the day's offsetting rule and the
// supplement rules.
#include "dayeval/supplement_valuation.h"
#include "dayeval/zazu_lists.h"
#include "db/status.h"
#include "period/monthly_calc.h"
#include "shared/luall_sql.h"
#include "sql/period/overtime_days.h"

namespace qel {
namespace {

// A share's percentage: above 100 the part above, 1 to 100 as it stands;
// for a row's surcharge shares 0 or less is 100.
int32_t RowPercent(int32_t p) { return p > 100 ? p - 100 : p >= 1 ? p : 100; }
// Zero and negative percentages pass through here, where RowPercent turns them into 100; 125 gives
// 25 and 50 stays 50.
int32_t LinePercent(int32_t p) { return p > 100 ? p - 100 : p; }

// minutes x percent / 100, up from a tenths digit of 5 (a negative product
// is only cut).
int32_t RoundedShare(int32_t minutes, int32_t percent) {
  // The product is formed in 64 bits so that it cannot overflow before the division. For 50
  // minutes at 25 percent it is 1250: the quotient is 12, the tenths digit 5, so the share is 13.
  const int64_t x = static_cast<int64_t>(minutes) * percent;
  int64_t share = x / 100;
  if (x > 0 && x % 100 / 10 >= 5) ++share;
  return static_cast<int32_t>(share);
}

}  // namespace

void CMonatsberechnung::SchreibeSaldenkontoZuschlag(const ZkbSatz& zkb, int32_t vorzeichen) {
  WriteLinked(zkb, vorzeichen);
}

void CMonatsberechnung::SchreibeKontoZeitscheibe(const ZkbSatz& zkb, bool mitZuschlag) {
  WritePosting(zkb, mitZuschlag);
}

// The interval runs from row.Von for minuten minutes. It is valued into a list of accounts, and
// each of them gets the full minutes with its linked accounts. There is one exit, so both lists
// are freed on failure too.
bool CMonatsberechnung::Zulagen(const ZkaZeitscheibe& row, const char* zs1Num, int32_t minuten, char art,
                                const Vr1Satz& vr1, bool meldeFehler, bool* limitAccountsOn) {
  ZaZuMeldungsListe* meldungen = nullptr;
  ZaZuKontenListe* konten = nullptr;
  bool ok = true;
  if (!AddMldInfo(&meldungen, row.Von, row.Von + minuten, zs1Num, row.Zpz, "", "", art, "", 0, 0, 100, "", 1)) {
    if (meldeFehler) Log("Fehler: Meldungsinfo ermitteln\n");
    ok = false;
  } else if (!ZaZuBerechne(meldungen, &konten, &vr1, 0)) {
    if (meldeFehler) Log("Fehler: Konteninfo ermitteln.\n");
    ok = false;
  } else if (konten && !konten->entries.empty()) {
    const int32_t first = konten->entries.front().Nummer;
    // The first entry alone decides: number 101 or 102 switches off the limit line's own accounts
    // that the caller guards with this flag. A null pointer means the caller books no such
    // accounts.
    if (limitAccountsOn && (first == 101 || first == 102)) *limitAccountsOn = false;
    for (const ZaZuKonto& k : konten->entries) SchreibeKontoZeitscheibe(Posting(row, k.Konto, minuten), true);
  }
  ZaZuFreeMeldungen(meldungen);
  ZaZuFreeKonten(konten);
  return ok;
}

// The piece first leaves its old accounts and is then booked anew, so an account on both sides
// ends with the net minutes.
void CMonatsberechnung::VerbucheMehrarbeit(const ZkaZeitscheibe& row, const Bs1Satz& line, int32_t minuten, char art) {
  bool limitAccountsOn = true;
  Vr1Satz vr1;
  int32_t rc = SQLReadNek151Vr1Tag(row.Pnr, row.Dtm, &vr1);
  if (rc != db::kOk) {
    Log("Fehler: Verrechnungsart(1) Tagestyp RC: %d\n", rc);
    // With an empty record no offsetting account is set, so the booking below falls back to the
    // accounts of the limit line.
    vr1 = Vr1Satz{};
  }

  auto takeOff = [&](const char* konto, int32_t m) {
    ZkbSatz z = Posting(row, konto, m);
    int32_t r = SQLUpdateNek331ZkbSub(&z);
    if (r != db::kOk)
      Log("Fehler: Update Mehrarbeitskonto (alt) Konto:%s Wert:%ld RC: %d\n", konto, static_cast<long>(m), r);
    SchreibeSaldenkontoZuschlag(z, -1);
  };
  takeOff(row.Zkm, minuten);
  // The share is cut, not rounded: 50 minutes at 125 percent take off 50 x 25 / 100 = 12.
  if (!row.Zus.empty()) takeOff(row.Zus, minuten * RowPercent(row.Prz) / 100);
  if (!row.Zu1.empty()) takeOff(row.Zu1, minuten * RowPercent(row.Pr1) / 100);

  auto book = [&](const char* konto, int32_t m) { SchreibeKontoZeitscheibe(Posting(row, konto, m), true); };
  if (art == 'N' && !row.Timed) {
    book(m_Nrm, minuten);
    return;
  }
  if (row.Timed && !line.Bs1Zsm.empty()) {
    if (art == 'N') {
      if (!line.Bs1Zsn.empty() && !Zulagen(row, line.Bs1Zsn, minuten, 'N', vr1, false, &limitAccountsOn)) return;
    } else if (!Zulagen(row, line.Bs1Zsm, minuten, 'M', vr1, true, &limitAccountsOn)) {
      return;
    }
  }

  // The day rule's accounts go before those of the line. 60 minutes at 125 percent put 60 on
  // Vr1Zgs and 15 on Vr1Mzp; without Vr1Mzp the line's Bs1Zkz takes the full 60.
  if (line.Bs1Prz >= 1 && !vr1.Vr1Zgs.empty()) {
    book(vr1.Vr1Zgs, minuten);
    if (!vr1.Vr1Mzp.empty())
      book(vr1.Vr1Mzp, RoundedShare(minuten, LinePercent(line.Bs1Prz)));
    else if (!line.Bs1Zkz.empty() && limitAccountsOn)
      book(line.Bs1Zkz, minuten);
  } else if (line.Bs1Prz >= 1) {
    // With a percentage, Bs1Zkm is booked even when the supplement rules switched the limit
    // accounts off; at 0 percent the flag holds back both accounts. A negative percentage books
    // neither.
    if (!line.Bs1Zkm.empty()) book(line.Bs1Zkm, minuten);
    if (!line.Bs1Zkz.empty() && limitAccountsOn) book(line.Bs1Zkz, minuten);
  } else if (line.Bs1Prz == 0) {
    if (!line.Bs1Zkm.empty() && limitAccountsOn) book(line.Bs1Zkm, minuten);
    if (!line.Bs1Zkz.empty() && limitAccountsOn) book(line.Bs1Zkz, minuten);
  }
}

// Nothing is taken off here: the row keeps its account and a timed row gains the supplement
// accounts on top. No limit line account follows, hence the null flag.
void CMonatsberechnung::VerbucheNormalzeit(const ZkaZeitscheibe& row, const Bs1Satz& line, int32_t minuten) {
  Vr1Satz vr1;
  int32_t rc = SQLReadNek151Vr1Tag(row.Pnr, row.Dtm, &vr1);
  if (rc != db::kOk) {
    Log("Fehler: Verrechnungsart (2) Tagestyp lRC: %ld\n", static_cast<long>(rc));
    vr1 = Vr1Satz{};
  }
  if (row.Timed && !line.Bs1Zsn.empty()) Zulagen(row, line.Bs1Zsn, minuten, 'N', vr1, false, nullptr);
}

}  // namespace qel
