#include "game/services/connectivity_probe.h"

#include <algorithm>

#include "engine/platform/http_get.h"

namespace tempest::game {

std::string GetHtmlFromUri(const std::string& resource, const ProbeSettings& settings,
                           const std::atomic<bool>* cancel) {
  engine::HttpGetOptions options;
  options.connectTimeoutMs = std::clamp(settings.connectTimeoutMs, 1, ProbeSettings::kMaxConnectTimeoutMs);
  options.totalTimeoutMs = std::clamp(settings.totalTimeoutMs, 1, ProbeSettings::kMaxTotalTimeoutMs);
  options.maxBodyBytes = kProbeReadLimit;
  // A page may come in pieces of any size: read on until the marker is in, not just once.
  options.enough = [](const std::string& body) { return body.find(kProbeMarker) != std::string::npos; };
  options.cancel = cancel;
  engine::HttpGetResult page = engine::HttpGet(resource, options);
  const bool success = page.answered && page.status >= 200 && page.status < 300;
  return success ? std::move(page.body) : std::string();
}

ConnectivityProbe::~ConnectivityProbe() {
  cancel_ = true;  // the worker gives up at once; the future's end waits for it
}

bool ConnectivityProbe::Start(ProbeSettings settings) {
  if (Busy()) return false;
  cancel_ = false;
  answer_ = std::async(std::launch::async, [this, settings = std::move(settings)] {
    return GetHtmlFromUri(settings.url, settings, &cancel_).find(kProbeMarker) != std::string::npos;
  });
  return true;
}

std::optional<bool> ConnectivityProbe::TakeAnswer() {
  if (!Busy() || answer_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
  return answer_.get();
}

}  // namespace tempest::game
