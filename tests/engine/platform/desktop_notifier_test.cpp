// Desktop notifications over a session bus of the test's own: a stand-in daemon that owns
// org.freedesktop.Notifications receives what the game sends; without a daemon the call says why.
#include "engine/platform/desktop_notifier.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

// Handed to posix_spawnp so that the daemon gets the test's environment.
extern char** environ;

namespace tempest::engine {
namespace {

using namespace std::chrono_literals;

// True once something listens on the unix socket at `path` (the file shows before the daemon
// listens, and a connection in between is refused).
bool Listening(const std::string& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  sockaddr_un at{};
  at.sun_family = AF_UNIX;
  // std::string::copy writes no terminator. The struct starts zeroed and the last byte is left
  // out, so the path always ends in a zero; a longer path is cut.
  path.copy(at.sun_path, sizeof at.sun_path - 1);
  // Only the outcome of the connection counts, so the socket is closed again straight away.
  const bool ok = connect(fd, reinterpret_cast<const sockaddr*>(&at), sizeof at) == 0;
  close(fd);
  return ok;
}

// A dbus-daemon of the test's own on a socket in a temporary folder, ended with the test.
class PrivateBus {
 public:
  PrivateBus() {
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    dir_ = std::filesystem::temp_directory_path() / ("tempest-bus-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    const std::string socket = (dir_ / "bus").string();
    address_ = "unix:path=" + socket;
    std::string addressArg = "--address=" + address_;
    // argv needs writable char pointers, so the address is kept in a named string that outlives
    // the spawn. With --nofork the daemon stays our direct child, and pid_ is the process to
    // signal and wait for.
    char* argv[] = {const_cast<char*>("dbus-daemon"), const_cast<char*>("--session"), const_cast<char*>("--nofork"),
                    addressArg.data(), nullptr};
    // posix_spawnp returns an error number rather than -1. On failure pid_ is set to 0, which the
    // loop and the destructor both test; kill with pid 0 would signal the test's own process
    // group.
    if (posix_spawnp(&pid_, "dbus-daemon", nullptr, nullptr, argv, environ) != 0) pid_ = 0;
    // Waits up to 500 * 10 ms = 5 s for the daemon to listen.
    for (int i = 0; i < 500 && pid_ && !Listening(socket); ++i) std::this_thread::sleep_for(10ms);
  }
  ~PrivateBus() {
    if (pid_) {
      kill(pid_, SIGTERM);
      // Reaps the child, and makes sure it has ended before its folder is removed.
      waitpid(pid_, nullptr, 0);
    }
    std::filesystem::remove_all(dir_);
  }
  bool running() const { return pid_ != 0 && std::filesystem::exists(dir_ / "bus"); }
  const std::string& address() const { return address_; }

 private:
  std::filesystem::path dir_;
  std::string address_;
  pid_t pid_ = 0;
};

// Owns org.freedesktop.Notifications on the bus and keeps the summary and body of each Notify.
class StandInDaemon {
 public:
  explicit StandInDaemon(const std::string& address) {
    sd_bus_new(&bus_);
    sd_bus_set_address(bus_, address.c_str());
    // A message bus expects a Hello call first, and this setting makes sd-bus send it.
    sd_bus_set_bus_client(bus_, 1);
    // The chain stops at the first failure and leaves ready_ false. The last argument of the
    // vtable call, this, comes back to Notify as self.
    ready_ = sd_bus_start(bus_) >= 0 &&
             sd_bus_add_object_vtable(bus_, nullptr, "/org/freedesktop/Notifications",
                                      "org.freedesktop.Notifications", kVtable, this) >= 0 &&
             sd_bus_request_name(bus_, "org.freedesktop.Notifications", 0) >= 0;
    // Started only after the setup calls, so the connection is used by one thread at a time: the
    // constructor, then this worker, then the destructor after the join.
    thread_ = std::thread([this] {
      // A result of 0 means nothing is left to process. The wait is limited to 20'000
      // microseconds, so stop_ is noticed within about 20 ms even on a silent bus.
      while (!stop_)
        if (sd_bus_process(bus_, nullptr) == 0) sd_bus_wait(bus_, 20'000);
    });
  }
  ~StandInDaemon() {
    stop_ = true;
    thread_.join();
    sd_bus_flush_close_unref(bus_);
  }
  bool ready() const { return ready_; }
  std::string received() {
    // Notify writes the text on the worker thread, so the copy is made under the lock.
    const std::lock_guard lock(mutex_);
    return received_;
  }

 private:
  static int Notify(sd_bus_message* m, void* self, sd_bus_error*) {
    const char* app = nullptr;
    std::uint32_t replaces = 0;
    const char* icon = nullptr;
    const char* summary = nullptr;
    const char* body = nullptr;
    // Reads the first five of the eight arguments in the signature and leaves the actions, hints
    // and timeout unread.
    if (sd_bus_message_read(m, "susss", &app, &replaces, &icon, &summary, &body) < 0) return -EINVAL;
    auto* daemon = static_cast<StandInDaemon*>(self);
    {
      const std::lock_guard lock(daemon->mutex_);
      // The strings belong to the message, so they are copied here. This happens before the reply,
      // so a caller that waits for the reply finds the text in place.
      daemon->received_ = std::string(app) + " | " + summary + " | " + body;
    }
    return sd_bus_reply_method_return(m, "u", 1u);
  }
  static constexpr sd_bus_vtable kVtable[] = {
      SD_BUS_VTABLE_START(0),
      SD_BUS_METHOD("Notify", "susssasa{sv}i", "u", Notify, SD_BUS_VTABLE_UNPRIVILEGED),
      SD_BUS_VTABLE_END};

  sd_bus* bus_ = nullptr;
  bool ready_ = false;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::string received_;
  std::thread thread_;
};

// Points the session bus at `address` for one test.
class SessionBusAddress {
 public:
  explicit SessionBusAddress(const std::string& address) {
    // Copies the old value before setenv can invalidate the pointer. An empty optional means the
    // variable was not set, and the destructor then unsets it.
    if (const char* before = std::getenv(kName)) saved_ = before;
    setenv(kName, address.c_str(), 1);
  }
  ~SessionBusAddress() {
    if (saved_)
      setenv(kName, saved_->c_str(), 1);
    else
      unsetenv(kName);
  }

 private:
  static constexpr const char* kName = "DBUS_SESSION_BUS_ADDRESS";
  std::optional<std::string> saved_;
};

TEST(DesktopNotifier, TheDesktopsDaemonReceivesTheNotificationAndItsAbsenceIsReported) {
  PrivateBus bus;
  ASSERT_TRUE(bus.running()) << "dbus-daemon (Debian's dbus-daemon) is needed";
  const SessionBusAddress useIt(bus.address());
  std::string whyNot;
  EXPECT_FALSE(ShowDesktopNotification("Tempest Duel", "SomeTitle", "SomeText", whyNot)) << "no daemon yet";
  EXPECT_NE(whyNot.find("no notification daemon answered"), std::string::npos) << whyNot;
  {
    StandInDaemon daemon(bus.address());
    ASSERT_TRUE(daemon.ready());
    whyNot.clear();
    // Quotes and shell syntax must arrive unchanged, as plain text.
    EXPECT_TRUE(ShowDesktopNotification("Tempest Duel", "SomeTitle", "Text with \"quotes\" and $(no shell)", whyNot))
        << whyNot;
    EXPECT_EQ(daemon.received(), "Tempest Duel | SomeTitle | Text with \"quotes\" and $(no shell)");
  }
  // A second guard on top of the first; they unwind in reverse order, so the original address is
  // restored last. The private bus is still running, which separates an unreachable bus from a
  // missing daemon.
  const SessionBusAddress nowhere("unix:path=/nonexistent/tempest-bus");
  EXPECT_FALSE(ShowDesktopNotification("Tempest Duel", "SomeTitle", "SomeText", whyNot));
  EXPECT_NE(whyNot.find("no session bus"), std::string::npos) << whyNot;
}

}  // namespace
}  // namespace tempest::engine
