// Handing work to the desktop: opening a link, an address or a file with the user's program for
// it. The window gets one at construction; tests pass one that records.
#pragma once

#include <QString>

namespace pindrel {

class Desktop {
  public:
    virtual ~Desktop() = default;
    // A web address, a mail address or a path; false when the desktop could not open it.
    virtual bool open(const QString& target) = 0;
};

// A link's address as the desktop is handed it: read tolerantly (a space, `|`, `{`, `}`, `^`,
// `"`, `<`, `>` or a `%` without two hex digits after it, as people write them) and percent-
// encoded where a URL must be; empty when it is no address with a scheme.
QString openable_address(const QString& address);

class QtDesktop : public Desktop {
  public:
    bool open(const QString& target) override;
};

}  // namespace pindrel
