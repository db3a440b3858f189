#pragma once
// Records of a parameter file: one run unit per line in fixed columns.
#include <cstdint>
#include <cstdio>
#include <string>

#include "common/fixed_text.h"

namespace qel {

inline constexpr int kParmLineMax = 500;

// One line without its line feed (a carriage return stays); at most 500
// characters are kept, the rest of an over-long line is passed over.
// False at the end of the file when nothing was read.
bool LeseZeile(std::FILE* f, std::string& line);

// Reads one record. 1: a record; 0: none (end of file or a line shorter than
// a record). With peek 1 the file position is restored afterwards. *lineLen
// gets the length of the line read (-1 at the end of the file), so a caller can
// tell a short line from the end. The line is logged through logLine when given.
int32_t LeseParameterSatz(std::FILE* f, Fixed<20>* schema, Fixed<8>* pnrVon, Fixed<8>* pnrBis, int32_t* von,
                          int32_t* bis, int32_t peek, int32_t* lineLen = nullptr,
                          void (*logLine)(const std::string& line) = nullptr);

}  // namespace qel
