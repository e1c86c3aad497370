/*
 * Turns a start request into one line of text, turns such a line back into a request, and carries
 * a line over a Unix stream socket. hand_over_line and request_of_line mirror each other: Base64
 * contains neither blanks nor line breaks, so both can serve as separators whatever bytes an
 * argument holds. say_to_window connects, sends and then waits for the answer on a non-blocking
 * socket, with one deadline shared by the waits of all three stages.
 */
#include "app/window_hand_over.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace pindrel {
namespace {

constexpr std::string_view kActivate = "activate\n";
constexpr std::string_view kOpen = "open ";
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Packs three bytes into 24 bits and emits them as four 6-bit digits, highest first. One or two
// bytes left over are padded: "Man" becomes "TWFu", while "M" alone becomes "TQ==".
void append_base64(std::string& out, std::string_view bytes) {
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 |
                           static_cast<unsigned char>(bytes[i + 1]) << 8 |
                           static_cast<unsigned char>(bytes[i + 2]);
        for (int shift : {18, 12, 6, 0})
            out += kAlphabet[(v >> shift) & 63];
    }
    const std::size_t left = bytes.size() - i;
    if (left == 0) return;
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    if (left == 2) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += left == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
}

std::optional<std::string> from_base64(std::string_view text) {
    // Built once, on the first call. Characters outside the alphabet map to -1, and that includes
    // '=', so a padding mark in a wrong place is refused by the digit check below.
    static const std::array<signed char, 256> value = [] {
        std::array<signed char, 256> table{};
        table.fill(-1);
        for (std::size_t i = 0; i < kAlphabet.size(); ++i)
            table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<signed char>(i);
        return table;
    }();
    // Empty text passes and gives an empty string, which is how an empty argument survives the
    // trip.
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        // Only the last four may end in one or two padding marks.
        int pad = 0;
        if (i + 4 == text.size() && text[i + 3] == '=') pad = text[i + 2] == '=' ? 2 : 1;
        unsigned v = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            // A padded place shifts in six zero bits, so v is 24 bits wide whatever the padding.
            // For "TQ==" v is 0x4D0000 and only its top byte is kept.
            if (k >= 4 - static_cast<std::size_t>(pad)) {
                v <<= 6;
                continue;
            }
            const signed char d = value[static_cast<unsigned char>(text[i + k])];
            if (d < 0) return std::nullopt;
            v = v << 6 | static_cast<unsigned>(d);
        }
        out += static_cast<char>(v >> 16 & 0xFF);
        if (pad < 2) out += static_cast<char>(v >> 8 & 0xFF);
        if (pad < 1) out += static_cast<char>(v & 0xFF);
    }
    return out;
}

using Clock = std::chrono::steady_clock;

// Waits for the socket to be ready for `events`, until the deadline: whether it is.
bool wait_for(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        // Worked out afresh each round, so an interrupted poll does not extend the wait. The cast
        // rounds down: less than a millisecond left counts as time up.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, static_cast<int>(left.count()));
        // An error or a hang-up also makes poll return a positive count; the caller's next socket
        // call then finds out which it was.
        if (n > 0) return true;
        if (n < 0 && errno != EINTR) return false;
    }
}

// Owns the descriptor, so each return from say_to_window closes it. Being non-blocking, its calls
// give EAGAIN instead of stalling, which leaves the waiting to wait_for and its deadline.
class Socket {
  public:
    Socket() : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {}
    ~Socket() {
        if (fd_ >= 0) ::close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
};

bool connect_to(int fd, const std::string& path, Clock::time_point deadline) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The copy below takes the terminating zero too, so a path that exactly fills sun_path is
    // already too long.
    if (path.size() >= sizeof(address.sun_path)) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    for (;;) {
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0)
            return true;
        if (errno == EINTR) continue;
        // The window's queue of connections is full: it takes them as it comes to them.
        if (errno == EAGAIN) {
            // Poll may report a socket that is not connected as ready at once. The pause keeps the
            // retries from spinning, and the deadline check in wait_for ends them.
            if (!wait_for(fd, POLLOUT, deadline)) return false;
            ::usleep(10'000);
            continue;
        }
        if (errno != EINPROGRESS) return false;
        if (!wait_for(fd, POLLOUT, deadline)) return false;
        // Becoming writable only says that the attempt is over; SO_ERROR tells whether it
        // succeeded.
        int error = 0;
        socklen_t size = sizeof(error);
        return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }
}

}  // namespace

std::optional<std::string> hand_over_line(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return std::string(kActivate);
    // The exact final length: four characters for every started group of three bytes, plus one
    // separator. Arguments of 2 and 4 bytes give 5 + (4 + 1) + (8 + 1) = 19. Knowing it first
    // refuses an oversized request before anything is encoded.
    std::size_t size = kOpen.size();
    for (const std::string& a : arguments)
        size += (a.size() + 2) / 3 * 4 + 1;
    if (size > kLongestHandOver) return std::nullopt;
    std::string line(kOpen);
    line.reserve(size);
    for (const std::string& a : arguments) {
        append_base64(line, a);
        line += ' ';
    }
    // Each argument left a blank behind it; the last one becomes the line break, so the length
    // stays as counted.
    line.back() = '\n';
    return line;
}

std::optional<std::vector<std::string>> request_of_line(std::string_view line) {
    if (line.size() > kLongestHandOver || !line.ends_with('\n')) return std::nullopt;
    // An empty list is a valid request and differs from nullopt, which means the line was
    // malformed.
    if (line == kActivate) return std::vector<std::string>{};
    if (!line.starts_with(kOpen)) return std::nullopt;
    line.remove_prefix(kOpen.size());
    line.remove_suffix(1);
    std::vector<std::string> arguments;
    // Splits at single blanks without skipping empty fields: "open \n" carries one empty argument,
    // not none.
    for (;;) {
        const std::size_t blank = line.find(' ');
        std::optional<std::string> argument = from_base64(line.substr(0, blank));
        if (!argument) return std::nullopt;
        arguments.push_back(std::move(*argument));
        if (blank == std::string_view::npos) break;
        line.remove_prefix(blank + 1);
    }
    return arguments;
}

bool say_to_window(const std::string& socket_path, std::string_view line,
                   std::chrono::milliseconds time_limit) {
    const Clock::time_point deadline = Clock::now() + time_limit;
    Socket socket;
    if (socket.fd() < 0 || !connect_to(socket.fd(), socket_path, deadline)) return false;
    // A large request goes in as many writes as the window reads; a window gone meanwhile is a
    // failed write, not a signal that ends this program.
    while (!line.empty()) {
        const ssize_t n = ::send(socket.fd(), line.data(), line.size(), MSG_NOSIGNAL);
        if (n > 0) {
            line.remove_prefix(static_cast<std::size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN) {
            if (!wait_for(socket.fd(), POLLOUT, deadline)) return false;
        } else {
            return false;
        }
    }
    std::string answer;
    // The answer may arrive in pieces, so reading goes on until there are enough bytes to compare.
    // A connection closed before that gives 0 from recv and counts as failure.
    while (answer.size() < kHandOverTaken.size()) {
        char buffer[16];
        const ssize_t n = ::recv(socket.fd(), buffer, sizeof(buffer), 0);
        if (n > 0) {
            answer.append(buffer, static_cast<std::size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN) {
            if (!wait_for(socket.fd(), POLLIN, deadline)) return false;
        } else {
            return false;
        }
    }
    // Extra bytes after the answer make it unequal too. A false result does not prove that the
    // line went unread, since the time may run out after it was sent.
    return answer == kHandOverTaken;
}

}  // namespace pindrel
