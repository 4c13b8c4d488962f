#pragma once

#include "corvane/pages/common/DeferredBuild.h"
#include "corvane/pages/common/PageControls.h"

// The Forwarding page's part of the main window: its controls, their accessors
// and their event handlers. SMS forwarding rules.
//
// A control is reached through the accessor named after it; a control set's
// accessor takes the member's index and gives nullptr for an index the set
// lacks. Each event a control answers goes to its handler <control>_<event>,
// which receives the control that raised it (pages::IndexOf tells the members
// of a set apart).
class ForwardingPage {
public:
    // Heading
    QLabel *LblGroupForwardingPrompt1() const { return built().m_LblGroupForwardingPrompt1; }
    platform::ImageCanvas *CanvasFarwardingIcon() const { return built().m_CanvasFarwardingIcon; }
    QLabel *LblForwardingIndex() const { return built().m_LblForwardingIndex; }

    // Record form
    QLabel *LblFarwardingEditRecipient() const { return built().m_LblFarwardingEditRecipient; }
    QLineEdit *TFFarwardingEditRecipient() const { return built().m_TFFarwardingEditRecipient; }
    QLabel *LblForwardingEditSender() const { return built().m_LblForwardingEditSender; }
    QLineEdit *TFForwardingEditSender() const { return built().m_TFForwardingEditSender; }
    QRadioButton *RBForwardingEditOpAND() const { return built().m_RBForwardingEditOpAND; }
    QRadioButton *RBForwardingEditOpOR() const { return built().m_RBForwardingEditOpOR; }
    QLabel *LblForwardingEditKeyword(int index) const { return built().m_LblForwardingEditKeyword.at(index); }
    QLineEdit *TFForwardingEditKeyword(int index) const { return built().m_TFForwardingEditKeyword.at(index); }
    QLabel *LblForwardingDescription() const { return built().m_LblForwardingDescription; }

    // List pane
    platform::ImageCanvas *CanvasGroupsForwarding(int index) const { return built().m_CanvasGroupsForwarding.at(index); }
    platform::ListBox *ForwardingListbox() const { return built().m_ForwardingListbox; }
    QLabel *LblGroupForwardingPrompt() const { return built().m_LblGroupForwardingPrompt; }
    platform::ImageCanvas *CanvasEditForwarding(int index) const { return built().m_CanvasEditForwarding.at(index); }

    // Event handlers

    // Heading
    virtual void LblGroupForwardingPrompt1_Open(QLabel *control);

    // Record form
    virtual void LblFarwardingEditRecipient_Open(QLabel *control);
    virtual void TFFarwardingEditRecipient_TextChange(QLineEdit *control);
    virtual bool TFFarwardingEditRecipient_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFFarwardingEditRecipient_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFFarwardingEditRecipient_LostFocus(QLineEdit *control);
    virtual bool TFFarwardingEditRecipient_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual void TFFarwardingEditRecipient_Open(QLineEdit *control);
    virtual void LblForwardingEditSender_Open(QLabel *control);
    virtual bool TFForwardingEditSender_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFForwardingEditSender_TextChange(QLineEdit *control);
    virtual bool TFForwardingEditSender_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFForwardingEditSender_LostFocus(QLineEdit *control);
    virtual bool TFForwardingEditSender_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual void TFForwardingEditSender_Open(QLineEdit *control);
    virtual void RBForwardingEditOpAND_Action(QRadioButton *control);
    virtual void RBForwardingEditOpAND_Open(QRadioButton *control);
    virtual void RBForwardingEditOpOR_Action(QRadioButton *control);
    virtual void RBForwardingEditOpOR_Open(QRadioButton *control);
    virtual void LblForwardingEditKeyword_Open(QLabel *control);
    virtual void TFForwardingEditKeyword_Open(QLineEdit *control);
    virtual void TFForwardingEditKeyword_TextChange(QLineEdit *control);
    virtual bool TFForwardingEditKeyword_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFForwardingEditKeyword_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFForwardingEditKeyword_LostFocus(QLineEdit *control);
    virtual bool TFForwardingEditKeyword_KeyDown(QLineEdit *control, const QString &key);
    virtual void LblForwardingDescription_Open(QLabel *control);

    // List pane
    virtual void CanvasGroupsForwarding_MouseUp(platform::ImageCanvas *control, int x, int y);
    virtual bool CanvasGroupsForwarding_MouseDown(platform::ImageCanvas *control, int x, int y);
    virtual void CanvasGroupsForwarding_MouseEnter(platform::ImageCanvas *control);
    virtual void CanvasGroupsForwarding_MouseExit(platform::ImageCanvas *control);
    virtual bool ForwardingListbox_CellBackgroundPaint(platform::ListBox *control, QPainter *g, int row, int column);
    virtual bool ForwardingListbox_CellTextPaint(platform::ListBox *control, QPainter *g, int row, int column, int x, int y);
    virtual bool ForwardingListbox_CellClick(platform::ListBox *control, int row, int column, int x, int y);
    virtual void ForwardingListbox_KeyUp(platform::ListBox *control, const QString &key);
    virtual bool ForwardingListbox_KeyDown(platform::ListBox *control, const QString &key);
    virtual bool ForwardingListbox_MouseDown(platform::ListBox *control, int x, int y);
    virtual void ForwardingListbox_MouseUp(platform::ListBox *control, int x, int y);
    virtual void CanvasEditForwarding_MouseUp(platform::ImageCanvas *control, int x, int y);
    virtual void CanvasEditForwarding_MouseExit(platform::ImageCanvas *control);
    virtual void CanvasEditForwarding_MouseEnter(platform::ImageCanvas *control);
    virtual bool CanvasEditForwarding_MouseDown(platform::ImageCanvas *control, int x, int y);

protected:
    ForwardingPage() = default;
    virtual ~ForwardingPage() = default;

    // Builds the page's controls and opens them, once, on first need.
    pages::DeferredBuild ForwardingPageBuild;

    // Creates the page's controls on its panel of the page area and routes
    // their events.
    void CreateForwardingPageControls(QWidget *page);
    // Runs the open events of the page's controls, in the order of creation;
    // once every control of the window exists.
    void OpenForwardingPageControls();

private:
    const ForwardingPage &built() const
    {
        ForwardingPageBuild.Ensure();
        return *this;
    }

    // The places, looks, limits, samples and captions of the form's controls.
    void LayOutForwardingForm();

    // Refuses a field that the focus leaves: beep, text selected, focus back.
    void RefuseLeftField(QLineEdit *field);

    // A refused field is taking the focus back.
    pages::ControlEvents m_events;
    QLabel *m_LblGroupForwardingPrompt1 = nullptr;
    platform::ImageCanvas *m_CanvasFarwardingIcon = nullptr;
    QLabel *m_LblForwardingIndex = nullptr;
    QLabel *m_LblFarwardingEditRecipient = nullptr;
    QLineEdit *m_TFFarwardingEditRecipient = nullptr;
    QLabel *m_LblForwardingEditSender = nullptr;
    QLineEdit *m_TFForwardingEditSender = nullptr;
    QRadioButton *m_RBForwardingEditOpAND = nullptr;
    QRadioButton *m_RBForwardingEditOpOR = nullptr;
    pages::ControlSet<QLabel> m_LblForwardingEditKeyword;
    pages::ControlSet<QLineEdit> m_TFForwardingEditKeyword;
    QLabel *m_LblForwardingDescription = nullptr;
    pages::ControlSet<platform::ImageCanvas> m_CanvasGroupsForwarding;
    platform::ListBox *m_ForwardingListbox = nullptr;
    QLabel *m_LblGroupForwardingPrompt = nullptr;
    pages::ControlSet<platform::ImageCanvas> m_CanvasEditForwarding;
};
