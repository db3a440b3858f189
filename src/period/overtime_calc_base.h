#pragma once
// What the weekly and the monthly overtime calculation share: the
// calculation log, the balance accounts and their day refresh, and the
// writers of a posting and of its linked surcharge accounts.
#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "common/ctext.h"
#include "common/fixed_text.h"
#include "common/records.h"
#include "period/hour_limit_list.h"
#include "period/qel_infos.h"
#include "period/zka_info.h"

namespace qel {

inline constexpr long kOvertimeLogMax = 10000000;  // bytes before a calculation log is rotated

class COvertimeCalc {
 public:
  COvertimeCalc(const char* pnr, const char* logFile, const char* oldLogFile);
  virtual ~COvertimeCalc() = default;

 protected:
  // Appends the text as it stands to the calculation log (rotated above
  // kOvertimeLogMax bytes).
  void AppendLog(const char* text);
  void Log(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

  // The loaders both calculations run, each logging its failure: the
  // employment's model and calendar (read on the first day, else the last),
  // the model's settings, its hour limits of the period type, the day
  // balances and the overtime rows of a span.
  bool TakeModelAndCalendar(int32_t rc, const Fixed<13>& abr, const Fixed<5>& kal);
  bool ReadModel(BsdSatz* bsd);
  bool LoadHourLimits(int32_t ztr);
  bool LoadQelInfos(int32_t von, int32_t bis);
  bool LoadedZkaInfo(bool ok);
  // The first account of each balance number 1 to 7 (empty: none).
  void ReadBalanceAccounts();
  // Sets the day row's balance columns of every balance account from the
  // day's postings.
  void RefreshBalances(int32_t dtm);

  // A day posting built from the row with account and minutes.
  static ZkbSatz Posting(const ZkaZeitscheibe& row, const char* konto, int32_t minuten);
  // The posting as a new row, or added to the row that exists; with
  // linked accounts, theirs too.
  void WritePosting(const ZkbSatz& zkb, bool withLinked);
  // The same minutes on every linked surcharge account of the posting's
  // account: added for a sign of 0 or more, taken off below.
  void WriteLinked(const ZkbSatz& zkb, int32_t sign);
  // Linked accounts of an account, read once per calculation.
  const std::array<Fixed<5>, 4>& LinkedAccounts(const char* konto);

  CText m_Pnr;
  CText m_LogDatei, m_LogDateiAlt;
  CText m_Saldo[7];
  int32_t m_SoS = 0;
  int32_t m_Woa = 0;
  CBs1List m_Bs1;
  CText m_Abr, m_Kal, m_Nrm;
  CQelInfos m_QelInfos;
  CZkaInfo m_ZkaInfo;

 private:
  std::map<std::string, std::array<Fixed<5>, 4>> m_Zz;
};

}  // namespace qel
