#include "corvane/pages/common/FormStyles.h"

#include "corvane/pages/common/ListPaneLayout.h"
#include "platform/Fonts.h"
#include "platform/ImageCanvas.h"

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QRect>

namespace FormStyles {

namespace {

const QString Family = QStringLiteral("Verdana");

QFont PointFont(int points, bool bold)
{
    QFont font = platform::NamedFont(Family, 12, bold);
    font.setPointSize(points);
    return font;
}

void SetTextColour(QWidget *control, const QColor &colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    control->setPalette(palette);
}

// A label that shows one line of text the user cannot select.
void StyleLabel(QLabel *label, const QFont &font, const QColor &colour, Qt::Alignment alignment, bool opaque)
{
    label->setFont(font);
    SetTextColour(label, colour);
    label->setAlignment(alignment);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setAutoFillBackground(opaque);
    label->setFocusPolicy(Qt::NoFocus);
}

const QColor HeadingGrey(204, 204, 204);
const QColor CaptionGrey(159, 159, 159);

} // namespace

void LayOutHeading(QLabel *prompt, platform::ImageCanvas *icon, const QPixmap *picture, QLabel *index,
                   const char *sampleId, int promptWidth)
{
    using namespace pages;
    PlaceOnPage(prompt, QRect(320, 79, promptWidth, 37), LockLeft | LockTop | LockRight);
    StyleLabel(prompt, PointFont(20, true), HeadingGrey, Qt::AlignRight | Qt::AlignVCenter, false);
    prompt->setWordWrap(false);

    PlaceOnPage(icon, QRect(659, 79, 37, 37), LockTop | LockRight);
    icon->SetBackdrop(picture);
    icon->setFocusPolicy(Qt::NoFocus);

    PlaceOnPage(index, QRect(699, 79, 76, 37), LockTop | LockRight);
    StyleLabel(index, PointFont(25, true), HeadingGrey, Qt::AlignRight | Qt::AlignVCenter, true);
    index->setText(QLatin1String(sampleId));
}

void StyleCaption(QLabel *caption, bool leftAligned)
{
    StyleLabel(caption, platform::NamedFont(Family, 11), CaptionGrey,
               (leftAligned ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, true);
    caption->setWordWrap(false);
}

void StyleDescription(QLabel *description)
{
    StyleLabel(description, platform::NamedFont(Family, 11), CaptionGrey, Qt::AlignLeft | Qt::AlignTop, true);
    description->setWordWrap(true);
}

void StyleTextField(QLineEdit *field, const QColor &textColour, int limit, const char *sample)
{
    field->setFont(platform::NamedFont(Family, 12));
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, QColor(255, 255, 255));
    palette.setColor(QPalette::Text, textColour);
    field->setPalette(palette);
    field->setFrame(true);
    field->setEchoMode(QLineEdit::Normal);
    field->setMaxLength(limit);
    field->setText(QLatin1String(sample));
    field->setFocusPolicy(Qt::StrongFocus);
}

void StyleRadioButton(QRadioButton *button)
{
    button->setFont(platform::NamedFont(Family, 12));
    button->setFocusPolicy(Qt::StrongFocus);
}

} // namespace FormStyles
