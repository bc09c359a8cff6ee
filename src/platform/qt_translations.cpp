#include "platform/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {
// The installed Spanish translation, owned by the application.
QPointer<QTranslator> installed_translation;
} // namespace

bool use_qt_translation(Language language) {
    if (installed_translation) {
        QCoreApplication::removeTranslator(installed_translation);
        delete installed_translation;
    }
    if (language == Language::English)
        return true;
    auto* translation = new QTranslator(QCoreApplication::instance());
    if (!translation->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translation;
        return false;
    }
    QCoreApplication::installTranslator(translation);
    installed_translation = translation;
    return true;
}
