#pragma once
// A headless Chromium for the page tests: found on PATH (or named by
// QEL_BROWSER), started with a new empty profile and no network chatter.
#include <optional>
#include <string>
#include <vector>

namespace qel::test {

// The browser's path; empty when none is installed.
std::string FindBrowser();

// The DOM the browser built from the file, as it serialises it; nullopt when
// the browser failed.
std::optional<std::string> DumpDom(const std::string& browser, const std::string& file);
// A PNG of the page as the browser shows it.
bool Screenshot(const std::string& browser, const std::string& file, const std::string& png);

// The text of each cell of each table row of a serialised DOM: tags dropped,
// the serialiser's entities decoded, an image cell given as its title.
std::vector<std::vector<std::string>> TableRows(const std::string& dom);

}  // namespace qel::test
