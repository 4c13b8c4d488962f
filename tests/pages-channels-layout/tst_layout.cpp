// The Channels page's forms through the widgets: where the controls stand
// and how they start, the tab order, the relay-output, battery and
// temperature and geofence editors, and the forms' checks before a write.
#include "tests/pages-channels/ChannelsFixture.h"

#include "platform/ImageCanvas.h"
#include "platform/PictureCache.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>

using namespace channelstest;

namespace {

// Where a control of a channel form stands in the window's design.
QRect DesignPlace(const QWidget *control)
{
    const QPoint onPanel = control->mapTo(W()->PagePanelChannels(), QPoint(0, 0));
    return QRect(onPanel + QPoint(318, 128), control->size());
}

// The next control that Tab reaches from the control.
QWidget *NextTabStop(QWidget *control)
{
    QWidget *next = control->nextInFocusChain();
    while (next != control && (next->focusPolicy() & Qt::TabFocus) == 0)
        next = next->nextInFocusChain();
    return next;
}

int PageOf(const QWidget *control)
{
    for (int page = 0; page < W()->PagePanelChannels()->PageCount(); ++page) {
        if (W()->PagePanelChannels()->widget(page)->isAncestorOf(control))
            return page;
    }
    return -1;
}

} // namespace

class TestChannelsLayout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        platform::PictureCache::SetFolder(QStringLiteral(IMAGES_FOLDER));
        OpenWindow();
        // The page area at its design size, as the window gives it.
        W()->PagePanelGroups()->resize(774, 456);
        QCOMPARE(W()->PagePanelChannels()->size(), QSize(462, 403));
    }
    void init()
    {
        Reset();
        MainModule::RowEditPending = false;
        MainModule::PreviousComboText.clear();
    }

    void places_data()
    {
        QTest::addColumn<QWidget *>("control");
        QTest::addColumn<int>("page");
        QTest::addColumn<QRect>("place");
        OpenWindow();
        QTest::newRow("digital seconds") << (QWidget *)W()->ComboChannelsDigitalInputsEditTime(2) << 1 << QRect(694, 186, 80, 22);
        QTest::newRow("digital audio on opening") << (QWidget *)W()->ComboChannelsDigitalInputsEditAudioOpn() << 1 << QRect(523, 214, 80, 22);
        QTest::newRow("analog NTC") << (QWidget *)W()->RBChannelsAnalogInputsEnable(2) << 2 << QRect(500, 130, 120, 22);
        QTest::newRow("analog high threshold") << (QWidget *)W()->TFChannelsAnalogInputsEditThrA() << 2 << QRect(523, 298, 80, 22);
        QTest::newRow("counter ENABLE") << (QWidget *)W()->RBChannelsCounterInputsEnable(1) << 3 << QRect(425, 130, 165, 22);
        QTest::newRow("time threshold") << (QWidget *)W()->TFChannelsTimeCountersEditThr() << 4 << QRect(523, 214, 80, 22);
        QTest::newRow("pulse self reset") << (QWidget *)W()->CBChannelsPulseCountersEditAuto() << 5 << QRect(568, 270, 16, 22);
        QTest::newRow("relay local control") << (QWidget *)W()->ComboChannelsDigitalOutputsLocal() << 6 << QRect(455, 242, 320, 22);
        QTest::newRow("battery high threshold") << (QWidget *)W()->TFChannelsBattTempEditThrA() << 7 << QRect(609, 270, 80, 22);
        QTest::newRow("geofence audio") << (QWidget *)W()->ComboChannelsGeofenceEditAudio() << 8 << QRect(695, 270, 80, 22);
        QTest::newRow("geofence description") << (QWidget *)W()->LblChannelsGeofenceDescription() << 8 << QRect(330, 326, 440, 194);
    }
    void places()
    {
        QFETCH(QWidget *, control);
        QFETCH(int, page);
        QFETCH(QRect, place);
        QCOMPARE(PageOf(control), page);
        QCOMPARE(DesignPlace(control), place);
    }

    void startingState()
    {
        // Page 0, the one shown first, holds nothing.
        QCOMPARE(W()->PagePanelChannels()->PageCount(), 9);
        QVERIFY(W()->PagePanelChannels()->widget(0)->findChildren<QWidget *>().isEmpty());
        for (auto enable : {&WindowMain::RBChannelsDigitalOutputsEnable, &WindowMain::RBChannelsBattTempEnable,
                            &WindowMain::RBChannelsPulseCountersEnable, &WindowMain::RBChannelsTimeCountersEnable}) {
            QVERIFY((W()->*enable)(0)->isChecked());
            QVERIFY(!(W()->*enable)(1)->isChecked());
        }
        QVERIFY(!W()->TFChannelsDigitalOutputsEditName()->isEnabled());
        QVERIFY(!W()->CBChannelsDigitalOutputsEditRemote()->isEnabled());
        QVERIFY(W()->CBChannelsDigitalOutputsEditRemote()->isChecked());
        QVERIFY(!W()->CBChannelsDigitalOutputsEditRitentive()->isChecked());
        // The geofence form is never switched off.
        QVERIFY(W()->CBChannelsGeofenceEditMCC()->isEnabled());
        QVERIFY(W()->TFChannelsGeofenceEditTrace()->isEnabled());
        QVERIFY(W()->ComboChannelsGeofenceEditAudio()->isEnabled());
        // Limits, and no sample text once the forms opened.
        QCOMPARE(W()->TFChannelsDigitalOutputsEditName()->maxLength(), 20);
        QCOMPARE(W()->TFChannelsBattTempUsersEditTrace()->maxLength(), 25);
        QCOMPARE(W()->TFChannelsPulseCountersEditThrB()->maxLength(), 4);
        QCOMPARE(W()->TFChannelsTimeCountersEditThr()->maxLength(), 6);
        QVERIFY(W()->TFChannelsBattTempEditUnit()->isReadOnly());
        QVERIFY(W()->TFChannelsDigitalInputsEditID()->isHidden());
        QCOMPARE(W()->LblChannelsTimeCountersEditThrTunit()->text(), QString("Reset"));
        QVERIFY(W()->LblChannelsTimeCountersEditThrTunit()->isHidden());
        QCOMPARE(W()->TFChannelsAnalogInputsEditTop()->toolTip(), QString("0...99999"));
        QCOMPARE(W()->RBChannelsAnalogInputsEnable(2)->text(), QString("NTC"));
        QCOMPARE(W()->LblChannelsIndex()->text().left(1), QString("H"));
    }

    void outputsTabOrder()
    {
        const QList<QWidget *> order{W()->RBChannelsDigitalOutputsEnable(1), W()->RBChannelsDigitalOutputsEnable(0),
                                     W()->TFChannelsDigitalOutputsEditName(),
                                     W()->CBChannelsDigitalOutputsEditRitentive(),
                                     W()->CBChannelsDigitalOutputsEditRemote(),
                                     W()->ComboChannelsDigitalOutputsEditAudioCls(),
                                     W()->ComboChannelsDigitalOutputsEditAudioOpn(),
                                     W()->ComboChannelsDigitalOutputsLocal(), W()->TFChannelsDigitalOutputsEditTrace()};
        for (int i = 1; i < order.size(); ++i)
            QCOMPARE(NextTabStop(order[i - 1]), order[i]);
        QCOMPARE(NextTabStop(W()->ComboChannelsPulseCountersEditPPM()), W()->TFChannelsPulseCountersEditThrB());
        // The pulse unit field is passed over by Tab.
        QVERIFY((W()->TFChannelsPulseCountersEditUnit()->focusPolicy() & Qt::TabFocus) == 0);
    }

    void rightEdgeFieldsWiden()
    {
        platform::PagePanel *panel = W()->PagePanelChannels();
        panel->SetValue(6);
        const QSize before = panel->size();
        const int trace = W()->TFChannelsDigitalOutputsEditTrace()->width();
        const int audio = W()->ComboChannelsDigitalOutputsEditAudioOpn()->width();
        panel->resize(before.width() + 40, before.height());
        QCOMPARE(W()->TFChannelsDigitalOutputsEditTrace()->width(), trace + 40);
        QCOMPARE(W()->ComboChannelsDigitalOutputsEditAudioOpn()->width(), audio);
        panel->resize(before);
        panel->SetValue(0);
    }

    void localControlRowsKeepTheirMark()
    {
        QComboBox *local = W()->ComboChannelsDigitalOutputsLocal();
        W()->ComboChannelsDigitalOutputsLocal_Open(local);
        QCOMPARE(local->count(), 15);
        QVERIFY(local->itemText(1).contains("<x>"));
        QCOMPARE(local->itemText(0), QString("DISABLE"));
    }

    void outputEnableSwitchesTheFields()
    {
        W()->RBChannelsDigitalOutputsEnable(1)->setChecked(true);
        QVERIFY(W()->TFChannelsDigitalOutputsEditName()->isEnabled());
        QVERIFY(W()->ComboChannelsDigitalOutputsLocal()->isEnabled());
        QVERIFY(W()->CBChannelsDigitalOutputsEditRemote()->isEnabled());
        QVERIFY(MainModule::RowEditPending);
        W()->TFChannelsDigitalOutputsEditName()->setText("pump");
        W()->RBChannelsDigitalOutputsEnable(0)->setChecked(true);
        QVERIFY(!W()->TFChannelsDigitalOutputsEditTrace()->isEnabled());
        QCOMPARE(W()->TFChannelsDigitalOutputsEditName()->text(), QString("pump"));

        W()->RBChannelsBattTempEnable(1)->setChecked(true);
        QVERIFY(W()->TFChannelsBattTempEditUnit()->isEnabled());
        QVERIFY(W()->ComboChannelsBattTempEditTime(2)->isEnabled());
        W()->RBChannelsBattTempEnable(0)->setChecked(true);
        QVERIFY(!W()->TFChannelsBattTempEditThrA()->isEnabled());
    }

    void popupMarksOnlyARealChange()
    {
        W()->RBChannelsDigitalOutputsEnable(1)->setChecked(true);
        MainModule::RowEditPending = false;
        QComboBox *audio = W()->ComboChannelsDigitalOutputsEditAudioCls();
        audio->setCurrentIndex(0);
        // No text remembered: no mark.
        audio->setCurrentIndex(1);
        QVERIFY(!MainModule::RowEditPending);
        W()->ComboChannelsDigitalOutputsEditAudioCls_GotFocus(audio);
        audio->setCurrentIndex(1);
        QVERIFY(!MainModule::RowEditPending);
        audio->setCurrentIndex(2);
        QVERIFY(MainModule::RowEditPending);
        W()->RBChannelsDigitalOutputsEnable(0)->setChecked(true);
    }

    void batteryTimeSecondsRow()
    {
        QComboBox *hours = W()->ComboChannelsBattTempEditTime(0);
        QComboBox *seconds = W()->ComboChannelsBattTempEditTime(2);
        for (int i = 0; i < 3; ++i)
            W()->ComboChannelsBattTempEditTime_Open(W()->ComboChannelsBattTempEditTime(i));
        QCOMPARE(seconds->count(), 59);
        QCOMPARE(seconds->currentIndex(), 2); // 3 s
        W()->RBChannelsBattTempEnable(1)->setChecked(true);
        hours->setCurrentIndex(2);
        QCOMPARE(seconds->count(), 60);
        QCOMPARE(seconds->currentIndex(), 3); // still 3 s
        hours->setCurrentIndex(0);
        QCOMPARE(seconds->count(), 59);
        QCOMPARE(seconds->currentIndex(), 2);
        W()->RBChannelsBattTempEnable(0)->setChecked(true);
    }

    void batteryThresholdRefusedOnLeaving()
    {
        QLineEdit *low = W()->TFChannelsBattTempEditThrB();
        W()->LblChannelsIndex()->setText("H010");
        low->setText("3a99");
        platform::ResetBeepCount();
        W()->TFChannelsBattTempEditThrB_LostFocus(low);
        QCOMPARE(low->text(), QString("399"));
        QCOMPARE(platform::BeepCount(), 1);
        low->setText("3200");
        W()->TFChannelsBattTempEditThrB_LostFocus(low);
        QCOMPARE(platform::BeepCount(), 1);
        low->clear();
    }

    void unitFieldOffersOnlyCopy()
    {
        QLineEdit *unit = W()->TFChannelsBattTempEditUnit();
        unit->setEnabled(true);
        unit->setText("mV");
        QMenu menu;
        QVERIFY(W()->TFChannelsBattTempEditUnit_ConstructContextualMenu(unit, &menu, 0, 0));
        QVERIFY(menu.actions().isEmpty());
        unit->selectAll();
        QVERIFY(W()->TFChannelsBattTempEditUnit_ConstructContextualMenu(unit, &menu, 0, 0));
        QCOMPARE(menu.actions().size(), 1);
        QCOMPARE(menu.actions().at(0)->data().toString(), QString("Copy"));
        W()->TFChannelsBattTempEditUnit_ContextualMenuAction(unit, menu.actions().at(0));
        QCOMPARE(QApplication::clipboard()->text(), QString("mV"));
        QVERIFY(!MainModule::RowEditPending);
        unit->setEnabled(false);
        QMenu none;
        QVERIFY(!W()->TFChannelsBattTempEditUnit_ConstructContextualMenu(unit, &none, 0, 0));
    }

    void geofenceMarksEdits()
    {
        QVERIFY(!W()->TFChannelsGeofenceEditName_KeyDown(W()->TFChannelsGeofenceEditName(), "a"));
        QVERIFY(W()->TFChannelsGeofenceEditName_KeyDown(W()->TFChannelsGeofenceEditName(), ","));
        QVERIFY(W()->TFChannelsGeofenceEditTrace_KeyDown(W()->TFChannelsGeofenceEditTrace(), "~"));
        W()->CBChannelsGeofenceEditLAC()->setChecked(!W()->CBChannelsGeofenceEditLAC()->isChecked());
        QVERIFY(MainModule::RowEditPending);
        MainModule::RowEditPending = false;
        W()->TFChannelsGeofenceEditTrace()->setText(QString("GEO") + QChar(7) + "FENCE");
        QVERIFY(MainModule::RowEditPending);
        W()->TFChannelsGeofenceEditTrace_LostFocus(W()->TFChannelsGeofenceEditTrace());
        QCOMPARE(W()->TFChannelsGeofenceEditTrace()->text(), QString("GEOFENCE"));
        W()->TFChannelsGeofenceEditTrace()->clear();
    }

    void recordIdFieldOffersCopyOnly()
    {
        QLineEdit *id = W()->TFChannelsGeofenceEditID();
        id->setText("H020");
        id->selectAll();
        QVERIFY(!W()->TFChannelsGeofenceEditID_KeyDown(id, "x"));
        QMenu menu;
        QVERIFY(W()->TFChannelsGeofenceEditID_ConstructContextualMenu(id, &menu, 0, 0));
        QCOMPARE(menu.actions().size(), 1);
        W()->TFChannelsGeofenceEditID_Open(id);
        QVERIFY(id->text().isEmpty());
    }

    void descriptionsUseLineFeeds()
    {
        QLabel *label = W()->LblChannelsGeofenceDescription();
        W()->LblChannelsGeofenceDescription_Open(label);
        QVERIFY(!label->text().isEmpty());
        QVERIFY(!label->text().contains('\r'));
    }

    // The checks before a write, through the forms.
    void checksThroughTheForms()
    {
        W()->LblChannelsIndex()->setText("H013");
        W()->TFChannelsBattTempEditName()->setText("TEMP");
        W()->TFChannelsBattTempUsersEditTrace()->clear();
        W()->TFChannelsBattTempEditThrB()->setText("-05");
        W()->TFChannelsBattTempEditThrA()->setText("86");
        platform::ResetBeepCount();
        QVERIFY(!ModuleChannels::ValidateEditChannelsBattTemp());
        QCOMPARE(platform::BeepCount(), 1);
        // The low threshold checked before stays rewritten.
        QCOMPARE(W()->TFChannelsBattTempEditThrB()->text(), QString("-5"));
        W()->TFChannelsBattTempEditThrA()->setText("85");
        QVERIFY(ModuleChannels::ValidateEditChannelsBattTemp());

        // Relay outputs: the name is held to the rule, the trace is not.
        W()->TFChannelsDigitalOutputsEditName()->setText("A,B");
        W()->TFChannelsDigitalOutputsEditTrace()->setText("C,\"D\"");
        QVERIFY(!ModuleChannels::ValidateEditChannelsDigitalOutputs());
        W()->TFChannelsDigitalOutputsEditName()->setText("AB");
        QVERIFY(ModuleChannels::ValidateEditChannelsDigitalOutputs());

        // A field the model lacks is not looked at.
        W()->TFChannelsDigitalInputsEditName()->setText("A,B");
        W()->TFChannelsDigitalInputsEditName()->hide();
        W()->TFChannelsDigitalInputsUsersEditTrace()->clear();
        QVERIFY(ModuleChannels::ValidateEditChannelsDigitalInputs());
        W()->TFChannelsDigitalInputsEditName()->show();
        QVERIFY(!ModuleChannels::ValidateEditChannelsDigitalInputs());
        W()->TFChannelsDigitalInputsEditName()->clear();

        // Analog: the range follows the mode; an empty top becomes 10.
        W()->TFChannelsAnalogInputsEditName()->clear();
        W()->TFChannelsAnalogInputsEditTrace()->clear();
        W()->TFChannelsAnalogInputsEditTop()->clear();
        W()->RBChannelsAnalogInputsEnable(2)->setChecked(true);
        W()->RBChannelsAnalogInputsNTC(1)->setChecked(true);
        W()->TFChannelsAnalogInputsEditThrB()->setText("140");
        W()->TFChannelsAnalogInputsEditThrA()->setText("");
        QVERIFY(ModuleChannels::ValidateEditChannelsAnalogInputs());
        QCOMPARE(W()->TFChannelsAnalogInputsEditTop()->text(), QString("10"));
        W()->RBChannelsAnalogInputsNTC(0)->setChecked(true);
        QVERIFY(!ModuleChannels::ValidateEditChannelsAnalogInputs());
        W()->RBChannelsAnalogInputsEnable(0)->setChecked(true);
        W()->TFChannelsAnalogInputsEditThrB()->setText("-1");
        QVERIFY(!ModuleChannels::ValidateEditChannelsAnalogInputs());
        W()->TFChannelsAnalogInputsEditThrB()->clear();

        // Pulse counters: the name is reported before a bad threshold.
        W()->TFChannelsPulseCountersEditName()->setText("P\"1");
        W()->TFChannelsPulseCountersEditThrB()->setText("3001");
        QVERIFY(!ModuleChannels::ValidateEditChannelsPulseCounters());
        QCOMPARE(W()->TFChannelsPulseCountersEditThrB()->text(), QString("3001"));
        QCOMPARE(W()->TFChannelsPulseCountersEditName()->selectedText(), QString("P\"1"));
        W()->TFChannelsPulseCountersEditName()->clear();
        W()->TFChannelsPulseCountersEditThrB()->clear();
    }
};

QTEST_MAIN(TestChannelsLayout)
#include "tst_layout.moc"
