// The result of an operation that can fail: success, or the path it failed on and why.
// Core code returns these instead of throwing or printing; the window decides what the user sees.
#pragma once

#include <string>
#include <utility>

namespace pindrel {

class [[nodiscard]] Status {
  public:
    static Status ok() { return Status(); }
    static Status error(std::string path, std::string reason) {
        Status s;
        s.failed_ = true;
        s.path_ = std::move(path);
        s.reason_ = std::move(reason);
        return s;
    }

    bool is_ok() const { return !failed_; }
    explicit operator bool() const { return !failed_; }
    const std::string& path() const { return path_; }
    const std::string& reason() const { return reason_; }
    std::string message() const { return failed_ ? path_ + ": " + reason_ : std::string("ok"); }

  private:
    bool failed_ = false;
    std::string path_;
    std::string reason_;
};

}  // namespace pindrel
