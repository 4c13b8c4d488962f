// The help pages shipped in DeviceConfig: each is self-contained, carries an
// ordinary title for the help window's title bar, and its links give the
// window's three orders by setting the page title to the order's word.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <QtTest>

namespace {

QString pagePath(const QString &language)
{
    return QDir(QStringLiteral(DEVICECONFIG_FOLDER)).filePath(QStringLiteral("About_%1.html").arg(language));
}

const QStringList &languages()
{
    static const QStringList all = {QStringLiteral("EN"), QStringLiteral("IT"), QStringLiteral("NO"),
                                    QStringLiteral("PL")};
    return all;
}

bool isOrder(const QString &title)
{
    for (const char *word : {"QUARLO", "DEVICE", "HELP"})
        if (title.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

class TestHelpPages : public QObject {
    Q_OBJECT

private slots:
    void pagesFetchNothing_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : languages())
            QTest::newRow(qPrintable(language)) << language;
    }

    void pagesFetchNothing()
    {
        QFETCH(QString, language);
        QFile file(pagePath(language));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QString html = QString::fromUtf8(file.readAll());
        QVERIFY(html.contains(QLatin1String("<meta charset=\"utf-8\">")));
        // No script, style sheet, font or picture comes from elsewhere, and
        // no link asks for a window of its own.
        for (const char *pattern : {"\\bsrc\\s*=", "<link\\b", "url\\s*\\(", "@import", "@font-face",
                                    "href\\s*=\\s*\"(?!#)", "target\\s*="}) {
            const QRegularExpression re(QLatin1String(pattern), QRegularExpression::CaseInsensitiveOption);
            QVERIFY2(!re.match(html).hasMatch(), pattern);
        }
    }

    void titlesAndOrders_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("order");
        for (const QString &language : languages())
            for (const char *order : {"HELP", "DEVICE", "QUARLO"})
                QTest::addRow("%s %s", qPrintable(language), order) << language << QString::fromLatin1(order);
    }

    void titlesAndOrders()
    {
        QFETCH(QString, language);
        QFETCH(QString, order);
        QWebEnginePage page;
        QSignalSpy loaded(&page, &QWebEnginePage::loadFinished);
        page.load(QUrl::fromLocalFile(pagePath(language)));
        QVERIFY(loaded.wait(30000));
        QVERIFY(loaded.first().first().toBool());

        // The page's own title is shown behind the program's name: it must
        // not be mistaken for an order.
        const QString title = page.title();
        QVERIFY(!title.isEmpty());
        QVERIFY2(!isOrder(title), qPrintable(title));

        QSignalSpy titles(&page, &QWebEnginePage::titleChanged);
        page.runJavaScript(QStringLiteral("document.querySelector('a[data-order=\"%1\"]').click();").arg(order));
        QTRY_COMPARE_WITH_TIMEOUT(page.title(), order, 10000);
        QVERIFY(!titles.isEmpty());
        QCOMPARE(titles.last().first().toString(), order);
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestHelpPages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_help_pages.moc"
