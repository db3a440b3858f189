#pragma once
// Postings of the week and period sums: summed day postings written back as
// week or period rows (Nek331Zkb), the overtime rows (Nek331Zka), the
// period-type-4 rows waiting for their period, negative day rows, the
// accounts of a balance number and the period correction of an account.
// Status family; outputs only on 0, into cleared records.
#include <cstdint>

#include "common/fixed_text.h"
#include "common/records.h"
#include "sql/dayeval/day_postings.h"

namespace qel {

struct SalBerSatz {
  Fixed<8> Pnr;
  Fixed<30> Kst;
  Fixed<6> Ktr;
  Fixed<4> Krt;
  Fixed<5> Zkt;
  int32_t Std = 0;
  int32_t Tge = 0;
  int32_t Stg = 0;
  int32_t Sto = 0;
  int32_t Dtm = 0;
  int32_t Ztr = 0;
};

// The postings of period type ztr - 1 in [von, bis], summed per cost
// assignment and account, dated von with period type ztr.
int32_t SQLCurOpen_SalBer(const char* pnr, int32_t von, int32_t bis, int32_t ztr);
int32_t SQLCurFetch_SalBer(SalBerSatz* sal);
int32_t SQLCurClose_SalBer();
int32_t SQLNek331ZkbIns(const SalBerSatz* sal);
int32_t SQLNek331ZkbUpd(const SalBerSatz* sal);  // 1403 no row
int32_t SQLDeleteNek331ZkbRange(const char* pnr, int32_t von, int32_t bis, int32_t ztr);

// Overtime rows in [von, bis] by day and running number; ZkaZk1..4 arrive in
// the four account places.
int32_t SQLOpenNek331Zka(const char* pnr, int32_t von, int32_t bis);
int32_t SQLFetchNek331Zka(ZkaWchMonSatz* zka);
int32_t SQLCloseNek331Zka();

// Period-type-4 postings in [von, bis]: of accounts whose balance number is
// neither 2 nor 5, by day; and all of them. The account arrives in Zkm.
int32_t SQLOpenNek331Zkb4(const char* pnr, int32_t von, int32_t bis);
int32_t SQLFetchNek331Zkb4(ZkaWchMonSatz* zka);
int32_t SQLCloseNek331Zkb4();
int32_t SQLOpenNek331Zkb4Pb(const char* pnr, int32_t von, int32_t bis);
int32_t SQLFetchNek331Zkb4Pb(ZkaWchMonSatz* zka);
int32_t SQLCloseNek331Zkb4Pb();
// Negative day postings in [von, bis], by day.
int32_t SQLOpenNek331ZkbNeg(const char* pnr, int32_t von, int32_t bis);
int32_t SQLFetchNek331ZkbNeg(ZkaWchMonSatz* zka);
int32_t SQLCloseNek331ZkbNeg();

// The record's minutes off, or onto, the posting of its key and account (Zkm)
// dated date with period type ztr; the add inserts the row when there is none.
int32_t SQLNek331ZkbSubMab(const ZkaWchMonSatz* zka, int32_t date, int32_t ztr);
int32_t SQLNek331ZkbAddMab(const ZkaWchMonSatz* zka, int32_t date, int32_t ztr);

// Accounts of a balance number.
int32_t SQLCurOpen_Zkt(int32_t n);
int32_t SQLCurFetch_Zkt(char* zkt);  // 6 bytes
int32_t SQLCurClose_Zkt();

// Adds minutes to one period posting of the account and date: the one on the
// day assignment's cost object (cost type "0", inserted when missing), or
// without a day assignment the account's first posting by key.
int32_t SQLNek331ZkbAddPrd(const char* pnr, int32_t date, const char* zkt, int32_t minutes);
// The one period posting of the date on an account of balance number -8.
int32_t SQLReadNek331ZkbSnrM8(const char* pnr, int32_t date, ZkbSatz* zkb);

}  // namespace qel
