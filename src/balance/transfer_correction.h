#pragma once
// Account transfers of a person's day or accounting period (Nek321Ktk)
// carried out on the time-account rows, with the balance slots kept in step.
#include <cstdint>

namespace qel {

// ztr 1: the transfers of the day; 3: those of the period starting on datum.
// Commits at the end.
void Zeitkontenkorrektur(const char* pnr, int32_t datum, int32_t ztr);

// The amount credited to a transfer's target: rounded half away from zero.
int32_t KtkWeighted(int32_t minutes, int32_t percent);

}  // namespace qel
