#pragma once
// Shared database routines of every subsystem: the time accounts (Nek331Zkb),
// the account master (Nek130Zkt), date arithmetic, accounting periods, the
// last locked day, target-time sums, the carried balance columns, the
// reconciliation setting of an accounting model and the installed version.
// Dates are yyyymmdd numbers.
#include <cstdint>

#include "common/fixed_text.h"
#include "common/records.h"

namespace qel {

// Time accounts, addressed by the record's full key. Status family: 0, 1403
// when no row has the key (callers then insert), or a negative status.
int32_t SQLUpdateNek331ZkbAdd(const ZkbSatz* zkb);
int32_t SQLUpdateNek331ZkbSub(const ZkbSatz* zkb);
int32_t SQLUpdateNek331ZkbSet(const ZkbSatz* zkb);
// Status family; -1 when the key exists.
int32_t SQLInsertNek331Zkb(const ZkbSatz* zkb);
// Truth family; nothing to delete counts as success.
int32_t SQLDeleteNek331ZkbAll(const char* pnr, int32_t date, int32_t ztr);

// Account master. 1 and the number only for a balance number 1 to 7.
int32_t SQLGetZktSaldoNr(const char* zkt, int32_t* snr);
// Always 1; the four linked accounts (6 bytes each) are written only when the
// account was read, so callers clear them first.
int32_t SQLReadNek130ZktZz(const char* zkt, char* zz1, char* zz2, char* zz3, char* zz4);
// Cursor over the accounts of a balance number.
int32_t SQLOpenNek130Zkt(int32_t snr);  // truth
int32_t SQLFetchNek130Zkt(char* zkt);   // 0, 1403, -9999; zkt 6 bytes
int32_t SQLCloseNek130Zkt();            // truth

// Date arithmetic. A date that is no valid yyyymmdd (0 included) fails with a
// negative status.
int32_t SQLGetNextDay(int32_t date, int32_t* next);  // next on 0 only
// Adds the days first, then the months (a month's last day stays the last
// day); the result is written in every case, 0 on failure.
int32_t SQLGetDateAdd(int32_t date, int32_t months, int32_t days, int32_t* result);
// date1 - date2 in days; 9999 when either date is invalid.
int32_t SQLGetDayDiff(int32_t date1, int32_t date2);

// Accounting periods of a circle (status family; outputs on 0 only): the latest
// period that starts on or before the date, and the first that starts after it.
int32_t SQLReadNek330AbrAkt(const char* akr, int32_t date, int32_t* from, int32_t* to);
int32_t SQLReadNek330AbrNext(const char* akr, int32_t date, int32_t* from, int32_t* to);

// The person's latest locked day (status 5); 0 with status 0 when there is none.
int32_t SQLReadNek329ZtgLastSta5(const char* pnr, int32_t* date);

// Sum of the target minutes of the person's day balance rows in [from, to];
// 0 over no rows. Status family; sum on 0 only.
int32_t SQLGetSollStd(int32_t* sum, const char* pnr, int32_t from, int32_t to);

// Reconciliation setting of an accounting model; BsdNmv stays 0 on schemas
// without it. Status family; outputs on 0 only.
int32_t SQLReadNek150BsdAbg(const char* bsd, int32_t* woa, int32_t* zfm, int32_t* nmv);

// Adds value to the carried balance column n (1 to 7) of a day balance row.
// 1 when a row was changed; 0 otherwise, and without any statement for an n
// outside 1 to 7.
int32_t SQLUpdateNek320QelVt(const char* pnr, int32_t date, int32_t ztr, int32_t n, int32_t value);

// Highest installed version ("05.20" gives 5.2) of the products whose number
// matches the like-pattern. Status family; version 0 first, set on 0 only.
int32_t SQLReadProduktVersion(const char* pattern, double* version);

}  // namespace qel
