#pragma once
// The overtime rows of a period, one slot per day. On a day that has rows
// with times of day, the rows without times are laid into the free parts of
// the day's working-time frame, so that all overtime of the day stands in
// time order.
#include <cstdint>
#include <map>
#include <vector>

#include "common/ctext.h"
#include "common/fixed_text.h"
#include "sql/period/day_frames.h"
#include "sql/period/overtime_rows.h"

namespace qel {

// One overtime row of a day slot, or a free stretch of the day's frame.
struct ZkaZeitscheibe : ZkaSatz {
  int32_t Timed = 0;  // 1: the row has times of day
  Fixed<2> Zpz;       // the day's time-frame code, on timed rows after a split
  char Kind = 0;      // 'M' overtime row, 'N' normal-time row, 0 unclaimed stretch
};

struct ZkaTag {
  Fixed<3> Ttp;
  int32_t Dtm = 0;  // 0: no day
  std::vector<ZkaZeitscheibe> Zeilen;
  int32_t Unplaced = 0;  // minutes of untimed rows that found no free time
  int32_t Count() const { return static_cast<int32_t>(Zeilen.size()); }
};

class CZkaInfo {
 public:
  CZkaInfo() = default;
  virtual ~CZkaInfo() = default;

  void ClearSlot(int32_t i);
  void ClearAll();

  // One slot per calendar day, overtime and normal-time rows.
  bool LoadTage(const char* pnr, int32_t von, int32_t bis, const char* kal, const char* bsd, int32_t ztr);
  // One slot per day that has rows, overtime rows only.
  bool LoadPeriode(const char* pnr, int32_t von, int32_t bis, const char* kal, const char* bsd, int32_t ztr);

  // Appends a copy and sets the slot's date and day type; the slots grow as
  // the period needs. False for a negative index or when memory runs out.
  bool AddZeile(int32_t i, const char* ttp, const ZkaZeitscheibe& row);
  // The slot, or null beyond the slots in use.
  const ZkaTag* GetSlot(int32_t i) const;
  ZkaTag* GetSlot(int32_t i);
  int32_t GetSlotCount() const { return static_cast<int32_t>(m_Slots.size()); }
  static void SortSlot(ZkaTag& slot);
  bool SplitTag(int32_t i);
  static int32_t ParseHHMM(const char* text);
  int32_t GetRC() const { return m_RC; }

 private:
  // A loader's split: a failure is reported for the person and day, and the
  // slot keeps its rows as read.
  void SplitReported(int32_t i);
  // The frames of the timed days, read with one cursor.
  bool LoadFrames(const char* pnr, int32_t von, int32_t bis);
  const DayFrame* Frame(int32_t date, const char* pnr);
  void AddGaps(int32_t von, int32_t bis, const AzvInfo& azv, const char* pnr, char kind);
  void AddWork(ZkaZeitscheibe row, int32_t dtm);
  void FillGaps(const ZkaZeitscheibe& row, ZkaTag& slot);

  CText m_Pnr;
  int32_t m_RC = 0;
  const char* m_SplitRead = "";  // the read the last split failed on
  std::vector<ZkaTag> m_Slots;
  ZkaTag m_Work;  // the split's work slot, empty between calls
  std::map<int32_t, DayFrame> m_Frames;
  int32_t m_FramesVon = 0, m_FramesBis = 0;  // range the frames were read for
};

}  // namespace qel
