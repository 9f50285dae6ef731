/*
 * Blocks input to widgets by filtering their events: Watch installs the gate as a filter, and
 * while it is closed eventFilter returns true for input, which ends the event there.
 */
#include "ui/InputGate.h"

#include <QEvent>
#include <QWidget>

void InputGate::Watch(QWidget* widget) { widget->installEventFilter(this); }

bool InputGate::eventFilter(QObject* watched, QEvent* e) {
  if (!closed_) return QObject::eventFilter(watched, e);
  switch (e->type()) {
    case QEvent::ShortcutOverride:  // left unaccepted, so the shortcut runs
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
      return true;
    // Painting, resizing and focus changes still reach the widget while closed.
    default:
      return QObject::eventFilter(watched, e);
  }
}
