// A main window with a label, shown, and closed as soon as the event loop
// is idle: what any Qt Widgets program pays to start and stop.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("minimal")));
    window.resize(785, 565);
    window.show();
    QTimer::singleShot(0, &app, [] { QApplication::closeAllWindows(); });
    return app.exec();
}
