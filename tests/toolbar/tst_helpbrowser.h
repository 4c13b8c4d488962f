#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Takes the addresses handed to the system's web browser.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
    // Whether the help browser window was still visible at each address.
    QList<bool> browserVisible;

public slots:
    void openUrl(const QUrl &url);
};

class TestWindowBrowser : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void placement_data();
    void placement();
    void openingAndClosing();
    void titleOrders_data();
    void titleOrders();
    void webAddresses_data();
    void webAddresses();
    void pageScriptGivesOrders_data();
    void pageScriptGivesOrders();
    void qrPageDrawsTheCode();
    void qrPageCloseLeavesALinkAtItsFolderNameAlone();
    void editMenuOfTheWindowActsOnThePage();
    void contextMenu_data();
    void contextMenu();
    void rightClickShowsTheContextMenu();
    void htmlEngineTranslations_data();
    void htmlEngineTranslations();
    void quitAsksTheMainWindowFirst_data();
    void quitAsksTheMainWindowFirst();

private:
    UrlRecorder m_urls;
};

class TestToolsToolbar : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void facesAndPrompts();
    void helpPage_data();
    void helpPage();
    void helpAgainUsesTheOpenWindow();
    void helpWithoutHtmlEngine();
    void terminal_data();
    void terminal();

private:
    UrlRecorder m_urls;
};
