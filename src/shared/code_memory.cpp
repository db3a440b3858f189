/*
 * Puts the master data memory in front of the readers for codes, models and texts. Most wrappers
 * only pair a key with a reader and the judge that fits its return convention: TruthAnswer,
 * StatusAnswer or a local one. MemoReadNek150BsdNPK goes further and replaces a join by two
 * remembered steps, the person's model code for the day and then the model itself.
 * MemoNoStandbyLines remembers one fact about a whole table to spare a statement per day.
 */
#include "shared/code_memory.h"

#include <array>
#include <cstring>

#include "common/civil_date.h"
#include "shared/day_memory.h"
#include "shared/luall_sql.h"
#include "shared/master_data_memory.h"
#include "shared/sql_hlp.h"
#include "sql/balance/period_lookups_sql.h"
#include "sql/dayeval/day_postings.h"
#include "sql/dayeval/standby.h"
#include "sql/dayeval/zero_point.h"
#include "sql/period/reconciliation_sql.h"

namespace qel {
namespace {

// A reader's integer outputs, copied back to the caller by the wrapper.
template <std::size_t N>
using Ints = std::array<int32_t, N>;

}  // namespace

int32_t MemoReadNek131Fcd(const char* fcd, FcdSatz* rec) {
  return Remembered(
      MemoKey("Nek131Fcd", fcd), rec, [&](FcdSatz* r) { return SQLReadNek131Fcd(fcd, r); }, TruthAnswer);
}

int32_t MemoGetZktSaldoNr(const char* zkt, int32_t* snr) {
  // A number outside 1 to 7 answers 0 after a successful statement.
  return Remembered(
      MemoKey("Nek130Zkt.saldo", zkt), snr, [&](int32_t* n) { return SQLGetZktSaldoNr(zkt, n); },
      [](int32_t rc, int32_t last) {
        // A return other than 1 is kept only when the last status shows that the statement itself
        // ran without error; the caller's number then stays as it was.
        return rc == 1 ? Kept::Written : last == db::kOk || last == db::kNoData ? Kept::Untouched : Kept::No;
      });
}

// Three readers take the same zkt, so each has its own key name; sharing one would mix up their
// answers.
int32_t MemoReadNek130ZktSnr(const char* zkt, int32_t* saldoNr) {
  return Remembered(
      MemoKey("Nek130Zkt.snr", zkt), saldoNr, [&](int32_t* n) { return SQLReadNek130ZktSnr(zkt, n); }, TruthAnswer);
}

int32_t MemoReadNek130ZktSnrAbg(const char* zkt, int32_t* snr) {
  return Remembered(
      MemoKey("Nek130Zkt.abg", zkt), snr, [&](int32_t* n) { return SQLReadNek130ZktSnrAbg(zkt, n); }, StatusAnswer);
}

int32_t MemoReadNek156Jaz(const char* jazMod, int32_t datum, JazSatz* rec) {
  return Remembered(
      MemoKey("Nek156Jaz", jazMod, datum), rec, [&](JazSatz* r) { return SQLReadNek156Jaz(jazMod, datum, r); },
      StatusAnswer);
}

int32_t MemoReadNek151Vr1Fhl(const char* vra, const char* ttp, char* fhl) {
  // Room for five characters and the terminator. The caller's buffer is written only on kOk and
  // must hold as much.
  std::array<char, 6> text{};
  const int32_t rc = Remembered(
      MemoKey("Nek151Vr1.fhl", vra, ttp), &text,
      [&](std::array<char, 6>* t) { return SQLReadNek151Vr1Fhl(vra, ttp, t->data()); }, StatusAnswer);
  if (rc == db::kOk) std::strcpy(fhl, text.data());
  return rc;
}

int32_t MemoReadNek150BsdWoa(const char* bsd, int32_t* zfm, int32_t* woa) {
  // The outputs go through a local array, so the caller's values change only when the result is
  // kOk.
  Ints<2> o{};
  const int32_t rc = Remembered(
      MemoKey("Nek150Bsd.woa", bsd), &o, [&](Ints<2>* v) { return SQLReadNek150BsdWoa(bsd, &(*v)[0], &(*v)[1]); },
      StatusAnswer);
  if (rc == db::kOk) {
    *zfm = o[0];
    *woa = o[1];
  }
  return rc;
}

// The output order differs from MemoReadNek150BsdWoa: woa comes first here, zfm there.
int32_t MemoReadNek150BsdAbg(const char* bsd, int32_t* woa, int32_t* zfm, int32_t* nmv) {
  Ints<3> o{};
  const int32_t rc = Remembered(
      MemoKey("Nek150Bsd.abg", bsd), &o,
      [&](Ints<3>* v) { return SQLReadNek150BsdAbg(bsd, &(*v)[0], &(*v)[1], &(*v)[2]); }, StatusAnswer);
  if (rc == db::kOk) {
    *woa = o[0];
    *zfm = o[1];
    *nmv = o[2];
  }
  return rc;
}

// Without a database or with the memory off, the original join runs. Otherwise the result depends
// on what is held of the person's model code for that day, and the join is still sent whenever
// that is unknown.
int32_t MemoReadNek150BsdNPK(const char* pnr, int32_t date, BsdNpkSatz* bsd) {
  if (!db::HasDb() || !Memory().on) return SQLReadNek150BsdNPK(pnr, date, bsd);
  constexpr const char* kReader = "Nek150Bsd.npk";
  // The join fails on missing columns whatever the day holds: a day without
  // a model is a plain "no row" only once the statement ran at this level.
  auto ran = [&] { return MemoKey("Nek150Bsd.npk.ran", db::Db().Level(kReader, 1)); };
  // These three codes prove that the statement executed, whatever it found. Any other code leaves
  // no mark, so a failing join is sent again and its error reaches the caller.
  auto noteRan = [&](int32_t rc) {
    if (rc == db::kOk || rc == db::kNoData || rc == db::kTooManyRows) Memory().answers.try_emplace(ran());
    return rc;
  };
  std::string code;
  switch (MemoHeldModelCode(pnr, date, &code)) {
    case HeldModelCode::Unknown: return noteRan(SQLReadNek150BsdNPK(pnr, date, bsd));
    case HeldModelCode::NoRow:
    case HeldModelCode::Null:  // joins no model
      if (!Memory().answers.count(ran())) return noteRan(SQLReadNek150BsdNPK(pnr, date, bsd));
      *bsd = BsdNpkSatz{};
      db::Db().SetLast(db::kNoData, "no data found");
      return db::kNoData;
    case HeldModelCode::Code: break;
  }
  // An empty code joins a model stored with an empty number, if there is one.
  BsdNpkSatz r;
  const int32_t rc = Remembered(
      MemoKey(kReader, code.c_str(), db::Db().Level(kReader, 1)), &r,
      [&](BsdNpkSatz* out) { return noteRan(SQLReadNek150BsdNpkModel(code.c_str(), out)); }, StatusAnswer);
  *bsd = r;
  // The record is replaced on every result, also when the model read fails; the caller's earlier
  // contents do not survive.
  return rc;
}

// True means that the table holds no lines at all, so the day's statement can be skipped. False
// only means that the caller has to ask for the day itself.
bool MemoNoStandbyLines(int32_t datum) {
  // A day that is no calendar date fails the day's statement unsent.
  if (!IsValidDate(datum)) return false;
  int32_t none = 0;
  Remembered(
      MemoKey("Nek157Bm1.any"), &none,
      [](int32_t* n) {
        // The existence check takes no date, so one answer serves every day. Both outcomes are
        // kept: kNoData sets 1, kOk sets 0.
        const int32_t rc = SQLExistsNek157Bm1Lines();
        *n = rc == db::kNoData;
        return rc;
      },
      [](int32_t rc, int32_t) { return rc == db::kOk || rc == db::kNoData ? Kept::Written : Kept::No; });
  // A failed check leaves 0 here and so answers false, which sends the caller to the day's own
  // statement.
  if (none != 1) return false;
  db::Db().SetLast(db::kOk, "");  // as the day's statement would have left it
  return true;
}

int32_t MemoReadNek102Whl(int32_t nr, Fixed<256>* text) {
  return Remembered(
      MemoKey("Nek102Whl", nr), text, [&](Fixed<256>* t) { return SQLReadNek102Whl(nr, t); }, StatusAnswer);
}

}  // namespace qel
