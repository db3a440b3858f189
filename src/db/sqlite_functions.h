#pragma once
// to_char(timestamp, format) and to_timestamp(text, format) for SQLite, for the
// formats the engine writes (yyyy, mm, dd, hh24, mi, ss and literal
// characters), so one statement text serves both backends.
struct sqlite3;

namespace qel::db {
void RegisterSqliteFunctions(sqlite3* db);
}
