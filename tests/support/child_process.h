// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

// POSIX only (defined on Linux, where fork, resource limits and FIFOs exist): running a piece of
// a test in a child process, for what cannot be done safely in the test process itself: writing
// under a file-size limit, or a read that might block forever.

// The child process could not be waited for: it was still running at the deadline and was killed.
inline constexpr int kChildTimedOut = -1;

// Forks, runs `body` in the child and exits the child with what `body` returns (0 for success).
// Returns that exit code, or kChildTimedOut when the child had not finished after `timeout_ms`
// (a hang fails the test instead of stopping the whole run).
int run_in_child(const std::function<int()>& body, int timeout_ms = 20000);

// In a child process: every file this process writes may grow to `bytes` at most; a write beyond
// that fails with EFBIG (as on a full disk) instead of killing the process with SIGXFSZ.
void limit_file_size(qint64 bytes);

// Makes a FIFO at `path` for a test that reads it in the test process itself (where a forked
// child cannot run, for instance inside an open dialog). Should the code under test block on it,
// the watchdog opens and closes the FIFO's writing end after `timeout_ms`, which ends the read,
// and reports that it had to: the test then fails instead of hanging.
class FifoWatchdog {
public:
    FifoWatchdog(const QString& path, int timeout_ms = 10000);
    ~FifoWatchdog();
    bool created() const { return created_; }
    bool fired() const;

private:
    struct State;
    State* state_;
    bool created_ = false;
};
