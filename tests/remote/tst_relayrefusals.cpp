// What the pages refuse while a record write waits for the relay's answer:
// each press beeps once and the prompt line says why.
#include "corvane/pages/smusers/ModuleSMUsers.h"
#include "corvane/records/MainModule.h"
#include "corvane/remote/RelayClient.h"
#include "corvane/remote/RelayCommand.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/PagePanel.h"
#include "tests/remote/RemoteFixture.h"
#include "tests/remote/RemoteTests.h"
#include "tests/support/PressProbe.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using platform::MessageBox;
using testsupport::FakeRelay;

class TestRelayRefusals : public QObject {
    Q_OBJECT
private slots:
    // While a record write waits for the relay's answer, the trash button
    // of the page, a page switch and an emptying of the page are refused at
    // the press: no "Are You Sure?", nothing sent, one beep, and the prompt
    // line says why instead of the button's own text, which comes back once
    // the write has ended. The record stays.
    void pressWhileTheRelayAnswers_data()
    {
        QTest::addColumn<QString>("press");
        QTest::newRow("record deletion") << "record deletion";
        QTest::newRow("page switch") << "page switch";
        QTest::newRow("page emptying") << "page emptying";
    }
    void pressWhileTheRelayAnswers()
    {
        QFETCH(QString, press);
        const QString relayId = QStringLiteral("4455667");
        const QString password = QStringLiteral("5827");
        RemoteFixture fixture;
        WindowMain *window = fixture.window();
        fixture.relay.addDevice(relayId, password, "Orvel\rS001,Anna,+391111");
        fixture.openInFileMode(QStringLiteral("Orvel"),
                               QStringLiteral("S001,Anna,+391111\rS002,Bruno,+392222\rU001,Dario\r"));
        QVERIFY(RelayLogin(relayId, password).startsWith(QLatin1String("Orvel")));
        MainModule::ConnectionMode = 3;
        MainModule::FirmwareVersion = QStringLiteral("5.00");
        QTest::mouseClick(window->CanvasToolbarGroups(0), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(window->PagePanelGroups()->Value(), 0);
        platform::ImageCanvas *control = window->CanvasButtonGroupSMUsers(1);
        if (press == QLatin1String("record deletion"))
            control = window->CanvasEditSMUsers(1);
        else if (press == QLatin1String("page switch"))
            control = window->CanvasToolbarGroups(1);
        fixture.relay.setFault(FakeRelay::Fault::CommandSilent);
        window->TFSMUsersEditName()->setText(QStringLiteral("Annie"));

        // Once the relay has the write and the program waits for its answer;
        // the write need not wait out the relay's time then: the link goes.
        testsupport::PressWhenReady probe(
            [&] { return RelayCommandUnderWay() && !fixture.relay.commands.isEmpty(); }, control,
            window->LabelMainPrompt(), Qt::NoModifier, [&] { fixture.relay.dropConnections(); });
        MessageBox::setNextAnswer(MessageBox::Yes);
        ModuleSMUsers::WriteSMUsersRecord(false);

        QVERIFY(probe.pressed);
        QVERIFY(!probe.ownPrompt.isEmpty());
        QCOMPARE(probe.questions, 0);
        QCOMPARE(probe.beeps, 1);
        QCOMPARE(probe.promptAfterPress, ModuleDynamicConstant::KInfoDeviceStillAnsweringTryLater(MainModule::Language));
        QCOMPARE(window->LabelMainPrompt()->text(), probe.ownPrompt);
        QCOMPARE(fixture.relay.commands, QList<QByteArray>{"write=\"S001,Annie,+391111\""});
        QCOMPARE(window->PagePanelGroups()->Value(), 0);
        const platform::ListBox *list = window->SMUsersListbox();
        QCOMPARE(list->Cell(0, 1), QStringLiteral("Anna"));
        QCOMPARE(list->Cell(1, 1), QStringLiteral("Bruno"));
    }
};

REMOTE_TEST(TestRelayRefusals)
#include "tst_relayrefusals.moc"
