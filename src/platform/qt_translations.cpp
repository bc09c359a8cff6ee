// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <array>
#include <memory>

namespace {

// Qt's translation installed for its own dialogs, owned by the application.
QPointer<QTranslator> installed_translation;

// The program's translation of `language`, loaded from the resources on first use; null for
// English and for a translation that is not there.
const QTranslator* program_translation(Language language) {
    // Both arrays are indexed by the Language value. tried keeps a failed load from being
    // attempted again, so a missing translation is looked up only once per run.
    static std::array<std::unique_ptr<QTranslator>, kLanguages.size()> loaded;
    static std::array<bool, kLanguages.size()> tried{};
    const auto index = static_cast<std::size_t>(language);
    // An index past the end of kLanguages yields null rather than reading outside the arrays.
    if (language == Language::English || index >= loaded.size())
        return nullptr;
    if (!tried[index]) {
        tried[index] = true;
        auto translation = std::make_unique<QTranslator>();
        if (translation->load(QStringLiteral("paletrix_") + language_code(language),
                              QStringLiteral(":/i18n")))
            loaded[index] = std::move(translation);
    }
    return loaded[index].get();
}

} // namespace

// Falls back to the source text, read as UTF-8, when there is no translation or its entry is
// empty.
QString translated_text(Language language, const char* context, const char* source_text) {
    if (const QTranslator* translation = program_translation(language)) {
        const QString text = translation->translate(context, source_text);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(source_text);
}

// English needs no translation file and counts as present.
bool has_translation(Language language) {
    return language == Language::English || program_translation(language) != nullptr;
}

bool use_qt_translation(Language language) {
    // The QPointer turns null if the translator was already deleted, so it is never removed or
    // deleted twice; deleting it here also clears the pointer.
    if (installed_translation) {
        QCoreApplication::removeTranslator(installed_translation);
        delete installed_translation;
    }
    // The previous translation is already gone, so Qt's built-in English texts show.
    if (language == Language::English)
        return true;
    auto* translation = new QTranslator(QCoreApplication::instance());
    if (!translation->load(QStringLiteral("qtbase_") + language_code(language),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // After a failed load no Qt translation is installed at all, not even the previous
        // language's.
        delete translation;
        return false;
    }
    QCoreApplication::installTranslator(translation);
    installed_translation = translation;
    return true;
}
