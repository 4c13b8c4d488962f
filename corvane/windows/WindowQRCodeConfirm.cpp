/*
 * Turns the record selected on the main window's current page into a QR code page, once a phone
 * number and a password have been checked. The constructor builds the controls first and then lets
 * Event_Open fill the fields. Keys are filtered by the KeyDown handlers, and a text change leads
 * to EnableConfirm, which decides whether the confirm button works. A click and the Return key
 * both run QRCodeGeneration and then close(), in that order, because the generation still reads
 * the two fields. LastDeviceNumber carries the number over to a later window.
 */
#include "corvane/windows/WindowQRCodeConfirm.h"

#include "corvane/device/InputChecks.h"
#include "corvane/pages/common/PageControls.h"
#include "corvane/pages/common/TextFieldMenu.h"
#include "corvane/pages/recipients/ModuleRecipients.h"
#include "corvane/records/ConfigurationText.h"
#include "corvane/records/PageListStore.h"
#include "corvane/records/FactoryDefaults.h"
#include "corvane/records/FileMessages.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/App.h"
#include "corvane/shell/Images.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "corvane/windows/QRCodePage.h"
#include "corvane/windows/WindowBrowser.h"
#include "platform/DialogPlacement.h"
#include "platform/Fonts.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/PagePanel.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QUrl>

namespace K = ModuleDynamicConstant;
using namespace MainModule;

namespace {

// The QPointer becomes null by itself when the window is deleted, so WindowQRCodeConfirmInstance
// can tell a deleted window from an open one.
QPointer<WindowQRCodeConfirm> &openWindow()
{
    static QPointer<WindowQRCodeConfirm> window;
    return window;
}

const QColor ValidColor(0xFF, 0xFF, 0xFF);
const QColor InvalidColor(0xEE, 0xCC, 0x66);

// The text colour is set along with the background, so that the text stays readable on both
// backgrounds even when the system theme uses light text.
void setFieldColor(QLineEdit *field, bool valid)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, valid ? ValidColor : InvalidColor);
    palette.setColor(QPalette::Text, Qt::black);
    field->setPalette(palette);
}

QLineEdit *makeField(QWidget *parent, const char *name, const QRect &geometry, int maxLength)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setGeometry(geometry);
    field->setMaxLength(maxLength);
    field->setFont(platform::NamedFont(QStringLiteral("Verdana"), 12));
    field->setAttribute(Qt::WA_MacShowFocusRect, false);
    setFieldColor(field, true);
    return field;
}

bool isDigit(ushort code) { return code >= '0' && code <= '9'; }
bool isLetter(ushort code) { return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z'); }

// The text that typing key would leave in the field: the selection, or
// with none the caret, takes the key.
QString textAfterTyping(const QLineEdit *field, const QString &key)
{
    // With "12345" in the field and "34" selected, typing 9 gives "1295". With no selection and
    // the caret at 2, it gives "129345".
    const QString text = field->text();
    if (field->hasSelectedText()) {
        const int start = field->selectionStart();
        return text.left(start) + key + text.mid(start + field->selectedText().size());
    }
    const int caret = field->cursorPosition();
    return text.left(caret) + key + text.mid(caret);
}

// Hands the page to the system's application for HTML files; false when
// the system has none to hand it to.
bool openWithTheSystem(const QString &path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

} // namespace

// The upper limit of 10 characters is not tested here; it comes from the field's maximum length
// set in CreateControls.
bool IsValidQRCodePassword(const QString &password) { return password.size() >= 4 && IsAlphanumeric(password); }

// An empty number counts as valid, so a code can be made with a password alone.
bool IsValidQRCodeDeviceNumber(const QString &number) { return number.isEmpty() || IsValidDialString(number, false); }

QString QRCodeRecordLineOfPageOnShow()
{
    WindowMain *main = WindowMainInstance();
    const int page = main->PagePanelGroups()->Value();
    if (page < 0 || page > 9)
        return QString();
    // The selected row is checked against the row count before it is used, so an empty list or a
    // missing selection gives an empty line, on which QRCodeGeneration stops.
    const platform::ListBox *list = MainModule::PageListbox(page);
    const int row = list->ListIndex();
    if (list->RowCount() < 1 || row < 0 || row >= list->RowCount())
        return QString();
    // A recipient's line is its page module's, without its last empty field.
    if (page == 2)
        return ModuleRecipients::RecipientsRecordLineOfRow(row);
    return RecordLineOfRow(list, row);
}

WindowQRCodeConfirm::WindowQRCodeConfirm()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_events(std::make_unique<pages::ControlEvents>())
{
    setObjectName(QStringLiteral("WindowQRCodeConfirm"));
    // Closing deletes the window, which also clears the pointer in openWindow(). Nothing may use
    // the window after control has returned to the event loop.
    setAttribute(Qt::WA_DeleteOnClose);
    // Over the window it is shown within, below its menu bar.
    platform::PlaceOverOwnerWhenShown(this);
    Layout();
    CreateControls();
    LabelQRCodePrompt_Open(m_labelQRCodePrompt);
    Event_Open();
}

// Defined here because the header only declares ControlEvents, and the unique_ptr needs the
// complete type to delete it.
WindowQRCodeConfirm::~WindowQRCodeConfirm() = default;

void WindowQRCodeConfirm::Layout()
{
    setModal(true);
    setFixedSize(445, 95);
}

void WindowQRCodeConfirm::CreateControls()
{
    m_textFieldDeviceNumber = makeField(this, "TextFieldDeviceNumber", QRect(10, 20, 175, 22), 20);
    m_textFieldKOpen = makeField(this, "TextFieldKOpen", QRect(195, 20, 120, 22), 10);
    m_textFieldKOpen->setEchoMode(QLineEdit::Password);
    setTabOrder(m_textFieldDeviceNumber, m_textFieldKOpen);

    // Index 0, cancel, stands at the right edge, and index 1, confirm, to its left. The two arrays
    // must keep the same order as the indexes.
    const QRect places[2] = {QRect(390, 10, 45, 45), QRect(330, 10, 45, 45)};
    const QPixmap *pictures[2] = {FileCancel_N(), Confirm_N()};
    for (int index = 0; index < 2; ++index) {
        auto *button = new platform::ImageCanvas(this, index);
        button->setObjectName(QStringLiteral("CanvasQRCode"));
        button->setGeometry(places[index]);
        // Without focus on the buttons, a click leaves the keyboard in the text field, where
        // Return and Escape are handled.
        button->setFocusPolicy(Qt::NoFocus);
        button->SetBackdrop(pictures[index]);
        connect(button, &platform::ImageCanvas::MouseEnter, this, [this, button](int) { CanvasQRCode_MouseEnter(button); });
        connect(button, &platform::ImageCanvas::MouseExit, this, [this, button](int) { CanvasQRCode_MouseExit(button); });
        // The result of the press is kept on the button itself, so that the release below acts
        // only when it belongs to a press that was taken.
        connect(button, &platform::ImageCanvas::MouseDown, this, [this, button](int, int x, int y) {
            button->setProperty("pressTaken", CanvasQRCode_MouseDown(button, x, y));
        });
        connect(button, &platform::ImageCanvas::MouseUp, this, [this, button](int, int x, int y) {
            const bool taken = button->property("pressTaken").toBool();
            // The mark is cleared before the handler runs, so one press leads to one action at
            // most. The button must also still be enabled at the release.
            button->setProperty("pressTaken", false);
            if (taken && button->isEnabled())
                CanvasQRCode_MouseUp(button, x, y);
        });
        m_canvasQRCode[index] = button;
    }
    // Confirm stays disabled until Event_Open has filled the fields and EnableConfirm has judged
    // them.
    m_canvasQRCode[1]->setEnabled(false);

    m_labelQRCodePrompt = new QLabel(this);
    m_labelQRCodePrompt->setObjectName(QStringLiteral("LabelQRCodePrompt"));
    m_labelQRCodePrompt->setGeometry(10, 65, 425, 20);
    m_labelQRCodePrompt->setFont(platform::NamedFont(QStringLiteral("Verdana"), 12));
    m_labelQRCodePrompt->setStyleSheet(QStringLiteral("color: rgb(51, 51, 51); background: transparent;"));
    m_labelQRCodePrompt->setTextInteractionFlags(Qt::NoTextInteraction);

    pages::ControlEvents &events = *m_events;
    QLineEdit *number = m_textFieldDeviceNumber;
    QLineEdit *password = m_textFieldKOpen;
    events.MouseEnter(number, [this, number] { TextFieldDeviceNumber_MouseEnter(number); });
    events.MouseExit(number, [this, number] { TextFieldDeviceNumber_MouseExit(number); });
    events.TextChange(number, [this, number] { TextFieldDeviceNumber_TextChange(number); });
    // The returned value decides the key's fate: true drops it, false lets the field take it.
    events.KeyDown(number, [this, number](const QString &key) { return TextFieldDeviceNumber_KeyDown(number, key); });
    events.ConstructContextualMenu(number, [this, number](QMenu *menu, int x, int y) {
        return TextFieldDeviceNumber_ConstructContextualMenu(number, menu, x, y);
    });
    events.ContextualMenuAction(number, [this, number](QAction *item) {
        return TextFieldDeviceNumber_ContextualMenuAction(number, item);
    });
    events.MouseEnter(password, [this, password] { TextFieldKOpen_MouseEnter(password); });
    events.MouseExit(password, [this, password] { TextFieldKOpen_MouseExit(password); });
    events.TextChange(password, [this, password] { TextFieldKOpen_TextChange(password); });
    events.KeyDown(password, [this, password](const QString &key) { return TextFieldKOpen_KeyDown(password, key); });
    events.ConstructContextualMenu(password, [this, password](QMenu *menu, int x, int y) {
        return TextFieldKOpen_ConstructContextualMenu(password, menu, x, y);
    });
    events.ContextualMenuAction(password, [this, password](QAction *item) {
        return TextFieldKOpen_ContextualMenuAction(password, item);
    });
}

platform::ImageCanvas *WindowQRCodeConfirm::CanvasQRCode(int index) const
{
    return index == 0 || index == 1 ? m_canvasQRCode[index] : nullptr;
}

bool WindowQRCodeConfirm::CanvasQRCode_MouseDown(platform::ImageCanvas *, int, int) { return true; }

void WindowQRCodeConfirm::CanvasQRCode_MouseEnter(platform::ImageCanvas *button)
{
    if (button->Index() == 0) {
        button->setCursor(Qt::PointingHandCursor);
        button->SetBackdrop(FileCancel_O());
        m_labelQRCodePrompt->setText(K::KTooltipCancel(Language));
        return;
    }
    // A disabled confirm button keeps its normal picture and cursor, but its hint is still shown
    // below.
    if (button->isEnabled()) {
        button->setCursor(Qt::PointingHandCursor);
        button->SetBackdrop(Confirm_O());
    }
    m_labelQRCodePrompt->setText(K::KTooltipConfirm(Language));
}

void WindowQRCodeConfirm::CanvasQRCode_MouseExit(platform::ImageCanvas *button)
{
    m_labelQRCodePrompt->clear();
    button->unsetCursor();
    button->SetBackdrop(button->Index() == 0 ? FileCancel_N() : Confirm_N());
}

void WindowQRCodeConfirm::CanvasQRCode_MouseUp(platform::ImageCanvas *button, int, int)
{
    if (button->Index() == 0) {
        cancel();
        return;
    }
    button->SetBackdrop(Confirm_O());
    // hide() does not delete the window, so the fields can still be read by QRCodeGeneration. The
    // deletion comes with close().
    hide();
    QRCodeGeneration();
    close();
}

void WindowQRCodeConfirm::LabelQRCodePrompt_Open(QLabel *label) { label->clear(); }

void WindowQRCodeConfirm::TextFieldKOpen_MouseEnter(QLineEdit *field)
{
    if (field->isEnabled())
        m_labelQRCodePrompt->setText(K::KTooltipKOpen(Language));
}

void WindowQRCodeConfirm::TextFieldKOpen_MouseExit(QLineEdit *field)
{
    m_labelQRCodePrompt->clear();
    field->unsetCursor();
}

void WindowQRCodeConfirm::TextFieldKOpen_TextChange(QLineEdit *) { EnableConfirm(); }

bool WindowQRCodeConfirm::TextFieldKOpen_KeyDown(QLineEdit *, const QString &key)
{
    bool handled = false;
    // The shared keys are dealt with first; only what commonKey leaves open is tested as a
    // character. The key must not be empty, since its first character is read without a check.
    const bool drop = commonKey(key, &handled);
    if (handled)
        return drop;
    const ushort code = key.at(0).unicode();
    // ASCII letters and digits pass. Accented letters and keys of more than one character are
    // dropped.
    return !(key.size() == 1 && (isDigit(code) || isLetter(code)));
}

bool WindowQRCodeConfirm::TextFieldKOpen_ContextualMenuAction(QLineEdit *field, QAction *hitItem)
{
    return TextFieldMenu::Act(field, hitItem);
}

bool WindowQRCodeConfirm::TextFieldKOpen_ConstructContextualMenu(QLineEdit *field, QMenu *base, int, int)
{
    // Text inserted through the menu does not come as single typed characters, so its validity is
    // judged afterwards by EnableConfirm.
    TextFieldMenu::AppendClipboardItems(field, base);
    return true;
}

void WindowQRCodeConfirm::TextFieldDeviceNumber_MouseEnter(QLineEdit *field)
{
    if (field->isEnabled())
        m_labelQRCodePrompt->setText(K::KTooltipPhoneNumber(Language));
}

void WindowQRCodeConfirm::TextFieldDeviceNumber_MouseExit(QLineEdit *field)
{
    m_labelQRCodePrompt->clear();
    field->unsetCursor();
}

void WindowQRCodeConfirm::TextFieldDeviceNumber_TextChange(QLineEdit *) { EnableConfirm(); }

bool WindowQRCodeConfirm::TextFieldDeviceNumber_KeyDown(QLineEdit *field, const QString &key)
{
    bool handled = false;
    const bool drop = commonKey(key, &handled);
    if (handled)
        return drop;
    const ushort code = key.at(0).unicode();
    const bool dialCharacter = key.size() == 1 && (isDigit(code) || code == '#' || code == '*' || code == '+');
    if (!dialCharacter)
        return true;
    // The whole resulting text is tested, not just the new character, because its place matters.
    // With "12" in the field and the caret at 0, typing + tests "+12"; with the caret at the end,
    // it tests "12+".
    return !IsValidDialString(textAfterTyping(field, key), false);
}

bool WindowQRCodeConfirm::TextFieldDeviceNumber_ContextualMenuAction(QLineEdit *field, QAction *hitItem)
{
    return TextFieldMenu::Act(field, hitItem);
}

bool WindowQRCodeConfirm::TextFieldDeviceNumber_ConstructContextualMenu(QLineEdit *field, QMenu *base, int, int)
{
    TextFieldMenu::AppendClipboardItems(field, base);
    return true;
}

bool WindowQRCodeConfirm::commonKey(const QString &key, bool *handled)
{
    *handled = true;
    switch (key.at(0).unicode()) {
    case 13:
    case 3:
        // While a field is invalid, the key does nothing but is still dropped.
        if (m_canvasQRCode[1]->isEnabled())
            confirmByKey();
        return true;
    case 27:
        cancel();
        return true;
    // These codes go to the field without the character tests of the two callers.
    case 22: case 24:
    case 8: case 28: case 29: case 127:
    case 1: case 4: case 9:
        return false;
    default:
        *handled = false;
        return false;
    }
}

// Does the same work as a click on confirm, except that the window stays visible until the page
// has been made.
void WindowQRCodeConfirm::confirmByKey()
{
    m_canvasQRCode[1]->SetBackdrop(Confirm_O());
    QRCodeGeneration();
    close();
}

// Shared by the cancel button and Escape. LastDeviceNumber is left as it was.
void WindowQRCodeConfirm::cancel()
{
    m_canvasQRCode[0]->SetBackdrop(FileCancel_O());
    close();
}

void WindowQRCodeConfirm::Event_Open()
{
    setWindowTitle(AppTitle + QStringLiteral(" - ") + K::KTooltipGroupsQR(Language));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, TheApp() ? TheApp()->MutexColor : QColor(0xF0, 0xF0, 0xF0));
    setPalette(palette);
    setAutoFillBackground(true);

    QString number;
    QString password;
    // Without a main window there is no System list to read; both texts then stay empty and the
    // fallbacks below apply.
    if (HasWindowMain()) {
        const platform::ListBox *system = MainModule::PageListbox(3);
        // The loop does not stop at the first match, so with several Y001 rows the last one
        // counts. Column 3 gives the number and column 6 the password.
        for (int row = 0; row < system->RowCount(); ++row) {
            if (system->Cell(row, 0) == QLatin1String("Y001")) {
                number = system->Cell(row, 3);
                password = system->Cell(row, 6);
            }
        }
    }
    // The number comes from the record first and then from the last one used. If that is empty
    // too, the field stays empty, which is valid.
    if (number.isEmpty())
        number = LastDeviceNumber;
    m_textFieldDeviceNumber->setText(number);
    m_textFieldKOpen->setText(password.isEmpty() ? FactoryDevicePassword() : password);
    // Called directly because setText reports no change when the text stays the same, as with an
    // empty number in a new field.
    EnableConfirm();
}

void WindowQRCodeConfirm::EnableConfirm()
{
    const bool passwordValid = IsValidQRCodePassword(m_textFieldKOpen->text());
    const bool numberValid = IsValidQRCodeDeviceNumber(m_textFieldDeviceNumber->text());
    // Each field shows its own state, while the button needs both. A password of "abc" has only
    // three characters, so its field is coloured and confirm is disabled even if the number is
    // fine.
    setFieldColor(m_textFieldKOpen, passwordValid);
    setFieldColor(m_textFieldDeviceNumber, numberValid);
    m_canvasQRCode[1]->setEnabled(passwordValid && numberValid);
}

void WindowQRCodeConfirm::QRCodeGeneration()
{
    // Without a selected record the generation ends silently, and the caller still closes the
    // window.
    const QString recordLine = QRCodeRecordLineOfPageOnShow();
    if (recordLine.isEmpty())
        return;
    const QString number = m_textFieldDeviceNumber->text();
    const QString page = QRCodePageText(QRCodeMarkerText(number, m_textFieldKOpen->text(), recordLine));
    QString path;
    QString reason;
    // On a failed write the function stops before LastDeviceNumber is changed.
    if (!WriteQRCodePage(page, &path, &reason)) {
        platform::Beep();
        platform::MessageBox::Show(QRCodePageNotWrittenMessage(path, reason), platform::MessageBox::OkOnly,
                                   AppTitle, platform::MessageBox::Critical, this);
        return;
    }
    WindowBrowser *browser = WindowBrowserInstance();
    if (browser->LoadPage(path)) {
        // raise() alone does not restore a minimized window.
        if (browser->isMinimized())
            browser->showNormal();
        browser->raise();
    } else {
        // Without an HTML view the system's own application shows the page.
        browser->close();
        if (!openWithTheSystem(path)) {
            platform::Beep();
            platform::MessageBox::Show(QRCodePageNotShownMessage(path), platform::MessageBox::OkOnly, AppTitle,
                                       platform::MessageBox::Warning, this);
        }
    }
    // Reached once the page has been written, even if no application could show it.
    LastDeviceNumber = number;
}

void WindowQRCodeConfirm::ShowWithin(QWidget *parent, int)
{
    // The flags must be passed again: setParent with a parent alone would turn the dialog into a
    // plain child widget. It also hides the window, so show() has to follow.
    setParent(parent, windowFlags());
    setWindowModality(Qt::WindowModal);
    show();
}

// A new window comes without a parent and hidden; ShowWithin gives it both a parent and its place
// on screen.
WindowQRCodeConfirm *WindowQRCodeConfirmInstance()
{
    if (!openWindow())
        openWindow() = new WindowQRCodeConfirm;
    return openWindow();
}
