/*
 * Turns single inserts into Nek331Zkb into statements of up to eight rows. The two Memo functions
 * append a posting to the held list and answer success, after Hold has made sure that the rows
 * already there share its kind, schema and open work. Flush empties the list: added postings go
 * through Write, period sums through WriteSums, and both fall back to the single-row routines when
 * the joined insert is refused. A flush comes from the hooks Hold sets, a change of kind, an event
 * passed to Forget, or a direct call.
 */
#include "shared/posting_memory.h"

#include <array>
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
#include "sql/dayeval/day_postings.h"

namespace qel {
namespace {

// Rows of one statement at most: the texts of 1 to kMost rows are prepared once each.
constexpr std::size_t kMost = 8;

// A held row with what a late write needs: the stamp for ZkbDat, taken when the posting was made,
// and the caller's report for a failure found after the caller was answered.
struct Posting {
  ZkbSatz row;
  std::time_t stamp = 0;
  FailureReport report{};
};

// The statement the held rows go with.
enum class Kind { kAdd, kSum };

// The schema and the dropped count are taken when the first row is held and tie the list to its
// work; if either differs from the session's later, the rows are discarded, not written.
struct PostingMemory {
  bool on = true;
  Kind kind = Kind::kAdd;
  std::vector<Posting> held;
  std::string schema;
  uint64_t dropped = 0;
  int64_t saved = 0;  // statements not sent
};

PostingMemory g_memory;

// These seven columns are also the conflict key in Text; the two must stay alike, or one statement
// could meet a row twice.
bool SameKey(const ZkbSatz& a, const ZkbSatz& b) {
  return a.Ztr == b.Ztr && a.Dtm == b.Dtm && a.Pnr == b.Pnr && a.Kst == b.Kst && a.Ktr == b.Ktr && a.Krt == b.Krt &&
         a.Zkt == b.Zkt;
}

// The texts are built at the first call. The row count must be 1 to kMost, since it is used less
// one as the index.
const std::string& SumText(std::size_t rows) {
  static const std::array<std::string, kMost> texts = [] {
    std::array<std::string, kMost> t;
    for (std::size_t n = 1; n <= kMost; ++n) {
      std::string s =
          "insert into Nek331Zkb (ZkbPnr, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd, ZkbTge, ZkbStg, ZkbDtm, ZkbZtr, "
          "ZkbSto, ZkbDat) values ";
      for (std::size_t r = 0; r < n; ++r) {
        s += r ? ", (" : "(";
        // Twelve binds a row: the second row takes :13 to :24. WriteSums must bind in this order,
        // with ZkbSto before the stamp.
        for (std::size_t i = 1; i <= 12; ++i) s += ":" + std::to_string(r * 12 + i) + (i < 12 ? ", " : ")");
      }
      t[n - 1] = std::move(s);
    }
    return t;
  }();
  return texts[rows - 1];
}

SalBerSatz SumOf(const ZkbSatz& z) {
  SalBerSatz s;
  s.Pnr = z.Pnr;
  s.Kst = z.Kst;
  s.Ktr = z.Ktr;
  s.Krt = z.Krt;
  s.Zkt = z.Zkt;
  s.Std = z.Std;
  s.Tge = z.Tge;
  s.Stg = z.Stg;
  s.Sto = z.Sto;
  s.Dtm = z.Dtm;
  s.Ztr = z.Ztr;
  return s;
}

// False when a row was refused (the walk stops there).
bool WriteSums(const std::vector<Posting>& held, std::size_t from, std::size_t to) {
  db::Sql q(SumText(to - from).c_str());
  for (std::size_t i = from; i < to; ++i) {
    const ZkbSatz& z = held[i].row;
    q.in(z.Pnr).in(z.Kst).in(z.Ktr).in(z.Krt).in(z.Zkt).in(z.Std).in(z.Tge).in(z.Stg).inDate(z.Dtm).in(z.Ztr);
    q.in(z.Sto).inStamp(held[i].stamp);
  }
  if (q.exec() == db::kOk) {
    // Eight rows in one statement save seven.
    g_memory.saved += static_cast<int64_t>(to - from) - 1;
    return true;
  }
  // As the walk's own inserts: up to the first that fails, which is reported.
  for (std::size_t i = from; i < to; ++i) {
    const SalBerSatz s = SumOf(held[i].row);
    if (SQLNek331ZkbIns(&s) != db::kOk) {
      const FailureReport& r = held[i].report;
      WriteErrorLog(0, r.text, s.Pnr.c_str(), s.Dtm, r.errNr, r.func, kLogTypDb);
      return false;
    }
  }
  return true;
}

const std::string& Text(std::size_t rows) {
  static const std::array<std::string, kMost> texts = [] {
    std::array<std::string, kMost> t;
    for (std::size_t n = 1; n <= kMost; ++n) {
      std::string s =
          "insert into Nek331Zkb (ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd, ZkbTge, ZkbStg, "
          "ZkbSta, ZkbDat, ZkbSto) values ";
      for (std::size_t r = 0; r < n; ++r) {
        const std::size_t b = r * 12;
        auto p = [&](std::size_t i) { return ":" + std::to_string(b + i); };
        // ZkbSta is the literal 1, so thirteen columns take twelve binds. The stamp is bind 11 and
        // ZkbSto bind 12, the reverse of SumText.
        s += (r ? ", (" : "(") + p(1) + ", " + p(2) + ", " + p(3) + ", " + p(4) + ", " + p(5) + ", " + p(6) + ", " +
             p(7) + ", " + p(8) + ", " + p(9) + ", " + p(10) + ", 1, " + p(11) + ", " + p(12) + ")";
      }
      // For a key already stored, a ZkbStd of 4 and a posting of 2 give 6, while ZkbTge and ZkbStg
      // become 0; a new key keeps the posted values of those two.
      s += " on conflict (ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt) do update set "
           "ZkbStd = Nek331Zkb.ZkbStd + excluded.ZkbStd, ZkbSto = Nek331Zkb.ZkbSto + excluded.ZkbSto, "
           "ZkbTge = 0, ZkbStg = 0, ZkbSta = 1, ZkbDat = excluded.ZkbDat";
      t[n - 1] = std::move(s);
    }
    return t;
  }();
  return texts[rows - 1];
}

// The rows [from, to) in one statement; refused, one by one as without the memory.
void Write(const std::vector<Posting>& held, std::size_t from, std::size_t to) {
  const std::size_t n = to - from;
  {
    db::Sql q(Text(n).c_str());
    for (std::size_t i = from; i < to; ++i) {
      const ZkbSatz& z = held[i].row;
      q.in(z.Pnr).in(z.Ztr).inDate(z.Dtm).in(z.Kst).in(z.Ktr).in(z.Krt).in(z.Zkt).in(z.Std).in(z.Tge).in(z.Stg);
      q.inStamp(held[i].stamp).in(z.Sto);
    }
    if (q.exec() == db::kOk) {
      g_memory.saved += static_cast<int64_t>(n) - 1;
      return;
    }
  }
  // Unlike in WriteSums, a failing row does not stop the ones after it, and a failure whose report
  // has no text is not logged.
  for (std::size_t i = from; i < to; ++i) {
    const Posting& p = held[i];
    if (!SQLWriteNek331Zkb(&p.row) && p.report.text)
      WriteErrorLog(0, p.report.text, p.row.Pnr.c_str(), p.row.Dtm, p.report.errNr, p.report.func, kLogTypDb);
  }
}

void Flush() {
  // The list is emptied before anything is sent: the inserts name Nek331Zkb themselves, so the
  // statement hook may lead back here and must find nothing held.
  std::vector<Posting> held = std::move(g_memory.held);
  g_memory.held.clear();
  if (held.empty() || !db::HasDb() || db::Db().workDropped() != g_memory.dropped ||
      db::Db().schema() != g_memory.schema)
    return;
  if (g_memory.kind == Kind::kSum) {
    // Sums of distinct keys, up to kMost in one statement; the walk's rows go
    // in one batch of statements, so a refusal stops the rest of them.
    for (std::size_t from = 0; from < held.size(); from += kMost)
      if (!WriteSums(held, from, std::min(held.size(), from + kMost))) break;
    return;
  }
  std::size_t from = 0;
  for (std::size_t i = 1; i <= held.size(); ++i) {
    // A batch ends at the last row, at kMost rows, or before a key it already contains: keys A, B,
    // A are written as A, B and then A. At the end of the list cut is already true, so the key
    // loop never reads past the last row.
    bool cut = i == held.size() || i - from == kMost;
    for (std::size_t j = from; !cut && j < i; ++j) cut = SameKey(held[j].row, held[i].row);
    if (!cut) continue;
    Write(held, from, i);
    from = i;
  }
}

void Forget(MemoryEvent e) {
  // After these events the work the rows belonged to is gone, so writing them would put them into
  // other work; on the remaining events it is still open and they are written.
  if (e == MemoryEvent::WorkDropped || e == MemoryEvent::NewConnection || e == MemoryEvent::ProcessReset)
    g_memory.held.clear();
  else
    Flush();
  if (e == MemoryEvent::ProcessReset) g_memory = PostingMemory{};
}

// Room for a posting of the kind: the rows of another kind go first.
db::Session& Hold(Kind kind) {
  db::Session& s = db::Db();
  if (!g_memory.held.empty() && (s.workDropped() != g_memory.dropped || s.schema() != g_memory.schema))
    g_memory.held.clear();
  // Must come before the new kind is stored, because Flush chooses its statement by the kind in
  // g_memory.
  if (!g_memory.held.empty() && g_memory.kind != kind) Flush();
  g_memory.kind = kind;
  if (g_memory.held.empty()) {
    db::SetBeforeCommitHook(&FlushPostingMemory);
    db::SetBeforeStatementHook("Nek331Zkb", &FlushPostingMemory);
    g_memory.dropped = s.workDropped();
    g_memory.schema = s.schema();
  }
  return s;
}

}  // namespace

// Makes the same tests as Flush, so rows that Flush would discard do not count as held.
bool PostingMemoryHoldsWrite() {
  return !g_memory.held.empty() && db::HasDb() && db::Db().workDropped() == g_memory.dropped &&
         db::Db().schema() == g_memory.schema;
}

void FlushPostingMemory() { Flush(); }

void SetPostingMemoryOn(bool on) {
  // Written first, so that no row stays behind when later postings go straight to the database.
  Flush();
  g_memory.on = on;
}

int32_t MemoWriteNek331Zkb(const ZkbSatz* zkb, const FailureReport& report) {
  // A day number that is no date fails the statement unsent: it runs.
  if (!g_memory.on || !db::HasDb() || !IsValidDate(zkb->Dtm)) return SQLWriteNek331Zkb(zkb);
  db::Session& s = Hold(Kind::kAdd);
  g_memory.held.push_back(Posting{*zkb, db::Sysdate(), report});
  // Error reports read the session's last status, so it is set as a successful statement would
  // leave it.
  s.SetLast(db::kOk, "");
  return 1;
}

// Shares the held list with the added postings by copying the sum into a ZkbSatz; SumOf turns it
// back for the single inserts. Success is db::kOk here, not 1.
int32_t MemoInsertNek331ZkbSum(const SalBerSatz* sum, const FailureReport& report) {
  if (!g_memory.on || !db::HasDb() || !IsValidDate(sum->Dtm)) return SQLNek331ZkbIns(sum);
  db::Session& s = Hold(Kind::kSum);
  ZkbSatz z;
  z.Pnr = sum->Pnr;
  z.Ztr = sum->Ztr;
  z.Dtm = sum->Dtm;
  z.Kst = sum->Kst;
  z.Ktr = sum->Ktr;
  z.Krt = sum->Krt;
  z.Zkt = sum->Zkt;
  z.Std = sum->Std;
  z.Tge = sum->Tge;
  z.Stg = sum->Stg;
  z.Sto = sum->Sto;
  g_memory.held.push_back(Posting{z, db::Sysdate(), report});
  s.SetLast(db::kOk, "");
  return db::kOk;
}

namespace {
[[maybe_unused]] const bool kRegistered =
    RegisterMemory({"postings",
                    Bit(MemoryEvent::RequestStart) | Bit(MemoryEvent::SchemaSwitch) | Bit(MemoryEvent::PersonStart) |
                        Bit(MemoryEvent::WorkDropped) | Bit(MemoryEvent::NewConnection),
                    &Forget, &SetPostingMemoryOn});
}  // namespace

}  // namespace qel
