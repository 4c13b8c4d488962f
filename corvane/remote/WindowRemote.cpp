/*
 * Collects a Web ID and a password in a modal dialog and hands them over through the main window
 * and the shared WebID and WebPassword. Mouse signals of the two picture buttons and key presses
 * caught by the event filter lead to confirm or cancel, which close the dialog with done. A change
 * of either text runs EnableConfirm, which colours the fields and switches the confirm button.
 * Event_Activate fills the fields from RequestOpening, ConnectionMode and the device records, so
 * these must be set before ShowWindowRemote is called.
 */
#include "corvane/remote/WindowRemote.h"

#include "corvane/device/InputChecks.h"
#include "corvane/pages/common/PageControls.h"
#include "corvane/records/FactoryDefaults.h"
#include "corvane/records/PageListStore.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/App.h"
#include "corvane/shell/Images.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/DialogPlacement.h"
#include "platform/EventPump.h"
#include "platform/Fonts.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/PasteLimit.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace K = ModuleDynamicConstant;
using namespace MainModule;

namespace {

// The QPointer turns null by itself when the dialog is deleted, which tells WindowRemoteInstance
// to make a new one.
QPointer<WindowRemote> &openWindow()
{
    static QPointer<WindowRemote> window;
    return window;
}

const QColor ValidColor(0xFF, 0xFF, 0xFF);
const QColor InvalidColor(0xEE, 0xCC, 0x66);

void setFieldColor(QLineEdit *field, bool valid)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, valid ? ValidColor : InvalidColor);
    field->setPalette(palette);
}

QLineEdit *makeField(QWidget *parent, const char *name, const QRect &geometry, int maxLength)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setGeometry(geometry);
    field->setMaxLength(maxLength);
    field->setFont(platform::NamedFont(QStringLiteral("Verdana"), 12));
    QPalette palette = field->palette();
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, ValidColor);
    field->setPalette(palette);
    field->setAttribute(Qt::WA_MacShowFocusRect, false);
    // Before the window's own filter, which thereby sees the keys first.
    platform::LimitPastes(field);
    field->installEventFilter(parent);
    return field;
}

} // namespace

// A download, or a firmware version that is empty or has a value of 5 or more, needs at least four
// characters of any kind; a lower version needs the strict form below. So "1234" passes for
// "Upload" with an empty version but fails with a version whose value is below 5.
bool IsValidRemoteWebID(const QString &webId, const QString &requestOpening, const QString &firmwareVersion)
{
    if (requestOpening == QLatin1String("Download"))
        return webId.size() > 3;
    if (firmwareVersion.isEmpty() || FirmwareVersionValue(firmwareVersion) >= 5)
        return webId.size() > 3;
    // A web-service Web ID: thirty digits.
    if (webId.size() != 30)
        return false;
    for (const QChar c : webId) {
        // A plain range test, because QChar::isDigit would also accept the digits of other
        // scripts.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

bool IsValidRemotePassword(const QString &password) { return password.size() >= 4 && IsAlphanumeric(password); }

WindowRemote::WindowRemote(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("WindowRemote"));
    Layout();
    // The controls must exist before the open handlers receive them. TextFieldWebID_Open then
    // removes the text that CreateControls put into the Web ID field, and that change already runs
    // EnableConfirm.
    CreateControls();
    TextFieldWebID_Open(m_textFieldWebID);
    LabelRemotePrompt_Open(m_labelRemotePrompt);
    Event_Open();
}

void WindowRemote::Layout()
{
    setModal(true);
    setFixedSize(535, 95);
    // Over its owner, and wholly on the screen even when the owner sits at
    // the screen's edge.
    if (QWidget *owner = parentWidget())
        platform::PlaceOver(this, owner);
}

void WindowRemote::CreateControls()
{
    m_textFieldWebID = makeField(this, "TextFieldWebID", QRect(10, 21, 260, 22), 30);
    m_textFieldWebID->setText(QStringLiteral("555557777755555777775555577777"));
    m_textFieldKOpen = makeField(this, "TextFieldKOpen", QRect(285, 21, 120, 22), 10);
    m_textFieldKOpen->setEchoMode(QLineEdit::Password);
    m_textFieldKOpen->setText(FactoryDevicePassword());
    setTabOrder(m_textFieldWebID, m_textFieldKOpen);

    const QRect places[2] = {QRect(478, 10, 45, 45), QRect(418, 10, 45, 45)};
    const QPixmap *pictures[2] = {FileCancel_N(), Confirm_N()};
    for (int index = 0; index < 2; ++index) {
        auto *button = new platform::ImageCanvas(this, index);
        button->setObjectName(QStringLiteral("CanvasRemote%1").arg(index));
        button->setGeometry(places[index]);
        button->setFocusPolicy(Qt::NoFocus);
        button->SetBackdrop(pictures[index]);
        connect(button, &platform::ImageCanvas::MouseEnter, this, [this, button](int) { CanvasRemote_MouseEnter(button); });
        connect(button, &platform::ImageCanvas::MouseExit, this, [this, button](int) { CanvasRemote_MouseExit(button); });
        // The press leaves its result in the button's pressTaken property. A release acts only
        // when that is true and the button is still enabled, and then resets it, so one press
        // gives one action at most.
        connect(button, &platform::ImageCanvas::MouseDown, this,
                [this, button](int, int x, int y) { button->setProperty("pressTaken", CanvasRemote_MouseDown(button, x, y)); });
        connect(button, &platform::ImageCanvas::MouseUp, this, [this, button](int, int x, int y) {
            if (button->property("pressTaken").toBool() && button->isEnabled())
                CanvasRemote_MouseUp(button, x, y);
            button->setProperty("pressTaken", false);
        });
        m_canvasRemote[index] = button;
    }
    m_canvasRemote[1]->setEnabled(false);

    m_labelRemotePrompt = new QLabel(this);
    m_labelRemotePrompt->setObjectName(QStringLiteral("LabelRemotePrompt"));
    m_labelRemotePrompt->setGeometry(10, 65, 505, 20);
    m_labelRemotePrompt->setAlignment(Qt::AlignCenter);
    m_labelRemotePrompt->setFont(platform::NamedFont(QStringLiteral("Verdana"), 12));
    m_labelRemotePrompt->setStyleSheet(QStringLiteral("color: rgb(33, 33, 33); background: transparent;"));
    m_labelRemotePrompt->setTextInteractionFlags(Qt::NoTextInteraction);
    m_labelRemotePrompt->setText(QStringLiteral("LabelRemotePrompt"));

    // Connected last, because the setText calls above would otherwise run EnableConfirm while the
    // password field or the confirm button is still null.
    connect(m_textFieldWebID, &QLineEdit::textChanged, this, [this] { TextFieldWebID_TextChange(m_textFieldWebID); });
    connect(m_textFieldKOpen, &QLineEdit::textChanged, this, [this] { TextFieldKOpen_TextChange(m_textFieldKOpen); });
}

platform::ImageCanvas *WindowRemote::CanvasRemote(int index) const
{
    return index == 0 || index == 1 ? m_canvasRemote[index] : nullptr;
}

bool WindowRemote::eventFilter(QObject *watched, QEvent *event)
{
    auto *field = qobject_cast<QLineEdit *>(watched);
    if (!field || (field != m_textFieldWebID && field != m_textFieldKOpen))
        return QDialog::eventFilter(watched, event);
    const bool webId = field == m_textFieldWebID;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const QString key = pages::KeyText(static_cast<QKeyEvent *>(event));
        // fieldKeyDown reads the first character, so a key without text must not reach it; false
        // passes the key on to the field.
        if (key.isEmpty())
            return false;
        return webId ? TextFieldWebID_KeyDown(field, key) : TextFieldKOpen_KeyDown(field, key);
    }
    case QEvent::Enter:
        webId ? TextFieldWebID_MouseEnter(field) : TextFieldKOpen_MouseEnter(field);
        break;
    case QEvent::Leave:
        webId ? TextFieldWebID_MouseExit(field) : TextFieldKOpen_MouseExit(field);
        break;
    default: break;
    }
    return QDialog::eventFilter(watched, event);
}

void WindowRemote::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Without the m_closing test, an activation that arrives while the dialog closes would run
    // Event_Activate and clear the values just confirmed.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_closing)
        Event_Activate();
}

bool WindowRemote::CanvasRemote_MouseDown(platform::ImageCanvas *, int, int) { return true; }

void WindowRemote::CanvasRemote_MouseEnter(platform::ImageCanvas *button)
{
    if (button->Index() == 0) {
        hoverHelp(button, true);
        button->setCursor(Qt::PointingHandCursor);
        button->SetBackdrop(FileCancel_O());
        return;
    }
    // The prompt appears for a disabled confirm button too; only the hand cursor and the
    // highlighted picture depend on its being enabled.
    m_labelRemotePrompt->setText(K::KTooltipConfirm(Language));
    if (button->isEnabled()) {
        button->setCursor(Qt::PointingHandCursor);
        button->SetBackdrop(Confirm_O());
    }
}

void WindowRemote::CanvasRemote_MouseExit(platform::ImageCanvas *button)
{
    m_labelRemotePrompt->clear();
    button->unsetCursor();
    button->SetBackdrop(button->Index() == 0 ? FileCancel_N() : Confirm_N());
}

void WindowRemote::CanvasRemote_MouseUp(platform::ImageCanvas *button, int, int)
{
    if (button->Index() == 1)
        confirm(true);
    else
        cancel();
}

void WindowRemote::LabelRemotePrompt_Open(QLabel *label) { label->clear(); }

void WindowRemote::hoverHelp(QWidget *control, bool entered)
{
    if (!entered) {
        m_labelRemotePrompt->clear();
        control->unsetCursor();
        return;
    }
    if (control == m_textFieldWebID)
        m_labelRemotePrompt->setText(K::KTooltipWebID(Language));
    else if (control == m_textFieldKOpen)
        m_labelRemotePrompt->setText(K::KTooltipKOpen(Language));
    else
        m_labelRemotePrompt->setText(K::KTooltipCancel(Language));
}

void WindowRemote::TextFieldKOpen_MouseEnter(QLineEdit *field)
{
    if (field->isEnabled())
        hoverHelp(field, true);
}
void WindowRemote::TextFieldKOpen_MouseExit(QLineEdit *field) { hoverHelp(field, false); }
void WindowRemote::TextFieldKOpen_TextChange(QLineEdit *) { EnableConfirm(); }
bool WindowRemote::TextFieldKOpen_KeyDown(QLineEdit *, const QString &key) { return fieldKeyDown(key); }
void WindowRemote::TextFieldWebID_MouseEnter(QLineEdit *field)
{
    // The Web ID field is disabled when Event_Activate filled it from known data, and then shows
    // no help.
    if (field->isEnabled())
        hoverHelp(field, true);
}
void WindowRemote::TextFieldWebID_MouseExit(QLineEdit *field) { hoverHelp(field, false); }
void WindowRemote::TextFieldWebID_TextChange(QLineEdit *) { EnableConfirm(); }
void WindowRemote::TextFieldWebID_Open(QLineEdit *field) { field->clear(); }
bool WindowRemote::TextFieldWebID_KeyDown(QLineEdit *, const QString &key) { return fieldKeyDown(key); }

bool WindowRemote::fieldKeyDown(const QString &key)
{
    const int code = key.at(0).unicode();
    // The key is dropped whether or not the dialog closes, so it never reaches the field or
    // QDialog's own Return handling. EnableConfirm runs first because its result also depends on
    // RequestOpening and FirmwareVersion, which can change without a text change.
    if (code == 13 || code == 3) {
        EnableConfirm();
        if (m_canvasRemote[1]->isEnabled())
            confirm(false);
        return true;
    }
    // Handled here so that cancel empties the main window's values; QDialog's own Escape handling
    // would only reject the dialog.
    if (code == 27) {
        cancel();
        return true;
    }
    switch (code) {
    // Control codes the field itself has to receive, among them 8 (backspace), 9 (tab) and 127
    // (delete). The test below would drop them, as they are neither digits nor letters.
    case 8: case 127: case 28: case 29: case 1: case 4: case 9: case 22: case 24: return false;
    default: break;
    }
    // Only ASCII digits and letters pass: "A" has code 65 and is let through, "-" has code 45 and
    // is dropped.
    const bool digit = code >= 48 && code <= 57;
    const bool letter = (code >= 65 && code <= 90) || (code >= 97 && code <= 122);
    return !(digit || letter);
}

void WindowRemote::Event_Open() {}

bool WindowRemote::Event_KeyDown(const QString &) { return false; }

void WindowRemote::Event_Activate()
{
    setWindowTitle(K::KTooltipMainRemote(Language));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, TheApp() ? TheApp()->MutexColor : QColor(0xF0, 0xF0, 0xF0));
    setPalette(palette);
    setAutoFillBackground(true);

    WindowMain *main = WindowMainInstance();
    // Emptied before anything is entered, so that a caller finds both texts empty unless confirm
    // has run.
    main->WebIDbyUser.clear();
    main->KOpenPasswordByUser.clear();
    const QString request = main->RequestOpening;
    const bool upload = request == QLatin1String("Upload") || request == QLatin1String("UploadAndExit");
    // An upload in mode 2 or 3 takes the Web ID from the System list, or from the last WebID when
    // the list has none, and locks the field. In the other cases, such as an upload in mode 1, the
    // user types it.
    if (upload && (ConnectionMode == 2 || ConnectionMode == 3)) {
        m_textFieldWebID->setText(GetWebID());
        if (m_textFieldWebID->text().isEmpty())
            m_textFieldWebID->setText(WebID);
        m_textFieldKOpen->setText(GetPassword());
        m_textFieldWebID->setEnabled(false);
    } else {
        m_textFieldWebID->clear();
        m_textFieldKOpen->clear();
        m_textFieldWebID->setEnabled(true);
    }
    // Serves both branches: the password is empty after the clear above, or when the device record
    // holds none.
    if (m_textFieldKOpen->text().isEmpty())
        m_textFieldKOpen->setText(FactoryDevicePassword());
    // Needed although setText reports changes: it emits textChanged only when the text differs,
    // while the request or the firmware version may have changed since the last check.
    EnableConfirm();
}

void WindowRemote::EnableConfirm()
{
    const bool webIdValid = IsValidRemoteWebID(m_textFieldWebID->text(), WindowMainInstance()->RequestOpening,
                                               FirmwareVersion);
    const bool passwordValid = IsValidRemotePassword(m_textFieldKOpen->text());
    setFieldColor(m_textFieldWebID, webIdValid);
    setFieldColor(m_textFieldKOpen, passwordValid);
    m_canvasRemote[1]->setEnabled(webIdValid && passwordValid);
}

namespace {
// Stops at the first matching row. The empty result without a match is what makes Event_Activate
// use its substitutes.
QString deviceRecordCell(int column)
{
    platform::ListBox *system = MainModule::PageListbox(3);
    for (int row = 0; row < system->RowCount(); ++row) {
        if (system->Cell(row, 0).contains(QLatin1String("Y001")))
            return system->Cell(row, column);
    }
    return QString();
}
} // namespace

QString WindowRemote::GetWebID() { return deviceRecordCell(7); }
QString WindowRemote::GetPassword() { return deviceRecordCell(6); }

// Checks nothing itself: both callers reach it only while the confirm button is enabled, which
// means that EnableConfirm accepted both texts.
void WindowRemote::confirm(bool byButton)
{
    m_canvasRemote[1]->SetBackdrop(Confirm_O());
    WebID = m_textFieldWebID->text();
    WebPassword = m_textFieldKOpen->text();
    WindowMain *main = WindowMainInstance();
    main->WebIDbyUser = WebID;
    main->KOpenPasswordByUser = WebPassword;
    // Must be set before RunEvents and done, since either can deliver an activation change.
    m_closing = true;
    if (byButton) {
        // Lets the picture set above be painted before the dialog disappears; the Return key skips
        // this and closes at once.
        platform::RunEvents(20);
        hide();
    }
    done(QDialog::Accepted);
}

void WindowRemote::cancel()
{
    m_canvasRemote[0]->SetBackdrop(FileCancel_O());
    WindowMain *main = WindowMainInstance();
    // Empty texts are how the caller recognises a cancelled dialog. WebID and WebPassword keep
    // their earlier values.
    main->WebIDbyUser.clear();
    main->KOpenPasswordByUser.clear();
    m_closing = true;
    m_textFieldWebID->clear();
    m_textFieldKOpen->clear();
    done(QDialog::Rejected);
}

WindowRemote *WindowRemoteInstance()
{
    QPointer<WindowRemote> &window = openWindow();
    if (!window) {
        window = new WindowRemote(WindowMainInstance());
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    return window;
}

void ShowWindowRemote()
{
    WindowRemote *window = WindowRemoteInstance();
    // The fields are prepared before the first paint, also where the window
    // system does not activate the window.
    window->Event_Activate();
    // QDialog::exec deletes a dialog that has WA_DeleteOnClose before it returns, so window must
    // not be used after this call; the results are read from the main window.
    window->exec();
}
