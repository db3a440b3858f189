// The day's run of the accounting day: week plan and shift, read window and
// neighbour bounds, the bookings, the choice of the shift the day was worked
// in, the frame, and the hand-back to the day loop.
#include "dayeval/shift_recognition.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "common/civil_date.h"
#include "common/time_text.h"
#include "shared/day_memory.h"
#include "shared/error_log.h"
#include "shared/run_state.h"
#include "shared/shift_memory.h"
#include "sql/dayeval/day_record.h"

namespace qel {
namespace {

// The accounting-day end of a shift counts only when set: 1440 and an
// unset pair (both 0, as a cleared or NULL record has it) cut nothing.
bool AbrTagEndSet(const AzvSatz& azv) { return azv.AzvAtb != 1440 && !(azv.AzvAtv == 0 && azv.AzvAtb == 0); }

}  // namespace

// Results reach the caller only through the record behind p. The return value of CalcAbrTag is
// dropped, so a failed Init shows only in what the record then holds.
void AbrTagSchichterkennung(AbrTagParam* p) {
  CAbrTag tag;
  tag.Init(p);
  tag.CalcAbrTag();
}

// Sets up plan, shift, neighbour bounds and bookings, lets one of three branches settle m_Azv,
// m_Von, m_Bis and m_Bch, then hands these back in the common end. Returns false only when Init
// left m_bInit unset; a skipped border day returns true.
bool CAbrTag::CalcAbrTag() {
  if (!m_bInit) return false;

  m_Wpl = WplSatz{};
  if (MemoReadNek161Wpl(m_Gruppe, m_PlanTag, m_Tag, &m_Wpl, Run().dProduktVersion) != 1) m_Wpl = WplSatz{};
  // With m_bRandSkip, the first and last day of the run are left out when the plan asks for no
  // recognition. The return comes before shift and bookings are read, so pAzv and pBch are not
  // written here.
  if (m_bRandSkip && m_Wpl.WplAze < 2 && (m_Tag == m_LaufVon || m_Tag == m_LaufBis)) {
    m_pParam->bAuswerten = 0;
    return true;
  }

  // Kept before the week plan can replace m_Schicht below; the common end hands this number back
  // when the shift has no version.
  const CText geplant = m_Schicht;
  bool version = ReadAzv(m_Schicht, &m_Azv);
  ReadGaz();
  if (m_bGaz) Trace("Mab-GAZ\nVon: %d\nBis: %d\n", m_Azv.AzvMav, m_Azv.AzvMab);
  // Scoring starts from the shift of the week plan, not from the one held so far. The second
  // ReadAzv must overwrite version too, so that the check below judges the shift now in m_Schicht.
  if (m_Wpl.WplAze > 1 && !m_bGaz && m_bPlanSchicht && m_Schicht != m_Wpl.WplAzt.c_str()) {
    m_Schicht = m_Wpl.WplAzt.c_str();
    version = ReadAzv(m_Schicht, &m_Azv);
  }
  if (!version && !m_Schicht.IsEmpty()) {
    // Missing master data must not cost the day assignment its shift.
    m_bAzvOhneVersion = true;
    WriteErrorLog(0, "CAbrTag::ReadAzv", m_Pnr, m_Tag, 1021, "SQLReadNek140Azv", kLogTypNone);
  }

  m_VonBis.SetDatum(m_Tag);
  int32_t prevDat = 0;
  char prevUhr[5] = {};
  if (MemoReadNek327TagPrevEnd(m_Pnr, m_Tag, &prevDat, prevUhr) != 1) {
    prevDat = 0;
    prevUhr[0] = 0;
  }
  // An end on the day after m_Tag is capped at noon: 14:30 gives 870 minutes, above 720, and
  // becomes "1200". Four digits and the terminator just fill the buffer.
  if (prevDat == AddDatum(m_Tag, 1, 0) && StrHHMMToMin(prevUhr) > 720) std::strcpy(prevUhr, "1200");
  m_VonBis.SetVon(prevDat, prevUhr);
  int32_t nextDat = 0;
  char nextUhr[5] = {};
  if (MemoReadNek327TagNextBeg(m_Pnr, m_Tag, &nextDat, nextUhr) != 1) nextDat = 0;
  m_VonBis.SetBis(nextDat, nextUhr);

  ReadInfoNextDay();
  NormAzv(&m_Azv);
  ReadNek321Bch();
  // Has to come before UpdateAbrRahmen, which works out one frame for each entry of m_Ers.
  if (m_Wpl.WplAze > 1 && !m_bGaz) ReadErsSchichten(m_Wpl.WplAgr, m_Wpl.WplAzt);

  if (m_bGaz) Trace("Mab-GAZ (2)\nVon: %d\nBis: %d\n", m_Azv.AzvMav, m_Azv.AzvMab);
  UpdateAbrRahmen();
  if (m_bGaz) Trace("Mab-GAZ (3)\nVon: %d\nBis: %d\n", m_Azv.AzvMav, m_Azv.AzvMab);
  m_VonBis.Dump();

  // WplAze above 1 asks for recognition, but shifts are compared only for a planned shift without
  // a Gaz record. Otherwise the shift stays and only its frame and bookings are worked out.
  if (m_Wpl.WplAze > 1 && !m_bGaz && m_bPlanSchicht) {
    ScoringBranch();
  } else if (m_Wpl.WplAze > 1) {
    FixedShiftBranch();
  } else {
    NoRecognitionBranch();
  }

  // Common end.
  CheckAzv(m_Azv);
  Trace("Mab vor Bereitschaft: %ld\n", static_cast<long>(m_Azv.AzvMab));
  // Changes AzvMav and AzvMab in place. It runs after the branches, which derive their frames from
  // the unadjusted values, and before the copy to the caller.
  AdjustMabBereitschaft(m_pBereitschaft, &m_Azv.AzvMav, &m_Azv.AzvMab);
  Trace("Mab nach Bereitschaft: %ld\n", static_cast<long>(m_Azv.AzvMab));
  *m_pParam->pAzv = m_Azv;
  if (m_bAzvOhneVersion) {
    m_pParam->pAzv->AzvNum = static_cast<const char*>(geplant);
    m_pParam->bSchichtOhneVersion = 1;
  }
  // Needs the last booking, so it must run before m_Bch is moved away.
  m_VonBis.FillParam(m_pParam, m_Bch.empty() ? nullptr : &m_Bch.back());
  if (m_Bch.empty()) {
    m_pParam->pBch = std::vector<BchSatz>();
  } else {
    m_pParam->pBch = std::move(m_Bch);
  }
  // Counted from the caller's array, because m_Bch may have been moved from; the next line gives
  // m_Bch a defined empty state again.
  m_pParam->nBch = static_cast<int32_t>(m_pParam->pBch.size());
  m_Bch = std::vector<BchSatz>();
  return true;
}

// Works out the own frame into m_Von and m_Bis and the frame of replacement k into m_ErsRahmen[k],
// and reports each to m_VonBis. m_Ers, m_ErsAzv and m_ErsRahmen share one index and must stay
// equally long.
void CAbrTag::UpdateAbrRahmen() {
  GetSchichtRahmen(&m_Azv, &m_Von.dat, &m_Von.uhr, &m_Bis.dat, &m_Bis.uhr);
  m_VonBis.SetSchicht(m_Von.dat, m_Von.uhr, m_Bis.dat, m_Bis.uhr);
  Trace("UpdateAbrRahmen(0) - Von: %d, %d, Bis: %d, %d\n", m_Von.dat, m_Von.uhr, m_Bis.dat, m_Bis.uhr);
  for (std::size_t k = 0; k < m_Ers.size(); ++k) {
    Frame& r = m_ErsRahmen[k];
    GetSchichtRahmen(&m_ErsAzv[k], &r.datVon, &r.uhrVon, &r.datBis, &r.uhrBis);
    // A frame over midnight with one date gets its end moved on: 1320 to 360 on the same day ends
    // at 360 of the next day.
    if (r.datVon == r.datBis && r.uhrVon > r.uhrBis) r.datBis = AddDatum(r.datBis, 1, 0);
    m_VonBis.AddSchicht(r.datVon, r.uhrVon, r.datBis, r.uhrBis);
    Trace("UpdateAbrRahmen(%d) - Von: %d, %d, Bis: %d, %d\n", static_cast<int>(k + 1), r.datVon, r.uhrVon, r.datBis,
          r.uhrBis);
  }
}

// Scores the own shift first and then each replacement. An equal score never displaces the holder,
// so the own shift wins a tie, and among replacements the earlier one does. The winner's frame and
// record take the place of the own ones before the bookings are assigned.
void CAbrTag::ScoringBranch() {
  Trace("Schichterkennung ohne Gaz-Satz.\n");
  const Moment eigenVon = m_Von, eigenBis = m_Bis;
  // The own shift as it stands now (normalised), for the way back.
  const AzvSatz eigenAzv = m_Azv;
  const int32_t typ = m_Wpl.WplAze;
  // The own shift has no tolerance of its own here; it borrows ErsTlz of the first replacement. 0
  // switches the tolerance off in CheckSchicht.
  const int32_t eigenTol = m_Ers.empty() ? 0 : m_Ers.front().ErsTlz;

  int32_t cd, cu, gd, gu;
  CalcFirstLastBch(m_Von.dat, m_Von.uhr, m_Bis.dat, m_Bis.uhr, &cd, &cu, &gd, &gu);
  int32_t best = CheckSchicht(m_Azv, eigenTol, cd, cu, gd, gu, m_Von.dat, m_Von.uhr, m_Bis.dat, m_Bis.uhr);
  Trace("Schicht (Original): %s, Diff: %d\n", m_Azv.AzvNum.c_str(), best);

  bool ersatz = false;
  Fixed<13> vra, bsd;
  for (std::size_t k = 0; k < m_Ers.size(); ++k) {
    const Frame& r = m_ErsRahmen[k];
    CalcFirstLastBch(r.datVon, r.uhrVon, r.datBis, r.uhrBis, &cd, &cu, &gd, &gu);
    int32_t score = CheckSchicht(m_ErsAzv[k], m_Ers[k].ErsTla, cd, cu, gd, gu, r.datVon, r.uhrVon, r.datBis, r.uhrBis);
    Trace("Schicht (Ersatz): %s, Diff: %d\n", m_ErsAzv[k].AzvNum.c_str(), score);
    // Applies to replacements only: with the own shift at 800, a replacement at 750 becomes 2880
    // and loses, although it is the lower number.
    if (score >= 720) score = 2880;
    bool better = false;
    if (score != best) {
      if (typ >= 2 && typ <= 4) {
        better = score < best;
      } else if (typ == 5 || typ == 6) {
        // Of two negative scores the one nearer zero wins, so the -1440 and -1439 for a missing
        // come or go lose to a real overlap such as -480. In other pairs the lower score wins.
        better = (score < 0 && best < 0) ? score > best : score < best;
      }
    }
    if (!better) continue;
    best = score;
    m_Von = {r.datVon, r.uhrVon};
    m_Bis = {r.datBis, r.uhrBis};
    m_Azv = m_ErsAzv[k];
    vra = m_Ers[k].ErsVra.c_str();
    bsd = m_Ers[k].ErsBsd.c_str();
    ersatz = true;
    m_pParam->bErsatzSchicht = 1;
  }
  // A replacement shift has a version; the own shift's lack no longer matters.
  const bool ohneVersion = m_bAzvOhneVersion;
  if (ersatz) m_bAzvOhneVersion = false;

  if (best < 2880) SetSchichtBch();
  CheckLastBch(2);

  // A replacement left without bookings is undone completely: frame, record, texts and flag go
  // back. The missing-version mark returns as well, so that the exit below still protects the day
  // assignment.
  if (ersatz && m_Bch.empty()) {
    m_Von = eigenVon;
    m_Bis = eigenBis;
    m_Azv = eigenAzv;
    vra.clear();
    bsd.clear();
    m_pParam->bErsatzSchicht = 0;
    m_bAzvOhneVersion = ohneVersion;
  } else {
    SetSchichtBch();
    for (std::size_t k = 0; k < m_Bch.size(); ++k) {
      // The first booking outside the shift and dated after the frame's end takes everything
      // behind it along, which relies on m_Bch being in time order. The loop must stop there, as
      // nothing is left after k.
      if (m_Bch[k].InSchicht == 0 && m_Bch[k].BchVon > m_Bis.dat) {
        DeleteBch(static_cast<int32_t>(k), static_cast<int32_t>(m_Bch.size() - k));
        break;
      }
    }
  }

  if (m_bAzvOhneVersion) return;  // the day assignment keeps what it has
  m_pZtg->ZtgAzt = m_Azv.AzvNum.c_str();
  // The replacement's value goes first, then the week plan's; if both are empty, ZtgVra stays as
  // it was. ZtgBsd has no such second source and changes only through a replacement, which
  // bModellErsetzt reports.
  if (!vra.empty()) {
    m_pZtg->ZtgVra = vra.c_str();
  } else if (!m_Wpl.WplVra.empty()) {
    m_pZtg->ZtgVra = m_Wpl.WplVra.c_str();
  }
  if (!bsd.empty()) {
    m_pZtg->ZtgBsd = bsd.c_str();
    m_pParam->bModellErsetzt = 1;
  } else {
    m_pParam->bModellErsetzt = 0;
  }
}

// Removes bookings strictly later than the given moment; one exactly on it stays. After a removal
// k stands still, because the next booking has moved into its place.
void CAbrTag::DeleteBookingsAfter(int32_t dat, int32_t uhr) {
  for (std::size_t k = 0; k < m_Bch.size();) {
    if (CmpMoment(m_Bch[k].BchVon, HHMMToMin(m_Bch[k].BchUhr), dat, uhr) > 0) {
      Trace("Abrechnungstag - DeleteBch\n");
      DeleteBch(static_cast<int32_t>(k), 1);
    } else {
      ++k;
    }
  }
}

// Keeps the shift and leaves the day assignment alone: it cuts bookings after the accounting-day
// end, then widens the frame around AzvMav and AzvMab.
void CAbrTag::FixedShiftBranch() {
  Trace("Schichterkennung mit Gaz-Satz.\n");
  if (AbrTagEndSet(m_Azv)) {
    // An end below its start lies on the next day: AzvAtv 1320 and AzvAtb 360 give 1800 minutes
    // from m_Tag, which is 06:00 of the day after.
    int32_t dat = m_Tag, uhr = m_Azv.AzvAtb + (m_Azv.AzvAtv > m_Azv.AzvAtb ? 1440 : 0);
    NormMoment(&dat, &uhr);
    DeleteBookingsAfter(dat, uhr);
  }
  if (m_bGaz) Trace("Mab-GAZ (4)\nVon: %d\nBis: %d\n", m_Azv.AzvMav, m_Azv.AzvMab);
  // Both limits count from the date of the frame start and may leave that day: AzvMav 60 gives
  // -60, or 23:00 the day before. They need normalising before the comparisons, which only ever
  // widen the frame.
  Moment von{m_Von.dat, m_Azv.AzvMav - 120}, bis{m_Von.dat, m_Azv.AzvMab + 120};
  NormMoment(&von.dat, &von.uhr);
  NormMoment(&bis.dat, &bis.uhr);
  if (CmpMoment(von.dat, von.uhr, m_Von.dat, m_Von.uhr) < 0) m_Von = von;
  if (CmpMoment(bis.dat, bis.uhr, m_Bis.dat, m_Bis.uhr) > 0) m_Bis = bis;
  Trace("Schichtrahmen (Schicht mit GAZ)\nVon: %d, %d\nBis: %d, %d\n", m_Von.dat, m_Von.uhr, m_Bis.dat, m_Bis.uhr);
  int32_t cd, cu, gd, gu;
  CalcFirstLastBch(m_Von.dat, m_Von.uhr, m_Bis.dat, m_Bis.uhr, &cd, &cu, &gd, &gu);
  SetSchichtBch();
  CheckLastBch(1);
}

void CAbrTag::NoRecognitionBranch() {
  Trace("Ohne Schicht\n");
  if (m_Azv.AzvNum.empty()) {
    // Without a shift number the frame is the whole calendar day, and no booking is cut here.
    m_Von = {m_Tag, 0};
    m_Bis = {m_Tag, 1440};
    Trace("AzvNum: %s, Schicht von 0:00 - 24:00 Uhr\n", m_Azv.AzvNum.c_str());
  } else {
    bool ende = false;
    Moment e;
    if (AbrTagEndSet(m_Azv)) {
      // Counted from the frame start's date, unlike the fixed-shift branch.
      e = {m_Von.dat, m_Azv.AzvAtb + (m_Azv.AzvAtv > m_Azv.AzvAtb ? 1440 : 0)};
      NormMoment(&e.dat, &e.uhr);
      Trace("Abrechnungstag beruecksichtigen\nEndDat = %d, EndUhr = %d\n", e.dat, e.uhr);
      DeleteBookingsAfter(e.dat, e.uhr);
      ende = true;
    }
    Trace("Schichrahmen an Mehrarbeitsrahmen anpassen\n");
    // AzvMav 0 and AzvMab 1440 stand for the day's own limits and get no margin of 120 minutes.
    // Otherwise a frame start of 420 with AzvMav 360 gives min(420, 240) = 240, and AzvMab 1080
    // gives 1200.
    Moment von{m_Von.dat, m_Azv.AzvMav != 0 ? std::min(m_Von.uhr, m_Azv.AzvMav - 120) : 0};
    Moment bis{m_Von.dat, m_Azv.AzvMab != 1440 ? m_Azv.AzvMab + 120 : 1440};
    NormMoment(&von.dat, &von.uhr);
    NormMoment(&bis.dat, &bis.uhr);
    Trace("Schichtrahmen (-1): m_Von - %d, %d, Bis - %d, %d\n                    myVon - %d, %d, Bis - %d, %d\n",
          m_Von.dat, m_Von.uhr, m_Bis.dat, m_Bis.uhr, von.dat, von.uhr, bis.dat, bis.uhr);
    if (CmpMoment(bis.dat, bis.uhr, m_Bis.dat, m_Bis.uhr) > 0) m_Bis = bis;
    if (CmpMoment(von.dat, von.uhr, m_Von.dat, m_Von.uhr) < 0) m_Von = von;
    Trace("Schichtrahmen (0): Von - %d, %d, Bis - %d, %d\n", m_Von.dat, m_Von.uhr, m_Bis.dat, m_Bis.uhr);
    // A later accounting-day end stretches the frame; an earlier one does not shorten it, though
    // bookings after it are already gone.
    if (ende && CmpMoment(e.dat, e.uhr, m_Bis.dat, m_Bis.uhr) > 0) m_Bis = e;
    Trace("Schichtrahmen (0d): Von - %d, %d, Bis - %d, %d\n", m_Von.dat, m_Von.uhr, m_Bis.dat, m_Bis.uhr);
  }
  // UpdateAbrRahmen reported the frame before it was widened, so the final one is reported again
  // for FillParam.
  m_VonBis.SetSchicht(m_Von.dat, m_Von.uhr, m_Bis.dat, m_Bis.uhr);
  Trace("Schichtrahmen (E): Von - %d, %d, Bis - %d, %d\n", m_Von.dat, m_Von.uhr, m_Bis.dat, m_Bis.uhr);
  SetSchichtBch();
  CheckLastBch(0);
}

// Rates how well come and go fit a shift, in minutes; a date of -1 means there is no such booking.
// What a score means depends on WplAze, so only scores of one type can be compared.
int32_t CAbrTag::CheckSchicht(const AzvSatz& azv, int32_t toleranz, int32_t comeDat, int32_t comeUhr, int32_t goDat,
                              int32_t goUhr, int32_t datVon, int32_t uhrVon, int32_t datBis, int32_t uhrBis) const {
  Trace("Kommen: %d, %d, Gehen: %d, %d\nSchicht von: %d, bis: %d\n", comeDat, comeUhr, goDat, goUhr, uhrVon, uhrBis);
  const bool kommen = comeDat != -1, gehen = goDat != -1;
  int32_t come = comeUhr, go = goUhr;
  if (kommen) come = comeUhr + 1440 * DayDiff(comeDat, datVon);
  const int32_t typ = m_Wpl.WplAze;
  // Types 4 to 6 set the go against shift times of the frame's start day (a late or night shift's core
  // and normal time run past 1440), so the go is counted from that day as the come is.
  const bool goFromStart = typ >= 4 && typ <= 6;
  if (gehen) go = goUhr + 1440 * DayDiff(goDat, goFromStart ? datVon : datBis);
  // For types 2 and 3 the go counts from the frame's end day. In a frame from 22:00 to 06:00, a
  // come at 00:30 gives 1470 against a go of 360, and is brought back to 30.
  if (come > 1440 && come > go) come -= 1440;
  Trace("CheckSchicht\nKommen: %d, Gehen: %d\n", come, go);
  Trace("Schichterkennungstyp = %d, Toleranz = %d\nmyComeTime = %d\nmyGoTime   = %d\n", typ, toleranz, come, go);
  switch (typ) {
    case 2:
    case 3: {
      if (!kommen) return 2880;
      const int32_t ref = typ == 2 ? azv.AzvKev : azv.AzvNov;
      int32_t score;
      // With ref 480 and tolerance 30, a come at 500 scores 0, at 515 it scores 2880 and at 470 it
      // scores 10. With tolerance 0, 515 scores 35.
      if (toleranz != 0 && come > ref + toleranz) {
        score = 2880;
      } else if (toleranz != 0 && come >= ref) {
        score = 0;
      } else {
        score = std::abs(ref - come);
        if (score > 960) score = 2880;
      }
      // A missing go puts the shift behind those with a go: 10 becomes 1450.
      if (!gehen && score != 2880) score += 1440;
      return score;
    }
    case 4:
      if (!kommen) return 1440;
      if (!gehen) return 1439;
      // Come and go must enclose the core time, and the score is the surplus on both sides: core
      // 540 to 900 with 480 to 960 gives 60 + 60 = 120.
      if (come <= azv.AzvKev && go >= azv.AzvKeb) return (azv.AzvKev - come) + (go - azv.AzvKeb);
      return 1440;
    case 5:
      if (!kommen) return -1440;
      if (!gehen) return -1439;
      // Negative is overlap with the normal time, positive a gap: for 480 to 960, presence from
      // 500 to 940 gives -440, and from 1000 to 1100 gives 40.
      return std::max(come, azv.AzvNov) - std::min(go, azv.AzvNob);
    case 6:
      if (!kommen || !gehen) return 2880;
      // Time before AzvMav does not count as presence: with AzvMav 360 and AzvSol 480, 350 to 850
      // counts as 490 and scores 10.
      if (come < azv.AzvMav) come = azv.AzvMav;
      return std::abs(azv.AzvSol - (go - come));
    default: return 2880;
  }
}

}  // namespace qel
