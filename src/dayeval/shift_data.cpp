// Shift data of the accounting day: shift versions with the personal working
// time, replacement shifts, the frame of a shift, the next day's earliest
// shift start and the widening of a one-day run.
#include "dayeval/shift_data.h"

#include <algorithm>
#include <new>

#include "common/time_text.h"
#include "db/families.h"
#include "shared/day_memory.h"
#include "shared/error_log.h"
#include "shared/person_day_rows.h"
#include "shared/run_state.h"
#include "shared/shift_memory.h"

namespace qel {

// Answers from a cache keyed by the code alone, which works because the lookup uses m_Tag as its
// date, even when a neighbour day's shift is wanted. Failed reads are cached too, with a cleared
// record, so a missing shift is looked up once.
bool CAbrTag::ReadAzv(const char* azt, AzvSatz* azv) {
  *azv = AzvSatz{};
  const AzvCacheEntry* hit = nullptr;
  for (const AzvCacheEntry& e : m_AzvCache) {
    if (e.code == azt) {
      hit = &e;
      break;
    }
  }
  if (!hit) {
    AzvCacheEntry e;
    e.code = azt;
    e.rc = MemoReadNek140Azv(azt, m_Tag, &e.azv);
    // A row whose only complaint is a null column counts as read and keeps its values.
    if (e.rc != 0 && e.rc != db::kNullWithoutIndicator) e.azv = AzvSatz{};
    m_AzvCache.push_back(e);
    // The pointer is taken after the append, since growing the vector moves its entries.
    hit = &m_AzvCache.back();
  }
  *azv = hit->azv;
  return hit->rc == 0 || hit->rc == db::kNullWithoutIndicator;
}

bool CAbrTag::ReadGaz() {
  bool found = false;
  bool ok = ReadGaz(m_Tag, &found, &m_Azv);
  m_bGaz = found;
  return ok;
}

// Lays the person's own working time for the date over a shift that is already loaded; it has to
// follow ReadAzv, which clears the record first. Having no such row is a success with found false,
// and only a real read error returns false.
bool CAbrTag::ReadGaz(int32_t date, bool* found, AzvSatz* azv) {
  GazSatz g;
  int32_t rc = MemoReadNek322Gaz(m_Pnr, date, &g);
  *found = rc == 0;
  if (rc == 0) {
    azv->AzvGvo = g.GazDtm;
    azv->AzvMav = g.GazMav;
    azv->AzvMab = g.GazMab;
    azv->AzvNov = g.GazNov;
    azv->AzvNob = g.GazNob;
    azv->AzvGlv = g.GazGlv;
    azv->AzvGlb = g.GazGlb;
    azv->AzvKev = g.GazKev;
    azv->AzvKeb = g.GazKeb;
    azv->AzvSol = g.GazSol;
    azv->AzvSo2 = g.GazSo2;
    azv->AzvVhs = g.GazVhs;
    azv->AzvHso = g.GazHts;
    azv->AzvHs2 = g.GazHs2;
    azv->AzvHtv = g.GazHtv;
    azv->AzvAtv = g.GazAtv;
    azv->AzvAtb = g.GazAtb;
    azv->AzvPsm = g.GazPsm.c_str();
    // An empty rule in the personal record keeps the shift's own rule.
    if (!g.GazAzp.empty()) azv->AzvAzp = g.GazAzp.c_str();
    return true;
  }
  if (rc == db::kNoData) return true;
  WriteErrorLog(0, "CAbrTag::ReadGaz", m_Pnr, date, 1020, "SQLReadNek322Gaz", kLogTypDb);
  return false;
}

// Lets an end before its start run past midnight: 1320 to 360 becomes 1320 to 1800.
void CAbrTag::NormAzv(AzvSatz* azv) {
  if (azv->AzvMab < azv->AzvMav) azv->AzvMab += 1440;
  if (azv->AzvNob < azv->AzvNov) azv->AzvNob += 1440;
  if (azv->AzvGlb < azv->AzvGlv) azv->AzvGlb += 1440;
  if (azv->AzvKeb < azv->AzvKev) azv->AzvKeb += 1440;
}

int CAbrTag::ReadErsSchichten(const char* agr, const char* azt) {
  const ErsCacheEntry* hit = nullptr;
  for (const ErsCacheEntry& e : m_ErsCache) {
    if (e.agr == agr && e.azt == azt) {
      hit = &e;
      break;
    }
  }
  if (!hit) {
    ErsCacheEntry e;
    e.agr = agr;
    e.azt = azt;
    e.rc = MemoReadNek162Ers(agr, azt, &e.rows);
    m_ErsCache.push_back(std::move(e));
    hit = &m_ErsCache.back();
  }
  // ReadAzv may grow m_AzvCache inside this loop, but m_ErsCache stays untouched, so hit remains
  // valid.
  for (const ErsSatz& ers : hit->rows) {
    AzvSatz azv;
    if (!ReadAzv(ers.ErsAze, &azv)) continue;  // no version valid on the day
    NormAzv(&azv);
    AddErs(ers, azv);
  }
  return hit->rc;
}

bool CAbrTag::AddErs(const ErsSatz& ers, const AzvSatz& azv) {
  try {
    // Room is made in all three lists before anything is appended, because index k has to mean the
    // same shift in each of them.
    if (m_Ers.size() == m_Ers.capacity()) {
      const std::size_t cap = m_Ers.capacity() + 10;
      m_Ers.reserve(cap);
      m_ErsAzv.reserve(cap);
      m_ErsRahmen.reserve(cap);
    }
  } catch (const std::bad_alloc&) {
    return false;  // that replacement shift is left out
  }
  m_Ers.push_back(ers);
  m_ErsAzv.push_back(azv);
  m_ErsRahmen.push_back(Frame{});
  return true;
}

// Builds a frame of at least 16 hours, 480 minutes to each side of the middle of the normal time.
// 480 to 960 gives 04:00 to 20:00. A night shift 1320 to 360 has its middle at 1560 and gives
// 18:00 to 10:00: type 2 starts it on the day itself, type 3 on the day before.
void CAbrTag::GetSchichtRahmen(AzvSatz* azv, int32_t* datVon, int32_t* uhrVon, int32_t* datBis, int32_t* uhrBis) const {
  const int32_t d = m_Tag;
  // A type below 2 is derived here and written back into the caller's record.
  if (azv->AzvSbg < 2) azv->AzvSbg = (azv->AzvNov > azv->AzvNob || azv->AzvNob > 1440) ? 2 : 3;
  const int32_t typ = azv->AzvSbg;
  int32_t nov = azv->AzvNov, nob = azv->AzvNob;
  // A shift without normal time is treated as centred on noon, which gives 04:00 to 20:00.
  if (nov == 0 && nob == 0) nov = nob = 720;
  const bool overMidnight = nov > nob || nob > 1440;
  const int32_t mitte = nov > nob ? (nov + nob + 1440) / 2 : (nov + nob) / 2;
  int32_t von = std::min(nov, mitte - 480);
  int32_t bis = std::max(nob, mitte + 480);
  Trace("Schichttyp: %d, Von = %d, %d\n", typ, d, von);
  int32_t vonDat = d;
  // A shift of 120 to 600 starts its frame at -120, that is 22:00. Type 3 dates this to the day
  // before; type 2 keeps the day, and the check further down then moves the end to the next day.
  if (von < 0) {
    von += 1440;
    if (typ == 3) {
      vonDat = AddDatum(d, -1, 0);
    } else if (typ != 2) {
      vonDat = nov > nob ? d : AddDatum(d, -1, 0);
    }
  } else if (typ == 3 && overMidnight) {
    vonDat = AddDatum(d, -1, 0);
  }
  Trace("Schichttyp: %d, Von = %d, %d\n", typ, vonDat, von);
  int32_t bisDat = d;
  if (bis > 1440) {
    bis -= 1440;
    bisDat = typ == 3 ? d : AddDatum(d, 1, 0);
  }
  if (vonDat == bisDat && von > bis) bisDat = AddDatum(bisDat, 1, 0);
  Trace("AzvNov, AzvNob: %ld - %ld\n", static_cast<long>(azv->AzvNov), static_cast<long>(azv->AzvNob));
  *datVon = vonDat;
  *uhrVon = von;
  *datBis = bisDat;
  *uhrBis = bis;
}

namespace {

// A replacement shift's frame worked out relative to the evaluated day,
// moved by whole days to the neighbour day.
void MoveFrame(int32_t days, CAbrTag::Frame* r) {
  r->datVon = AddDatum(r->datVon, days, 0);
  r->datBis = AddDatum(r->datBis, days, 0);
  if (r->datVon == r->datBis && r->uhrVon > r->uhrBis) r->datBis = AddDatum(r->datBis, 1, 0);
}

}  // namespace

// Finds the earliest moment a shift of the next day can start and stores it in m_VonBis. Frames
// are first computed as if the shift belonged to m_Tag and then moved on by one day.
void CAbrTag::ReadInfoNextDay() {
  Trace("\nSchichtrahmen naechster Tag...\n");
  const int32_t next = AddDatum(m_Tag, 1, 0);
  ZtgSatz ztg;
  if (MemoReadNek329Ztg(m_Pnr, next, &ztg) != 1) {
    WriteErrorLog(0, "CAbrTag::ReadInfoNextDay", m_Pnr, m_Tag, 1012, "SQLReadNek329Ztg", kLogTypDb);
    // Without a day record for tomorrow, noon of that day serves as the next shift's start.
    m_VonBis.SetNextSchicht(next, 720);
    return;
  }
  WplSatz wpl;
  if (MemoReadNek161Wpl(ztg.ZtgAgr, ztg.ZtgTag, next, &wpl, Run().dProduktVersion) != 1) wpl = WplSatz{};
  AzvSatz azv;
  CText schicht = ztg.ZtgAzt.c_str();
  ReadAzv(schicht, &azv);
  bool gaz = false;
  ReadGaz(next, &gaz, &azv);
  Trace(gaz ? "Gaz-Satz existiert.\n" : "Kein Gaz-Satz.\n");
  // The plan's shift replaces the stored one only if the plan allows replacement, the person has
  // no own working time on that day and m_bPlanSchicht is set.
  if (wpl.WplAze > 1 && !gaz && m_bPlanSchicht && schicht != wpl.WplAzt.c_str()) {
    schicht = wpl.WplAzt.c_str();
    ReadAzv(schicht, &azv);
  }
  if (!gaz && wpl.WplAze > 1) ReadErsSchichten(wpl.WplAgr, wpl.WplAzt);

  Frame r;
  GetSchichtRahmen(&azv, &r.datVon, &r.uhrVon, &r.datBis, &r.uhrBis);
  Trace("Schicht: %s, Typ: %ld, %d, %d - %d, %d\n", static_cast<const char*>(schicht), static_cast<long>(azv.AzvSbg),
        r.datVon, r.uhrVon, r.datBis, r.uhrBis);
  if (gaz && (azv.AzvMav != 0 || azv.AzvMab != 0)) {
    const bool twoDates = r.datVon != r.datBis;
    if ((twoDates && azv.AzvMav > azv.AzvMab && azv.AzvMav < r.uhrVon) ||
        (!twoDates && azv.AzvMav < azv.AzvMab && azv.AzvMav < r.uhrVon)) {
      // A personal frame that begins before the computed one moves the start to two hours ahead of
      // it. AzvMav 180 gives 60; AzvMav 60 gives -60, which is 23:00 on the day before.
      r.uhrVon = azv.AzvMav - 120;
      if (r.uhrVon < 0) {
        r.uhrVon += 1440;
        r.datVon = AddDatum(r.datVon, -1, 0);
      }
    }
  }
  r.datVon = AddDatum(r.datVon, 1, 0);
  r.datBis = AddDatum(r.datBis, 1, 0);
  Trace("Setze Schichtrahmen naechster Tag\nArbeitszeit: %s, %d %d\n", static_cast<const char*>(schicht), r.datVon,
        r.uhrVon);
  Trace("AzvNov: %ld AzvNob: %ld\n\n", static_cast<long>(azv.AzvNov), static_cast<long>(azv.AzvNob));
  int32_t dat = r.datVon, uhr = r.uhrVon;
  for (std::size_t k = 0; k < m_Ers.size(); ++k) {
    Frame e;
    GetSchichtRahmen(&m_ErsAzv[k], &e.datVon, &e.uhrVon, &e.datBis, &e.uhrBis);
    MoveFrame(1, &e);
    Trace("Schicht: %s, Typ: %ld, %d, %d - %d, %d\n", m_ErsAzv[k].AzvNum.c_str(), static_cast<long>(m_ErsAzv[k].AzvSbg),
          e.datVon, e.uhrVon, e.datBis, e.uhrBis);
    Trace("AzvNov: %ld AzvNob: %ld\n", static_cast<long>(m_ErsAzv[k].AzvNov), static_cast<long>(m_ErsAzv[k].AzvNob));
    if (CmpMoment(e.datVon, e.uhrVon, dat, uhr) < 0) {
      dat = e.datVon;
      uhr = e.uhrVon;
    }
  }
  m_VonBis.SetNextSchicht(dat, uhr);
  // These entries belong to tomorrow and must not be taken for replacement shifts of m_Tag.
  m_Ers.clear();
  m_ErsAzv.clear();
  m_ErsRahmen.clear();
  Trace("...Ende Schichtrahmen naechster Tag\n\n");
}

// Works on a temporary object, so the lists and caches of a running evaluation stay untouched. von
// and bis are written only when the run is widened; the caller has to preset them.
int GetAbrZeitraum(const char* pnr, int32_t day, int32_t* von, int32_t* bis) {
  CAbrTag tag;
  tag.SetPnr(pnr);
  tag.SetDatum(day);
  return tag.CalcAbrZeitraum(von, bis);
}

// Widens a one-day run to a neighbour day when a booking of this day falls into that neighbour's
// shift frame. Returns 1 if either side was widened, otherwise 0.
int CAbrTag::CalcAbrZeitraum(int32_t* von, int32_t* bis) {
  int result = 0;
  int32_t first = 0, last = 0;
  SQLReadNek321BchMinMax(m_Pnr, m_Tag, &first, &last);

  // One neighbour's shift frame: its own shift (planned or, when the week
  // plan may replace it, the plan's) and its replacement shifts.
  auto frameOf = [&](int32_t day, AzvSatz* azv, bool* gaz, Frame* r) -> bool {
    ZtgSatz ztg;
    if (MemoReadNek329Ztg(m_Pnr, day, &ztg) != 1) return false;
    m_bPlanSchicht = ztg.ZtgSch == 0;
    // The lambda serves both neighbours, so the first one's replacement shifts have to go before
    // the second is read. It also overwrites m_bPlanSchicht.
    m_Ers.clear();
    m_ErsAzv.clear();
    m_ErsRahmen.clear();
    WplSatz wpl;
    if (MemoReadNek161Wpl(ztg.ZtgAgr, ztg.ZtgTag, day, &wpl, Run().dProduktVersion) != 1) wpl = WplSatz{};
    ReadAzv(ztg.ZtgAzt, azv);
    ReadGaz(day, gaz, azv);
    if (wpl.WplAze > 1 && !*gaz && m_bPlanSchicht) {
      if (!(wpl.WplAzt == ztg.ZtgAzt)) ReadAzv(wpl.WplAzt, azv);
      ReadErsSchichten(wpl.WplAgr, wpl.WplAzt);
    }
    GetSchichtRahmen(azv, &r->datVon, &r->uhrVon, &r->datBis, &r->uhrBis);
    return true;
  };

  const int32_t prev = AddDatum(m_Tag, -1, 0);
  AzvSatz azv;
  bool gaz = false;
  Frame r;
  if (frameOf(prev, &azv, &gaz, &r)) {
    if (azv.AzvMav != 0 || azv.AzvMab != 0) {
      const bool twoDates = r.datVon != r.datBis;
      if ((twoDates && azv.AzvMav > azv.AzvMab && azv.AzvMab > r.uhrBis) ||
          (azv.AzvMav < azv.AzvMab && azv.AzvMab > r.uhrBis))
        r.uhrBis = azv.AzvMab;
    }
    r.datVon = AddDatum(r.datVon, -1, 0);
    r.datBis = AddDatum(r.datBis, -1, 0);
    int32_t dat = r.datBis, uhr = r.uhrBis;
    // The latest end among the shift and its replacements counts, since the person may have worked
    // any of them.
    for (std::size_t k = 0; k < m_Ers.size(); ++k) {
      Frame e;
      GetSchichtRahmen(&m_ErsAzv[k], &e.datVon, &e.uhrVon, &e.datBis, &e.uhrBis);
      MoveFrame(-1, &e);
      if (CmpMoment(e.datBis, e.uhrBis, dat, uhr) > 0) {
        dat = e.datBis;
        uhr = e.uhrBis;
      }
    }
    // A booking at 00:00 reads as no booking and never widens the run.
    if (dat == m_Tag && first > 0 && first <= uhr) {
      // If yesterday's night shift has a frame ending today at 600, a first booking at 350 may be
      // its end, so yesterday joins the run.
      result = 1;
      *von = prev;
    }
  }

  const int32_t next = AddDatum(m_Tag, 1, 0);
  azv = AzvSatz{};
  if (frameOf(next, &azv, &gaz, &r)) {
    if ((azv.AzvMav != 0 || azv.AzvMab != 0)) {
      const bool twoDates = r.datVon != r.datBis;
      if ((twoDates && azv.AzvMav > azv.AzvMab && azv.AzvMav < r.uhrVon) ||
          (azv.AzvMav < azv.AzvMab && azv.AzvMav < r.uhrVon))
        r.uhrVon = azv.AzvMav;
    }
    r.datVon = AddDatum(r.datVon, 1, 0);
    r.datBis = AddDatum(r.datBis, 1, 0);
    int32_t dat = r.datVon, uhr = r.uhrVon;
    // Here the earliest start counts, the mirror image of the previous day.
    for (std::size_t k = 0; k < m_Ers.size(); ++k) {
      Frame e;
      GetSchichtRahmen(&m_ErsAzv[k], &e.datVon, &e.uhrVon, &e.datBis, &e.uhrBis);
      MoveFrame(1, &e);
      if (CmpMoment(e.datVon, e.uhrVon, dat, uhr) < 0) {
        dat = e.datVon;
        uhr = e.uhrVon;
      }
    }
    if (dat == m_Tag && last > 0 && last >= uhr) {
      // If tomorrow's type 3 night shift has a frame starting today at 1080, a last booking at
      // 1320 may be its beginning, so tomorrow joins the run.
      result = 1;
      *bis = next;
    }
  }
  m_Ers.clear();
  m_ErsAzv.clear();
  m_ErsRahmen.clear();
  return result;
}

}  // namespace qel
