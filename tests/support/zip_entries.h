// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// Every entry of a zip archive held in memory, by name, inflated; empty when it is no archive.
QMap<QString, QByteArray> zip_entries(const QByteArray& archive);
