#pragma once
// The one owner of the memories that answer repeated reads, and of the
// process-wide caches of the evaluation. Each registers what it forgets on
// which event; each event is raised once, where it happens:
//
//   memory                   held                                    forgets on
//   master data              models, rules, codes, calendar, circles request, schema
//   person                   the person's rows a run never writes    request, schema, person start/end
//                            (read for a range of persons at once)   (the range reads: request, schema)
//   day                      day assignments and records of a person request, schema, person start, work dropped
//   row days                 days that hold rows the day deletes     request, schema, work dropped, log-in
//   carry-forward rows       one walk's carry-forward rows           (each walk loads afresh)
//   day balance row          the day's writes to its balance row     written: request, schema, person start;
//   postings                 a day's postings, a period's sums         dropped: work dropped, log-in
//
// Request start: the request loop; person start and end: the person loop;
// schema switch and log-in: the session unit; work dropped: the layer's
// rollback hook. A switched-off memory serves nothing (tests compare a run
// with and without it, through each memory's own switch); the process reset
// forgets everything and switches every memory on.
namespace qel {

enum class MemoryEvent {
  RequestStart,   // master data may have been edited since the last request
  SchemaSwitch,   // the session's client schema changed
  PersonStart,    // a person's evaluation begins
  PersonEnd,      // the person loop of a run unit is done
  WorkDropped,    // open work was rolled back: rows it wrote are gone
  NewConnection,  // a log-in: work of an earlier connection is gone
  ProcessReset,   // everything, every switch on (the tests' reset)
};

constexpr unsigned Bit(MemoryEvent e) { return 1u << static_cast<unsigned>(e); }

struct MemoryEntry {
  const char* name;
  unsigned events;                // Bit()s of the events it forgets on
  void (*forget)(MemoryEvent e);  // forgets what the event made stale
  void (*setOn)(bool on);         // its switch; null for a cache without one
};

// Registers a memory or cache (from a static initializer of its unit).
bool RegisterMemory(const MemoryEntry& entry);
// Every memory registered for the event forgets what it made stale.
void RaiseMemoryEvent(MemoryEvent e);
// Forgets everything, every switch on (the process reset of the tests).
void ResetMemories();

}  // namespace qel
