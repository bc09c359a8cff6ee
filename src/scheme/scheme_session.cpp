#include "scheme/scheme_session.h"

#include "platform/platform.h"
#include "platform/ui_text.h"
#include "scheme/scheme_text.h"

SchemeSession::SchemeSession(Platform& platform_services, SchemeView& editor_view)
    : platform(platform_services), view(editor_view) {}

QString SchemeSession::text(const char* english, const char* spanish) const {
    return ui_text(settings_.language, english, spanish);
}

void SchemeSession::show_message(const QString& message) {
    platform.message_box(message, Platform::Buttons::Ok);
}

bool SchemeSession::save_settings() {
    return settings_.save(platform, settings_.game_executable);
}
