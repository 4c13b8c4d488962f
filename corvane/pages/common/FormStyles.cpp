/*
 * Applies fonts, colours, alignment and focus rules to form controls and sets out the heading row.
 * The label functions go through one shared helper and add only their wrapping, while text fields
 * and radio buttons are set up directly. LayOutHeading combines placing and styling, so a page
 * needs no separate styling call for its title and ID.
 */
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

// Three roles are set because Qt widgets take their text colour from different ones: labels from
// WindowText, text fields from Text and buttons from ButtonText.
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

void StyleHeadingTitle(QLabel *title)
{
    StyleLabel(title, platform::NamedFont(Family, 20, true), HeadingGrey, Qt::AlignRight | Qt::AlignVCenter, false);
    title->setWordWrap(false);
}

void StyleHeadingIndex(QLabel *index)
{
    StyleLabel(index, platform::NamedFont(Family, 25, true), HeadingGrey, Qt::AlignRight | Qt::AlignVCenter, true);
    index->setWordWrap(false);
}

// With StandardHeading the title spans 320 to 650, the icon 659 to 696 and the ID 699 to 775.
// TwoIconHeading ends the title at 615, clear of the extra icon that ImageButtons.cpp places at
// 620.
void LayOutHeading(QLabel *title, platform::ImageCanvas *icon, const QPixmap *picture, QLabel *index,
                   const char *sampleId, const HeadingPlace &place)
{
    using namespace pages;
    // The title is anchored to both sides, while the icon and the ID hold to the right edge only.
    PlaceOnPage(title, QRect(place.titleLeft, 79, place.titleWidth, 37), LockLeft | LockTop | LockRight);
    StyleHeadingTitle(title);

    // A null icon skips this step, and the picture is then not used.
    if (icon) {
        PlaceOnPage(icon, QRect(place.iconLeft, 79, 37, 37), LockTop | LockRight);
        icon->SetBackdrop(picture);
        icon->setFocusPolicy(Qt::NoFocus);
    }

    PlaceOnPage(index, QRect(place.indexLeft, 79, place.indexWidth, 37), LockTop | LockRight);
    StyleHeadingIndex(index);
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
    // The limit comes before the sample, so a longer sample is cut to it. Setting the text emits
    // textChanged, which handlers connected earlier will receive.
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
