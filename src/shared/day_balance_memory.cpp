/*
 * Collects the insert of a person's new day balance row and the updates that follow it, then sends
 * them as a single insert. MemoInsertNek320QelNew opens the held row, the two Memo updates change
 * it as long as Holds finds the same person, day, schema and open work, and Flush takes it out and
 * writes it. Two forms are kept side by side: the merged values for the single insert, and the
 * ordered steps for repeating the statements singly if that insert is refused. All of this lives
 * in g_memory, which has room for one row, so a new row first pushes out the previous one.
 */
#include "shared/day_balance_memory.h"

#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "common/civil_date.h"
#include "db/session.h"
#include "db/sql.h"
#include "db/status.h"
#include "shared/error_log.h"
#include "shared/memories.h"
#include "sql/dayeval/balance_slot.h"
#include "sql/dayeval/day_postings.h"

namespace qel {
namespace {

using db::Sql;

// A held statement, for making them one by one after all.
struct Step {
  // The kind decides which fields count: rec and sta for kBalance, slot and minutes for kSlot. The
  // slot is the account number as the caller gave it, not an index into Held::sa.
  enum Kind { kInsert, kBalance, kSlot } kind = kInsert;
  QelSatz rec;
  int32_t sta = 0, slot = 0, minutes = 0;
  FailureReport report{};
};

struct Held {
  bool set = false;
  std::string pnr, schema;
  int32_t day = 0;
  // The session's dropped-work count when the row was opened. A different count later means the
  // row's work is gone, so it must not be written.
  uint64_t dropped = 0;
  int64_t sa[kBalanceSlots] = {};
  bool balance = false;  // the day's balance values are in
  QelSatz values;
  int32_t sta = 0;
  std::time_t stamp = 0;  // of the last statement that stamps the row
  std::vector<Step> steps;
};

struct DayBalanceMemory {
  bool on = true;
  Held held;
  int64_t saved = 0;  // statements not sent
};

DayBalanceMemory g_memory;

void Flush();

// A held statement does not reach the session, so the last status is set to success here for
// callers that ask for it afterwards.
void Answer() { db::Db().SetLast(db::kOk, ""); }

bool Holds(const char* pnr, int32_t day, int32_t ztr) {
  const Held& h = g_memory.held;
  return h.set && ztr == 1 && h.day == day && h.pnr == pnr && db::HasDb() && db::Db().workDropped() == h.dropped &&
         h.schema == db::Db().schema();
}

// The held row, if it still belongs to the open work (dropped work took it
// along); the memory no longer holds it.
bool Take(Held* h) {
  *h = std::move(g_memory.held);
  // Emptied before anything is written: the insert names Nek320Qel, whose hook calls Flush again,
  // and that inner call must find nothing held.
  g_memory.held = Held{};
  return h->set && db::HasDb() && db::Db().workDropped() == h->dropped && h->schema == db::Db().schema();
}

// A report without text stays silent.
void Report(const FailureReport& r, const char* pnr, int32_t day) {
  if (r.text) WriteErrorLog(0, r.text, pnr, day, r.errNr, r.func, kLogTypDb);
}

int32_t InsertMerged(const Held& h) {
  // Without balance values the row gets status 0, and the balance columns are left out of the
  // insert rather than written as zeros.
  if (!h.balance)
    return Sql("insert into Nek320Qel (QelPnr, QelZtr, QelDtm, QelSa1, QelSa2, QelSa3, QelSa4, QelSa5, QelSa6, "
               "QelSa7, QelVt1, QelVt2, QelVt3, QelVt4, QelVt5, QelVt6, QelVt7, QelSta, QelDat, QelErf) "
               "values (:1, 1, :2, :3, :4, :5, :6, :7, :8, :9, 0, 0, 0, 0, 0, 0, 0, 0, :10, 'QUORVAL')")
        .in(h.pnr)
        .inDate(h.day)
        .in(h.sa[0])
        .in(h.sa[1])
        .in(h.sa[2])
        .in(h.sa[3])
        .in(h.sa[4])
        .in(h.sa[5])
        .in(h.sa[6])
        .inStamp(h.stamp)
        .exec();
  const QelSatz& v = h.values;
  return Sql("insert into Nek320Qel (QelPnr, QelZtr, QelDtm, QelSa1, QelSa2, QelSa3, QelSa4, QelSa5, QelSa6, "
             "QelSa7, QelVt1, QelVt2, QelVt3, QelVt4, QelVt5, QelVt6, QelVt7, QelSta, QelDat, QelErf, QelVab, QelVtk, "
             "QelNae, QelNtk, QelMab, QelMtk, QelSol, QelFhz, QelZgs, QelZsd, QelPse, QelPbz, QelMax, QelSoi, QelBez, "
             "QelUnb) values (:1, 1, :2, :3, :4, :5, :6, :7, :8, :9, 0, 0, 0, 0, 0, 0, 0, :10, :11, 'QUORVAL', :12, "
             ":13, :14, :15, :16, :17, :18, :19, :20, :21, :22, :23, :24, :25, :26, :27)")
      .in(h.pnr)
      .inDate(h.day)
      .in(h.sa[0])
      .in(h.sa[1])
      .in(h.sa[2])
      .in(h.sa[3])
      .in(h.sa[4])
      .in(h.sa[5])
      .in(h.sa[6])
      .in(h.sta)
      .inStamp(h.stamp)
      .in(v.QelVab)
      .in(v.QelVtk)
      .in(v.QelNae)
      .in(v.QelNtk)
      .in(v.QelMab)
      .in(v.QelMtk)
      .in(v.QelSol)
      .in(v.QelFhz)
      .in(v.QelZgs)
      .in(v.QelZsd)
      .in(v.QelPse)
      .in(v.QelPbz)
      .in(v.QelMax)
      .in(v.QelSoi)
      .in(v.QelBez)
      .in(v.QelUnb)
      .exec();
}

// The held statements as one insert; refused, one by one as the day would
// have made them, each failure reported as its caller gives it.
void Write(const Held& h) {
  if (InsertMerged(h) == db::kOk) {
    // For an insert, a balance update and one slot addition, three steps went out as one
    // statement, so two were saved.
    g_memory.saved += static_cast<int64_t>(h.steps.size()) - 1;
    return;
  }
  const char* pnr = h.pnr.c_str();
  // The order matters because the updates need the row that the first step inserts. A failed step
  // does not end the loop. Success differs by kind: 0 for the insert, 1 for the balance, true for
  // a slot.
  for (const Step& s : h.steps) {
    switch (s.kind) {
      case Step::kInsert:
        if (SQLInsertNek320Qel(pnr, h.day, 1) != 0) Report(s.report, pnr, h.day);
        break;
      case Step::kBalance:
        if (SQLUpdateNek320Qel(pnr, h.day, 1, &s.rec, s.sta) != 1) Report(s.report, pnr, h.day);
        break;
      case Step::kSlot:
        if (!SQLUpdateNek320QelSld(pnr, h.day, 1, s.slot, s.minutes)) Report(s.report, pnr, h.day);
        break;
    }
  }
}

void Flush() {
  Held h;
  if (Take(&h)) Write(h);
}

void Forget(MemoryEvent e) {
  // Dropped work took the row along; anything else writes it first.
  if (e == MemoryEvent::WorkDropped || e == MemoryEvent::NewConnection || e == MemoryEvent::ProcessReset) {
    g_memory.held = Held{};
  } else {
    Flush();
  }
  if (e == MemoryEvent::ProcessReset) g_memory = DayBalanceMemory{};
}

}  // namespace

void FlushDayBalanceMemory() { Flush(); }

bool DayBalanceMemoryHoldsWrite() {
  const Held& h = g_memory.held;
  // The same test as in Take, but the row stays held.
  return h.set && db::HasDb() && db::Db().workDropped() == h.dropped && h.schema == db::Db().schema();
}

void SetDayBalanceMemoryOn(bool on) {
  // A row held under the old setting is written before the switch changes.
  Flush();
  g_memory.on = on;
}

int32_t MemoInsertNek320QelNew(const char* pnr, int32_t day, const FailureReport& report) {
  Flush();
  // The assignment check does not load anything, so a day not yet in the day memory goes straight
  // to the statement, whose result the caller sees at once.
  if (!g_memory.on || !db::HasDb() || !IsValidDate(day) || !MemoDayAssignedAtMidnight(pnr, day))
    return SQLInsertNek320Qel(pnr, day, 1);
  db::SetBeforeCommitHook(&FlushDayBalanceMemory);
  db::SetBeforeStatementHook("Nek320Qel", &FlushDayBalanceMemory);
  // The assignment table is hooked too because the balance row depends on the day's assignment as
  // its parent.
  db::SetBeforeStatementHook("Nek329Ztg", &FlushDayBalanceMemory);
  // Flush has just reset the held row, so the slot sums start at zero and the step list is empty.
  Held& h = g_memory.held;
  h.set = true;
  h.pnr = pnr;
  h.schema = db::Db().schema();
  h.day = day;
  h.dropped = db::Db().workDropped();
  h.stamp = db::Sysdate();
  Step s;
  s.kind = Step::kInsert;
  s.report = report;
  h.steps.push_back(s);
  Answer();
  return 0;
}

int32_t MemoUpdateNek320Qel(const char* pnr, int32_t day, int32_t ztr, const QelSatz* rec, int32_t sta,
                            const FailureReport& report) {
  if (!Holds(pnr, day, ztr)) return SQLUpdateNek320Qel(pnr, day, ztr, rec, sta);
  Held& h = g_memory.held;
  h.balance = true;
  // A second balance update replaces these values, while both remain in the steps.
  h.values = *rec;
  h.sta = sta;
  h.stamp = db::Sysdate();
  Step s;
  s.kind = Step::kBalance;
  s.rec = *rec;
  s.sta = sta;
  s.report = report;
  h.steps.push_back(s);
  Answer();
  return 1;
}

int32_t MemoUpdateNek320QelSld(const char* pnr, int32_t date, int32_t ztr, int32_t saldoNr, int32_t minutes,
                               const FailureReport& report) {
  BalanceSlot slot;
  // An account number that maps to no balance slot cannot be merged, so its statement is sent.
  if (!Holds(pnr, date, ztr) || !ToBalanceSlot(saldoNr, &slot))
    return SQLUpdateNek320QelSld(pnr, date, ztr, saldoNr, minutes);
  Held& h = g_memory.held;
  // Additions add up: 30 and then -10 minutes on one slot leave 20 for the insert, while the steps
  // keep both. The stamp is left alone here, unlike in the balance update.
  h.sa[SlotIndex(slot)] += minutes;
  Step s;
  s.kind = Step::kSlot;
  s.slot = saldoNr;
  s.minutes = minutes;
  s.report = report;
  h.steps.push_back(s);
  Answer();
  return 1;
}

namespace {
// The variable exists only so that the registration runs during static initialisation.
[[maybe_unused]] const bool kRegistered =
    RegisterMemory({"day balance row",
                    Bit(MemoryEvent::RequestStart) | Bit(MemoryEvent::SchemaSwitch) | Bit(MemoryEvent::PersonStart) |
                        Bit(MemoryEvent::WorkDropped) | Bit(MemoryEvent::NewConnection),
                    &Forget, &SetDayBalanceMemoryOn});
}  // namespace

}  // namespace qel
