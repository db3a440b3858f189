// The booking list of the accounting day: read, duplicates cancelled, edge
// bookings dropped, unspecified bookings typed, and the tools with which the
// shift recognition judges and trims it.
#include "dayeval/day_bookings.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <new>

#include "common/civil_date.h"
#include "common/time_text.h"
#include "db/status.h"
#include "platform/clock.h"
#include "shared/code_memory.h"
#include "shared/error_log.h"
#include "shared/row_days_memory.h"
#include "shared/run_state.h"
#include "sql/dayeval/function_codes.h"

namespace qel {
namespace {

// Can be 1440 or more on a booking just fetched, until ReadNek321Bch moves it to the next day.
int32_t Uhr(const BchSatz& b) { return HHMMToMin(b.BchUhr); }

int CmpBch(const BchSatz& b, int32_t dat, int32_t uhr) { return CmpMoment(b.BchVon, Uhr(b), dat, uhr); }

bool SameMoment(const BchSatz& a, const BchSatz& b) { return a.BchVon == b.BchVon && Uhr(a) == Uhr(b); }

bool IsOneOf(int32_t fkt, std::initializer_list<int32_t> set) {
  return std::find(set.begin(), set.end(), fkt) != set.end();
}

// Days between two bookings as the distances count them: forward only, at
// most three.
int32_t DaysAfter(int32_t later, int32_t earlier) { return std::clamp(DayDiff(later, earlier), 0, 3); }

}  // namespace

// Fills the gaps in minutes to both neighbours: 22:00 and 06:00 on the next day give 360 - 1320 +
// 1440 = 480. The first booking's MinVorher and the last one's MinNachher are left as they are, as
// there is no neighbour to measure to. The list must be in time order.
void BuchungsAbstaende(BchSatz* bch, int32_t count) {
  for (int32_t k = 1; k < count; ++k)
    bch[k].MinVorher = Uhr(bch[k]) - Uhr(bch[k - 1]) + 1440 * DaysAfter(bch[k].BchVon, bch[k - 1].BchVon);
  for (int32_t k = 0; k + 1 < count; ++k)
    bch[k].MinNachher = Uhr(bch[k + 1]) - Uhr(bch[k]) + 1440 * DaysAfter(bch[k + 1].BchVon, bch[k].BchVon);
}

bool CAbrTag::AddBch(const BchSatz& b) {
  try {
    // Grows the list in steps of ten; false leaves it to the caller to report the booking that was
    // not added.
    if (m_Bch.size() == m_Bch.capacity()) m_Bch.reserve(m_Bch.capacity() + 10);
    m_Bch.push_back(b);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

bool CAbrTag::DeleteBch(int32_t pos, int32_t n) {
  if (pos < 0 || pos >= static_cast<int32_t>(m_Bch.size()) || n < 1) return false;
  // A count reaching past the end is cut to what is left. References to bookings from pos onward
  // no longer name the same booking after the erase.
  n = std::min<int32_t>(n, static_cast<int32_t>(m_Bch.size()) - pos);
  for (int32_t k = pos; k < pos + n; ++k)
    Trace("Loesche Buchung: %ld, %s, %s\n", static_cast<long>(m_Bch[k].BchVon), m_Bch[k].BchUhr.c_str(),
          m_Bch[k].BchFcd.c_str());
  m_Bch.erase(m_Bch.begin() + pos, m_Bch.begin() + pos + n);
  return true;
}

bool CAbrTag::StandbyCode(const char* fcd) {
  for (const FcdCacheEntry& e : m_FcdCache)
    if (e.code == fcd) return e.standby;
  FcdCacheEntry e;
  e.code = fcd;
  FcdSatz rec;
  // A code that cannot be read counts as no standby code. That answer is cached like the others,
  // so this object does not ask for the code again.
  e.standby = MemoReadNek131Fcd(fcd, &rec) == 1 && rec.FcdFcd == 27;
  m_FcdCache.push_back(e);
  return e.standby;
}

void CAbrTag::DeleteGeneratedBookings(int32_t vorTag, const char* vonUhr, int32_t nachTag, const char* bisUhr) {
  // The statement deletes strictly inside its bounds; one minute further out
  // on either side makes it take exactly the bookings the cursor reads.
  int32_t von = StrHHMMToMin(vonUhr) - 1, vor = vorTag;
  // A bound of 00:00 gives -1, which becomes minute 1439 of the day before. vor counts days back
  // from the accounting day, so it goes up by one.
  if (von < 0) {
    von += 1440;
    ++vor;
  }
  char a[5], b[5];
  MinToStrHHMM(von, a);
  MinToStrHHMM(StrHHMMToMin(bisUhr) + 1, b);
  MemoDeleteNek321Bch29(m_Pnr, m_Tag, vor, a, nachTag, b);
}

// The closing steps depend on their order. Duplicates go first, the distances are measured on what
// remains, edge bookings are dropped, and only then is function 0 typed, which is why CheckRandBch
// still has to take 0 for either a come or a go. The distances are not measured again after
// CheckRandBch, so a MinVorher may still refer to a booking dropped there.
void CAbrTag::ReadNek321Bch() {
  int32_t vorTag = 0, nachTag = 0;
  char vonUhr[5] = {}, bisUhr[5] = {};
  m_VonBis.GetLesebereich(&vorTag, vonUhr, &nachTag, bisUhr);
  if (m_pBereitschaft) TagesrahmenBereitschaft(m_pBereitschaft, m_Tag, &vorTag, vonUhr, &nachTag, bisUhr);
  // Generated go bookings of an earlier evaluation are written anew by this
  // one; they go with the very bounds the bookings are read with.
  DeleteGeneratedBookings(vorTag, vonUhr, nachTag, bisUhr);

  SQLOpenNek321Bch(m_Pnr, m_Tag, vorTag, vonUhr, nachTag, bisUhr);
  int32_t rc;
  for (;;) {
    BchSatz b;
    rc = SQLFetchNek321BchNek131Fcd(&b);
    if (rc != 0) break;
    const int32_t m = Uhr(b);
    // Times past midnight can be stored on the old date: 24:30 is minute 1470 and becomes 00:30 of
    // the next day. Later comparisons need date and time in this form.
    if (m >= 1440) {
      b.BchVon = AddDatum(b.BchVon, 1, 0);
      char t[5];
      b.BchUhr = MinToStrHHMM(m - 1440, t);
    }
    if (m_pBereitschaft) {
      if (b.BchFkt == 23 && StandbyCode(b.BchFcd)) {
        b.Bereitschaft = 1;
      } else if ((b.BchFkt == 29 || b.BchFkt == 30) && !m_Bch.empty()) {
        // Functions 29 and 30 take the standby mark from the booking read just before them, so
        // this relies on the cursor delivering bookings in time order.
        b.Bereitschaft = m_Bch.back().Bereitschaft;
      }
    }
    if (!AddBch(b)) WriteErrorLog(1, "out of memory: CAbrTag::ReadNek321Bch", m_Pnr, m_Tag, 3, "AddBch", kLogTypSystem);
  }
  SQLCloseNek321Bch();
  // Any end other than no more rows is logged, and the steps below still run on the bookings read
  // so far.
  if (rc != db::kNoData)
    WriteErrorLog(0, "CAbrTag::ReadNek321Bch", Run().szPnr, Run().lDatum, 1001, "SQLFetchNek321BchNek131Fcd",
                  kLogTypDb);

  if (m_bNurSaldo) {
    // The balance-only booking of the current moment.
    const std::tm now = platform::LocalTime();
    // Goes to the end of the list with function 0, so it is typed below from its predecessor like
    // the others, while the code **S keeps it out of the duplicate check. It is only added to the
    // list here, not stored, and outside the reading range it is left out.
    BchSatz b;
    b.BchPnr = static_cast<const char*>(m_Pnr);
    b.BchVon = (now.tm_year + 1900) * 10000 + (now.tm_mon + 1) * 100 + now.tm_mday;
    char t[8];
    std::snprintf(t, sizeof t, "%02d%02d", now.tm_hour % 100, now.tm_min % 100);
    b.BchUhr = t;
    b.BchFkt = 0;
    b.BchFcd = "**S";
    if (IsBchInLesebereich(b, vorTag, vonUhr, nachTag, bisUhr) && !AddBch(b))
      WriteErrorLog(1, "out of memory: CAbrTag::ReadNek321Bch", m_Pnr, m_Tag, 3, "AddBch", kLogTypSystem);
  }

  CheckDoppelteBch();
  BuchungsAbstaende(m_Bch.data(), static_cast<int32_t>(m_Bch.size()));
  CheckRandBch();
  for (std::size_t k = 0; k < m_Bch.size(); ++k) {
    BchSatz& b = m_Bch[k];
    if (b.BchFkt != 0) continue;
    // Works forward, so a booking typed here decides the next one: three unspecified bookings in a
    // row become 21, 30, 21.
    const bool kommen = k == 0 || IsOneOf(m_Bch[k - 1].BchFkt, {22, 23, 24, 30});
    b.BchFkt = kommen ? 21 : 30;
    Trace("Buchung: kg = %d\nVon - %ld, %s, Vor = %d, Nach = %d\n", kommen ? 0 : 1, static_cast<long>(b.BchVon),
          b.BchUhr.c_str(), b.MinVorher, b.MinNachher);
  }
  CheckBereitschaftBch(m_pBereitschaft, m_Bch.data(), static_cast<int32_t>(m_Bch.size()));
}

bool CAbrTag::IsBchInLesebereich(const BchSatz& b, int32_t vorTag, const char* vonUhr, int32_t nachTag,
                                 const char* bisUhr) const {
  // Both bounds are included; vorTag counts days back from the accounting day and nachTag days
  // forward.
  return CmpBch(b, AddDatum(m_Tag, -vorTag, 0), StrHHMMToMin(vonUhr)) >= 0 &&
         CmpBch(b, AddDatum(m_Tag, nachTag, 0), StrHHMMToMin(bisUhr)) <= 0;
}

// Of two clock bookings less than m_MndBiv minutes apart the earlier is cancelled and the later
// stays, even if one is a come and the other a go. After a cancellation i stays put, so chains
// collapse: with a window of 3, bookings at 08:00, 08:02 and 08:04 leave only 08:04.
bool CAbrTag::CheckDoppelteBch() {
  if (m_Bch.empty() || m_MndBiv <= 0) return true;
  auto clock = [](int32_t f) { return IsOneOf(f, {0, 21, 22, 23, 24, 30}); };
  std::size_t i = 0;
  while (i < m_Bch.size()) {
    if (m_Bch[i].BchFcd == "**S") {
      ++i;
      continue;
    }
    bool cancelled = false;
    for (std::size_t j = i + 1; j < m_Bch.size(); ++j) {
      const BchSatz& bj = m_Bch[j];
      if (bj.BchFcd == "**S") continue;
      // Leaving at a change of date means that 23:59 and 00:00 do not count as duplicates.
      if (bj.BchVon != m_Bch[i].BchVon) break;
      if (Uhr(bj) - Uhr(m_Bch[i]) >= m_MndBiv) break;
      if (!clock(m_Bch[i].BchFkt) || !clock(bj.BchFkt)) continue;
      if (StornoBch(static_cast<int32_t>(i))) {
        char text[160];
        // Must be written before DeleteBch, because bj refers into the list and would then name
        // another booking.
        std::snprintf(text, sizeof text, "Buchung: Pnr %s Datum %ld Uhrzeit %s Fcd %s Fkt %ld!", bj.BchPnr.c_str(),
                      static_cast<long>(bj.BchVon), bj.BchUhr.c_str(), bj.BchFcd.c_str(), static_cast<long>(bj.BchFkt));
        FillLogSatz("Info: Storno doppelte Buchung (erhalten)", m_Pnr, m_Tag, 0, text, kLogTypNone);
        DeleteBch(static_cast<int32_t>(i), 1);
        cancelled = true;
      }
      // A failed cancellation keeps the earlier booking; the check goes on
      // with the next one.
      break;
    }
    if (!cancelled) ++i;
  }
  return true;
}

// Changes the stored row only. The booking in memory keeps its function, so the log text shows the
// one it had before, and the caller takes it off the list once this returns true.
bool CAbrTag::StornoBch(int32_t pos) {
  const BchSatz& b = m_Bch[pos];
  // A cancelled twin at the same moment makes the update a duplicate key.
  // It stays: cancelled bookings are the record of what was booked, so the
  // cancellation fails and the booking is kept.
  int32_t rc = SQLUpdateNek321BchFkt(&b, 45);
  if (rc != 0) {
    WriteErrorLog(0, "CAbrTag::StornoBch", m_Pnr, m_Tag, 1028, "SQLUpdateNek321BchFkt", kLogTypDb);
    return false;
  }
  char text[160];
  std::snprintf(text, sizeof text, "Buchung: Pnr %s Datum %ld Uhrzeit %s Fcd %s Fkt %ld!", b.BchPnr.c_str(),
                static_cast<long>(b.BchVon), b.BchUhr.c_str(), b.BchFcd.c_str(), static_cast<long>(b.BchFkt));
  FillLogSatz("Info: Storno doppelte Buchung", m_Pnr, m_Tag, 0, text, kLogTypNone);
  return true;
}

void CAbrTag::CheckRandBch() {
  if (m_Bch.empty()) return;
  const int32_t wDat = m_VonBis.m_LeseDatVon, wUhr = m_VonBis.m_LeseUhrVon;
  // Only bookings at the exact first minute of the reading range count as edge bookings.
  auto atStart = [&](std::size_t k) { return k < m_Bch.size() && CmpBch(m_Bch[k], wDat, wUhr) == 0; };
  std::size_t n = 0;
  while (atStart(n)) ++n;
  // A single booking on the edge is dropped whatever its function, unless it is marked as standby.
  // With none there the else branch skips its loop and goes straight to the check of the first two
  // bookings.
  if (n == 1) {
    if (!m_Bch[0].Bereitschaft) DeleteBch(0, 1);
  } else {
    std::size_t k = 0;
    bool firstUnspecified = true;
    // k moves on only when a booking stays, since after a deletion the next one has slid into its
    // place.
    while (atStart(k)) {
      const int32_t f = m_Bch[k].BchFkt;
      if (f == 30 || f == 29) {
        DeleteBch(static_cast<int32_t>(k), 1);
      } else if ((f == 23 || f == 24) && atStart(k + 1) && IsOneOf(m_Bch[k + 1].BchFkt, {29, 30})) {
        // A 23 or 24 followed by its end at the same moment is removed as a pair, so that no half
        // of it remains.
        DeleteBch(static_cast<int32_t>(k), 2);
      } else if (f == 0 && firstUnspecified) {
        DeleteBch(static_cast<int32_t>(k), 1);
        firstUnspecified = false;
      } else {
        ++k;
      }
    }
    // A come and a go of one moment at the start: the go goes. Moments, not
    // time texts: a 24-hour shift's come and go share their time text.
    if (m_Bch.size() > 2 && SameMoment(m_Bch[0], m_Bch[1])) {
      const int32_t f0 = m_Bch[0].BchFkt, f1 = m_Bch[1].BchFkt;
      // Function 0 fits either role. When both are 0 this first branch applies and the second
      // booking goes.
      if ((f0 == 0 || f0 == 21) && (f1 == 0 || f1 == 30)) {
        DeleteBch(1, 1);
      } else if ((f0 == 0 || f0 == 30) && (f1 == 0 || f1 == 21)) {
        DeleteBch(0, 1);
      }
    }
  }
  // And at the end the come goes.
  const std::size_t z = m_Bch.size();
  if (z > 2 && SameMoment(m_Bch[z - 1], m_Bch[z - 2])) {
    const int32_t fl = m_Bch[z - 1].BchFkt, fp = m_Bch[z - 2].BchFkt;
    // With two unspecified bookings this branch applies, so the very last one goes.
    if ((fl == 0 || fl == 21) && (fp == 0 || fp == 30)) {
      DeleteBch(static_cast<int32_t>(z - 1), 1);
    } else if ((fl == 0 || fl == 30) && (fp == 0 || fp == 21)) {
      DeleteBch(static_cast<int32_t>(z - 2), 1);
    }
  }
}

// Finds the first and last booking of a shift frame and gives -1 for date and time where there is
// none. Relies on the MinVorher values from BuchungsAbstaende and on functions already typed.
void CAbrTag::CalcFirstLastBch(int32_t datVon, int32_t uhrVon, int32_t datBis, int32_t uhrBis, int32_t* firstDat,
                               int32_t* firstUhr, int32_t* lastDat, int32_t* lastUhr) const {
  Trace("CalcFirstLastBch\n");
  Trace("Schicht von: %d %d\nSchicht bis: %d %d\n", datVon, uhrVon, datBis, uhrBis);
  int32_t fd = -1, fu = -1, ld = -1, lu = -1;
  for (const BchSatz& b : m_Bch) {
    const int32_t f = b.BchFkt;
    Trace("Ueberpruefe Buchung:\n%d %d - %d\n", b.BchVon, Uhr(b), f);
    if (CmpBch(b, datBis, uhrBis) <= 0) {
      // A come soon after another booking does not open the shift: its gap must exceed 240
      // minutes, or be 0 as for a booking with no predecessor.
      if (fd == -1 && IsOneOf(f, {21, 23, 24, 25}) && (b.MinVorher == 0 || b.MinVorher > 240)) {
        fd = b.BchVon;
        fu = Uhr(b);
        Trace("Erste Buchung:\n%d %d\n", fd, fu);
      }
      if (fd != -1 && IsOneOf(f, {23, 24, 30})) {
        ld = b.BchVon;
        lu = Uhr(b);
        Trace("Letzte Buchung:\n%d %d\n", ld, lu);
      }
    } else if (ld == -1 && f == 30 && b.MinVorher < 720) {
      // If nothing closed the shift by its end, the first later go does, provided it comes less
      // than 720 minutes after its predecessor. With a shift end at 22:00, a come at 14:00 and a
      // go at 22:30 (gap 510) the last booking is 22:30.
      ld = b.BchVon;
      lu = Uhr(b);
      Trace("Letzte Buchung:\n%d %d\n", ld, lu);
    }
  }
  *firstDat = fd;
  *firstUhr = fu;
  *lastDat = ld;
  *lastUhr = lu;
}

// Sets the InSchicht marks that CheckLastBch goes by, and removes nothing itself. Bookings exactly
// on the frame's bounds or at the next shift's start are still in.
void CAbrTag::SetSchichtBch() {
  Trace("\nSetSchichtBch\nSchichtrahmen Von: %d, %d\n              Bis: %d, %d\n", m_Von.dat, m_Von.uhr, m_Bis.dat,
        m_Bis.uhr);
  const int32_t sDat = m_VonBis.m_NextSchDat, sUhr = m_VonBis.m_NextSchUhr;
  for (std::size_t k = 0; k < m_Bch.size(); ++k) {
    BchSatz& b = m_Bch[k];
    if (CmpBch(b, m_Von.dat, m_Von.uhr) < 0 || CmpBch(b, m_Bis.dat, m_Bis.uhr) > 0) {
      b.InSchicht = 0;
    } else if (CmpBch(b, sDat, sUhr) > 0) {
      // Past the next day's earliest shift start (as a moment, so that a
      // booking after midnight is past a start late on the day before).
      b.InSchicht = (k > 0 && m_Bch[k - 1].InSchicht == 0) ? 0 : 1;
    } else {
      b.InSchicht = 1;
    }
    Trace("Buchung: %d, %d, Sch: %d\n", b.BchVon, Uhr(b), b.InSchicht);
  }
  Trace("Pruefe Buchung nach Schicht\n");
  // Looks from the back for the last booking in the shift and may pull in the one right behind it;
  // the break makes sure that only this one is tried.
  for (std::size_t k = m_Bch.size(); k-- > 0;) {
    if (m_Bch[k].InSchicht != 1) {
      Trace("Buchung: %d, %d, Sch: %d\n", m_Bch[k].BchVon, Uhr(m_Bch[k]), m_Bch[k].InSchicht);
      continue;
    }
    if (k + 1 < m_Bch.size()) {
      BchSatz& next = m_Bch[k + 1];
      // Counted from midnight of the frame's end date, so it works across days. With an end at
      // 22:00 (1320) a go at 01:30 the next day is 1530 and within 1560; one at 02:30 is 1590 and
      // stays out.
      const int32_t m = Uhr(next) + 1440 * DayDiff(next.BchVon, m_Bis.dat);
      if (next.BchFkt == 30 && m <= m_Bis.uhr + 240) next.InSchicht = 1;
    }
    break;
  }
  Trace("\n");
}

// Trims bookings that belong to the next shift off the end of the list. The InSchicht marks must
// be set before, as a marked booking ends the trimming.
void CAbrTag::CheckLastBch(int mode) {
  Trace("CheckLastBch - SchErk = %d\n", mode);
  if (m_Bch.empty()) return;
  const int32_t eDat = m_VonBis.m_SchDatBis, eUhr = m_VonBis.m_SchUhrBis;
  const int32_t sDat = m_VonBis.m_NextSchDat, sUhr = m_VonBis.m_NextSchUhr;
  Trace(
      "CheckLastBch: Schicht aktueller Tag bis Datum - %d, Uhrzeit - %d\n"
      "              Schicht naechster Tag von Datum - %d, Uhrzeit - %d\n",
      eDat, eUhr, sDat, sUhr);
  // The sum can pass 1440, so it has to be normalised before it is compared as a moment.
  int32_t s120Dat = sDat, s120Uhr = sUhr + 120;
  NormMoment(&s120Dat, &s120Uhr);

  if (mode == 2) {
    Trace("Prüfung ob 1. Buchung bereits zur nächsten Schicht gehört.\n");
    Trace("SchErk = %d, iDiff = %d, BchFkt = %ld\n", mode, BchDiffZeit(m_Bch[0], sDat, sUhr),
          static_cast<long>(m_Bch[0].BchFkt));
    // When even the first booking is a come after the next shift's start, the whole list is
    // emptied.
    if (CmpBch(m_Bch[0], sDat, sUhr) > 0 && m_Bch[0].BchFkt == 21) {
      Trace("CheckLastBch - DeleteBch(1): DatumBis - %d, UhrBis - %d\n", eDat, eUhr);
      DeleteBch(0, static_cast<int32_t>(m_Bch.size()));
      return;
    }
  }

  // Each round judges only the last booking, and the first one that stays ends the loop, so
  // unmarked bookings in front of it remain.
  while (!m_Bch.empty()) {
    const int32_t k = static_cast<int32_t>(m_Bch.size()) - 1;
    const BchSatz& b = m_Bch[k];
    Trace("CheckLastBch: Ueberpruefe Buchung\nFkt: %ld, Von: %ld, Uhr: %s\n", static_cast<long>(b.BchFkt),
          static_cast<long>(b.BchVon), b.BchUhr.c_str());
    if (b.InSchicht == 1) {
      Trace("Buchung gehoert zur Schicht\n");
      break;
    }
    Trace("Buchung gehoert nicht zur Schicht\n");
    bool remove = false;
    if (CmpBch(b, sDat, sUhr) >= 0) {
      // A lone go on the accounting day is kept even past the next shift's start.
      if (m_Bch.size() == 1 && b.BchFkt == 30 && b.BchVon == m_Tag) {
        Trace("Einzige Buchung = Gehen-Buchung am aktuellen Tag\n");
        break;
      }
      bool naechsteSchicht = false;
      if (b.BchFkt == 30 && k > 0) {
        const BchSatz& v = m_Bch[k - 1];
        Trace("Vorherige Buchung:\nFkt = %ld, Sch = %d, %ld %ld\n", static_cast<long>(v.BchFkt), v.InSchicht,
              static_cast<long>(v.BchVon), static_cast<long>(Uhr(v)));
        Trace("Aktuelle Buchung:\nFkt = %ld, Sch = %d, %ld %ld\n", static_cast<long>(b.BchFkt), b.InSchicht,
              static_cast<long>(b.BchVon), static_cast<long>(Uhr(b)));
        Trace("Schichtrahmen - Von: %d, %d, Bis: %d, %d\n", m_VonBis.m_SchDatVon, m_VonBis.m_SchUhrVon, eDat, eUhr);
        if (b.BchVon > m_Tag) {
          remove = true;
        } else if (CmpBch(b, eDat, eUhr) <= 0) {
          // Within the current shift's end, a go has 120 minutes of grace after the next shift's
          // start: with a start at 14:00 a go at 15:30 stays and one at 16:00 is removed.
          remove = naechsteSchicht = CmpBch(b, s120Dat, s120Uhr) >= 0;
          if (!remove) Trace("Gehen-Buchung passt in eine Schicht zum aktuellen Tag\n");
        } else {
          remove = true;
        }
      } else {
        remove = true;
      }
      if (!remove) break;
      if (naechsteSchicht) {
        Trace("CheckLastBch - DeleteBch(Buchung gehoert zur naechsten Schicht):DatumBis - %d, UhrBis - %d\n", eDat,
              eUhr);
      } else {
        Trace("CheckLastBch - DeleteBch(2): DatumBis - %d, UhrBis - %d\n", eDat, eUhr);
      }
    } else if (BchDiff(m_Bch[0], b) > 1200) {
      // Too far from the first booking to belong to the same shift, unless it lies on the
      // accounting day itself.
      if (b.BchVon == m_Tag) {
        Trace("Buchung gehoert zum aktuellen Tag\n");
        break;
      }
      Trace("CheckLastBch - DeleteBch(4): DatumBis - %d, UhrBis - %d\n", eDat, eUhr);
    } else if (b.BchVon > eDat) {
      Trace("CheckLastBch - DeleteBch(5): DatumBis - %d, UhrBis - %d\n", eDat, eUhr);
    } else if (b.BchVon == eDat && Uhr(b) > eUhr && (Uhr(b) > 720 || b.BchVon > m_Tag)) {
      // Past the shift's end on the end date. If that is the accounting day, only times after
      // 12:00 go: with an end at 06:00 a booking at 11:00 stays and one at 13:00 is removed.
      Trace("CheckLastBch - DeleteBch(5a): DatumBis - %d, UhrBis - %d\n", eDat, eUhr);
    } else {
      Trace("Buchung nicht zugeordnet\n");
      break;
    }
    DeleteBch(k, 1);
  }

  if (m_Bch.size() == 1) {
    const BchSatz& b = m_Bch[0];
    // Also catches a booking the loop kept for its mark, since SetSchichtBch marks the first
    // booking of the list as in the shift even past the next start. Functions 30 and 22 stay.
    if (b.BchFkt != 30 && b.BchFkt != 22 && CmpBch(b, sDat, sUhr) > 0) {
      Trace("CheckLastBch - DeleteBch(6):\n  Count = %d, Fkt = %d, Diff = %d\n", 1, b.BchFkt,
            BchDiffZeit(b, sDat, sUhr));
      DeleteBch(0, 1);
    }
  }
}

}  // namespace qel
