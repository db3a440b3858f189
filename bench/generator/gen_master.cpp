/*
 * Writes the fixed catalogue rows of the synthetic client and answers which shift a plan group has
 * on a given plan day. WriteMasterData fills one table after the other through a TableWriter and
 * ends each before the next begins, gathering the results in one flag. The rows refer to each
 * other by plain text codes, and the person rows use the same codes, so a renamed code has to
 * change everywhere it appears. PlanShift and Shift serve both the week plan written here and the
 * generated days, which keeps plan and bookings in agreement.
 */
#include "gen_master.h"

#include <cstring>

#include "common/civil_date.h"

namespace qel::bench {

namespace {

// Minutes from midnight of the shift's first day: NACHT runs from 1320 (22:00) to 1800, which is
// 06:00 the next morning. The target leaves out the break, so FRUEH spans 480 minutes and counts
// 450. FREI must stay at index 4, because Shift falls back to it by position.
const ShiftTimes kShifts[] = {
    {"TAG", 480, 990, 468},     {"FRUEH", 360, 840, 450}, {"SPAET", 840, 1320, 450},
    {"NACHT", 1320, 1800, 450}, {"FREI", 0, 0, 0},
};

// 21-day rotation: five early, two off, five late, two off, five nights, two off.
const char* const kRotation[] = {"FRUEH", "FRUEH", "FRUEH", "FRUEH", "FRUEH", "FREI", "FREI",
                                 "SPAET", "SPAET", "SPAET", "SPAET", "SPAET", "FREI", "FREI",
                                 "NACHT", "NACHT", "NACHT", "NACHT", "NACHT", "FREI", "FREI"};

}  // namespace

// Group 1 is the rotation and has as many days as kRotation has entries; the other groups repeat
// weekly.
int PlanLength(int group) { return group == 1 ? 21 : 7; }

// In the weekly groups the plan day is the weekday with Monday as 1, so group 0 works Monday to
// Friday and group 2 Monday to Wednesday. In the rotation, plan day 8 reads index 7, the first
// late shift. A plan day below 1 would read before the array.
const char* PlanShift(int group, int planDay) {
  if (group == 1) return kRotation[(planDay - 1) % 21];
  const int limit = group == 0 ? 5 : 3;
  return planDay <= limit ? "TAG" : "FREI";
}

const ShiftTimes& Shift(const char* code) {
  for (const ShiftTimes& s : kShifts)
    if (std::strcmp(s.code, code) == 0) return s;
  // An unknown code counts as a free day with a target of 0, so a misspelled shift shows up as
  // missing bookings and not as an error.
  return kShifts[4];
}

bool WriteMasterData(int32_t calFrom, int32_t calTo, Sink& c, GenCounts& n) {
  const std::string since = Stamp(20000101);
  // The &= below still calls End after an earlier failure, so each table gets closed and one
  // failure is enough to make the result false.
  bool ok = true;
  {
    TableWriter t(c, n, "O1001ABRKREIS", {"AkrNum", "AkrVws", "AkrEbn", "AkrAzr", "AkrTag", "AkrRrm", "AkrTxt"});
    t.Row({"AK1", "", 0, 0, 0, 0, "Kreis Verwaltung"});
    t.Row({"AK2", "", 0, 0, 0, 0, "Kreis Produktion"});
    ok &= t.End();
  }
  {
    // Monthly periods over the whole calendar, all open.
    TableWriter t(c, n, "Nek330Abr", {"AbrAkr", "AbrNum", "AbrVon", "AbrBis", "AbrSts"});
    for (const char* akr : kCircles) {
      int num = 1;
      // Starts at the first of calFrom's month, so 20240315 gives 20240301, and the last period
      // runs to its month's end even if calTo lies before that. Numbers start again at 1 for each
      // circle.
      for (int32_t m = calFrom / 100 * 100 + 1; m <= calTo; m = AddMonths(m, 1))
        t.Row({akr, num++, Stamp(m), Stamp(EndOfMonth(m)), 0});
    }
    ok &= t.End();
  }
  {
    TableWriter t(c, n, "O1002ABTEILUNG", {"AbtNum", "AbtLst"});
    // The names match kDepartments, which the person rows index by plan group.
    t.Row({"ABT01", "ZL1"});
    t.Row({"ABT02", "ZL1"});
    t.Row({"ABT03", ""});
    ok &= t.End();
  }
  {
    TableWriter t(c, n, "Nek130Zkt", {"ZktNum", "ZktSnr", "ZktPri", "ZktTge"});
    // Accounts that the later rows name: function codes, hour limits, supplements, standby and
    // balance model all book to codes from this list.
    const Cells rows[] = {{"IST", 0, 1, 0},  {"GLZ", 1, 2, 0}, {"UEB", 2, 3, 0}, {"NZ25", 5, 4, 0},
                          {"SZ50", 5, 5, 0}, {"URL", 3, 6, 1}, {"KRK", 0, 7, 1}, {"BER", 0, 8, 0}};
    for (const Cells& r : rows) t.Row(r);
    ok &= t.End();
  }
  {
    // MakeDay hands out these codes: ANW and DGR with bookings, URL, KRK and GLA as whole-day
    // notes, HUR as the note of a half day.
    TableWriter t(c, n, "Nek131Fcd", {"FcdNum", "FcdTyp", "FcdZwt", "FcdStd", "FcdMin", "FcdMax", "FcdZkt", "FcdVhs",
                                      "FcdMab", "FcdUnb", "FcdSol", "FcdPse", "FcdAnw", "FcdZpt", "FcdTkt", "FcdWeg",
                                      "FcdSto", "FcdFcd", "FcdTxt", "FcdKtx", "FcdInf", "FcdMjs", "FcdAka"});
    // Presence, a business trip booked with leave 23, whole-day vacation and
    // sickness, a half-day vacation and a flexi day taken from balance 1.
    t.Row({"ANW", 0, 0, 0, 0, 0, "IST", 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, "Anwesenheit", "Anw", 0, 0, 0});
    t.Row({"DGR", 0, 1, 0, 0, 600, "IST", 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, "Dienstgang", "DG", 0, 0, 0});
    t.Row({"URL", 1, 1, 0, 0, 0, "URL", 0, 0, 0, 1, 0, 0, 1, 0, 0, 2, 0, "Urlaub", "Url", 0, 1, 0});
    t.Row({"HUR", 1, 1, 0, 0, 0, "URL", 0, 0, 0, 1, 0, 0, 1, 0, 0, 3, 0, "Halber Urlaubstag", "HUrl", 0, 1, 0});
    t.Row({"KRK", 1, 1, 0, 0, 0, "KRK", 0, 0, 0, 1, 0, 0, 1, 0, 0, 2, 0, "Krank", "Krk", 0, 1, 0});
    t.Row({"GLA", 1, 1, 0, 0, 0, "GLZ", 0, 0, 0, 1, 0, 0, 1, 0, 0, 2, 1, "Gleittag", "Glt", 0, 0, 0});
    ok &= t.End();
  }
  {
    TableWriter t(c, n, "Nek141Azp",
                  {"AzpNum", "AzpMin", "AzpVor", "AzpNac", "AzpVer", "AzpTkt", "AzpTok", "AzpTog", "AzpMtk", "AzpMax",
                   "AzpWeg", "AzpWkt", "AzpTxt", "AzpZgs", "AzpTak"});
    t.Row({"R1", 0, 0, 0, 0, 0, 0, 0, 0, 600, 0, "", "Gleitzeit", 1, 0});
    t.Row({"R2", 0, 0, 0, 0, 1, 5, 5, 0, 600, 0, "", "Schicht, gerundet", 0, 0});
    ok &= t.End();
  }
  {
    TableWriter t(c, n, "Nek142Psm", {"PsmNum", "PsmAnz", "PsmVar", "PsmGeb", "PsmOps", "PsmBez", "PsmZkt"});
    // The second value is the number of segments that follow in Nek143Pse, one for P1 and two for
    // P2; keep the two tables in step.
    t.Row({"P1", 1, 0, 0, 0, 0, ""});
    t.Row({"P2", 2, 0, 0, 0, 0, ""});
    ok &= t.End();
    TableWriter s(c, n, "Nek143Pse",
                  {"PseNum", "PseLfd", "PseVon", "PseBis", "PseMin", "PseMax", "PseInt", "PsePse", "PseBez", "PseZkt"});
    s.Row({"P1", 1, 690, 810, 360, 540, 0, 30, 0, ""});
    s.Row({"P2", 1, 540, 600, 240, 360, 0, 15, 0, ""});
    // Minutes run on past midnight as in the shifts: 1500 to 1560 is 01:00 to 02:00 in the second
    // half of a night shift.
    s.Row({"P2", 2, 1500, 1560, 360, 600, 0, 30, 0, ""});
    ok &= s.End();
  }
  {
    TableWriter t(c, n, "Nek140Azv",
                  {"AzvNum", "AzvGvo", "AzvMav", "AzvMab", "AzvNov", "AzvNob", "AzvGlv", "AzvGlb", "AzvKev", "AzvKeb",
                   "AzvSol", "AzvSo2", "AzvVhs", "AzvAzp", "AzvPsm", "AzvSkz", "AzvGlt", "AzvZpz", "AzvAtv", "AzvAtb"});
    // AzvNov, AzvNob and AzvSol repeat start, end and target from kShifts, and AzvSo2 is half the
    // target, 234 for 468. Bookings are generated from kShifts, so a shift changed in one place
    // has to change in the other.
    t.Row({"TAG", since, 360, 1200, 480, 990, 420, 1140, 540, 900, 468, 234, 0, "R1", "P1", "T", 1, "AT", 0, 0});
    t.Row({"FRUEH", since, 300, 900, 360, 840, 360, 840, 360, 840, 450, 225, 0, "R2", "P1", "F", 0, "AT", 0, 0});
    t.Row({"SPAET", since, 780, 1380, 840, 1320, 840, 1320, 840, 1320, 450, 225, 0, "R2", "P1", "S", 0, "AT", 0, 0});
    t.Row(
        {"NACHT", since, 1260, 1860, 1320, 1800, 1320, 1800, 1320, 1800, 450, 225, 0, "R2", "P2", "N", 0, "NA", 1, 0});
    t.Row({"FREI", since, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "R1", "", "", 0, "", 0, 0});
    ok &= t.End();
  }
  {
    TableWriter t(c, n, "Nek161Wpl", {"WplAgr", "WplTag", "WplAzt", "WplVra", "WplAze", "WplVar", "WplGvo", "WplGbi"});
    // Gives 7 + 21 + 7 = 35 rows, one for each plan day that PlanShift can be asked for.
    for (int g = 0; g < 3; ++g)
      for (int d = 1; d <= PlanLength(g); ++d) t.Row({kGroups[g], d, PlanShift(g, d), kRule, 0, 0, since, Cell()});
    ok &= t.End();
    // Replacement shifts: a booked time that fits the other shift better.
    TableWriter e(c, n, "Nek162Ers", {"ErsAgr", "ErsAzt", "ErsAze", "ErsVra", "ErsBsd", "ErsTlz", "ErsTla"});
    e.Row({"WECHSEL", "FRUEH", "SPAET", kRule, "BSD_WOCHE", 60, 60});
    e.Row({"WECHSEL", "SPAET", "NACHT", kRule, "BSD_WOCHE", 60, 60});
    e.Row({"WECHSEL", "SPAET", "FRUEH", kRule, "BSD_WOCHE", 60, 60});
    e.Row({"BUERO", "TAG", "FRUEH", kRule, "BSD_GLZ", 90, 90});
    ok &= e.End();
  }
  {
    TableWriter t(c, n, "Nek151Vr1",
                  {"Vr1Num", "Vr1Ttp", "Vr1Fc1", "Vr1Fc2", "Vr1Fhl", "Vr1Zgs", "Vr1Mzp", "Vr1Zzp", "Vr1Sta"});
    // One row for each day type that DayType can return.
    for (const char* ttp : {"AT", "SA", "SO", "FT"}) t.Row({kRule, ttp, "ANW", "", "GLZ", "GLZ", "UEB", "", 0});
    ok &= t.End();
  }
  {
    TableWriter t(c, n, "Nek150Bsd",
                  {"BsdNum", "BsdWoa", "BsdZfm", "BsdZga", "BsdZkt", "BsdAgt", "BsdZtr", "BsdNrm", "BsdVhs", "BsdTxt",
                   "BsdZzu", "BsdZag", "BsdSoS", "BsdNmv", "BsdNpk", "BsdNpb", "BsdZkn", "BsdTgn"});
    // The three names must be those in kModels, since the limits below are written by looping over
    // that list.
    t.Row({"BSD_GLZ", 0, 0, 0, "GLZ", 0, 1, "IST", 0, "Gleitzeit", 0, 0, 0, 0, 0, 0, "", 0});
    t.Row({"BSD_WOCHE", 1, 0, 0, "GLZ", 0, 1, "IST", 0, "Wochenabgleich", 0, 0, 0, 0, 0, 0, "", 0});
    t.Row({"BSD_MONAT", 5, 0, 0, "GLZ", 0, 1, "IST", 0, "Monatsabgleich", 0, 0, 0, 0, 0, 0, "", 0});
    ok &= t.End();
    // Hour limits: overtime beyond ten hours on working days, every Sunday
    // and holiday minute with its supplement, a weekly limit for the weekly model.
    TableWriter h(c, n, "Nek150Bs1",
                  {"Bs1Num", "Bs1Ttp", "Bs1Std", "Bs1Zsn", "Bs1Zsm", "Bs1Zkm", "Bs1Zkz", "Bs1Prz", "Bs1Sum", "Bs1Abg",
                   "Bs1Agt", "Bs1Kzs", "Bs1Qel", "Bs1Glt", "Bs1Vhs", "Bs1Ztr"});
    for (const char* m : kModels) {
      h.Row({m, "AT", 600, "", "", "UEB", "", 0, 0, 0, 0, 0, 1, 1, 0, 1});
      h.Row({m, "SA", 0, "", "", "UEB", "", 0, 0, 0, 0, 0, 1, 1, 0, 1});
      // Sundays and holidays share the account SZ50 and differ in the percentage, 50 against 100.
      h.Row({m, "SO", 0, "", "", "UEB", "SZ50", 50, 0, 0, 0, 0, 1, 1, 0, 1});
      h.Row({m, "FT", 0, "", "", "UEB", "SZ50", 100, 0, 0, 0, 0, 1, 1, 0, 1});
    }
    // 2400 minutes are 40 hours, an extra row for the weekly model on top of its four daily ones.
    h.Row({"BSD_WOCHE", "AT", 2400, "", "", "UEB", "", 0, 1, 1, 0, 0, 0, 1, 0, 2});
    ok &= h.End();
  }
  {
    // Night supplement 22:00 to 06:00 and Sunday supplement on the supplement list.
    TableWriter t(c, n, "Nek152Zs1", {"Zs1Num", "Zs1Lst", "Zs1Fcd", "Zs1Zpz", "Zs1Von", "Zs1Bis", "Zs1Zkt", "Zs1Prz"});
    // The night window crosses midnight and is therefore split in two rows: 1320 to 1440 under AT,
    // and 0 to 360 under NA.
    t.Row({"ZL1", "ZL1", "ANW", "AT", 1320, 1440, "NZ25", 25});
    t.Row({"ZL1", "ZL1", "ANW", "NA", 0, 360, "NZ25", 25});
    t.Row({"ZL1", "ZL1", "ANW", "SO", 0, 1440, "SZ50", 50});
    ok &= t.End();
  }
  {
    TableWriter t(c, n, "Nek156Jaz", {"JazMod", "JazBeg", "JazEnd", "JazSol", "JazStd", "JazAgr", "JazWaz"});
    // A year touched by the calendar gets a full row, so a range from 20240315 still yields 1
    // January to 31 December 2024.
    for (int y = calFrom / 10000; y <= calTo / 10000; ++y)
      t.Row({"JZ1", Stamp(y * 10000 + 101), Stamp(y * 10000 + 1231), 100620, 0, 0, 2340});
    ok &= t.End();
  }
  {
    TableWriter t(c, n, "Nek157Bm1",
                  {"Bm1Num", "Bm1Lfd", "Bm1Gvo", "Bm1Gbi", "Bm1Bsa", "Bm1Ein", "Bm1Wtg", "Bm1Ttp", "Bm1Gew", "Bm1Gee",
                   "Bm1Aze", "Bm1Uvo", "Bm1Ubi", "Bm1Zkt", "Bm1Anw", "Bm1Zke"});
    // 1200 to 1800 is 20:00 to 06:00 of the next day. WritePersons assigns this model by its code
    // BM1.
    t.Row({"BM1", 1, since, Cell(), 1, 0, 0, "AT", 1200, 1800, 0, 1200, 1800, "BER", 0, "BER"});
    ok &= t.End();
  }
  {
    TableWriter t(c, n, "Nek153Sa1", {"Sa1Num", "Sa1Zkt", "Sa1Ztr", "Sa1Lfn", "Sa1Max", "Sa1Kmx", "Sa1Min", "Sa1Kmn"});
    // WritePersons gives SA1 to each person as the balance model.
    t.Row({"SA1", "GLZ", 2, 1, 6000, "UEB", -1200, ""});
    ok &= t.End();
  }
  {
    TableWriter t(c, n, "Nek130Ezk", {"EzkAkr", "EzkZkt", "EzkVtp", "EzkEzk", "EzkWrt", "EzkAew", "EzkSgr", "EzkSkl"});
    // Applies to AK2, the circle of the shift workers.
    t.Row({"AK2", "NZ25", 0, "BER", 1, 0, 0, 0});
    ok &= t.End();
  }
  return ok;
}

}  // namespace qel::bench
