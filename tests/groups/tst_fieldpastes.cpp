// How a page field takes a paste: by one rule and one beep whichever way the
// paste comes.
#include "tests/groups/GroupsFixture.h"

#include "corvane/shell/WindowMain.h"
#include "platform/MessageBox.h"
#include "tests/support/FormProbes.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QtTest>

using groupstest::GroupsFixture;

class TestPageFieldPastes : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QGuiApplication::clipboard()->clear(); }

    // A page field takes a paste by one rule whichever way it comes: what
    // fits goes in at the caret, and what the field's limit leaves out is
    // refused with one beep; a paste that just fits sounds nothing.
    void pasteByEveryWay_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<int>("beeps");
        for (const char *way : {"menu", "Ctrl+V", "Shift+Insert", "drop"}) {
            const QString name = QString::fromLatin1(way);
            QTest::newRow(qPrintable(name + ", full field")) << name << 0 << "" << 1;
            QTest::newRow(qPrintable(name + ", room for one")) << name << 1 << "2" << 1;
            QTest::newRow(qPrintable(name + ", room for both")) << name << 2 << "23" << 0;
        }
    }
    void pasteByEveryWay()
    {
        QFETCH(QString, way);
        QFETCH(int, room);
        QFETCH(QString, taken);
        QFETCH(int, beeps);
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        fixture.loadSample();
        fixture.clickPageButton(0);
        QLineEdit *name = window->TFSMUsersEditName();
        QVERIFY(name->isEnabled());
        QVERIFY(name->maxLength() > 2);
        const QString before(name->maxLength() - room, QLatin1Char('a'));
        name->setText(before);
        name->setFocus();
        name->setCursorPosition(1);
        QGuiApplication::clipboard()->setText(QStringLiteral("23"));
        const int beepsBefore = platform::BeepCount();

        if (way == QLatin1String("menu"))
            QVERIFY(testsupport::PasteFromMenu(name));
        else if (way == QLatin1String("Ctrl+V"))
            QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        else if (way == QLatin1String("Shift+Insert"))
            QTest::keyClick(name, Qt::Key_Insert, Qt::ShiftModifier);
        else
            QVERIFY(testsupport::DropText(name, QStringLiteral("23")));

        // A drop goes in where it is dropped, at the end.
        const int at = way == QLatin1String("drop") ? int(before.size()) : 1;
        QCOMPARE(name->text(), before.left(at) + taken + before.mid(at));
        QCOMPARE(platform::BeepCount() - beepsBefore, beeps);
    }

    // A read-only page field (the Policy record's ID) takes no paste from
    // the keyboard: its text stays as it was and nothing sounds.
    void pasteKeysInAReadOnlyField_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier);
        QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << int(Qt::ShiftModifier);
    }
    void pasteKeysInAReadOnlyField()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        fixture.loadSample();
        fixture.clickPageButton(6);
        QLineEdit *id = window->TFPolicyUsersEditID();
        QVERIFY(id->isReadOnly());
        const QString before = QStringLiteral("P001");
        id->setText(before);
        id->setFocus();
        id->setCursorPosition(1);
        QGuiApplication::clipboard()->setText(QStringLiteral("23"));
        const int beepsBefore = platform::BeepCount();

        QTest::keyClick(id, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        QCOMPARE(id->text(), before);
        QCOMPARE(platform::BeepCount() - beepsBefore, 0);
    }
};

GROUPS_TEST(TestPageFieldPastes)
#include "tst_fieldpastes.moc"
