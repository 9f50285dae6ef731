#pragma once
#include <QString>
#include <functional>

// Hands a link's text to the desktop to open (mail program, browser). The
// outcome is not reported: a missing handler means nothing happens.
using UrlOpener = std::function<void(const QString& target)>;

UrlOpener DesktopUrlOpener();
