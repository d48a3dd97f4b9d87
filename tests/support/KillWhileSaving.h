#pragma once
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <random>

namespace tests {

/// One round of a crash test: forks a child that runs `saveForever(writeFd)` (it reports the number of
/// each finished save on the pipe and never returns), waits until one save has finished, kills the child
/// with SIGKILL after a random 0-4 ms, and answers the number of the last save it reported (or
/// `lastFinished` when it reported none). Fails the test when the child died otherwise or saved nothing
/// within 5 s.
inline long long KillWhileSaving(const std::function<void(int writeFd)>& saveForever, std::mt19937& random,
                                 int round, long long lastFinished) {
    std::uniform_int_distribution<int> delayMicros(0, 4000);
    int pipeFds[2];
    EXPECT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    EXPECT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        saveForever(pipeFds[1]);
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    // One save finishes first, so each round kills a later save at a random moment however slow the disk is.
    pollfd firstReport{pipeFds[0], POLLIN, 0};
    const bool reported = ::poll(&firstReport, 1, 5000) == 1;
    ::usleep(static_cast<useconds_t>(delayMicros(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saving child failed: " << status;
    EXPECT_TRUE(reported) << "round " << round << ": no save finished within 5 s";
    long long finished = lastFinished;
    for (long long n = 0; ::read(pipeFds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n);) finished = n;
    ::close(pipeFds[0]);
    return finished;
}

}  // namespace tests
