/*
 * Builds the day's list of typed intervals and derives minute sums from it. AddBupBer looks up the
 * code, settles type text, percentage and class letter, and appends at the end, so SortBupBer has
 * to run before code that needs time order. The from and to texts hold the times; Minuten is
 * derived from them and follows only through SetBupBerZeit or UpdateBupBerMinuten. The window sums
 * choose intervals mainly by class letter, while ZeitpunktNachMinuten reads the type text.
 */
#include "dayeval/typed_intervals.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "common/time_text.h"
#include "dayeval/day_codes.h"
#include "dayeval/day_state.h"
#include "dayeval/standby_lines.h"
#include "dayeval/zazu_lists.h"

namespace qel {

namespace {

bool Contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

}  // namespace

int32_t BupBerVon(const BupBerSatz& b) { return HHMMToMin(b.Von); }
int32_t BupBerBis(const BupBerSatz& b) { return HHMMToMin(b.Bis); }

void UpdateBupBerMinuten(BupBerSatz& b) { b.Minuten = BerechneDauer(BupBerVon(b), BupBerBis(b), b.Prozent, 1, 1); }

void SetBupBerZeit(BupBerSatz& b, int32_t von, int32_t bis) {
  char t[kHHMMTextSize];
  b.Von = MinToHHMM(von, t);
  b.Bis = MinToHHMM(bis, t);
  UpdateBupBerMinuten(b);
}

std::vector<BupBerSatz>& AddBupBer(const char* von, const char* bis, const char* fcd, const char* typ, const char* kst,
                                   int32_t prozent) {
  DayState& d = Day();
  std::vector<BupBerSatz>& v = d.vBupBer;
  const std::string_view given0(typ ? typ : "");
  // von and bis must not be null; the other texts may be. This return also leaves
  // szLetzterBupBerFcd untouched.
  if (std::strcmp(von, bis) == 0 && given0 == "PSE") return v;

  FcdSatz c;
  const bool found = ReadDayFcd(fcd, &c) == 1;
  if (!found) {
    c = FcdSatz{};
    c.FcdAnw = 1;  // without a row the interval counts as presence
  }

  // Two texts from here on: text is stored as Typ, while given picks the class letter. With AzpZgs
  // 0, GLT VOR is stored as UST_ZGS, a text ZeitpunktNachMinuten counts in that mode.
  Fixed<20> text = (found && c.FcdUnb == 1) ? std::string_view("UNB") : given0;
  if (d.aktAzpSatz.AzpZgs == 0 && (Contains(text.view(), "BEZ") || Contains(text.view(), "GLT")))
    text = text == "BEZ_H-T" ? "UST_ZGS_H-T" : "UST_ZGS";

  std::string_view given = given0;
  // For code 27 the standby weight replaces the caller's percentage, and given switches so that
  // the standby branch below runs.
  if (found && c.FcdFcd == 27) {
    given = "BRS ANW";
    prozent = GetBereitschaftGewicht(HHMMToMin(von), HHMMToMin(bis), d.PBEREITSCHAFT);
  }

  BupBerSatz& b = AppendDayElement(v, "vBupBer", v.empty() ? "malloc" : "realloc");
  b.Von = von;
  b.Bis = bis;
  b.Fcd = fcd ? fcd : "";
  b.FcdTyp = found ? c.FcdTyp : 0;
  b.FcdMax = found && c.FcdMax != 0 ? c.FcdMax : -1;
  b.FcdMin = found && c.FcdMin != 0 ? c.FcdMin : -1;
  b.Zkt = found ? c.FcdZkt.view() : std::string_view();
  b.Typ = text;
  b.Kst = kst ? kst : "";
  b.FcdPse = found ? c.FcdPse : 0;
  b.Prozent = prozent;
  UpdateBupBerMinuten(b);

  // Later tests override earlier ones: FcdSoa 1 comes last and turns even a P into Y, after which
  // GetPauseSumme no longer counts the interval.
  b.Kz = '-';
  if (given == "PSE") {
    b.Kz = 'P';
  } else if (given == "GLT" || given == "GLT VOR" || given == "GLT NACH" || given == "BEZ GLZ") {
    if (d.aktAzpSatz.AzpZgs != 0) b.Kz = 'G';
  } else if (given == "UNTBR PSE" || given == "BREAK") {
    b.Kz = '0';
  } else if (given == "BEZ_H-T") {
    b.Kz = 'Z';
  } else if (given == "BEZ_H-T_M") {
    b.Kz = 'X';
  } else if (given == "BRS ANW" || given == "BRS ABW" || given == "BRS UNB") {
    b.Bereitschaft = 1;
    b.Typ = given;
    if (given != "BRS ANW") b.Abwesend = 1;
    if (given == "BRS UNB") b.Kz = 'B';
  }
  b.ZaZu = (b.FcdTyp == 23 || b.FcdTyp == 24) ? c.FcdAnw : 1;
  if (b.FcdTyp == 24) b.Abwesend = 1;
  if (b.Typ == "UNB") b.Kz = '0';
  if (found && c.FcdSoa == 1 && b.Typ != "ARB VOR" && b.Typ != "ARB NACH") b.Kz = 'Y';

  d.szLetzterBupBerFcd = fcd ? fcd : "";
  return v;
}

int CmpKey5(const BupBerSatz& a, const BupBerSatz& b) {
  int c = std::strcmp(a.Von, b.Von);
  return c != 0 ? c : std::strcmp(a.Bis, b.Bis);
}

void SortBupBer(std::vector<BupBerSatz>& v) {
  std::stable_sort(v.begin(), v.end(), [](const BupBerSatz& a, const BupBerSatz& b) { return CmpKey5(a, b) < 0; });
}

int32_t GetPauseSumme(std::span<const BupBerSatz> intervals) {
  int32_t sum = 0;
  for (const BupBerSatz& b : intervals)
    if (b.Kz == 'P') sum += BupBerBis(b) - BupBerVon(b);
  return sum;
}

// Breaks move the clock but do not use up n. With AzpZgs 1, GLT 0800-1000, PSE 1000-1030, GLT
// 1030-1200 and n 150: 480 + 120 + 30 + 30 = 660, or 11:00. The loop stops once n is used up, so a
// break beginning right then is not added.
int32_t ZeitpunktNachMinuten(int32_t n) {
  const DayState& d = Day();
  const int32_t zgs = d.aktAzpSatz.AzpZgs;
  int32_t result = -1;
  for (const BupBerSatz& b : d.vBupBer) {
    if (n <= 0) break;
    const std::string_view t = b.Typ.view();
    const bool pse = Contains(t, "PSE");
    bool counts = false;
    if (zgs > 0)
      counts = Contains(t, "GLT") || Contains(t, "BEZ") || pse;
    else if (zgs == 0)
      counts = Contains(t, "ZGS") || pse;
    if (!counts) continue;
    const int32_t von = BupBerVon(b), len = BupBerBis(b) - von;
    if (result < 0) result = von;
    if (pse) {
      result += len;
    } else {
      const int32_t step = std::min(n, len);
      result += step;
      n -= step;
    }
  }
  return result;
}

// Clips each interval to AzvGlv..AzvGlb before adding. With 07:00 to 19:00, work from 06:00 to
// 17:00 gives 600 minutes; a target of 480 leaves 120.
int32_t ArbeitszeitImFenster(std::span<const BupBerSatz> intervals, const AzvSatz& azv) {
  int32_t sum = 0;
  for (const BupBerSatz& b : intervals) {
    if (b.Kz == 'P' || b.Kz == '0' || b.Typ == "UNB") continue;
    const int32_t von = BupBerVon(b), bis = BupBerBis(b);
    if (von < azv.AzvGlb && bis > azv.AzvGlv) sum += std::min(bis, azv.AzvGlb) - std::max(von, azv.AzvGlv);
  }
  return std::max(0, sum - azv.AzvSol);
}

int32_t ZeitAusserhalbKern(std::span<const BupBerSatz> intervals, const AzvSatz& azv) {
  int32_t sum = 0;
  for (const BupBerSatz& b : intervals) {
    if (b.Kz == 'P') continue;
    int32_t von = BupBerVon(b), bis = BupBerBis(b);
    if (!(von < azv.AzvMab && bis > azv.AzvMav)) continue;
    von = std::max(von, azv.AzvMav);
    bis = std::min(bis, azv.AzvMab);
    // An interval can stick out on both sides. Frame 360 to 1200, flexible frame 420 to 1140,
    // interval 330 to 1170: clipped to 360, it adds 60 before and 30 after.
    if (von < azv.AzvGlv) {
      sum += std::min(bis, azv.AzvGlv) - von;
      if (bis > azv.AzvGlb) sum += bis - azv.AzvGlb;
    } else if (von < azv.AzvGlb) {
      if (bis > azv.AzvGlb) sum += bis - azv.AzvGlb;
    } else {
      sum += bis - von;
    }
  }
  return std::max(0, sum);
}

}  // namespace qel
