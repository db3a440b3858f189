#include "driver/request_intake.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "dayeval/balance_only.h"
#include "db/session.h"
#include "driver/parm_file.h"
#include "driver/person_loop.h"
#include "platform/clock.h"
#include "platform/regular_file.h"
#include "shared/error_log.h"
#include "shared/luall_sql.h"
#include "shared/memories.h"
#include "shared/run_state.h"
#include "sql/dayeval/calendar.h"
#include "sql/dayeval/persons.h"

namespace qel {
namespace {

IntakeState g_intake;

// A failed end of a request is tried this many times more, this far apart.
constexpr int32_t kLoeschVersuche = 5;
constexpr int32_t kLoeschWarteMs = 10000;

void LogParmLine(const std::string& line) {
  WriteLogF("Parametersatz einlesen: %s Satzlaenge: %ld", line.c_str(), static_cast<long>(line.size()));
}

std::string UpperText(const char* s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return r;
}

// Values of the next unit; false when the request has no further unit.
bool NextUnit(RequestSource source, bool& first, Fixed<20>& schema, Fixed<8>& von, Fixed<8>& bis, int32_t& dv,
              int32_t& db) {
  RunState& r = Run();
  IntakeState& in = g_intake;
  switch (source) {
    case RequestSource::List: {
      if (first) in.nextRow = 0;
      first = false;
      if (in.nextRow >= in.parmArray.count) return false;
      in.aktParmSatz = in.parmArray.rows[in.nextRow++];
      in.lParmLfd = in.aktParmSatz.PrmLfd;
      Trace("\n\nNur Saldo? %s\n", in.aktParmSatz.PrmInh.c_str());
      // The balance-only row is started once the unit's schema is set.
      r.bNurSaldo = r.bNurSaldoLauf = in.aktParmSatz.PrmInh == "*saldo" ? 1 : 0;
      schema = in.aktParmSatz.PrmSch;
      von = in.aktParmSatz.PrmPnr;
      bis = in.aktParmSatz.PrmPnr;
      dv = in.aktParmSatz.PrmDvo;
      db = in.aktParmSatz.PrmDbi;
      return true;
    }
    case RequestSource::ParmFile: {
      first = false;
      if (!r.fParmFile) return false;
      // A line too short to be a record is passed over, so no record after it
      // is lost when the file is deleted at its end.
      for (;;) {
        WriteLogF("Beginn Parameterdatei %s einlesen(1)!", r.szParmFile.c_str());
        int32_t len = 0;
        dv = db = 0;
        int32_t ok = LeseParameterSatz(r.fParmFile, &schema, &von, &bis, &dv, &db, 0, &len, LogParmLine);
        WriteLogF("Ende Parameterdatei einlesen: %d %s %s %s %ld %ld", ok, schema.c_str(), von.c_str(), bis.c_str(),
                  static_cast<long>(dv), static_cast<long>(db));
        if (ok) return true;
        if (len < 0) break;
        WriteLogF("Parametersatz zu kurz (%ld Zeichen), uebersprungen!", static_cast<long>(len));
      }
      platform::RemoveOpenedFile(r.fParmFile, r.szParmFile.c_str());
      std::fclose(r.fParmFile);
      r.fParmFile = nullptr;
      return false;
    }
    case RequestSource::Range:
      if (!first) return false;
      first = false;
      return true;
  }
  return false;
}

// Deletes a request's rows and commits. Each failure is reported and the
// pair tried again after a wait (with a new log-in when the connection is
// gone); when the tries are used up the fatal report ends the process.
void DeleteRequestRows(const PersonDay& at, int32_t key, int32_t lfd) {
  for (int32_t attempt = 1;; ++attempt) {
    const char* step = "SQLDeleteNek001Prm";
    int32_t rc = lfd > 0 ? SQLDeleteNek001Prm(key, lfd) : 0;
    if (rc == 0 || rc == 1403) {
      if (SQLCommit()) return;
      step = "SQLCommit";
    }
    int32_t code = 0;
    char msg[257] = {};
    SQLGetError(&code, msg);
    WriteLogF(
        "Fehler beim Loeschen von ParmKey %ld aus Parametertabelle (%s, Versuch %ld)!\n  - sqlcode = %ld, sqlmsg = %s",
        static_cast<long>(key), step, static_cast<long>(attempt), static_cast<long>(code), msg);
    char text[64];
    std::snprintf(text, sizeof text, "%s, ParmKey %ld", step, static_cast<long>(key));
    WriteErrorLog(attempt > kLoeschVersuche ? 1 : 0, text, at.pnr, at.date, 0, step, kLogTypDb);
    // The report is kept, and no lock of the failed try is held while waiting.
    SQLCommit();
    platform::SleepMs(kLoeschWarteMs);
    if (code == -3114 || !db::Db().Connected()) DBReconnect();
  }
}

// Yesterday, today and this week's Monday, read afresh for each unit.
void ReadToday() {
  RunState& r = Run();
  IntakeState& in = g_intake;
  if (!SQLReadDates(&r.lGestern, &r.lHeute))
    WriteErrorLog(1, "SQLReadDates", r.szPnr.c_str(), r.lDatum, 1007, "SQLReadDates", kLogTypDb);
  if (!SQLReadDays(r.lHeute, &in.lHeuteWtg, &in.lHeuteTag))
    WriteErrorLog(1, "SQLReadDays", r.szPnr.c_str(), r.lDatum, 1008, "SQLReadDays", kLogTypDb);
  SQLReadNek133BakLastWtg(r.lHeute, 1, &in.lMontagHeute);
}

// False when the unit's schema cannot be switched to.
bool SwitchSchema() {
  RunState& r = Run();
  if (r.szSchema == r.szAktSchema) return true;
  r.aktMndSatz = MndSatz{};
  if (SQLChangeSchema(r.szSchema.c_str()) != 0) {
    r.szPnr = r.szPnrVon;
    r.lDatum = r.lVon;
    r.MndBiv = -1;
    char text[64];
    std::snprintf(text, sizeof text, "SQLChangeSchema, %s", r.szSchema.c_str());
    ReportDb(CurrentPersonDay(), text, 1009, "SQLChangeSchema");
    return false;
  }
  r.szAktSchema = r.szSchema;
  // Each client has its own minimum distance: read it anew after a switch.
  r.MndBiv = -1;
  return true;
}

// The unit's persons, days and schema taken over; false when the unit is
// passed over.
bool TakeUnit(RequestSource source, const Fixed<20>& schema, const Fixed<8>& von, const Fixed<8>& bis, int32_t dv,
              int32_t db) {
  RunState& r = Run();
  if (source == RequestSource::Range) {
    r.szPnrVon = von;
    r.szPnrBis = bis;
    r.lVon = dv;
    r.lBis = db;
    return true;
  }
  if (dv == 19000101) dv = 0;
  if (db == 19000101) db = 0;
  r.szSchema = UpperText(schema.c_str());
  r.szPnrVon = von;
  r.szPnrBis = bis.empty() ? von : bis;
  r.lVon = dv;
  r.lBis = db == 0 ? dv : db;

  if (!SwitchSchema()) return false;
  if (r.aktMndSatz.MndSto.empty()) SQLReadNek112Mnd(r.szAktSchema.c_str(), &r.aktMndSatz);
  // The row belongs to the unit's person in the unit's own schema.
  if (source == RequestSource::List && r.bNurSaldo) ClearNurSaldo(g_intake.aktParmSatz.PrmPnr.c_str());
  return true;
}

// The unit's days: yesterday and today when none are given, and never
// beyond the calendar.
void ClampDays() {
  RunState& r = Run();
  if (r.lVon == 0 || r.lBis == 0) {
    r.bStandardZeitraum = 1;
    r.lVon = r.lGestern;
    r.lBis = r.lHeute;
  } else {
    r.bStandardZeitraum = 0;
  }
  int32_t calFirst = 0, calLast = 0;
  if (SQLReadNek133BakRange(&calFirst, &calLast) == 0) {
    if (r.lVon < calFirst) r.lVon = calFirst;
    if (r.lBis > calLast) r.lBis = calLast;
  }
  r.lRunVon = r.lVon;
  r.lRunBis = r.lBis;
}

// Once a day a standard run drops the log rows older than a month.
void PurgeLog() {
  RunState& r = Run();
  IntakeState& in = g_intake;
  if (!r.bStandardZeitraum) return;
  int64_t day = static_cast<int64_t>(platform::Now()) / 86400;
  if (day <= in.lLetzteLogBereinigung) return;
  int32_t monthAgo = 0;
  SQLGetDateAdd(r.lHeute, -1, 0, &monthAgo);
  SQLDeleteNek001Log(monthAgo);
  SQLCommit();
  in.lLetzteLogBereinigung = day;
}

// The request's results committed, then the rows of a listed request deleted.
void EndRequest(RequestSource source, uint64_t lostBefore) {
  RunState& r = Run();
  IntakeState& in = g_intake;
  // The results first: the client schema and the queue may be files of their
  // own, committed one by one, and a request must never lose its rows before
  // its results are safe. Its rows then stay for a re-run.
  if (!SQLCommit()) WriteErrorLog(1, "SQLCommit", r.szPnr.c_str(), r.lDatum, 0, "SQLCommit", kLogTypDb);
  // Days worked while the connection was gone wrote nothing, and their
  // reports did not reach the error table either: such a request is not
  // done. Its rows stay for a new run, and the process ends as it does when
  // a unit finds the server gone.
  if (source == RequestSource::List && db::HasDb() && db::Db().lostStatements() != lostBefore) {
    WriteLogF("Verbindung zur Datenbank waehrend ParmKey %ld verloren: die Zeilen bleiben fuer einen neuen Lauf!",
              static_cast<long>(r.ParmKey));
    if (!db::Db().Connected()) DBReconnect();
    char text[64];
    std::snprintf(text, sizeof text, "DB-Verbindung verloren, ParmKey %ld", static_cast<long>(r.ParmKey));
    WriteErrorLog(1, text, r.szPnr.c_str(), r.lDatum, 0, "dbconnect", kLogTypDb);
  }
  if (source == RequestSource::List) {
    WriteLogF("Lösche ParmKey %ld mit LfdNr <= %ld aus Parametertabelle", static_cast<long>(r.ParmKey),
              static_cast<long>(in.lParmLfd));
    DeleteRequestRows(CurrentPersonDay(), r.ParmKey, in.lParmLfd);
    FreeParmArray(&in.parmArray);
  }
}

}  // namespace

bool ParseParmKey(std::string_view text, int32_t* key) {
  if (text.empty() || text.size() > 10) return false;
  int64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (v > INT32_MAX) return false;
  *key = static_cast<int32_t>(v);
  return true;
}

IntakeState& Intake() { return g_intake; }

void ResetIntake() {
  FreeParmArray(&g_intake.parmArray);
  g_intake = IntakeState{};
}

int32_t addParmArray(ParmArray* a, const ParmSatz* row) {
  if (a->count >= a->capacity) {
    int32_t cap = a->capacity + 100;
    void* p = std::realloc(a->rows, static_cast<std::size_t>(cap) * sizeof(ParmSatz));
    if (!p) return 0;
    a->rows = static_cast<ParmSatz*>(p);
    a->capacity = cap;
  }
  a->rows[a->count++] = *row;
  return 1;
}

int32_t FreeParmArray(ParmArray* a) {
  if (a->rows) std::free(a->rows);
  a->rows = nullptr;
  a->count = a->capacity = 0;
  return 1;
}

void ReadParmKeyRows() {
  RunState& r = Run();
  IntakeState& in = g_intake;
  int32_t status = 0;
  for (;;) {
    SQLCloseNek001Prm();
    Trace("Lese Daten fuer ParmKey = %ld\n", static_cast<long>(r.ParmKey));
    status = SQLOpenNek001Prm(r.ParmKey);
    FreeParmArray(&in.parmArray);
    while (status == 0) {
      in.aktParmSatz.PrmNum = r.ParmKey;
      status = SQLFetchNek001Prm(&in.aktParmSatz);
      if (status == 0) {
        Trace("Daten zu Array hinzufügen...\n");
        if (!addParmArray(&in.parmArray, &in.aktParmSatz))
          WriteLogF("Fehler beim der Speicherverwaltung in addParmArray!\n");
      } else if (status != 1403) {
        int32_t code = 0;
        char msg[257] = {};
        SQLGetError(&code, msg);
        WriteLogF("Fehler beim Lesen der Parametertabelle!\n  - lRC = %ld, sqlcode = %ld, sqlmsg = %s",
                  static_cast<long>(status), static_cast<long>(code), msg);
        platform::SleepMs(5000);
      }
    }
    SQLCloseNek001Prm();
    if (status != -3114) break;
    platform::SleepMs(3000);
    if (SQLConnect(r.szLogin.c_str(), r.szPasswort.c_str(), r.szNet8.c_str(), r.szAktSchema.c_str()) != 0)
      WriteErrorLog(1, "DB-Anmeldung", r.szPnr.c_str(), r.lDatum, 1000, "dbconnect", kLogTypDb);
  }
  if (status != 0 && status != 1403) {
    int32_t code = 0;
    char msg[257] = {};
    SQLGetError(&code, msg);
    WriteLogF("Fehler beim Oefnen der Parametertabelle!\n  - lRC = %ld, sqlcode = %ld, sqlmsg = %s",
              static_cast<long>(status), static_cast<long>(code), msg);
  }
  Trace("Verarbeite Daten aus Array...\n");
}

void RunRequest(RequestSource source) {
  RunState& r = Run();
  IntakeState& in = g_intake;
  // Each request counts its own rows: what it deletes is what it read.
  in.lParmLfd = 0;
  // Master data are read afresh per request: a long-running server sees the
  // edits made before each request.
  RaiseMemoryEvent(MemoryEvent::RequestStart);
  const uint64_t lostBefore = db::HasDb() ? db::Db().lostStatements() : 0;
  bool first = true;
  for (;;) {
    Fixed<20> schema = r.szAktSchema;
    Fixed<8> von = r.szPnrVon, bis = r.szPnrBis;
    int32_t dv = r.lVon, db = r.lBis;
    if (!NextUnit(source, first, schema, von, bis, dv, db)) break;
    ReadToday();
    if (!TakeUnit(source, schema, von, bis, dv, db)) continue;
    if (r.MndBiv == -1) SQLReadNek112MndBiv(r.szSchema.c_str(), &r.MndBiv);
    ClampDays();
    PurgeLog();

    SQLOpenNek300Pnr(r.szPnrVon.c_str(), r.szPnrBis.c_str());
    PersonLoop();
    SQLCloseNek300Pnr();
  }
  EndRequest(source, lostBefore);
}

namespace {
// A cache of the process: forgotten only by the process reset.
[[maybe_unused]] const bool kRegistered =
    RegisterMemory({"request intake", 0, [](MemoryEvent) { ResetIntake(); }, nullptr});
}  // namespace

}  // namespace qel
