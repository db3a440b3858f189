#pragma once
// Statements of the reconciliation of missing time against overtime: the
// calendar, the recorded range, circles and periods, employment periods, day
// assignments, offsetting rules, hour limits, the account master and the
// replacement rules; overtime slices, time-account rows and day balances.
//
// Dates are yyyymmdd numbers (0: none). Single reads return their status and
// write their outputs only on 0; cursors: open, fetch (outputs on 0 only, 1403
// at the end), close. Text outputs name their room in bytes. No routine
// reports anything itself.
#include <cstdint>

#include "common/fixed_text.h"
#include "common/records.h"
#include "sql/dayeval/day_postings.h"

namespace qel {

// The range recorded for the person (Nek320Lb2). A NULL bound is -1405.
int32_t SQLReadNek320Lb2Abg(const char* pnr, int32_t* von, int32_t* bis);

// Calendar. The day after a calendar day.
int32_t SQLReadNek133BakFolgetag(int32_t date, int32_t* next);
// The latest day on or before the date with the weekday (1 Monday .. 7
// Sunday); -1405 when there is none.
int32_t SQLReadNek133BakLetzterWtg(int32_t date, int32_t wtg, int32_t* day);
// The first Monday on or after the date and the Sunday after it; 0 and 0
// when the calendar has none.
int32_t SQLReadNek133BakWoche(int32_t date, int32_t* von, int32_t* bis);
// The first 1st of a month on or after the date and that month's last day;
// 0 and 0 when the calendar has none.
int32_t SQLReadNek133BakMonat(int32_t date, int32_t* von, int32_t* bis);
// Cursor: the days of [von, bis] with the weekday, by date.
int32_t SQLOpenNek133BakAbg(int32_t von, int32_t bis, int32_t wtg);
int32_t SQLFetchNek133BakAbg(int32_t* day);
int32_t SQLCloseNek133BakAbg();

// The circle's first period (by number) inside [von, bis]: the status of a
// failed open, else that of the one fetch (1403: none).
int32_t SQLReadNek330AbrPeriode(const char* akr, int32_t von, int32_t bis, int32_t* perVon, int32_t* perBis);
// A pay-month circle (AkrAzr 1): the month n months after the date's, moved
// by the circle's AkrTag days. 1403 when the circle is not of that kind or
// the date is not in the calendar.
int32_t SQLReadAbrKreisPeriode(const char* akr, int32_t date, int32_t n, int32_t* perVon, int32_t* perBis);

// Hour-limit rows of the model with period type 5.
int32_t SQLCountNek150Bs1Ztr5(const char* bsd, int32_t* count);

// Cursor: employment periods of the circle for the persons [pnrVon, pnrBis]
// that overlap [von, bis], by person and latest start first.
int32_t SQLOpenNek310Bsv(const char* akr, const char* pnrVon, const char* pnrBis, int32_t von, int32_t bis);
// pnr 9, akr 6, abr 14, lug 11, sal 6 bytes; gbi 0 for an open end.
int32_t SQLFetchNek310Bsv(char* pnr, int32_t* gvo, int32_t* gbi, char* akr, char* abr, char* lug, char* sal);
int32_t SQLCloseNek310Bsv();

// Cursor: offsetting rule and day type of the person's day assignments in
// [von, bis]. vra 14, ttp 4 bytes.
int32_t SQLOpenNek329ZtgVra(const char* pnr, int32_t von, int32_t bis);
int32_t SQLFetchNek329ZtgVra(char* vra, char* ttp);
int32_t SQLCloseNek329ZtgVra();

// Sets *flag to 1 (never to 0) when the day's model has day-period hour
// limits for the day's type. The status of the day-assignment read when it
// fails, else that of the count.
int32_t SQLReadNek329ZtgBs1(const char* pnr, int32_t date, int32_t* flag);

// Offsetting rules. Missing-time account of a rule and day type (fhl 6 bytes).
int32_t SQLReadNek151Vr1Fhl(const char* vra, const char* ttp, char* fhl);
// The surcharge account of the rule of the person's day assignment on the
// date, for rules of status below 4 (mzp 6 bytes).
int32_t SQLReadNek151Vr1Mzp(const char* pnr, int32_t date, char* mzp);

// Account master: priority (-1 when NULL), balance number (0 when NULL).
int32_t SQLGetZktPri(const char* zkt, int32_t* pri);
int32_t SQLReadNek130ZktSnrAbg(const char* zkt, int32_t* snr);
// The four linked accounts (6 bytes each), written on every status but
// -1405: empty texts when the account has no master row.
int32_t SQLReadNek130ZktZzAbg(const char* zkt, char* zz1, char* zz2, char* zz3, char* zz4);
// Replacement account of a circle, account and kind (ezk 6 bytes).
int32_t SQLReadNek130Ezk(const char* akr, const char* zkt, int32_t vtp, char* ezk);

// Sums of an account's rows of a period type in [von, bis]: of the negative
// rows (GetSumFhlZt) or of all (GetSumFhlZt2). -1405 when no row matches.
int32_t GetSumFhlZt(const char* pnr, int32_t von, int32_t bis, const char* zkt, int32_t ztr, int32_t* sum);
int32_t GetSumFhlZt2(const char* pnr, int32_t von, int32_t bis, const char* zkt, int32_t ztr, int32_t* sum);
// As above, counting only the days whose model has day-period hour limits
// for the day's type; they add to *sum. 0 at the normal end, else the status
// of the failing open or fetch.
int32_t GetSumFhlZtWch(const char* pnr, int32_t von, int32_t bis, const char* zkt, int32_t ztr, int32_t* sum);
int32_t GetSumFhlZtWch2(const char* pnr, int32_t von, int32_t bis, const char* zkt, int32_t ztr, int32_t* sum);

// Cursors over an account's negative (Neg) or positive (Pos) rows of a
// period type in [von, bis], by date. kst 31, ktr 7, krt 5 bytes.
int32_t SQLOpenNek331ZkbNegAbg(const char* pnr, const char* zkt, int32_t von, int32_t bis, int32_t ztr);
int32_t SQLFetchNek331ZkbNegAbg(int32_t* dtm, char* kst, char* ktr, char* krt, int32_t* std);
int32_t SQLCloseNek331ZkbNegAbg();
int32_t SQLOpenNek331ZkbPos(const char* pnr, const char* zkt, int32_t von, int32_t bis, int32_t ztr);
int32_t SQLFetchNek331ZkbPos(int32_t* dtm, char* kst, char* ktr, char* krt, int32_t* std);
int32_t SQLCloseNek331ZkbPos();

// The minutes of the record's row (its full key).
int32_t SQLReadNek331ZkbStdAbg(const ZkbSatz* zkb, int32_t* std);
// Takes the record's minutes off its row and off the rows of the linked
// accounts whose share p_i is 0 or more.
int32_t SQLUpdateNek331ZkbZusatz(const ZkbSatz* zkb, const char* zz1, const char* zz2, const char* zz3, const char* zz4,
                                 int32_t p1, int32_t p2, int32_t p3, int32_t p4);

// The latest day-balance row of the record's period type on or before its
// day; -1405 when there is none.
int32_t SQLReadNek320QelMaxDtmAbg(const ZkbSatz* zkb, int32_t* day);
// The overtime balance carried into the person's day (0 when NULL).
int32_t SQLReadNek320QelVt2(const char* pnr, int32_t date, int32_t* vt2);
// The row's balance changes each lose d[0..6].
int32_t SQLUpdateNek320QelSa(const char* pnr, int32_t date, int32_t ztr, const int32_t d[7]);
// The carried balances of the rows after von up to bis each lose d[0..6].
int32_t SQLUpdateNek320QelVtAbg(const char* pnr, int32_t von, int32_t bis, int32_t ztr, const int32_t d[7]);

// Cursor: the person's overtime slices in [von, bis] (zkm, zus 6 bytes).
int32_t SQLOpenNek331ZkaSatz(const char* pnr, int32_t von, int32_t bis);
int32_t SQLFetchNek331ZkaSatz(int32_t* dtm, int32_t* lfn, char* zkm, char* zus, int32_t* prz, int32_t* zup);
int32_t SQLCloseNek331ZkaSatz();

// Cursor: the person's positive slices in [von, bis] that take part in the
// offsetting, by priority, surcharge order, percent descending, day and
// running number descending.
int32_t SQLOpenNek331ZkaAbg(const char* pnr, int32_t von, int32_t bis);
int32_t SQLFetchNek331ZkaAbg(ZkaWchMonSatz* zka);
int32_t SQLCloseNek331ZkaAbg();

// Slice changes by person, day and running number.
int32_t SQLUpdateNek331ZkaPrz(const char* pnr, int32_t date, int32_t lfn, int32_t prz, int32_t zup);
int32_t SQLUpdateNek331ZkaStd(const char* pnr, int32_t date, int32_t lfn, const char* zkm, const char* kst,
                              const char* ktr, const char* krt, int32_t minutes);
int32_t SQLDeleteNek331ZkaAbg(const char* pnr, int32_t date, int32_t lfn);

}  // namespace qel
