#pragma once

class QColor;
class QLabel;
class QLineEdit;
class QPixmap;
class QRadioButton;
class QRect;
class QWidget;

namespace platform {
class ImageCanvas;
}

// The looks of the controls of the record forms that share them, in
// "Verdana": the page heading, the record ID, field captions, the page
// description, text fields, radio buttons and the heading's icon, each
// placed at its design place with its anchors.
namespace FormStyles {

// Where a page's heading row stands at top 79, all 37 high: the title, the
// icon (37 wide) and the record ID label.
struct HeadingPlace {
    int titleLeft;
    int titleWidth;
    int iconLeft;
    int indexLeft;
    int indexWidth;
};
// Most pages' heading.
constexpr HeadingPlace StandardHeading{320, 330, 659, 699, 76};
// The pages whose heading has a second icon: the title ends before it.
constexpr HeadingPlace TwoIconHeading{320, 295, 659, 699, 76};
// The Commands heading stands 4 pixels further left, its ID label wider.
constexpr HeadingPlace CommandsHeading{316, 330, 655, 695, 80};

// The heading's title: 20 pixels, bold, light grey, one line, right
// aligned, transparent.
void StyleHeadingTitle(QLabel *title);
// The heading's record ID: 25 pixels, bold, light grey, right aligned,
// opaque.
void StyleHeadingIndex(QLabel *index);

// Lays out a page's heading row: the title, the icon canvas with its picture
// (none where the page's icon set places itself) and the record ID label
// with its sample ID.
void LayOutHeading(QLabel *title, platform::ImageCanvas *icon, const QPixmap *picture, QLabel *index,
                   const char *sampleId, const HeadingPlace &place = StandardHeading);

// A field caption: 11 pixels, grey, single line, opaque; right aligned
// unless leftAligned.
void StyleCaption(QLabel *caption, bool leftAligned);
// The page's help text: 11 pixels, grey, left aligned, several lines.
void StyleDescription(QLabel *description);
// A text field: 12 pixels in the given colour on white, with its limit and
// its sample text; Tab moves the focus on.
void StyleTextField(QLineEdit *field, const QColor &textColour, int limit, const char *sample);
// A radio button: 12 pixels, in the focus order.
void StyleRadioButton(QRadioButton *button);

} // namespace FormStyles
