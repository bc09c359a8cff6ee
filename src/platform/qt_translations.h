#pragma once

#include "platform/language.h"

// Qt's own texts in the interface language: the buttons of message boxes and input boxes, the
// labels and buttons of the file dialog, the context menus of text boxes. Spanish installs Qt's
// qtbase_es translation from Qt's translations folder (Debian's qt6-translations-l10n); English
// takes it out again. Every open widget is told at once (QEvent::LanguageChange).
// Returns false when Spanish was asked for and the translation could not be loaded: Qt's texts then stay English.
bool use_qt_translation(Language language);
