#pragma once
// The two lists that carry everything ending in a time account: typed time
// intervals (ZaZuMeldungsListe) and account postings (ZaZuKontenListe), and
// the duration rule that weights minutes by a percentage.
//
// A list belongs to the variable holding its pointer; it is created by the
// first append, and the free operations return null for the caller to store
// back. Times are minutes after midnight of the evaluated day (+1440 for the
// next day).
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/fixed_text.h"

namespace qel {

// One typed interval.
struct ZaZuMeldung {
  int32_t Von = 0;
  int32_t Bis = 0;
  Fixed<13> Zs1Num;  // supplement-rule model; empty: not valued
  Fixed<2> Zpz;
  Fixed<3> Lst;
  Fixed<3> Fcd;
  char Aza = '-';  // type letter
  Fixed<30> Kst;
  int32_t Stdgr = 0;  // hour limit of the entry's band
  int32_t GltZulage = 0;
  int32_t Getaktet = 0;
  int32_t Abwesend = 0;
  int32_t Ykz = 0;
  int32_t Bereitschaft = 0;
  int32_t Prozent = 0;
  int32_t Dauer = 0;  // weighted minutes of [Von, Bis]
  Fixed<5> Zkt;
  int32_t ZaZu = 0;
};

struct ZaZuMeldungsListe {
  int32_t capacity = 0;  // 20 at creation, +10 per growth
  bool ordered = true;   // false once a split piece stands out of order
  std::vector<ZaZuMeldung> entries;
  int32_t count() const { return static_cast<int32_t>(entries.size()); }
};

// One account posting.
struct ZaZuKonto {
  Fixed<5> Konto;
  Fixed<30> Kst;       // empty: the day's own
  int32_t Nummer = 0;  // posting code
  int32_t Zabh = 0;
  int32_t Minuten = 0;
  int32_t MinMarb = 0;
  int32_t Inhalt = 0;
  int32_t Proz = 0;
  int32_t Negativ = 0;
  int32_t Marb = 0;
  int32_t Stdgr = 0;
  int32_t Von = 0;
  int32_t Bis = 0;
  // Kept by the day posting so that merged entries post every linked account
  // exactly once; both add up on a merge, and 0 suits every other producer.
  int32_t Erweitert = 0;   // minutes whose linked accounts are entries already
  int32_t Verknuepft = 0;  // minutes of a linked account whose account's entry is expanded (code not 999)
};

struct ZaZuKontenListe {
  int32_t capacity = 0;                            // 20 at creation, +10 per growth
  std::vector<ZaZuKonto> entries;                  // in order of first append
  std::unordered_map<std::string, int32_t> index;  // merge key -> entry
  int32_t count() const { return static_cast<int32_t>(entries.size()); }
};

// Posting codes with a meaning of their own in the day posting.
inline constexpr int32_t kKontoVerknuepft = 998;  // linked account of a plain day posting
inline constexpr int32_t kKontoDirekt = 999;      // plain day posting, standby postings

// Codes whose postings move the balance slot of a balance account.
bool MovesBalance(int32_t nummer);

// Minutes of [von, bis]; with a percentage, clock minutes weighted (mode not
// 0) or weighted minutes back to clock minutes (mode 0, percentage 0 counts as
// 100). A half rounds away from zero.
int32_t BerechneDauer(int32_t von, int32_t bis, int32_t prozent, int32_t mitProzent, int32_t modus);

// Order of the interval list: by Von, then Bis (negative, 0, positive).
int CmpZaZuMeldung(const ZaZuMeldung& a, const ZaZuMeldung& b);

// Appends an interval and keeps the list ordered by Von, then Bis. Y is kept
// as '-' with Ykz 1, X is always absent. 1, or 0 when memory runs out.
int32_t AddMldInfo(ZaZuMeldungsListe** liste, int32_t von, int32_t bis, const char* zs1Num, const char* zpz,
                   const char* lst, const char* fcd, char aza, const char* kst, int32_t abwesend, int32_t bereitschaft,
                   int32_t prozent, const char* zkt, int32_t zazu);

// Splits entry i at minute at: entry i ends there and the new piece [at, bis]
// stands directly after it (no re-sort). Returns the new piece's index (i + 1),
// or 0 when memory runs out or at is not strictly inside entry i (the list is
// then unchanged).
int32_t ZaZuSplitMeldung(ZaZuMeldungsListe* liste, int32_t i, int32_t at, int32_t bis);

ZaZuMeldungsListe* ZaZuFreeMeldungen(ZaZuMeldungsListe* liste);

// Merges the posting into an entry of equal account, cost object, Zabh, Von
// and Stdgr (minutes added, Marb taken over, the entry's code kept), or
// appends it. 1, or 0 when memory runs out (the list unchanged).
int32_t ZaZuAddKonto(ZaZuKontenListe** liste, const ZaZuKonto& k);

// The entry the posting is or would be merged into; null when there is none.
const ZaZuKonto* ZaZuFindKonto(const ZaZuKontenListe* liste, const ZaZuKonto& k);

ZaZuKontenListe* ZaZuFreeKonten(ZaZuKontenListe* liste);

// Trace dumps (only with the trace switch on).
void DumpKonten(const ZaZuKontenListe* liste);
void DumpMeldungspaare(const ZaZuMeldungsListe* liste);

}  // namespace qel
