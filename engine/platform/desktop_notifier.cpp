/*
 * Sends one Notify call to the notification daemon over the user's D-Bus session and waits for the
 * reply. Each call opens its own connection and closes it on return, so calls share no state here.
 * A negative sd-bus result at any step becomes text in `whyNot` and a false return.
 */
#include "engine/platform/desktop_notifier.h"

#include <systemd/sd-bus.h>

#include <cstring>
#include <memory>

namespace tempest::engine {
namespace {

constexpr std::uint64_t kAnswerTimeoutUsec = 1'000'000;

struct BusCloser {
  void operator()(sd_bus* bus) const { sd_bus_flush_close_unref(bus); }
};
struct MessageUnref {
  void operator()(sd_bus_message* m) const { sd_bus_message_unref(m); }
};

// sd-bus returns errors as negative errno values, while strerror expects positive ones.
std::string Reason(int error) { return std::strerror(-error); }

}  // namespace

bool ShowDesktopNotification(const std::string& appName, const std::string& title, const std::string& text,
                             std::string& whyNot) {
  sd_bus* raw = nullptr;
  int r = sd_bus_open_user(&raw);
  std::unique_ptr<sd_bus, BusCloser> bus(raw);
  if (r < 0) {
    whyNot = "no session bus (" + Reason(r) + ")";
    return false;
  }
  sd_bus_message* rawCall = nullptr;
  r = sd_bus_message_new_method_call(bus.get(), &rawCall, "org.freedesktop.Notifications",
                                     "/org/freedesktop/Notifications", "org.freedesktop.Notifications", "Notify");
  // Declared after `bus`, so the message is released before the connection closes.
  std::unique_ptr<sd_bus_message, MessageUnref> call(rawCall);
  // Notify(app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout):
  // a new notification with the daemon's own icon, no actions, no hints and its usual time.
  if (r >= 0)
    r = sd_bus_message_append(call.get(), "susssasa{sv}i", appName.c_str(), 0u, "", title.c_str(), text.c_str(), 0, 0,
                              -1);
  // Covers both steps above: the append is skipped when the message could not be created, which
  // leaves that first error in `r`.
  if (r < 0) {
    whyNot = "could not write the request (" + Reason(r) + ")";
    return false;
  }
  sd_bus_error error = SD_BUS_ERROR_NULL;
  sd_bus_message* rawReply = nullptr;
  r = sd_bus_call(bus.get(), call.get(), kAnswerTimeoutUsec, &error, &rawReply);
  std::unique_ptr<sd_bus_message, MessageUnref> reply(rawReply);
  if (r < 0) {
    whyNot = std::string("no notification daemon answered (") + (error.message ? error.message : Reason(r).c_str()) + ")";
    // Freed only now, because `whyNot` was just built from error.message.
    sd_bus_error_free(&error);
    return false;
  }
  return true;
}

}  // namespace tempest::engine
