#pragma once
// A person with a fixed day shift, a working-time rule and a break model in a
// fresh client schema, and each day prepared in the day state as the day loop
// leaves it before its inner evaluation.
#include <string>
#include <vector>

#include "dayeval/day_state.h"
#include "support/test_db.h"

namespace qel::test {

// One booking of the accounting day; dayOffset 1 for the next day.
struct Booking {
  const char* uhr;
  int32_t fkt;
  const char* fcd = "";
  int32_t dayOffset = 0;
};

struct Notes {
  const char* qel = nullptr;  // whole day, with its minutes
  int32_t tgs = 0;
  const char* htv = nullptr;  // first half
  int32_t hvs = 0;
  const char* htn = nullptr;  // second half
  int32_t hns = 0;
};

class DayTest : public DbTest {
 protected:
  void SetUp() override;

  // The day's master rows (day assignment, day record with its notes, day
  // balance row), created once per day.
  void MasterRows(int32_t day, const Notes& n = {});
  // The day state as the day loop hands it over, the stored results of the
  // day removed and its balance row reset.
  void Prepare(int32_t day, const std::vector<Booking>& b);
  // Prepare and the inner day loop; the day's work committed.
  int32_t Evaluate(int32_t day, const std::vector<Booking>& b);

  // Result rows of a day, one text per row.
  std::vector<std::string> Pairs(int32_t day);
  std::string DayRecord(int32_t day);
  std::vector<std::string> Accounts(int32_t day);
  std::string Balance(int32_t day);
  // Every result table of the person, for comparisons of whole runs.
  std::vector<std::string> AllResults();
  std::vector<std::string> Rows(const std::string& sql);

  // A function code: its columns and their values as SQL text.
  void Code(const std::string& columns, const std::string& values);
  void Konto(const char* num, const char* snr = nullptr);

  AzvSatz shift;
  AzpSatz rule;
  PsmSatz breaks;
  std::vector<PseSatz> segments;
  Vr1Satz offsetting;
};

}  // namespace qel::test
