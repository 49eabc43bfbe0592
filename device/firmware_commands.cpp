/*
 * Runs the firmware-update commands as coroutines that answer with a Reply. An update from a file
 * gives the image to update_through_local_server with a callback that posts the served URL to the
 * device's OTA endpoint, and post_ota_url's answer decides whether the update ends with a text or
 * the serving goes on. An update from a URL posts the URL itself and answers only success or the
 * device's error. The status is the device's answer passed through. The packaged image comes from
 * beside the executable or from a firmware build path.
 */
#include "device/firmware_commands.h"

#include "core/blocking.h"
#include "device/diagnostic_line.h"
#include "device/ota_update.h"
#include "device/rest_client.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>

namespace {

namespace fs = std::filesystem;

const std::string kOtaPath = "/api/v1/ota";

// The program's resource directory: share/tamvik-configurator beside the
// executable's bin folder, wherever the program is installed.
std::optional<fs::path> resource_directory() {
  std::error_code ec;
  // /proc/self/exe names the running executable, so its folder's parent is the install prefix
  // whose share folder is wanted.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return std::nullopt;
  return exe.parent_path().parent_path() / "share" / "tamvik-configurator";
}

fs::path packaged_image_path() {
  if (auto dir = resource_directory()) {
    std::error_code ec;
    fs::path packaged = *dir / "rtu.bin";
    if (fs::exists(packaged, ec)) return packaged;
  }
  // The fallback is relative to the working directory: a run from a directory beside Firmware
  // finds the build's image.
  return "../Firmware/build/rtu.bin";
}

Reply read_whole_file(const fs::path& path) {
  // The deleter closes the file on every return, and it is not called when fopen failed and the
  // pointer is null.
  std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  Bytes bytes;
  if (file) {
    std::uint8_t buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
  }
  // errno is whatever fopen or fread left, so the text names the failing open or read.
  if (!file || std::ferror(file.get()))
    return Reply::fail(std::string("No se pudo leer el archivo de firmware: ") + std::strerror(errno));
  // Bytes becomes a JSON array of numbers, one per byte.
  return Reply::ok(bytes);
}

Json ota_body(const std::string& url) { return Json{{"url", url}}; }

// A device that refuses the command will not download: the update ends with
// its text. One that did not answer may still download: the serving goes on.
// Without libcurl the command was never sent: the update ends naming the
// broken install.
asio::awaitable<std::optional<std::string>> post_ota_url(RtuHttp& http, std::string host, std::string token,
                                                         std::string url) {
  Json body = ota_body(url);  // built outside co_await: g++ 12 rejects brace lists there
  auto envelope = co_await api_post_envelope(http, host, kOtaPath, token, std::move(body));
  // An answer with ok set means the device accepted the URL and the serving continues.
  if (auto* answer = std::get_if<ApiResponse>(&envelope)) {
    if (answer->ok) co_return std::nullopt;
    co_return api_result(*answer).error();
  }
  const auto& error = std::get<HttpError>(envelope);
  // A library failure means the post never left this side, so no download can come.
  if (error.kind == HttpFailure::library) co_return error.text();
  print_diagnostic("[ota] sin respuesta del Halvin tras el comando: " + error.text());
  co_return std::nullopt;
}

}  // namespace

asio::awaitable<Reply> rtu_ota_from_file(RtuHttp& http, EventSink& events, NameText host, std::string token,
                                         Bytes fileBytes, NameText fileName) {
  // http is captured by reference and must outlive the whole update; host and token are copied
  // into each post.
  TellDevice tell = [&http, host, token](const std::string& url) { return post_ota_url(http, host, token, url); };
  co_return co_await update_through_local_server(host, fileName, std::move(fileBytes), events, tell,
                                                 "Timeout: el equipo no descargó el firmware en 6 minutos");
}

asio::awaitable<Reply> rtu_ota_from_url(RtuHttp& http, NameText host, std::string token, NameText url) {
  Json body = ota_body(url);
  Reply posted = co_await api_post(http, host, kOtaPath, token, std::move(body));
  // The device's success value is dropped, so a started update answers null.
  co_return posted.is_ok() ? Reply::ok() : posted;
}

asio::awaitable<Reply> rtu_get_ota_status(RtuHttp& http, NameText host, std::string token) {
  co_return co_await api_get(http, host, "/api/v1/ota/status", token);
}

asio::awaitable<Reply> rtu_ota_end_serving() {
  drain_serving();
  co_return Reply::ok();
}

asio::awaitable<Reply> rtu_read_build_bin() {
  // Both choosing the path and reading the file happen inside the job passed to blocking.
  co_return co_await blocking([] { return read_whole_file(packaged_image_path()); });
}
