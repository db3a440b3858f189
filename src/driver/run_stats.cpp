/*
 * Keeps running statement counts for the day passes and prints them as averages per evaluated day.
 * The database layer holds running counts, so BeginDayStats notes them and EndDayStats adds the
 * growth since then to one process-wide record. CountEvaluatedDay supplies the divisor, and
 * PrintDayStats sets the day passes beside the counts of the whole run.
 */
#include "driver/run_stats.h"

#include <cstdio>

#include "shared/memories.h"
#include "shared/run_state.h"

namespace qel {
namespace {

DayStats g_stats;

// Adds growth, not totals: 100 reads at the start and 130 at the end add 30. A counter left out
// here would stay at zero in the day-pass figures.
void Add(db::Stats& to, const db::Stats& now, const db::Stats& then) {
  to.select += now.select - then.select;
  to.insert += now.insert - then.insert;
  to.update += now.update - then.update;
  to.del += now.del - then.del;
  to.other += now.other - then.other;
  to.cursorOpen += now.cursorOpen - then.cursorOpen;
  to.commit += now.commit - then.commit;
  to.overhead += now.overhead - then.overhead;
  to.roundTrips += now.roundTrips - then.roundTrips;
  to.roundTripsAhead += now.roundTripsAhead - then.roundTripsAhead;
}

// The divisor must not be zero, which PrintDayStats checks first. 30 inserts, 10 updates and no
// deletes over 4 days print as writes 10.0.
void Line(const char* what, const db::Stats& s, double days) {
  std::printf("%s: %.1f statements per evaluated day (reads %.1f, writes %.1f, other %.1f; commits %.1f)\n", what,
              static_cast<double>(s.Statements()) / days, static_cast<double>(s.select) / days,
              static_cast<double>(s.insert + s.update + s.del) / days, static_cast<double>(s.other) / days,
              static_cast<double>(s.commit) / days);
}

}  // namespace

DayStats& RunDayStats() { return g_stats; }
void ResetDayStats() { g_stats = DayStats{}; }

void BeginDayStats() {
  if (db::HasDb()) g_stats.atDayStart = db::Db().stats();
}

void EndDayStats() {
  if (db::HasDb()) Add(g_stats.inDays, db::Db().stats(), g_stats.atDayStart);
  // Moving the starting point on means that a second call without a new begin adds only what came
  // since, not the same day twice.
  g_stats.atDayStart = db::HasDb() ? db::Db().stats() : db::Stats{};
}

void CountEvaluatedDay() { ++g_stats.days; }

void PrintDayStats() {
  if (!Run().bDebug || g_stats.days == 0 || !db::HasDb()) return;
  const double days = static_cast<double>(g_stats.days);
  std::printf("%ld days evaluated\n", static_cast<long>(g_stats.days));
  Line("day passes", g_stats.inDays, days);
  Line("whole run", db::Db().stats(), days);
  const db::Stats& all = db::Db().stats();
  if (all.roundTrips > 0)
    std::printf(
        "round trips: %.1f per evaluated day in the day passes, %.1f in the whole run; %llu day passes sent ahead, "
        "%ld evaluated again; %.1f of the round trips while the writes went ahead\n",
        static_cast<double>(g_stats.inDays.roundTrips) / days, static_cast<double>(all.roundTrips) / days,
        static_cast<unsigned long long>(db::Db().daysAhead()), static_cast<long>(g_stats.redone),
        static_cast<double>(all.roundTripsAhead) / days);
}

namespace {
// A cache of the process: forgotten only by the process reset.
[[maybe_unused]] const bool kRegistered =
    RegisterMemory({"day statistics", 0, [](MemoryEvent) { ResetDayStats(); }, nullptr});
}  // namespace

}  // namespace qel
