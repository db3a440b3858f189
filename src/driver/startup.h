#pragma once
// Start-up and end of a run: output mode, installation root, run-log switch,
// command-line form and run mode, switches, error file, credentials, log-in,
// product version and client record; then the closing lines.
#include <cstdint>
#include <string>
#include <string_view>

namespace qel {

// The program: the exit code of the run (-1 for a wrong command line).
int QelMain(int argc, char** argv);

// Steps before the first request. 0 to go on, otherwise the exit code.
int StartUp(int argc, char** argv);
// Closing lines of the run; the exit code of a normal end.
int EndOfRun();

// Installation root "<Path>\htdocs\lumarvest" from the registry; empty when
// the value is missing. 1 when the root is not empty.
int32_t GetProduktPfad(std::string* root);
void GetDoBups();
// The pipe a "PIPE:SCHEMA#USER" or "USER:SCHEMA#USER" run listens on
// ("\\.\pipe\..."); empty for any other argument.
std::string PipeNameOf(std::string_view arg);
void PrintUsage();

}  // namespace qel
