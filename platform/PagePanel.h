#pragma once

#include <QStackedWidget>

namespace platform {

// A stack of pages of which one, its Value, is shown.
class PagePanel : public QStackedWidget {
    Q_OBJECT
public:
    explicit PagePanel(QWidget *parent = nullptr) : QStackedWidget(parent)
    {
        connect(this, &QStackedWidget::currentChanged, this, &PagePanel::Change);
    }

    int Value() const { return currentIndex(); }
    void SetValue(int page) { setCurrentIndex(page); }
    int PageCount() const { return count(); }

    // Adds an empty page and returns it, for controls to be placed on.
    QWidget *AppendPage()
    {
        auto *page = new QWidget(this);
        addWidget(page);
        return page;
    }

signals:
    void Change(int page);
};

} // namespace platform
