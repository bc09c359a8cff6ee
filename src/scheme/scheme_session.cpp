#include "scheme/scheme_session.h"

#include "platform/platform.h"
#include "platform/ui_text.h"
#include "scheme/scheme_text.h"

SchemeSession::SchemeSession(Platform& platform_services, SchemeView& editor_view)
    : platform_(platform_services), view_(editor_view) {}

QString SchemeSession::text(const char* english, const char* spanish) const {
    return ui_text(settings_.language, english, spanish);
}

void SchemeSession::show_message(const QString& message) {
    platform_.message_box(message, Platform::Buttons::Ok);
}

bool SchemeSession::save_settings() {
    return settings_.save(platform_, settings_.game_executable);
}
