#include "ui/desktop.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace pindrel {

QString openable_address(const QString& address) {
    const QUrl url(address, QUrl::TolerantMode);
    if (!url.isValid() || url.scheme().isEmpty()) return {};
    return url.toString(QUrl::FullyEncoded);
}

bool QtDesktop::open(const QString& target) {
    // A path that names a file opens the file; anything else is taken as an address.
    const QUrl url =
        QFileInfo::exists(target) ? QUrl::fromLocalFile(target) : QUrl::fromUserInput(target);
    return url.isValid() && QDesktopServices::openUrl(url);
}

}  // namespace pindrel
