/*
 * Generates the persons and their days and writes them table by table. Nothing about a person or a
 * day is stored between tables: MakePerson and MakeDay work it out again from seed, person number
 * and date. Day assignments, day records and bookings agree only because the same arguments give
 * the same answer each time, so no state or call order may creep into these two. WritePersons
 * turns the results into rows, and MakeDay leans on the shift plan of the master data.
 */
#include "gen_persons.h"

#include <cstdio>
#include <cstring>

#include "common/civil_date.h"
#include "gen_master.h"

namespace qel::bench {

namespace {

struct Person {
  int group, model, offset, vacFrom, vacLen;
  bool yearModel, lateStart, standby;
};

// Each trait draws with its own last number, 1 to 8, so changing one leaves the others as they
// were. MakeDay uses 9 and the break correction 10; a new trait needs a number not yet taken.
Person MakePerson(const GenConfig& config, int k) {
  Person p{};
  const int g = Pick(Mix(config.seed, k, 1), 10);
  // Draws 0 to 3 are office, 4 to 7 shift work, 8 and 9 part time: 40, 40 and 20 percent.
  p.group = g < 4 ? 0 : g < 8 ? 1 : 2;
  // Shift workers get the weekly model, a third of the office the monthly one, and the rest flexi
  // time. The value is an index into kModels.
  p.model = p.group == 1 ? 1 : (p.group == 0 && Pick(Mix(config.seed, k, 2), 3) == 0 ? 2 : 0);
  p.offset = Pick(Mix(config.seed, k, 3), 21);
  // An offset in days from firstDay. An empty range draws from 1 so that Pick never gets a zero
  // bound.
  p.vacFrom = Pick(Mix(config.seed, k, 4), config.days > 0 ? config.days : 1);
  // Three to five calendar days; those that fall on free days carry no note.
  p.vacLen = 3 + Pick(Mix(config.seed, k, 5), 3);
  p.yearModel = Pick(Mix(config.seed, k, 6), 5) == 0;
  p.lateStart = Pick(Mix(config.seed, k, 7), 50) == 0;
  p.standby = p.group == 1 && Pick(Mix(config.seed, k, 8), 4) == 0;
  return p;
}

// Holidays on fixed dates come first, so 1 May on a Sunday is FT and not SO.
const char* DayType(int32_t d) {
  const int md = d % 10000;
  if (md == 101 || md == 501 || md == 1003 || md == 1225 || md == 1226) return "FT";
  const int wd = WeekdayOf(d);
  return wd == 7 ? "SO" : wd == 6 ? "SA" : "AT";
}

// Pads with zeros to eight digits, 42 becoming 00000042, so that text order is number order.
std::string Pnr(int k) {
  char b[16];
  std::snprintf(b, sizeof b, "%08d", k);
  return b;
}

int32_t EmploymentStart(const GenConfig& config, const Person& p) {
  return p.lateStart ? AddDays(config.firstDay, config.days / 2) : AddDays(config.firstDay, -365);
}

}  // namespace

// Settles the plan first, then a whole-day note, then the bookings, and returns as soon as a step
// leaves nothing more to do. A free day thus has neither note nor bookings.
GenDay MakeDay(const GenConfig& config, int k, int32_t d) {
  const Person p = MakePerson(config, k);
  GenDay day;
  day.dayType = DayType(d);
  // The rotation hangs on the absolute date and not on firstDay, so a date keeps its shift when
  // the range moves. The + 1 turns the remainder 0 to 20 into plan day 1 to 21.
  day.planDay = p.group == 1 ? (DayNumber(d) + p.offset) % 21 + 1 : WeekdayOf(d);
  day.shift = PlanShift(p.group, day.planDay);
  // Shift workers work through holidays; for the others the shift turns free while planDay stays
  // as it was.
  if (std::strcmp(day.dayType, "FT") == 0 && p.group != 1) day.shift = "FREI";
  const ShiftTimes& s = Shift(day.shift);
  if (s.target == 0) return day;

  // May be -1 or config.days, because WritePersons also asks for the neighbouring days.
  const int i = DayDiff(d, config.firstDay);
  // One number feeds all draws of the day, each taken from another bit position. Moving a shift
  // changes the generated data.
  const uint64_t r = Mix(config.seed, k, static_cast<uint64_t>(d), 9);
  if (i >= p.vacFrom && i < p.vacFrom + p.vacLen)
    day.note = "URL";
  else if (Pick(r, 100) < 2)
    day.note = "KRK";
  else if (Pick(r >> 7, 100) < 1)
    day.note = "GLA";
  if (*day.note) return day;

  // Start between 12 minutes early and 8 late, end between 5 early and 15 late: FRUEH comes at 348
  // to 368 and goes at 835 to 855.
  int from = s.from + Pick(r >> 11, 21) - 12, to = s.to + Pick(r >> 16, 21) - 5;
  if (Pick(r >> 21, 100) < 3) {
    day.halfNote = "HUR";
    // Starts after half the target plus 30 minutes: for TAG 480 + 234 + 30 = 744, so 12:24 to
    // 12:33 with the draw.
    from = s.from + s.target / 2 + 30 + Pick(r >> 24, 10);
  }
  if (Pick(r >> 27, 10) == 0) to += 60 + Pick(r >> 31, 91);  // overtime
  auto add = [&](int m, int f, const char* c) { day.bookings.push_back({m, f, c}); };
  add(from, 21, "ANW");
  const int mid = from + (to - from) / 2;
  if (Pick(r >> 38, 100) < 2) {  // business trip, back at the desk later
    add(mid - 60, 23, "DGR");
    add(mid + 30 + Pick(r >> 41, 90), 21, "ANW");
  } else if (to - from > 360 && Pick(r >> 45, 10) < 4) {  // break booked
    // Leaves 15 to 5 minutes before the middle and returns 30 to 45 minutes later.
    const int b = mid - 15 + Pick(r >> 48, 11);
    add(b, 22, "ANW");
    add(b + 30 + Pick(r >> 52, 16), 21, "ANW");
  }
  add(to, 30, "ANW");
  // 4 in 200 days lose the last booking and 3 in 200 the first. At least two were added, so one
  // remains.
  const int miss = Pick(r >> 56, 200);
  if (miss < 4)
    day.bookings.pop_back();  // go missing
  else if (miss < 7)
    day.bookings.erase(day.bookings.begin());  // come missing
  return day;
}

bool WritePersons(const GenConfig& config, Sink& c, GenCounts& n) {
  const std::string genStamp = Stamp(config.firstDay);
  // One past the last person number.
  const int last = config.firstPerson + config.persons;
  auto circle = [](const Person& p) { return p.group == 1 ? kCircles[1] : kCircles[0]; };
  // Skips the three letters of the department: ABT01 gives KST01.
  auto costObject = [](const Person& p) { return std::string("KST") + (kDepartments[p.group] + 3); };
  // One table after the other: a connection carries one bulk insert at a time.
  bool ok = true;
  {
    TableWriter t(c, n, "Nek300Pnr", {"PnrNum", "PnrNam"});
    for (int k = config.firstPerson; k < last; ++k) t.Row({Pnr(k), "Person " + std::to_string(k)});
    // End stands before && so that the table is closed even after an earlier failure.
    ok = t.End() && ok;
  }
  {
    TableWriter t(c, n, "Nek310Bsv", {"BsvPnr", "BsvGvo", "BsvGbi", "BsvAkr", "BsvKal", "BsvSal", "BsvUrl",
                                      "BsvTgs", "BsvWch", "BsvMon", "BsvJhr", "BsvAgm", "BsvBgr", "BsvJaz",
                                      "BsvJur", "BsvAgv", "BsvMma", "BsvPrz", "BsvJam", "BsvDwt", "BsvHwd"});
    for (int k = config.firstPerson; k < last; ++k) {
      const Person p = MakePerson(config, k);
      t.Row({Pnr(k),
             Stamp(EmploymentStart(config, p)),
             Cell(),
             circle(p),
             "",
             "SA1",
             "",
             468,
             2340,
             10140,
             0,
             0,
             0,
             0,
             30,
             0,
             0,
             100,
             p.yearModel ? "JZ1" : "",
             0,
             1});
    }
    ok = t.End() && ok;
  }
  {
    TableWriter t(c, n, "Nek311Zuo", {"ZuoPnr", "ZuoGvo", "ZuoGbi", "ZuoKst", "ZuoKtr", "ZuoKrt"});
    for (int k = config.firstPerson; k < last; ++k) {
      const Person p = MakePerson(config, k);
      t.Row({Pnr(k), Stamp(EmploymentStart(config, p)), Cell(), costObject(p), "KTR1", "0"});
    }
    ok = t.End() && ok;
  }
  {
    // A personal correction of the first break segment for a few persons.
    TableWriter t(c, n, "Nek323Gps",
                  {"GpsPnr", "GpsDtm", "GpsLfd", "GpsVon", "GpsBis", "GpsMin", "GpsMax", "GpsInt", "GpsPse"});
    for (int k = config.firstPerson; k < last; ++k)
      if (Pick(Mix(config.seed, k, 10), 100) == 0)
        t.Row({Pnr(k), Stamp(config.firstDay), 1, 720, 840, 300, 540, 0, 45});
    ok = t.End() && ok;
  }
  // Day assignments and day records reach one day past each end of the
  // range: the accounting day reads its neighbours.
  {
    TableWriter t(c, n, "Nek329Ztg",
                  {"ZtgPnr", "ZtgVon", "ZtgAkr", "ZtgAbt", "ZtgKst", "ZtgKtr", "ZtgKrt", "ZtgAgr", "ZtgTag", "ZtgBsd",
                   "ZtgVra", "ZtgAzt", "ZtgTtp", "ZtgSch", "ZtgSta", "ZtgDat", "ZtgErf"});
    for (int k = config.firstPerson; k < last; ++k) {
      const Person p = MakePerson(config, k);
      // A range of 30 days gives 32 rows for each person.
      for (int i = -1; i <= config.days; ++i) {
        const int32_t d = AddDays(config.firstDay, i);
        const GenDay day = MakeDay(config, k, d);
        t.Row({Pnr(k), Stamp(d), circle(p), kDepartments[p.group], costObject(p), "KTR1", "0", kGroups[p.group],
               day.planDay, kModels[p.model], kRule, day.shift, day.dayType, 0, 0, genStamp, "GENERATOR"});
      }
    }
    ok = t.End() && ok;
  }
  {
    TableWriter t(c, n, "Nek327Tag",
                  {"TagPnr", "TagTag", "TagOne", "TagKom", "TagGeh", "TagFhl", "TagQel", "TagTgs", "TagHtv", "TagHvs",
                   "TagHtn", "TagHns", "TagSta", "TagDat", "TagErf"});
    for (int k = config.firstPerson; k < last; ++k)
      for (int i = -1; i <= config.days; ++i) {
        const int32_t d = AddDays(config.firstDay, i);
        const GenDay day = MakeDay(config, k, d);
        // A whole-day note credits the full target and a half-day note half of it: 450 and 225 for
        // FRUEH.
        const int target = Shift(day.shift).target;
        t.Row({Pnr(k), Stamp(d), 0, 0, 0, 0, day.note, *day.note ? target : 0, day.halfNote,
               *day.halfNote ? target / 2 : 0, "", 0, 0, genStamp, "GENERATOR"});
      }
    ok = t.End() && ok;
  }
  {
    TableWriter t(c, n, "Nek321Bch",
                  {"BchPnr", "BchVon", "BchUhr", "BchFkt", "BchFcd", "BchAbt", "BchKst", "BchDat", "BchErf"});
    for (int k = config.firstPerson; k < last; ++k) {
      const Person p = MakePerson(config, k);
      // Unlike the day rows, bookings are made for the range itself, without its neighbours.
      for (int i = 0; i < config.days; ++i) {
        const int32_t d = AddDays(config.firstDay, i);
        for (const GenDay::Booking& b : MakeDay(config, k, d).bookings) {
          // A night shift's end at minute 1800 is stored on the next day at 360, 06:00, so the
          // last night can end one day after the range.
          const int32_t on = AddDays(d, b.minute / 1440);
          t.Row({Pnr(k), Stamp(on), Stamp(on, b.minute % 1440), b.fkt, b.fcd, kDepartments[p.group], costObject(p),
                 genStamp, "GENERATOR"});
        }
      }
    }
    ok = t.End() && ok;
  }
  {
    // Standby on Saturdays for a quarter of the shift workers.
    TableWriter t(c, n, "Nek324Brz", {"BrzPnr", "BrzDtm", "BrzBmd"});
    for (int k = config.firstPerson; k < last; ++k) {
      if (!MakePerson(config, k).standby) continue;
      for (int i = 0; i < config.days; ++i) {
        const int32_t d = AddDays(config.firstDay, i);
        if (WeekdayOf(d) == 6) t.Row({Pnr(k), Stamp(d), "BM1"});
      }
    }
    ok = t.End() && ok;
  }
  return ok;
}

}  // namespace qel::bench
