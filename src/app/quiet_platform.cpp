// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quiet_platform.h"

// Keeps the text instead of showing it; a Yes/No question is answered No, any other box Ok.
Platform::Answer QuietPlatform::message_box(const QString& text, Buttons buttons, const QString&) {
    messages << text;
    return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
}
