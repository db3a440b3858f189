/*
 * Holds the driver's one database session and runs the statements on its parameter, log and error
 * tables. SQLConnect makes the session and sets it as the current one, which the other calls then
 * reach through db::Db(). Log-in and schema switch also raise the events on which memories such as
 * the row days forget their entries. Results differ by function: most return a status with 0 for
 * success, while SQLCommit and DBReconnect return 1 for success.
 */
#include "shared/sql_hlp.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>

#include "db/session.h"
#include "db/sql.h"
#include "shared/error_log.h"
#include "shared/memories.h"
#include "shared/run_state.h"

namespace qel {

using db::Sql;

namespace {

std::unique_ptr<db::Session> g_session;  // the driver's session, from the first log-in on
// The one parameter cursor of the process, shared by open, fetch and close, so only one key can be
// read at a time.
db::Cursor curPrm;

constexpr std::size_t kErrorTextMax = 70;

// A date of the record as a bind value: 0 (none) as NULL.
Sql& InDate(Sql& s, int32_t date) { return date ? s.inDate(date) : s.inNull(db::Kind::Date); }

}  // namespace

int32_t SQLConnect(const char* user, const char* password, const char* service, const char* schema) {
  if (!g_session) g_session = std::make_unique<db::Session>();
  // The reporter reads the status of a failed log-in from this session.
  db::SetDb(g_session.get());
  // Work left open on an earlier connection is gone: rows it deleted may be back.
  RaiseMemoryEvent(MemoryEvent::NewConnection);
  // The event above comes before the log-in, so the memories are emptied even when the log-in
  // fails. The schema is set only on a connection that stands.
  int32_t rc = g_session->Connect(user ? user : "", password ? password : "", service ? service : "");
  if (rc != db::kOk) return rc;
  return g_session->SetSchema(schema ? schema : "");
}

int32_t SQLChangeSchema(const char* schema) {
  if (!db::HasDb()) return db::kNotConnected;
  const int32_t rc = db::Db().SetSchema(schema ? schema : "");
  // Raised only after a successful switch; the row days, for one, belong to a single schema and
  // are cleared by it.
  if (rc == db::kOk) RaiseMemoryEvent(MemoryEvent::SchemaSwitch);
  return rc;
}

int32_t SQLDisconnect() { return 0; }

void SQLBeginDay() {
  if (db::HasDb()) db::Db().BeginDayWork();
}

void SQLLockPerson(const char* pnr) {
  if (!db::HasDb()) return;
  db::Session& s = db::Db();
  int64_t waited = 0;
  // The lock is taken for the session's current schema, so the schema must be set before. A
  // failure is only logged, as the caller gets no status.
  if (s.LockPerson(s.schema(), pnr ? pnr : "", &waited) != db::kOk) {
    WriteLogF("Person %s: Sperre nicht erhalten (%s), Auswertung ohne Sperre", pnr, s.lastMessage().c_str());
    return;
  }
  // In milliseconds: a wait of 1000 is not logged, one of 1001 is.
  if (waited > 1000)
    WriteLogF("Person %s: %ld ms auf einen anderen Lauf gewartet, der sie auswertete", pnr, static_cast<long>(waited));
}

void SQLUnlockPerson() {
  if (db::HasDb()) db::Db().UnlockPerson();
}

int32_t SQLCommit() {
  if (!db::HasDb()) return 0;
  // Turns the status round: kOk gives 1, a failure 0, as does a run without a session.
  return db::Db().Commit() == db::kOk ? 1 : 0;
}

void SQLGetError(int32_t* code, char* text) {
  if (!db::HasDb()) {
    *code = db::kNotConnected;
    std::snprintf(text, kErrorTextMax + 1, "%s", "not connected to the database");
    return;
  }
  *code = db::Db().lastStatus();
  // On success text is not touched and may still hold an earlier message, so the caller must look
  // at code first.
  if (*code == 0) return;
  const std::string& m = db::Db().lastMessage();
  // A message of 100 bytes is cut to 70, with the terminator at index 70; the copy needs no
  // terminator in the source.
  std::size_t n = m.size() < kErrorTextMax ? m.size() : kErrorTextMax;
  std::memcpy(text, m.data(), n);
  text[n] = '\0';
  RTrim(text);
}

int32_t SQLInsertNek001Err(int32_t key, const char* pnr, int32_t date, int32_t errNr, int32_t lfd) {
  Sql s("insert into NEKBASIS.Nek001Err (ErrPrm, ErrLfd, ErrDat, ErrPnr, ErrKey) values (:1, :2, :3, :4, :5)");
  // Values are bound by position in column order, not in parameter order: key goes to ErrPrm, lfd
  // comes second, and errNr ends up in ErrKey.
  s.in(key).in(lfd);
  InDate(s, date);
  return s.in(pnr).in(errNr).exec();
}

int32_t SQLReadNek102Whl(int32_t nr, Fixed<256>* text) {
  Fixed<256> t;
  int32_t rc = Sql("select FtxDok from NEKBASIS.Nek102Whl where FtxNumSpr = 8 and FtxWhl = :1 and FtxSpr = 1")
                   .in(nr)
                   .out(t)
                   .one();
  // Read into a local first, so the caller's text stays as it was when there is no row or the read
  // fails.
  if (rc == db::kOk) *text = t;
  return rc;
}

int32_t SQLInsertNek001Log(const LogSatz* log) {
  LogSatz row = *log;
  // Number 0 means no error text to look up. If the lookup fails, the row is still inserted with
  // the text it came with.
  if (row.LogTErr != 0) {
    Fixed<256> text;
    if (SQLReadNek102Whl(row.LogTErr, &text) == db::kOk) row.LogTTxt = text;
  }
  return SQLInsertNek001LogRow(&row);
}

int32_t SQLInsertNek001LogRow(const LogSatz* log) { return SQLInsertNek001LogRows(log, nullptr); }

namespace {

// Binds the 15 values of one row in the column order of the insert, the last being the current
// time. A second call on the same statement fills :16 to :30, so a new column must be added here
// and in both texts.
void BindLogRow(Sql& s, const LogSatz& row) {
  s.in(row.LogPrg).in(row.LogStz).in(row.LogPrm).in(row.LogSch).in(row.LogPnr);
  InDate(s, row.LogDtm);
  s.in(row.LogMod)
      .in(row.LogFkt)
      .in(row.LogTErr)
      .in(row.LogTTxt)
      .in(row.LogSErr)
      .in(row.LogSTxt)
      .in(row.LogMsg)
      .in(row.LogTyp)
      .inNow();
}

}  // namespace

int32_t SQLInsertNek001LogRows(const LogSatz* first, const LogSatz* second) {
  Sql s(second ? "insert into NEKBASIS.Nek001Log (LogPrg, LogStz, LogPrm, LogSch, LogPnr, LogDtm, LogMod, LogFkt, "
                 "LogTErr, LogTTxt, LogSErr, LogSTxt, LogMsg, LogTyp, LogDat) "
                 "values (:1, :2, :3, :4, :5, :6, :7, :8, :9, :10, :11, :12, :13, :14, :15), "
                 "(:16, :17, :18, :19, :20, :21, :22, :23, :24, :25, :26, :27, :28, :29, :30)"
               : "insert into NEKBASIS.Nek001Log (LogPrg, LogStz, LogPrm, LogSch, LogPnr, LogDtm, LogMod, LogFkt, "
                 "LogTErr, LogTTxt, LogSErr, LogSTxt, LogMsg, LogTyp, LogDat) "
                 "values (:1, :2, :3, :4, :5, :6, :7, :8, :9, :10, :11, :12, :13, :14, :15)");
  BindLogRow(s, *first);
  if (second) BindLogRow(s, *second);
  return s.exec();
}

// By the time of insertion, not by the run's start stamp: a server that has
// run for a month would otherwise purge its own fresh rows.
int32_t SQLDeleteNek001Log(int32_t date) {
  return Sql("delete from NEKBASIS.Nek001Log where LogDat <= :1").inDate(date).exec();
}

int32_t SQLOpenNek001Prm(int32_t key) {
  int32_t num = 0, lfd = 0, dvo = 0, dbi = 0;
  Fixed<20> sch;
  Fixed<8> pnr, inh;
  // SQLFetchNek001Prm reads these seven columns into its own variables, so its list must keep this
  // order and these types.
  return Sql("select PrmNum, PrmLfd, PrmSch, PrmPnr, PrmDvo, PrmDbi, PrmInh from NEKBASIS.Nek001Prm "
             "where PrmNum = :1 order by PrmLfd")
      .in(key)
      .out(num)
      .out(lfd)
      .out(sch)
      .out(pnr)
      .outDate(dvo)
      .outDate(dbi)
      .out(inh)
      .open(curPrm);
}

int32_t SQLFetchNek001Prm(ParmSatz* prm) {
  int32_t num = 0, lfd = 0, dvo = 0, dbi = 0;
  Fixed<20> sch;
  Fixed<8> pnr, inh;
  int32_t rc =
      curPrm.fetch({db::To(num), db::To(lfd), db::To(sch), db::To(pnr), db::ToDate(dvo), db::ToDate(dbi), db::To(inh)});
  // The end of the rows and errors leave here, before the record is changed.
  if (rc != db::kOk) return rc;
  RTrim(sch.data());
  prm->PrmNum = num;
  prm->PrmLfd = lfd;
  prm->PrmSch = sch;
  prm->PrmPnr = pnr;
  prm->PrmDvo = dvo;
  prm->PrmDbi = dbi;
  prm->PrmInh = inh;
  return rc;
}

int32_t SQLCloseNek001Prm() {
  curPrm.close();
  return 0;
}

// With key 5 lacking a PRMDAT and key 7 having one, 7 is chosen; among keys sharing the oldest
// PRMDAT the smallest number wins.
int32_t SQLReadParmKey(const char* schema, const char* user, int32_t* key) {
  *key = -1;
  int32_t k = -1;
  // The oldest PRMDAT of the schema and user decides; rows without one count
  // only when none of them has one.
  int32_t rc = Sql("select coalesce(min(p.PrmNum), -1) from NEKBASIS.Nek001Prm p "
                   "where upper(p.PrmSch) = upper(:1) and p.PRMUSR = :2 and "
                   "(p.PRMDAT = (select min(q.PRMDAT) from NEKBASIS.Nek001Prm q "
                   "             where upper(q.PrmSch) = upper(:3) and q.PRMUSR = :4) "
                   " or (p.PRMDAT is null and not exists (select 1 from NEKBASIS.Nek001Prm r "
                   "      where upper(r.PrmSch) = upper(:5) and r.PRMUSR = :6 and r.PRMDAT is not null)))")
                   .in(schema)
                   .in(user)
                   .in(schema)
                   .in(user)
                   .in(schema)
                   .in(user)
                   .out(k)
                   .one();
  if (rc != db::kOk) return rc;
  // min gives one row even when nothing matches, so an empty queue arrives as -1 and not as a
  // missing row; it is turned into kNoData here.
  if (k == -1) return db::kNoData;
  *key = k;
  return rc;
}

int32_t SQLUpdateNek001PrmAdt(int32_t key, int32_t lfd, int32_t date) {
  Sql s("update NEKBASIS.Nek001Prm set PrmAdt = :1 where PrmNum = :2 and PrmLfd = :3");
  InDate(s, date);
  return s.in(key).in(lfd).exec();
}

int32_t SQLDeleteNek001Prm(int32_t key, int32_t lfd) {
  // Takes the row and all before it: lfd 3 removes the key's rows up to running number 3.
  return Sql("delete from NEKBASIS.Nek001Prm where PrmNum = :1 and PrmLfd <= :2").in(key).in(lfd).exec();
}

int32_t DBReconnect() {
  RunState& r = Run();
  WriteLog("Datenbankverbindung reconnect!!!\n");
  // The session object is kept; its old connection is closed by the new log-in.
  int32_t rc = SQLConnect(r.szLogin, r.szPasswort, r.szNet8, r.szAktSchema);
  // A log-in that worked but could not set the schema counts as failed too, since SQLConnect
  // returns either status.
  if (rc != 0) {
    std::snprintf(r.szLogText, sizeof r.szLogText, "Datenbankverbindung herstellen fehlgeschlagen! RC: %d\n", rc);
    WriteLog(r.szLogText);
    return 0;
  }
  WriteLog("Datenbankverbindung herstellen erfolgreich!\n");
  return 1;
}

// Cuts blanks, tabs and newlines at the end; a text of nothing else becomes empty.
void RTrim(char* text) {
  std::size_t n = std::strlen(text);
  while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\t' || text[n - 1] == '\n')) --n;
  text[n] = '\0';
}

void StrUpper(char* text) {
  // The cast matters for bytes above 127: toupper is undefined for negative values other than EOF.
  for (; *text; ++text) *text = static_cast<char>(std::toupper(static_cast<unsigned char>(*text)));
}

void SQLReleaseSession() {
  // The cursor is closed while its session still exists. The current session is unset only if it
  // is this one, so a session set by someone else stays, and no pointer to the destroyed one is
  // left.
  curPrm.close();
  if (g_session && db::HasDb() && &db::Db() == g_session.get()) db::SetDb(nullptr);
  g_session.reset();
}

}  // namespace qel
