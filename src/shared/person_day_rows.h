#pragma once
// The person's dated rows a run never writes, answered from the person's
// memory (shared/person_memory.h) as their routines answer: transfer rules,
// manual carry-forward rows, personal working times, break corrections and
// the standby lines of a day without a standby assignment.
#include <cstdint>

#include "sql/dayeval/carry_forward.h"
#include "sql/dayeval/day_rules.h"
#include "sql/dayeval/shifts.h"
#include "sql/dayeval/standby.h"
#include "sql/dayeval/transfer_rules.h"

namespace qel {

int32_t MemoOpenNek321Ktk(const char* pnr, int32_t date, int32_t ztr);
int32_t MemoFetchNek321Ktk(KtkSatz* ktk);
int32_t MemoCloseNek321Ktk();
int32_t MemoOpenNek321Ktk2(const char* pnr, int32_t date, int32_t ztr);
int32_t MemoFetchNek321Ktk2(KtkSatz* ktk);
int32_t MemoCloseNek321Ktk2();

int32_t MemoReadNek320Svt(const char* pnr, int32_t date, SvtSatz* svt);
int32_t MemoReadNek320SvtVt(const char* pnr, int32_t date, int32_t n, int32_t* value, int32_t* flag);
int32_t MemoReadNek320SvtNpk(const char* pnr, int32_t date, int32_t* count, int32_t* useCount);

int32_t MemoReadNek322Gaz(const char* pnr, int32_t datum, GazSatz* rec);

int32_t MemoOpenNek323Gps(const char* pnr, int32_t datum);
int32_t MemoFetchNek323Gps(GpsSatz* rec);
int32_t MemoCloseNek323Gps();

int32_t MemoOpenNek157Bm1(const char* pnr, int32_t datum);
int32_t MemoFetchNek157Bm1(Bm1Satz* rec);
int32_t MemoCloseNek157Bm1();

}  // namespace qel
