#pragma once
// Writing an account list: the day rows of the time accounts with their
// linked accounts, the overtime (Nek331Zka) and normal-time (Nek331Zkn) rows,
// the balance slots of the day balance row, then the replacement accounts. On
// a balance-only day nothing is written; the balance changes go to the
// balance-only row instead.
#include <cstdint>

#include "common/fixed_text.h"
#include "dayeval/zazu_lists.h"
#include "sql/dayeval/day_postings.h"

namespace qel {

void AddEditZkb2(const char* pnr, int32_t date, const ZaZuKontenListe* liste);

// The account's offsetting priority (-1 for an empty account or none); the
// field takes the account only for a priority other than -1.
int32_t CheckZktPri(const ZaZuKonto& k, Fixed<5>* feld);

// The linked accounts of the row's Zkm into the first empty fields among Zus
// and the four rule accounts.
void FuelleZzKonten(ZkaWchMonSatz* zka);

}  // namespace qel
