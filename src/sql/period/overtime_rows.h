#pragma once
// Overtime rows, day sums and balance slots of the weekly and monthly overtime
// calculations. Status family: 0, 1403 no row or end of cursor, negative an
// error; outputs are written only on 0.
#include <cstdint>

#include "common/fixed_text.h"

namespace qel {

// One overtime row of Nek331Zka or Nek331Zkn.
struct ZkaSatz {
  Fixed<8> Pnr;
  int32_t Dtm = 0;
  int32_t Lfn = 0;
  Fixed<5> Zkm;  // ZknZkn for Nek331Zkn rows
  Fixed<5> Zus;
  Fixed<30> Kst;
  Fixed<6> Ktr;
  Fixed<4> Krt;
  int32_t Von = 0;  // both 0 for a row without times
  int32_t Bis = 0;
  int32_t Std = 0;  // minutes still standing
  int32_t Sto = 0;  // minutes as first posted
  int32_t Prz = 0;
  Fixed<5> Zu1;  // the second surcharge share
  int32_t Pr1 = 0;
};

// Target minutes of the days in [from, to] whose day note pays no target.
int32_t SQLGetSollStdBAZ(int32_t* sum, const char* pnr, int32_t from, int32_t to);
// Overtime minutes standing in [from, to] on days whose day type has a line
// of the model and kind.
int32_t SQLGetSumMehrarbeit(int32_t* sum, const char* model, const char* pnr, int32_t from, int32_t to, int32_t kind);

// Minutes of the account's day row; 0 when there is none.
int32_t SQLReadNek331ZkbStdWB(const char* pnr, int32_t date, const char* account, int32_t* minutes);
// The account of a balance number.
int32_t SQLReadNek130ZktBySnr(int32_t snr, Fixed<5>* account);
// Sets balance column n (1 to 7) of the day balance row to the day's minutes
// of the accounts of balance number n.
int32_t SQLUpdateNek320QelSaN(const char* pnr, int32_t date, int32_t n);
// Deletes the person's account rows of one period type in [from, to].
int32_t SQLDeleteNek331ZkbZtr(const char* pnr, int32_t from, int32_t to, int32_t ztr);

// Overtime rows in [from, to] with minutes posted, on days whose day type has
// a line of the model and kind; by day and running number. A NULL column
// reads as empty text or 0. The calendar is not used.
int32_t SQLOpenNek331ZkaBs1(const char* pnr, int32_t from, int32_t to, const char* kal, const char* model,
                            int32_t kind);
int32_t SQLFetchNek331ZkaBs1(ZkaSatz* rec, Fixed<3>* ttp);
int32_t SQLCloseNek331ZkaBs1();
int32_t SQLOpenNek331ZknBs1(const char* pnr, int32_t from, int32_t to, const char* kal, const char* model,
                            int32_t kind);
int32_t SQLFetchNek331ZknBs1(ZkaSatz* rec, Fixed<3>* ttp);
int32_t SQLCloseNek331ZknBs1();

}  // namespace qel
