/*
 * Fills the global run and day state in SetUp and writes matching rows over the fixture's own
 * connection, so posting code finds the same person and day in memory and in the tables. Posting
 * and PostingList build input; Zkb, Qel and ListRows turn results into text that tests can
 * compare. The table readers use a connection separate from the session's, so they see its work
 * only once it is committed: Reports commits by itself, while Zkb, Qel and Rows need Commit first.
 */
#pragma once
// A client schema with an account master, one person's day assignment and day
// balance row, and the day set up in the run and day state: the ground for
// the tests of the day's postings.
#include <string>
#include <vector>

#include "dayeval/day_state.h"
#include "dayeval/zazu_lists.h"
#include "db/session.h"
#include "platform/clock.h"
#include "shared/run_state.h"
#include "support/process_state.h"
#include "support/test_db.h"

namespace qel::test {

inline constexpr int32_t kTag = 20240305;

class PostingTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    // A skip in the base SetUp returns only from that function, so without this check the inserts
    // below would run on a null tdb. The state is set after the base call because that call resets
    // it.
    if (IsSkipped()) return;
    platform::SetFixedTime(LocalStamp(20240306, 6, 0));
    qel::Run().AusgabeModus = 1;
    qel::Run().szPnr = "P1";
    qel::Run().lDatum = kTag;
    ZtgSatz& z = Day().aktZtgSatz;
    z.ZtgPnr = "P1";
    z.ZtgVon = kTag;
    z.ZtgAkr = "AK1";
    z.ZtgKst = "K1";
    z.ZtgKtr = "T1";
    z.ZtgKrt = "0";
    Day().aktJazSatz.JazMod = "J1";
    // Account, balance number, linked accounts, priority, days.
    Konto("GLZ", "1");
    Konto("GLZ2", "1");
    Konto("UST", "2", {}, "10");
    Konto("VHS", "3");
    Konto("ZUS", nullptr, {}, "5");
    Konto("UNP");  // priority NULL
    Konto("X", nullptr, {"Z1", "Z2"});
    Konto("Z1", "3");
    Konto("Z2");
    Konto("X2", nullptr, {"JHR"});
    Konto("U2", nullptr, {"Z1"}, "20");
    tdb->Exec("MANDANT1",
              "insert into Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt) "
              "values ('P1', ?1, 'AK1', 'K1', 'T1', '0')",
              {Stamp(kTag)});
    tdb->Exec("MANDANT1",
              "insert into Nek320Qel (QelPnr, QelZtr, QelDtm, QelSa1, QelSa2, QelSa3) "
              "values ('P1', 1, ?1, 0, 0, 0)",
              {Stamp(kTag)});
  }

  void Konto(const char* num, const char* snr = nullptr, std::vector<std::string> zz = {}, const char* pri = nullptr,
             const char* tge = nullptr) {
    // Pads the linked accounts to four so that zz[0] to zz[3] exist: {"Z1"} fills ZktZz1 and
    // leaves the other three NULL. Names past the fourth are dropped.
    zz.resize(4);
    auto opt = [](const char* v) { return v ? Param(v) : Param(); };
    auto txt = [](const std::string& v) { return v.empty() ? Param() : Param(v); };
    tdb->Exec("MANDANT1",
              "insert into Nek130Zkt (ZktNum, ZktSnr, ZktZz1, ZktZz2, ZktZz3, ZktZz4, ZktPri, ZktTge) values "
              "(?1, cast(?2 as integer), ?3, ?4, ?5, ?6, cast(?7 as integer), cast(?8 as integer))",
              {num, opt(snr), txt(zz[0]), txt(zz[1]), txt(zz[2]), txt(zz[3]), opt(pri), opt(tge)});
  }

  std::vector<std::string> Rows(const std::string& sql) {
    std::vector<std::string> out;
    for (const Row& r : tdb->Query("MANDANT1", sql)) out.push_back(RowText(r));
    return out;
  }
  std::vector<std::string> Zkb(const char* cols = "ZkbZkt, ZkbKst, ZkbStd, ZkbSto") {
    return Rows(std::string("select ") + cols + " from Nek331Zkb order by ZkbZtr, ZkbDtm, ZkbZkt, ZkbKst");
  }
  std::string Qel() {
    return RowText(tdb->Query("MANDANT1", "select QelSa1, QelSa2, QelSa3 from Nek320Qel where QelZtr = 1").at(0));
  }
  // Rows of the log table written for a function name.
  int Reports(const char* fkt, int errNr) {
    // The count runs on another connection, so rows the session wrote must be committed to be
    // seen. This also ends the transaction the session had open.
    db::Db().Commit();
    return std::stoi(tdb->Scalar(
        "NEKBASIS", "select count(*) from Nek001Log where LogFkt = ?1 and LogTErr = " + std::to_string(errNr), {fkt}));
  }
  // The day's list as "Konto:Nummer:Inhalt".
  static std::vector<std::string> ListRows(const ZaZuKontenListe* l) {
    std::vector<std::string> out;
    if (l)
      for (const ZaZuKonto& k : l->entries)
        out.push_back(std::string(k.Konto.c_str()) + ":" + std::to_string(k.Nummer) + ":" + std::to_string(k.Inhalt));
    return out;
  }
  void Commit() { ASSERT_EQ(db::Db().Commit(), 0); }
};

inline ZaZuKonto Posting(const char* konto, int32_t nummer, int32_t inhalt, int32_t von = 0, int32_t proz = 100,
                         int32_t marb = 0) {
  ZaZuKonto k;
  k.Konto = konto;
  k.Nummer = nummer;
  k.Minuten = inhalt;
  k.Inhalt = inhalt;
  k.Proz = proz;
  k.Marb = marb;
  k.Von = von;
  // A start of 0 stands for no time span and leaves the end at 0 too; von 480 gives Bis 570.
  k.Bis = von ? von + 90 : 0;
  return k;
}

inline ZaZuKontenListe* PostingList(const std::vector<ZaZuKonto>& ks) {
  // Stays null for an empty vector, which ListRows turns into no rows.
  ZaZuKontenListe* l = nullptr;
  for (const ZaZuKonto& k : ks) ZaZuAddKonto(&l, k);
  return l;
}

}  // namespace qel::test
