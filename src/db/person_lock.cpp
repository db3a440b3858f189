// The lock of a person that lets one process at a time evaluate it (the
// Session's LockPerson, UnlockPerson).
#include <fcntl.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>

#include "db/session.h"
#include "db/status.h"

namespace qel::db {
namespace {

// FNV-1a of schema and person: the same key in every process.
int64_t PersonKey(std::string_view schema, std::string_view pnr) {
  uint64_t h = 1469598103934665603ull;
  auto add = [&h](unsigned char c) {
    h ^= c;
    h *= 1099511628211ull;
  };
  for (char c : schema) add(static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(c))));
  add(0x1f);
  for (char c : pnr) add(static_cast<unsigned char>(c));
  return static_cast<int64_t>(h);
}

// The byte of the lock file that stands for the key (a byte-range lock needs
// an offset that fits off_t with room for its length of one).
off_t LockByte(int64_t key) { return static_cast<off_t>(static_cast<uint64_t>(key) >> 2); }

bool FileLock(int fd, int64_t key, short type, bool wait) {
  struct flock fl {};
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  fl.l_start = LockByte(key);
  fl.l_len = 1;
  for (;;) {
    if (::fcntl(fd, wait ? F_SETLKW : F_SETLK, &fl) == 0) return true;
    if (errno != EINTR) return false;
  }
}

// One row of one boolean column: true when it reads "t".
bool PgTrue(PGresult* r, int column) {
  return r && PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1 && PQgetvalue(r, 0, column)[0] == 't';
}

}  // namespace

bool Session::TryPersonLock(int64_t key, bool* taken) {
  *taken = false;
  if (backend_ == Backend::Sqlite) {
    if (lockFd_ < 0) {
      const std::string path = service_.directory + "/qel-persons.lock";
      lockFd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0660);
      if (lockFd_ < 0) {
        SetLast(kOtherError, "cannot open " + path + ": " + std::strerror(errno));
        return false;
      }
    }
    // The previous person's byte is given back first: one lock at a time.
    if (lockHeld_) FileLock(lockFd_, lockKey_, F_UNLCK, false);
    lockHeld_ = false;
    if (FileLock(lockFd_, key, F_WRLCK, false)) {
      *taken = true;
    } else if (errno != EACCES && errno != EAGAIN) {
      SetLast(kOtherError, std::string("cannot lock the person: ") + std::strerror(errno));
      return false;
    }
    return true;
  }
  // One round trip: the previous person's lock is given back as the next is tried.
  const std::string next = std::to_string(key);
  const std::string prev = std::to_string(lockKey_);
  const char* values[2] = {next.c_str(), prev.c_str()};
  stats_.other++;
  stats_.roundTrips++;
  PGresult* r = lockHeld_ ? PQexecParams(pgConn(),
                                         "select pg_try_advisory_lock($1::bigint), "
                                         "pg_advisory_unlock($2::bigint)",
                                         2, nullptr, values, nullptr, nullptr, 0)
                          : PQexecParams(pgConn(), "select pg_try_advisory_lock($1::bigint)", 1, nullptr, values,
                                         nullptr, nullptr, 0);
  const bool ok = r && PQresultStatus(r) == PGRES_TUPLES_OK;
  if (ok) {
    lockHeld_ = false;
    *taken = PgTrue(r, 0);
  } else {
    SetLast(Connected() ? kOtherError : kNotConnected, PQerrorMessage(pgConn()));
  }
  PQclear(r);
  if (!ok && !Connected()) lockHeld_ = false;
  return ok;
}

bool Session::WaitPersonLock(int64_t key) {
  if (backend_ == Backend::Sqlite) {
    if (FileLock(lockFd_, key, F_WRLCK, true)) return true;
    SetLast(kOtherError, std::string("cannot lock the person: ") + std::strerror(errno));
    return false;
  }
  const std::string next = std::to_string(key);
  const char* values[1] = {next.c_str()};
  stats_.other++;
  stats_.roundTrips++;
  PGresult* r = PQexecParams(pgConn(), "select pg_advisory_lock($1::bigint)", 1, nullptr, values, nullptr, nullptr, 0);
  const bool ok = r && PQresultStatus(r) == PGRES_TUPLES_OK;
  if (!ok) SetLast(Connected() ? kOtherError : kNotConnected, PQerrorMessage(pgConn()));
  PQclear(r);
  return ok;
}

int32_t Session::LockPerson(std::string_view schema, std::string_view pnr, int64_t* waitedMs) {
  *waitedMs = 0;
  if (!Connected()) {
    lockHeld_ = false;
    SetLast(kNotConnected, "not connected to the database");
    return kNotConnected;
  }
  const int64_t key = PersonKey(schema, pnr);
  bool taken = false;
  if (!TryPersonLock(key, &taken)) return lastStatus_;
  if (!taken) {
    // Another process evaluates the person. Nothing may be held while
    // waiting: on SQLite an open write would stop the other process's days.
    Commit();
    const auto t0 = std::chrono::steady_clock::now();
    if (!WaitPersonLock(key)) return lastStatus_;
    *waitedMs = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
  }
  lockHeld_ = true;
  lockKey_ = key;
  return kOk;
}

void Session::ReleasePersonLock() {
  if (!lockHeld_) return;
  lockHeld_ = false;
  if (backend_ == Backend::Sqlite) {
    if (lockFd_ >= 0) FileLock(lockFd_, lockKey_, F_UNLCK, false);
    return;
  }
  if (!Connected()) return;
  const std::string key = std::to_string(lockKey_);
  const char* values[1] = {key.c_str()};
  stats_.other++;
  stats_.roundTrips++;
  PGresult* r =
      PQexecParams(pgConn(), "select pg_advisory_unlock($1::bigint)", 1, nullptr, values, nullptr, nullptr, 0);
  PQclear(r);
}

void Session::UnlockPerson() { ReleasePersonLock(); }

}  // namespace qel::db
