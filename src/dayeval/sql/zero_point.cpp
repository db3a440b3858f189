/*
 * Reads the model settings, counters and balance values of a person's day and writes two of them
 * back to Nek327Tag. Unlike routines that reduce the result to yes or no, these return the
 * database code, and the outputs are set even when a read fails, so the code must be checked
 * before a 0 is taken as a stored value. Balance values sit in numbered columns; their statements
 * are built once per slot and run through a shared cursor.
 */
#include "dayeval/sql/zero_point.h"

#include <array>
#include <string>

#include "common/civil_date.h"
#include "dayeval/sql/balance_slot.h"
#include "db/runtime.h"
#include "db/sql.h"

namespace qel {
namespace {

using db::Sql;

// One cursor for each of the two slot readers, shared by all their calls; ReadSlot opens and
// closes it within a single call.
db::Cursor curNpkSel320QelVt, curAmpSel320QelVt;

using SlotTexts = std::array<std::string, kBalanceSlots>;

// A column name cannot be a bind value, so each slot gets its own statement text. Index 0 with
// balance gives coalesce(QelVt1, 0) + coalesce(QelSa1, 0); the coalesce on each part keeps one
// NULL from wiping out the sum.
SlotTexts MakeTexts(const char* head, bool withBalance) {
  SlotTexts t;
  for (int i = 0; i < kBalanceSlots; ++i) {
    std::string n = std::to_string(i + 1);
    std::string value = "coalesce(QelVt" + n + ", 0)";
    if (withBalance) value += " + coalesce(QelSa" + n + ", 0)";
    t[i] = std::string(head) + value +
           " from Nek320Qel where QelPnr = :1 and QelZtr = 1 and QelDtm >= :2 and QelDtm < :3";
  }
  return t;
}

// The first row of the slot's value, through the routine's one-row cursor.
int32_t ReadSlot(const SlotTexts& texts, db::Cursor& cur, const char* routine, const char* pnr, int32_t date,
                 int32_t saldoNr, int32_t* value) {
  *value = 0;
  BalanceSlot slot;
  // A balance number without a slot ends here with value 0, before it can be used as an index into
  // texts.
  if (!ToBalanceSlot(saldoNr, &slot)) return db::kInvalidIdentifier;
  const std::string& text = texts[SlotIndex(slot)];
  if (!db::CheckRuntimeLength(text, routine)) return db::kInvalidIdentifier;
  int32_t v = 0;
  // Fetches only after a successful open, but closes the cursor on either path so that the next
  // call finds it free.
  int32_t rc = Sql(text.c_str()).in(pnr).inDay(date).out(v).open(cur);
  if (rc == db::kOk) rc = cur.fetch({db::To(v)});
  cur.close();
  *value = v;
  return rc;
}

}  // namespace

// Finds the model through the day's assignment, so a day without an assignment row or with an
// unknown ZtgBsd yields no row. The lower level leaves out the Nk and Ns columns, which then keep
// their initial values.
int32_t SQLReadNek150BsdNPK(const char* pnr, int32_t date, BsdNpkSatz* bsd) {
  BsdNpkSatz r;
  int32_t rc = db::WithFallback("Nek150Bsd.npk", 1, [&](int level) {
    r = BsdNpkSatz{};
    if (level >= 1)
      return Sql("select BsdNpk, BsdNpb, BsdZkn, BsdTgn, BsdAmp, BsdGrv, BsdGrb, BsdGev, BsdGeb, "
                 "BsdNk1, BsdNs1, BsdNk2, BsdNs2, BsdNk3, BsdNs3 from Nek329Ztg join Nek150Bsd on BsdNum = ZtgBsd "
                 "where ZtgPnr = :1 and ZtgVon >= :2 and ZtgVon < :3")
          .in(pnr)
          .inDay(date)
          .out(r.Npk)
          .out(r.Npb)
          .out(r.Zkn)
          .out(r.Tgn)
          .out(r.Amp)
          .out(r.Grv)
          .out(r.Grb)
          .out(r.Gev)
          .out(r.Geb)
          .out(r.Nk1)
          .out(r.Ns1)
          .out(r.Nk2)
          .out(r.Ns2)
          .out(r.Nk3)
          .out(r.Ns3)
          .one();
    return Sql("select BsdNpk, BsdNpb, BsdZkn, BsdTgn, BsdAmp, BsdGrv, BsdGrb, BsdGev, BsdGeb "
               "from Nek329Ztg join Nek150Bsd on BsdNum = ZtgBsd where ZtgPnr = :1 and ZtgVon >= :2 and ZtgVon < :3")
        .in(pnr)
        .inDay(date)
        .out(r.Npk)
        .out(r.Npb)
        .out(r.Zkn)
        .out(r.Tgn)
        .out(r.Amp)
        .out(r.Grv)
        .out(r.Grb)
        .out(r.Gev)
        .out(r.Geb)
        .one();
  });
  *bsd = r;
  return rc;
}

// A NULL counter and a missing row both give count 0; only the return code tells them apart.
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

// The texts are static and built on the first call; later calls only pick one. This variant reads
// QelVt alone.
int32_t SQLReadNek320QelNpk(const char* pnr, int32_t date, int32_t saldoNr, int32_t* value) {
  static const SlotTexts texts = MakeTexts("select ", false);
  return ReadSlot(texts, curNpkSel320QelVt, "SQLReadNek320QelNpk", pnr, date, saldoNr, value);
}

int32_t SQLReadNek327TagNpk(const char* pnr, int32_t date, int32_t* count) {
  *count = 0;
  // Reads the row of the day before: the range runs from date - 1 up to, but not including, date.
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

// Same path as SQLReadNek320QelNpk, but the value is the sum of QelVt and QelSa of the slot.
int32_t SQLReadNek320QelAmp(const char* pnr, int32_t date, int32_t saldoNr, int32_t* value) {
  static const SlotTexts texts = MakeTexts("select ", true);
  return ReadSlot(texts, curAmpSel320QelVt, "SQLReadNek320QelAmp", pnr, date, saldoNr, value);
}

// Writes to the row of date itself, so the count stored here is what SQLReadNek327TagNpk returns
// when asked for the following day.
int32_t SQLUpdateNek327TagNpkAmp(const char* pnr, int32_t date, int32_t count, int32_t amp) {
  return Sql("update Nek327Tag set TagNpk = :1, TagAmp = :2 where TagPnr = :3 and TagTag >= :4 and TagTag < :5")
      .in(count)
      .in(amp)
      .in(pnr)
      .inDay(date)
      .exec();
}

}  // namespace qel
