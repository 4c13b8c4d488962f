// The QR page as text: the escapes, the marker text and the template.
#include "corvane/windows/QRCodePage.h"
#include "tests/windows/WindowsTests.h"

#include <QRegularExpression>
#include <QTest>

// Works on strings alone, without a window or a browser: first the escaping, then the marker text
// built with it, then the page that takes the marker in.
class TestQRCodePage : public QObject {
    Q_OBJECT
private slots:
    void escapes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        // The text is a\2Cb\22. Only the backslashes are replaced, so the digits after them stay
        // and the record's own escapes can be restored by decoding.
        QTest::newRow("record escapes") << "a\\2Cb\\22" << "a%5C2Cb%5C22";
        // The percent sign has to go first: replaced after the backslash, it would turn the new
        // %5C into %255C.
        QTest::newRow("percent first, once") << "50% \\" << "50%25 %5C";
        // The percent sign is escaped whatever follows it, so decoding once gives %7C back and not
        // a bar.
        QTest::newRow("an escape already in the text") << "%7C" << "%257C";
        QTest::newRow("bar, apostrophe, CR, LF, <") << "|'\r\n<" << "%7C%27%0D%0A%3C";
        QTest::newRow("double quote") << "\"x\"" << "%22x%22";
        QTest::newRow("kept as they are") << "a b,>&+9*#" << "a b,>&+9*#";
        QTest::newRow("beyond ASCII") << QString::fromUtf8("caff\u00e8 \u20ac") << QString::fromUtf8("caff\u00e8 \u20ac");
    }
    void escapes()
    {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(QRCodeEscaped(text), escaped);
    }

    void markerText()
    {
        // The command keeps its plain quotes; the escaping comes only with the marker text, over
        // the number as well as the command.
        QCOMPARE(QRCodeCommandText(QStringLiteral("5827"), QStringLiteral("S001,Ann,")),
                 QStringLiteral("5827 WRITE=\"S001,Ann,\""));
        QCOMPARE(QRCodeMarkerText(QStringLiteral("+3912'"), QStringLiteral("5827"), QStringLiteral("C001,a\\2Cb")),
                 QStringLiteral("+3912%27:5827 WRITE=%22C001,a%5C2Cb%22"));
        // Empty number and password are not refused here.
        QCOMPARE(QRCodeMarkerText(QString(), QString(), QStringLiteral("S001,A,1")),
                 QStringLiteral(": WRITE=%22S001,A,1%22"));
    }

    void templateShape()
    {
        const QString page = QRCodePageTemplate();
        // The page's lines end in a lone CR, as the checks of its start and end show.
        QVERIFY(!page.contains(QLatin1Char('\n')));
        QVERIFY(page.startsWith(QLatin1String("<html>\r<head>\r<title>QR Code</title>\r")));
        QVERIFY(page.endsWith(QLatin1String("<noscript><i>Javascript required</i></noscript>\r\r</body>\r</html>")));
        QVERIFY(page.contains(QLatin1String("content=\"text/html;charset=utf-8\"")));
        QVERIFY(page.contains(QLatin1String("<body style=\"word-wrap:break-word;\">")));
        // Every script is inline: the page loads nothing from elsewhere.
        QCOMPARE(page.count(QLatin1String("<script type=\"text/javascript\">")), 4);
        // As many closings as openings, in whatever letter case: a further one inside a library's
        // text would end its script element early.
        QCOMPARE(page.count(QLatin1String("</script"), Qt::CaseInsensitive), 4);
        QVERIFY(page.contains(QLatin1String("jQuery JavaScript Library v1.8.3")));
        QVERIFY(page.contains(QLatin1String("r.fn.qrcode=function")));
        QVERIFY(page.contains(QLatin1String("\r</script>\r<script type=\"text/javascript\">function drawQRCode(")));
        // The marker once, in no other letter case either, in the last script.
        QCOMPARE(page.count(QLatin1String("CTV"), Qt::CaseInsensitive), 1);
        QVERIFY(page.indexOf(QLatin1String("CTV")) > page.lastIndexOf(QLatin1String("<script")));
        QVERIFY(page.indexOf(QLatin1String("CTV")) < page.lastIndexOf(QLatin1String("</script>")));
        // All of it is ASCII.
        QVERIFY(!page.contains(QRegularExpression(QStringLiteral("[^\\x00-\\x7F]"))));
    }

    void markerReplacedOnce()
    {
        // The record itself contains CTV, so a replacement that went over its own result would
        // show. The one CTV left in the page is the record's.
        const QString marker = QRCodeMarkerText(QStringLiteral("0039"), QStringLiteral("5827"), QStringLiteral("C001,CTV"));
        const QString page = QRCodePageText(marker);
        QVERIFY(page.contains(QLatin1String("var m='0039:5827 WRITE=%22C001,CTV%22'")));
        QCOMPARE(page.count(QLatin1String("CTV")), 1);
        // The three letters of CTV go and the marker text comes in, once.
        QCOMPARE(page.size(), QRCodePageTemplate().size() - 3 + marker.size());
    }

    // Whatever a record holds, the marker text cannot end the script's
    // string or the script element.
    void markerStaysInsideTheScript()
    {
        // The record holds all three characters that could break out: the apostrophe ends the
        // string, < can begin a closing tag, and the final backslash would escape the closing
        // apostrophe.
        const QString marker = QRCodeMarkerText(QStringLiteral("1"), QStringLiteral("x"),
                                                QStringLiteral("M001,'};alert(1);</script><script>\\"));
        QVERIFY(!marker.contains(QLatin1Char('\'')));
        QVERIFY(!marker.contains(QLatin1Char('<')));
        QVERIFY(!marker.contains(QLatin1Char('\\')));
    }
};

WINDOWS_TEST(TestQRCodePage)
#include "tst_qrpage.moc"
