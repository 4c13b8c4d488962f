// The handlers of the Interactive SMS page's controls. Each of them still takes its
// least form: it does nothing, and one that answers with a Boolean answers
// false, so the control goes on as it would without a handler.
#include "corvane/pages/interactivesms/InteractiveSmsPage.h"

// Heading

void InteractiveSmsPage::LblGroupInteractiveSmsPrompt1_Open(QLabel *)
{
}

// Record form

void InteractiveSmsPage::LblInteractiveSmsEditSmsText_Open(QLabel *)
{
}

bool InteractiveSmsPage::TFInteractiveSmsEditSmsText_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void InteractiveSmsPage::TFInteractiveSmsEditSmsText_TextChange(QLineEdit *)
{
}

bool InteractiveSmsPage::TFInteractiveSmsEditSmsText_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool InteractiveSmsPage::TFInteractiveSmsEditSmsText_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void InteractiveSmsPage::TFInteractiveSmsEditSmsText_Open(QLineEdit *)
{
}

void InteractiveSmsPage::TFInteractiveSmsEditSmsText_LostFocus(QLineEdit *)
{
}

void InteractiveSmsPage::LblInteractiveSmsDescription_Open(QLabel *)
{
}

// List pane

void InteractiveSmsPage::CanvasEditInteractiveSms_MouseUp(platform::ImageCanvas *, int, int)
{
}

void InteractiveSmsPage::CanvasEditInteractiveSms_MouseExit(platform::ImageCanvas *)
{
}

void InteractiveSmsPage::CanvasEditInteractiveSms_MouseEnter(platform::ImageCanvas *)
{
}

bool InteractiveSmsPage::CanvasEditInteractiveSms_MouseDown(platform::ImageCanvas *, int, int)
{
    return false;
}
