#pragma once
// Statements of the balance clean-up: the balance rules (Nek153Sa1), the
// booking rows and sums of an account (Nek331Zkb), the balance slot of a
// balance row (Nek320Qel), the manual and floating carry-forward rows
// (Nek320Svt, Nek320Sv2), the period-type-4 housekeeping and the calendar and
// circle lookups. Truth family (1 / 0) unless said; outputs only on success.
// A slot number outside 1 to 7 fails before any statement.
#include <cstdint>
#include <vector>

#include "common/fixed_text.h"
#include "common/records.h"

namespace qel {

struct Sa1Satz {
  Fixed<5> Num;
  Fixed<5> Zkt;
  int32_t Ztr = 0;
  int32_t Lfn = 0;
  int32_t Max = 0;
  Fixed<5> Kmx;
  int32_t Min = 0;
  Fixed<5> Kmn;
  int32_t Pzx = 0;
  int32_t Pzn = 0;
  int32_t Beg = 0;
  int32_t Gsx = 0;
  int32_t Gsn = 0;
  int32_t Fkx = 0;
  int32_t Fkn = 0;
  int32_t Tkx = 0;
  int32_t Tkn = 0;
  int32_t Sdt = 0;
  int32_t Edt = 0;
  int32_t Wrt = 0;
  int32_t Bsv = 0;
  int32_t Nul = 0;
  int32_t Msb = 0;
  Fixed<5> Zkb;
  int32_t Ust = 0;
};

// Fetch family of the two cursors.
inline constexpr int32_t kSbRow = 0;
inline constexpr int32_t kSbEnd = 10;
inline constexpr int32_t kSbError = -1;

// The rules of a set and rule period, by running number and balance number.
int32_t SQLOpenNek153Sa1(const char* num, int32_t ztr);
int32_t SQLFetchNek153Sa1(Sa1Satz* sa1, int32_t* snr);  // NULL columns arrive as 0 / empty
int32_t SQLCloseNek153Sa1();

// An account's rows of a period type in [von, bis], newest day first and the
// larger minutes first within a day, with the balance number (NULL as 0).
int32_t SQLOpenNek331ZkbRangeSB(const char* pnr, int32_t ztr, int32_t von, int32_t bis, const char* zkt);
int32_t SQLFetchNek331ZkbRangeSB(ZkbSatz* zkb, int32_t* snr);
int32_t SQLCloseNek331ZkbRangeSB();

// Sum of the account's minutes of a period type on a day; 0 over no rows.
int32_t SQLSumNek331ZkbDaySB(const char* pnr, int32_t ztr, int32_t date, const char* zkt, int32_t* sum);
// Lowers the row of the record's key by the amount; 1 only when a row changed.
int32_t SQLUpdateNek331ZkbSB(const ZkbSatz* zkb, int32_t amount);
// Books the amount on the record's key with the given account: a new row, or
// added to the existing one.
int32_t SQLWriteNek331ZkbSB(const ZkbSatz* zkb, const char* zkt, int32_t amount);

// Period-type-4 rows of an account on a day.
int32_t SQLCountNek331ZkbZtr4(const char* pnr, const char* zkt, int32_t date, int32_t* count);
int32_t SQLMarkNek331ZkbZtr4(const char* pnr, const char* zkt, int32_t date);     // status: 4 becomes -4
int32_t SQLDeleteNek331ZkbZtrM4(const char* pnr, const char* zkt, int32_t date);  // status: the -4 rows

int32_t SQLCommitSB();

// Carried value and change of slot n of the balance row read by a rule
// period: the day row for 2, the week row for 4, the period row otherwise.
// NULL reads 0.
int32_t SQLReadNek320QelVtSaSB(const char* pnr, int32_t date, int32_t salZtr, int32_t n, int32_t* vt, int32_t* sa);
// Sets the carried value of slot n of a balance row, inserting a row that
// holds only the key and that value when there is none.
int32_t SQLWriteNek320QelVt(const char* pnr, int32_t ztr, int32_t date, int32_t n, int32_t value);
// The manual value of slot n and its flag; 0 when either is NULL.
int32_t SQLReadNek320SvtVt(const char* pnr, int32_t date, int32_t n, int32_t* value, int32_t* flag);
// The floating carry-forward of slot n into the day after day: the value and
// the slot's flag 1; other slots of an existing row are kept.
int32_t SQLWriteNek320Sv2(const char* pnr, int32_t day, int32_t n, int32_t value);
// Deletes the floating row of the day after day; no row counts as success.
int32_t SQLDeleteNEk320Sv2(const char* pnr, int32_t day);

int32_t SQLReadNek130ZktSnrSB(const char* zkt, int32_t* snr);  // NULL reads 0
// Always 1: the linked accounts (6 bytes each), empty when there are none.
int32_t SQLReadNek130ZktZzSB(const char* zkt, char* zz1, char* zz2, char* zz3, char* zz4);
// Capping accounts of the set's rules on the accounts of a balance number:
// every rule's, in the order of period and running number (a slot may have a
// day and a period rule). 1 with at least one rule, else 0.
struct CappingAccounts {
  Fixed<5> kmx;  // above the maximum
  Fixed<5> kmn;  // below the minimum
};
int32_t SQLReadNek153Sa1KmxKmn(const char* num, int32_t snr, std::vector<CappingAccounts>* caps);
// The Monday after the date's week.
int32_t SQLReadNek133BakNextWeek(int32_t date, int32_t* next);
// Cost object (31 bytes) and cost unit (7) of the person's first day
// assignment in [von, bis] that has a cost object.
int32_t SQLReadNek329ZtgKstSB(const char* pnr, int32_t von, int32_t bis, char* kst, char* ktr);
// Period kind and fixed day of a circle, both 0 first; NULL reads 0.
int32_t SQLReadO1001AbrKreisSB(const char* akr, int32_t* azr, int32_t* tag);
// The date one month on plus one day, or one month on (month-end rule).
int32_t SQLAddMonthPlusDaySB(int32_t* date);
int32_t SQLAddMonthSB(int32_t* date);

}  // namespace qel
