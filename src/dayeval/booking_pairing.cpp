#include "dayeval/booking_pairing.h"

#include "common/time_text.h"
#include "dayeval/pairing.h"
#include "dayeval/typed_intervals.h"
#include "dayeval/zazu_lists.h"
#include "shared/error_log.h"
#include "shared/luall_sql.h"
#include "shared/run_state.h"

namespace qel {

namespace {

bool IsPairing(int32_t f) { return f == 21 || f == 22 || f == 23 || f == 24 || f == 25 || f == 30; }
bool IsLeave(int32_t f) { return f == 23 || f == 24; }

int32_t Minutes(const BchSatz& b) { return HHMMToMin(b.BchUhr); }

}  // namespace

void StartInnerDayLoop(DayState& d) {
  Run().lSollFuellVon = 0;
  Run().lSollFuellBis = 0;
  d.lFuellPause = 0;
  d.dwLoop = 1;
  // A second pass starts from the shift as the day began, not from what the
  // first pass's notes and frame moves made of it.
  d.azvTagesbeginn = d.aktAzvSatz;
  d.savedAzvSolTagesbeginn = d.savedAzvSol;
}

void StartPass(DayState& d) {
  d.vNek328Bup.clear();
  d.vBupBer.clear();
  d.vBupSum.clear();
  d.aktAzvSatz = d.azvTagesbeginn;
  d.savedAzvSol = d.savedAzvSolTagesbeginn;

  d.lAbzugSaldo1 = 0;
  d.lAbzugSaldo2 = 0;
  d.bLetzteBuchungOffen = 0;

  std::vector<BchSatz>& b = d.vNek321Bch;
  for (std::size_t i = 1; i < b.size(); ++i) {
    const int32_t m = Minutes(b[i]);
    if (m < Minutes(b[i - 1])) {
      char t[kHHMMTextSize];
      b[i].BchUhr = MinToHHMM(m + 1440, t);
    }
  }

  TagSatz& tag = d.aktTagSatz;
  tag.TagKzv = tag.TagPzv = tag.TagOne = tag.TagKom = tag.TagGeh = tag.TagFhl = 0;
  // A lone booking that takes no part in the pairing gives no pair and no frame.
  d.bKommtGehtBuchung = b.size() == 1 && IsPairing(b[0].BchFkt) ? 1 : 0;
  d.vZaZuKonten = ZaZuFreeKonten(d.vZaZuKonten);
  d.szAktKst = "";
}

namespace {

// The state the pairing of one day's bookings works on.
struct PairingRun {
  DayState& d;
  const std::vector<BchSatz>& b;
  const int32_t n;
  const AzvSatz& azv;
  TagSatz& tag;
  int32_t KommtGeht = -1;
  int32_t lastPairing = -1;

  explicit PairingRun(DayState& d_)
      : d(d_),
        b(d_.vNek321Bch),
        n(static_cast<int32_t>(d_.vNek321Bch.size())),
        azv(d_.aktAzvSatz),
        tag(d_.aktTagSatz) {}

  void StartAt(int32_t i) {
    NewBup();
    FillBup(0, i, 0, "", 0, 0, d.szAktKst, d.vNek328Bup.back());
  }
  void CloseAt(int32_t i, int32_t f) { FillBup(1, i, 0, "", f, 1, nullptr, d.vNek328Bup.back()); }

  void Come(int32_t i) {
    const BchSatz& bch = b[i];
    if (i == 0 && azv.AzvKev != azv.AzvKeb && Minutes(bch) > azv.AzvKev) tag.TagKzv = 1;
    if (KommtGeht == 1) {
      const int32_t prev = i == 0 ? 23 : b[i - 1].BchFkt;
      if (!IsLeave(prev)) tag.TagFhl = 1;
      BupSatz& open = d.vNek328Bup.back();
      if (open.BupFkt == 21) {
        const Fixed<4> uhr = open.BupUhr;
        FillBup(1, i, open.BupVon, uhr, 31, 1, nullptr, open);
      } else if (IsLeave(open.BupFkt)) {
        CloseAt(i, 31);
      }
    }
    if (d.szAktKst.empty()) d.szAktKst = d.aktZtgSatz.ZtgKst;
    StartAt(i);
    KommtGeht = 1;
  }

  void Leave(int32_t i, int32_t f) {
    const BchSatz& bch = b[i];
    if (KommtGeht == 1) CloseAt(i, 0);
    StartAt(i);
    KommtGeht = 1;
    if (i > 0 && b[i - 1].BchFkt == f && b[i - 1].BchFcd == bch.BchFcd) tag.TagFhl = 1;
  }

  void Change(int32_t i) {
    Trace("\nKommtGeht: %d\n", KommtGeht);
    if (KommtGeht == 1) CloseAt(i, 30);
    NewBup();
    FillBup(0, i, 0, "", 21, 1, d.szAktKst, d.vNek328Bup.back());
    KommtGeht = 1;
  }

  // A go, or a break start (22).
  void Go(int32_t i, int32_t f) {
    const BchSatz& bch = b[i];
    if (f == 22) {
      if (i < n - 1)
        AddBupBer(bch.BchUhr, b[i + 1].BchUhr, "", "PSE", d.aktZtgSatz.ZtgKst, 100);
      else
        tag.TagFhl = 1;
    }
    if (i == n - 1 && azv.AzvKev != azv.AzvKeb && Minutes(bch) < azv.AzvKeb) tag.TagKzv = 1;
    if (KommtGeht != 1) {
      const int32_t prev = i == 0 ? f : b[i - 1].BchFkt;
      if (!IsLeave(prev)) tag.TagFhl = 1;
      NewBup();
      FillBup(0, i, 0, "", 29, 1, nullptr, d.vNek328Bup.back());
      tag.TagKom = 1;
    }
    FillBup(1, i, 0, "", 0, 0, nullptr, d.vNek328Bup.back());
    if (f == 30) d.szAktKst = "";
    KommtGeht = 0;
  }

  void PairAll() {
    int32_t guard = 0;
    for (int32_t i = 0; i < n; ++i) {
      if (LoopGuard(guard, "bch")) break;
      const BchSatz& bch = b[i];
      const int32_t f = bch.BchFkt;
      if (!IsPairing(f)) continue;
      lastPairing = i;
      d.bKommtGehtBuchung = 1;
      d.szAktKst = bch.BchKst;
      switch (f) {
        case 21: Come(i); break;
        case 23:
        case 24: Leave(i, f); break;
        case 25: Change(i); break;
        default:  // 22 and 30
          Go(i, f);
          break;
      }
    }
  }

  // Past midnight the core time of the day after counts: a day that covers
  // it has kept the core time.
  void CoreTimeAcrossMidnight() {
    if (tag.TagKzv == 1 && Minutes(b[n - 1]) > 1440) {
      const int32_t first = Minutes(b[0]) - 1440;
      const int32_t last = Minutes(b[n - 1]) - 1440;
      if (first <= azv.AzvKev && last >= azv.AzvKeb) tag.TagKzv = 0;
    }
  }

  // The day ends inside a pair, or has its one booking: the end is made up.
  // Only a booking that took part in the pairing can give the pair its end.
  void MadeUpEnd() {
    if (!((n == 1 || KommtGeht == 1) && d.bKommtGehtBuchung == 1 && lastPairing >= 0)) return;
    const int32_t l = lastPairing;
    const int32_t f = b[l].BchFkt;
    if (KommtGeht != 1) NewBup();
    BupSatz& pair = d.vNek328Bup.back();
    if (f == 21 || IsLeave(f) || f == 25)
      EndOpenPair(l, pair);
    else  // 22 or 30, a lone booking
      EndLoneGo(l, pair);
  }

  void EndOpenPair(int32_t l, BupSatz& pair) {
    const BchSatz& last = b[l];
    const int32_t f = last.BchFkt;
    if (IsLeave(f) && tag.TagFhl == 0 && tag.TagGeh == 0)
      d.bLetzteBuchungOffen = 1;
    else
      tag.TagFhl = 1;
    if (KommtGeht != 1) {
      FillBup(0, l, 0, "", f, 1, d.szAktKst, pair);
      tag.TagGeh = 1;
    }
    const int32_t bis = Run().lSollFuellBis;
    if (bis == 0) {
      FillBup(1, l, 0, last.BchUhr, 29, 1, d.szAktKst, pair);
      if (KommtGeht == 1) tag.TagGeh = 1;
    } else {
      int32_t datum = last.BchVon;
      if (Minutes(last) < 1440 && bis >= 1440) SQLGetNextDay(last.BchVon, &datum);
      char t[kHHMMTextSize];
      FillBup(1, l, datum, MinToHHMM(bis, t), 29, 1, d.szAktKst, pair);
    }
  }

  void EndLoneGo(int32_t l, BupSatz& pair) {
    const int32_t f = b[l].BchFkt;
    tag.TagFhl = 1;
    if (KommtGeht != 1) {
      FillBup(0, l, 0, "", 29, 1, d.szAktKst, pair);
      tag.TagKom = 1;
    }
    FillBup(1, l, 0, "", KommtGeht == 1 ? 29 : f, 0, d.szAktKst, pair);
    if (KommtGeht == 1) tag.TagGeh = 1;
  }
};

// Rounding leaves no gap or overlap between a leave pair and the pair after it.
void JoinLeavePairs(std::vector<BupSatz>& p) {
  for (std::size_t j = 0; j + 1 < p.size(); ++j) {
    if (!IsLeave(p[j].BupFkt)) continue;
    if (HHMMToMin(p[j].BupEnd) == HHMMToMin(p[j + 1].BupUhr) && p[j].BupTbi != p[j + 1].BupTvo)
      p[j].BupTbi = p[j + 1].BupTvo;
  }
}

}  // namespace

void PairBookings(DayState& d) {
  PairingRun run(d);
  if (run.n >= 2) {
    run.PairAll();
    run.CoreTimeAcrossMidnight();
    SchichtFensterVerschieben();
  } else if (run.n == 1 && IsPairing(run.b[0].BchFkt)) {
    run.lastPairing = 0;
  }
  run.MadeUpEnd();
  JoinLeavePairs(d.vNek328Bup);
}

}  // namespace qel
