/*
 * Key events are turned into character codes, and the frame, fields and helpers of the modal
 * dialogs are built around them. A key in a text field or check box goes first to the window's
 * KeyDown function and reaches Qt's own handling only if that does not claim it; text fields also
 * hold typing, pasting and dropping to their length limit, with a validator behind them for other
 * edits. A close request runs through closeEvent, reject and done in that order, with m_closing
 * and m_closed carrying the state between them.
 */
#include "perrow/ConsoleDialogs.h"

#include "perrow/ConsoleModule.h"
#include "perrow/ModuleDynamicConstants.h"
#include "perrow/WindowTerminal.h"

#include "platform/Fonts.h"
#include "platform/ImageCanvas.h"
#include "platform/MessageBox.h"
#include "platform/PasteLimit.h"

#include <QCloseEvent>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QValidator>

using namespace ConsoleModule;

int KeyCharacterCode(int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    // Named keys are settled before the event's text is looked at, because arrows and similar keys
    // bring no text of their own.
    switch (key) {
    case Qt::Key_Return: return 13;
    case Qt::Key_Enter: return 3;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Delete: return 127;
    case Qt::Key_Left: return 28;
    case Qt::Key_Right: return 29;
    case Qt::Key_Up: return 30;
    case Qt::Key_Down: return 31;
    case Qt::Key_Home: return 1;
    case Qt::Key_End: return 4;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_PageUp: return 11;
    case Qt::Key_PageDown: return 12;
    default: break;
    }
    // Ctrl+C gives 67 - 65 + 1 = 3, the same code as keypad Enter, and Ctrl+H gives 8 like
    // Backspace. A filter that sees only the code cannot tell such pairs apart.
    if ((modifiers & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return key - Qt::Key_A + 1;
    return text.isEmpty() ? 0 : text.at(0).unicode();
}

int KeyCharacterCode(const QKeyEvent *event)
{
    return KeyCharacterCode(event->key(), event->modifiers(), event->text());
}

bool IsCompleteCode(const QString &text, int length)
{
    if (text.size() != length)
        return false;
    for (const QChar c : text) {
        // An explicit range is used because QChar::isDigit also accepts the digits of other
        // scripts. For length 4, "1234" passes and "12 4" fails.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

namespace {

// Refuses any edit that leaves more characters than the limit; the field
// then keeps the text it had before the edit.
class LengthLimit : public QValidator {
public:
    LengthLimit(int limit, QObject *parent) : QValidator(parent), m_limit(limit) {}
    // Invalid makes QLineEdit refuse the edit, where Intermediate would let it through. With a
    // limit of 4, four characters are acceptable and five are not. QLineEdit does not validate
    // text set with setText.
    State validate(QString &input, int &) const override { return input.size() > m_limit ? Invalid : Acceptable; }

private:
    int m_limit;
};

} // namespace

ConsoleDialog::ConsoleDialog(QWidget *parent, int width, int height, bool closeBox) : QDialog(parent)
{
    // CustomizeWindowHint switches off the default title bar buttons, so a close box appears only
    // when it is asked for below.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox)
        flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setModal(true);
    setFixedSize(width, height);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    setPalette(palette);
    setAutoFillBackground(true);
}

bool ConsoleDialog::Event_CancelClose(bool) { return false; }

void ConsoleDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A show event can come more than once for the same window; the flag keeps Event_Open to the
    // first.
    if (!m_opened) {
        m_opened = true;
        Event_Open();
    }
}

void ConsoleDialog::closeEvent(QCloseEvent *event)
{
    // The window is asked only while no close is under way. A refusal leaves m_closing false, so
    // the next request asks again.
    if (!m_closed && !m_closing && Event_CancelClose(false)) {
        event->ignore();
        return;
    }
    // Must be set before the base call: QDialog::closeEvent calls reject(), which does nothing
    // while this flag is false, and the window would stay open.
    m_closing = true;
    QDialog::closeEvent(event);
}

void ConsoleDialog::reject()
{
    // Escape is no way out of these windows; only a close request is.
    if (m_closing)
        QDialog::reject();
}

void ConsoleDialog::done(int result)
{
    // Code that calls done() or accept() directly arrives here without passing Event_CancelClose.
    m_closing = true;
    if (!m_closed) {
        // Set before Event_Close runs, so that a close started from inside it does not run it a
        // second time. The flags are not reset, so each opening needs a new dialog object.
        m_closed = true;
        Event_Close();
    }
    QDialog::done(result);
}

DialogTextField::DialogTextField(QWidget *parent, const QString &name, bool masked, int typingLimit)
    : QLineEdit(parent), m_limit(typingLimit)
{
    setObjectName(name);
    if (masked)
        setEchoMode(QLineEdit::Password);
    // A limit of 0 or less means no limit and installs no validator.
    if (typingLimit > 0)
        setValidator(new LengthLimit(typingLimit, this));
    setFont(platform::NamedFont(QStringLiteral("Verdana"), 12));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    setPalette(palette);
}

void DialogTextField::keyPressEvent(QKeyEvent *event)
{
    const int code = KeyCharacterCode(event);
    // A key without text reaches the filter as a string holding one null character, not as an
    // empty string.
    if (KeyDown && KeyDown(QString(QChar(code)))) {
        event->accept();
        return;
    }
    // A typed character beyond the limit is dropped before it reaches the field.
    const bool typesCharacter = code >= 32 && code != 127 && !(event->modifiers() & Qt::ControlModifier);
    // Selected characters are not counted, since the typed one replaces them. With a limit of 4
    // and "1234" in the field, a key is dropped, but with two characters selected 4 - 2 = 2 lets
    // it through.
    if (typesCharacter && m_limit > 0 && text().size() - selectedText().size() >= m_limit) {
        event->accept();
        return;
    }
    // Taken over from QLineEdit so that the shortcut follows the same whole-or-nothing rule as
    // PasteText; a read-only field leaves the key to the base class.
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        PasteText(QGuiApplication::clipboard()->text());
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DialogTextField::PasteText(const QString &text)
{
    platform::PasteWithinLimit(this, text, m_limit, platform::PasteFit::WholeOrNothing);
}

void DialogTextField::dropEvent(QDropEvent *event)
{
    if (!platform::DropWithinLimit(this, event, m_limit, platform::PasteFit::WholeOrNothing))
        QLineEdit::dropEvent(event);
}

void DialogTextField::enterEvent(QEnterEvent *event)
{
    QLineEdit::enterEvent(event);
    if (MouseEnter)
        MouseEnter();
}

void DialogTextField::leaveEvent(QEvent *event)
{
    QLineEdit::leaveEvent(event);
    if (MouseExit)
        MouseExit();
}

void DialogTextField::contextMenuEvent(QContextMenuEvent *event)
{
    if (!ConstructContextualMenu) {
        platform::ShowStandardMenu(this, event, m_limit, platform::PasteFit::WholeOrNothing);
        event->accept();
        return;
    }
    QMenu menu(this);
    // A builder that returns false or adds no items shows no menu at all.
    if (ConstructContextualMenu(&menu) && !menu.actions().isEmpty()) {
        QAction *chosen = menu.exec(event->globalPos());
        // chosen is null when the menu is dismissed. The action belongs to the local menu, so its
        // tag is read before the menu goes out of scope.
        if (chosen && ContextualMenuAction)
            ContextualMenuAction(chosen->data().toString());
    }
    event->accept();
}

DialogCheckBox::DialogCheckBox(QWidget *parent, const QString &name) : QCheckBox(parent) { setObjectName(name); }

void DialogCheckBox::keyPressEvent(QKeyEvent *event)
{
    // The filter comes before QCheckBox, so a swallowed space bar does not toggle the box.
    if (KeyDown && KeyDown(QString(QChar(KeyCharacterCode(event))))) {
        event->accept();
        return;
    }
    QCheckBox::keyPressEvent(event);
}

namespace ConsoleDialogSupport {

platform::ImageCanvas *ImageButton(QWidget *parent, const QString &name, int index, const QPixmap *picture, int x, int y)
{
    auto *button = new platform::ImageCanvas(parent, index);
    button->setObjectName(name);
    button->SetBackdrop(picture);
    button->setGeometry(x, y, 45, 45);
    // Without a focus policy a click leaves the focus in the field being edited.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAttribute(Qt::WA_TranslucentBackground);
    return button;
}

QLabel *Label(QWidget *parent, const QString &name, const QString &text, int pixelSize, unsigned colour,
              Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(platform::NamedFont(QStringLiteral("Verdana"), pixelSize));
    label->setAlignment(alignment);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette palette = label->palette();
    // fromRgb ignores the alpha byte, so a plain 0xRRGGBB value comes out opaque.
    palette.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    label->setPalette(palette);
    return label;
}

void ShowCantOpenPort()
{
    platform::Beep();
    platform::MessageBox::Show(ModuleDynamicConstants::K_ErrorCantOpenComPort(Language), platform::MessageBox::OkOnly,
                               AppTitle, platform::MessageBox::Warning,
                               HasWindowTerminal() ? WindowTerminalInstance() : nullptr);
}

bool PortReady()
{
    // With no port chosen the terminal is not asked to open one. The failure is reported here, so
    // a caller need only stop on false.
    if (CurrentComPort.isEmpty() || !WindowTerminalInstance()->OpenChosenPort()) {
        ShowCantOpenPort();
        return false;
    }
    return true;
}

QString DisplayText(const QString &text)
{
    QString shown = text;
    // Pairs are replaced first; otherwise each CR LF would become two line breaks. "A\r\nB\r"
    // becomes "A\nB\n" and, after the trimming, "A\nB".
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    while (shown.endsWith(QLatin1Char('\n')))
        shown.chop(1);
    return shown;
}

} // namespace ConsoleDialogSupport
