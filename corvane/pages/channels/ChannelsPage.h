#pragma once

class QWidget;

namespace platform {
class ListBox;
}

// The Channels page's part of the main window: its controls, their
// accessors and their event handlers. Channels: inputs, counters, outputs, battery, temperature and geofence.
class ChannelsPage {
public:
    platform::ListBox *ChannelsListbox() const { return m_ChannelsListbox; }

protected:
    // Creates the page's controls on its panel of the page area.
    void CreateChannelsPageControls(QWidget *page);

private:
    platform::ListBox *m_ChannelsListbox = nullptr;
};
