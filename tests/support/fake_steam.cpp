// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fake_steam.h"

#include <QDir>
#include <QFile>

namespace {

// Makes the parent folder first (everything before the last '/'), so a file several levels below a
// fresh home folder is written in one call; if the file cannot be opened, nothing is written and
// the caller is not told.
void write_file(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(path.left(path.lastIndexOf(u'/')));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// Backslashes are doubled before quotes are escaped, because the other order would double the
// backslash just put in front of each quote: C:\Games"x becomes C:\\Games\"x.
QByteArray escaped(const QString& path) {
    QByteArray text = path.toUtf8();
    text.replace("\\", "\\\\").replace("\"", "\\\"");
    return text;
}

} // namespace

// path() only joins the strings; this also creates the folder and any missing parents.
QString FakeSteam::folder(const QString& relative) const {
    const QString made = path(relative);
    QDir().mkpath(made);
    return made;
}

// Example: library /h/lib with the defaults on Linux gives
// /h/lib/steamapps/common/Half-Life/hl_linux. The folders are made with '/', and only the returned
// copy is converted to native separators.
QString FakeSteam::add_game(const QString& library, const QString& executable, const QString& game_folder,
                            const QString& steamapps) {
    const QString game = library + u'/' + steamapps + QStringLiteral("/common/") + game_folder;
    QDir().mkpath(game + QStringLiteral("/cstrike/resource"));
    write_file(game + u'/' + executable, "game");
    return QDir::toNativeSeparators(game + u'/' + executable);
}

void FakeSteam::write_library_list(const QString& steam, const QByteArray& text) {
    write_file(steam + QStringLiteral("/steamapps/libraryfolders.vdf"), text);
}

// Keys run 0, 1, 2 in list order, and each block carries the same fixed label, content id, size
// and apps entries, so only the path differs between blocks.
QByteArray FakeSteam::new_form(const QStringList& paths) {
    QByteArray text = "\"libraryfolders\"\n{\n";
    for (qsizetype i = 0; i < paths.size(); ++i) {
        text += "\t\"" + QByteArray::number(i) + "\"\n\t{\n";
        text += "\t\t\"path\"\t\t\"" + escaped(paths[i]) + "\"\n";
        text += "\t\t\"label\"\t\t\"\"\n\t\t\"contentid\"\t\t\"7329087414957412834\"\n";
        text += "\t\t\"totalsize\"\t\t\"0\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"10\"\t\t\"467870713\"\n\t\t}\n";
        text += "\t}\n";
    }
    return text + "}\n";
}

QByteArray FakeSteam::old_form(const QStringList& paths) {
    QByteArray text = "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1623456789\"\n"
                      "\t\"ContentStatsID\"\t\t\"-4321987654321\"\n";
    // Keys start at 1 here, after two fixed header values, where new_form starts them at 0.
    for (qsizetype i = 0; i < paths.size(); ++i)
        text += "\t\"" + QByteArray::number(i + 1) + "\"\t\t\"" + escaped(paths[i]) + "\"\n";
    return text + "}\n";
}
