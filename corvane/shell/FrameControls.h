#pragma once

#include <QColor>
#include <QWidget>

// A filled rectangle with no border, such as the mark bar under a page
// button. A member of a control set knows its index.
class RectangleShape : public QWidget {
    Q_OBJECT
public:
    explicit RectangleShape(QWidget *parent = nullptr, int index = -1);

    int Index() const { return m_index; }

    QColor FillColor() const { return m_fill; }
    void SetFillColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_index;
    QColor m_fill{0xFF, 0x00, 0x00};
};

// Edges of the window to which a control keeps its distance when the
// window's size changes. A control locked to both opposite edges stretches.
struct Locks {
    bool left = true;
    bool top = true;
    bool right = false;
    bool bottom = false;
};
