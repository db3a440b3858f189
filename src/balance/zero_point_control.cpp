/*
 * Runs two daily checks on a person's balances and stores both results with one update of the day
 * record. nullPuAmpelKo reads the accounting model, counts down while the balance is outside its
 * band, and calls Correct when the count reaches 0; after that it grades the second account's
 * balance. Correct takes its thresholds in ascending order from SortiereDreiKonten and borrows the
 * posting list in Day() for its own postings. A failed read or an account without a balance number
 * returns early, and the day record is then not updated.
 */
#include "balance/zero_point_control.h"

#include <algorithm>
#include <utility>

#include "common/civil_date.h"
#include "dayeval/account_master.h"
#include "dayeval/account_posting.h"
#include "dayeval/day_accounts.h"
#include "dayeval/day_state.h"
#include "dayeval/zazu_lists.h"
#include "db/status.h"
#include "shared/code_memory.h"
#include "shared/day_memory.h"
#include "shared/error_log.h"
#include "shared/person_day_rows.h"
#include "shared/run_state.h"

namespace qel {
namespace {

// The balance number (1 to 7) of the account; 0 for any other account.
int32_t SlotOf(const char* zkt) {
  int32_t snr = 0;
  return ZktSaldoNr(zkt, &snr) == 1 ? snr : 0;
}

// Moves the balance beyond the thresholds onto their correction accounts and
// writes the postings at once, apart from whatever the day's list holds.
void Correct(const char* pnr, int32_t date, const BsdNpkSatz& bsd, int32_t b) {
  ThreeAccounts tab;
  SortiereDreiKonten(bsd, &tab);
  DayState& d = Day();
  // The day's list is set aside and an empty one takes its place, so that AddEditZkb2 receives
  // only the postings made here.
  ZaZuKontenListe* dayList = std::exchange(d.vZaZuKonten, nullptr);
  // Negative thresholds go from the lowest up. With -600 and -300 and a balance of -1000, 400 goes
  // to the account of -600, then 300 to that of -300, and the balance ends at -300.
  for (int i = 0; i < 3; ++i) {
    const int32_t t = tab.Grenze[i];
    if (tab.Konto[i].empty() || t >= 0 || b >= 0 || b >= t) continue;
    // The correction account records the amount as a magnitude, as on the
    // positive side: both postings are t - b.
    AddKonto(tab.Konto[i], t - b, 1);
    AddKonto(bsd.Zkn, t - b, 1);
    b = t;
  }
  const bool variant = Run().aktMndSatz.MndSto == "45571";
  // Thresholds from 0 upwards go from the highest down, so that each account gets only the slice
  // above its own threshold. With 300 and 600, b = 1000 normally gives 400 and then 300.
  for (int i = 2; i >= 0; --i) {
    const int32_t t = tab.Grenze[i];
    if (tab.Konto[i].empty() || t < 0 || b <= 0 || t >= b) continue;
    // This client moves what lies above 2100 minutes, and never more than
    // the balance holds above it.
    const int32_t moved = variant ? std::max(0, b - 2100) : b - t;
    AddKonto(tab.Konto[i], moved, 1);
    AddKonto(bsd.Zkn, -moved, 1);
    b = t;
  }
  AddEditZkb2(pnr, date, d.vZaZuKonten);
  d.vZaZuKonten = ZaZuFreeKonten(d.vZaZuKonten);
  // Comes after the temporary list is released; in the other order the day's own postings would be
  // freed.
  d.vZaZuKonten = dayList;
}

}  // namespace

void SortiereDreiKonten(const BsdNpkSatz& bsd, ThreeAccounts* tab) {
  tab->Konto[0] = bsd.Nk1;
  tab->Grenze[0] = bsd.Ns1;
  tab->Konto[1] = bsd.Nk2;
  tab->Grenze[1] = bsd.Ns2;
  tab->Konto[2] = bsd.Nk3;
  tab->Grenze[2] = bsd.Ns3;
  // Threshold and account are swapped together, so each account stays with its own limit.
  auto order = [&](int a, int b) {
    if (tab->Grenze[a] > tab->Grenze[b]) {
      std::swap(tab->Grenze[a], tab->Grenze[b]);
      std::swap(tab->Konto[a], tab->Konto[b]);
    }
  };
  // The first two steps bring the smallest threshold to the front, the third orders the rest: 300,
  // -600, 100 becomes -600, 300, 100 and then -600, 100, 300.
  order(0, 1);
  order(0, 2);
  order(1, 2);
}

int32_t nullPuAmpelKo(const char* pnr, int32_t date) {
  BsdNpkSatz bsd;
  int32_t rc = MemoReadNek150BsdNPK(pnr, date, &bsd);
  if (rc != db::kOk && rc != db::kNoData) {
    ReportDb({pnr, date}, "NullPu.AmpelKo.:<br>Abrechnungsmodell konnte nicht gelesen werden.\n", 1018,
             "nullPuAmpelKo: SQLReadNek150BsdNPK");
    return rc;
  }
  // Without a model both blocks below are skipped, and the day gets count 0 and light 1.
  if (rc == db::kNoData) bsd = BsdNpkSatz{};
  int32_t n = 0, light = 1;

  if (!bsd.Zkn.empty()) {
    // g is the length of the countdown. The model's Tgn is the default, a nonzero naf replaces it,
    // and svtNpk replaces both when svtUnp is 1.
    int32_t g = bsd.Tgn, naf = 0;
    rc = SQLReadNek320QelNaf(pnr, date, &naf);
    if (rc != db::kOk && rc != db::kNoData) {
      ReportDb({pnr, date}, "NullPu.AmpelKo.:<br>Tagesdaten konnten nicht gelesen werden.\n", 1068,
               "nullPuAmpelKo: SQLReadNek320QelNaf");
      return rc;
    }
    if (naf != 0) g = naf;
    int32_t svtNpk = 0, svtUnp = 0;
    rc = MemoReadNek320SvtNpk(pnr, date, &svtNpk, &svtUnp);
    if (rc != db::kOk && rc != db::kNoData) {
      ReportDb({pnr, date}, "NullPu.AmpelKo.:<br>Tagesdaten konnten nicht gelesen werden.\n", 1069,
               "nullPuAmpelKo: SQLReadNek320SvtNpk");
      return rc;
    }
    if (svtUnp == 1) g = svtNpk;
    const int32_t k = SlotOf(bsd.Zkn);
    if (k < 1 || k > 7) {
      ReportDb({pnr, date},
               "Nullpunktkontrolle:<br>\nFehler trat auf oder Zeitkonto aus Abrechnungsmodell ist kein Saldokonto.",
               2003, "nullPuAmpelKo/doNpk: SQLReadNek130ZktSnr");
      return 0;
    }
    // AddDays gives 0 before the first calendar day; the day itself then serves as its own
    // predecessor.
    int32_t before = AddDays(date, -1);
    if (before == 0) before = date;
    int32_t b = 0, p = 0;
    rc = SQLReadNek320QelNpk(pnr, date, k, &b);
    if (rc == db::kOk || rc == db::kNoData) rc = SQLReadNek320QelNpk(pnr, before, k, &p);
    if (rc != db::kOk && rc != db::kNoData) {
      ReportDb({pnr, date}, "Nullpunktkontrolle:<br>\nSaldenvortrag konnte nicht ermittelt werden.", 1049,
               "nullPuAmpelKo/doNpk: SQLReadNek320QelNpk");
      return rc;
    }
    // The count starts over inside the band, and also when the balance has crossed it since the
    // day before. In a band of -300 to 300, going from 500 to -400 starts a new count on the other
    // side.
    if (svtUnp == 1 || (bsd.Npk <= b && b <= bsd.Npb) || (p > bsd.Npb && b <= bsd.Npb) ||
        (p < bsd.Npk && b >= bsd.Npk)) {
      n = g;
    } else {
      int32_t c = 0;
      rc = MemoReadNek327TagNpk(pnr, date, &c);
      if (rc == db::kNoData) {
        // One more than g, so that the subtraction below makes the first count exactly g.
        c = g + 1;
      } else if (rc != db::kOk) {
        ReportDb({pnr, date}, "Nullpunktkontrolle:<br>\nSaldenvortrag konnte nicht ermittelt werden.", 1015,
                 "nullPuAmpelKo/doNpk: SQLReadNek327TagNpk");
        return rc;
      }
      // A count of 3 becomes 2, and 1 becomes 0, which triggers the correction. A count of 0 gives
      // -1, so after a correction the countdown starts again at g.
      n = c - 1;
      if (n == 0)
        Correct(pnr, date, bsd, b);
      else if (n < 0)
        n = g;
    }
  }

  if (!bsd.Amp.empty()) {
    const int32_t k = SlotOf(bsd.Amp);
    if (k < 1 || k > 7) {
      ReportDb({pnr, date},
               "Ampelkonto:<br>\nFehler trat auf oder Zeitkonto aus Abrechnungsmodell ist kein Saldenkonto.", 2004,
               "nullPuAmpelKo/doAmp: SQLReadNek130ZktSnr");
      return 0;
    }
    int32_t b = 0;
    rc = SQLReadNek320QelAmp(pnr, date, k, &b);
    if (rc != db::kOk && rc != db::kNoData) {
      ReportDb({pnr, date}, "Ampelkonto:<br>\nSaldovortrag konnte nicht selektiert werden.", 1049,
               "nullPuAmpelKo/doAmp: SQLReadNek320QelAmp");
      return rc;
    }
    // The narrower test comes last and wins: with yellow from -600 to 600 and green from -300 to
    // 300, a balance of 200 is first 2 and then 1, 450 stays 2, and 900 stays 3.
    light = 3;
    if (bsd.Gev <= b && b <= bsd.Geb) light = 2;
    if (bsd.Grv <= b && b <= bsd.Grb) light = 1;
  }

  rc = MemoUpdateNek327TagNpkAmp(pnr, date, n, light);
  if (rc != db::kOk)
    ReportDb({pnr, date}, "Npk, Amp:<br>\nUpdate Nek327Tag fehlgeschlagen ", 1036,
             "nullPuAmpelKo: SQLUpdateNek327TagNpkAmp");
  return rc;
}

}  // namespace qel
