// Fuzzes the settings store's values: the input is a run of writes, deletes, saves and reopens
// with keys and values of any bytes (NULs, bad UTF-8, long texts, any integer). A model map
// says what every key must read as, at once and from the file after it is reopened: nothing
// written and saved may be lost or changed.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "engine/core/log.h"
#include "engine/storage/sqlite_settings_store.h"

namespace {

using namespace tempest::engine;
using Value = std::variant<std::int32_t, std::string>;
using Model = std::map<std::string, Value, std::less<>>;

// Reads the input as the operations' arguments; past its end everything reads as zero.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool done() const { return pos_ >= size_; }
  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  std::string Bytes(std::size_t n) {
    n = std::min(n, size_ - std::min(pos_, size_));
    std::string s(reinterpret_cast<const char*>(data_ + pos_), n);
    pos_ += n;
    return s;
  }
  std::int32_t Int() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(Byte()) << (8 * i);
    return static_cast<std::int32_t>(v);
  }
  // A few keys recur (so writes meet earlier ones); any bytes are possible.
  std::string Key() {
    const std::uint8_t n = Byte();
    return n < 8 ? std::string("key") + static_cast<char>('0' + n) : Bytes(n % 40);
  }
  std::string Text() {
    const std::size_t n = Byte() | (static_cast<std::size_t>(Byte() & 0x0F) << 8);
    return Bytes(n);
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

std::string StorePath() {
  const std::filesystem::path shm = "/dev/shm";
  std::error_code ec;
  const std::filesystem::path dir = std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
  return (dir / ("tempest-fuzz-settings-" + std::to_string(::getpid()) + ".db")).string();
}

void RemoveStore(const std::string& path) {
  std::error_code ec;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(path + suffix, ec);
}

// Every key of the model reads as the model says.
void Check(const SettingsStore& store, const Model& model) {
  for (const auto& [key, value] : model) {
    if (!store.HasKey(key)) __builtin_trap();
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
      if (store.GetInt(key, ~*i) != *i || store.GetString(key, "none") != "none") __builtin_trap();
    } else if (store.GetString(key, "x" + std::get<std::string>(value)) != std::get<std::string>(value)) {
      __builtin_trap();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  LogRing::SetEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = StorePath();
  RemoveStore(path);
  Input in(data, size);
  Model model;
  std::set<std::string, std::less<>> gone;  // keys deleted since they were last written
  auto store = std::make_unique<SqliteSettingsStore>(path);
  if (!store->IsDurable()) __builtin_trap();
  for (int op = 0; op < 64 && !in.done(); ++op) {
    switch (in.Byte() % 6) {
      case 0: {
        std::string key = in.Key();
        const std::int32_t v = in.Int();
        store->SetInt(key, v);
        gone.erase(key);
        model[std::move(key)] = v;
        break;
      }
      case 1: {
        std::string key = in.Key();
        std::string v = in.Text();
        store->SetString(key, v);
        gone.erase(key);
        model[std::move(key)] = std::move(v);
        break;
      }
      case 2: {
        std::string key = in.Key();
        store->DeleteKey(key);
        model.erase(key);
        gone.insert(std::move(key));
        break;
      }
      case 3:
        if (!store->Save()) __builtin_trap();
        break;
      case 4:
        store->DeleteAll();
        for (auto& [key, value] : model) gone.insert(key);
        model.clear();
        break;
      case 5:  // closing saves what is pending; the file must give it all back
        store.reset();
        store = std::make_unique<SqliteSettingsStore>(path);
        break;
    }
    Check(*store, model);
  }
  store.reset();
  const SqliteSettingsStore reopened(path);
  Check(reopened, model);
  for (const std::string& key : gone)
    if (reopened.HasKey(key)) __builtin_trap();
  RemoveStore(path);
  return 0;
}
