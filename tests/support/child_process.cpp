// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/child_process.h"

// POSIX only: fork, resource limits and FIFOs have no Windows form.
#ifndef _WIN32

#include <QFile>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <time.h>
#include <unistd.h>

int run_in_child(const std::function<int()>& body, int timeout_ms) {
    // Flushing every stdio buffer before fork keeps pending output from being written twice, once
    // by each process.
    std::fflush(nullptr);
    const pid_t child = fork();
    // A failed fork also gives kChildTimedOut, so the caller sees one result that is never a
    // normal exit code.
    if (child < 0)
        return kChildTimedOut;
    if (child == 0) {
        const int code = body();
        std::fflush(nullptr);
        _exit(code); // no destructors or exit handlers of the parent's objects run twice
    }
    // Polls every 10 ms without blocking; the default 20000 ms timeout allows about 2000 polls.
    for (int waited = 0;; waited += 10) {
        int status = 0;
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (waited >= timeout_ms) {
            kill(child, SIGKILL);
            // The blocking wait after SIGKILL reaps the child, so no zombie is left.
            waitpid(child, &status, 0);
            return kChildTimedOut;
        }
        const timespec pause{0, 10 * 1000 * 1000};
        nanosleep(&pause, nullptr);
    }
}

void limit_file_size(qint64 bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    // Soft and hard limits are both set, so the process cannot raise the limit again.
    const rlimit limit{rlim_t(bytes), rlim_t(bytes)};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
        std::perror("setrlimit");
        _exit(100);
    }
}

// Shared between the watchdog and its thread; done is guarded by the mutex.
struct FifoWatchdog::State {
    QByteArray path;
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::atomic<bool> fired{false};
    std::thread thread;
};

FifoWatchdog::FifoWatchdog(const QString& path, int timeout_ms) : state_(new State) {
    state_->path = QFile::encodeName(path);
    // When mkfifo fails, for instance because the path exists, no thread starts and the destructor
    // only frees the state.
    created_ = mkfifo(state_->path.constData(), 0600) == 0;
    if (!created_)
        return;
    state_->thread = std::thread([state = state_, timeout_ms] {
        std::unique_lock lock(state->mutex);
        // The predicate makes a wakeup before done is set count for nothing; true means the
        // destructor ended the wait in time and the FIFO is left alone.
        if (state->finished.wait_for(lock, std::chrono::milliseconds(timeout_ms),
                                     [state] { return state->done; }))
            return;
        state->fired = true;
        // A reader blocked in open() wakes once a writer opens; closing at once gives it end of file.
        const int fd = open(state->path.constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            close(fd);
    });
}

FifoWatchdog::~FifoWatchdog() {
    // The thread is joinable only when mkfifo succeeded.
    if (state_->thread.joinable()) {
        {
            std::lock_guard lock(state_->mutex);
            state_->done = true;
        }
        state_->finished.notify_all();
        state_->thread.join();
    }
    delete state_;
}

bool FifoWatchdog::fired() const {
    return state_->fired;
}

#endif // _WIN32
