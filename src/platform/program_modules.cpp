// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/program_modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPluginLoader>

#include <memory>
#include <vector>

namespace program_modules {
namespace {

struct LoadedModules {
    QStringList added_folders;
    // The loaders of the modules loaded. Deleting a loader leaves its plugin loaded, so they go
    // only with the program (and leak checkers see nothing left behind).
    std::vector<std::unique_ptr<QPluginLoader>> loaders;
    QHash<QString, QObject*> roots; // loaded modules' root objects by name
    QHash<QString, QString> errors;
};

LoadedModules& modules() {
    static LoadedModules state;
    return state;
}

QString file_name_of(const QString& name) {
#ifdef Q_OS_WIN
    return name + QStringLiteral(".dll");
#else
    return name + QStringLiteral(".so");
#endif
}

} // namespace

QStringList folders() {
    QStringList result;
    // The program's folder is known once the application object exists.
    if (QCoreApplication::instance()) {
        const QString program_folder = QCoreApplication::applicationDirPath();
        result << program_folder << QDir::cleanPath(program_folder + QStringLiteral("/../lib/paletrix/modules"));
    }
    result << modules().added_folders;
    return result;
}

void add_folder(const QString& folder) {
    modules().added_folders << folder;
}

QObject* load(const QString& name) {
    LoadedModules& state = modules();
    if (QObject* root = state.roots.value(name))
        return root;
    QStringList reasons;
    for (const QString& folder : folders()) {
        const QString path = QDir(folder).filePath(file_name_of(name));
        if (!QFileInfo(path).isFile())
            continue;
        auto loader = std::make_unique<QPluginLoader>(path);
        if (QObject* root = loader->instance()) {
            state.loaders.push_back(std::move(loader));
            state.roots.insert(name, root);
            state.errors.remove(name);
            return root;
        }
        reasons << loader->errorString();
    }
    if (reasons.isEmpty())
        reasons << QStringLiteral("%1 is in none of %2")
                       .arg(file_name_of(name), folders().join(QStringLiteral(", ")));
    state.errors.insert(name, reasons.join(QStringLiteral("; ")));
    return nullptr;
}

QString last_error(const QString& name) {
    return modules().errors.value(name);
}

} // namespace program_modules
