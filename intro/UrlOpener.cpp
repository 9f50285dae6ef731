#include "intro/UrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

UrlOpener DesktopUrlOpener() {
  return [](const QString& target) {
    // A web address may be written without its scheme, as people write them.
    const bool mail = target.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive);
    QDesktopServices::openUrl(mail ? QUrl(target, QUrl::TolerantMode)
                                   : QUrl::fromUserInput(target));
  };
}
