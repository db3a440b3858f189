#pragma once
// Balance carry-forward: the values carried into each day of the balance
// slots, from the day before, from the week and period rows, from the
// floating and manual carry-forward rows, less the day's transfers of kinds
// 2 and 4, with the year-end correction on 31 December.
#include <cstdint>

#include "sql/dayeval/carry_forward.h"

namespace qel {

// Slot n (1 to 7) of a carry record.
int32_t& VtSlot(QelVtSaSatz& rec, int n);
int32_t& SaSlot(QelVtSaSatz& rec, int n);

// Every person of [pnrVon, pnrBis] and every day of [von, bis].
void vortragsSaldo(const char* pnrVon, const char* pnrBis, int32_t von, int32_t bis);

// Takes the transfers of kinds 2 and 4 of the day after the record's date
// off the record's carried values; the status of the closing statement.
int32_t zktktkKorrektur(QelVtSaSatz* rec);

}  // namespace qel
