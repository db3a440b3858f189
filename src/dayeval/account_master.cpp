/*
 * Answers account questions from one copy of the account rows held in memory. The lookups go
 * through Current(), which loads the copy on first use or after a schema change and returns null
 * without a database or after a failed read. The single-account lookups then use a statement,
 * while AccountsOfBalance passes the null on. The index and the balance lists refer to places in
 * the row vector, so rows may change only together with them.
 */
#include "dayeval/account_master.h"

#include <array>
#include <cstring>

#include "db/families.h"
#include "db/session.h"
#include "shared/code_memory.h"
#include "shared/luall_sql.h"
#include "shared/memories.h"
#include "sql/dayeval/day_postings.h"

namespace qel {
namespace {

AccountMasterCache g_master;
// Position 0 holds balance number 1. The pointers refer to elements of g_master.rows and dangle as
// soon as that vector is replaced or grows.
std::array<std::vector<const ZktSatz*>, 7> g_slots;  // built with the copy

// The copy of the current schema, read on first use; null when unavailable.
const AccountMasterCache* Current() {
  if (!db::HasDb()) return nullptr;
  const std::string& schema = db::Db().schema();
  // A failed read is remembered too, so it is not repeated for each account; another schema or a
  // reset allows a new try.
  if (g_master.schema != schema || (!g_master.loaded && !g_master.failed)) {
    ResetAccountMaster();
    g_master.schema = schema;
    if (SQLReadNek130ZktAlle(&g_master.rows) != db::kOk) {
      g_master.rows.clear();
      g_master.failed = true;
      return nullptr;
    }
    g_master.loaded = true;
    for (std::size_t i = 0; i < g_master.rows.size(); ++i) {
      const ZktSatz& z = g_master.rows[i];
      // With a duplicate number, emplace keeps the first row.
      g_master.byNum.emplace(z.ZktNum.c_str(), i);
      if (z.ZktSnr >= 1 && z.ZktSnr <= 7) g_slots[static_cast<std::size_t>(z.ZktSnr - 1)].push_back(&z);
    }
  }
  return g_master.loaded ? &g_master : nullptr;
}

const ZktSatz* Find(const AccountMasterCache& m, const char* zkt) {
  auto it = m.byNum.find(zkt ? zkt : "");
  return it == m.byNum.end() ? nullptr : &m.rows[it->second];
}

}  // namespace

AccountMasterCache& AccountMaster() { return g_master; }

void ResetAccountMaster() {
  g_master = AccountMasterCache{};
  // The assignment above has freed the rows, so the pointers must go as well.
  for (auto& s : g_slots) s.clear();
}

int32_t ZktSaldoNr(const char* zkt, int32_t* snr) {
  const AccountMasterCache* m = Current();
  if (!m) return MemoGetZktSaldoNr(zkt, snr);
  const ZktSatz* z = Find(*m, zkt);
  if (!z || z->ZktSnr < 1 || z->ZktSnr > 7) return 0;
  *snr = z->ZktSnr;
  return 1;
}

void LinkedAccounts(const char* zkt, Fixed<5> zz[4]) {
  for (int i = 0; i < 4; ++i) zz[i].clear();
  const AccountMasterCache* m = Current();
  if (!m) {
    char z[4][6] = {};
    SQLReadNek130ZktZz(zkt, z[0], z[1], z[2], z[3]);
    for (int i = 0; i < 4; ++i) zz[i] = z[i];
    return;
  }
  if (const ZktSatz* z = Find(*m, zkt)) {
    zz[0] = z->ZktZz1;
    zz[1] = z->ZktZz2;
    zz[2] = z->ZktZz3;
    zz[3] = z->ZktZz4;
  }
}

int32_t ReadZktPri(const char* zkt, int32_t* pri) {
  const AccountMasterCache* m = Current();
  if (!m) return SQLReadNek130ZktPri(zkt, pri);
  const ZktSatz* z = Find(*m, zkt);
  if (!z) return 0;
  *pri = z->ZktPri;
  return 1;
}

int32_t ReadZktTge(const char* zkt, int32_t* tge) {
  const AccountMasterCache* m = Current();
  if (!m) {
    return SQLReadNek130ZktTge(zkt, tge);
  }
  const ZktSatz* z = Find(*m, zkt);
  if (!z) return 0;
  *tge = z->ZktTge;
  return 1;
}

const std::vector<const ZktSatz*>* AccountsOfBalance(int32_t snr) {
  // Current() must run first because it also fills g_slots. An empty list means that no account
  // has the number.
  if (!Current() || snr < 1 || snr > 7) return nullptr;
  return &g_slots[static_cast<std::size_t>(snr - 1)];
}

namespace {
// A cache of the process: forgotten only by the process reset.
[[maybe_unused]] const bool kRegistered =
    RegisterMemory({"account master", 0, [](MemoryEvent) { ResetAccountMaster(); }, nullptr});
}  // namespace

}  // namespace qel
