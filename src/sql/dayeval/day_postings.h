#pragma once
// The day's account postings: day rows of the time accounts (Nek331Zkb), the
// overtime and normal-time slices (Nek331Zka, Nek331Zkn), the balance slots of
// the day balance row, the day's zero rows, and the account-master lookups.
#include <cstdint>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "common/records.h"

namespace qel {

// One slice row of Nek331Zka or Nek331Zkn.
struct ZkaWchMonSatz {
  Fixed<8> Pnr;
  int32_t Dtm = 0;
  int32_t Lfn = 0;
  Fixed<30> Kst;
  Fixed<6> Ktr;
  Fixed<4> Krt;
  Fixed<5> Zkm;
  Fixed<5> Zus;
  int32_t Prz = 0;
  Fixed<5> Zu1;
  int32_t Pr1 = 0;
  Fixed<5> Zu2;
  int32_t Pr2 = 0;
  Fixed<5> Zu3;
  int32_t Pr3 = 0;
  Fixed<5> Zu4;
  int32_t Pr4 = 0;
  int32_t Std = 0;
  int32_t Map = 0;
  int32_t Zup = 0;
  int32_t Kor = 0;
  int32_t Von = 0;
  int32_t Bis = 0;
};

// Truth family. The day row is inserted, or the minutes are added to the row
// already posted under the same key.
int32_t SQLWriteNek331Zkb(const ZkbSatz* zkb);
// Truth family; a slice already written under its running number stays as it is.
int32_t SQLWriteNek331Zka(const ZkaWchMonSatz* zka);
int32_t SQLWriteNek331Zkn(const ZkaWchMonSatz* zkn);

// Truth family: 0 without a statement for a balance number outside 1 to 7.
int32_t SQLUpdateNek320QelSld(const char* pnr, int32_t date, int32_t ztr, int32_t saldoNr, int32_t minutes);

// Error-code family: 0 (nothing to delete included), -9999.
int32_t SQLDeleteNek331Zka(const char* pnr, int32_t date);
int32_t SQLDeleteNek331Zkn(const char* pnr, int32_t date);

// Truth family: deletes the day's rows of zero minutes except those of the
// kept accounts (the day notes' accounts; empty entries keep nothing).
int32_t SQLDeleteNek331ZkbNull(const char* pnr, int32_t date, int32_t ztr, const std::vector<std::string>& kept);

// Truth family; outputs only on success.
int32_t SQLReadNek130ZktSnr(const char* zkt, int32_t* saldoNr);   // NULL number reads 0
int32_t SQLReadNek130ZktPri(const char* zkt, int32_t* priority);  // NULL priority reads -1
int32_t SQLReadNek331ZkbStd(const ZkbSatz* zkb, int32_t ztr, int32_t* minutes);

// Status family. The "AMA" day rows of [from, to); no rows give 0 and -1405.
int32_t SQLSumNek331ZkbAma(const char* pnr, int32_t from, int32_t to, int32_t* sum);
// Rows of the account and period type in [from, to]; the count on 0 only.
int32_t SQLCountNek331Zkb(const char* pnr, const char* zkt, int32_t from, int32_t to, int32_t ztr, int32_t* count);

}  // namespace qel
