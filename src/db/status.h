#pragma once
// Status codes of the database layer. The values are the ones the engine's
// routines were written against, whatever backend answers underneath.
#include <cstdint>

namespace qel::db {

inline constexpr int32_t kOk = 0;
inline constexpr int32_t kNoData = 1403;      // no row, end of cursor, nothing changed
inline constexpr int32_t kDuplicateKey = -1;  // unique constraint
inline constexpr int32_t kSyntaxError = -900;
inline constexpr int32_t kUnknownColumn = -904;      // drives the column-level fallback
inline constexpr int32_t kInvalidIdentifier = -911;  // identifier refused before any statement
inline constexpr int32_t kUnknownTable = -942;
inline constexpr int32_t kInvalidCursor = -1001;  // fetch from a cursor whose open failed
inline constexpr int32_t kFetchOutOfSequence = -1002;
inline constexpr int32_t kNullNotAllowed = -1400;
inline constexpr int32_t kNullWithoutIndicator = -1405;
inline constexpr int32_t kTooManyRows = -1422;
inline constexpr int32_t kColumnOverflow = -1455;  // a stored value a 32-bit output cannot hold
inline constexpr int32_t kUnknownSchema = -1435;
inline constexpr int32_t kCheckViolated = -2290;
inline constexpr int32_t kParentMissing = -2291;
inline constexpr int32_t kChildExists = -2292;
inline constexpr int32_t kNotConnected = -3114;
inline constexpr int32_t kValueTooLarge = -12899;
inline constexpr int32_t kOtherError = -20000;

// A single-row read delivered its row: a NULL met without indicator still
// delivers the other columns.
inline constexpr bool IsRead(int32_t rc) { return rc == kOk || rc == kNullWithoutIndicator; }

}  // namespace qel::db
