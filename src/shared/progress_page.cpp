/*
 * Writes the progress page of a run to standard output as HTML, piece by piece while the run
 * works. PrintPageHead opens the table, the day and error rows fill it, and PrintPageClose ends
 * it, so they must be called in that order. Both kinds of row share the number and date cells and
 * take their style class from the run state, which changes only when the caller uses
 * ToggleZeilenKlasse between rows.
 */
#include "shared/progress_page.h"

#include <cstdio>
#include <cstring>

#include "shared/run_state.h"

namespace qel {

namespace {

// The cell shows dd.mm.yyyy; a date of another length (0 before any day is in
// work) is shown as its text, never read past its end.
void PrintDateCell(int32_t date) {
  // Sixteen characters hold any int32_t with sign and end mark. 20240307 is shown as 07.03.2024,
  // and 0 as 0.
  char d[16];
  std::snprintf(d, sizeof d, "%ld", static_cast<long>(date));
  if (std::strlen(d) == 8)
    std::printf("<TD STYLE=\"vertical-align:middle\">%c%c.%c%c.%c%c%c%c</TD>", d[6], d[7], d[4], d[5], d[0], d[1], d[2],
                d[3]);
  else
    std::printf("<TD STYLE=\"vertical-align:middle\">%s</TD>", d);
}

// Leaves the row open: the caller adds the date, status, code and message cells to match the five
// headings, then closes it. A null number gives an empty cell.
void PrintRowStart(const char* pnr) {
  std::printf("<TR STYLE=\"width:100%%;height:22px;vertical-align:top\" CLASS=lu%i>", Run().iZeilenKlasse);
  std::printf("<TD STYLE=\"vertical-align:middle\">%s</TD>", HtmlEscape(pnr ? pnr : "").c_str());
}

}  // namespace

// Works in one pass, so the ampersands it adds are not escaped again; text that is already escaped
// would be, so call it once for each value. Single quotes stay as they are.
std::string HtmlEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// The percent signs are doubled because these strings are printf formats; a single one would be
// read as a conversion.
void PrintPageHead() {
  std::printf("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">");
  std::printf("<HTML info=\"bup: start\">");
  std::printf("<HEAD>");
  std::printf("<TITLE>LUMARVEST - Tagesbewertung</TITLE>");
  std::printf("<LINK REL=\"stylesheet\" HREF=\"/lumarvest/styles/Lucss.css\">");
  std::printf("<SCRIPT LANGUAGE=\"JAVASCRIPT\" SRC=\"/lumarvest/js/lu_reload.js\"></SCRIPT>");
  std::printf("</HEAD>");
  std::printf("<BODY STYLE=\"background-color:#FDFDF1\">");
  std::printf("<DIV STYLE=\"position:absolute;left:0;top:0;width:100%%; height:100%%\">");
  std::printf("<TABLE CELLSPACING=\"0\" CELLPADDING=\"0\" HEIGHT=\"*\" WIDTH=\"100%%\">");
  std::printf("<TR STYLE=\"width:100%%;height:22px;vertical-align:top\">");
  std::printf("<TD STYLE=\"width:10%%\"><BUTTON STYLE=\"width:100%%\" CLASS=\"lu2020\">Personalnummer</BUTTON></TD>");
  std::printf("<TD STYLE=\"width:15%%\"><BUTTON STYLE=\"width:100%%\" CLASS=\"lu2020\">Datum</BUTTON></TD>");
  std::printf("<TD STYLE=\"width:5%%\"><BUTTON STYLE=\"width:100%%\" CLASS=\"lu2020\">Status</BUTTON></TD>");
  std::printf("<TD STYLE=\"width:20%%\"><BUTTON STYLE=\"width:100%%\" CLASS=\"lu2020\">Code</BUTTON></TD>");
  std::printf("<TD STYLE=\"width:*\"><BUTTON STYLE=\"width:100%%\" CLASS=\"lu2020\">Nachricht</BUTTON></TD>");
  std::printf("</TR>\n");
}

// The code and message cells are printed empty to keep the row at five columns.
void PrintPageDayRow(const char* pnr, int32_t date) {
  PrintRowStart(pnr);
  PrintDateCell(date);
  std::printf(
      "<TD STYLE=\"text-align:center\"><IMG SRC=\"/lumarvest/images/Zeit/LU_Anwesend.gif\" TITLE=\"Fertig\"></TD>");
  std::printf("<TD STYLE=\"vertical-align:middle\"></TD>");
  std::printf("<TD STYLE=\"vertical-align:middle\"></TD>");
  std::printf("</TR>");
}

// The text goes under the Code heading and the database message under Nachricht; either may be
// null and then leaves its cell empty.
void PrintPageErrorRow(const char* pnr, int32_t date, const char* text, const char* dbMessage) {
  PrintRowStart(pnr);
  PrintDateCell(date);
  std::printf("<TD STYLE=\"text-align:center\"><IMG SRC=\"/lumarvest/images/");
  std::printf("Zeit/LU_Abwesend.gif\" TITLE=\"Fehler\"></TD>");
  std::printf("<TD STYLE=\"vertical-align:middle\">%s</TD>", HtmlEscape(text ? text : "").c_str());
  std::printf("<TD STYLE=\"vertical-align:middle\">%s</TD>", HtmlEscape(dbMessage ? dbMessage : "").c_str());
  std::printf("</TR>\n");
}

// Closes the table and the DIV that PrintPageHead opened, so no row may follow.
void PrintPageClose(int32_t openerReload) {
  std::printf("<script language=javascript>openerReload(%d);</script>", static_cast<int>(openerReload));
  std::printf("</TABLE></DIV></BODY></HTML info=\"Fertig\">\n");
}

void ToggleZeilenKlasse() {
  RunState& r = Run();
  // Alternates 1004 and 1005; any other value, such as 0, becomes 1004.
  r.iZeilenKlasse = r.iZeilenKlasse == 1004 ? 1005 : 1004;
}

}  // namespace qel
