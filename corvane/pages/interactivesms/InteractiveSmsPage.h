#pragma once

#include "corvane/pages/common/DeferredBuild.h"
#include "corvane/pages/common/PageControls.h"

// The Interactive SMS page's part of the main window: its controls, their
// accessors and their event handlers. Interactive SMS texts.
//
// A control is reached through the accessor named after it; a control set's
// accessor takes the member's index and gives nullptr for an index the set
// lacks. Each event a control answers goes to its handler <control>_<event>,
// which receives the control that raised it (pages::IndexOf tells the members
// of a set apart).
class InteractiveSmsPage {
public:
    // Heading
    QLabel *LblGroupInteractiveSmsPrompt1() const { return built().m_LblGroupInteractiveSmsPrompt1; }
    platform::ImageCanvas *CanvasInteractiveSmsIcon() const { return built().m_CanvasInteractiveSmsIcon; }
    QLabel *LblInteractiveSmsIndex() const { return built().m_LblInteractiveSmsIndex; }

    // Record form
    QLabel *LblInteractiveSmsEditSmsText() const { return built().m_LblInteractiveSmsEditSmsText; }
    QLineEdit *TFInteractiveSmsEditSmsText() const { return built().m_TFInteractiveSmsEditSmsText; }
    QLabel *LblInteractiveSmsDescription() const { return built().m_LblInteractiveSmsDescription; }

    // List pane
    platform::ImageCanvas *CanvasGroupsInteractiveSMS(int index) const { return built().m_CanvasGroupsInteractiveSMS.at(index); }
    platform::ListBox *InteractiveSmsListbox() const { return built().m_InteractiveSmsListbox; }
    QLabel *LblGroupInteractiveSmsPrompt() const { return built().m_LblGroupInteractiveSmsPrompt; }
    platform::ImageCanvas *CanvasEditInteractiveSms(int index) const { return built().m_CanvasEditInteractiveSms.at(index); }

    // Event handlers

    // Heading
    virtual void LblGroupInteractiveSmsPrompt1_Open(QLabel *control);

    // Record form
    virtual void LblInteractiveSmsEditSmsText_Open(QLabel *control);
    virtual bool TFInteractiveSmsEditSmsText_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFInteractiveSmsEditSmsText_TextChange(QLineEdit *control);
    virtual bool TFInteractiveSmsEditSmsText_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFInteractiveSmsEditSmsText_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFInteractiveSmsEditSmsText_Open(QLineEdit *control);
    virtual void TFInteractiveSmsEditSmsText_LostFocus(QLineEdit *control);
    virtual void LblInteractiveSmsDescription_Open(QLabel *control);

    // List pane
    virtual void CanvasGroupsInteractiveSMS_MouseUp(platform::ImageCanvas *control, int x, int y);
    virtual bool CanvasGroupsInteractiveSMS_MouseDown(platform::ImageCanvas *control, int x, int y);
    virtual void CanvasGroupsInteractiveSMS_MouseEnter(platform::ImageCanvas *control);
    virtual void CanvasGroupsInteractiveSMS_MouseExit(platform::ImageCanvas *control);
    virtual bool InteractiveSmsListbox_CellBackgroundPaint(platform::ListBox *control, QPainter *g, int row, int column);
    virtual bool InteractiveSmsListbox_CellTextPaint(platform::ListBox *control, QPainter *g, int row, int column, int x, int y);
    virtual bool InteractiveSmsListbox_CellClick(platform::ListBox *control, int row, int column, int x, int y);
    virtual void InteractiveSmsListbox_KeyUp(platform::ListBox *control, const QString &key);
    virtual bool InteractiveSmsListbox_KeyDown(platform::ListBox *control, const QString &key);
    virtual bool InteractiveSmsListbox_MouseDown(platform::ListBox *control, int x, int y);
    virtual void InteractiveSmsListbox_MouseUp(platform::ListBox *control, int x, int y);
    virtual void CanvasEditInteractiveSms_MouseUp(platform::ImageCanvas *control, int x, int y);
    virtual void CanvasEditInteractiveSms_MouseExit(platform::ImageCanvas *control);
    virtual void CanvasEditInteractiveSms_MouseEnter(platform::ImageCanvas *control);
    virtual bool CanvasEditInteractiveSms_MouseDown(platform::ImageCanvas *control, int x, int y);

protected:
    InteractiveSmsPage() = default;
    virtual ~InteractiveSmsPage() = default;

    // Builds the page's controls and opens them, once, on first need.
    pages::DeferredBuild InteractiveSmsPageBuild;

    // Creates the page's controls on its panel of the page area and routes
    // their events.
    void CreateInteractiveSmsPageControls(QWidget *page);
    // Runs the open events of the page's controls, in the order of creation;
    // once every control of the window exists.
    void OpenInteractiveSmsPageControls();

private:
    const InteractiveSmsPage &built() const
    {
        InteractiveSmsPageBuild.Ensure();
        return *this;
    }

    // The places, looks, limits, samples and captions of the form's controls.
    void LayOutInteractiveSmsForm();

    pages::ControlEvents m_events;
    QLabel *m_LblGroupInteractiveSmsPrompt1 = nullptr;
    platform::ImageCanvas *m_CanvasInteractiveSmsIcon = nullptr;
    QLabel *m_LblInteractiveSmsIndex = nullptr;
    QLabel *m_LblInteractiveSmsEditSmsText = nullptr;
    QLineEdit *m_TFInteractiveSmsEditSmsText = nullptr;
    QLabel *m_LblInteractiveSmsDescription = nullptr;
    pages::ControlSet<platform::ImageCanvas> m_CanvasGroupsInteractiveSMS;
    platform::ListBox *m_InteractiveSmsListbox = nullptr;
    QLabel *m_LblGroupInteractiveSmsPrompt = nullptr;
    pages::ControlSet<platform::ImageCanvas> m_CanvasEditInteractiveSms;
};
