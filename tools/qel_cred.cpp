// Writes or updates the credentials file that qel reads its log-in from:
//
//   qel_cred FILE [--service SERVICE] [--schema SCHEMA] [--login USER] [--keep-password]
//
// The password is the first line of standard input, or asked for twice at a
// terminal; never an argument, which every user of the machine could read.
// A new file needs service, schema and user; an existing one keeps the values
// not given (read with the key, as qel reads them). The file is written with
// the key QEL_KEY names (default as shipped) and mode 0600: the default key
// is public, so the mode is the file's protection.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "db/session.h"
#include "driver/credentials.h"
#include "platform/secret_input.h"

namespace {

// A pair's second line holds 398 characters: "n;SCHEMA;" and 24 blocks of
// 16 hex digits, so 192 characters of plain text.
constexpr std::size_t kValueMax = 192;
constexpr std::size_t kSchemaMax = 20;

int Usage() {
  std::fprintf(stderr,
               "usage: qel_cred FILE [--service SERVICE] [--schema SCHEMA] [--login USER] [--keep-password]\n"
               "  --service SERVICE  sqlite:DIRECTORY or postgresql:HOST[:PORT]/DATABASE\n"
               "  --schema SCHEMA    the client schema the run starts in\n"
               "  --login USER       the database user (PostgreSQL)\n"
               "  --keep-password    keep the password the file holds\n"
               "The password is read from standard input (its first line), at a terminal\n"
               "asked for twice; the key is QEL_KEY's (default as shipped). A new file needs\n"
               "--service, --schema and --login; an existing one keeps what is not given.\n");
  return 2;
}

int Fail(const std::string& what) {
  std::fprintf(stderr, "qel_cred: %s\n", what.c_str());
  return 1;
}

struct Value {
  const char* key;
  std::string text;
  bool given = false;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argv[1][0] == '-') return Usage();
  const std::string file = argv[1];
  Value service{"NET8", ""}, schema{"SCHEMA", ""}, login{"LOGIN", ""}, password{"PASS", ""};
  bool keepPassword = false;
  for (int i = 2; i < argc; ++i) {
    const std::string opt = argv[i];
    if (opt == "--keep-password") {
      keepPassword = true;
      continue;
    }
    Value* v = opt == "--service" ? &service : opt == "--schema" ? &schema : opt == "--login" ? &login : nullptr;
    if (v == nullptr || i + 1 >= argc) return Usage();
    v->text = argv[++i];
    v->given = true;
  }

  // What the file holds now, read as qel reads it.
  struct stat st {};
  const bool exists = ::stat(file.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) return Fail(file + " is no regular file");
  for (Value* v : {&service, &schema, &login, &password}) {
    if (v->given || (v == &password && !keepPassword)) continue;
    if (!exists) return Fail(file + " does not exist yet: give --service, --schema and --login");
    qel::driver::CredentialsEntry e;
    if (qel::driver::ReadIniEntry("", v->key, 0, file, e) != qel::driver::CredentialsResult::Found)
      return Fail(file + " holds no readable " + v->key + " under the key in use (QEL_KEY); give it anew");
    v->text = e.value.view();
    // The stored schema carries one character more than the name.
    if (v == &schema && !v->text.empty()) v->text.pop_back();
    explicit_bzero(e.value.data(), sizeof e.value.s);
  }
  qel::db::Service parsed;
  if (!qel::db::ParseService(service.text, parsed))
    return Fail(service.given ? "--service must be sqlite:DIRECTORY or postgresql:HOST[:PORT]/DATABASE"
                              : file + ": NET8 decodes to no service under the key in use (QEL_KEY); give --service");
  if (schema.text.size() > kSchemaMax || !qel::db::IsPlainIdentifier(schema.text))
    return Fail("--schema must be a name of at most 20 letters, digits, '_', '$' or '#', beginning with a letter");
  if (service.text.size() > kValueMax || login.text.size() > kValueMax)
    return Fail("a value holds at most 192 characters");

  if (!keepPassword) {
    std::string why;
    const std::string prompt =
        "Password of " + (login.text.empty() ? std::string("the database user") : login.text) + ": ";
    if (!qel::platform::ReadSecret(prompt.c_str(), true, &password.text, &why)) return Fail("password: " + why);
  }
  int rc = 0;
  if (password.text.size() > kValueMax || password.text.find('\0') != std::string::npos) {
    rc = Fail("the password holds at most 192 characters and no zero byte");
  } else if (!qel::driver::WriteCredentialsFile(file, {{"NET8", service.text},
                                                       {"SCHEMA", schema.text + "_"},
                                                       {"LOGIN", login.text},
                                                       {"PASS", password.text}})) {
    rc = Fail("cannot write " + file + ": " + std::strerror(errno));
  } else {
    std::printf("qel_cred: %s written (NET8, SCHEMA, LOGIN, PASS; mode 0600)\n", file.c_str());
  }
  explicit_bzero(password.text.data(), password.text.size());
  return rc;
}
