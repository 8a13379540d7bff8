// Downloads against a small HTTP server on the loopback address, started by the test: good
// answers, error statuses, slow, huge, truncated and non-picture answers, and a redirect out of
// the web.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>

#include "platform/engine/picture_check.h"
#include "platform/web/web_download.h"

namespace web {
namespace {

using ::testing::HasSubstr;

// Builds only the start of a PNG: the 8-byte signature, the IHDR chunk's length and type, then
// width and height as big-endian 32-bit numbers, so 100000 becomes 00 01 86 A0. The 40 zero bytes
// after them are filler, which makes 64 bytes in all. There is no image data, so the result suits
// header checks but not decoding.
std::string Png(uint32_t w, uint32_t h) {
  std::string s = "\x89PNG\r\n\x1a\n";
  // The explicit length 8 is needed because the literal begins with NUL bytes, at which a plain
  // conversion would stop.
  s += std::string("\0\0\0\x0dIHDR", 8);
  for (uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xFF);
  s += std::string(40, '\0');
  return s;
}

// Answers each path with a canned reply: "<status>|<body>", or a special behaviour.
class LoopbackServer {
 public:
  // Port 0 lets the system pick a free port, and getsockname reads back which one it was. The
  // accepting thread starts last, once the socket is listening and port_ is set.
  LoopbackServer() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(fd_, 16);
    socklen_t len = sizeof a;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  // The order matters: stop_ is set first, then the shutdown wakes the blocked accept so that
  // Serve returns. Serve must be joined before answers_ is walked, since it appends to that
  // vector. An answer still sleeping in /slow is waited for.
  ~LoopbackServer() {
    stop_ = true;
    shutdown(fd_, SHUT_RDWR);
    close(fd_);
    thread_.join();
    for (std::thread& t : answers_) t.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  static void Send(int c, const std::string& s) {
    size_t sent = 0;
    while (sent < s.size()) {
      // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client that has
      // hung up, as after a timeout or an oversized body, into an error return instead of a
      // SIGPIPE that would end the test process.
      const ssize_t n = send(c, s.data() + sent, s.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;
      sent += static_cast<size_t>(n);
    }
  }
  // Each header line in extra must bring its own CRLF, because the blank line that ends the
  // headers follows it directly.
  static std::string Reply(int status, const std::string& body, const std::string& extra = "") {
    return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n" + extra + "\r\n" + body;
  }
  // Each connection is answered on its own thread, so that a slow answer holds up no other.
  void Serve() {
    while (!stop_) {
      const int c = accept(fd_, nullptr, nullptr);
      if (c < 0) return;
      answers_.emplace_back([this, c] { Answer(c); });
    }
  }
  void Answer(int c) {
    {
      char buf[2048];
      const ssize_t n = recv(c, buf, sizeof buf - 1, 0);
      std::string request(buf, n > 0 ? static_cast<size_t>(n) : 0);
      const size_t sp = request.find(' ');
      // Takes the text between the first two spaces: in "GET /link HTTP/1.1" they are at 3 and 9,
      // giving 5 characters from position 4. With nothing received, sp is npos, sp + 1 wraps to 0,
      // the path is empty and the last branch answers 404.
      const std::string path = request.substr(sp + 1, request.find(' ', sp + 1) - sp - 1);
      if (path == "/link") Send(c, Reply(200, "  https://example.org/more-games \n"));
      else if (path == "/missing") Send(c, Reply(404, "no such page"));
      else if (path == "/error") Send(c, Reply(500, "https://example.org/trap"));
      else if (path == "/picture") Send(c, Reply(200, Png(64, 32)));
      else if (path == "/giant-picture") Send(c, Reply(200, Png(100000, 4)));
      else if (path == "/not-a-picture") Send(c, Reply(200, "<html>hello</html>"));
      else if (path == "/slow") {
        // Three times the fixture's 500 ms timeout, so the client gives up first.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        Send(c, Reply(200, "late"));
      } else if (path == "/huge") {
        Send(c, "HTTP/1.1 200 X\r\nConnection: close\r\n\r\n");  // no length: it streams on and on
        const std::string chunk(64 * 1024, 'x');
        // Up to 4 MiB in 64 KiB chunks; stop_ cuts it short when the server is being destroyed.
        for (int i = 0; i < 64 && !stop_; ++i) Send(c, chunk);
      } else if (path == "/truncated") {
        // Promises 1000 bytes but sends 11, so the connection ends in the middle of the body.
        Send(c, "HTTP/1.1 200 X\r\nContent-Length: 1000\r\nConnection: close\r\n\r\nhttps://exa");
      } else if (path == "/to-file") {
        Send(c, Reply(302, "", "Location: file:///etc/passwd\r\n"));
      } else {
        Send(c, Reply(404, ""));
      }
    }
    shutdown(c, SHUT_WR);
    close(c);
  }

  int fd_ = -1;
  int port_ = 0;
  // Atomic because the test's thread sets it while the accepting and answering threads read it.
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::vector<std::thread> answers_;
};

class Downloads : public ::testing::Test {
 protected:
  Downloads() { limits.timeout_ms = 500; }
  // The limits are read at each call, so a test can tighten them in its body before fetching.
  engine::DownloadResult Text(const std::string& path) { return Fetch(server.Url(path), engine::DownloadKind::kText, limits); }
  engine::DownloadResult Picture(const std::string& path) {
    return Fetch(server.Url(path), engine::DownloadKind::kPicture, limits);
  }
  LoopbackServer server;
  DownloadLimits limits;
};

TEST_F(Downloads, AGoodTextAndAGoodPictureArrive) {
  const engine::DownloadResult text = Text("/link");
  ASSERT_TRUE(text.ok) << text.error;
  EXPECT_EQ(text.text, "  https://example.org/more-games \n");
  const engine::DownloadResult picture = Picture("/picture");
  ASSERT_TRUE(picture.ok) << picture.error;
  EXPECT_EQ(picture.bytes.size(), Png(64, 32).size());
}

TEST_F(Downloads, EveryBadAnswerFailsWithAReason) {
  // Low enough for the first chunk of /huge to pass it, while the other replies stay well below.
  limits.max_text_bytes = 1024;
  const struct {
    const char* path;
    bool picture;
    const char* why;
  } cases[] = {
      {"/missing", false, "404"},
      {"/error", false, "500"},  // its body is never used
      {"/slow", false, "imeout"},
      {"/huge", false, "larger than 1024 bytes"},
      {"/truncated", false, ""},
      {"/to-file", false, ""},
  };
  for (const auto& c : cases) {
    const engine::DownloadResult r = c.picture ? Picture(c.path) : Text(c.path);
    EXPECT_FALSE(r.ok) << c.path;
    EXPECT_THAT(r.error, HasSubstr(c.why)) << c.path;
    // A failed download must not hand over what did arrive, such as the 11 bytes of /truncated.
    EXPECT_TRUE(r.text.empty() && r.bytes.empty()) << c.path;
  }
}

TEST_F(Downloads, OnlyWebAddressesAreFetched) {
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "javascript:alert(1)", ""}) {
    const engine::DownloadResult r = Fetch(url, engine::DownloadKind::kText, limits);
    EXPECT_FALSE(r.ok) << url;
    // The exact text shows that the address itself was refused, rather than a connection tried and
    // failed.
    EXPECT_EQ(r.error, "not an http or https address") << url;
  }
}

// A completed picture download arrives whatever it holds; the decoder's header check, run
// before any decoding, is what refuses a non-picture or a giant.
TEST_F(Downloads, APictureArrivesAsItCameAndItsHeaderIsCheckedBeforeDecoding) {
  for (const auto& [path, why] : {std::pair{"/not-a-picture", "not a PNG or JPEG"}, {"/giant-picture", "100000 x 4"}}) {
    const engine::DownloadResult r = Picture(path);
    ASSERT_TRUE(r.ok) << path << ": " << r.error;
    EXPECT_THAT(engine::PictureProblem(r.bytes), HasSubstr(why)) << path;
  }
  auto bytes = [](const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); };
  const engine::PictureLimits limits{.max_bytes = 1024, .max_side = 2048};
  // The side limit is inclusive: 2048 passes and 2049 does not.
  EXPECT_EQ(engine::PictureProblem(bytes(Png(2048, 2048)), limits), "");
  EXPECT_THAT(engine::PictureProblem(bytes(Png(2049, 10)), limits), HasSubstr("more than 2048"));
  EXPECT_THAT(engine::PictureProblem(bytes(Png(0, 10)), limits), HasSubstr("no size"));
  // 64 bytes of header plus 2000 of padding make 2064, over the byte limit although the 10 x 10
  // size is fine.
  EXPECT_THAT(engine::PictureProblem(bytes(Png(10, 10) + std::string(2000, '\0')), limits), HasSubstr("more than 1024"));
  EXPECT_THAT(engine::PictureProblem({}, limits), HasSubstr("empty"));
  // A JPEG start marker followed by a frame header: segment length 17, 8 bits per sample, then
  // height 0x0100 before width 0x0200. Explicit lengths keep the NUL bytes inside both literals.
  const std::string jpeg = std::string("\xFF\xD8\xFF\xC0\x00\x11\x08", 7) + std::string("\x01\x00\x02\x00", 4) +
                           std::string(20, '\0');  // 512 wide, 256 high
  EXPECT_EQ(engine::PictureProblem(bytes(jpeg), limits), "");
  // One side over the limit is enough: 512 exceeds 300 although 256 does not.
  EXPECT_THAT(engine::PictureProblem(bytes(jpeg), {.max_bytes = 1024, .max_side = 300}), HasSubstr("512 x 256"));
  EXPECT_THAT(engine::PictureProblem(bytes("GIF89a"), limits), HasSubstr("not a PNG"));
}

TEST_F(Downloads, TheDownloaderAnswersOnTheMainThreadFromPoll) {
  WebDownloader downloader(limits);
  std::vector<std::string> got;
  downloader.Download(server.Url("/link"), engine::DownloadKind::kText,
                      [&](engine::DownloadResult r) { got.push_back(r.ok ? "ok" : r.error); });
  downloader.Download(server.Url("/missing"), engine::DownloadKind::kText,
                      [&](engine::DownloadResult r) { got.push_back(r.ok ? "ok" : r.error); });
  // Holds even if a download has already finished, since callbacks wait for Poll.
  EXPECT_TRUE(got.empty());
  // Polls for about 2 seconds at most, so a lost answer fails the size check below instead of
  // hanging the test.
  for (int i = 0; i < 200 && got.size() < 2; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    downloader.Poll();
  }
  ASSERT_EQ(got.size(), 2u);
  // The results are expected in the order the downloads were requested.
  EXPECT_EQ(got[0], "ok");
  EXPECT_THAT(got[1], HasSubstr("404"));
}

}  // namespace
}  // namespace web
