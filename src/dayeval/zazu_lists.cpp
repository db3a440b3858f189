/*
 * Keeps two lists: intervals sorted by time and postings merged by key. Both are created by their
 * first append and grow in steps of ten, and lack of memory comes back as 0 or null. A split
 * leaves the new piece beside its entry and may mark the list as unordered; the next AddMldInfo
 * sorts it again. The posting index stores positions, so entries must not be removed or reordered
 * without rebuilding it.
 */
#include "dayeval/zazu_lists.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "dayeval/day_state.h"
#include "shared/error_log.h"

namespace qel {
namespace {

constexpr int32_t kStartKapazitaet = 20;
constexpr int32_t kWachstum = 10;

bool Before(const ZaZuMeldung& a, const ZaZuMeldung& b) { return CmpZaZuMeldung(a, b) < 0; }

// Room for one more entry, growing by the list's steps. False when memory runs out.
template <class L>
bool MakeRoom(L& l) {
  // capacity is the list's own limit and stays within the reserved room, so one insert after this
  // call does not reallocate. It is raised only once reserve has succeeded.
  if (l.count() < l.capacity) return true;
  try {
    l.entries.reserve(static_cast<std::size_t>(l.capacity + kWachstum));
  } catch (const std::bad_alloc&) {
    return false;
  }
  l.capacity += kWachstum;
  return true;
}

template <class L>
L* NewList() {
  L* l = new (std::nothrow) L;
  if (!l) return nullptr;
  try {
    l->entries.reserve(kStartKapazitaet);
  } catch (const std::bad_alloc&) {
    delete l;
    return nullptr;
  }
  l->capacity = kStartKapazitaet;
  return l;
}

std::string MergeKey(const ZaZuKonto& k) {
  std::string key;
  key.reserve(64);
  // The separator keeps the texts apart: account 12 with cost object 3 must not share a key with
  // account 1 and cost object 23.
  key.append(k.Konto.view()).push_back('\x1f');
  key.append(k.Kst.view()).push_back('\x1f');
  key.append(std::to_string(k.Zabh)).push_back(':');
  key.append(std::to_string(k.Von)).push_back(':');
  key.append(std::to_string(k.Stdgr));
  return key;
}

// hh:mm of minutes; the sign is written by the caller.
int Hh(int32_t m) { return static_cast<int>(std::abs(static_cast<int64_t>(m)) / 60); }
int Mm(int32_t m) { return static_cast<int>(std::abs(static_cast<int64_t>(m)) % 60); }

}  // namespace

int32_t BerechneDauer(int32_t von, int32_t bis, int32_t prozent, int32_t mitProzent, int32_t modus) {
  const int64_t d = static_cast<int64_t>(bis) - von;
  if (!mitProzent) return static_cast<int32_t>(d);
  int64_t num, den;
  // 50 minutes at 75 percent are 37.5 and become 38; 38 turned back are 50.67 and become 51, so a
  // round trip need not return the start value.
  if (modus != 0) {
    num = d * prozent;
    den = 100;
  } else {
    num = d * 100;
    den = prozent == 0 ? 100 : prozent;
  }
  // Exact quotient, a half away from zero on both sides.
  const bool negative = (num < 0) != (den < 0);
  const int64_t an = num < 0 ? -num : num, ad = den < 0 ? -den : den;
  const int64_t q = (2 * an + ad) / (2 * ad);
  return static_cast<int32_t>(negative ? -q : q);
}

bool MovesBalance(int32_t nummer) {
  switch (nummer) {
    case 101:
    case 201:
    case 401:
    case 102:
    case 202:
    case 402:
    case kKontoVerknuepft:
    case kKontoDirekt: return true;
    default: return false;
  }
}

int CmpZaZuMeldung(const ZaZuMeldung& a, const ZaZuMeldung& b) {
  if (a.Von != b.Von) return a.Von < b.Von ? -1 : 1;
  if (a.Bis != b.Bis) return a.Bis < b.Bis ? -1 : 1;
  return 0;
}

int32_t AddMldInfo(ZaZuMeldungsListe** liste, int32_t von, int32_t bis, const char* zs1Num, const char* zpz,
                   const char* lst, const char* fcd, char aza, const char* kst, int32_t abwesend, int32_t bereitschaft,
                   int32_t prozent, const char* zkt, int32_t zazu) {
  // The entry is built first: the texts may point into the list itself.
  ZaZuMeldung m;
  m.Von = von;
  m.Bis = bis;
  m.Zs1Num = zs1Num;
  m.Zpz = zpz;
  m.Lst = lst;
  m.Fcd = fcd;
  m.Aza = aza == 'Y' ? '-' : aza;
  m.Ykz = aza == 'Y' ? 1 : 0;
  m.Kst = kst;
  m.Abwesend = aza == 'X' ? 1 : abwesend;
  m.Bereitschaft = bereitschaft;
  m.Prozent = prozent;
  m.Dauer = BerechneDauer(von, bis, prozent, 1, 1);
  m.Zkt = zkt;
  m.ZaZu = zazu;

  if (!*liste) {
    *liste = NewList<ZaZuMeldungsListe>();
    if (!*liste) return 0;
  }
  ZaZuMeldungsListe& l = **liste;
  if (!MakeRoom(l)) return 0;
  if (l.ordered) {
    // Equal intervals keep their order of arrival: upper_bound puts the new one behind them, as
    // the stable sort below does.
    l.entries.insert(std::upper_bound(l.entries.begin(), l.entries.end(), m, Before), m);
  } else {
    // The binary search needs a sorted list, so an unordered one is sorted as a whole. Indexes
    // held from before may no longer fit.
    l.entries.push_back(m);
    std::stable_sort(l.entries.begin(), l.entries.end(), Before);
    l.ordered = true;
  }
  return 1;
}

int32_t ZaZuSplitMeldung(ZaZuMeldungsListe* liste, int32_t i, int32_t at, int32_t bis) {
  if (!liste || i < 0 || i >= liste->count()) return 0;
  {
    const ZaZuMeldung& e = liste->entries[static_cast<std::size_t>(i)];
    // 0 can stand for refusal because a new piece never has index 0.
    if (at <= e.Von || at >= e.Bis || bis < at) return 0;
  }
  if (!MakeRoom(*liste)) return 0;
  const ZaZuMeldung src = liste->entries[static_cast<std::size_t>(i)];
  ZaZuMeldung piece = src;
  piece.Von = at;
  piece.Bis = bis;
  // Each half is rounded on its own, so their sum can differ from the whole: 10 minutes at 50
  // percent are 5, but two halves of 5 minutes are 3 each.
  piece.Dauer = BerechneDauer(at, bis, src.Prozent, 1, 1);

  auto& v = liste->entries;
  v[static_cast<std::size_t>(i)].Bis = at;
  v[static_cast<std::size_t>(i)].Dauer = BerechneDauer(src.Von, at, src.Prozent, 1, 1);
  v.insert(v.begin() + i + 1, piece);
  // Overlapping entries cause this: 480-720 followed by 540-600, split at 600, leaves the piece
  // 600-720 ahead of 540-600.
  if (liste->ordered && !std::is_sorted(v.begin(), v.end(), Before)) liste->ordered = false;
  return i + 1;
}

ZaZuMeldungsListe* ZaZuFreeMeldungen(ZaZuMeldungsListe* liste) {
  delete liste;
  return nullptr;
}

int32_t ZaZuAddKonto(ZaZuKontenListe** liste, const ZaZuKonto& k) {
  if (!*liste) {
    *liste = NewList<ZaZuKontenListe>();
    if (!*liste) return 0;
  }
  ZaZuKontenListe& l = **liste;
  try {
    std::string key = MergeKey(k);
    auto found = l.index.find(key);
    if (found != l.index.end()) {
      ZaZuKonto& e = l.entries[static_cast<std::size_t>(found->second)];
      // Added in 64 bits so that DayMinutes gets the true total rather than a wrapped one.
      auto add = [](int32_t a, int32_t b) {
        return DayMinutes(static_cast<int64_t>(a) + b, kFehlerTagesliste, "ZaZuAddKonto");
      };
      // Bis, Proz and Negativ stay those of the first posting.
      e.Minuten = add(e.Minuten, k.Minuten);
      e.MinMarb = add(e.MinMarb, k.MinMarb);
      e.Inhalt = add(e.Inhalt, k.Inhalt);
      e.Marb = k.Marb;
      e.Erweitert = add(e.Erweitert, k.Erweitert);
      e.Verknuepft = add(e.Verknuepft, k.Verknuepft);
      return 1;
    }
    if (!MakeRoom(l)) return 0;
    // The count is the position of the entry appended below. Room is made first and the index
    // filled next, so a failure at either point leaves no key without an entry.
    l.index.emplace(std::move(key), l.count());
  } catch (const std::bad_alloc&) {
    return 0;
  }
  l.entries.push_back(k);  // room reserved above: no allocation
  return 1;
}

// The pointer leads into the vector and holds only until an append makes it grow. Null also
// results when there is no memory for the key.
const ZaZuKonto* ZaZuFindKonto(const ZaZuKontenListe* liste, const ZaZuKonto& k) {
  if (!liste) return nullptr;
  try {
    const auto found = liste->index.find(MergeKey(k));
    return found == liste->index.end() ? nullptr : &liste->entries[static_cast<std::size_t>(found->second)];
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

ZaZuKontenListe* ZaZuFreeKonten(ZaZuKontenListe* liste) {
  delete liste;
  return nullptr;
}

void DumpKonten(const ZaZuKontenListe* liste) {
  Trace("Konten\n");
  Trace("Konto\tKst.\tNummer\tInhalt\tProz.\tZabh.\tMarb.\tStdgr.\tVon\tBis\n");
  if (!liste) return;
  // Hh and Mm drop the sign, so Inhalt gets it printed apart: -30 becomes -00:30, which a signed
  // hour of 0 could not show.
  for (const ZaZuKonto& k : liste->entries)
    Trace("%s\t%s\t%d\t%s%02d:%02d\t%d\t%c\t%c\t%02d:%02d\t%02d:%02d\t%02d:%02d\n", k.Konto.c_str(), k.Kst.c_str(),
          k.Nummer, k.Inhalt < 0 ? "-" : "", Hh(k.Inhalt), Mm(k.Inhalt), k.Proz, k.Zabh ? 'J' : 'N', k.Marb ? 'J' : 'N',
          Hh(k.Stdgr), Mm(k.Stdgr), Hh(k.Von), Mm(k.Von), Hh(k.Bis), Mm(k.Bis));
}

void DumpMeldungspaare(const ZaZuMeldungsListe* liste) {
  Trace("Meldungspaare\n");
  Trace("Intervall\tAza\tProzent\tKst\n");
  if (!liste) return;
  for (const ZaZuMeldung& m : liste->entries)
    Trace("%02d:%02d - %02d:%02d\t%c\t%3d%% - %ld\t%s\n", Hh(m.Von), Mm(m.Von), Hh(m.Bis), Mm(m.Bis), m.Aza, m.Prozent,
          static_cast<long>(m.Dauer), m.Kst.c_str());
}

}  // namespace qel
