#pragma once
#include <QRegion>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QPainter;

// A bar of fixed-width text panels, any of which may be owner-drawn. The last
// panel reaches to the right edge of the bar.
class StatusPanels : public QWidget {
  Q_OBJECT
 public:
  using DrawPanelFn = std::function<void(QPainter& painter, int panel, const QRect& rect)>;

  explicit StatusPanels(QWidget* parent = nullptr);

  void SetPanelWidths(const std::vector<int>& widths);
  // Widens a text panel, if need be, so that widestText fits it whole.
  void FitPanelTo(int panel, const QString& widestText);
  int PanelCount() const { return static_cast<int>(panels_.size()); }
  QString PanelText(int panel) const;
  // Repaints the panel later; call RepaintChangedPanels() to show it at once.
  void SetPanelText(int panel, const QString& text);
  // Paints at once the panels changed since they were last painted, and only
  // those: laying out a text costs more than the rest of the bar.
  void RepaintChangedPanels();
  void SetOwnerDrawn(int panel, bool ownerDrawn);
  void SetDrawPanel(DrawPanelFn draw) { drawPanel_ = std::move(draw); }
  // The inside of a panel, within its sunken frame.
  QRect PanelRect(int panel) const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  struct Panel {
    int width = 0;
    QString text;
    bool ownerDrawn = false;
  };
  QRect PanelFrame(int panel) const;

  std::vector<Panel> panels_;
  QRegion changed_;  // frames of the panels changed and not painted since
  DrawPanelFn drawPanel_;
};
