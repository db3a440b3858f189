#pragma once
// Zero-point and traffic-light control of a person's day, as the accounting
// model of the day assignment configures them: a countdown while a balance
// stays outside its band around zero, with the part beyond the thresholds
// moved onto correction accounts when it runs out; and the balance's light
// (1 green, 2 yellow, 3 red). Both results go to the day record.
#include <cstdint>

#include "common/fixed_text.h"
#include "sql/dayeval/zero_point.h"

namespace qel {

struct ThreeAccounts {
  Fixed<5> Konto[3];
  int32_t Grenze[3] = {};
};

// The three thresholds with their correction accounts, ascending.
void SortiereDreiKonten(const BsdNpkSatz& bsd, ThreeAccounts* tab);

// Runs both controls for the person's day; the result is not used.
int32_t nullPuAmpelKo(const char* pnr, int32_t date);

}  // namespace qel
