#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>

// Runs the event loop until `done` holds or `timeout_ms` has passed, and returns `done()`; a
// hang fails the test rather than blocking it.
template <typename Done> bool process_events_until(Done done, int timeout_ms = 10000) {
    const QDeadlineTimer deadline(timeout_ms);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}
