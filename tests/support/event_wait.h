// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <memory>

// Runs the event loop until `done` holds or `timeout_ms` has passed, and returns `done()`; a
// hang fails the test rather than blocking it.
template <typename Done> bool process_events_until(Done done, int timeout_ms = 10000) {
    const QDeadlineTimer deadline(timeout_ms);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Runs `act` once from the event loop as soon as `ready()` holds, for a test that answers a dialog
// waiting in its own event loop. The check runs whenever the loop is idle, for `timeout_ms` at
// most; the returned timer is the watch: keep it for as long as `ready` and `act` may run.
template <typename Ready, typename Act>
std::unique_ptr<QTimer> act_when(Ready ready, Act act, int timeout_ms = 10000) {
    auto timer = std::make_unique<QTimer>();
    QTimer* watch = timer.get();
    QObject::connect(watch, &QTimer::timeout,
                     [watch, ready, act, deadline = QDeadlineTimer(timeout_ms)]() mutable {
                         if (ready()) {
                             watch->stop();
                             act();
                         } else if (deadline.hasExpired()) {
                             watch->stop();
                         }
                     });
    watch->start(0);
    return timer;
}
