#pragma once
// Desktop notifications: a message shown by the desktop's notification daemon, asked over the
// session bus (org.freedesktop.Notifications), never through a program or a shell.
#include <string>

namespace tempest::engine {

/// Asks the session's notification daemon to show `title` and `text` under `appName`. False when
/// there is no session bus or no daemon answers within a second; `whyNot` then says why. Blocks
/// for that second at most: call it off the main loop. Safe from any thread.
bool ShowDesktopNotification(const std::string& appName, const std::string& title, const std::string& text,
                             std::string& whyNot);

}  // namespace tempest::engine
