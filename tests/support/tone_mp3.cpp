// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/tone_mp3.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>

namespace {

// qToLittleEndian stores the low byte first whatever the host order, so the WAV header comes out
// byte for byte the same on every machine.
void put_le32(QByteArray& bytes, quint32 value) {
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

void put_le16(QByteArray& bytes, quint16 value) {
    char raw[2];
    qToLittleEndian(value, raw);
    bytes.append(raw, 2);
}

// A mono 16-bit PCM WAV file: a tone that steps through a few pitches.
QByteArray tone_wav(qint64 samples, int rate) {
    // Two bytes for each mono 16-bit sample: 44100 samples give 88200 data bytes.
    const quint32 data_bytes = static_cast<quint32>(samples * 2);
    QByteArray wav;
    wav.reserve(44 + data_bytes);
    wav.append("RIFF", 4);
    // The RIFF size counts everything after this field: 36 bytes of WAVE id, fmt chunk and data
    // header, plus the samples.
    put_le32(wav, 36 + data_bytes);
    wav.append("WAVEfmt ", 8);
    put_le32(wav, 16);
    put_le16(wav, 1); // PCM
    put_le16(wav, 1); // mono
    put_le32(wav, static_cast<quint32>(rate));
    // Byte rate is rate × 2 bytes per frame. The next two fields are the block align of 2 and 16
    // bits per sample.
    put_le32(wav, static_cast<quint32>(rate * 2));
    put_le16(wav, 2);
    put_le16(wav, 16);
    wav.append("data", 4);
    put_le32(wav, data_bytes);
    const double pitches[] = {440.0, 554.37, 659.25, 880.0};
    for (qint64 i = 0; i < samples; ++i) {
        // The pitch changes each second. At 44100 Hz, samples 0–44099 use 440 Hz and samples 44100
        // onward use 554.37 Hz, and the cycle repeats after four seconds.
        const double pitch = pitches[(i / rate) % 4];
        // An amplitude of 8000 stays well inside ±32767. The cast to quint16 keeps the sample's
        // bit pattern for put_le16.
        const auto value = static_cast<qint16>(8000.0 * std::sin(2.0 * M_PI * pitch * double(i) / rate));
        put_le16(wav, static_cast<quint16>(value));
    }
    return wav;
}

} // namespace

bool make_tone_mp3(const QString& path, qint64 samples, int rate, QString* error) {
    // The WAV file sits beside the target with ".wav" appended, and it is removed after lame runs,
    // whether lame succeeded or not.
    const QString wav_path = path + QStringLiteral(".wav");
    QFile wav(wav_path);
    if (!wav.open(QIODevice::WriteOnly) || wav.write(tone_wav(samples, rate)) < 0) {
        if (error)
            *error = QStringLiteral("cannot write ") + wav_path;
        return false;
    }
    wav.close();

    QProcess lame;
    // These lame options ask for mono output at a constant 64 kbit/s with the fastest quality
    // setting (9), reading wav_path and writing path.
    lame.start(QStringLiteral("lame"),
               {QStringLiteral("--quiet"), QStringLiteral("-m"), QStringLiteral("m"), QStringLiteral("-b"),
                QStringLiteral("64"), QStringLiteral("-q"), QStringLiteral("9"), wav_path, path});
    // Success needs lame to finish within 60 s, exit normally with code 0, and leave the output
    // file behind.
    const bool ok = lame.waitForFinished(60000) && lame.exitStatus() == QProcess::NormalExit &&
                    lame.exitCode() == 0 && QFile::exists(path);
    if (!ok && error)
        *error = QStringLiteral("lame failed (is Debian's lame installed?): ") + lame.errorString() +
                 QString::fromLocal8Bit(lame.readAllStandardError());
    QFile::remove(wav_path);
    return ok;
}

QString shared_tone_mp3(qint64 samples, int rate, QString* error) {
    // The folder and map last for the whole test program and are keyed by samples and rate, so
    // each tone is encoded once. A failure is not stored, so the next call tries again.
    static QTemporaryDir folder;
    static QHash<QString, QString> made;
    const QString name = QStringLiteral("tone-%1-%2.mp3").arg(samples).arg(rate);
    if (const auto it = made.constFind(name); it != made.constEnd())
        return *it;
    const QString path = folder.filePath(name);
    if (!make_tone_mp3(path, samples, rate, error))
        return {};
    made.insert(name, path);
    return path;
}
