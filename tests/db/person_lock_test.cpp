// The person lock between processes: a person another process holds is
// waited for, another person is not, and taking the next person gives the
// previous one back.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "db/session.h"
#include "db/sql.h"
#include "db/status.h"
#include "support/test_db.h"

namespace qel::db {
namespace {

class PersonLockTest : public test::DbTest {
 protected:
  // A process of its own that takes the person's lock, says so on the pipe,
  // holds it for holdMs and ends.
  pid_t Holder(const char* pnr, int holdMs, int* ready) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      Session other;
      int64_t waited = 0;
      if (other.Connect(tdb->user(), tdb->password(), tdb->service()) != kOk || other.SetSchema("MANDANT1") != kOk ||
          other.LockPerson("MANDANT1", pnr, &waited) != kOk)
        _exit(2);
      char c = 'x';
      if (write(fds[1], &c, 1) != 1) _exit(3);
      std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
      _exit(0);
    }
    close(fds[1]);
    *ready = fds[0];
    return pid;
  }
  static void Wait(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
};

TEST_F(PersonLockTest, AHeldPersonIsWaitedForAndTheNextOneReleasesThePrevious) {
  int ready = -1;
  pid_t holder = Holder("00000001", 1200, &ready);
  ASSERT_GT(holder, 0);
  char c;
  ASSERT_EQ(read(ready, &c, 1), 1);
  close(ready);

  int64_t waited = -1;
  ASSERT_EQ(s->LockPerson("MANDANT1", "00000002", &waited), kOk);
  EXPECT_LT(waited, 100) << "another person is not waited for";
  ASSERT_EQ(s->LockPerson("MANDANT1", "00000001", &waited), kOk);
  EXPECT_GE(waited, 900) << "the held person is waited for";
  Wait(holder);

  // Held here now: the other schema's person of the same number is free, and
  // once this process moves on to another person the first one is free too.
  holder = Holder("00000001", 0, &ready);
  ASSERT_GT(holder, 0);
  auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(s->LockPerson("MANDANT2", "00000003", &waited), kOk);
  ASSERT_EQ(read(ready, &c, 1), 1);
  close(ready);
  Wait(holder);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  s->UnlockPerson();
}

// Nothing of the waiting process is held while it waits: its open work is
// committed first, so the holder's days can go on writing.
TEST_F(PersonLockTest, OpenWorkIsCommittedBeforeTheWait) {
  tdb->Exec("MANDANT1", "create table TLock (A INTEGER)");
  int ready = -1;
  const pid_t holder = Holder("00000001", 600, &ready);
  ASSERT_GT(holder, 0);
  char c;
  ASSERT_EQ(read(ready, &c, 1), 1);
  close(ready);
  ASSERT_EQ(Sql("insert into TLock (A) values (1)").exec(), kOk);
  s->BeginDayWork();
  int64_t waited = 0;
  ASSERT_EQ(s->LockPerson("MANDANT1", "00000001", &waited), kOk);
  EXPECT_EQ(tdb->Scalar("MANDANT1", "select count(*) from TLock"), "1");
  Wait(holder);
  s->UnlockPerson();
}

}  // namespace
}  // namespace qel::db
