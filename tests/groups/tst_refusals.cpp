// What the main window refuses while the device still answers another
// exchange on the serial port: each refusal beeps once and says why where
// the user looks.
#include "tests/groups/GroupsFixture.h"
#include "tests/support/LocalDevice.h"
#include "tests/support/PressProbe.h"

#include "corvane/device/DeviceCommand.h"
#include "corvane/pages/common/PageTable.h"
#include "corvane/pages/smusers/ModuleSMUsers.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/PagePanel.h"
#include "tools/devsim/DeviceSimulator.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using groupstest::GroupsFixture;
using platform::MessageBox;

class TestPressRefusals : public QObject {
    Q_OBJECT
private slots:
    // While a record write waits for the device's answer, a page switch, a
    // read of the page on show (Shift+click), an emptying of the page and a
    // deletion of the record on show are refused at the press: nothing is
    // asked or sent, one beep sounds, and the prompt line says why instead
    // of the pressed button's own text, which comes back when the write has
    // ended.
    void pressWhileARecordIsWritten_data()
    {
        QTest::addColumn<QString>("press");
        QTest::newRow("page switch") << "page switch";
        QTest::newRow("page read") << "page read";
        QTest::newRow("page emptying") << "page emptying";
        QTest::newRow("record deletion") << "record deletion";
    }
    void pressWhileARecordIsWritten()
    {
        QFETCH(QString, press);
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        fixture.loadSample();
        fixture.clickPageButton(0);
        devsim::DeviceSimulator *device = fixture.startDevice();
        QVERIFY(device);
        device->addFault(testsupport::SlowAnswer(QStringLiteral("at#write"), 2));
        platform::ImageCanvas *control = press == QLatin1String("page switch") ? window->CanvasToolbarGroups(1)
            : press == QLatin1String("page read")                             ? window->CanvasToolbarGroups(0)
            : press == QLatin1String("page emptying")                         ? window->CanvasButtonGroupSMUsers(1)
                                                                              : window->CanvasEditSMUsers(1);
        const Qt::KeyboardModifiers modifiers =
            press == QLatin1String("page read") ? Qt::ShiftModifier : Qt::NoModifier;
        window->TFSMUsersEditName()->setText(QStringLiteral("Annie"));

        testsupport::PressWhenReady probe([] { return MainModule::DeviceExchangeUnderWay(); }, control,
                                          window->LabelMainPrompt(), modifiers);
        device->clearReceived();
        MessageBox::setNextAnswer(MessageBox::Yes);
        ModuleSMUsers::WriteSMUsersRecord(false);

        QVERIFY(probe.pressed);
        QVERIFY(!probe.ownPrompt.isEmpty());
        QCOMPARE(probe.questions, 0);
        QCOMPARE(probe.beeps, 1);
        QCOMPARE(probe.promptAfterPress, ModuleDynamicConstant::KInfoDeviceStillAnsweringTryLater(MainModule::Language));
        QCOMPARE(window->LabelMainPrompt()->text(), probe.ownPrompt);
        QCOMPARE(device->receivedCommands(), QStringList{"at#write=\"S001,Annie,+391111\""});
        QCOMPARE(window->PagePanelGroups()->Value(), 0);
        QCOMPARE(groupstest::IdsAndNames(window->SMUsersListbox()).mid(0, 2),
                 (QStringList{"S001|Annie", "S002|Bruno"}));
    }

    // Two refusals within one write: each beeps and shows the note, and when
    // the write has ended the prompt line shows what it would show now, not
    // the note and not a text the pointer has since left: the text of the
    // button the pointer rests on, or the default prompt when it has moved
    // off the buttons.
    void twoRefusalsInOneWrite_data()
    {
        QTest::addColumn<QString>("second");
        QTest::newRow("same button again") << "same button again";
        QTest::newRow("close with the pointer still there") << "close";
        QTest::newRow("pointer off the buttons, then close") << "leave and close";
        QTest::newRow("pointer to another button, Shift+click there") << "other button";
    }
    void twoRefusalsInOneWrite()
    {
        QFETCH(QString, second);
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        fixture.loadSample();
        // The page on show named by the pointer's entry: the default prompt.
        groupstest::Enter(window->CanvasToolbarGroups(0));
        fixture.clickPageButton(0);
        groupstest::Leave(window->CanvasToolbarGroups(0));
        QCOMPARE(MainModule::DefaultPromptText, pages::PageButtonPrompt(0));
        devsim::DeviceSimulator *device = fixture.startDevice();
        QVERIFY(device);
        device->addFault(testsupport::SlowAnswer(QStringLiteral("at#write"), 2));
        platform::ImageCanvas *forwarding = window->CanvasToolbarGroups(8);
        platform::ImageCanvas *schedule = window->CanvasToolbarGroups(9);
        QLabel *prompt = window->LabelMainPrompt();
        window->TFSMUsersEditName()->setText(QStringLiteral("Annie"));

        QString expected;
        QString promptAfterSecond;
        int secondBeeps = -1;
        bool closed = true;
        testsupport::PressWhenReady probe(
            [] { return MainModule::DeviceExchangeUnderWay(); }, forwarding, prompt, Qt::NoModifier, [&] {
                const int beepsBefore = platform::BeepCount();
                if (second == QLatin1String("same button again")) {
                    groupstest::Enter(forwarding);
                    groupstest::Click(forwarding);
                    expected = pages::PageButtonPrompt(8);
                } else if (second == QLatin1String("close")) {
                    closed = window->close();
                    expected = pages::PageButtonPrompt(8);
                } else if (second == QLatin1String("leave and close")) {
                    groupstest::Leave(forwarding);
                    closed = window->close();
                    expected = MainModule::DefaultPromptText;
                } else {
                    groupstest::Leave(forwarding);
                    groupstest::Enter(schedule);
                    groupstest::Click(schedule, Qt::ShiftModifier);
                    expected = pages::PageButtonPrompt(9);
                }
                secondBeeps = platform::BeepCount() - beepsBefore;
                promptAfterSecond = prompt->text();
            });
        device->clearReceived();
        MessageBox::setNextAnswer(MessageBox::Yes);
        ModuleSMUsers::WriteSMUsersRecord(false);

        QVERIFY(probe.pressed);
        QCOMPARE(probe.ownPrompt, pages::PageButtonPrompt(8));
        QCOMPARE(probe.beeps, 1);
        QCOMPARE(probe.promptAfterPress, ModuleDynamicConstant::KInfoDeviceStillAnsweringTryLater(MainModule::Language));
        QCOMPARE(secondBeeps, 1);
        QCOMPARE(promptAfterSecond, second.contains(QLatin1String("close"))
                     ? ModuleDynamicConstant::KInfoDeviceStillAnswering(MainModule::Language)
                     : ModuleDynamicConstant::KInfoDeviceStillAnsweringTryLater(MainModule::Language));
        QVERIFY(!closed || !second.contains(QLatin1String("close")));
        QVERIFY(!expected.isEmpty());
        QCOMPARE(prompt->text(), expected);
        QCOMPARE(device->receivedCommands(), QStringList{"at#write=\"S001,Annie,+391111\""});
        QCOMPARE(window->PagePanelGroups()->Value(), 0);
    }
};

GROUPS_TEST(TestPressRefusals)
#include "tst_refusals.moc"
