/*
 * Runs single statements for balance-only requests and for the protocol of cancelled day notes.
 * The row in Nek320Sal is found by the person alone, so it has to be inserted or reset before
 * SQLUpdateNek320SalSa adds minutes to its columns.
 */
#include "sql/dayeval/balance_only.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "db/families.h"
#include "db/runtime.h"
#include "db/sql.h"
#include "sql/dayeval/balance_slot.h"

namespace qel {
namespace {

using db::Ind;
using db::Sql;

// "HHMM" read as the number hhmm; an empty text is 0.
int32_t MinutesOfUhr(const BchSatz* bch) {
  int32_t v = std::atoi(bch->BchUhr.c_str());
  // "0730" is read as 730, which gives 7 * 60 + 30 = 450.
  return v / 100 * 60 + v % 100;
}

// The order must follow the slot numbers: SlotIndex turns slot 3 into index 2, which is SalSa3.
constexpr const char* kSalColumns[kBalanceSlots] = {"SalSa1", "SalSa2", "SalSa3", "SalSa4",
                                                    "SalSa5", "SalSa6", "SalSa7"};

}  // namespace

int32_t SQLUpdateNek320QelSo2(const char* pnr, int32_t day) {
  int32_t rc = Sql("update Nek320Qel set QelSo2 = QelSa2, QelVo2 = QelVt2 where QelPnr = :1 and QelDtm = :2")
                   .in(pnr)
                   .inDate(day)
                   .exec();
  if (db::IsRead(rc)) return 0;
  if (rc == db::kNoData) return db::kNoData;
  return db::kFailed;
}

int32_t SQLInsertNek320Sal(const BchSatz* bch) {
  return Sql("insert into Nek320Sal (SalPnr, SalDtm, SalMin) values (:1, :2, :3)")
      .in(bch->BchPnr)
      .in(bch->BchVon)
      .in(MinutesOfUhr(bch))
      .exec();
}

// The former date and time of the person's row are overwritten, not looked for.
int32_t SQLUpdateNek320Sal(const BchSatz* bch) {
  return Sql("update Nek320Sal set SalDtm = :1, SalMin = :2, SalSa1 = 0, SalSa2 = 0, SalSa3 = 0, SalSa4 = 0, "
             "SalSa5 = 0, SalSa6 = 0, SalSa7 = 0 where SalPnr = :3")
      .in(bch->BchVon)
      .in(MinutesOfUhr(bch))
      .in(bch->BchPnr)
      .exec();
}

int32_t SQLUpdateNek320SalSa(const char* pnr, int32_t n, int32_t minutes) {
  BalanceSlot slot;
  // A column name cannot be bound like a value, so it becomes part of the text; the check keeps
  // the index within the table.
  if (!ToBalanceSlot(n, &slot)) return -1;
  const char* col = kSalColumns[SlotIndex(slot)];
  std::string text = "update Nek320Sal set ";
  text += col;
  // Without coalesce the sum would stay NULL on a row fresh from the insert.
  text += " = coalesce(";
  text += col;
  text += ", 0) + :1 where SalPnr = :2";
  if (!db::CheckRuntimeLength(text, "SQLUpdateNek320SalSa")) return -1;
  return Sql(std::move(text)).in(minutes).in(pnr).exec();
}

int32_t SQLReadNek382BvfKey(const char* pnr, int32_t day, char* key) {
  // A row counts when its validity contains the day.
  Fixed<14> k;
  int32_t rc = Sql("select BVFKEY from Nek382BVF where BVFPNR = :1 and BVFVON <= :2 and BVFBIS >= :3")
                   .in(pnr)
                   .inDate(day)
                   .inDate(day)
                   .out(k, Ind::Without)
                   .one();
  // The extra byte is the terminating zero.
  if (rc == db::kOk) std::memcpy(key, k.c_str(), k.size() + 1);
  return rc;
}

int32_t SQLInsertNek382Prt(const char* key, const char* stamp, const char* name, int32_t kind, int32_t textNo) {
  return Sql("insert into Nek382PRT (PRTKEY, PRTZPK, PRTNAM, PRTNUM, PRTWHL) values (:1, :2, :3, :4, :5)")
      .in(key)
      .in(stamp)
      .in(name)
      .in(kind)
      .in(textNo)
      .exec();
}

}  // namespace qel
