#pragma once
// Master data the evaluation reads every day and a run never writes, kept in
// memory after its first read: accounting models and their hour limits,
// offsetting and working-time rules, break models with their segments, the
// departments' supplement lists, and through Remembered the further readers
// of circle_memory, shift_memory, code_memory and calendar_memory. Entries
// belong to one client schema and one request; a run does not see edits of
// other processes to these tables while a request is worked. Only answers a
// statement gave are kept (its row, or no row), so a failing read is made,
// and reported, each time as before.
#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "db/session.h"
#include "db/status.h"
#include "sql/dayeval/accounting_model.h"
#include "sql/dayeval/day_rules.h"

namespace qel {

// What one read answered: its result, its outputs when it wrote them, and the
// status the session kept after it (what an error report of the caller reads).
struct MemoAnswer {
  int32_t rc = 0;
  bool written = false;
  std::any out;
  int32_t last = 0;
  std::string message;
};

struct MasterDataMemory {
  bool on = true;
  std::string schema;
  std::map<std::string, std::vector<Bs1Satz>> bs1;
  std::map<std::string, Vr1Satz> vr1;
  std::map<std::string, AzpSatz> azp;
  std::map<std::string, PsmSatz> psm;
  std::map<std::string, std::vector<PseSatz>> pse;
  std::map<std::string, std::string> abt;     // status digit ("0" or "1" for 1403), then the list
  std::map<std::string, MemoAnswer> answers;  // further readers, by reader and key
  int64_t hits = 0;
};

MasterDataMemory& Memory();
// Forgets every entry (the switch stays).
void ClearMasterDataMemory();
// Tests compare a run with the memory to one without it.
void SetMasterDataMemoryOn(bool on);

// How a read's answer is kept: not at all (a failure), as "outputs left as
// they were" (no row), or with the outputs it wrote.
enum class Kept { No, Untouched, Written };

// Key of a reader's answer: the reader's name and its inputs.
inline void AddKeyPart(std::string& k, const char* s) { (k += '\x1f') += s; }
inline void AddKeyPart(std::string& k, int32_t n) { (k += '\x1f') += std::to_string(n); }
template <class... Parts>
std::string MemoKey(const char* reader, const Parts&... parts) {
  std::string k = reader;
  (AddKeyPart(k, parts), ...);
  return k;
}

// The answer kept under the key, or the read made now and judged by
// judge(rc, status after the read). Out is copyable; read(out) runs the
// reader on the caller's outputs.
template <class Out, class Read, class Judge>
int32_t Remembered(const std::string& key, Out* out, Read read, Judge judge) {
  if (!db::HasDb()) return read(out);
  MasterDataMemory& m = Memory();
  if (!m.on) return read(out);
  auto it = m.answers.find(key);
  if (it != m.answers.end()) {
    ++m.hits;
    const MemoAnswer& a = it->second;
    if (a.written) *out = std::any_cast<const Out&>(a.out);
    db::Db().SetLast(a.last, a.message);
    return a.rc;
  }
  const int32_t rc = read(out);
  const int32_t last = db::Db().lastStatus();
  const Kept k = judge(rc, last);
  if (k != Kept::No) {
    MemoAnswer a{rc, k == Kept::Written, {}, last, db::Db().lastMessage()};
    if (a.written) a.out = *out;
    m.answers.emplace(key, std::move(a));
  }
  return rc;
}

// The usual judges: a status reader keeps its row (0) and its "no row" (1403);
// a truth reader keeps its row (1) and a 0 that was a plain "no row".
inline Kept StatusAnswer(int32_t rc, int32_t) {
  return rc == db::kOk ? Kept::Written : rc == db::kNoData ? Kept::Untouched : Kept::No;
}
inline Kept TruthAnswer(int32_t rc, int32_t last) {
  return rc == 1 ? Kept::Written : last == db::kNoData ? Kept::Untouched : Kept::No;
}

// The readers as the day loop calls them; results as the statements give them.
int32_t MemoReadNek150Bsd(const char* bsd, BsdSatz* rec);
int32_t MemoReadNek151Vr1(const char* vra, const char* ttp, Vr1Satz* rec);
int32_t MemoReadNek141Azp(const char* azp, AzpSatz* rec);
int32_t MemoReadNek142Psm(const char* psm, PsmSatz* rec);
int32_t MemoReadO1002AbtLst(const char* abt, char* code);

// Rows of an array loaded before under the key; true with *rows set.
bool MemoRows(std::map<std::string, std::vector<Bs1Satz>>& m, const std::string& key,
              const std::vector<Bs1Satz>** rows);
bool MemoRows(std::map<std::string, std::vector<PseSatz>>& m, const std::string& key,
              const std::vector<PseSatz>** rows);

}  // namespace qel
