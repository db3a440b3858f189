#pragma once
// The database session of the run and the driver's tables of the shared
// schema: the parameter queue (Nek001Prm), the log table (Nek001Log), the
// error table (Nek001Err) and the error texts (Nek102Whl). Dates are yyyymmdd
// numbers, 0 for none.
#include <cstdint>

#include "common/fixed_text.h"
#include "common/records.h"

namespace qel {

// Log-in and schema. Status family (0 or the status of the failing step).
int32_t SQLConnect(const char* user, const char* password, const char* service, const char* schema);
int32_t SQLChangeSchema(const char* schema);
int32_t SQLDisconnect();  // the session stays open: always 0
// The day's work begins: its reads and writes are one transaction up to
// its commit.
void SQLBeginDay();
// Takes the lock that lets one process at a time evaluate the person of the
// current schema (releasing the previous person's); a wait of more than a
// second is written to the run log, a lock that cannot be taken too (the
// person is evaluated all the same).
void SQLLockPerson(const char* pnr);
void SQLUnlockPerson();
int32_t SQLCommit();  // 1 on success, 0 on failure

// Status of the last statement; when it is not 0 also its message (at most
// 70 characters, trailing blanks removed) into text (room for 257 bytes).
void SQLGetError(int32_t* code, char* text);

int32_t SQLInsertNek001Err(int32_t key, const char* pnr, int32_t date, int32_t errNr, int32_t lfd);
// Adds the error text of LogTErr to the row; the caller's record is not changed.
int32_t SQLInsertNek001Log(const LogSatz* log);
// The row as given.
int32_t SQLInsertNek001LogRow(const LogSatz* log);
// One statement for two rows (a held information row and the next).
int32_t SQLInsertNek001LogRows(const LogSatz* first, const LogSatz* second);
// The error text of a number (status; the text on 0 only).
int32_t SQLReadNek102Whl(int32_t nr, Fixed<256>* text);
// Deletes the rows inserted at or before midnight of the date.
int32_t SQLDeleteNek001Log(int32_t date);

// Parameter cursor over the rows of a key, by running number.
int32_t SQLOpenNek001Prm(int32_t key);
int32_t SQLFetchNek001Prm(ParmSatz* prm);  // record changed on 0 only
int32_t SQLCloseNek001Prm();
// Next key of a schema and user: 0 with the key, 1403 with -1 when none,
// otherwise the status with -1.
int32_t SQLReadParmKey(const char* schema, const char* user, int32_t* key);
int32_t SQLUpdateNek001PrmAdt(int32_t key, int32_t lfd, int32_t date);
int32_t SQLDeleteNek001Prm(int32_t key, int32_t lfd);

// A new log-in with the run's credentials and current schema: 1 or 0.
int32_t DBReconnect();

// In-place text helpers.
void RTrim(char* text);
void StrUpper(char* text);

// Tests: drops the driver's session, so the next SQLConnect starts afresh.
void SQLReleaseSession();

}  // namespace qel
