/*
 * Delivers one frame per day from a cursor whose joins can repeat a day. The fetch reads ahead
 * until the date changes and keeps that first foreign row in pending for the next call. pending,
 * its flag and the cursor are shared by open, fetch and close, so one range is walked at a time.
 */
#include "sql/period/day_frames.h"

#include "common/civil_date.h"
#include "db/sql.h"

namespace qel {
namespace {

using db::Sql;

db::Cursor curFrames;
DayFrame pending;  // the first row of the next day, read ahead
bool havePending = false;

std::vector<db::Dest> Dests(DayFrame& f) {
  return {db::ToDate(f.Dtm), db::To(f.TagRc),   db::To(f.Uhr),     db::To(f.End),
          db::To(f.AzvRc),   db::To(f.Azv.Mav), db::To(f.Azv.Mab), db::To(f.Azv.Glv),
          db::To(f.Azv.Glb), db::To(f.Azv.Zpz), db::To(f.Azv.Zgs), db::To(f.GazRc),
          db::To(f.GazMav),  db::To(f.GazMab),  db::To(f.GazGlv),  db::To(f.GazGlb)};
}

int32_t FetchRow(DayFrame* f) {
  DayFrame r;
  int32_t rc = curFrames.fetch(Dests(r));
  if (rc == db::kOk) *f = r;
  return rc;
}

}  // namespace

int32_t SQLOpenNek329ZtgFrames(const char* pnr, int32_t from, int32_t to) {
  // A row read ahead for an earlier range must not come out as the first day of this one.
  havePending = false;
  DayFrame shape;
  // The order of the case branches decides the status. For shift and personal working time several
  // rows are tested first, then a missing row, then NULL columns, so a day with two shift versions
  // gives -1422 even if one lacks a value.
  Sql q(
      "select z.ZtgVon,"
      " case when t.TagPnr is null then 1403 when t.TagUhr is null or t.TagEnd is null then -1405 else 0 end,"
      " to_char(t.TagUhr, 'hh24mi'), to_char(t.TagEnd, 'hh24mi'),"
      " case when (select count(*) from Nek140Azv v2 join Nek141Azp p2 on p2.AzpNum = v2.AzvAzp"
      " where v2.AzvNum = z.ZtgAzt and v2.AzvGvo <= z.ZtgVon and (v2.AzvGbi >= z.ZtgVon or v2.AzvGbi is null)) > 1"
      " then -1422 when a.AzvNum is null then 1403"
      " when a.AzvMav is null or a.AzvMab is null or a.AzvGlv is null or a.AzvGlb is null then -1405 else 0 end,"
      " a.AzvMav, a.AzvMab, a.AzvGlv, a.AzvGlb, a.AzvZpz, a.AzpZgs,"
      " case when (select count(*) from Nek322Gaz g2 where g2.GazPnr = z.ZtgPnr and g2.GazDtm = z.ZtgVon) > 1"
      " then -1422 when g.GazPnr is null then 1403"
      " when g.GazMav is null or g.GazMab is null or g.GazGlv is null or g.GazGlb is null then -1405 else 0 end,"
      " g.GazMav, g.GazMab, g.GazGlv, g.GazGlb"
      " from Nek329Ztg z"
      " left join Nek327Tag t on t.TagPnr = z.ZtgPnr and t.TagTag = z.ZtgVon"
      " left join (select v.AzvNum, v.AzvGvo, v.AzvGbi, v.AzvMav, v.AzvMab, v.AzvGlv, v.AzvGlb, v.AzvZpz,"
      " p.AzpZgs from Nek140Azv v join Nek141Azp p on p.AzpNum = v.AzvAzp) a"
      " on a.AzvNum = z.ZtgAzt and a.AzvGvo <= z.ZtgVon and (a.AzvGbi >= z.ZtgVon or a.AzvGbi is null)"
      " left join Nek322Gaz g on g.GazPnr = z.ZtgPnr and g.GazDtm = z.ZtgVon"
      " where z.ZtgPnr = :1 and z.ZtgVon >= :2 and z.ZtgVon < :3"
      " order by z.ZtgVon");
  q.in(pnr).inDate(from).inDate(AddDays(to, 1));
  for (const db::Dest& d : Dests(shape)) q.out(d);
  return q.open(curFrames);
}

// For rows of days 1, 1, 2 the first call takes day 1, skips its repeat and stores day 2 in
// pending; the second call starts from pending without a fetch.
int32_t SQLFetchNek329ZtgFrames(DayFrame* frame) {
  DayFrame f;
  int32_t rc = db::kOk;
  if (havePending) {
    f = pending;
    havePending = false;
  } else {
    rc = FetchRow(&f);
  }
  if (rc != db::kOk) return rc;
  // Several shift versions or personal working times repeat the day; the
  // statuses already say so, the repeats carry nothing more.
  DayFrame next;
  // The loop also ends when no further row comes. The day in hand is still returned, and with
  // havePending false the next call goes back to the cursor.
  while (FetchRow(&next) == db::kOk) {
    if (next.Dtm != f.Dtm) {
      pending = next;
      havePending = true;
      break;
    }
  }
  *frame = f;
  return db::kOk;
}

int32_t SQLCloseNek329ZtgFrames() {
  havePending = false;
  curFrames.close();
  return db::kOk;
}

}  // namespace qel
