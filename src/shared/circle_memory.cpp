/*
 * Answers accounting circle and period lookups through the master data memory, each under a key of
 * its own name and inputs. The judge beside each read decides which results may be kept, so a
 * failed statement is not remembered as an answer.
 */
#include "shared/circle_memory.h"

#include "shared/master_data_memory.h"
#include "sql/dayeval/persons.h"

namespace qel {
namespace {

// Compares field by field with a fresh record. A field added to AbrKreisSatz must be added here
// too, or a record with only that field set would pass as empty.
bool IsEmpty(const AbrKreisSatz& k) {
  const AbrKreisSatz e;
  return k.Num == e.Num && k.Vws == e.Vws && k.Ebn == e.Ebn && k.Azr == e.Azr && k.Tag == e.Tag && k.Rrm == e.Rrm &&
         k.Lug == e.Lug && k.Txt == e.Txt && k.Ktx == e.Ktx;
}

// Joins the two outputs into one value, as Remembered stores one object per key.
struct RuleDay {
  int32_t rule = 0, day = 0;
};

}  // namespace

int32_t MemoReadO1001AbrKreis(const char* code, AbrKreisSatz* akr) {
  if (!IsEmpty(*akr)) return SQLO1001AbrKreisRead(code, akr);
  return Remembered(
      MemoKey("O1001AbrKreis", code), akr, [&](AbrKreisSatz* r) { return SQLO1001AbrKreisRead(code, r); },
      StatusAnswer);
}

// The ".azr" in the key separates this answer from the full record kept for the same circle.
int32_t MemoReadO1001AbrKreisAzr(const char* akr, int32_t* rule, int32_t* dayOfMonth) {
  RuleDay o{*rule, *dayOfMonth};
  const int32_t rc = Remembered(
      MemoKey("O1001AbrKreis.azr", akr), &o, [&](RuleDay* r) { return SQLReadO1001AbrKreis(akr, &r->rule, &r->day); },
      // Both outputs are set on every read.
      [](int32_t rc, int32_t) { return rc == 0 || rc == 1403 ? Kept::Written : Kept::No; });
  *rule = o.rule;
  *dayOfMonth = o.day;
  return rc;
}

int32_t MemoReadNek330Abr(const char* akr, int32_t day, AbrSatz* rec) {
  // 1 also for "no period": the record is then emptied.
  return Remembered(
      MemoKey("Nek330Abr", akr, day), rec, [&](AbrSatz* r) { return SQLReadNek330Abr(akr, day, r); },
      [](int32_t rc, int32_t) { return rc == 1 ? Kept::Written : Kept::No; });
}

}  // namespace qel
