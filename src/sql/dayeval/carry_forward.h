#pragma once
// Carried values and balances of the day balance rows, the manual carry-forward
// rows (Nek320Svt) and those the balance clean-up writes (Nek320Sv2).
// Status family throughout: the readers load the caller's record, read into it
// and hand it back whatever the status, so a field the statement does not
// deliver keeps the caller's value.
#include <cstdint>
#include <string>
#include <vector>

#include "common/fixed_text.h"

namespace qel {

struct QelVtSaSatz {
  Fixed<8> Pnr;
  int32_t Ztr = 0;
  int32_t Dtm = 0;
  int32_t Vt1 = 0, Vt2 = 0, Vt3 = 0, Vt4 = 0, Vt5 = 0, Vt6 = 0, Vt7 = 0;
  int32_t Sa1 = 0, Sa2 = 0, Sa3 = 0, Sa4 = 0, Sa5 = 0, Sa6 = 0, Sa7 = 0;
};

struct SvtSatz {
  int32_t Vt1 = 0, Vt2 = 0, Vt3 = 0, Vt4 = 0, Vt5 = 0, Vt6 = 0, Vt7 = 0;
  // 1: the slot's value replaces its carry-forward.
  int32_t Ugl = 0, Uma = 0, Uvz = 0, Ujz = 0, Us5 = 0, Us6 = 0, Us7 = 0;
};

// The day row (period type 1); a NULL column gives -1405.
int32_t SQLReadNek320QelVtSa(const char* pnr, int32_t date, QelVtSaSatz* qel);
// The carried values of the row of the period type; the balances become 0.
int32_t SQLReadNek320QelVt(const char* pnr, int32_t date, int32_t ztr, QelVtSaSatz* qel);
int32_t SQLReadNek320Svt(const char* pnr, int32_t date, SvtSatz* svt);
int32_t SQLReadNek320Sv2(const char* pnr, int32_t date, SvtSatz* svt);
// The next day's row of the record's period type carries value plus balance.
int32_t SQLUpdateNek320QelVtNext(const QelVtSaSatz* qel);

// A row a carry-forward walk reads: a balance row of period type 1, 2 or 3
// (values Vt1..7, Sa1..7), a floating carry-forward row (Vt1..7 with NULL as
// 0, then the seven flags), or a day of the walk's calendar with the person's
// number as the person table holds it. Bit i of nulls: value i is NULL.
struct CarryWalkRow {
  int32_t kind = 0;  // 0: calendar day, 1: Nek320Qel, 2: Nek320Sv2
  int32_t ztr = 0;
  int32_t day = 0;
  int32_t v[14] = {};
  uint32_t nulls = 0;
  std::string pnr;
};
// Every such row of the person dated in [first, last], the calendar's days
// in [first, last) while the person exists: one statement.
int32_t SQLReadCarryWalkRows(const char* pnr, int32_t first, int32_t last, std::vector<CarryWalkRow>* rows);

}  // namespace qel
