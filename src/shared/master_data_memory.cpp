/*
 * Answers repeated master data reads from one process-wide memory and runs the SQL reader only on
 * a miss. Access goes through a schema check that empties the memory when the run has moved to
 * another schema. Accounting models use the general answer store, which also restores the
 * session's status; the other records have typed maps that keep found rows only. With the switch
 * off, reads go straight to the database.
 */
#include "shared/master_data_memory.h"

#include <cstring>
#include <utility>

#include "shared/memories.h"
#include "shared/run_state.h"
#include "sql/dayeval/persons.h"

namespace qel {
namespace {

MasterDataMemory g_memory;

// The memory of the session's current schema; another schema starts afresh.
MasterDataMemory& Current() {
  // The reference survives the clearing below, which assigns into the same object.
  MasterDataMemory& m = g_memory;
  const char* schema = Run().szAktSchema.c_str();
  if (m.schema != schema) {
    ClearMasterDataMemory();
    m.schema = schema;
  }
  return m;
}

// Callers pass a map obtained through Current(), so the schema is already checked. A hit returns 1
// without touching the session's last status.
template <class T, class Read>
int32_t Remembered(MemoMap<T>& entries, const MemoKey& key, T* rec, Read read) {
  if (!g_memory.on) return read(rec);
  auto it = entries.find(key);
  if (it != entries.end()) {
    ++g_memory.hits;
    *rec = it->second;
    return 1;
  }
  const int32_t ok = read(rec);
  // A result other than 1 may be a failure as well as a missing row, so it is not kept and the
  // next call reads again.
  if (ok == 1) entries.emplace(key, *rec);
  return ok;
}

template <class T>
bool Rows(MemoMap<std::vector<T>>& m, const MemoKey& key, const std::vector<T>** rows) {
  if (!g_memory.on) return false;
  // Called for its effect: after a schema change it empties the memory before the lookup can find
  // an old entry.
  Current();
  auto it = m.find(key);
  if (it == m.end()) return false;
  ++g_memory.hits;
  *rows = &it->second;
  return true;
}

}  // namespace

MasterDataMemory& Memory() { return Current(); }

// A fresh MasterDataMemory has its switch on, so the current setting is carried across; schema and
// hit count start again.
void ClearMasterDataMemory() {
  const bool on = g_memory.on;
  g_memory = MasterDataMemory{};
  g_memory.on = on;
}

void SetMasterDataMemoryOn(bool on) {
  ClearMasterDataMemory();
  g_memory.on = on;
}

int32_t MemoReadNek150Bsd(const char* bsd, BsdSatz* rec) {
  // A model that does not exist (an empty code among them) is a plain answer too.
  return qel::Remembered(
      MemoKey("Nek150Bsd", bsd), rec, [&](BsdSatz* r) { return SQLReadNek150Bsd(bsd, r); }, TruthAnswer);
}

int32_t MemoReadNek151Vr1(const char* vra, const char* ttp, Vr1Satz* rec) {
  // Each key part carries its length, so "a" with "bc" and "ab" with "c" stay different keys.
  return Remembered(Current().vr1, MemoKey("Nek151Vr1", vra, ttp), rec,
                    [&](Vr1Satz* r) { return SQLReadNek151Vr1(vra, ttp, r); });
}

int32_t MemoReadNek141Azp(const char* azp, AzpSatz* rec) {
  return Remembered(Current().azp, MemoKey("Nek141Azp", azp), rec,
                    [&](AzpSatz* r) { return SQLReadNek141Azp(azp, r); });
}

int32_t MemoReadNek142Psm(const char* psm, PsmSatz* rec) {
  return Remembered(Current().psm, MemoKey("Nek142Psm", psm), rec,
                    [&](PsmSatz* r) { return SQLReadNek142Psm(psm, r); });
}

int32_t MemoReadO1002AbtLst(const char* abt, char* code) {
  // The day loop empties the code first; a department without a list (no
  // row) leaves it empty, which is remembered as well.
  MasterDataMemory& m = Current();
  const MemoKey key("O1002AbtLst", abt);
  // A hit is used only when the caller's buffer is empty; otherwise the statement runs.
  if (m.on && code[0] == 0) {
    auto it = m.abt.find(key);
    if (it != m.abt.end()) {
      ++m.hits;
      // The first character is the status digit: "0AB" copies "AB" and returns 0, while "1" copies
      // an empty text and returns 1403.
      std::strcpy(code, it->second.c_str() + 1);
      return it->second[0] == '0' ? 0 : 1403;
    }
  }
  const int32_t rc = SQLReadO1002AbtLst(abt, code);
  // Other statuses are failures and are not stored, so the next call tries the statement again.
  if (m.on && (rc == 0 || rc == 1403)) {
    std::string entry(1, rc == 0 ? '0' : '1');
    entry += code;
    m.abt.emplace(key, std::move(entry));
  }
  return rc;
}

bool MemoRows(MemoMap<std::vector<Bs1Satz>>& m, const MemoKey& key, const std::vector<Bs1Satz>** rows) {
  return Rows(m, key, rows);
}

bool MemoRows(MemoMap<std::vector<PseSatz>>& m, const MemoKey& key, const std::vector<PseSatz>** rows) {
  return Rows(m, key, rows);
}

namespace {
// Initialising this constant registers the memory, so that a new request or a schema switch
// empties it.
[[maybe_unused]] const bool kRegistered =
    RegisterMemory({"master data", Bit(MemoryEvent::RequestStart) | Bit(MemoryEvent::SchemaSwitch),
                    [](MemoryEvent) { ClearMasterDataMemory(); }, &SetMasterDataMemoryOn});
}  // namespace

}  // namespace qel
