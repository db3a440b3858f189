/*
 * Fills the tables of the overtime calculation through short insert helpers and reads its results
 * back as text that tests can compare. The defaults fit together: Bsd and Bs1 write the model
 * 'ABR' that Bsv assigns, and Vr1 writes the rule 'VR' that Ztg puts on a day. A test inserts
 * rows, runs the code under test on the shared session, then reads through Std, Rows or LogText.
 * Inserts and account reads use a second connection, so the session is committed before them.
 */
#pragma once
// Data of the weekly overtime tests: one person "P1", an accounting model
// with hour limits, day assignments, day balances, overtime rows and account
// rows, inserted through the fixture's own connection. The test runs in the
// database's temporary directory, where the calculation writes its log.
#include <unistd.h>

#include <climits>
#include <fstream>
#include <sstream>
#include <string>

#include "common/civil_date.h"
#include "db/session.h"
#include "support/test_db.h"

namespace qel::test {

class OvertimeTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    // A skipped base setup ends here, before tdb is used. cwd_ then stays empty and TearDown
    // changes no directory.
    if (IsSkipped()) return;
    char buf[PATH_MAX];
    if (getcwd(buf, sizeof buf)) cwd_ = buf;
    ASSERT_EQ(chdir(tdb->dir().c_str()), 0);
  }
  void TearDown() override {
    // The working directory belongs to the whole process, so it is put back for later tests, and
    // before the base teardown runs.
    if (!cwd_.empty()) (void)chdir(cwd_.c_str());
    DbTest::TearDown();
  }

  // Commits the session's work first, so the fixture's connection can write.
  void Sql(const std::string& s) {
    db::Db().Commit();
    tdb->Exec("MANDANT1", s);
  }
  static std::string D(int32_t d) { return "'" + Stamp(d) + "'"; }
  static std::string Q(const std::string& s) { return "'" + s + "'"; }
  static std::string N(int32_t v) { return std::to_string(v); }

  void Bsv(int32_t von, const char* abr = "ABR") {
    Sql("insert into Nek310Bsv (BsvPnr, BsvGvo, BsvAbr, BsvKal) values ('P1', " + D(von) + ", " + Q(abr) + ", 'KAL')");
  }
  void Bsd(int32_t woa = 1, int32_t zfm = 0, int32_t sos = 0, const char* nrm = "NRM") {
    Sql("insert into Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdSoS, BsdNrm) values ('ABR', " + N(woa) + ", " + N(zfm) +
        ", " + N(sos) + ", " + Q(nrm) + ")");
  }
  // std is in minutes, so 2400 is a limit of 40 hours. The default day type matches that of Ztg; a
  // day of another type, such as "FR", needs its own row to have a limit.
  void Bs1(int32_t std, const char* zkm, int32_t prz = 0, const char* zkz = "", const char* zsn = "",
           const char* zsm = "", const char* ttp = "WT", int32_t ztr = 1) {
    Sql("insert into Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Zsn, Bs1Zsm, Bs1Zkm, Bs1Zkz, Bs1Prz, Bs1Ztr) values "
        "('ABR', " +
        Q(ttp) + ", " + N(std) + ", " + Q(zsn) + ", " + Q(zsm) + ", " + Q(zkm) + ", " + Q(zkz) + ", " + N(prz) + ", " +
        N(ztr) + ")");
  }
  void Ztg(int32_t d, const char* ttp = "WT", const char* vra = "VR", const char* azt = "S1") {
    Sql("insert into Nek329Ztg (ZtgPnr, ZtgVon, ZtgTtp, ZtgVra, ZtgAzt) values ('P1', " + D(d) + ", " + Q(ttp) + ", " +
        Q(vra) + ", " + Q(azt) + ")");
  }
  // Day assignments of every day of [von, bis].
  void Ztgs(int32_t von, int32_t bis, const char* ttp = "WT");
  void Qel(int32_t d, int32_t sol, int32_t max = 0, int32_t bez = 0) {
    Sql("insert into Nek320Qel (QelPnr, QelZtr, QelDtm, QelSol, QelMax, QelBez) values ('P1', 1, " + D(d) + ", " +
        N(sol) + ", " + N(max) + ", " + N(bez) + ")");
  }
  // Writes the slice alone. A test that also needs the account row calls Zkb, which uses the same
  // fixed cost keys 'K1', 'T' and '0'.
  void Zka(int32_t d, int32_t lfn, const char* zkm, int32_t std, int32_t sto, int32_t von = 0, int32_t bis = 0,
           const char* zus = "", int32_t prz = 0) {
    Sql("insert into Nek331Zka (ZkaPnr, ZkaDtm, ZkaLfn, ZkaZkm, ZkaZus, ZkaKst, ZkaKtr, ZkaKrt, ZkaVon, ZkaBis, "
        "ZkaStd, ZkaSto, ZkaPrz) values ('P1', " +
        D(d) + ", " + N(lfn) + ", " + Q(zkm) + ", " + Q(zus) + ", 'K1', 'T', '0', " + N(von) + ", " + N(bis) + ", " +
        N(std) + ", " + N(sto) + ", " + N(prz) + ")");
  }
  void Zkb(int32_t d, const char* zkt, int32_t std, int32_t ztr = 1) {
    Sql("insert into Nek331Zkb (ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd) values ('P1', " +
        N(ztr) + ", " + D(d) + ", 'K1', 'T', '0', " + Q(zkt) + ", " + N(std) + ")");
  }
  void Zkt(const char* num, int32_t snr = 0, const char* zz1 = "", const char* zz2 = "") {
    Sql("insert into Nek130Zkt (ZktNum, ZktSnr, ZktZz1, ZktZz2) values (" + Q(num) + ", " + N(snr) + ", " + Q(zz1) +
        ", " + Q(zz2) + ")");
  }
  void Vr1(const char* ttp, const char* zgs, const char* mzp = "") {
    Sql("insert into Nek151Vr1 (Vr1Num, Vr1Ttp, Vr1Zgs, Vr1Mzp) values ('VR', " + Q(ttp) + ", " + Q(zgs) + ", " +
        Q(mzp) + ")");
  }

  // Minutes of the account row of the day, "" when there is none.
  std::string Std(const char* zkt, int32_t d, int32_t ztr = 1) {
    // Ends the session's transaction so that the other connection sees what the calculation wrote.
    db::Db().Commit();
    return tdb->Scalar("MANDANT1",
                       "select ZkbStd from Nek331Zkb where ZkbPnr = 'P1' and ZkbZkt = ?1 and ZkbDtm = ?2 and "
                       "ZkbZtr = ?3",
                       {zkt, Stamp(d), N(ztr)});
  }
  // All account rows as "account/period type/day=minutes", in key order.
  std::string Rows(const std::string& where = "1 = 1");
  // The relative name works because SetUp changed the directory. A log that was not written gives
  // "".
  std::string LogText() const {
    std::ifstream f("log#wchber.txt", std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }

 private:
  std::string cwd_;
};

// AddDays steps over month ends, where adding 1 to 20240331 would give no valid day. Nothing is
// inserted when von is after bis.
inline void OvertimeTest::Ztgs(int32_t von, int32_t bis, const char* ttp) {
  for (int32_t d = von; d <= bis; d = AddDays(d, 1)) Ztg(d, ttp);
}

// The condition follows an "and", so one with "or" at its top level needs its own parentheses to
// stay within 'P1'.
inline std::string OvertimeTest::Rows(const std::string& where) {
  db::Db().Commit();
  std::string out;
  for (const Row& r :
       tdb->Query("MANDANT1", "select ZkbZkt, ZkbZtr, ZkbDtm, ZkbStd from Nek331Zkb where ZkbPnr = 'P1' and " + where +
                                  " order by ZkbZkt, ZkbZtr, ZkbDtm")) {
    if (!out.empty()) out += " ";
    // Month and day are cut out of the stamp, so 60 minutes on 4 March read "UEB/1/03-04=60".
    out += r[0].value_or("-") + "/" + r[1].value_or("-") + "/" + r[2].value_or("-").substr(5, 5) + "=" +
           r[3].value_or("-");
  }
  return out;
}

}  // namespace qel::test
