#pragma once
// Function codes, time accounts, year models, day rules' missing-time
// accounts, accounting models' week and zero-point settings and standby lines
// answered from the master data memory (Nek131Fcd, Nek130Zkt, Nek156Jaz,
// Nek151Vr1, Nek150Bsd, Nek157Bm1), and the error texts of the log rows
// (NEKBASIS.Nek102Whl). Each wrapper gives its reader's result and outputs.
#include <cstdint>

#include "common/fixed_text.h"
#include "sql/dayeval/function_codes.h"
#include "sql/dayeval/year_working_time.h"
#include "sql/dayeval/zero_point.h"

namespace qel {

// SQLReadNek131Fcd.
int32_t MemoReadNek131Fcd(const char* fcd, FcdSatz* rec);
// SQLGetZktSaldoNr, SQLReadNek130ZktSnr and SQLReadNek130ZktSnrAbg.
int32_t MemoGetZktSaldoNr(const char* zkt, int32_t* snr);
int32_t MemoReadNek130ZktSnr(const char* zkt, int32_t* saldoNr);
int32_t MemoReadNek130ZktSnrAbg(const char* zkt, int32_t* snr);
// SQLReadNek156Jaz.
int32_t MemoReadNek156Jaz(const char* jazMod, int32_t datum, JazSatz* rec);
// SQLReadNek151Vr1Fhl.
int32_t MemoReadNek151Vr1Fhl(const char* vra, const char* ttp, char* fhl);
// SQLReadNek150BsdNPK: the model of the day's assignment as the day memory
// holds it, the model's settings as remembered; a day the day memory cannot
// answer for goes to the statement.
int32_t MemoReadNek150BsdNPK(const char* pnr, int32_t date, BsdNpkSatz* bsd);
// SQLReadNek150BsdWoa and SQLReadNek150BsdAbg.
int32_t MemoReadNek150BsdWoa(const char* bsd, int32_t* zfm, int32_t* woa);
int32_t MemoReadNek150BsdAbg(const char* bsd, int32_t* woa, int32_t* zfm, int32_t* nmv);
// True when no standby line applies to any day (SQLExistsNek157Bm1Lines
// answered 1403) and the statement for the day's lines would be sent: the
// day's lines are then known to be none. The answer holds for the request:
// a run writes no assignment, line or calendar day, and no day type (a day
// assignment it inserts has none, so no line of a type applies to it).
bool MemoNoStandbyLines(int32_t datum);
// SQLReadNek102Whl.
int32_t MemoReadNek102Whl(int32_t nr, Fixed<256>* text);

}  // namespace qel
