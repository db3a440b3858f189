/*
 * Fills the balance tables for one person, P1, and reads them back as text, so that tests can
 * compare rows or whole states as strings. The insert helpers go through Sql, which commits the
 * session's open work before the fixture's own connection writes; the readers call Flush for the
 * same reason. Rows written by Qel and Zkb are found again by Vt, Sa and Std under day and period
 * type. Snapshot joins three tables into one string, which lets a test show that a step changed
 * nothing.
 */
#include "support/balance_rows.h"

#include "shared/run_state.h"
#include "support/process_state.h"

namespace qel::test {
namespace {

// An empty optional becomes an empty Param, stored as NULL; a number travels as text and is cast
// in the statement.
Param Int(std::optional<int32_t> v) { return v ? Param(std::to_string(*v)) : Param(); }

std::string Join(const std::vector<Row>& rows) {
  std::string s;
  for (const Row& r : rows) s += RowText(r) + "\n";
  return s;
}

}  // namespace

void BalanceTest::SetUp() {
  DbTest::SetUp();
  // A skip in the base SetUp only returns from that function, so it has to be tested here;
  // otherwise the insert would run without a database set up.
  if (IsSkipped()) return;
  Sql("insert into Nek300Pnr (PnrNum, PnrNam) values ('P1', 'Anna Probe')");
  qel::Run().AusgabeModus = 1;
}

void BalanceTest::Flush() { s->Commit(); }

// Flush comes before the local string s is declared, which from there on hides the session member
// of the same name.
std::string BalanceTest::Reports() {
  Flush();
  std::string s;
  // The log is in NEKBASIS, not in MANDANT1 like the other tables. Sorting by all three columns
  // makes the text independent of the order in which reports were written.
  for (const Row& r : tdb->Query("NEKBASIS",
                                 "select LogTErr, LogFkt, LogPnr from Nek001Log "
                                 "order by LogTErr, LogFkt, LogPnr"))
    s += RowText(r, " ") + "\n";
  return s;
}

void BalanceTest::Circle(const char* akr, int32_t azr, std::optional<int32_t> tag) {
  Sql("insert into O1001AbrKreis (AkrNum, AkrAzr, AkrTag) values (?1, cast(?2 as integer), cast(?3 as integer))",
      {akr, std::to_string(azr), Int(tag)});
}

void BalanceTest::Employment(int32_t von, int32_t bis, const char* akr, const char* sal, const char* jam, double prz,
                             int32_t jaz, int32_t agm, int32_t agv) {
  // bis 0 is stored as NULL, the mark of an open employment. BsvAbr and BsvHwd are the same in
  // each row, and prz is sent with six decimals, as "100.000000".
  Sql("insert into Nek310Bsv (BsvPnr, BsvGvo, BsvGbi, BsvAkr, BsvSal, BsvAbr, BsvJam, BsvPrz, BsvJaz, BsvAgm, BsvAgv, "
      "BsvHwd) values ('P1', ?1, ?2, ?3, ?4, 'ABR', ?5, cast(?6 as double precision), cast(?7 as integer), "
      "cast(?8 as integer), cast(?9 as integer), 1)",
      {Stamp(von), bis ? Param(Stamp(bis)) : Param(), akr, sal, jam, std::to_string(prz), std::to_string(jaz),
       std::to_string(agm), std::to_string(agv)});
}

void BalanceTest::Assignments(int32_t von, int32_t bis, const char* kst) {
  // The loop header has no step because dates are packed as YYYYMMDD and cannot simply be
  // incremented; the body computes the next day.
  for (int32_t d = von; d <= bis;) {
    Sql("insert into Nek329Ztg (ZtgPnr, ZtgVon, ZtgKst, ZtgKtr, ZtgAkr) values ('P1', ?1, ?2, 'T1', 'A')",
        {Stamp(d), kst});
    int y = d / 10000, m = d / 100 % 100, t = d % 100 + 1;
    static const int dim[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Applies the full leap year rule. For 20240229, t is 30 and last is 29, so the date moves on
    // to 1 March, 20240301.
    int last = dim[m - 1] + (m == 2 && (y % 4 == 0 && (y % 100 != 0 || y % 400 == 0)) ? 1 : 0);
    if (t > last) {
      t = 1;
      // After December the month wraps to 1 and the year goes up: 20241231 becomes 20250101.
      if (++m > 12) {
        m = 1;
        ++y;
      }
    }
    d = y * 10000 + m * 100 + t;
  }
}

void BalanceTest::Account(const char* zkt, std::optional<int32_t> snr, const char* zz1) {
  Sql("insert into Nek130Zkt (ZktNum, ZktSnr, ZktZz1) values (?1, cast(?2 as integer), ?3)",
      {zkt, Int(snr), zz1 ? Param(zz1) : Param()});
}

// vt and sa are indexed from 0 to 6 without a check, so both must hold at least seven values.
void BalanceTest::Qel(int32_t day, int ztr, std::vector<int32_t> vt, std::vector<int32_t> sa) {
  std::vector<Param> p = {Stamp(day), std::to_string(ztr)};
  std::string cols, vals;
  for (int i = 0; i < 7; ++i) {
    cols += ", QelVt" + std::to_string(i + 1) + ", QelSa" + std::to_string(i + 1);
    p.push_back(std::to_string(vt[i]));
    p.push_back(std::to_string(sa[i]));
    // Placeholders 1 and 2 are day and period type, so slot i uses 3 + 2i and 4 + 2i: ?3 and ?4
    // for the first, ?15 and ?16 for the last. This has to match the order of the push_back calls,
    // vt before sa.
    vals +=
        ", cast(?" + std::to_string(3 + 2 * i) + " as integer), cast(?" + std::to_string(4 + 2 * i) + " as integer)";
  }
  Sql("insert into Nek320Qel (QelPnr, QelDtm, QelZtr" + cols + ") values ('P1', ?1, cast(?2 as integer)" + vals + ")",
      p);
}

// The parameter order differs from the bind order: ztr is ?1 and day is ?2.
void BalanceTest::Zkb(int32_t day, int ztr, const char* zkt, int32_t std, const char* kst) {
  Sql("insert into Nek331Zkb (ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd, ZkbTge, ZkbStg) "
      "values ('P1', cast(?1 as integer), ?2, ?3, 'T1', '0', ?4, cast(?5 as integer), 0, 0)",
      {std::to_string(ztr), Stamp(day), kst, zkt, std::to_string(std)});
}

std::string BalanceTest::Vt(int32_t day, int ztr) {
  Flush();
  auto rows = tdb->Query("MANDANT1",
                         "select QelVt1, QelVt2, QelVt3, QelVt4, QelVt5, QelVt6, QelVt7 from Nek320Qel "
                         "where QelPnr = 'P1' and QelDtm = ?1 and QelZtr = cast(?2 as integer)",
                         {Stamp(day), std::to_string(ztr)});
  // "none" means that the row is absent; a row with NULL columns still gives its seven fields.
  return rows.empty() ? "none" : RowText(rows[0], " ");
}

std::string BalanceTest::Sa(int32_t day, int ztr) {
  Flush();
  auto rows = tdb->Query("MANDANT1",
                         "select QelSa1, QelSa2, QelSa3, QelSa4, QelSa5, QelSa6, QelSa7 from Nek320Qel "
                         "where QelPnr = 'P1' and QelDtm = ?1 and QelZtr = cast(?2 as integer)",
                         {Stamp(day), std::to_string(ztr)});
  return rows.empty() ? "none" : RowText(rows[0], " ");
}

// Cost unit and cost type are not part of the search, which is enough because Zkb writes them with
// fixed values.
std::string BalanceTest::Std(int32_t day, int ztr, const char* zkt, const char* kst) {
  Flush();
  auto rows = tdb->Query("MANDANT1",
                         "select ZkbStd from Nek331Zkb where ZkbPnr = 'P1' and ZkbDtm = ?1 and "
                         "ZkbZtr = cast(?2 as integer) and ZkbZkt = ?3 and ZkbKst = ?4",
                         {Stamp(day), std::to_string(ztr), zkt, kst});
  return rows.empty() ? "none" : RowText(rows[0]);
}

// Each query sorts by its key columns, so equal contents give equal text whatever order the rows
// were written in.
std::string BalanceTest::Snapshot() {
  Flush();
  std::string s;
  s += Join(tdb->Query("MANDANT1",
                       "select QelPnr, QelZtr, QelDtm, QelVt1, QelVt2, QelVt3, QelVt4, QelVt5, QelVt6, QelVt7, "
                       "QelSa1, QelSa2, QelSa3, QelSa4, QelSa5, QelSa6, QelSa7 from Nek320Qel "
                       "order by QelPnr, QelZtr, QelDtm"));
  s += Join(tdb->Query("MANDANT1",
                       "select ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd from Nek331Zkb "
                       "order by ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt"));
  s += Join(tdb->Query("MANDANT1",
                       "select Sv2Pnr, Sv2Dtm, Sv2Vt1, Sv2Vt2, Sv2Vt3, Sv2Vt4, Sv2Vt5, Sv2Vt6, Sv2Vt7, Sv2Ugl, "
                       "Sv2Uma, Sv2Uvz, Sv2Ujz, Sv2Us5, Sv2Us6, Sv2Us7 from Nek320Sv2 order by Sv2Pnr, Sv2Dtm"));
  return s;
}

}  // namespace qel::test
