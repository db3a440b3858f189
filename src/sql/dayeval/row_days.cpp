/*
 * Collects in one round trip the days on which a person has rows in seven tables, so the caller
 * can tell per day which kinds of row exist. A single union statement tags each row with a kind
 * number, and the fetch loop turns the number into a RowKind and appends one RowDay per result
 * row. The statement has no order by, so the caller must not rely on the order of the list.
 */
#include "sql/dayeval/row_days.h"

#include <utility>

#include "db/sql.h"

namespace qel {

int32_t SQLReadRowDays(const char* pnr, int32_t first, int32_t last, std::vector<RowDay>* days) {
  days->clear();
  db::Cursor c;
  int32_t kind = 0, day = 0;
  std::string a, b;
  // Plain union drops duplicates: two Nek331Zka rows on 20240305 arrive as one row (1, 20240305).
  // In the Nek328Bup branch the two texts count too, so pairs of one day with different times stay
  // separate. Each branch takes three placeholders, :1 to :21 in all, and the binds below must
  // keep that order.
  int32_t rc = db::Sql(
                   "select 1, cast(to_char(ZkaDtm, 'yyyymmdd') as integer), '', '' from Nek331Zka "
                   "where ZkaPnr = :1 and ZkaDtm >= :2 and ZkaDtm < :3 "
                   "union select 2, cast(to_char(ZknDtm, 'yyyymmdd') as integer), '', '' from Nek331Zkn "
                   "where ZknPnr = :4 and ZknDtm >= :5 and ZknDtm < :6 "
                   "union select 3, cast(to_char(Sv2Dtm, 'yyyymmdd') as integer), '', '' from Nek320Sv2 "
                   "where Sv2Pnr = :7 and Sv2Dtm >= :8 and Sv2Dtm < :9 "
                   "union select 4, cast(to_char(BchVon, 'yyyymmdd') as integer), '', '' from Nek321Bch "
                   "where BchPnr = :10 and BchVon >= :11 and BchVon < :12 and BchFkt = 29 "
                   "union select case QelZtr when 1 then 5 when 2 then 8 else 9 end, "
                   "cast(to_char(QelDtm, 'yyyymmdd') as integer), '', '' from Nek320Qel "
                   "where QelPnr = :13 and QelZtr in (1, 2, 3) and QelDtm >= :14 and QelDtm < :15 "
                   "union select 6, cast(to_char(BupVon, 'yyyymmdd') as integer), "
                   "to_char(BupVon, 'yyyymmdd') || to_char(BupUhr, 'hh24mi'), "
                   "to_char(BupBis, 'yyyymmdd') || to_char(BupEnd, 'hh24mi') from Nek328Bup "
                   "where BupPnr = :16 and BupVon >= :17 and BupVon < :18 "
                   "union select case ZkbZtr when 1 then 7 when 2 then 10 else 11 end, "
                   "cast(to_char(ZkbDtm, 'yyyymmdd') as integer), '', '' from Nek331Zkb "
                   "where ZkbPnr = :19 and ZkbZtr in (1, 2, 3) and ZkbDtm >= :20 and ZkbDtm < :21")
                   .in(pnr)
                   .inDays(first, last)
                   .in(pnr)
                   .inDays(first, last)
                   .in(pnr)
                   .inDays(first, last)
                   .in(pnr)
                   .inDays(first, last)
                   .in(pnr)
                   .inDays(first, last)
                   .in(pnr)
                   .inDays(first, last)
                   .in(pnr)
                   .inDays(first, last)
                   .out(kind)
                   .out(day)
                   .out(db::ToText(a))
                   .out(db::ToText(b))
                   .open(c);
  if (rc != db::kOk) return rc;
  for (;;) {
    RowDay r;
    rc = c.fetch({db::To(kind), db::To(day), db::ToText(r.start), db::ToText(r.end)});
    if (rc == db::kNoData) return db::kOk;
    // Rows read before the failure stay in the list, so the status has to be checked before the
    // list is used.
    if (rc != db::kOk) return rc;
    // The cast is unchecked: the numbers in the statement, such as 8 for QelZtr 2, must match the
    // enum.
    r.kind = static_cast<RowKind>(kind);
    r.day = day;
    days->push_back(std::move(r));
  }
}

}  // namespace qel
