/*
 * Turns the day's time entries into account postings. FuelleStdKonten walks the list twice, first
 * for presence and then for normal time, and both walks take the full deduction AbzugAnw from the
 * earliest entries that count. The normal time found then decides whether missing target time is
 * filled up.
 */
#include "dayeval/presence_accounts.h"

#include "dayeval/day_absence.h"
#include "shared/code_memory.h"
#include "shared/error_log.h"
#include "shared/run_state.h"
#include "sql/dayeval/day_postings.h"

namespace qel {
namespace {

bool Post(ZaZuKontenListe** konten, const char* konto, const char* kst, int32_t minuten) {
  ZaZuKonto k;
  k.Konto = konto;
  k.Kst = kst;
  k.Minuten = k.Inhalt = minuten;
  return ZaZuAddKonto(konten, k) == 1;
}

// The entry's minutes less what is left of the deduction.
int32_t Abzug(int32_t m, int32_t& d) {
  // With 45 to deduct, an entry of 30 gives 0 and leaves 15, so a following entry of 60 gives 45.
  if (d <= 0) return m;
  int32_t take = m < d ? (m > 0 ? m : 0) : d;
  d -= take;
  return m - take;
}

bool IsPlaceholder(const ZaZuMeldungsListe* l) { return l && l->count() == 1 && l->entries[0].Fcd == "-1"; }

}  // namespace

int32_t FuelleStdKonten(const ZaZuTagParam& p, const ZaZuMeldungsListe* liste, ZaZuKontenListe** konten) {
  static const ZaZuMeldungsListe kLeer;
  const ZaZuMeldungsListe& l = liste ? *liste : kLeer;
  int32_t d = p.AbzugAnw;
  for (const ZaZuMeldung& m : l.entries) {
    const char a = m.Aza;
    // Skipped entries use up none of the deduction.
    if (a == '-' || a == 'P' || a == 'Z' || a == 'B' || a == '0') continue;
    if (m.Abwesend == 1 && m.Bereitschaft != 1) continue;
    int32_t min = Abzug(m.Dauer, d);
    if (min <= 0) continue;
    if (!Post(konten, "ANW", m.Kst, min)) return 0;
    if (a == 'A' && !Post(konten, "AMA", m.Kst, min)) return 0;
  }
  if (!p.Bsd || p.Bsd->BsdNrm.empty()) return 1;

  d = p.AbzugAnw;
  int32_t sum = 0;
  for (const ZaZuMeldung& m : l.entries) {
    if (m.Aza != 'N') continue;
    int32_t min = Abzug(m.Dauer, d);
    if (min <= 0) continue;
    // An entry with Ykz 1 is not posted but still counts towards the target below.
    if (m.Ykz != 1 && (!Post(konten, p.Bsd->BsdNrm, m.Kst, min) || !Post(konten, "SNR", m.Kst, min))) return 0;
    sum += min;
  }

  if (!p.Vr1 || p.Vr1->Vr1Fhl.empty() || sum >= p.TagSollNetto || IsPlaceholder(liste)) return 1;
  int32_t snr = 0;
  if (MemoReadNek130ZktSnr(p.Vr1->Vr1Fhl, &snr) != 1) {
    WriteErrorLog(0, "Vr1FhlSnr_Sel", Run().szPnr, Run().lDatum, 1034, "SQLReadNek130ZktSnr", kLogTypDb);
    snr = 0;
  }
  // A target of 480 with 420 found posts 60. After a failed read only the 1440 setting can still
  // allow this.
  if ((snr >= 1 && snr <= 7) || AbsenceOfParam(p).AzpZgs == 1440) {
    if (!Post(konten, p.Vr1->Vr1Fhl, p.Kst, p.TagSollNetto - sum)) return 0;
  }
  return 1;
}

int32_t FuelleIstZeit(const ZaZuTagParam& p, const ZaZuMeldungsListe* /*liste*/, ZaZuKontenListe** konten) {
  // Without an account list there is nothing to add to, so the standard accounts have to be filled
  // first.
  if (!*konten || !p.Qel) return 1;
  const int32_t ist = p.Qel->QelMax + p.Qel->QelPse;
  if (ist == 0) return 1;
  return Post(konten, "IST", p.Kst, ist) ? 1 : 0;
}

}  // namespace qel
