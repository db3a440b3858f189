/*
 * Reads the figures for zero-point and traffic-light control and writes the two results into the
 * day record. The slot readers share ReadSlot and differ in their statement texts and cursors. The
 * settings readers share ReadNpk, which runs the statement for the column level that
 * db::WithFallback passes in. Texts put together at run time are function-local statics, built on
 * the first call and reused after that.
 */
#include "sql/dayeval/zero_point.h"

#include <array>
#include <string>

#include "common/civil_date.h"
#include "db/runtime.h"
#include "db/sql.h"
#include "sql/dayeval/balance_slot.h"

namespace qel {
namespace {

using db::Sql;

db::Cursor curNpkSel320QelVt, curAmpSel320QelVt;

using SlotTexts = std::array<std::string, kBalanceSlots>;

// Builds one statement per slot, because a column name can't be a bind variable. Index 0 with the
// balance selects coalesce(QelVt1, 0) + coalesce(QelSa1, 0); each column has its own coalesce, so
// a NULL in one doesn't wipe out the other.
SlotTexts MakeTexts(const char* head, bool withBalance) {
  SlotTexts t;
  for (int i = 0; i < kBalanceSlots; ++i) {
    std::string n = std::to_string(i + 1);
    std::string value = "coalesce(QelVt" + n + ", 0)";
    if (withBalance) value += " + coalesce(QelSa" + n + ", 0)";
    t[i] =
        std::string(head) + value + " from Nek320Qel where QelPnr = :1 and QelZtr = 1 and QelDtm >= :2 and QelDtm < :3";
  }
  return t;
}

// The first row of the slot's value, through the routine's one-row cursor.
int32_t ReadSlot(const SlotTexts& texts, db::Cursor& cur, const char* routine, const char* pnr, int32_t date,
                 int32_t saldoNr, int32_t* value) {
  *value = 0;
  BalanceSlot slot;
  // The number is turned into a slot before it is used as an index, so a number outside the range
  // never reaches the array.
  if (!ToBalanceSlot(saldoNr, &slot)) return db::kInvalidIdentifier;
  const std::string& text = texts[SlotIndex(slot)];
  if (!db::CheckRuntimeLength(text, routine)) return db::kInvalidIdentifier;
  int32_t v = 0;
  int32_t rc = Sql(text.c_str()).in(pnr).inDay(date).out(v).open(cur);
  if (rc == db::kOk) rc = cur.fetch({db::To(v)});
  // The cursor is closed whether the open or the fetch failed or a row came, which leaves it free
  // for the next call. Without a row v is still 0.
  cur.close();
  *value = v;
  return rc;
}

// The model's settings through one of two statements, each given at the
// oldest (0) and the newest column level (1); the level is the same for the
// join and for the model alone.
constexpr const char* kNpkOldest = "select BsdNpk, BsdNpb, BsdZkn, BsdTgn, BsdAmp, BsdGrv, BsdGrb, BsdGev, BsdGeb ";
// The three limits are selected as account, then value (BsdNk1, BsdNs1), the reverse of their
// order in BsdNpkSatz. The out calls in ReadNpk follow this list, so a new column has to go into
// both at the same place.
constexpr const char* kNpkNewest =
    "select BsdNpk, BsdNpb, BsdZkn, BsdTgn, BsdAmp, BsdGrv, BsdGrb, BsdGev, BsdGeb, "
    "BsdNk1, BsdNs1, BsdNk2, BsdNs2, BsdNk3, BsdNs3 ";

// bind fills the placeholders of the where clause, which differ between the day assignment and the
// model; the selected columns are the same for both.
template <class Bind>
int32_t ReadNpk(const std::array<std::string, 2>& texts, Bind bind, BsdNpkSatz* bsd) {
  BsdNpkSatz r;
  int32_t rc = db::WithFallback("Nek150Bsd.npk", 1, [&](int level) {
    // The lambda can run more than once, so the record starts fresh each time and keeps nothing
    // from an attempt at another level.
    r = BsdNpkSatz{};
    Sql q(texts[level >= 1 ? 1 : 0].c_str());
    bind(q);
    q.out(r.Npk).out(r.Npb).out(r.Zkn).out(r.Tgn).out(r.Amp).out(r.Grv).out(r.Grb).out(r.Gev).out(r.Geb);
    if (level >= 1) q.out(r.Nk1).out(r.Ns1).out(r.Nk2).out(r.Ns2).out(r.Nk3).out(r.Ns3);
    return q.one();
  });
  *bsd = r;
  return rc;
}

// Index 0 holds the oldest column level and index 1 the newest, as ReadNpk picks them.
std::array<std::string, 2> NpkTexts(const char* rest) {
  return {std::string(kNpkOldest) + rest, std::string(kNpkNewest) + rest};
}

}  // namespace

int32_t SQLReadNek150BsdNPK(const char* pnr, int32_t date, BsdNpkSatz* bsd) {
  static const std::array<std::string, 2> kTexts =
      NpkTexts("from Nek329Ztg join Nek150Bsd on BsdNum = ZtgBsd where ZtgPnr = :1 and ZtgVon >= :2 and ZtgVon < :3");
  return ReadNpk(
      kTexts, [&](Sql& q) { q.in(pnr).inDay(date); }, bsd);
}

int32_t SQLReadNek150BsdNpkModel(const char* bsd, BsdNpkSatz* rec) {
  static const std::array<std::string, 2> kTexts = NpkTexts("from Nek150Bsd where BsdNum = :1");
  return ReadNpk(
      kTexts, [&](Sql& q) { q.in(bsd); }, rec);
}

// A NULL count and a missing row both give 0; only the status tells them apart.
int32_t SQLReadNek320QelNaf(const char* pnr, int32_t date, int32_t* count) {
  *count = 0;
  int32_t n = 0;
  int32_t rc = Sql("select coalesce(QelNaf, 0) from Nek320Qel where QelPnr = :1 and QelZtr = 1 "
                   "and QelDtm >= :2 and QelDtm < :3")
                   .in(pnr)
                   .inDay(date)
                   .out(n)
                   .one();
  *count = n;
  return rc;
}

int32_t SQLReadNek320SvtNpk(const char* pnr, int32_t date, int32_t* count, int32_t* useCount) {
  *count = 0;
  *useCount = 0;
  int32_t n = 0, u = 0;
  int32_t rc = Sql("select coalesce(SvtNpk, 0), coalesce(SvtUnp, 0) from Nek320Svt where SvtPnr = :1 "
                   "and SvtDtm >= :2 and SvtDtm < :3")
                   .in(pnr)
                   .inDay(date)
                   .out(n)
                   .out(u)
                   .one();
  *count = n;
  *useCount = u;
  return rc;
}

int32_t SQLReadNek320QelNpk(const char* pnr, int32_t date, int32_t saldoNr, int32_t* value) {
  static const SlotTexts texts = MakeTexts("select ", false);
  return ReadSlot(texts, curNpkSel320QelVt, "SQLReadNek320QelNpk", pnr, date, saldoNr, value);
}

int32_t SQLReadNek327TagNpk(const char* pnr, int32_t date, int32_t* count) {
  *count = 0;
  // The range from the day before up to date covers just that one day: for 20240301 it runs from
  // 20240229 and stops before 20240301.
  int32_t before = AddDays(date, -1);
  int32_t n = 0;
  int32_t rc = Sql("select coalesce(TagNpk, 0) from Nek327Tag where TagPnr = :1 and TagTag >= :2 and TagTag < :3")
                   .in(pnr)
                   .inDate(before)
                   .inDate(date)
                   .out(n)
                   .one();
  *count = n;
  return rc;
}

int32_t SQLReadNek320QelAmp(const char* pnr, int32_t date, int32_t saldoNr, int32_t* value) {
  // The flag adds the slot's balance to its carried value, where SQLReadNek320QelNpk takes the
  // carried value alone.
  static const SlotTexts texts = MakeTexts("select ", true);
  return ReadSlot(texts, curAmpSel320QelVt, "SQLReadNek320QelAmp", pnr, date, saldoNr, value);
}

// Both results go into the row in one statement, so they can't be stored one without the other.
// The binds follow the placeholder numbers, with inDay filling :4 and :5.
int32_t SQLUpdateNek327TagNpkAmp(const char* pnr, int32_t date, int32_t count, int32_t amp) {
  return Sql("update Nek327Tag set TagNpk = :1, TagAmp = :2 where TagPnr = :3 and TagTag >= :4 and TagTag < :5")
      .in(count)
      .in(amp)
      .in(pnr)
      .inDay(date)
      .exec();
}

}  // namespace qel
