/*
 * Keeps the time window of one accounting day as moments (date plus minutes) and turns it into the
 * day flags and "HHMM" texts of the parameter record. The free functions at the top convert,
 * compare and normalise moments. CAbrTagVonBis builds on them: its day must be set first, then
 * SetVon and SetBis derive the read window from the neighbour days, AddSchicht clips the joint
 * shift frame to that window, and FillParam writes the resulting frame out. CAbrTag::Init loads
 * the call's inputs into the members.
 */
#include "dayeval/abr_tag.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "common/civil_date.h"
#include "common/time_text.h"
#include "shared/error_log.h"

namespace qel {

int32_t AddDatum(int32_t date, int32_t days, int32_t months) {
  // A date before 1900 or an invalid one gives 0, and adding to that 0 gives 0 again.
  if (date < 19000101 || !IsValidDate(date)) return 0;
  std::tm tm{};
  tm.tm_year = date / 10000 - 1900;
  // Month and day may leave their ranges here: 20240131 plus one day passes on day 32, so the
  // carry is left to DateFromTm.
  tm.tm_mon = (date / 100) % 100 - 1 + months;
  tm.tm_mday = date % 100 + days;
  return DateFromTm(tm);
}

int32_t StrHHMMToMin(const char* text) {
  // Stricter than HHMMToMin: any length but four gives 0 rather than -1, so a missing time counts
  // as midnight.
  if (!text || std::strlen(text) != 4) return 0;
  char h[3] = {text[0], text[1], 0}, m[3] = {text[2], text[3], 0};
  return std::atoi(h) * 60 + std::atoi(m);
}

char* MinToStrHHMM(int32_t minutes, char* out) {
  // Minutes of a moment lie within 0..1440; the mask only keeps the text at
  // four characters should a caller hand in more.
  const unsigned h = static_cast<unsigned>(minutes / 60) % 100u, m = static_cast<unsigned>(minutes % 60) % 100u;
  std::snprintf(out, 5, "%02u%02u", h, m);
  return out;
}

// Minutes from a to b, negative when b is earlier. From 2200 to 0600 on the next day: 360 + 1440 -
// 1320 = 480.
int32_t BchDiff(const BchSatz& a, const BchSatz& b) {
  return HHMMToMin(b.BchUhr) + 1440 * DayDiff(b.BchVon, a.BchVon) - HHMMToMin(a.BchUhr);
}

int32_t BchDiffZeit(const BchSatz& a, int32_t date, int32_t minutes) {
  return minutes + 1440 * DayDiff(date, a.BchVon) - HHMMToMin(a.BchUhr);
}

// 24:00 of a day sorts before 0:00 of the next, although both are the same instant.
int CmpMoment(int32_t datA, int32_t uhrA, int32_t datB, int32_t uhrB) {
  if (datA != datB) return datA < datB ? -1 : 1;
  if (uhrA != uhrB) return uhrA < uhrB ? -1 : 1;
  return 0;
}

void NormMoment(int32_t* dat, int32_t* uhr) {
  while (*uhr < 0) {
    *uhr += 1440;
    *dat = AddDatum(*dat, -1, 0);
  }
  // Exactly 1440 stays as 24:00 of its date; 1500 becomes minute 60 of the next day.
  while (*uhr > 1440) {
    *uhr -= 1440;
    *dat = AddDatum(*dat, 1, 0);
  }
}

// ---- CAbrTagVonBis

void CAbrTagVonBis::SetVon(int32_t prevDate, const char* prevUhr) {
  const int32_t dayBefore = AddDatum(m_Datum, -1, 0);
  // Without a stored end, or with one older than the day before, reading starts at noon of the day
  // before.
  if (prevDate == 0 || prevDate < dayBefore) {
    m_LeseDatVon = dayBefore;
    m_LeseUhrVon = 720;
    return;
  }
  m_LeseDatVon = prevDate;
  m_LeseUhrVon = StrHHMMToMin(prevUhr);
  // A stored end after the day is read from the day itself at that time; the
  // window start is the moment actually read, so the edge rule and the joint
  // frame see the same start as the statement.
  if (m_LeseDatVon > m_Datum) m_LeseDatVon = m_Datum;
}

void CAbrTagVonBis::SetBis(int32_t nextDate, const char* nextUhr) {
  m_LeseDatBis = AddDatum(m_Datum, 1, 0);
  m_LeseUhrBis = 1440;
  // The next day's start never shortens the read window; it is kept apart for FillParam. Without
  // one, 24:00 of the next day stands in.
  if (nextDate == 0) {
    m_NextDatVon = m_LeseDatBis;
    m_NextUhrVon = 1440;
  } else {
    m_NextDatVon = nextDate;
    m_NextUhrVon = StrHHMMToMin(nextUhr);
  }
}

void CAbrTagVonBis::GetLesebereich(int32_t* vorTag, char* vonUhr, int32_t* nachTag, char* bisUhr) const {
  *vorTag = m_LeseDatVon < m_Datum ? 1 : 0;
  MinToStrHHMM(m_LeseUhrVon, vonUhr);
  *nachTag = m_LeseDatBis > m_Datum ? 1 : 0;
  MinToStrHHMM(m_LeseUhrBis, bisUhr);
}

void CAbrTagVonBis::GetVonBis(int32_t* datVon, int32_t* uhrVon, int32_t* datBis, int32_t* uhrBis) const {
  *datVon = m_LeseDatVon;
  *uhrVon = m_LeseUhrVon;
  *datBis = m_LeseDatBis;
  *uhrBis = m_LeseUhrBis;
}

void CAbrTagVonBis::GetSchicht(int32_t* datVon, int32_t* uhrVon, int32_t* datBis, int32_t* uhrBis) const {
  *datVon = m_SchDatVon;
  *uhrVon = m_SchUhrVon;
  *datBis = m_SchDatBis;
  *uhrBis = m_SchUhrBis;
}

void CAbrTagVonBis::GetNextSchicht(int32_t* dat, int32_t* uhr) const {
  *dat = m_NextSchDat;
  *uhr = m_NextSchUhr;
}

void CAbrTagVonBis::SetSchicht(int32_t datVon, int32_t uhrVon, int32_t datBis, int32_t uhrBis) {
  m_SchDatVon = datVon;
  m_SchUhrVon = uhrVon;
  m_SchDatBis = datBis;
  m_SchUhrBis = uhrBis;
}

void CAbrTagVonBis::SetNextSchicht(int32_t dat, int32_t uhr) {
  m_NextSchDat = dat;
  m_NextSchUhr = uhr;
}

// Needs the read window and a first frame from SetSchicht: against the initial zero date no start
// is earlier, and the clipping below would then pull the start to the window's.
void CAbrTagVonBis::AddSchicht(int32_t datVon, int32_t uhrVon, int32_t datBis, int32_t uhrBis) {
  if (CmpMoment(datVon, uhrVon, m_SchDatVon, m_SchUhrVon) < 0) {
    m_SchDatVon = datVon;
    m_SchUhrVon = uhrVon;
  }
  if (CmpMoment(datBis, uhrBis, m_SchDatBis, m_SchUhrBis) > 0) {
    m_SchDatBis = datBis;
    m_SchUhrBis = uhrBis;
  }
  if (CmpMoment(m_SchDatVon, m_SchUhrVon, m_LeseDatVon, m_LeseUhrVon) < 0) {
    m_SchDatVon = m_LeseDatVon;
    m_SchUhrVon = m_LeseUhrVon;
  }
  if (CmpMoment(m_SchDatBis, m_SchUhrBis, m_LeseDatBis, m_LeseUhrBis) > 0) {
    m_SchDatBis = m_LeseDatBis;
    m_SchUhrBis = m_LeseUhrBis;
  }
}

void CAbrTagVonBis::FillParam(AbrTagParam* p, const BchSatz* last) const {
  p->bVonVortag = m_LeseDatVon < m_Datum ? 1 : 0;
  MinToStrHHMM(m_LeseUhrVon, p->szVonUhr);
  // The frame ends one minute before the next day's start, so the two don't overlap: 0600 gives
  // "0559", and 0:00 gives "2359" of the date before.
  int32_t dat = m_NextDatVon, uhr = m_NextUhrVon - 1;
  if (uhr < 0) {
    uhr += 1440;
    dat = AddDatum(dat, -1, 0);
  }
  if (last) {
    const int32_t lastUhr = HHMMToMin(last->BchUhr);
    // A last booking at or after that end extends the frame to include it.
    if (CmpMoment(last->BchVon, lastUhr, dat, uhr) >= 0) {
      dat = last->BchVon;
      uhr = lastUhr;
    }
  }
  p->bBisFolgetag = dat > m_Datum ? 1 : 0;
  MinToStrHHMM(uhr, p->szBisUhr);
}

void CAbrTagVonBis::Dump() const {
  Trace("AbrTagVonBis - Dump\nm_SchDatVon = %d, m_SchUhrVon = %d\nm_SchDatBis = %d, m_SchUhrBis = %d\n", m_SchDatVon,
        m_SchUhrVon, m_SchDatBis, m_SchUhrBis);
}

// ---- CAbrTag

void CAbrTag::Init(AbrTagParam* p) {
  // The record is kept by pointer, so it must outlive the evaluation. pZtg must be set, while
  // pszPnr and ppBereitschaft may be null.
  m_pParam = p;
  m_Pnr = p->pszPnr ? p->pszPnr : "";
  SetDatum(p->lTag);
  m_LaufVon = p->lLaufVon;
  m_LaufBis = p->lLaufBis;
  m_bRandSkip = p->bRandSkip != 0;
  m_MndBiv = p->lMndBiv;
  m_pZtg = p->pZtg;
  m_Schicht = m_pZtg->ZtgAzt.c_str();
  m_Gruppe = m_pZtg->ZtgAgr.c_str();
  m_PlanTag = m_pZtg->ZtgTag;
  m_bPlanSchicht = m_pZtg->ZtgSch == 0;
  m_pBereitschaft = p->ppBereitschaft ? *p->ppBereitschaft : nullptr;
  m_bNurSaldo = p->bNurSaldoTag == 1;
  m_bGaz = false;
  m_bInit = true;
}

void CAbrTag::SetDatum(int32_t day) {
  m_Tag = day;
  m_AzvCache.clear();  // versions are those valid on the day
}

}  // namespace qel
