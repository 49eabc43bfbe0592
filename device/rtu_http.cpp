/*
 * Runs HTTP requests for coroutines on one background thread that owns a libcurl multi handle.
 * send() queues a request to the Worker under its mutex and wakes the multi handle. The worker
 * thread's run() loop then takes the queue, builds one Transfer per request, drives them all with
 * multi_perform, and hands each finished one to finish(), which turns libcurl's result into an
 * HttpOutcome. The completion callback posts that outcome to the caller's executor, where the
 * awaiting coroutine resumes. The worker is built on the first send, and destroying it fails every
 * transfer still running or queued with a send error.
 */
#include "device/rtu_http.h"

#include "device/libcurl.h"
#include "device/proxy_env.h"

#include <asio/async_result.hpp>
#include <asio/execution/outstanding_work.hpp>
#include <asio/prefer.hpp>
#include <asio/post.hpp>
#include <asio/this_coro.hpp>
#include <asio/use_awaitable.hpp>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <strings.h>
#include <sys/socket.h>

#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace {

// One transfer in flight: everything libcurl points into lives here.
struct Transfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  // Owned here because CURLOPT_POSTFIELDS points into this string without copying it, so it must
  // live as long as the transfer.
  std::string request_body;
  std::string response_body;
  // A final response head (not a redirect about to be followed) arrived.
  bool final_head = false;
  // Set when the current head carries a Location header; together with a 3xx code it marks a
  // redirect libcurl will follow.
  bool location_seen = false;
  bool too_large = false;  // the body went past kMaxResponseBody
  // How much of the response the caller wants; with HttpRead::head, on_header stops the transfer
  // at the first final head.
  HttpRead read = HttpRead::body;
  std::function<void(HttpOutcome)> done;

  // The easy handle must already be out of the multi handle here: finish() and ~Worker remove it
  // before the Transfer is destroyed.
  ~Transfer() {
    libcurl().slist_free_all(headers);
    libcurl().easy_cleanup(easy);
  }
};

// An hour: far longer than any wait that matters, so an idle worker costs nothing.
constexpr int kIdleWaitMs = 3'600'000;

// Write callback; a return short of size * count makes libcurl stop with a write error, and the
// flag tells finish() to report it as too_large. With the limit L and L − 10 bytes held, a 16-byte
// chunk would reach L + 6 and is refused.
size_t on_body(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  if (t->response_body.size() + size * count > kMaxResponseBody) {
    t->too_large = true;
    return 0;  // ends the transfer with a write error
  }
  t->response_body.append(data, size * count);
  return size * count;
}

size_t on_header(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  std::string_view line(data, size * count);
  // Each status line starts a new head, such as the one after a followed redirect, so the previous
  // head's flags are reset.
  if (line.starts_with("HTTP/")) {
    t->final_head = false;
    t->location_seen = false;
  } else if (line.size() >= 9 && strncasecmp(line.data(), "location:", 9) == 0) {
    t->location_seen = true;
  } else if (line == "\r\n" || line == "\n") {
    // At the blank line ending a head: a 302 with Location is followed, so final_head stays false;
    // a 1xx is not final either; a 404, or a 304 without Location, is final.
    long code = 0;
    libcurl().easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &code);
    bool followed = code >= 300 && code < 400 && t->location_seen;
    t->final_head = code >= 200 && !followed;
    // Ends the transfer here: finish() answers with the status alone.
    if (t->final_head && t->read == HttpRead::head) return 0;
  }
  return size * count;
}

// Socket-option callback run for each new connection: three unanswered keepalive probes end it,
// and so does sent data left unacknowledged for 30 s.
int on_socket(void*, curl_socket_t fd, curlsocktype) {
  int probes = 3;
  unsigned user_timeout_ms = 30000;
  setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &probes, sizeof probes);
  setsockopt(fd, IPPROTO_TCP, TCP_USER_TIMEOUT, &user_timeout_ms, sizeof user_timeout_ms);
  return CURL_SOCKOPT_OK;
}

// Errors in the URL are builder failures, failed resolving or connecting are connect failures, and
// too many redirects is a redirect failure. Any other code is a body failure once a final head has
// arrived. Before that, it is a time-out or else a send failure; CURLE_OPERATION_TIMEDOUT after a
// final head therefore gives body.
HttpFailure failure_of(CURLcode code, bool final_head) {
  switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT: return HttpFailure::builder;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT: return HttpFailure::connect;
    case CURLE_TOO_MANY_REDIRECTS: return HttpFailure::redirect;
    default: break;
  }
  if (final_head) return HttpFailure::body;
  return code == CURLE_OPERATION_TIMEDOUT ? HttpFailure::timeout : HttpFailure::send;
}

}  // namespace

// queue and stopping are shared with other threads under mutex; multi, its transfers and running
// belong to the worker thread until ~Worker has joined it.
struct RtuHttp::Worker {
  struct Queued {
    HttpRequest request;
    std::function<void(HttpOutcome)> done;
  };

  CURLM* multi = nullptr;
  long default_timeout_ms;
  long max_idle_age;
  std::mutex mutex;
  std::deque<Queued> queue;
  bool stopping = false;
  // Keyed by easy handle so finish() can find the Transfer named in a CURLMsg; the map owns the
  // Transfers whose addresses libcurl holds as callback data.
  std::map<CURL*, std::unique_ptr<Transfer>> running;
  std::thread thread;

  // libcurl drops a pooled connection once its whole idle seconds exceed its
  // maximum age, so one less than the limit keeps any connection idle for the
  // limit or longer from reuse.
  Worker(std::chrono::milliseconds timeout, std::chrono::seconds idle_limit)
      : default_timeout_ms(static_cast<long>(timeout.count())), max_idle_age(static_cast<long>(idle_limit.count()) - 1) {
    multi = libcurl().multi_init();
    // The exception reaches started_worker(), which leaves the client without a worker.
    if (!multi) throw std::runtime_error("curl_multi_init failed");
    // Idle connections are never the limit; the 8 s age is.
    libcurl().multi_setopt(multi, CURLMOPT_MAXCONNECTS, 1024L);
    // Started last, once multi is ready, since run() uses it at once.
    thread = std::thread([this] { run(); });
  }

  // Sets stopping under the lock and wakes the poll so run() returns; only after the join does
  // this thread touch running and multi.
  ~Worker() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    libcurl().multi_wakeup(multi);
    thread.join();
    for (auto& [easy, t] : running) {
      libcurl().multi_remove_handle(multi, easy);
      t->done(HttpError{HttpFailure::send, effective_url(easy)});
    }
    running.clear();
    for (auto& q : queue) q.done(HttpError{HttpFailure::send, q.request.url});
    libcurl().multi_cleanup(multi);
  }

  // Callable from any thread; the wakeup ends multi_poll at once instead of after up to
  // kIdleWaitMs.
  void submit(HttpRequest request, std::function<void(HttpOutcome)> done) {
    {
      std::lock_guard lock(mutex);
      queue.push_back({std::move(request), std::move(done)});
    }
    libcurl().multi_wakeup(multi);
  }

  // The last URL libcurl used, after any redirects, or empty when it has none.
  static std::string effective_url(CURL* easy) {
    char* url = nullptr;
    libcurl().easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &url);
    return url ? url : "";
  }

  void run() {
    for (;;) {
      std::deque<Queued> fresh;
      {
        std::lock_guard lock(mutex);
        // Requests still queued at this point are answered by ~Worker, not started.
        if (stopping) return;
        fresh.swap(queue);
      }
      for (auto& q : fresh) start(std::move(q));
      int still_running = 0;
      libcurl().multi_perform(multi, &still_running);
      int left = 0;
      while (CURLMsg* msg = libcurl().multi_info_read(multi, &left))
        if (msg->msg == CURLMSG_DONE) finish(msg->easy_handle, msg->data.result);
      // libcurl shortens the wait to its own next deadline while transfers
      // run; an idle link sleeps until a request or the end wakes it.
      libcurl().multi_poll(multi, nullptr, 0, kIdleWaitMs, nullptr);
    }
  }

  void start(Queued q) {
    auto t = std::make_unique<Transfer>();
    t->done = std::move(q.done);
    t->easy = libcurl().easy_init();
    if (!t->easy) {
      t->done(HttpError{HttpFailure::send, q.request.url});
      return;
    }
    configure(*t, q.request);
    CURL* easy = t->easy;
    // Stored before the handle joins the multi handle, so the Transfer is in running before
    // libcurl can report it done.
    running.emplace(easy, std::move(t));
    libcurl().multi_add_handle(multi, easy);
  }

  void configure(Transfer& t, HttpRequest& r) {
    const LibCurl& curl = libcurl();
    CURL* e = t.easy;
    t.read = r.read;
    curl.easy_setopt(e, CURLOPT_URL, r.url.c_str());
    curl.easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for its time-outs, which a program with other threads
    // needs.
    curl.easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl.easy_setopt(e, CURLOPT_TIMEOUT_MS, r.timeout ? static_cast<long>(r.timeout->count()) : default_timeout_ms);
    curl.easy_setopt(e, CURLOPT_MAXAGE_CONN, max_idle_age);
    curl.easy_setopt(e, CURLOPT_TCP_KEEPALIVE, 1L);
    curl.easy_setopt(e, CURLOPT_TCP_KEEPIDLE, 15L);
    curl.easy_setopt(e, CURLOPT_TCP_KEEPINTVL, 15L);
    curl.easy_setopt(e, CURLOPT_SOCKOPTFUNCTION, on_socket);
    // After ten followed redirects, an eleventh gives CURLE_TOO_MANY_REDIRECTS and so a redirect
    // failure.
    curl.easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
    curl.easy_setopt(e, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl.easy_setopt(e, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl.easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    set_proxy(e, r.url);

    if (r.method == "GET") {
      curl.easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else if (r.method == "POST") {
      // POST, not a custom method: a 303 redirect turns it into a GET.
      curl.easy_setopt(e, CURLOPT_POST, 1L);
    } else {
      curl.easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str());
    }
    if (r.body) {
      // The size is set explicitly, so libcurl does not measure the body with strlen and a body
      // holding a NUL byte goes out whole.
      t.request_body = std::move(*r.body);
      curl.easy_setopt(e, CURLOPT_POSTFIELDS, t.request_body.c_str());
      curl.easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.request_body.size()));
    } else if (r.method == "POST") {
      // An empty body, never libcurl's default of reading standard input.
      curl.easy_setopt(e, CURLOPT_POSTFIELDS, "");
    }

    t.headers = curl.slist_append(t.headers, "Accept: */*");
    // No 100-continue round trip before large bodies.
    t.headers = curl.slist_append(t.headers, "Expect:");
    // A header with no value removes libcurl's default form Content-Type for POST.
    if (r.method == "POST" && !r.has_header("Content-Type"))
      t.headers = curl.slist_append(t.headers, "Content-Type:");
    for (const auto& [name, value] : r.headers)
      t.headers = curl.slist_append(t.headers, (name + ": " + value).c_str());
    curl.easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);

    // A declared length over the limit fails before any of the body is read.
    curl.easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxResponseBody));
    // The callbacks get the Transfer's address, which stays fixed because it is held by
    // unique_ptr.
    curl.easy_setopt(e, CURLOPT_WRITEFUNCTION, on_body);
    curl.easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl.easy_setopt(e, CURLOPT_HEADERFUNCTION, on_header);
    curl.easy_setopt(e, CURLOPT_HEADERDATA, &t);
  }

  static void set_proxy(CURL* e, const std::string& url) {
    auto parts = url_parts(url);
    std::string proxy = parts ? proxy_for(parts->scheme, parts->host) : std::string();
    // Empty texts turn off libcurl's own reading of the environment.
    libcurl().easy_setopt(e, CURLOPT_PROXY, proxy.c_str());
    libcurl().easy_setopt(e, CURLOPT_NOPROXY, "");
  }

  void finish(CURL* easy, CURLcode code) {
    // Takes ownership out of the map; the Transfer, and with it the easy handle, is freed when
    // this function returns.
    auto node = running.extract(easy);
    libcurl().multi_remove_handle(multi, easy);
    Transfer& t = *node.mapped();
    if (t.too_large || code == CURLE_FILESIZE_EXCEEDED) {
      t.done(HttpError{HttpFailure::too_large, effective_url(easy)});
      return;
    }
    // Either a full success, or a transfer stopped after its final head while the caller wanted
    // less than the body. With read == head, on_header's stop ends in a write error, yet the
    // caller still gets the status.
    if (code == CURLE_OK || (t.final_head && t.read != HttpRead::body)) {
      HttpResponse response;
      libcurl().easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
      if (code == CURLE_OK)
        response.body = std::move(t.response_body);
      else if (t.read == HttpRead::status)
        response.body_error = HttpError{HttpFailure::body, ""};
      t.done(std::move(response));
      return;
    }
    HttpFailure kind = failure_of(code, t.final_head);
    // Builder and body errors carry no URL.
    t.done(HttpError{kind, kind == HttpFailure::builder || kind == HttpFailure::body ? "" : effective_url(easy)});
  }
};

RtuHttp::RtuHttp(std::chrono::milliseconds total_timeout, std::chrono::seconds idle_limit)
    : total_timeout_(total_timeout), idle_limit_(idle_limit) {}

RtuHttp::~RtuHttp() = default;

// The lock makes concurrent first sends build a single worker; after a failure worker_ stays null
// and the next call tries again.
RtuHttp::Worker* RtuHttp::started_worker() {
  std::lock_guard lock(worker_mutex_);
  if (worker_) return worker_.get();
  try {
    worker_ = std::make_unique<Worker>(total_timeout_, idle_limit_);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "the HTTP client cannot start: %s\n", e.what());
  }
  return worker_.get();
}

asio::awaitable<HttpOutcome> RtuHttp::send(HttpRequest request) {
  if (request.error) co_return *request.error;
  Worker* worker = started_worker();
  if (!worker) co_return HttpError{HttpFailure::builder, {}};
  auto ex = co_await asio::this_coro::executor;
  co_return co_await asio::async_initiate<decltype(asio::use_awaitable), void(HttpOutcome)>(
      [worker, ex](auto handler, HttpRequest r) {
        // asio handlers are move-only and std::function needs a copyable callable, so the handler
        // is shared instead.
        auto h = std::make_shared<decltype(handler)>(std::move(handler));
        // Tracked work: the caller's context keeps running while the request is away.
        auto work = asio::prefer(ex, asio::execution::outstanding_work.tracked);
        // Runs on the worker thread; posting to the tracked executor resumes the coroutine on the
        // caller's own executor.
        worker->submit(std::move(r), [work, h](HttpOutcome out) {
          asio::post(work, [h, out = std::move(out)]() mutable { std::move(*h)(std::move(out)); });
        });
      },
      asio::use_awaitable, std::move(request));
}

std::shared_ptr<RtuHttp> make_rtu_http() { return std::make_shared<RtuHttp>(); }
