#include "dayeval/day_notes.h"

#include <cstdlib>

#include "dayeval/absence_target.h"
#include "dayeval/balance_accounts.h"
#include "dayeval/balance_only.h"
#include "dayeval/day_accounts.h"
#include "dayeval/day_codes.h"
#include "dayeval/day_sums.h"
#include "shared/day_memory.h"
#include "shared/error_log.h"
#include "shared/run_state.h"
#include "sql/dayeval/booking_pairs.h"

namespace qel {

namespace {

bool FillType(int32_t zwt) { return zwt == 13 || zwt == 19 || zwt == 20; }

int32_t& TagMinutes(TagSatz& t, int32_t part) { return part == 1 ? t.TagTgs : part == 2 ? t.TagHvs : t.TagHns; }

// The state the evaluation of one note of part k works on.
struct NoteRun {
  const PersonDay& at;
  DayState& d;
  const int32_t k;
  TagSatz& tag;
  AzvSatz& azv;
  FcdSollTeile& teile;
  FcdSatz& fcd;
  const int32_t n;
  bool typed = false;  // a part type 1 to 3, as the code was read
  int32_t m = 0;       // the note's minutes

  NoteRun(const PersonDay& at_, DayState& d_, int32_t k_)
      : at(at_),
        d(d_),
        k(k_),
        tag(d_.aktTagSatz),
        azv(d_.aktAzvSatz),
        teile(d_.AbwTeile),
        fcd(d_.aktFcdSatz),
        n(static_cast<int32_t>(d_.vNek321Bch.size())) {}

  void ReadCode(const char* code) {
    // A failed read goes on with a cleared row, not with the previous note's.
    d.aktFcdSatz = FcdSatz{};
    if (ReadDayFcd(code, &fcd) != 1) ReportDb(at, "SQLReadNek131Fcd", 1031, "SQLReadNek131Fcd");

    if (CheckFcdZwt(fcd.FcdZwt) == 1) fcd.FcdVhs = 1;
    (k == 1 ? d.lVhsTeil1 : k == 2 ? d.lVhsTeil2 : d.lVhsTeil3) = fcd.FcdVhs;
    if (k > 1) fcd.FcdTyp = k;
    typed = fcd.FcdTyp >= 1 && fcd.FcdTyp <= 3;
  }

  // The target of the note's part, and the part's minutes.
  void PartTarget() {
    d.lFcdSoll = CalcFcdSoll(&fcd, &azv, &d.aktAzpSatz, &teile);
    const int32_t p = fcd.FcdTyp;
    FcdSollTeil& part = teile.Teil[p - 1];
    if (fcd.FcdZwt == 14 || fcd.FcdZwt == 22) {
      const int32_t v = fcd.FcdZwt == 22 ? (p == 1 ? azv.AzvVhs : azv.AzvVhs / 2) : 0;
      part.Min = TagMinutes(tag, p) - v;
      if (fcd.FcdZwt == 22) part.Vhs = v;
      if (fcd.FcdInf == 0) d.lFcdSoll += TagMinutes(tag, p) - v;
      part.Bez = fcd.FcdUnb != 1 ? 1 : 0;
    } else {
      TagMinutes(tag, k) = teile.Teil[k - 1].Min + teile.Teil[k - 1].Vhs;
      // A second note must not overwrite the saved value with the 0 the first left.
      if (CheckFcdZwt(fcd.FcdZwt) == 0 && azv.AzvVhs != 0) {
        d.savedAzvVhs = azv.AzvVhs;
        azv.AzvVhs = 0;
      }
    }
  }

  // What a whole-day note does on a day with bookings; true when it is
  // cancelled.
  bool CancelledByBookings() {
    if (fcd.FcdTyp != 1 || n < 1) return false;
    if (fcd.FcdSto == 2) {
      ReportDb(at, "Bch bei Tgm", 2000, "", kLogTypNone);
    } else if (fcd.FcdSto == 3) {
      tag.TagFhl = 1;
    } else if (fcd.FcdSto == 4 && n >= 2) {
      teile.Zwt[0] = 0;
      teile.Teil[0].Min = 0;
      teile.Teil[0].Vhs = 0;
      tag.TagQel = "";
      tag.TagTgs = 0;
      // A balance-only day leaves the stored note as it is.
      if (!Run().bNurSaldo) {
        const int32_t rc = MemoTgmHTmStorno(at.pnr, at.date, 1, fcd.FcdNum);
        // A failed cancellation is a matter for the trace only.
        if (rc != 0 && Run().bDebug) {
          Trace("SQLTgmHTmStorno: lRC = %ld\n", static_cast<long>(rc));
          ReportDb(at, "SQLTgmHTmStorno", -1, "SQLTgmHTmStorno");
        }
        WriteProtokoll(at.pnr, at.date);
      }
      // Gone for the rest of the day: no later step takes it for the day's note.
      d.aktFcdSatz = FcdSatz{};
      return true;
    }
    return false;
  }

  // The note's minutes m, and the column a fill note fills.
  void NoteMinutes() {
    if (k == 1) {
      m = teile.Teil[0].Min;
      if (FillType(fcd.FcdZwt)) d.szSollFuellSpalte = "Tgs";
      if (fcd.FcdZwt == 2 || fcd.FcdZwt == 17 || fcd.FcdZwt == 20) {
        d.savedAzvSol = azv.AzvSol;
        azv.AzvSol = azv.AzvSo2;
      }
      if (fcd.FcdZwt == 15 || fcd.FcdZwt == 17) m += teile.Teil[0].Vhs;
    } else {
      m = teile.Teil[k - 1].Min;
      if (fcd.FcdZwt == 16 && (d.aktAzpSatz.AzpVhm == 1 || d.aktAzpSatz.AzpVhm == 2)) m += teile.Teil[k - 1].Vhs;
      if (FillType(fcd.FcdZwt)) d.szSollFuellSpalte = k == 2 ? "Hvs" : "Hns";
    }
  }

  // The unpaid, the attended and the paid sums of the note.
  void PaidSums() {
    const bool unpaid = fcd.FcdUnb == 1 && fcd.FcdInf == 0;
    if (m != 0 && unpaid) addBupsum(m, "UNB");
    if (fcd.FcdZwt == 13 || fcd.FcdZwt == 19) d.bSollFuellNotiz = 1;
    if (fcd.FcdZwt == 20) d.bSollFuellNotiz20 = 1;

    if (unpaid || FillType(fcd.FcdZwt)) return;
    if (fcd.FcdInf == 0) {
      d.aktQelSatz.QelBez += m;
      addBupsum(m, "NOT_ANW");
      for (int j = 0; j < 3; ++j)
        if (teile.Aka[j] == 1) {
          d.aktQelSatz.QelBez -= teile.Teil[j].Min;
          addBupsum(-teile.Teil[j].Min, "NOT_ANW");
        }
    }
    if (fcd.FcdMab == 0 && fcd.FcdInf == 0) {
      teile.Bez += m;
      addBupsum(m, "BEZ");
      for (int j = 0; j < 3; ++j)
        if (teile.Aka[j] == 1) {
          teile.Bez -= teile.Teil[j].Min;
          addBupsum(-teile.Teil[j].Min, "BEZ");
        }
    }
  }

  // The note's minutes on its balances and its account.
  void Postings() {
    if (azv.AzvSol != 0) {
      if (fcd.FcdFcd == 1) d.lAbzugSaldo1 += m;
      if (fcd.FcdFcd == 2) {
        d.lAbzugSaldo2 += m;
        d.bDirektBuchung = 1;
        addEditSysZkt(-std::abs(m), 2, 1);
      }
    }
    d.bNullBuchung = 1;
    if (fcd.FcdFcd >= 3 && fcd.FcdFcd <= 7) {
      AddKonto(fcd.FcdZkt, m, 1);
      d.bDirektBuchung = 1;
      addEditSysZkt(-m, fcd.FcdFcd, 1);
    } else if (!FillType(fcd.FcdZwt)) {
      AddKonto(fcd.FcdZkt, m, 1);
    }
    d.szZkbAusschluss.emplace_back(fcd.FcdZkt.c_str());
    d.bNullBuchung = 0;
    if (fcd.FcdUnb == 0 && fcd.FcdInf == 0 && fcd.FcdAnw == 0) d.lAbwesenheitIst += m;
  }

  // A code of another part type names no part.
  void ClearOtherTypePart() {
    if (fcd.FcdInf != 0 && fcd.FcdUnb != 0 && typed) teile.Teil[fcd.FcdTyp - 1].Min = 0;
  }

  void YearAccount() {
    if (fcd.FcdMjs == 3) {
      const Fixed<5> jahr = FirstAccountOfBalance(4);
      if (!jahr.empty()) AddKonto(jahr, m, 1);
    }
  }
};

// One note of part k; a note cancelled by the day's bookings ends here.
void EvaluateNote(const PersonDay& at, DayState& d, int32_t k, const char* code) {
  NoteRun note(at, d, k);
  note.ReadCode(code);
  if (note.typed) {
    note.PartTarget();
    if (note.CancelledByBookings()) return;
    note.NoteMinutes();
    note.PaidSums();
    note.Postings();
  }
  note.ClearOtherTypePart();
  note.YearAccount();
}

}  // namespace

void EvaluateDayNotes(const PersonDay& at, DayState& d) {
  d.lAbwesenheitIst = 0;
  d.bSollFuellNotiz = 0;
  d.szSollFuellSpalte = "";
  d.bSollFuellNotiz20 = 0;
  d.lVhsTeil1 = d.lVhsTeil2 = d.lVhsTeil3 = -1;
  d.aktQelSatz.QelSol = 0;
  d.aktQelSatz.QelBez = 0;
  d.savedAzvVhs = 0;
  d.AbwTeile = FcdSollTeile{};

  TagSatz& tag = d.aktTagSatz;
  // The codes are copied: a cancellation empties the record's own.
  const Fixed<3> codes[3] = {tag.TagQel, tag.TagHtv, tag.TagHtn};
  for (int32_t k = 1; k <= 3; ++k)
    if (!codes[k - 1].empty()) EvaluateNote(at, d, k, codes[k - 1]);

  if (codes[0].empty() && codes[1].empty() && codes[2].empty() && d.vNek321Bch.empty() && d.aktAzvSatz.AzvSol != 0)
    tag.TagOne = 1;
}

}  // namespace qel
