/*
 * Checks the widgets of one main window against the table that Pages() returns, in both
 * directions: what the table lists must exist as described, and the pages may hold no further
 * named widget. The data functions pass indices into that table, and the test functions look the
 * entries up again by them. A last test looks at the nested form panels by name, without the
 * table. The window is built once and shared, so the tests read it and leave it as it was.
 */
#include "tests/pagecontrols/PageInventory.h"

#include "corvane/pages/common/PageControls.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/PagePanel.h"
#include "tests/support/Headless.h"

#include <QLineEdit>
#include <QSet>
#include <QtTest>

#include <algorithm>

using inventory::Pages;
using platform::ImageCanvas;
using platform::ListBox;

namespace {

// The names are those the meta-object reports, so a class in a namespace needs its full name. An
// unlisted kind gives an empty string, which no widget's class name equals, so the comparison
// fails instead of passing unnoticed.
QString ClassOfKind(const QString &kind)
{
    static const QHash<QString, QString> classes = {
        {"Label", "QLabel"},
        {"TextField", "QLineEdit"},
        {"TextArea", "QPlainTextEdit"},
        {"PopupMenu", "QComboBox"},
        {"CheckBox", "QCheckBox"},
        {"RadioButton", "QRadioButton"},
        {"Canvas", "platform::ImageCanvas"},
        {"Listbox", "platform::ListBox"},
        {"PagePanel", "platform::PagePanel"},
        {"BevelButton", "QPushButton"},
    };
    return classes.value(kind);
}

} // namespace

// The controls of the ten pages, looked at in one main window.
class TestPageInventory : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        testsupport::EnterHeadlessTestMode();
        m_window = new WindowMain;
    }
    void cleanupTestCase() { delete m_window; }

    // Every control the pages list exists with its kind and name, on its
    // page, panel or control; a set has exactly its members, each knowing
    // its index.
    void controlsExistWithTheirKind_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("control");
        // The rows carry two indices rather than the entries themselves, so the table's types need
        // not be known to QTest.
        for (int p = 0; p < int(Pages().size()); ++p) {
            const auto &controls = Pages()[p].controls;
            for (int c = 0; c < int(controls.size()); ++c)
                QTest::addRow("%s/%s", Pages()[p].title, controls[c].name) << p << c;
        }
    }
    void controlsExistWithTheirKind()
    {
        QFETCH(int, page);
        QFETCH(int, control);
        const inventory::Page &listed = Pages()[page];
        const inventory::Control &row = listed.controls[control];
        QWidget *pagePanel = m_window->PagePanelGroups()->widget(listed.panel);

        // The expected parent follows from the entry's "where": empty means the page itself, "#3"
        // means panel 3 of the page's form panel, and other text names a control on the same page.
        // That holder is fetched with index -1, so it has to be a single control.
        QWidget *expectedParent = pagePanel;
        const QString where = row.where;
        if (where.startsWith('#')) {
            auto *forms = pagePanel->findChild<platform::PagePanel *>(listed.formPanel);
            QVERIFY(forms);
            expectedParent = forms->widget(where.mid(1).toInt());
        } else if (!where.isEmpty()) {
            const auto &all = listed.controls;
            auto holder = std::find_if(all.begin(), all.end(), [&](const auto &c) { return where == c.name; });
            QVERIFY(holder != all.end());
            expectedParent = holder->accessor(m_window, -1);
        }
        QVERIFY(expectedParent);

        // A negative first marks a single control; the loop then runs once, with index -1. A set
        // from 0 to 2 runs three times.
        const bool isSet = row.first >= 0;
        QSet<QWidget *> members;
        for (int index = isSet ? row.first : -1; index <= (isSet ? row.last : -1); ++index) {
            QWidget *widget = row.accessor(m_window, index);
            QVERIFY2(widget, qPrintable(QString("member %1").arg(index)));
            QCOMPARE(QString(widget->metaObject()->className()), ClassOfKind(row.kind));
            QCOMPARE(widget->objectName(), QString(row.name));
            QCOMPARE(widget->parentWidget(), expectedParent);
            QCOMPARE(pages::IndexOf(widget), index);
            if (auto *canvas = qobject_cast<ImageCanvas *>(widget))
                QCOMPARE(canvas->Index(), index);
            if (auto *field = qobject_cast<QLineEdit *>(widget))
                QCOMPARE(field->isReadOnly(), row.readOnly);
            // The prompts that lie on the record lists are hidden.
            if (qobject_cast<ListBox *>(expectedParent))
                QVERIFY(widget->isHidden());
            // The set drops duplicates, so an accessor that gave one widget for two indices would
            // leave fewer members than last - first + 1.
            members.insert(widget);
        }
        if (isSet) {
            QCOMPARE(members.size(), row.last - row.first + 1);
            // One step outside the range must give null. For a set that starts at 0 the lower step
            // is -1, the index that single controls use.
            QVERIFY(!row.accessor(m_window, row.first - 1));
            QVERIFY(!row.accessor(m_window, row.last + 1));
        }
    }

    // A page holds no named control besides those listed.
    void pagesHoldOnlyTheirControls_data()
    {
        QTest::addColumn<int>("page");
        for (int p = 0; p < int(Pages().size()); ++p)
            QTest::addRow("%s", Pages()[p].title) << p;
    }
    void pagesHoldOnlyTheirControls()
    {
        QFETCH(int, page);
        const inventory::Page &listed = Pages()[page];
        QSet<QString> names;
        int widgets = 0;
        for (const auto &row : listed.controls) {
            names.insert(row.name);
            // Members of a set share one name, so the names alone cannot tell how many widgets to
            // expect.
            widgets += row.first >= 0 ? row.last - row.first + 1 : 1;
        }
        int found = 0;
        // The search goes down through nested panels too. Unnamed widgets and Qt's own inner ones,
        // whose names start with "qt_", are left out.
        for (QWidget *child : m_window->PagePanelGroups()->widget(listed.panel)->findChildren<QWidget *>()) {
            if (child->objectName().isEmpty() || child->objectName().startsWith("qt_"))
                continue;
            QVERIFY2(names.contains(child->objectName()), qPrintable(child->objectName()));
            ++found;
        }
        // The total catches a surplus widget that bears a listed name, which the name check lets
        // through.
        QCOMPARE(found, widgets);
    }

    // The panels of record forms have nine panels and show the empty one.
    void formPanelsShowTheirEmptyPanel_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("System") << "PagePanelSystem";
        QTest::newRow("Channels") << "PagePanelChannels";
        QTest::newRow("Policy") << "PagePanelPolicy";
    }
    void formPanelsShowTheirEmptyPanel()
    {
        QFETCH(QString, name);
        auto *forms = m_window->PagePanelGroups()->findChild<platform::PagePanel *>(name);
        QVERIFY(forms);
        QCOMPARE(forms->PageCount(), 9);
        QCOMPARE(forms->Value(), 0);
        QVERIFY(forms->widget(0)->findChildren<QWidget *>().isEmpty());
        // Panel 0 must be empty and panels 1 to 8 must each hold at least one widget.
        for (int panel = 1; panel < 9; ++panel)
            QVERIFY2(!forms->widget(panel)->findChildren<QWidget *>().isEmpty(), qPrintable(QString::number(panel)));
    }

private:
    WindowMain *m_window = nullptr;
};

QTEST_MAIN(TestPageInventory)
#include "tst_pageinventory.moc"
