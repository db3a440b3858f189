/*
 * Runs a headless Chromium as a child process and turns its output into strings for the page
 * tests. FindBrowser picks the executable; DumpDom and Screenshot both go through RunBrowser,
 * which waits for the child and reports success only for exit status 0. TableRows then cuts a
 * dumped DOM into rows and cells by plain text search and reduces the cells with CellText and
 * Decode. It relies on the regular form of a serialised DOM, with lower-case tags and written end
 * tags, and is no general HTML parser.
 */
#include "support/browser.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace qel::test {

namespace {

// Runs the browser on the file; its standard output goes to outFile.
bool RunBrowser(const std::string& browser, std::vector<std::string> args, const std::string& outFile) {
  // mkdtemp replaces the X characters in place, so this must be a writable array and not a pointer
  // to a literal.
  char tmpl[] = "/tmp/qelbrowser-XXXXXX";
  if (!mkdtemp(tmpl)) return false;
  const std::string profile = tmpl;
  std::vector<std::string> argText = {browser,
                                      "--headless",
                                      "--disable-gpu",
                                      "--disable-quic",
                                      "--no-first-run",
                                      "--disable-background-networking",
                                      "--disable-component-update",
                                      "--disable-sync",
                                      "--user-data-dir=" + profile};
  // Chromium refuses to start as root without it; users never run the tests as root.
  if (geteuid() == 0) argText.push_back("--no-sandbox");
  argText.insert(argText.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // argv holds pointers into the strings of argText, so argText must be complete by now and must
  // live until execv.
  for (auto& a : argText) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = fork();
  if (pid < 0) return false;
  // The child leaves through execv or _exit only; a normal exit would run the test program's exit
  // handlers and flush its buffers a second time.
  if (pid == 0) {
    int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int null = open("/dev/null", O_RDWR);
    // 126 here and 127 after a failed execv reach the parent as a non-zero status, so both end in
    // false.
    if (out < 0 || null < 0) _exit(126);
    dup2(null, 0);
    dup2(out, 1);
    dup2(null, 2);
    // The timer survives execv, and its signal ends the process. WIFEXITED is then false and the
    // run counts as failed.
    alarm(90);  // a hung browser ends the test's wait
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // The overload with an error code does not throw, so a profile that cannot be removed leaves the
  // result unchanged.
  std::error_code ec;
  fs::remove_all(profile, ec);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Works in a single pass and never rescans its output, so "&amp;lt;" becomes "&lt;" and not "<". A
// non-breaking space becomes the single byte A0, and an entity that is not in the table is copied
// as it stands.
std::string Decode(const std::string& s) {
  static const std::pair<const char*, const char*> kEntities[] = {{"&lt;", "<"},      {"&gt;", ">"},  {"&quot;", "\""},
                                                                  {"&nbsp;", "\xA0"}, {"&#39;", "'"}, {"&amp;", "&"}};
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    bool done = false;
    if (s[i] == '&')
      for (const auto& [e, c] : kEntities)
        if (s.compare(i, std::char_traits<char>::length(e), e) == 0) {
          out += c;
          i += std::char_traits<char>::length(e);
          done = true;
          break;
        }
    if (!done) out += s[i++];
  }
  return out;
}

// Text of a cell's inner HTML: the tags dropped; an image stands for its title.
std::string CellText(const std::string& html) {
  // Alternates between text runs, which are decoded, and tags, which are skipped: "a<b>x</b>"
  // gives "ax". A tag without its end stops the scan and keeps the text so far.
  std::string text;
  for (std::size_t i = 0; i < html.size();) {
    if (html[i] != '<') {
      std::size_t lt = html.find('<', i);
      text += Decode(html.substr(i, lt == std::string::npos ? std::string::npos : lt - i));
      if (lt == std::string::npos) break;
      i = lt;
      continue;
    }
    std::size_t gt = html.find('>', i);
    if (gt == std::string::npos) break;
    const std::string tag = html.substr(i, gt - i);
    if (tag.rfind("<img", 0) == 0) {
      std::size_t t = tag.find("title=\"");
      // 7 is the length of title=" with its opening quote, so the copy runs from there to the
      // closing quote.
      if (t != std::string::npos) text += Decode(tag.substr(t + 7, tag.find('"', t + 7) - t - 7));
    }
    i = gt + 1;
  }
  return text;
}

}  // namespace

std::string FindBrowser() {
  // A set QEL_BROWSER is final: if its path does not exist, the result is empty and PATH is not
  // searched.
  if (const char* b = std::getenv("QEL_BROWSER"); b && *b) return fs::exists(b) ? b : "";
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path && *path ? path : "/usr/bin:/bin");
  std::string dir;
  std::vector<std::string> seen;
  while (std::getline(dirs, dir, ':')) seen.push_back(dir);
  // The name counts before the directory: a chromium-headless-shell in the last PATH entry beats a
  // chromium in the first.
  for (const char* name : {"chromium-headless-shell", "chromium", "chromium-browser", "google-chrome"})
    for (const auto& d : seen)
      if (fs::exists(fs::path(d) / name)) return (fs::path(d) / name).string();
  return "";
}

std::optional<std::string> DumpDom(const std::string& browser, const std::string& file) {
  const std::string out = file + ".dom";
  if (!RunBrowser(browser, {"--dump-dom", "file://" + file}, out)) return std::nullopt;
  std::ifstream f(out, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

bool Screenshot(const std::string& browser, const std::string& file, const std::string& png) {
  // Exit status 0 alone is not taken as proof; the image must also exist and not be empty.
  return RunBrowser(browser, {"--screenshot=" + png, "--window-size=1200,600", "file://" + file}, "/dev/null") &&
         fs::exists(png) && fs::file_size(png) > 0;
}

std::vector<std::vector<std::string>> TableRows(const std::string& dom) {
  std::vector<std::vector<std::string>> rows;
  for (std::size_t tr = dom.find("<tr"); tr != std::string::npos; tr = dom.find("<tr", tr + 3)) {
    const std::size_t end = dom.find("</tr>", tr);
    if (end == std::string::npos) break;
    const std::string row = dom.substr(tr, end - tr);
    std::vector<std::string> cells;
    // Only td cells are collected. A heading row made of th cells still adds an empty entry, so it
    // counts in the row index.
    for (std::size_t td = row.find("<td"); td != std::string::npos; td = row.find("<td", td + 3)) {
      const std::size_t open = row.find('>', td), close = row.find("</td>", td);
      if (open == std::string::npos || close == std::string::npos) break;
      cells.push_back(CellText(row.substr(open + 1, close - open - 1)));
    }
    rows.push_back(std::move(cells));
  }
  return rows;
}

}  // namespace qel::test
