/*
 * Gives the System page's heading and form controls their place, font, limits, first texts and
 * focus behaviour, working on controls that the page has already created. LayOutSystemPage does
 * the heading and the form panel, then runs one function per record form; these build each row
 * from small helpers such as Caption, Field and Description. The rows of a form stand 28 apart and
 * the description fills the space beneath them. Nothing is kept between calls: every setting goes
 * straight into the widgets.
 */
#include "corvane/pages/system/SystemLayout.h"

#include "corvane/pages/common/FormStyles.h"
#include "corvane/pages/common/ListPaneLayout.h"
#include "corvane/pages/system/SystemPage.h"
#include "corvane/shell/Images.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/Fonts.h"
#include "platform/ListBox.h"
#include "platform/PagePanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include <initializer_list>

namespace {

namespace K = ModuleDynamicConstant;
using namespace pages;

// The form panel's design place in the window; its controls are given in
// window coordinates too.
const QRect FormPanelPlace(318, 128, 462, 399);

const QColor FieldGrey(51, 51, 51);
const QColor Black(0, 0, 0);

// A control of a record's form at its design place.
void PlaceInForm(QWidget *control, const QRect &designPlace, int anchors)
{
    // Both rectangles are in window coordinates. A caption at (320, 130) thus lies 2 to the right
    // of and 2 below the panel's corner at (318, 128).
    PlaceInContainer(control, designPlace, FormPanelPlace, anchors);
}

QString Filler(int length) { return QString(length, QLatin1Char('A')); }

// `key` is a function that yields the text, called here with an empty QString where the page's
// operations pass MainModule::Language. With the default width of 100 a caption ends at 420, 5
// short of the fields' default left edge.
void Caption(QLabel *label, QString (*key)(const QString &), int top, int width = 100)
{
    label->setText(key(QString()));
    PlaceInForm(label, QRect(320, top, width, 22), LockLeft | LockTop);
    FormStyles::StyleCaption(label, false);
}

// At the design size a field ends at 425 + 350 = 775, 5 inside the panel's right edge at 780. A
// negative `fillerLength` stands for "as long as the limit": the device name, with a limit of 20,
// gets 20 letters, while its password asks for 11.
void Field(QLineEdit *field, int top, int limit, const QColor &colour = FieldGrey, int fillerLength = -1,
           int left = 425)
{
    PlaceInForm(field, QRect(left, top, 350, 22), LockLeft | LockTop | LockRight);
    FormStyles::StyleTextField(field, colour, limit, "");
    field->setText(Filler(fillerLength < 0 ? limit : fillerLength));
}

// Password mode masks only the display; text() still returns the plain characters.
void Secret(QLineEdit *field) { field->setEchoMode(QLineEdit::Password); }

// Digits only as typed; what a record puts into the field stays as it is.
void DigitsOnly(QLineEdit *field, int places)
{
    // For 5 places the pattern becomes [0-9]{0,5}. The validator matches it against the whole
    // text, so an empty field is acceptable too. The field is the validator's parent and deletes
    // it along with itself.
    field->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(places)), field));
}

void Description(QLabel *label, QString (*key)(const QString &), int top, int height)
{
    label->setText(key(QString()));
    // Locked on all four sides, unlike the rows above it, which are not locked at the bottom.
    // Callers pick `height` so that the label ends above the panel's bottom edge at 527, such as
    // 298 + 224 = 522 for the device.
    PlaceInForm(label, QRect(330, top, 440, height), LockLeft | LockTop | LockRight | LockBottom);
    FormStyles::StyleDescription(label);
}

// A record-ID field that nothing shows: hidden, read-only, out of the focus
// order. Its place is given in window coordinates; `origin` is where its
// parent stands in the window.
void HiddenField(QLineEdit *field, const QRect &designPlace, const QPoint &origin, int limit = 20)
{
    // Subtracting the parent's place turns window coordinates into the parent's own: the device ID
    // at (478, 445), in a label at (330, 298), lands at (148, 147). `origin` must therefore match
    // the parent the field was created with, or the field ends up displaced.
    field->setGeometry(designPlace.translated(-origin));
    QFont font = field->font();
    font.setFamily(QStringLiteral("Verdana"));
    field->setFont(font);
    // Read-only stops typing but not setText, so the field can still be filled from code.
    field->setReadOnly(true);
    field->setMaxLength(limit);
    field->setFocusPolicy(Qt::NoFocus);
    field->setText(Filler(8));
    field->hide();
}

void Popup(QComboBox *popup, const QRect &place, int anchors)
{
    PlaceInForm(popup, place, anchors);
    popup->setFont(platform::NamedFont(QStringLiteral("Verdana"), 12));
    // StrongFocus takes in Tab and click but not the wheel, so scrolling over the popup does not
    // pull the focus to it.
    popup->setFocusPolicy(Qt::StrongFocus);
}

// QAbstractButton is the common base of QCheckBox and QPushButton, so the Twitter registration
// button passes through here as well as the check boxes.
void Choice(QAbstractButton *box, QString (*key)(const QString &), const QRect &place, int anchors)
{
    box->setText(key(QString()));
    PlaceInForm(box, place, anchors);
    box->setFont(platform::NamedFont(QStringLiteral("Verdana"), 12));
}

void TabOrder(std::initializer_list<QWidget *> order)
{
    // setTabOrder links just two widgets, so the list is walked in pairs: for a, b, c it links a
    // to b and then b to c. Without these links Qt follows the order of creation, which differs
    // from the order on screen; the clock popup, for one, is created before the email and password
    // fields.
    QWidget *previous = nullptr;
    for (QWidget *control : order) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

void LayOutDevice(SystemPage *p)
{
    Caption(p->LblSystemDeviceEditName(), K::KTooltipEditSystemID, 130);
    Field(p->TFSystemDeviceEditName(), 130, 20);
    Caption(p->LblSystemDeviceEditPhone(), K::KTooltipEditSystemDevicePhone, 158);
    Field(p->TFSystemDeviceEditPhone(), 158, 20);
    Caption(p->LblSystemDeviceEditEmail(), K::KTooltipEditSystemDeviceEmail, 186);
    Field(p->TFSystemDeviceEditEmail(), 186, 50, Black);
    Caption(p->LblSystemDeviceEditPassword(), K::KTooltipEditSystemDevicePassword, 214);
    Field(p->TFSystemDeviceEditPassword(), 214, 10, FieldGrey, 11);
    Secret(p->TFSystemDeviceEditPassword());
    Caption(p->LblSystemDeviceEditClock(), K::KTooltipEditSystemDeviceClock, 242);
    QComboBox *clock = p->ComboSystemDeviceEditClock();
    Popup(clock, QRect(425, 242, 350, 22), LockLeft | LockTop | LockRight);
    // The position carries the meaning: index 0 is disabled and 1 is enabled, so the two must keep
    // this order.
    clock->addItems({K::KClockDisabled(QString()), K::KClockEnabled(QString())});
    clock->setCurrentIndex(0);
    Caption(p->LblSystemDeviceEditWebID(), K::KTooltipEditSystemDeviceWebID, 270);
    QLineEdit *webId = p->TFSystemDeviceEditWebID();
    Field(webId, 270, 30);
    DigitsOnly(webId, 30);
    webId->setReadOnly(true);
    // ClickFocus lets the user click into the field to select and copy the ID, while Tab passes it
    // by. That is why it is absent from the TabOrder list below.
    webId->setFocusPolicy(Qt::ClickFocus);
    Description(p->LblSystemDeviceDescription(), K::KDescriptionSystemDevice, 298, 224);
    HiddenField(p->TFSystemDeviceEditID(), QRect(478, 445, 95, 22), QPoint(330, 298));
    TabOrder({p->TFSystemDeviceEditName(), p->TFSystemDeviceEditPhone(), p->TFSystemDeviceEditEmail(),
              p->TFSystemDeviceEditPassword(), clock});
}

void LayOutApn(SystemPage *p)
{
    Caption(p->LblSystemApnEdit(), K::KTooltipEditSystemAPN, 130);
    Field(p->TFSystemApnEdit(), 130, 50, Black);
    Caption(p->LblSystemApnEditUser(), K::KTooltipEditSystemApnUser, 158);
    Field(p->TFSystemApnEditUser(), 158, 25);
    Caption(p->LblSystemApnEditPassword(), K::KTooltipEditSystemApnPassword, 186);
    Field(p->TFSystemApnEditPassword(), 186, 25);
    Secret(p->TFSystemApnEditPassword());
    Description(p->LblSystemAPNDescription(), K::KDescriptionSystemAPN, 214, 307);
    HiddenField(p->TFSystemApnEditID(), QRect(521, 382, 59, 22), QPoint(330, 214));
    TabOrder({p->TFSystemApnEdit(), p->TFSystemApnEditUser(), p->TFSystemApnEditPassword()});
}

// The SMTP and POP3 forms differ only in their controls, their default
// port and the POP3 poll time.
struct MailForm {
    // The callers fill the members by position, and the same types recur, so two captions, two
    // fields or two keys given in the wrong order still compile. Keep this order and both callers
    // in step.
    QLabel *serverCaption;
    QLineEdit *server;
    QLabel *portCaption;
    QLineEdit *port;
    QLabel *userCaption;
    QLineEdit *user;
    QLabel *passwordCaption;
    QLineEdit *password;
    QString (*serverKey)(const QString &);
    QString (*portKey)(const QString &);
    QString (*userKey)(const QString &);
    // Decimal digits as text, since it goes straight into the port field; five places hold even
    // the highest port, 65535.
    const char *defaultPort;
    int userLimit;
};

void LayOutMailForm(const MailForm &form)
{
    Caption(form.serverCaption, form.serverKey, 130);
    Field(form.server, 130, 50, Black, 51);
    Caption(form.portCaption, form.portKey, 158);
    Field(form.port, 158, 5);
    DigitsOnly(form.port, 5);
    // Must stay after Field, which has just written five filler letters here; the default port
    // replaces them.
    form.port->setText(QLatin1String(form.defaultPort));
    Caption(form.userCaption, form.userKey, 186);
    Field(form.user, 186, form.userLimit);
    // Both forms take this caption from the SMTP key, so MailForm carries no key for the password.
    Caption(form.passwordCaption, K::KTooltipEditSystemSmtpPassword, 214);
    Field(form.password, 214, 25);
    Secret(form.password);
}

void LayOutSmtp(SystemPage *p)
{
    LayOutMailForm({p->LblSystemSmtpEdit(), p->TFSystemSmtpEdit(), p->LblSystemSmtpEditPort(), p->TFSystemSmtpEditPort(),
                    p->LblSystemSmtpEditUser(), p->TFSystemSmtpEditUser(), p->LblSystemSmtpEditPassword(),
                    p->TFSystemSmtpEditPassword(), K::KTooltipEditSystemSMTP, K::KTooltipEditSystemSmtpPort,
                    K::KTooltipEditSystemSmtpUser, "25", 50});
    Description(p->LblSystemSmtpDescription(), K::KDescriptionSystemSMTP, 242, 278);
    HiddenField(p->TFSystemSmtpEditID(), QRect(517, 430, 67, 22), QPoint(330, 242));
    TabOrder({p->TFSystemSmtpEdit(), p->TFSystemSmtpEditPort(), p->TFSystemSmtpEditUser(), p->TFSystemSmtpEditPassword()});
}

void LayOutPop3(SystemPage *p)
{
    LayOutMailForm({p->LblSystemPop3Edit(), p->TFSystemPop3Edit(), p->LblSystemPop3EditPort(), p->TFSystemPop3EditPort(),
                    p->LblSystemPop3EditUser(), p->TFSystemPop3EditUser(), p->LblSystemPop3EditPassword(),
                    p->TFSystemPop3EditPassword(), K::KTooltipEditSystemPOP3, K::KTooltipEditSystemPop3Port,
                    K::KTooltipEditSystemPop3User, "110", 25});
    Caption(p->LblSystemPop3EditTime(), K::KTooltipEditSystemPop3Time, 242, 257);
    // The popups start at 583, 649 and 715, with gaps of 6. The last one ends at 775, level with
    // the fields above, and the wider caption ends at 577, just before the first.
    for (int index = 0; index < 3; ++index)
        Popup(p->ComboSystemPop3EditTime(index), QRect(583 + 66 * index, 242, 60, 22), LockLeft | LockTop);
    Description(p->LblSystemPop3Description(), K::KDescriptionSystemPOP3, 270, 251);
    HiddenField(p->TFSystemPop3EditID(), QRect(517, 419, 66, 22), QPoint(330, 270));
    TabOrder({p->TFSystemPop3Edit(), p->TFSystemPop3EditPort(), p->TFSystemPop3EditUser(), p->TFSystemPop3EditPassword(),
              p->ComboSystemPop3EditTime(0), p->ComboSystemPop3EditTime(1), p->ComboSystemPop3EditTime(2)});
}

void LayOutRemoteTrace(SystemPage *p)
{
    Choice(p->CBSystemRemoteTraceEN(), K::KTooltipEditSystemRemoteTraceEnable, QRect(330, 158, 440, 22),
           LockLeft | LockTop | LockRight);
    // The check box is the only control of this form that takes the focus, so there is no TabOrder
    // call.
    p->CBSystemRemoteTraceEN()->setChecked(false);
    Description(p->LblSystemRemoteTraceDescription(), K::KDescriptionSystemTracing, 186, 334);
    // This field's parent is the form panel and not the description label, so the panel's corner
    // is the origin: (550, 137) becomes (232, 9).
    HiddenField(p->TFSystemRemoteTraceEditID(), QRect(550, 137, 146, 22), FormPanelPlace.topLeft());
}

void LayOutTwitter(SystemPage *p)
{
    Caption(p->LblSystemTwitterEditAccount(), K::KTooltipEditSystemTwitterAccount, 130);
    QLineEdit *account = p->TFSystemTwitterEditAccount();
    // The filler length of 30 repeats the limit only because `left` comes after it in the
    // parameter list. Starting at 424, the field ends at 774, as the short code below does (554 +
    // 220).
    Field(account, 130, 30, FieldGrey, 30, 424);
    account->setFocusPolicy(Qt::ClickFocus);
    Caption(p->LblSystemTwitterEditShortCode(), K::KTooltipEditSystemTwitterShortCode, 158, 228);
    QLineEdit *shortCode = p->TFSystemTwitterEditShortCode();
    // Placed directly and not through Field, because it is narrower and has no lock on the right.
    PlaceInForm(shortCode, QRect(554, 158, 220, 22), LockLeft | LockTop);
    FormStyles::StyleTextField(shortCode, FieldGrey, 20, "");
    shortCode->setText(Filler(10));
    QPushButton *button = p->ButtonSystemTwitterRegistration();
    Choice(button, K::KTooltipEditSystemTwitterRegistrationButton, QRect(489, 186, 120, 22), LockLeft | LockTop);
    // Without a focus policy, a click on the button leaves the focus in the field being edited.
    // Turning off auto-default keeps Enter in a dialog from pressing it.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    Description(p->LblSystemTwitterDescription(), K::KDescriptionSystemTwitter, 214, 309);
    const QPoint descriptionOrigin(330, 214);
    HiddenField(p->TFSystemTwitterEditID(), QRect(578, 283, 88, 22), descriptionOrigin);
    HiddenField(p->TFSystemTwitterEditUserName(), QRect(496, 317, 265, 22), descriptionOrigin, 30);
}

void LayOutIfttt(SystemPage *p)
{
    HiddenField(p->TFSystemIFTTTEditID(), QRect(338, 187, 67, 22), FormPanelPlace.topLeft());
    Caption(p->LblSystemIFTTTEditPhone(), K::KTooltipEditSystemDevicePhone, 130);
    Field(p->TFSystemIFTTTEditPhone(), 130, 20);
    Caption(p->LblSystemIFTTTEditEmail(), K::KTooltipEditSystemDeviceEmail, 158);
    Field(p->TFSystemIFTTTEditEmail(), 158, 50, Black);
    Choice(p->CBSystemIFTTTEditTrace(), K::KTooltipEditSystemIFTTTTrace, QRect(425, 186, 350, 22),
           LockLeft | LockTop | LockRight);
    p->CBSystemIFTTTEditTrace()->setChecked(true);
    Description(p->LblSystemIFTTTDescription(), K::KDescriptionSystemIFTTT, 214, 273);
    TabOrder({p->TFSystemIFTTTEditPhone(), p->TFSystemIFTTTEditEmail(), p->CBSystemIFTTTEditTrace()});
}

void LayOutIftttV500(SystemPage *p)
{
    Caption(p->LblSystemIFTTTEditPhoneV500(), K::KTooltipEditSystemDevicePhone, 130);
    Field(p->TFSystemIFTTTEditPhoneV500(), 130, 20);
    // The calls here do not follow the screen: each row's place comes from its own top, so the tag
    // at 214 is the last row. The TabOrder list below goes by the screen.
    Caption(p->LblSystemIFTTTEditTagV500(), K::KTooltipEditSystemIFTTTTagV500, 214);
    Field(p->TFSystemIFTTTEditTagV500(), 214, 25, Black, 27);
    Caption(p->LblSystemIFTTTEditEmailSenderV500(), K::KTooltipEditSystemIFTTTEmailSenderV500, 158);
    Caption(p->LblSystemIFTTTEditEmailCCV500(), K::KTooltipEditSystemIFTTTEmailCCV500, 186);
    Field(p->TFSystemIFTTTEditEmailSenderV500(), 158, 50, Black);
    Field(p->TFSystemIFTTTEditEmailCCV500(), 186, 50, Black);
    Description(p->LblSystemIFTTTDescriptionV500(), K::KDescriptionSystemIFTTTv500, 242, 262);
    HiddenField(p->TFSystemIFTTTEditIDv500(), QRect(481, 433, 96, 22), QPoint(330, 242));
    TabOrder({p->TFSystemIFTTTEditPhoneV500(), p->TFSystemIFTTTEditEmailSenderV500(), p->TFSystemIFTTTEditEmailCCV500(),
              p->TFSystemIFTTTEditTagV500()});
}

} // namespace

void LayOutSystemPage(SystemPage *page)
{
    page->LblGroupSystemPrompt1()->setText(K::KTooltipSystem(QString()));
    FormStyles::LayOutHeading(page->LblGroupSystemPrompt1(), page->CanvasSystemIcon(1), IconDevice(),
                              page->LblSystemIndex(), "Y001", FormStyles::TwoIconHeading);

    // The panel goes to the same rectangle that the forms' coordinates are measured against, so
    // moving one without the other would shift every form.
    PlaceOnPage(page->PagePanelSystem(), FormPanelPlace, LockLeft | LockTop | LockRight | LockBottom);
    LayOutDevice(page);
    LayOutApn(page);
    LayOutSmtp(page);
    LayOutPop3(page);
    LayOutRemoteTrace(page);
    LayOutTwitter(page);
    // Both IFTTT forms are laid out whatever the firmware version is. They sit on separate panels,
    // 7 and 8, so their rows may use the same places.
    LayOutIfttt(page);
    LayOutIftttV500(page);

    // From the record list into the form.
    QWidget::setTabOrder(page->SystemListbox(), page->PagePanelSystem());
}
