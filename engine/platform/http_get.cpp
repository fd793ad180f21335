/*
 * Runs one blocking GET through a curl easy handle that lives for the call only. While
 * curl_easy_perform waits, libcurl hands pieces of the body to Receive and polls Progress, and
 * both reach the caller's limits through the Transfer on HttpGet's stack. Either callback can end
 * the transfer, Receive because enough was read and Progress because the caller cancelled, and
 * HttpGet tells the two apart afterwards.
 */
#include "engine/platform/http_get.h"

#include <curl/curl.h>

#include <memory>

namespace tempest::engine {
namespace {

struct Transfer {
  const HttpGetOptions* options = nullptr;
  std::string body;
  bool stoppedEarly = false;
};

std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  // Cannot wrap below zero, since the append below never takes the body past the limit: with a
  // limit of 80 and 60 bytes held, a piece of 50 adds 20.
  const std::size_t room = t.options->maxBodyBytes - t.body.size();
  t.body.append(data, std::min(bytes, room));
  const bool full = t.body.size() >= t.options->maxBodyBytes;
  if (full || (t.options->enough && t.options->enough(t.body))) {
    t.stoppedEarly = true;
    return CURL_WRITEFUNC_ERROR;  // what we need is read: the rest of the page stays unread
  }
  return bytes;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto& t = *static_cast<Transfer*>(user);
  return t.options->cancel && t.options->cancel->load() ? 1 : 0;
}

// libcurl's process-wide set-up, once, before the first handle (thread-safe since C++11).
void InitialiseCurlOnce() {
  static const bool done = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  (void)done;
}

}  // namespace

HttpGetResult HttpGet(const std::string& url, const HttpGetOptions& options) {
  InitialiseCurlOnce();
  HttpGetResult result;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) {
    result.error = "no HTTP client";
    return result;
  }
  Transfer transfer;
  transfer.options = &options;
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // timeouts without SIGALRM: a worker may call this
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, Progress);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
  // Without this libcurl never calls Progress, and `cancel` would go unseen.
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  const CURLcode code = curl_easy_perform(c);
  // A write error that Receive asked for counts as an answer; a cancel or a timeout ends here as a
  // failure, and the part of the body already read is dropped.
  if (code != CURLE_OK && !(code == CURLE_WRITE_ERROR && transfer.stoppedEarly)) {
    result.error = curl_easy_strerror(code);
    return result;
  }
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &result.status);
  result.answered = true;
  result.body = std::move(transfer.body);
  return result;
}

}  // namespace tempest::engine
