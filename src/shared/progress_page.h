#pragma once
// The HTML progress page of output mode 2, printed on standard output for the
// web front end. Every text from outside (messages, person numbers) is
// escaped before it reaches the page.
#include <cstdint>
#include <string>
#include <string_view>

namespace qel {

std::string HtmlEscape(std::string_view text);

void PrintPageHead();
// Row of a day done and error row, both in the current row class; the caller
// switches the class afterwards (ToggleZeilenKlasse).
void PrintPageDayRow(const char* pnr, int32_t date);
void PrintPageErrorRow(const char* pnr, int32_t date, const char* text, const char* dbMessage);
void PrintPageClose(int32_t openerReload);

void ToggleZeilenKlasse();

}  // namespace qel
