#pragma once
// The accounting day of a person and a calendar day: the stretch of time whose
// bookings are evaluated for the day. Shifts run across midnight, so it may
// begin on the day before and end on the day after. One CAbrTag per call.
//
// Times are moments: a date (yyyymmdd) and minutes after midnight of that date;
// 1440 is 24:00 of the date. Moments compare by date, then by minute.
#include <cstdint>
#include <vector>

#include "common/ctext.h"
#include "dayeval/standby_lines.h"
#include "sql/dayeval/bookings.h"
#include "sql/dayeval/day_assignment.h"
#include "sql/dayeval/shifts.h"

namespace qel {

// Parameter and result record of one call. The caller clears it and fills
// the inputs.
struct AbrTagParam {
  const char* pszPnr = nullptr;  // in: person number
  int32_t lTag = 0;              // in: the evaluated day
  int32_t lLaufVon = 0;          // in: the person's run range
  int32_t lLaufBis = 0;
  int32_t bRandSkip = 0;       // in: skip the run's edge days without recognition
  int32_t bAuswerten = 0;      // in/out: 0 back: skip the rest of the day
  int32_t bErsatzSchicht = 0;  // out: a replacement shift was chosen
  int32_t bModellErsetzt = 0;  // out: its accounting model went into the day assignment
  int32_t lMndBiv = 0;         // in: minimum distance of two bookings; <= 0 no duplicate check
  int32_t bNurSaldoTag = 0;    // in: 1 in a balance-only run
  ZtgSatz* pZtg = nullptr;     // in/out: the day assignment (shift, offsetting rule, model written)
  AzvSatz* pAzv = nullptr;     // out: the recognised shift
  int32_t nBch = 0;            // out: bookings of the accounting day, handed over
  std::vector<BchSatz> pBch;
  int32_t bVonVortag = 0;                   // out: frame starts on the day before
  char szVonUhr[5] = {};                    // out: frame start "HHMM"
  int32_t bBisFolgetag = 0;                 // out: frame ends on the day after
  char szBisUhr[5] = {};                    // out: frame end "HHMM"
  PBEREITSCHAFT* ppBereitschaft = nullptr;  // in: the day's standby record (may hold null)
  // out: 1 when the day's shift has no version valid on the day. The
  // assignment keeps its shift code and the caller writes nothing back.
  int32_t bSchichtOhneVersion = 0;
};

// Read window, neighbour-day bounds and the joint shift frame of one day.
class CAbrTagVonBis {
 public:
  CAbrTagVonBis() = default;

  void SetDatum(int32_t day) { m_Datum = day; }
  // From the day before's stored frame end (date 0: none).
  void SetVon(int32_t prevDate, const char* prevUhr);
  // From the day after's stored frame start (date 0: none).
  void SetBis(int32_t nextDate, const char* nextUhr);
  // The window as the booking statements take it; texts of 5 bytes.
  void GetLesebereich(int32_t* vorTag, char* vonUhr, int32_t* nachTag, char* bisUhr) const;
  void GetVonBis(int32_t* datVon, int32_t* uhrVon, int32_t* datBis, int32_t* uhrBis) const;
  void GetSchicht(int32_t* datVon, int32_t* uhrVon, int32_t* datBis, int32_t* uhrBis) const;
  void GetNextSchicht(int32_t* dat, int32_t* uhr) const;
  void SetSchicht(int32_t datVon, int32_t uhrVon, int32_t datBis, int32_t uhrBis);
  void SetNextSchicht(int32_t dat, int32_t uhr);
  // Widens the joint frame, kept within the read window.
  void AddSchicht(int32_t datVon, int32_t uhrVon, int32_t datBis, int32_t uhrBis);
  // Fields bVonVortag .. szBisUhr; last is the last kept booking or null.
  void FillParam(AbrTagParam* p, const BchSatz* last) const;
  void Dump() const;

  int32_t m_Datum = 0;
  int32_t m_LeseDatVon = 0, m_LeseUhrVon = 0;
  int32_t m_LeseDatBis = 0, m_LeseUhrBis = 0;
  int32_t m_NextDatVon = 0, m_NextUhrVon = 0;
  int32_t m_NextSchDat = 0, m_NextSchUhr = 0;
  int32_t m_SchDatVon = 0, m_SchUhrVon = 0, m_SchDatBis = 0, m_SchUhrBis = 0;
};

class CAbrTag {
 public:
  CAbrTag() = default;
  ~CAbrTag() = default;
  CAbrTag(const CAbrTag&) = delete;
  CAbrTag& operator=(const CAbrTag&) = delete;

  void Init(AbrTagParam* p);
  void SetPnr(const char* pnr) { m_Pnr = pnr; }
  void SetDatum(int32_t day);
  void CheckAzv(const AzvSatz&) {}

  // The day's evaluation; false only without Init.
  bool CalcAbrTag();
  // Whether a one-day run reaches into the neighbour days.
  int CalcAbrZeitraum(int32_t* von, int32_t* bis);

  // Shift data.
  bool ReadAzv(const char* azt, AzvSatz* azv);
  bool ReadGaz();
  bool ReadGaz(int32_t date, bool* found, AzvSatz* azv);
  static void NormAzv(AzvSatz* azv);
  int ReadErsSchichten(const char* agr, const char* azt);
  bool AddErs(const ErsSatz& ers, const AzvSatz& azv);
  void GetSchichtRahmen(AzvSatz* azv, int32_t* datVon, int32_t* uhrVon, int32_t* datBis, int32_t* uhrBis) const;
  void ReadInfoNextDay();

  // Bookings.
  void ReadNek321Bch();
  bool AddBch(const BchSatz& b);
  bool DeleteBch(int32_t pos, int32_t n);
  bool CheckDoppelteBch();
  bool StornoBch(int32_t pos);
  void CheckRandBch();
  bool IsBchInLesebereich(const BchSatz& b, int32_t vorTag, const char* vonUhr, int32_t nachTag,
                          const char* bisUhr) const;
  void CalcFirstLastBch(int32_t datVon, int32_t uhrVon, int32_t datBis, int32_t uhrBis, int32_t* firstDat,
                        int32_t* firstUhr, int32_t* lastDat, int32_t* lastUhr) const;
  void SetSchichtBch();
  void CheckLastBch(int mode);

  // Shift recognition.
  void UpdateAbrRahmen();
  int32_t CheckSchicht(const AzvSatz& azv, int32_t toleranz, int32_t comeDat, int32_t comeUhr, int32_t goDat,
                       int32_t goUhr, int32_t datVon, int32_t uhrVon, int32_t datBis, int32_t uhrBis) const;

  struct Frame {
    int32_t datVon = 0, uhrVon = 0, datBis = 0, uhrBis = 0;
  };

  struct Moment {
    int32_t dat = 0, uhr = 0;
  };

  bool m_bInit = false;
  bool m_bGaz = false;
  bool m_bRandSkip = false;
  bool m_bPlanSchicht = false;
  bool m_bNurSaldo = false;
  PBEREITSCHAFT m_pBereitschaft = nullptr;
  CText m_Schicht, m_Gruppe, m_Pnr;
  Moment m_Von, m_Bis;  // the shift frame
  int32_t m_MndBiv = 0, m_Tag = 0, m_LaufVon = 0, m_LaufBis = 0;
  int32_t m_PlanTag = 0;
  CAbrTagVonBis m_VonBis;
  AzvSatz m_Azv;
  WplSatz m_Wpl;
  ZtgSatz* m_pZtg = nullptr;
  AbrTagParam* m_pParam = nullptr;

  std::vector<BchSatz> m_Bch;  // the booking list, grown by 10
  // The replacement-shift list: three parallel arrays, grown by 10.
  std::vector<ErsSatz> m_Ers;
  std::vector<AzvSatz> m_ErsAzv;
  std::vector<Frame> m_ErsRahmen;

 private:
  void DeleteBookingsAfter(int32_t dat, int32_t uhr);
  void DeleteGeneratedBookings(int32_t vorTag, const char* vonUhr, int32_t nachTag, const char* bisUhr);
  bool StandbyCode(const char* fcd);
  void ScoringBranch();
  void FixedShiftBranch();
  void NoRecognitionBranch();

  // Shift versions valid on m_Tag, by code: the own, neighbour and replacement
  // shifts of one call share them.
  struct AzvCacheEntry {
    Fixed<5> code;
    int32_t rc = 0;
    AzvSatz azv;
  };
  std::vector<AzvCacheEntry> m_AzvCache;
  // Replacement rows of a plan group and shift: the next day often has the
  // day's own.
  struct ErsCacheEntry {
    Fixed<13> agr;
    Fixed<5> azt;
    int32_t rc = 0;
    std::vector<ErsSatz> rows;
  };
  std::vector<ErsCacheEntry> m_ErsCache;
  struct FcdCacheEntry {
    Fixed<3> code;
    bool standby = false;
  };
  std::vector<FcdCacheEntry> m_FcdCache;
  bool m_bAzvOhneVersion = false;  // the day's shift has no version valid on the day
};

// Date and time routines of the module.
int32_t AddDatum(int32_t date, int32_t days, int32_t months);
int32_t StrHHMMToMin(const char* text);
char* MinToStrHHMM(int32_t minutes, char* out);  // out: 5 bytes
int32_t BchDiff(const BchSatz& a, const BchSatz& b);
int32_t BchDiffZeit(const BchSatz& a, int32_t date, int32_t minutes);

// Moment helpers: compare (<0, 0, >0) and bring the minutes back into 0..1440.
int CmpMoment(int32_t datA, int32_t uhrA, int32_t datB, int32_t uhrB);
void NormMoment(int32_t* dat, int32_t* uhr);

}  // namespace qel
