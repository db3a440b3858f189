/*
 * Loads a person's overtime rows into one slot per day and, on days with timed rows, rebuilds the
 * slot so that the untimed minutes get a place in the day. A loader clears the object, reads its
 * cursors, deals the rows through AddZeile and hands each day with a timed row to SplitReported.
 * SplitTag takes the day's frame from m_Frames, builds timed rows and gaps in m_Work, has FillGaps
 * lay the untimed rows into them and moves the result back. AddGaps, AddWork and FillGaps share
 * m_Work, so SplitTag has to set it up first.
 */
#include "period/zka_info.h"

#include <cstring>
#include <new>
#include <utility>

#include "common/civil_date.h"
#include "db/status.h"
#include "shared/error_log.h"
#include "shared/luall_sql.h"

namespace qel {
namespace {

// A day whose overtime rows could not be laid into its frame.
inline constexpr int32_t kFehlerTagAufteilen = 1071;

bool SameAccounts(const ZkaZeitscheibe& a, const ZkaZeitscheibe& b) {
  return a.Zkm == b.Zkm && a.Zus == b.Zus && a.Zu1 == b.Zu1 && a.Kst == b.Kst && a.Ktr == b.Ktr && a.Krt == b.Krt &&
         a.Prz == b.Prz && a.Pr1 == b.Pr1;
}

// A row's accounts, cost object and kind onto a stretch of the frame.
void TakeOwner(ZkaZeitscheibe& to, const ZkaZeitscheibe& from) {
  to.Pnr = from.Pnr;
  to.Zkm = from.Zkm;
  to.Zus = from.Zus;
  to.Zu1 = from.Zu1;
  to.Kst = from.Kst;
  to.Ktr = from.Ktr;
  to.Krt = from.Krt;
  to.Kind = from.Kind;
  to.Prz = from.Prz;
  to.Pr1 = from.Pr1;
}

ZkaZeitscheibe AsRow(const ZkaSatz& r, const char* pnr, char kind) {
  ZkaZeitscheibe z;
  static_cast<ZkaSatz&>(z) = r;
  z.Pnr = pnr;
  // A row is untimed when both fields are 0, so one from 0 to 360 still counts as timed.
  z.Timed = (r.Von != 0 || r.Bis != 0) ? 1 : 0;
  z.Kind = kind;
  return z;
}

bool HasTimed(const ZkaTag& s) {
  for (const ZkaZeitscheibe& z : s.Zeilen)
    if (z.Timed) return true;
  return false;
}

}  // namespace

void CZkaInfo::ClearSlot(int32_t i) {
  ZkaTag* s = GetSlot(i);
  if (!s) return;
  s->Zeilen.clear();
  s->Dtm = 0;
  s->Ttp.clear();
  s->Unplaced = 0;
}

void CZkaInfo::ClearAll() {
  // The slots are emptied but not removed, so GetSlotCount does not shrink before a shorter load.
  for (ZkaTag& s : m_Slots) {
    s.Zeilen.clear();
    s.Dtm = 0;
    s.Ttp.clear();
    s.Unplaced = 0;
  }
  m_Work = ZkaTag{};
  m_Frames.clear();
  m_FramesVon = m_FramesBis = 0;
}

bool CZkaInfo::AddZeile(int32_t i, const char* ttp, const ZkaZeitscheibe& row) {
  if (i < 0) return false;
  try {
    // Growing can move the slots, so a pointer from GetSlot may dangle after a call with a new
    // index.
    if (static_cast<std::size_t>(i) >= m_Slots.size()) m_Slots.resize(static_cast<std::size_t>(i) + 1);
    ZkaTag& s = m_Slots[static_cast<std::size_t>(i)];
    if (s.Zeilen.size() == s.Zeilen.capacity()) s.Zeilen.reserve(s.Zeilen.size() + 10);
    s.Zeilen.push_back(row);
    s.Dtm = row.Dtm;
    s.Ttp = ttp;
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

const ZkaTag* CZkaInfo::GetSlot(int32_t i) const {
  if (i < 0 || static_cast<std::size_t>(i) >= m_Slots.size()) return nullptr;
  return &m_Slots[static_cast<std::size_t>(i)];
}

ZkaTag* CZkaInfo::GetSlot(int32_t i) {
  if (i < 0 || static_cast<std::size_t>(i) >= m_Slots.size()) return nullptr;
  return &m_Slots[static_cast<std::size_t>(i)];
}

void CZkaInfo::SortSlot(ZkaTag& slot) {
  std::vector<ZkaZeitscheibe>& z = slot.Zeilen;
  for (std::size_t i = 0; i < z.size(); ++i)
    for (std::size_t j = i + 1; j < z.size(); ++j)
      if (z[j].Von < z[i].Von) std::swap(z[i], z[j]);
}

// Gives minutes since midnight from the first four characters, which have to be digits: "0730"
// becomes 7 * 60 + 30 = 450. Null or a shorter text gives -1.
int32_t CZkaInfo::ParseHHMM(const char* text) {
  if (!text || std::strlen(text) < 4) return -1;
  auto two = [](const char* p) { return (p[0] - '0') * 10 + (p[1] - '0'); };
  return two(text) * 60 + two(text + 2);
}

bool CZkaInfo::LoadPeriode(const char* pnr, int32_t von, int32_t bis, const char* kal, const char* bsd, int32_t ztr) {
  m_Pnr = pnr;
  ClearAll();
  int32_t rc = SQLOpenNek331ZkaBs1(pnr, von, bis, kal, bsd, ztr);
  if (rc != db::kOk) {
    m_RC = rc;
    return false;
  }
  ZkaSatz r;
  Fixed<3> ttp;
  int32_t slot = -1, last = 0;
  while (SQLFetchNek331ZkaBs1(&r, &ttp) == db::kOk) {
    // A slot begins whenever the date changes, so a day's rows have to arrive together: dates 5,
    // 5, 8 fill slots 0, 0, 1.
    if (slot < 0 || r.Dtm != last) ++slot;
    last = r.Dtm;
    AddZeile(slot, ttp, AsRow(r, m_Pnr, 'M'));
  }
  SQLCloseNek331ZkaBs1();
  bool framesRead = false;
  // The bound is the last slot filled here, since m_Slots may still hold empty ones from a longer
  // load. A split that fails does not change the result.
  for (int32_t i = 0; i <= slot; ++i) {
    if (!HasTimed(m_Slots[static_cast<std::size_t>(i)])) continue;
    if (!framesRead) {
      LoadFrames(m_Pnr, von, bis);
      framesRead = true;
    }
    SplitReported(i);
  }
  return true;
}

bool CZkaInfo::LoadTage(const char* pnr, int32_t von, int32_t bis, const char* kal, const char* bsd, int32_t ztr) {
  m_Pnr = pnr;
  ClearAll();
  // Both tables with one cursor each over the period; the rows are then dealt
  // to the days, overtime rows of a day before its normal-time rows.
  struct Read {
    ZkaSatz row;
    Fixed<3> ttp;
  };
  std::vector<Read> zka, zkn;
  int32_t rc = SQLOpenNek331ZkaBs1(pnr, von, bis, kal, bsd, ztr);
  if (rc != db::kOk) {
    m_RC = rc;
    return false;
  }
  for (Read x; SQLFetchNek331ZkaBs1(&x.row, &x.ttp) == db::kOk;) zka.push_back(x);
  SQLCloseNek331ZkaBs1();
  rc = SQLOpenNek331ZknBs1(pnr, von, bis, kal, bsd, ztr);
  if (rc != db::kOk) {
    m_RC = rc;
    return false;
  }
  for (Read x; SQLFetchNek331ZknBs1(&x.row, &x.ttp) == db::kOk;) zkn.push_back(x);
  SQLCloseNek331ZknBs1();

  std::size_t a = 0, n = 0;
  bool framesRead = false;
  int32_t day = von;
  for (int32_t i = 0; day != 0 && day <= bis; ++i) {
    ZkaTag* s = nullptr;
    bool timed = false;
    // Every day has its slot; a day without rows keeps it without a date.
    if (static_cast<std::size_t>(i) >= m_Slots.size()) {
      try {
        m_Slots.resize(static_cast<std::size_t>(i) + 1);
      } catch (const std::bad_alloc&) {
        return false;
      }
    }
    auto deal = [&](std::vector<Read>& rows, std::size_t& k, char kind) {
      // k runs on from day to day, so both lists have to be in date order; rows dated before the
      // first day are passed over.
      for (; k < rows.size() && rows[k].row.Dtm <= day; ++k) {
        if (rows[k].row.Dtm < day) continue;
        ZkaZeitscheibe z = AsRow(rows[k].row, m_Pnr, kind);
        timed = timed || z.Timed;
        AddZeile(i, rows[k].ttp, z);
      }
    };
    deal(zka, a, 'M');
    deal(zkn, n, 'N');
    s = GetSlot(i);
    if (s && s->Count() > 0 && timed) {
      if (!framesRead) {
        LoadFrames(m_Pnr, von, bis);
        framesRead = true;
      }
      SplitReported(i);
    }
    int32_t next = 0;
    rc = SQLGetDateAdd(day, 0, 1, &next);
    if (rc != db::kOk) {
      m_RC = rc;
      return false;
    }
    day = next;
  }
  return true;
}

bool CZkaInfo::LoadFrames(const char* pnr, int32_t von, int32_t bis) {
  if (SQLOpenNek329ZtgFrames(pnr, von, bis) != db::kOk) return false;
  // Set only once the open has succeeded: after a failed period read, Frame still sees the date as
  // outside the range and tries that day alone.
  m_FramesVon = von;
  m_FramesBis = bis;
  DayFrame f;
  while (SQLFetchNek329ZtgFrames(&f) == db::kOk) m_Frames[f.Dtm] = f;
  SQLCloseNek329ZtgFrames();
  return true;
}

const DayFrame* CZkaInfo::Frame(int32_t date, const char* pnr) {
  auto it = m_Frames.find(date);
  if (it == m_Frames.end()) {
    // A split outside a load reads the day alone.
    if (date < m_FramesVon || date > m_FramesBis) LoadFrames(pnr, date, date);
    it = m_Frames.find(date);
    if (it == m_Frames.end()) {
      DayFrame none;
      none.Dtm = date;
      it = m_Frames.emplace(date, none).first;
    }
  }
  return &it->second;
}

void CZkaInfo::AddWork(ZkaZeitscheibe row, int32_t dtm) {
  row.Dtm = dtm;
  row.Lfn = m_Work.Count() + 1;
  m_Work.Zeilen.push_back(row);
}

void CZkaInfo::AddGaps(int32_t von, int32_t bis, const AzvInfo& azv, const char* pnr, char kind) {
  auto gap = [&](int32_t a, int32_t b) {
    ZkaZeitscheibe g;
    g.Pnr = pnr;
    g.Kind = kind;
    g.Von = a;
    g.Bis = b;
    AddWork(g, m_Work.Dtm);
  };
  if (!azv.Zgs) {
    gap(von, bis);
    return;
  }
  // The window from Glv to Glb is no free time.
  int32_t beforeEnd = bis < azv.Glv ? bis : azv.Glv;
  // A gap of 420 to 1020 with a window of 720 to 750 becomes 420 to 720 and 750 to 1020; a window
  // outside the gap leaves it whole.
  if (von < beforeEnd) gap(von, beforeEnd);
  int32_t afterStart = von > azv.Glb ? von : azv.Glb;
  if (afterStart < bis) gap(afterStart, bis);
}

void CZkaInfo::FillGaps(const ZkaZeitscheibe& row, ZkaTag& slot) {
  // What a row cannot place stays its own: nothing is handed to the next row.
  int32_t r = row.Std, carry = 0;
  std::vector<ZkaZeitscheibe>& w = m_Work.Zeilen;
  for (std::size_t k = 0; k < w.size(); ++k) {
    if (w[k].Timed) continue;
    // Std counts the minutes already laid from Von on. A row of 90 meeting free stretches of 60
    // and 100 takes 60, carries 30 and lays them into the second.
    int32_t free = (w[k].Bis - w[k].Von) - w[k].Std;
    if (free == 0) continue;
    int32_t take = r + carry;
    r = 0;
    if (take > free) {
      carry = take - free;
      take = free;
    } else {
      carry = 0;
    }
    if (take == 0) continue;
    ZkaZeitscheibe& g = w[k];
    if (g.Kind == row.Kind && (g.Std == 0 || SameAccounts(g, row))) {
      TakeOwner(g, row);
      g.Std += take;
      g.Sto += take;
      continue;
    }
    // Another kind, or minutes of another row: cut the stretch so that the
    // minutes already in it keep their accounts.
    int32_t cut = g.Von + g.Std, oldBis = g.Bis;
    char gapKind = g.Kind;
    Fixed<8> gapPnr = g.Pnr;
    ZkaZeitscheibe piece;
    TakeOwner(piece, row);
    piece.Von = cut;
    piece.Bis = cut + take;
    piece.Std = piece.Sto = take;
    if (g.Std == 0) {
      int32_t lfn = g.Lfn, dtm = g.Dtm;
      g = piece;
      g.Lfn = lfn;
      g.Dtm = dtm;
    } else {
      g.Bis = cut;
      AddWork(piece, m_Work.Dtm);
    }
    if (cut + take < oldBis) {
      ZkaZeitscheibe rest;
      rest.Pnr = gapPnr;
      rest.Kind = gapKind;
      rest.Von = cut + take;
      rest.Bis = oldBis;
      AddWork(rest, m_Work.Dtm);
    }
    // Brings the appended pieces into time order, so the next row again starts with the earliest
    // free stretch.
    SortSlot(m_Work);
  }
  // r is left when no free stretch was met, carry when the free ones ran out.
  slot.Unplaced += r + carry;
}

// The time-dependent supplements of such a day are lost; the report makes
// that seen.
void CZkaInfo::SplitReported(int32_t i) {
  if (SplitTag(i)) return;
  const ZkaTag* slot = GetSlot(i);
  WriteErrorLog(0, "Zeitscheiben: Tagesrahmen konnte nicht gelesen werden", m_Pnr, slot ? slot->Dtm : 0,
                kFehlerTagAufteilen, m_SplitRead, kLogTypNone);
}

bool CZkaInfo::SplitTag(int32_t i) {
  m_SplitRead = "";
  ZkaTag* slot = GetSlot(i);
  if (!slot) return false;
  const DayFrame* f =
      Frame(slot->Dtm, slot->Zeilen.empty() ? static_cast<const char*>(m_Pnr) : slot->Zeilen.front().Pnr.c_str());
  if (f->TagRc != db::kOk) {
    m_RC = f->TagRc;
    m_SplitRead = "SQLReadNek327TagUhrEnd";
    return false;
  }
  int32_t s = ParseHHMM(f->Uhr), e = ParseHHMM(f->End);
  if (f->AzvRc != db::kOk) {
    m_RC = f->AzvRc;
    m_SplitRead = "SQLReadNek140AzvTag";
    return false;
  }
  AzvInfo azv = f->Azv;
  // Values read with GazRc ok replace those in azv; no data keeps them, and another code is noted
  // in m_RC while the split goes on.
  if (f->GazRc == db::kOk) {
    azv.Mav = f->GazMav;
    azv.Mab = f->GazMab;
    azv.Glv = f->GazGlv;
    azv.Glb = f->GazGlb;
  } else if (f->GazRc != db::kNoData) {
    m_RC = f->GazRc;
  }

  // An end before its start falls on the next day: 1320 to 360 becomes 1320 to 1800.
  if (e < s) e += 1440;
  if (azv.Mab < azv.Mav) azv.Mab += 1440;
  if (azv.Glb < azv.Glv) azv.Glb += 1440;
  int32_t p = s < azv.Mav ? azv.Mav : s;
  if (e > azv.Mab) e = azv.Mab;
  // With both equal the day starts there even if s is later: s at 480 and both at 420 gives 420.
  if (azv.Mav == azv.Glv) p = azv.Mav;

  std::vector<ZkaZeitscheibe>& rows = slot->Zeilen;
  int32_t snr = 0;
  for (const ZkaZeitscheibe& z : rows)
    if (z.Kind == 'N' && z.Timed && z.Zkm == "SNR") snr += z.Std;
  // Minutes of timed SNR rows come off the untimed ones in turn, so they are not laid a second
  // time: 50 against rows of 30 and 40 leaves 0 and 20.
  if (snr != 0) {
    for (ZkaZeitscheibe& z : rows) {
      if (z.Kind != 'N' || z.Timed || !(z.Zkm == "SNR")) continue;
      if (z.Std >= snr) {
        z.Std -= snr;
        z.Sto -= snr;
        snr = 0;
      } else {
        snr -= z.Std;
        z.Std = z.Sto = 0;
      }
    }
  }

  m_Work = ZkaTag{};
  m_Work.Dtm = slot->Dtm;
  m_Work.Ttp = slot->Ttp;
  for (const ZkaZeitscheibe& z : rows) {
    if (!z.Timed) continue;
    // p is the end of the part covered so far: from 420, a timed row 540 to 600 opens a gap 420 to
    // 540 and moves p to 600.
    if (z.Von > p) AddGaps(p, z.Von, azv, z.Pnr, z.Kind);
    ZkaZeitscheibe c = z;
    c.Timed = 1;
    c.Zpz = azv.Zpz;
    AddWork(c, slot->Dtm);
    p = z.Bis;
  }
  // Kind 0 matches no loaded row, so FillGaps cuts pieces out of this stretch and what is left
  // stays unclaimed.
  if (p < e && !rows.empty()) AddGaps(p, e, azv, rows.front().Pnr, 0);

  slot->Unplaced = 0;
  // Earlier rows get the earlier gaps; minutes that find no room survive only in Unplaced.
  for (const ZkaZeitscheibe& z : rows)
    if (!z.Timed) FillGaps(z, *slot);

  slot->Zeilen = std::move(m_Work.Zeilen);
  m_Work = ZkaTag{};
  return true;
}

}  // namespace qel
