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
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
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

// Key of a reader's answer: the reader's name and its inputs (texts with
// their length, numbers as they lie), held in the key itself: a lookup
// builds no string and allocates nothing unless the key is unusually long.
class MemoKey {
 public:
  template <class... Parts>
  explicit MemoKey(const char* reader, const Parts&... parts) {
    Put(reader, std::strlen(reader));
    (Part(parts), ...);
  }
  MemoKey(const MemoKey& o) : n_(o.n_), long_(o.long_) {
    if (long_.empty()) std::memcpy(b_, o.b_, n_);
  }
  MemoKey& operator=(const MemoKey&) = delete;
  std::string_view view() const { return long_.empty() ? std::string_view(b_, n_) : std::string_view(long_); }
  bool operator==(const MemoKey& o) const { return view() == o.view(); }

 private:
  static constexpr std::size_t kRoom = 64;
  void Put(const void* p, std::size_t n) {
    if (long_.empty() && n_ + n <= kRoom) {
      std::memcpy(b_ + n_, p, n);
      n_ += n;
      return;
    }
    if (long_.empty()) long_.assign(b_, n_);
    long_.append(static_cast<const char*>(p), n);
  }
  void Part(const char* s) {
    const uint16_t n = static_cast<uint16_t>(std::strlen(s));
    Put("\x1f", 1);
    Put(&n, sizeof n);
    Put(s, n);
  }
  void Part(int32_t v) {
    Put("\x1e", 1);
    Put(&v, sizeof v);
  }

  std::size_t n_ = 0;
  std::string long_;  // the whole key, once it outgrew the room
  char b_[kRoom];
};
struct MemoKeyHash {
  std::size_t operator()(const MemoKey& k) const { return std::hash<std::string_view>{}(k.view()); }
};

template <class T>
using MemoMap = std::unordered_map<MemoKey, T, MemoKeyHash>;

struct MasterDataMemory {
  bool on = true;
  std::string schema;
  MemoMap<std::vector<Bs1Satz>> bs1;
  MemoMap<Vr1Satz> vr1;
  MemoMap<AzpSatz> azp;
  MemoMap<PsmSatz> psm;
  MemoMap<std::vector<PseSatz>> pse;
  MemoMap<std::string> abt;     // status digit ("0" or "1" for 1403), then the list
  MemoMap<MemoAnswer> answers;  // further readers, by reader and key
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

// The answer kept under the key, or the read made now and judged by
// judge(rc, status after the read). Out is copyable; read(out) runs the
// reader on the caller's outputs.
template <class Out, class Read, class Judge>
int32_t Remembered(const MemoKey& key, Out* out, Read read, Judge judge) {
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
bool MemoRows(MemoMap<std::vector<Bs1Satz>>& m, const MemoKey& key, const std::vector<Bs1Satz>** rows);
bool MemoRows(MemoMap<std::vector<PseSatz>>& m, const MemoKey& key, const std::vector<PseSatz>** rows);

}  // namespace qel
