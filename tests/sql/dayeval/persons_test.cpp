/*
 * Checks the readers for persons, clients, departments, circles and day assignments, each on rows
 * the test inserts itself. Two cursors are walked to their end: one lists persons in a text range,
 * the other pairs each person with calendar days. The single-row readers are tried with a full
 * row, with NULL columns and with no row. What a miss does to the caller's variables differs by
 * reader: some leave them alone, others clear them.
 */
#include "sql/dayeval/persons.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "db/status.h"
#include "support/test_db.h"

namespace qel {
namespace {

using test::Stamp;

// Keeps to the default client schemas; a person needs no more than a number, and the name is NULL
// unless given.
class PersonsTest : public test::DbTest {
 protected:
  void AddPerson(const char* pnr, test::Param name = std::nullopt) {
    tdb->Exec("MANDANT1", "insert into Nek300Pnr (PnrNum, PnrNam) values (?1, ?2)", {pnr, name});
  }

  // Runs the whole cursor protocol along with the listing: open returns 1, fetches return 0 until
  // 1403, another fetch repeats 1403, and close returns 1. Both bounds belong to the range.
  std::vector<std::string> Walk(const char* first, const char* last) {
    std::vector<std::string> got;
    EXPECT_EQ(SQLOpenNek300Pnr(first, last), 1);
    char pnr[9] = "unset";
    int32_t rc;
    while ((rc = SQLFetchNek300Pnr(pnr)) == 0) got.push_back(pnr);
    EXPECT_EQ(rc, 1403);
    EXPECT_STREQ(pnr, got.empty() ? "unset" : got.back().c_str());  // untouched at the end
    EXPECT_EQ(SQLFetchNek300Pnr(pnr), 1403);
    EXPECT_EQ(SQLCloseNek300Pnr(), 1);
    return got;
  }
};

TEST_F(PersonsTest, PersonCursorIsATextRangeInByteOrder) {
  // Inserted out of order, so the sorting has to come from the cursor. For the range A to a, a1
  // falls outside because it is longer than the bound a and so sorts after it.
  for (const char* p : {"9", "10", "1", "100", "2", "A1", "Z9", "a1", "Ab"}) AddPerson(p);
  using V = std::vector<std::string>;
  // Text, not numbers: "10" and "100" sort before "2", and "9" closes the range.
  EXPECT_EQ(Walk("1", "9"), (V{"1", "10", "100", "2", "9"}));
  // Byte order: upper case before lower case, "Ab" before "Z9".
  EXPECT_EQ(Walk("A", "a"), (V{"A1", "Ab", "Z9"}));
  // Equal bounds give the one person. Reversed bounds below give an empty list, not an error,
  // since Walk still expects the open to succeed.
  EXPECT_EQ(Walk("2", "2"), (V{"2"}));
  EXPECT_EQ(Walk("9", "1"), V{});
}

TEST_F(PersonsTest, PersonName) {
  AddPerson("00000001", "Müller, Jörg");
  AddPerson("00000002");
  char name[51] = "unset";
  ASSERT_EQ(SQLReadNek300PnrNam("00000001", name), 0);
  EXPECT_STREQ(name, "Müller, Jörg");
  // name still holds the first person's name, so the empty string shows that a NULL is written to
  // the buffer and not skipped.
  ASSERT_EQ(SQLReadNek300PnrNam("00000002", name), 0);
  EXPECT_STREQ(name, "");
  std::strcpy(name, "unset");
  EXPECT_EQ(SQLReadNek300PnrNam("00000003", name), 1403);
  EXPECT_STREQ(name, "unset");
}

TEST_F(PersonsTest, PersonsByDayCursor) {
  // The calendar limits which days the cursor can return. It runs over 29 February, so the step to
  // 1 March is covered.
  tdb->AddCalendar(20240226, 20240305);
  // Person 00000009 lies outside the range used below and must not appear; the other two are
  // stored in reverse order.
  for (const char* p : {"00000002", "00000001", "00000009"}) AddPerson(p);
  struct Row {
    std::string pnr;
    int32_t day, next;
    // EXPECT_EQ on the vectors compares Row by Row and needs this.
    bool operator==(const Row&) const = default;
  };
  auto walk = [&](int32_t from, int32_t to) {
    std::vector<Row> got;
    EXPECT_EQ(SQLOpenNek300PnrVS("00000001", "00000002", from, to), 0);
    char pnr[9] = "";
    int32_t day = -1, next = -1, rc;
    while ((rc = SQLFetchNek300PnrVS(pnr, &day, &next)) == 0) got.push_back({pnr, day, next});
    EXPECT_EQ(rc, 1403);
    EXPECT_EQ(day, 0);  // cleared before the fetch, also at the end
    EXPECT_EQ(next, 0);
    EXPECT_EQ(SQLCloseNek300PnrVS(), 0);
    return got;
  };
  // from equal to to: the day before, carried into from itself.
  EXPECT_EQ(walk(20240301, 20240301),
            (std::vector<Row>{{"00000001", 20240229, 20240301}, {"00000002", 20240229, 20240301}}));
  // The days returned run from the day before from to the day before to, each with its following
  // day: 27, 28 and 29 February carry into 28, 29 and 1 March. That is three rows for each person,
  // sorted by person and then day.
  EXPECT_EQ(walk(20240228, 20240301), (std::vector<Row>{{"00000001", 20240227, 20240228},
                                                        {"00000001", 20240228, 20240229},
                                                        {"00000001", 20240229, 20240301},
                                                        {"00000002", 20240227, 20240228},
                                                        {"00000002", 20240228, 20240229},
                                                        {"00000002", 20240229, 20240301}}));
  // The calendar's last day is still carried into the day after it.
  EXPECT_EQ(walk(20240306, 20240306),
            (std::vector<Row>{{"00000001", 20240305, 20240306}, {"00000002", 20240305, 20240306}}));
}

TEST_F(PersonsTest, ClientRecordAndBookingDistance) {
  // Client rows live in NEKBASIS, not in a client schema, and the reader finds them by the schema
  // name in MndSch.
  auto add = [&](const char* sch, test::Param kon, test::Param biv, test::Param num, test::Param sto) {
    tdb->Exec("NEKBASIS", "insert into Nek112Mnd (MndSch, MndKon, MndBiv, MndNum, MndSto) values (?1, ?2, ?3, ?4, ?5)",
              {sch, kon, biv, num, sto});
  };
  add("MANDANT1", "0", "3", "00001", "48306");
  add("MANDANT2", "0", std::nullopt, "00002", std::nullopt);
  add("MANDANT3", "0", "5", "00003", "07924");
  // Differs from the row above in the selector: the distance reader looks at selector 0 only and
  // finds one row, while the record reader counts both.
  add("MANDANT3", "1", "9", "00003", "07924");
  // Two rows with selector 0, so for MANDANT4 even the distance reader cannot decide.
  add("MANDANT4", "0", "2", "00004", "");
  add("MANDANT4", "0", "4", "00004", "");

  int32_t biv = -1;
  ASSERT_EQ(SQLReadNek112MndBiv("MANDANT1", &biv), 0);
  EXPECT_EQ(biv, 3);
  ASSERT_EQ(SQLReadNek112MndBiv("MANDANT2", &biv), 0);
  EXPECT_EQ(biv, 0);                                    // NULL distance
  ASSERT_EQ(SQLReadNek112MndBiv("MANDANT3", &biv), 0);  // only the row with selector 0
  EXPECT_EQ(biv, 5);
  biv = -1;
  EXPECT_EQ(SQLReadNek112MndBiv("MANDANT9", &biv), 1403);
  EXPECT_EQ(SQLReadNek112MndBiv("MANDANT4", &biv), db::kTooManyRows);
  EXPECT_EQ(biv, -1);  // the driver's "not read" stays

  MndSatz mnd;
  ASSERT_EQ(SQLReadNek112Mnd("MANDANT1", &mnd), 0);
  EXPECT_EQ(mnd.MndNum, "00001");
  EXPECT_EQ(mnd.MndSto, "48306");
  // mnd is reused on purpose: it still holds 48306, which the NULL has to replace.
  ASSERT_EQ(SQLReadNek112Mnd("MANDANT2", &mnd), 0);
  EXPECT_EQ(mnd.MndNum, "00002");
  EXPECT_EQ(mnd.MndSto, "");  // NULL, not the previous client's number
  // Unknown schema and a schema with two rows: the record comes back empty.
  mnd.MndNum = "x";
  mnd.MndSto = "x";
  EXPECT_EQ(SQLReadNek112Mnd("MANDANT9", &mnd), 1403);
  EXPECT_EQ(mnd.MndNum, "");
  EXPECT_EQ(mnd.MndSto, "");
  mnd.MndSto = "x";
  // Both MANDANT3 rows count here, although SQLReadNek112MndBiv read the same client without
  // trouble.
  EXPECT_EQ(SQLReadNek112Mnd("MANDANT3", &mnd), db::kTooManyRows);
  EXPECT_EQ(mnd.MndNum, "");
  EXPECT_EQ(mnd.MndSto, "");
}

TEST_F(PersonsTest, DepartmentCodeAndCircleRule) {
  tdb->Exec("MANDANT1", "insert into O1002ABTEILUNG (AbtNum, AbtLst) values ('ABT-1', 'L1'), ('ABT-2', NULL)");
  tdb->Exec("MANDANT1", "insert into O1001ABRKREIS (AkrNum, AkrAzr, AkrTag) values ('K1', 1, 15), ('K2', -1, NULL)");

  char code[6] = "unset";
  ASSERT_EQ(SQLReadO1002AbtLst("ABT-1", code), 0);
  EXPECT_STREQ(code, "L1");
  // code holds L1 from the call before, so the empty result shows that NULL clears the buffer; an
  // unknown department below leaves it as it is.
  ASSERT_EQ(SQLReadO1002AbtLst("ABT-2", code), 0);
  EXPECT_STREQ(code, "");
  std::strcpy(code, "keep");
  EXPECT_EQ(SQLReadO1002AbtLst("ABT-9", code), 1403);
  EXPECT_STREQ(code, "keep");

  int32_t rule = -5, day = -5;
  ASSERT_EQ(SQLReadO1001AbrKreis("K1", &rule, &day), 0);
  EXPECT_EQ(rule, 1);
  EXPECT_EQ(day, 15);
  ASSERT_EQ(SQLReadO1001AbrKreis("K2", &rule, &day), 0);
  EXPECT_EQ(rule, -1);
  EXPECT_EQ(day, 0);
  // Loads 1 and 15 again first. After K2 the day was already 0, and the check below could not show
  // that the miss cleared it.
  ASSERT_EQ(SQLReadO1001AbrKreis("K1", &rule, &day), 0);
  // An unknown circle gives 0 and 0, not the values of the call before.
  EXPECT_EQ(SQLReadO1001AbrKreis("K9", &rule, &day), 1403);
  EXPECT_EQ(rule, 0);
  EXPECT_EQ(day, 0);
}

TEST_F(PersonsTest, DayAssignmentExists) {
  // One row at midnight and one at 6:30, with 1 March left free between them.
  tdb->Exec("MANDANT1", "insert into Nek329Ztg (ZtgPnr, ZtgVon) values ('00000001', ?1), ('00000001', ?2)",
            {Stamp(20240229), Stamp(20240302, 6, 30)});
  // The date is passed by pointer, so the test also checks that it keeps its value after a hit and
  // after a miss.
  int32_t date = 20240229;
  EXPECT_EQ(SQLExistsNek329Ztg("00000001", &date), 0);
  EXPECT_EQ(date, 20240229);
  date = 20240302;  // a row stamped with a time of day is that day's row
  EXPECT_EQ(SQLExistsNek329Ztg("00000001", &date), 0);
  date = 20240301;
  EXPECT_EQ(SQLExistsNek329Ztg("00000001", &date), 1403);
  EXPECT_EQ(date, 20240301);
  // This day has a row, but for the other person, so the person number must be part of the search.
  date = 20240229;
  EXPECT_EQ(SQLExistsNek329Ztg("00000002", &date), 1403);
}

}  // namespace
}  // namespace qel
