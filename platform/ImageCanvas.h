#pragma once

#include <QWidget>
#include <functional>

class QPixmap;

namespace platform {

// A drawn pane or image button. It shows a backdrop picture (a cached picture
// shared with every other canvas that shows it, so "which face is shown" is
// a comparison of pointers) and reports the pointer's comings and goings.
// A canvas that belongs to a control set knows its index in the set.
class ImageCanvas : public QWidget {
    Q_OBJECT
public:
    explicit ImageCanvas(QWidget *parent = nullptr, int index = -1);

    int Index() const { return m_index; }
    void SetIndex(int index) { m_index = index; }

    const QPixmap *Backdrop() const;
    void SetBackdrop(const QPixmap *picture);
    // The backdrop that a picture getter gives, fetched when the canvas is
    // first drawn or asked for its backdrop: a canvas that starts hidden
    // loads no picture at start.
    using PictureGetter = const QPixmap *(*)();
    void SetBackdrop(PictureGetter getter);

    // Paints in place of the backdrop when set.
    using PaintHook = std::function<void(QPainter *, const QRect &)>;
    void SetPaintHook(PaintHook hook) { m_paint = std::move(hook); update(); }

signals:
    void MouseEnter(int index);
    void MouseExit(int index);
    void MouseDown(int index, int x, int y);
    void MouseUp(int index, int x, int y);
    void MouseMove(int index, int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    int m_index;
    mutable const QPixmap *m_backdrop = nullptr;
    mutable PictureGetter m_backdropGetter = nullptr;
    PaintHook m_paint;
};

} // namespace platform
