// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// What a run of the built program gave.
struct ProgramRun {
    int exit_code = -1; // -1 when it crashed or did not end in time
    QString out;
    QString err;
};

// Runs the built program without any window system: no display and no Qt platform chosen, so a
// program that opened a window, or only connected to a display, would fail instead of answering.
// `program` is the built program unless another copy is named.
inline ProgramRun run_program(const QStringList& arguments, int timeout_ms = 60000,
                              const QString& program = QStringLiteral(PALETRIX_PROGRAM)) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ProgramRun run;
    if (!process.waitForFinished(timeout_ms)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exit_code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
#ifdef Q_OS_WIN
    // Windows' C runtime ends printed lines with CR LF, as every console program there does.
    run.out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    run.err.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
#endif
    return run;
}
