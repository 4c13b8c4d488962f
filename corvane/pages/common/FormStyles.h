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

// The heading row at top 79: the prompt (20 point, bold, grey, right
// aligned, transparent), the icon canvas with its picture, and the record
// ID label (25 point, bold, grey, right aligned, opaque) with its sample.
// The prompt is narrower on the pages whose heading has a second icon.
void LayOutHeading(QLabel *prompt, platform::ImageCanvas *icon, const QPixmap *picture, QLabel *index,
                   const char *sampleId, int promptWidth = 330);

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
