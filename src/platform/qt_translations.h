// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/language.h"

#include <QString>

// The program's own texts in `language`. The English source text is the text itself; the other
// languages take its translation from the program's Qt Linguist file of that language
// (translations/paletrix_<code>.ts, compiled into the program's resources under ":/i18n"). A text
// the translation lacks stays English. `context` and `source_text` are as for
// QCoreApplication::translate; callers pass literals through a `translate(context, text)` of their
// own so that lupdate finds them.
QString translated_text(Language language, const char* context, const char* source_text);

// Whether the program's translation of `language` is there (English always is).
bool has_translation(Language language);

// Qt's own texts in the interface language: the buttons of message boxes and input boxes, the
// labels and buttons of the file dialog, the context menus of text boxes. Every language but
// English installs Qt's qtbase_<code> translation from Qt's translations folder (Debian's
// qt6-translations-l10n); English takes it out again. Every open widget is told at once
// (QEvent::LanguageChange). Returns false when the translation could not be loaded: Qt's texts
// then stay English.
bool use_qt_translation(Language language);
