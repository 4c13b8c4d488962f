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
#include <QScopeGuard>

using namespace channelstest;

namespace {

// Where a control of a channel form stands in the window's design.
QRect DesignPlace(const QWidget *control)
{
    // The control's corner is mapped through its parents to the page panel, and the fixed offset
    // then turns it into window coordinates. The digital seconds popup expected at (694, 186)
    // therefore stands at (376, 58) on the panel.
    const QPoint onPanel = control->mapTo(W()->PagePanelChannels(), QPoint(0, 0));
    return QRect(onPanel + QPoint(318, 128), control->size());
}

// The next control that Tab reaches from the control.
QWidget *NextTabStop(QWidget *control)
{
    // Qt's focus chain is a closed ring, so the walk ends at the latest back at the control, which
    // is then returned as its own successor.
    QWidget *next = control->nextInFocusChain();
    // Only the focus policy is looked at. Disabled controls count as stops too, so a form's order
    // can be checked while the form is switched off.
    while (next != control && (next->focusPolicy() & Qt::TabFocus) == 0)
        next = next->nextInFocusChain();
    return next;
}

// Fills the row of the record from the given column on.
void SetCells(const QString &id, int first, const QStringList &cells)
{
    // The row is looked up by ID on each call. SetCells(id, 7, {low, high}) fills columns 7 and 8.
    const int row = RowOf(id);
    for (int i = 0; i < cells.size(); ++i)
        List()->SetCell(row, first + i, cells.at(i));
}

// Confirms the shown record by the edit toolbar's confirm button; false when
// the button does not respond.
bool Confirm()
{
    platform::ImageCanvas *confirm = W()->CanvasEditChannels(2);
    // The question comes up inside the handlers called below, so its answer has to be in place
    // before the press.
    platform::MessageBox::setNextAnswer(platform::MessageBox::Yes);
    if (!W()->CanvasEditChannels_MouseDown(confirm, 1, 1))
        return false;
    W()->CanvasEditChannels_MouseUp(confirm, 1, 1);
    return true;
}

// Types text into field of record id's form and confirms it: a text that
// passes is asked about and lands in the record's column; a refused one
// beeps, keeps the focus with its text selected and leaves the record as it
// was. The field lets go with its stored text afterwards.
void confirmField(QLineEdit *field, const QString &id, int column, const QString &text, bool passes)
{
    // Read before the field is touched: it is both the value a refused write must leave in the
    // column and the text the field gets back at the end.
    const QString stored = List()->Cell(RowOf(id), column);
    // setText cuts at the field's maxLength, so a text tried here has to fit: "3001" just fits the
    // four characters of the low pulse threshold.
    field->setText(text);
    // A failed QVERIFY or QCOMPARE returns at once, so the cleanup hangs on a guard that runs on
    // each way out. The stored text goes back before the focus moves; otherwise a check on leaving
    // would meet the refused text and could hold the focus. Such a return leaves only this helper,
    // which is why callers make it their last step.
    const auto letGo = qScopeGuard([field, stored] {
        field->setText(stored);
        List()->setFocus();
    });
    // Reset right before the confirmation, so that beeps from showing the record or setting the
    // text do not count.
    platform::ResetBeepCount();
    QVERIFY(Confirm());
    // Both outcomes beep once, the question in one case and the refused field in the other. Only
    // the list of shown texts tells them apart.
    QCOMPARE(platform::BeepCount(), 1);
    if (passes) {
        QCOMPARE(platform::MessageBox::shownTexts(), QStringList{"Are You Sure?"});
        QCOMPARE(List()->Cell(RowOf(id), column), text);
    } else {
        QCOMPARE(platform::MessageBox::shownTexts(), QStringList());
        QCOMPARE(field->selectedText(), text);
        QCOMPARE(List()->Cell(RowOf(id), column), stored);
    }
}

// A menu item as the field menus tag it.
QAction *Item(const char *tag)
{
    // The window is the parent and owns the item, so callers need not delete it.
    auto *item = new QAction(W());
    item->setData(QString::fromLatin1(tag));
    return item;
}

// Finds the page that holds the control at any depth, or gives -1. A widget is not its own
// ancestor, so a page passed as the control gives -1 too.
int PageOf(const QWidget *control)
{
    for (int page = 0; page < W()->PagePanelChannels()->PageCount(); ++page) {
        if (W()->PagePanelChannels()->widget(page)->isAncestorOf(control))
            return page;
    }
    return -1;
}

} // namespace

// Drives one window, shared by all tests, through its accessors. initTestCase opens it at the
// design size, and init resets records and edit state before each test and each data row. A test
// then typically fills record cells, shows the record, changes the form's controls and reads back
// cells, questions and beeps. Many handlers are called directly instead of through real events.
// Because the window lives on, tests put back what they change in it, such as the panel size or a
// switched-on form.
class TestChannelsLayout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Set before the window opens, so that pictures loaded while opening come from this
        // folder.
        platform::PictureCache::SetFolder(QStringLiteral(IMAGES_FOLDER));
        OpenWindow();
        // The page area at its design size, as the window gives it.
        W()->PagePanelGroups()->resize(774, 456);
        // The positions in places() hold only for this size. A failure in initTestCase keeps Qt
        // Test from running the tests at all, so a wrong size is not reported once per control.
        QCOMPARE(W()->PagePanelChannels()->size(), QSize(462, 403));
    }
    void init()
    {
        Reset();
        // Both values are shared state that outlives a test. A leftover true would satisfy a later
        // check for a marked edit by itself, and a leftover text would make the next popup change
        // count as an edit.
        MainModule::RowEditPending = false;
        MainModule::PreviousComboText.clear();
    }

    void places_data()
    {
        QTest::addColumn<QWidget *>("control");
        QTest::addColumn<int>("page");
        QTest::addColumn<QRect>("place");
        // The rows store widget pointers, so the window has to exist while the table is built. In
        // a normal run initTestCase has already opened it, and this is a repeated call.
        OpenWindow();
        // The casts are needed because a row value must have exactly the column's type, QWidget *,
        // and not that of a derived class.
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
        // The record list's text keeps the platform's own size, not the
        // 12 pixels of the user and System lists.
        QCOMPARE(List()->font().pixelSize(), QApplication::font().pixelSize());
        // A font is sized in pixels or in points, and Qt reports -1 for the unit not in use.
        // Comparing both settles it either way.
        QCOMPARE(List()->font().pointSizeF(), QApplication::font().pointSizeF());
        // Page 0, the one shown first, holds nothing.
        QCOMPARE(W()->PagePanelChannels()->PageCount(), 9);
        QVERIFY(W()->PagePanelChannels()->widget(0)->findChildren<QWidget *>().isEmpty());
        // Pointers to the accessors let one loop body check four forms. Button 0 is the disabled
        // choice and has to be the one checked at the start.
        for (auto enable : {&WindowMain::RBChannelsDigitalOutputsEnable, &WindowMain::RBChannelsBattTempEnable,
                            &WindowMain::RBChannelsPulseCountersEnable, &WindowMain::RBChannelsTimeCountersEnable}) {
            QVERIFY((W()->*enable)(0)->isChecked());
            QVERIFY(!(W()->*enable)(1)->isChecked());
        }
        QVERIFY(!W()->TFChannelsDigitalOutputsEditName()->isEnabled());
        QVERIFY(!W()->CBChannelsDigitalOutputsEditRemote()->isEnabled());
        // The defaults are set even while the form is off: remote is checked although it cannot be
        // clicked yet.
        QVERIFY(W()->CBChannelsDigitalOutputsEditRemote()->isChecked());
        QVERIFY(!W()->CBChannelsDigitalOutputsEditRitentive()->isChecked());
        // The geofence form is never switched off.
        QVERIFY(W()->CBChannelsGeofenceEditMCC()->isEnabled());
        QVERIFY(W()->TFChannelsGeofenceEditTrace()->isEnabled());
        QVERIFY(W()->ComboChannelsGeofenceEditAudio()->isEnabled());
        // Limits, and no sample text once the forms opened.
        QCOMPARE(W()->TFChannelsDigitalOutputsEditName()->maxLength(), 20);
        QCOMPARE(W()->TFChannelsBattTempUsersEditTrace()->maxLength(), 25);
        // The lengths fit the upper ends of the ranges: four characters for 3000, and six for the
        // 999999 of the time counter.
        QCOMPARE(W()->TFChannelsPulseCountersEditThrB()->maxLength(), 4);
        QCOMPARE(W()->TFChannelsTimeCountersEditThr()->maxLength(), 6);
        QVERIFY(W()->TFChannelsBattTempEditUnit()->isReadOnly());
        // isHidden() tells whether the control itself was hidden. isVisible() would be false for
        // anything on a page that is not in front and would prove nothing.
        QVERIFY(W()->TFChannelsDigitalInputsEditID()->isHidden());
        QCOMPARE(W()->LblChannelsTimeCountersEditThrTunit()->text(), QString("Reset"));
        QVERIFY(W()->LblChannelsTimeCountersEditThrTunit()->isHidden());
        QCOMPARE(W()->TFChannelsAnalogInputsEditTop()->toolTip(), QString("0...99999"));
        QCOMPARE(W()->RBChannelsAnalogInputsEnable(2)->text(), QString("NTC"));
        // Only the first letter is compared: the header has to show some record ID, whichever
        // record is current.
        QCOMPARE(W()->LblChannelsIndex()->text().left(1), QString("H"));
    }

    void outputsTabOrder()
    {
        // The enabling button, number 1, comes before the disabling button 0 in the tab order.
        const QList<QWidget *> order{W()->RBChannelsDigitalOutputsEnable(1), W()->RBChannelsDigitalOutputsEnable(0),
                                     W()->TFChannelsDigitalOutputsEditName(),
                                     W()->CBChannelsDigitalOutputsEditRitentive(),
                                     W()->CBChannelsDigitalOutputsEditRemote(),
                                     W()->ComboChannelsDigitalOutputsEditAudioCls(),
                                     W()->ComboChannelsDigitalOutputsEditAudioOpn(),
                                     W()->ComboChannelsDigitalOutputsLocal(), W()->TFChannelsDigitalOutputsEditTrace()};
        // Each control is checked against the one before it, so nine controls give eight steps and
        // a failure points to the first break.
        for (int i = 1; i < order.size(); ++i)
            QCOMPARE(NextTabStop(order[i - 1]), order[i]);
        QCOMPARE(NextTabStop(W()->ComboChannelsPulseCountersEditPPM()), W()->TFChannelsPulseCountersEditThrB());
        // The pulse unit field is passed over by Tab.
        QVERIFY((W()->TFChannelsPulseCountersEditUnit()->focusPolicy() & Qt::TabFocus) == 0);
    }

    void rightEdgeFieldsWiden()
    {
        platform::PagePanel *panel = W()->PagePanelChannels();
        // Page 6 is the relay-output form. It is in front while the panel is resized, since its
        // fields are the ones measured.
        panel->SetValue(6);
        const QSize before = panel->size();
        const int trace = W()->TFChannelsDigitalOutputsEditTrace()->width();
        const int audio = W()->ComboChannelsDigitalOutputsEditAudioOpn()->width();
        // All 40 extra pixels go to the trace field, which follows the right edge; the audio popup
        // keeps its width.
        panel->resize(before.width() + 40, before.height());
        QCOMPARE(W()->TFChannelsDigitalOutputsEditTrace()->width(), trace + 40);
        QCOMPARE(W()->ComboChannelsDigitalOutputsEditAudioOpn()->width(), audio);
        // Later tests use the same window, so the panel returns to its size and to the empty page
        // 0.
        panel->resize(before);
        panel->SetValue(0);
    }

    void localControlRowsKeepTheirMark()
    {
        QComboBox *local = W()->ComboChannelsDigitalOutputsLocal();
        // The Open handler fills the popup, so it has to run before the rows are counted.
        W()->ComboChannelsDigitalOutputsLocal_Open(local);
        QCOMPARE(local->count(), 15);
        // The characters "<x>" have to be in the row's text as they are; text stripped of markup
        // would fail here.
        QVERIFY(local->itemText(1).contains("<x>"));
        QCOMPARE(local->itemText(0), QString("DISABLE"));
    }

    void outputEnableSwitchesTheFields()
    {
        W()->RBChannelsDigitalOutputsEnable(1)->setChecked(true);
        QVERIFY(W()->TFChannelsDigitalOutputsEditName()->isEnabled());
        QVERIFY(W()->ComboChannelsDigitalOutputsLocal()->isEnabled());
        QVERIFY(W()->CBChannelsDigitalOutputsEditRemote()->isEnabled());
        // Choosing another enable button counts as an edit of the record.
        QVERIFY(MainModule::RowEditPending);
        W()->TFChannelsDigitalOutputsEditName()->setText("pump");
        // Switching the form off locks its fields but does not empty them: "pump" is still there
        // afterwards.
        W()->RBChannelsDigitalOutputsEnable(0)->setChecked(true);
        QVERIFY(!W()->TFChannelsDigitalOutputsEditTrace()->isEnabled());
        QCOMPARE(W()->TFChannelsDigitalOutputsEditName()->text(), QString("pump"));

        // The battery form follows the same pattern. Its unit field is enabled along with the rest
        // although it is read-only.
        W()->RBChannelsBattTempEnable(1)->setChecked(true);
        QVERIFY(W()->TFChannelsBattTempEditUnit()->isEnabled());
        QVERIFY(W()->ComboChannelsBattTempEditTime(2)->isEnabled());
        W()->RBChannelsBattTempEnable(0)->setChecked(true);
        QVERIFY(!W()->TFChannelsBattTempEditThrA()->isEnabled());
    }

    void popupMarksOnlyARealChange()
    {
        W()->RBChannelsDigitalOutputsEnable(1)->setChecked(true);
        // Enabling the output has itself marked the record, so the mark is taken back before the
        // popup is tried.
        MainModule::RowEditPending = false;
        QComboBox *audio = W()->ComboChannelsDigitalOutputsEditAudioCls();
        audio->setCurrentIndex(0);
        // No text remembered: no mark.
        audio->setCurrentIndex(1);
        QVERIFY(!MainModule::RowEditPending);
        // Getting the focus remembers the current text, here that of row 1. Choosing row 1 again
        // is no change; row 2 differs from the remembered text and sets the mark.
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
        // Each of the three popups is filled by its Open handler before the row counts mean
        // anything.
        for (int i = 0; i < 3; ++i)
            W()->ComboChannelsBattTempEditTime_Open(W()->ComboChannelsBattTempEditTime(i));
        // With no hours chosen the seconds begin at 1, which gives 59 rows and puts 3 s in row 2.
        QCOMPARE(seconds->count(), 59);
        QCOMPARE(seconds->currentIndex(), 2); // 3 s
        W()->RBChannelsBattTempEnable(1)->setChecked(true);
        // Once hours are chosen, 0 s becomes possible: a row is added at the top, so the selection
        // has to move from row 2 to row 3 to stay at 3 s. Going back to no hours reverses both.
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
        // The handler takes the range from the record ID in this header, so it is set before the
        // field is left.
        W()->LblChannelsIndex()->setText("H010");
        // Leaving the field strips the letter first and checks afterwards: "3a99" becomes "399",
        // which is below 3200 and beeps.
        low->setText("3a99");
        platform::ResetBeepCount();
        W()->TFChannelsBattTempEditThrB_LostFocus(low);
        QCOMPARE(low->text(), QString("399"));
        QCOMPARE(platform::BeepCount(), 1);
        low->setText("3200");
        W()->TFChannelsBattTempEditThrB_LostFocus(low);
        // The count is not reset in between, so staying at 1 shows that 3200 passed without a
        // beep.
        QCOMPARE(platform::BeepCount(), 1);
        low->clear();
    }

    void batteryThresholdKeys_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("refused");
        QTest::newRow("digit") << "H010" << "" << 0 << 0 << "5" << false;
        QTest::newRow("letter") << "H013" << "" << 0 << 0 << "a" << true;
        // Battery values run from 3200 to 4200, so a minus is refused even in an empty field. Only
        // the temperature record takes one.
        QTest::newRow("minus on the battery") << "H010" << "" << 0 << 0 << "-" << true;
        QTest::newRow("minus on empty temperature") << "H013" << "" << 0 << 0 << "-" << false;
        QTest::newRow("minus before 40") << "H013" << "40" << 0 << 0 << "-" << false;
        QTest::newRow("minus between digits") << "H013" << "40" << 1 << 0 << "-" << true;
        QTest::newRow("second minus") << "H013" << "-40" << 0 << 0 << "-" << true;
        // The selection covers "-4", so the typed sign replaces the old one and the text would
        // become "-0", with a single minus at the start.
        QTest::newRow("minus over the selected -4") << "H013" << "-40" << 0 << 2 << "-" << false;
        // Backspace arrives as the character with code 8 and has to pass, wherever the caret
        // stands.
        QTest::newRow("backspace") << "H013" << "-40" << 1 << 0 << QString(QChar(8)) << false;
    }
    void batteryThresholdKeys()
    {
        QFETCH(QString, id);
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, key);
        QFETCH(bool, refused);
        // The record ID in the header decides; the field holds the text with
        // the caret or the selection.
        W()->LblChannelsIndex()->setText(id);
        QLineEdit *high = W()->TFChannelsBattTempEditThrA();
        high->setText(text);
        // A length of 0 in the table means a bare caret, which is placed by its position alone.
        if (length > 0)
            high->setSelection(start, length);
        else
            high->setCursorPosition(start);
        QCOMPARE(W()->TFChannelsBattTempEditThrA_KeyDown(high, key), refused);
        // The handler only judges the key and inserts nothing, so the text is the same whether the
        // key is refused or not.
        QCOMPARE(high->text(), text);
        high->clear();
    }

    void batteryThresholdOnLeaving_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        // A blank threshold may be left; only a text that is there is held to the range.
        QTest::newRow("empty") << "H010" << "" << true;
        QTest::newRow("battery low end") << "H010" << "3200" << true;
        QTest::newRow("battery below") << "H010" << "3199" << false;
        QTest::newRow("battery above") << "H010" << "4201" << false;
        QTest::newRow("temperature -40") << "H013" << "-40" << true;
        QTest::newRow("temperature -41") << "H013" << "-41" << false;
        QTest::newRow("temperature 86") << "H013" << "86" << false;
        // It counts as 0, inside -40 to 85, and is not rewritten on leaving: the field still reads
        // "-0".
        QTest::newRow("minus zero") << "H013" << "-0" << true;
        QTest::newRow("lone minus") << "H013" << "-" << false;
        // H011 is neither the battery nor the temperature, so neither range applies and 99999
        // passes.
        QTest::newRow("other record") << "H011" << "99999" << true;
    }
    void batteryThresholdOnLeaving()
    {
        QFETCH(QString, id);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        // Refused: a beep, the whole text selected and kept.
        W()->LblChannelsIndex()->setText(id);
        QLineEdit *low = W()->TFChannelsBattTempEditThrB();
        low->setText(text);
        W()->TFChannelsBattTempEditThrB_LostFocus(low);
        // The count is not reset in this test. It relies on init() to start each row at 0, also
        // after a row that beeped.
        QCOMPARE(platform::BeepCount(), accepted ? 0 : 1);
        QCOMPARE(low->text(), text);
        if (!accepted)
            QCOMPARE(low->selectedText(), text);
        low->clear();
    }

    // A record whose state switches its thresholds off is confirmed with the
    // values it was stored with; an enabled one has them checked.
    void thresholdsCheckedWhileUsed_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("enable");
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("high");
        QTest::addColumn<bool>("written");
        // In this row -10 would fail the analog range, which starts at 0, but a disabled input is
        // not checked. The next row passes for another reason: as an NTC input, -10 is in range.
        QTest::newRow("disabled input, NTC thresholds") << "H011" << "0" << "-10" << "-10" << true;
        QTest::newRow("NTC input") << "H011" << "2" << "-10" << "-10" << true;
        QTest::newRow("disabled battery, stored 32000") << "H010" << "0" << "32000" << "3199" << true;
        // The high threshold sits at the allowed end of 4200, so the refusal can only come from
        // the low one.
        QTest::newRow("battery, stored 32000") << "H010" << "1" << "32000" << "4200" << false;
        QTest::newRow("disabled temperature") << "H013" << "0" << "-41" << "86" << true;
    }
    void thresholdsCheckedWhileUsed()
    {
        QFETCH(QString, id);
        QFETCH(QString, enable);
        QFETCH(QString, low);
        QFETCH(QString, high);
        QFETCH(bool, written);
        // Column 2 holds the enable state, and columns 7 and 8 the low and high thresholds. They
        // are set before Show, which fills the form from the record.
        SetCells(id, 2, {enable});
        SetCells(id, 7, {low, high});
        Show(id);
        // The rows use two different forms, so both name fields are changed. Only the one
        // belonging to the shown record can reach its column 3.
        W()->TFChannelsBattTempEditName()->setText("EDITED");
        W()->TFChannelsAnalogInputsEditName()->setText("EDITED");
        QVERIFY(Confirm());
        // The write asks first (with a beep); a refused field beeps alone.
        QCOMPARE(Shown().size(), written ? 1 : 0);
        QCOMPARE(platform::BeepCount(), 1);
        // The name in column 3 tells whether the write took place.
        QCOMPARE(List()->Cell(RowOf(id), 3) == "EDITED", written);
        // Both thresholds have to be unchanged in either outcome: written back as they were, or
        // not written.
        QCOMPARE(List()->Cell(RowOf(id), 7), low);
        QCOMPARE(List()->Cell(RowOf(id), 8), high);
        if (!written)
            QCOMPARE(W()->TFChannelsBattTempEditThrB()->selectedText(), low);
    }

    // Output 2 of the Fenna has no local control: switching the output off
    // and on again leaves its popup off at DISABLE, and that is written.
    void fennaOutput2KeepsLocalControlOff()
    {
        Reset("Ilvar"); // the only model with all four outputs
        // The model is switched only after Reset, so the records of all four outputs stay in the
        // list.
        MainModule::DeviceModel = "Fenna";
        SetCells("H022", 2, {"1"});
        // A stored local control of 3 gives the final write something to replace: column 8 has to
        // end at 0.
        SetCells("H022", 8, {"3"});
        Show("H022");
        QComboBox *local = W()->ComboChannelsDigitalOutputsLocal();
        // The output is enabled and its popup is off all the same, right from showing the record.
        QVERIFY(!local->isEnabled());
        // Switching off and on runs the code that enables the form's fields, and that has to pass
        // over this one popup while name and trace come back.
        W()->RBChannelsDigitalOutputsEnable(0)->setChecked(true);
        W()->RBChannelsDigitalOutputsEnable(1)->setChecked(true);
        QVERIFY(W()->TFChannelsDigitalOutputsEditName()->isEnabled());
        QVERIFY(W()->TFChannelsDigitalOutputsEditTrace()->isEnabled());
        QVERIFY(!local->isEnabled());
        QCOMPARE(local->currentIndex(), 0);
        QVERIFY(Confirm());
        QCOMPARE(List()->Cell(RowOf("H022"), 8), QString("0"));

        // Its output 3 has local control.
        SetCells("H023", 2, {"0"});
        Show("H023");
        QVERIFY(!local->isEnabled());
        // On output 3 the same switch does enable the popup, so the exception depends on the
        // output and not on the model alone.
        W()->RBChannelsDigitalOutputsEnable(1)->setChecked(true);
        QVERIFY(local->isEnabled());
    }

    void unitFieldOffersOnlyCopy()
    {
        QLineEdit *unit = W()->TFChannelsBattTempEditUnit();
        unit->setEnabled(true);
        unit->setText("mV");
        QMenu menu;
        QVERIFY(W()->TFChannelsBattTempEditUnit_ConstructContextualMenu(unit, &menu, 0, 0));
        // Without a selection the handler still returns true but adds no item, since there is
        // nothing to copy.
        QVERIFY(menu.actions().isEmpty());
        unit->selectAll();
        QVERIFY(W()->TFChannelsBattTempEditUnit_ConstructContextualMenu(unit, &menu, 0, 0));
        QCOMPARE(menu.actions().size(), 1);
        QCOMPARE(menu.actions().at(0)->data().toString(), QString("Copy"));
        W()->TFChannelsBattTempEditUnit_ContextualMenuAction(unit, menu.actions().at(0));
        QCOMPARE(QApplication::clipboard()->text(), QString("mV"));
        // Copying only reads the field, so it must not mark the record as edited.
        QVERIFY(!MainModule::RowEditPending);
        unit->setEnabled(false);
        // A disabled field returns false, meaning no menu. A new menu object is used because the
        // first one already holds the Copy item.
        QMenu none;
        QVERIFY(!W()->TFChannelsBattTempEditUnit_ConstructContextualMenu(unit, &none, 0, 0));
    }

    void geofenceMarksEdits()
    {
        // The key handlers return true for a refused key: the letter passes, while comma and tilde
        // do not.
        QVERIFY(!W()->TFChannelsGeofenceEditName_KeyDown(W()->TFChannelsGeofenceEditName(), "a"));
        QVERIFY(W()->TFChannelsGeofenceEditName_KeyDown(W()->TFChannelsGeofenceEditName(), ","));
        QVERIFY(W()->TFChannelsGeofenceEditTrace_KeyDown(W()->TFChannelsGeofenceEditTrace(), "~"));
        // Flipping the present state makes sure there is a change whatever the box showed before;
        // setting a fixed value might change nothing and give no signal.
        W()->CBChannelsGeofenceEditLAC()->setChecked(!W()->CBChannelsGeofenceEditLAC()->isChecked());
        QVERIFY(MainModule::RowEditPending);
        MainModule::RowEditPending = false;
        // Text set from code marks the record as well. The control character with code 7 stays in
        // the field until it is left, and is then removed.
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
        // The key handler does not refuse the letter, as its false result shows.
        QVERIFY(!W()->TFChannelsGeofenceEditID_KeyDown(id, "x"));
        QMenu menu;
        QVERIFY(W()->TFChannelsGeofenceEditID_ConstructContextualMenu(id, &menu, 0, 0));
        QCOMPARE(menu.actions().size(), 1);
        // The Open handler empties the field, so the ID set above is gone.
        W()->TFChannelsGeofenceEditID_Open(id);
        QVERIFY(id->text().isEmpty());
    }

    void descriptionsUseLineFeeds()
    {
        QLabel *label = W()->LblChannelsGeofenceDescription();
        // The Open handler is called so that the text checked below is the one it leaves in the
        // label.
        W()->LblChannelsGeofenceDescription_Open(label);
        QVERIFY(!label->text().isEmpty());
        QVERIFY(!label->text().contains('\r'));
    }

    // The checks before a write, through the forms.
    void checksThroughTheForms()
    {
        W()->RBChannelsBattTempEnable(1)->setChecked(true);
        // H013 selects the temperature range of -40 to 85, so the 86 set below is one too high.
        W()->LblChannelsIndex()->setText("H013");
        W()->TFChannelsBattTempEditName()->setText("TEMP");
        W()->TFChannelsBattTempUsersEditTrace()->clear();
        W()->TFChannelsBattTempEditThrB()->setText("-05");
        W()->TFChannelsBattTempEditThrA()->setText("86");
        platform::ResetBeepCount();
        // The low threshold is checked first: "-05" passes and is rewritten before the high one is
        // refused, and only that refusal beeps.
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
        // Hiding the name field stands for a model without it: "A,B" is skipped while hidden and
        // refused as soon as the field is shown again.
        W()->TFChannelsDigitalInputsEditName()->hide();
        // The trace is emptied so that the name alone can decide the result.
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
        // NTC button 1 is Fahrenheit, whose range ends at 140, so the low threshold just passes.
        // Button 0 below is Celsius, ending at 60, and the same 140 is refused.
        W()->RBChannelsAnalogInputsNTC(1)->setChecked(true);
        W()->TFChannelsAnalogInputsEditThrB()->setText("140");
        W()->TFChannelsAnalogInputsEditThrA()->setText("");
        QVERIFY(ModuleChannels::ValidateEditChannelsAnalogInputs());
        QCOMPARE(W()->TFChannelsAnalogInputsEditTop()->text(), QString("10"));
        W()->RBChannelsAnalogInputsNTC(0)->setChecked(true);
        QVERIFY(!ModuleChannels::ValidateEditChannelsAnalogInputs());
        // Kind 1 is the plain analog input with a range from 0, so -1 fails although either NTC
        // scale would take it.
        W()->RBChannelsAnalogInputsEnable(1)->setChecked(true);
        W()->TFChannelsAnalogInputsEditThrB()->setText("-1");
        QVERIFY(!ModuleChannels::ValidateEditChannelsAnalogInputs());
        // A disabled input does not use its thresholds: they stay as stored.
        W()->RBChannelsAnalogInputsEnable(0)->setChecked(true);
        platform::ResetBeepCount();
        QVERIFY(ModuleChannels::ValidateEditChannelsAnalogInputs());
        // For a disabled input the check is silent as well as successful, and the -1 is neither
        // refused nor rewritten.
        QCOMPARE(platform::BeepCount(), 0);
        QCOMPARE(W()->TFChannelsAnalogInputsEditThrB()->text(), QString("-1"));
        W()->TFChannelsAnalogInputsEditThrB()->clear();

        // Pulse counters: the name is reported before a bad threshold.
        W()->TFChannelsPulseCountersEditName()->setText("P\"1");
        // Name and threshold are both wrong here. The check stops at the name, which ends up
        // selected, and the 3001 is left as it was.
        W()->TFChannelsPulseCountersEditThrB()->setText("3001");
        QVERIFY(!ModuleChannels::ValidateEditChannelsPulseCounters());
        QCOMPARE(W()->TFChannelsPulseCountersEditThrB()->text(), QString("3001"));
        QCOMPARE(W()->TFChannelsPulseCountersEditName()->selectedText(), QString("P\"1"));
        W()->TFChannelsPulseCountersEditName()->clear();
        W()->TFChannelsPulseCountersEditThrB()->clear();
    }

    // Every threshold at the ends of its range, through the confirm button:
    // a value at an end goes on to the question, one beyond is refused (one
    // beep, the field's text selected, no question).
    void thresholdLimits_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("enable");
        QTest::addColumn<QString>("unit"); // an analog input's scale
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passes");
        // Fields are given by object name and looked up in the test body, so this table needs no
        // open window.
        const QString time = "TFChannelsTimeCountersEditThr";
        QTest::newRow("time, 0") << "H016" << "1" << "" << time << 6 << "0" << true;
        QTest::newRow("time, -1") << "H016" << "1" << "" << time << 6 << "-1" << false;
        QTest::newRow("time, 999999") << "H017" << "1" << "" << time << 6 << "999999" << true;
        const QString low = "TFChannelsPulseCountersEditThrB";
        const QString high = "TFChannelsPulseCountersEditThrA";
        const QString total = "TFChannelsPulseCountersEditThrT";
        QTest::newRow("pulse low, 0") << "H018" << "1" << "" << low << 7 << "0" << true;
        QTest::newRow("pulse low, -1") << "H018" << "1" << "" << low << 7 << "-1" << false;
        QTest::newRow("pulse low, 3000") << "H018" << "1" << "" << low << 7 << "3000" << true;
        QTest::newRow("pulse low, 3001") << "H018" << "1" << "" << low << 7 << "3001" << false;
        QTest::newRow("pulse high, 3000") << "H019" << "1" << "" << high << 8 << "3000" << true;
        QTest::newRow("pulse high, 3001") << "H019" << "1" << "" << high << 8 << "3001" << false;
        QTest::newRow("pulse total, 999999") << "H018" << "1" << "" << total << 9 << "999999" << true;
        QTest::newRow("pulse total, -1") << "H019" << "1" << "" << total << 9 << "-1" << false;
        const QString battLow = "TFChannelsBattTempEditThrB";
        const QString battHigh = "TFChannelsBattTempEditThrA";
        QTest::newRow("battery low, 3200") << "H010" << "1" << "" << battLow << 7 << "3200" << true;
        QTest::newRow("battery low, 3199") << "H010" << "1" << "" << battLow << 7 << "3199" << false;
        QTest::newRow("battery high, 4200") << "H010" << "1" << "" << battHigh << 8 << "4200" << true;
        QTest::newRow("battery high, 4201") << "H010" << "1" << "" << battHigh << 8 << "4201" << false;
        QTest::newRow("temperature low, -40") << "H013" << "1" << "" << battLow << 7 << "-40" << true;
        QTest::newRow("temperature low, -41") << "H013" << "1" << "" << battLow << 7 << "-41" << false;
        QTest::newRow("temperature high, 85") << "H013" << "1" << "" << battHigh << 8 << "85" << true;
        QTest::newRow("temperature high, 86") << "H013" << "1" << "" << battHigh << 8 << "86" << false;
        const QString aLow = "TFChannelsAnalogInputsEditThrB";
        const QString aHigh = "TFChannelsAnalogInputsEditThrA";
        // H011 and H012 appear with three ranges: kind 1 takes 0 to 99999, and kind 2 takes -40 to
        // 60 with unit C or -40 to 140 with unit F.
        QTest::newRow("analog low, 0") << "H011" << "1" << "V" << aLow << 7 << "0" << true;
        QTest::newRow("analog low, -1") << "H011" << "1" << "V" << aLow << 7 << "-1" << false;
        QTest::newRow("analog high, 99999") << "H012" << "1" << "V" << aHigh << 8 << "99999" << true;
        QTest::newRow("analog high, 100000") << "H012" << "1" << "V" << aHigh << 8 << "100000" << false;
        QTest::newRow("Celsius low, -40") << "H011" << "2" << "C" << aLow << 7 << "-40" << true;
        QTest::newRow("Celsius low, -41") << "H011" << "2" << "C" << aLow << 7 << "-41" << false;
        QTest::newRow("Celsius high, 60") << "H011" << "2" << "C" << aHigh << 8 << "60" << true;
        QTest::newRow("Celsius high, 61") << "H011" << "2" << "C" << aHigh << 8 << "61" << false;
        QTest::newRow("Fahrenheit low, -40") << "H012" << "2" << "F" << aLow << 7 << "-40" << true;
        QTest::newRow("Fahrenheit low, -41") << "H012" << "2" << "F" << aLow << 7 << "-41" << false;
        QTest::newRow("Fahrenheit high, 140") << "H012" << "2" << "F" << aHigh << 8 << "140" << true;
        QTest::newRow("Fahrenheit high, 141") << "H012" << "2" << "F" << aHigh << 8 << "141" << false;
    }
    void thresholdLimits()
    {
        QFETCH(QString, id);
        QFETCH(QString, enable);
        QFETCH(QString, unit);
        QFETCH(QString, field);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(bool, passes);
        // The cells have to be set before Show, which carries the enable state and the scale into
        // the form. An unused threshold would not be checked.
        SetCells(id, 2, {enable});
        // Only the analog rows give a unit; for the others column 12 is left alone.
        if (!unit.isEmpty())
            SetCells(id, 12, {unit});
        Show(id);
        auto *threshold = W()->findChild<QLineEdit *>(field);
        // findChild gives null for a name that no field has, so a misspelt row stops here before
        // the pointer is used.
        QVERIFY(threshold);
        confirmField(threshold, id, column, text, passes);
    }

    // Names and traces through the confirm button: a comma or a double
    // quote stops the write at that field, except in a relay output's trace
    // and on the geofence, which is written unchecked.
    void textRules_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passes");
        QTest::newRow("input name") << "H001" << "TFChannelsDigitalInputsEditName" << 3 << "a,b" << false;
        QTest::newRow("input trace") << "H009" << "TFChannelsDigitalInputsUsersEditTrace" << 7 << "a\"b" << false;
        // The semicolon passes in the same trace field where the row above is refused for its
        // double quote.
        QTest::newRow("input trace, plain") << "H009" << "TFChannelsDigitalInputsUsersEditTrace" << 7 << "a;b" << true;
        QTest::newRow("analog name") << "H011" << "TFChannelsAnalogInputsEditName" << 3 << "\"A1\"" << false;
        QTest::newRow("analog trace") << "H012" << "TFChannelsAnalogInputsEditTrace" << 13 << "A,2" << false;
        QTest::newRow("counter input name") << "H014" << "TFChannelsCounterInputsEditName" << 3 << "C,1" << false;
        QTest::newRow("counter input trace") << "H015" << "TFChannelsCounterInputsUsersEditTrace" << 7 << "C\"2" << false;
        QTest::newRow("time counter name") << "H016" << "TFChannelsTimeCountersEditName" << 3 << "T,1" << false;
        QTest::newRow("time counter trace") << "H017" << "TFChannelsTimeCountersEditTrace" << 8 << "T,2" << false;
        QTest::newRow("pulse counter name") << "H018" << "TFChannelsPulseCountersEditName" << 3 << "P\"1" << false;
        QTest::newRow("pulse counter trace") << "H019" << "TFChannelsPulseCountersEditTrace" << 14 << "P,2" << false;
        QTest::newRow("output name") << "H021" << "TFChannelsDigitalOutputsEditName" << 3 << "O,1" << false;
        // Comma and double quotes both pass here and have to land in column 9 unchanged.
        QTest::newRow("output trace") << "H022" << "TFChannelsDigitalOutputsEditTrace" << 9 << "O,\"2\"" << true;
        QTest::newRow("battery name") << "H010" << "TFChannelsBattTempEditName" << 3 << "B,1" << false;
        QTest::newRow("temperature trace") << "H013" << "TFChannelsBattTempUsersEditTrace" << 13 << "T\"1" << false;
        QTest::newRow("geofence name") << "H020" << "TFChannelsGeofenceEditName" << 6 << "G,\"1\"" << true;
        QTest::newRow("geofence trace") << "H020" << "TFChannelsGeofenceEditTrace" << 8 << "G,1" << true;
    }
    void textRules()
    {
        QFETCH(QString, id);
        QFETCH(QString, field);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(bool, passes);
        // The record is switched on first, so that it is checked as a record in use.
        SetCells(id, 2, {"1"});
        Show(id);
        auto *edit = W()->findChild<QLineEdit *>(field);
        QVERIFY(edit);
        confirmField(edit, id, column, text, passes);
    }

    // The toolbar's first member puts the factory record of the shown row
    // back, in the row and in the form, once the user says Yes.
    void restoreFactoryRecord()
    {
        // Seven cells fill columns 2 to 8, with the name in column 3 and the trace in column 8.
        // Each differs from the factory record, so a partial restore would be noticed.
        SetCells("H017", 2, {"1", "Pump", "60", "V", "5", "1", "Pump hours"});
        Show("H017");
        QCOMPARE(W()->TFChannelsTimeCountersEditName()->text(), QString("Pump"));
        platform::ImageCanvas *restore = W()->CanvasEditChannels(1);
        // The first round answers No: the question has to appear, but row and configuration mark
        // must stay as they are.
        platform::MessageBox::setNextAnswer(platform::MessageBox::No);
        QVERIFY(W()->CanvasEditChannels_MouseDown(restore, 1, 1));
        W()->CanvasEditChannels_MouseUp(restore, 1, 1);
        QCOMPARE(platform::MessageBox::shownTexts(), QStringList{"Are You Sure?"});
        QCOMPARE(Cells("H017").value(3), QString("Pump"));
        QVERIFY(!MainModule::ConfigurationModified);

        platform::MessageBox::setNextAnswer(platform::MessageBox::Yes);
        QVERIFY(W()->CanvasEditChannels_MouseDown(restore, 1, 1));
        W()->CanvasEditChannels_MouseUp(restore, 1, 1);
        // The whole row is compared, so the ID and the title in the first two columns have to
        // survive the restore too.
        QCOMPARE(Cells("H017"), (QStringList{"H017", "TIME COUNTER T2", "0", "T2", "3", "0", "0", "0", "T2"}));
        // The form has to follow the row without the record being shown again.
        QCOMPARE(W()->TFChannelsTimeCountersEditName()->text(), QString("T2"));
        QCOMPARE(W()->TFChannelsTimeCountersEditTrace()->text(), QString("T2"));
        QVERIFY(W()->RBChannelsTimeCountersEnable(0)->isChecked());
        QVERIFY(MainModule::ConfigurationModified);
    }

    // The last tests: they give the window the focus.

    // Both thresholds refused at once (a stored 32000 shows whole): leaving
    // one for the other, by a click or a paste through the other's menu,
    // refuses the one left and the focus stays there.
    void twoRefusedBatteryThresholds()
    {
        SetCells("H010", 2, {"1"});
        SetCells("H010", 7, {"32000", "32000"});
        Show("H010");
        // Focus moves reach the fields as events only in an active window, so the test waits for
        // that before it relies on them.
        W()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(W()));
        QLineEdit *low = W()->TFChannelsBattTempEditThrB();
        QLineEdit *high = W()->TFChannelsBattTempEditThrA();
        low->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), low);
        platform::ResetBeepCount();

        // The click takes the focus from the low field, whose check refuses 32000 and takes it
        // back. The high field holds a refused value too, but must not beep in turn: the count is
        // 1.
        QTest::mouseClick(high, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), low);
        QCOMPARE(platform::BeepCount(), 1);
        // The selection may come only after further events are processed, so it is polled and not
        // compared at once.
        QTRY_COMPARE(low->selectedText(), QString("32000"));

        QApplication::clipboard()->setText("1");
        high->selectAll();
        // The paste itself succeeds and the high field now holds "1". The second beep is again for
        // the low field, which keeps the focus.
        W()->TFChannelsBattTempEditThrA_ContextualMenuAction(high, Item("Paste"));
        QCOMPARE(high->text(), QString("1"));
        QCOMPARE(QApplication::focusWidget(), low);
        QCOMPARE(platform::BeepCount(), 2);

        // In range, the low threshold lets the focus go; the high one is
        // then refused when it is left.
        low->setText("3300");
        QTest::mouseClick(high, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), high);
        QCOMPARE(platform::BeepCount(), 2);
        // Now the high field is the one left. Its pasted "1" is below 3200, so it beeps and keeps
        // the focus.
        QTest::mouseClick(low, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), high);
        QCOMPARE(platform::BeepCount(), 3);
        // With both thresholds in range the focus can move freely, and no field is left holding it
        // for the next test.
        high->setText("4000");
        low->setFocus();
        QCOMPARE(QApplication::focusWidget(), low);
        QCOMPARE(platform::BeepCount(), 3);
    }

    // A paste through a trace's menu leaves the focus in the field that has
    // it, which is not left and so not checked.
    void pasteIntoATraceLeavesTheFocus()
    {
        // One case pairs a trace and its paste handler with a field of the same form that holds
        // the focus meanwhile.
        struct Case {
            const char *id;
            QLineEdit *trace;
            bool (WindowMain::*paste)(QLineEdit *, QAction *);
            QLineEdit *focused;
        };
        const Case cases[] = {
            {"H021", W()->TFChannelsDigitalOutputsEditTrace(), &WindowMain::TFChannelsDigitalOutputsEditTrace_ContextualMenuAction,
             W()->TFChannelsDigitalOutputsEditName()},
            {"H010", W()->TFChannelsBattTempUsersEditTrace(), &WindowMain::TFChannelsBattTempUsersEditTrace_ContextualMenuAction,
             W()->TFChannelsBattTempEditThrB()},
            {"H020", W()->TFChannelsGeofenceEditTrace(), &WindowMain::TFChannelsGeofenceEditTrace_ContextualMenuAction,
             W()->TFChannelsGeofenceEditName()},
        };
        W()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(W()));
        QApplication::clipboard()->setText("xy");
        for (const Case &c : cases) {
            // The geofence form is never switched off, so its column 2 is left as it is.
            if (QString(c.id) != "H020")
                SetCells(c.id, 2, {"1"});
            Show(c.id);
            c.focused->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), c.focused);
            // The battery's low threshold would be refused if it were left.
            if (c.focused == W()->TFChannelsBattTempEditThrB())
                c.focused->setText("1");
            c.trace->setText("AB");
            // The caret stands between A and B, so the pasted "xy" has to give "AxyB": inserted at
            // the caret, not appended.
            c.trace->setCursorPosition(1);
            // Reset after the focus has settled, so that only beeps caused by the paste are
            // counted.
            platform::ResetBeepCount();
            (W()->*c.paste)(c.trace, Item("Paste"));
            QCOMPARE(c.trace->text(), QString("AxyB"));
            QCOMPARE(QApplication::focusWidget(), c.focused);
            QCOMPARE(platform::BeepCount(), 0);
            // The "1" in the battery threshold would be refused when the next case moves the focus
            // away. An empty field may be left.
            c.focused->clear();
        }
    }
};

// A full widget application is needed here for the window, its fonts, the clipboard and the focus.
QTEST_MAIN(TestChannelsLayout)
#include "tst_layout.moc"
