#pragma once
// The row records that several subsystems share: time-account rows, the
// log-table row, the parameter-queue row and the client record.
#include <cstdint>

#include "common/fixed_text.h"

namespace qel {

// One time-account row in memory (also the day's posting template).
struct ZkbSatz {
  Fixed<8> Pnr;
  int32_t Ztr = 0;  // period type: 1 day, 2 week, 3 accounting period, 4 / -4 overtime rows
  int32_t Dtm = 0;
  Fixed<30> Kst;
  Fixed<6> Ktr;
  Fixed<4> Krt;
  Fixed<5> Zkt;
  int32_t Std = 0;
  int32_t Tge = 0;
  int32_t Stg = 0;
  int32_t Sto = 0;
};

// One row of the log table.
struct LogSatz {
  Fixed<30> LogPrg;
  Fixed<14> LogStz;
  Fixed<150> LogPrm;
  Fixed<20> LogSch;
  Fixed<10> LogMod;
  Fixed<8> LogPnr;
  int32_t LogDtm = 0;
  Fixed<50> LogFkt;
  int32_t LogTErr = 0;
  Fixed<256> LogTTxt;
  int32_t LogSErr = 0;
  Fixed<256> LogSTxt;
  Fixed<256> LogMsg;
  int32_t LogTyp = 0;
};

// One row of the parameter queue.
struct ParmSatz {
  int32_t PrmNum = 0;
  int32_t PrmLfd = 0;
  Fixed<20> PrmSch;
  Fixed<8> PrmPnr;
  int32_t PrmDvo = 0;
  int32_t PrmDbi = 0;
  int32_t PrmAdt = 0;  // day in work
  Fixed<8> PrmInh;
};

// The client record of a schema.
struct MndSatz {
  Fixed<5> MndNum;  // client number
  Fixed<5> MndSto;  // customer number: selects the customer variants
};

}  // namespace qel
