/*
 * Loads an employee's standby lines for one day into a heap record and answers the day
 * evaluation's questions from it. Times are minutes from the start of the day, and a line that
 * crosses midnight ends beyond 1440. The record keeps the span of the lines in firstStart and
 * lastEnd beside the lines themselves. An open come can shorten both the lines and lastEnd, so the
 * booking check has to run before the day frame is widened if the frame is to see the cut.
 */
#include "dayeval/standby_lines.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>

#include "common/civil_date.h"
#include "common/time_text.h"
#include "dayeval/day_state.h"
#include "db/status.h"
#include "shared/code_memory.h"
#include "shared/error_log.h"
#include "shared/person_day_rows.h"
#include "sql/dayeval/read_window.h"

namespace qel {
namespace {

// Moments of the standby check, as the frame texts compare them.
std::string MomentText(int32_t date, int32_t minute) {
  char buf[32];
  // Zero padding gives each part a fixed width, so comparing the texts orders them by time; minute
  // 485 ends the text with "0805".
  std::snprintf(buf, sizeof buf, "%08d%02d%02d", static_cast<int>(date), static_cast<int>(minute / 60),
                static_cast<int>(minute % 60));
  return buf;
}

// Writes four digits and the terminator, so out needs five bytes; 605 becomes "1005".
void TimeText(int32_t minute, char* out) {
  const unsigned h = static_cast<unsigned>(minute / 60) % 100u, m = static_cast<unsigned>(minute % 60) % 100u;
  out[0] = static_cast<char>('0' + h / 10);
  out[1] = static_cast<char>('0' + h % 10);
  out[2] = static_cast<char>('0' + m / 10);
  out[3] = static_cast<char>('0' + m % 10);
  out[4] = '\0';
}

}  // namespace

PBEREITSCHAFT FreeBereitschaft(PBEREITSCHAFT rec) {
  delete rec;
  return nullptr;
}

// The variable must be null or own a record on entry, since its content is deleted first. A fetch
// error ends the reading like the end of the rows does, and the lines read until then are kept.
int LoadBereitschaft(const char* pnr, int32_t date, PBEREITSCHAFT* var) {
  *var = FreeBereitschaft(*var);
  std::vector<Bm1Satz> lines;
  // Where no day has a line the day's statement is not sent; its answer,
  // no row, is reported as before.
  const bool none = MemoNoStandbyLines(date);
  int32_t rc = none ? db::kOk : MemoOpenNek157Bm1(pnr, date);
  if (rc != 0) {
    Trace("Fehler SQLOpenNek157Bm1! Pnr:%s Datum:%ld RC:%ld", pnr, static_cast<long>(date), static_cast<long>(rc));
  } else {
    bool typed = false;
    for (;;) {
      Bm1Satz line;
      rc = none ? db::kNoData : MemoFetchNek157Bm1(&line);
      if (rc != 0) {
        Trace("Fehler SQLOpenNek157Bm1! RC: %ld", static_cast<long>(rc));
        break;
      }
      // Lines of the day type come first; the lines for every day after them
      // do not apply then.
      if (typed && line.Bm1Ttp.empty()) break;
      if (!line.Bm1Ttp.empty()) typed = true;
      // An end not after the start belongs to the next day: 1320-360 becomes 1320-1800, and equal
      // times give a full 24 hours.
      if (line.Bm1Ubi <= line.Bm1Uvo) line.Bm1Ubi += 1440;
      const bool growth = !lines.empty();
      try {
        lines.push_back(line);
      } catch (const std::bad_alloc&) {
        ReportOutOfMemory("vNek157Bm1", growth, growth ? "realloc" : "malloc");
      }
    }
  }
  MemoCloseNek157Bm1();
  if (lines.empty()) return 0;

  PBEREITSCHAFT rec = new (std::nothrow) BEREITSCHAFT;
  if (!rec) ReportOutOfMemory("PBEREITSCHAFT", false, "malloc");
  rec->count = static_cast<int32_t>(lines.size());
  rec->cut = 0;
  rec->date = date;
  // First and last are taken by position, so the span relies on the order in which the lines are
  // read. These reads must come before the vector is moved into the record.
  rec->firstStart = lines.front().Bm1Uvo;
  rec->lastEnd = lines.back().Bm1Ubi;
  rec->vNek157Bm1 = std::move(lines);
  *var = rec;
  DumpBereitschaft(rec);
  return 1;
}

void AdjustMabBereitschaft(PBEREITSCHAFT rec, int32_t* von, int32_t* bis) {
  if (!rec || rec->count < 1) return;
  *von = std::min(*von, rec->vNek157Bm1.front().Bm1Uvo);
  *bis = std::max(*bis, rec->vNek157Bm1.back().Bm1Ubi);
}

// Follows the bookings in the given order, on a scale where the next day starts at 1440; bookings
// of other dates are passed over. A come later than firstStart sets the cut and an ordinary go
// clears it. With standby 960-1440 and a come at 1080 without a go, the line ends at 1080; a go at
// 1200 would leave it whole.
void CheckBereitschaftBch(PBEREITSCHAFT rec, const BchSatz* bch, int32_t count) {
  if (!rec || rec->count < 1) return;
  const int32_t next = AddDays(rec->date, 1);
  int32_t come = 0, go = 0, cutAt = -1;
  const BchSatz* before = nullptr;
  for (int32_t i = 0; i < count; ++i) {
    const BchSatz& b = bch[i];
    int32_t m;
    if (b.BchVon == rec->date) {
      m = HHMMToMin(b.BchUhr);
    } else if (b.BchVon == next) {
      m = HHMMToMin(b.BchUhr) + 1440;
    } else {
      continue;
    }
    if (b.BchFkt == 21) {
      come = m;
      // Resetting go makes go - come negative for as long as this come is open.
      go = 0;
    } else if (b.BchFkt == 30) {
      // A go that ends a standby call out (a leave booking of the standby
      // code before it) does not end the presence.
      const bool callOut = before && before->BchFkt == 23 && before->Bereitschaft == 1;
      if (!callOut) {
        go = m;
        cutAt = -1;
      }
    }
    if (come > rec->firstStart && go - come < 0) cutAt = come;
    before = &b;
  }
  if (cutAt < 0) return;
  for (Bm1Satz& line : rec->vNek157Bm1) {
    // Both bounds are strict, so a cut never leaves a line empty or reversed.
    if (line.Bm1Uvo < cutAt && cutAt < line.Bm1Ubi) line.Bm1Ubi = cutAt;
  }
  // The last end only ever comes down: a cut after the last line ends no line.
  rec->lastEnd = std::min(rec->lastEnd, cutAt);
  rec->cut = 1;
}

void TagesrahmenBereitschaft(PBEREITSCHAFT rec, int32_t day, int32_t* vorTag, char* vonUhr, int32_t* nachTag,
                             char* bisUhr) {
  if (!rec || rec->count < 1) return;
  const int32_t startDate = day;
  const int32_t startMin = rec->firstStart;
  int32_t endDate = day;
  // The last minute inside the standby, so an end at 1440 stays on the day as 1439. An end at 1800
  // becomes 359 of the next day, "0559".
  int32_t endMin = rec->lastEnd - 1;
  if (endMin > 1440) {
    endDate = AddDays(day, 1);
    endMin = rec->lastEnd - 1441;
  }
  // vorTag counts days back from the day and nachTag counts days forward.
  const int32_t frameStart = AddDays(day, -*vorTag);
  const int32_t frameEnd = AddDays(day, *nachTag);
  if (MomentText(startDate, startMin) < std::string(YmdText(frameStart)) + vonUhr) {
    TimeText(startMin, vonUhr);
    if (day < frameStart) ++*vorTag;
  }
  if (MomentText(endDate, endMin) > std::string(YmdText(frameEnd)) + bisUhr) {
    TimeText(endMin, bisUhr);
    // With nachTag 0 and a standby that ends on the next day, the offset becomes 1.
    if (frameEnd < endDate) ++*nachTag;
  }
}

// The first line that touches the interval decides, and touching at a single minute is enough.
// Bm1Gee 50 with Bm1Gew 25 gives 75 when Bm1Ein is 1, else 50.
int32_t GetBereitschaftGewicht(int32_t von, int32_t bis, PBEREITSCHAFT rec) {
  if (!rec) return 100;
  for (const Bm1Satz& line : rec->vNek157Bm1) {
    if (line.Bm1Uvo <= bis && von <= line.Bm1Ubi) return line.Bm1Gee + (line.Bm1Ein == 1 ? line.Bm1Gew : 0);
  }
  return 100;
}

void DumpBereitschaft(PBEREITSCHAFT rec) {
  if (!rec) return;
  Trace("Bereitschaftszeiten Datum: %ld\n", static_cast<long>(rec->date));
  Trace("Modell\tLfd\tIntervall\tanrAnw\tZktBrs\tGwtBrs\tZktEin\tGwtEin\n");
  for (const Bm1Satz& l : rec->vNek157Bm1) {
    // Ends after midnight are printed beyond 24 hours: 1800 appears as 30:00.
    Trace("%s\t%d\t%02d:%02d - %02d:%02d\t%s\t%s\t%3d%%\t%s\t%3d%%\n", l.Bm1Num.c_str(), l.Bm1Lfd, l.Bm1Uvo / 60,
          l.Bm1Uvo % 60, l.Bm1Ubi / 60, l.Bm1Ubi % 60, l.Bm1Anw == 1 ? "Ja" : "Nein", l.Bm1Zkt.c_str(), l.Bm1Gew,
          l.Bm1Zke.c_str(), l.Bm1Gee);
  }
}

}  // namespace qel
