#pragma once
// Rows of the balance tests: a person with day assignments, employment,
// circle, accounts, balance rows and postings, and the rows read back as text.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/test_db.h"

namespace qel::test {

class BalanceTest : public DbTest {
 protected:
  void SetUp() override;

  void Sql(const std::string& sql, const std::vector<Param>& p = {}) {
    Flush();
    tdb->Exec("MANDANT1", sql, p);
  }
  std::string One(const std::string& sql, const std::vector<Param>& p = {}) {
    Flush();
    return tdb->Scalar("MANDANT1", sql, p);
  }
  // Commits the session's open work, so the fixture's connection sees it.
  void Flush();

  void Circle(const char* akr, int32_t azr, std::optional<int32_t> tag = std::nullopt);
  // Employment of P1; bis 0 is open.
  void Employment(int32_t von, int32_t bis, const char* akr, const char* sal = "SAL", const char* jam = "",
                  double prz = 100.0, int32_t jaz = 0, int32_t agm = 0, int32_t agv = 0);
  void Assignments(int32_t von, int32_t bis, const char* kst = "K1");  // day assignments of P1
  void Account(const char* zkt, std::optional<int32_t> snr, const char* zz1 = nullptr);
  // A balance row of P1: seven carried values and seven changes.
  void Qel(int32_t day, int ztr, std::vector<int32_t> vt, std::vector<int32_t> sa = {0, 0, 0, 0, 0, 0, 0});
  // A posting of P1 with cost object K1, cost unit T1, cost type "0".
  void Zkb(int32_t day, int ztr, const char* zkt, int32_t std, const char* kst = "K1");

  // Carried values (or changes) of a balance row as "v1 v2 ... v7"; "none".
  std::string Vt(int32_t day, int ztr);
  std::string Sa(int32_t day, int ztr);
  // ZkbStd of a posting; "none" without a row.
  std::string Std(int32_t day, int ztr, const char* zkt, const char* kst = "K1");
  // The reports of the run, one "errNr func pnr" line each.
  std::string Reports();
  // Every row of the tables the balance routines write, as one text.
  std::string Snapshot();
};

}  // namespace qel::test
