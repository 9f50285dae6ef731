#pragma once
#include <QObject>

class QWidget;

// While closed, the watched widgets get no keyboard or mouse input: keys and
// clicks are swallowed, and window shortcuts (Esc for the search's Cancel)
// still work because the widgets do not claim them.
class InputGate : public QObject {
  Q_OBJECT
 public:
  explicit InputGate(QObject* parent = nullptr) : QObject(parent) {}
  void Watch(QWidget* widget);
  void SetClosed(bool closed) { closed_ = closed; }
  bool IsClosed() const { return closed_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  bool closed_ = false;
};
