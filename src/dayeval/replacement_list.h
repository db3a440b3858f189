#pragma once
// The accounts and minutes of a day's written time-account rows, collected
// for the replacement accounts. Process-wide; it only ever holds one person's
// day: rows of another person or day start it afresh.
#include <cstdint>

#include "common/fixed_text.h"
#include "common/records.h"
#include "dayeval/zazu_lists.h"

namespace qel {

struct ErsZktListe {
  ZaZuKontenListe* vErsZktKonten = nullptr;
  Fixed<8> pnr;
  int32_t date = 0;
};

ErsZktListe& ErsZkt();
void ResetErsZktListe();

// Adds the row's account and minutes (equal accounts add up).
void AddErsZkt(const ZkbSatz& row);
// Books the replacement accounts of the collected rows of the person's day,
// then empties the list. 1.
int32_t WriteErsZktListe(const char* pnr, int32_t date);
// Empties the list without booking (a balance-only day).
void DiscardErsZktListe();

}  // namespace qel
